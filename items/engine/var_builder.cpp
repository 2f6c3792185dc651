// The variable builder's frame-call patterns.
#include "items/engine/var_builder.h"

#include <limits>

#include "items/engine/lookup.h"
#include "items/engine/clear_var.h"
#include "platform/runtime.h"

namespace qz::component {

namespace var_builder {
namespace {

// VARIANT_TRUE is -1, not 1, so a C++ bool passed straight on would reach the frame as 1, which
// equals neither of the two constants.
constexpr VARIANT_BOOL AsBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// A minimum or maximum: an Integer, or a Long where the value does not fit an Integer.
Variant Limit(int32_t value) {
    // Both ends belong to the Integer range: 32767 and -32768 go as I2, while 32768 goes as I4.
    if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max())
        return Variant::I2(int16_t(value));
    return Variant::I4(value);
}

}  // namespace
}  // namespace var_builder

void VarBuilder::Help(std::u16string_view text) { Check(Obj()->put_Help(BStr(text))); }

void VarBuilder::Label(std::u16string_view text) { Check(Obj()->put_Label(BStr(text))); }

void VarBuilder::Handling(Access access) {
    // The cases below only put True, so taking away a handling given earlier is left to this call.
    // Placed after the switch, it would undo what the switch has just put.
    ClearVarHandling(Kernel(), ComponentModel(), Obj());
    switch (access) {
        case Access::ReadOnly:
            Check(Obj()->put_Handling(HANDLING_READ, VARIANT_TRUE));
            break;
        case Access::WriteOnly:
            Check(Obj()->put_Handling(HANDLING_WRITE, VARIANT_TRUE));
            break;
        case Access::ReadWrite:
            Check(Obj()->put_Handling(HANDLING_READ, VARIANT_TRUE));
            Check(Obj()->put_Handling(HANDLING_WRITE, VARIANT_TRUE));
            break;
    }
}

void VarBuilder::ConstantUnit(std::u16string_view unit) { Check(Obj()->put_ConstantUnit(BStr(unit))); }

void VarBuilder::InvalidWhen(std::span<const ValueTest> tests) {
    // Validity stands at True while the tests read their variables. With no tests the loop is
    // skipped and True is put a second time.
    Check(Obj()->put_Validity(VARIANT_TRUE));
    // Every comparison is made, each on a value read anew, before the result is put.
    bool invalid = false;
    for (const ValueTest& test : tests) {
        // A Null value equals no constant.
        const Variant current = CurrentValue(Kernel(), test.variable);
        // Null is ruled out before the comparison, so for a Null value the Equal test fails and
        // the NotEqual test holds, which makes the variable invalid.
        const bool equal = !current.Deref().IsNull() && Variant::Equal(current, Variant::I2(test.value));
        switch (test.kind) {
            case ValueTest::Kind::Equal:
                // Once set, invalid stays set. With Equals(a, 3) and NotEquals(b, 1), a at 3 sets
                // it, and b at 1 leaves it set, so Validity ends as False.
                invalid = equal || invalid;
                break;
            case ValueTest::Kind::NotEqual:
                invalid = !equal || invalid;
                break;
        }
    }
    Check(Obj()->put_Validity(var_builder::AsBool(!invalid)));
}

// Gives the same Validity as InvalidWhen with a single NotEquals test on the same variable and
// value: a match is valid, anything else, Null included, is not.
void VarBuilder::ValidWhen(std::u16string_view variable, int16_t value) {
    Check(Obj()->put_Validity(VARIANT_TRUE));
    const Variant current = CurrentValue(Kernel(), variable);
    const bool valid = !current.Deref().IsNull() && Variant::Equal(current, Variant::I2(value));
    Check(Obj()->put_Validity(var_builder::AsBool(valid)));
}

void VarBuilder::Classes(std::initializer_list<VarClass> classes) {
    // The loop only adds members, so the clearing has to come first. The temporary ComPtr lives
    // until the end of the statement, which keeps the raw pointer usable during the call.
    ClearVarClass(Kernel(), ComponentModel(), Required(Obj(), &IDDVariable::get_ClassSet).get());
    for (VarClass member : classes) Check(Required(Obj(), &IDDVariable::get_ClassSet)->put_Member(member, VARIANT_TRUE));
}

// Nothing is cached here. After FloatType has put a new type object, the next call therefore works
// on that object and not on the one it replaced.
ComPtr<IDDVarType> VarBuilder::Type() {
    return Required(Obj(), &IDDVariable::get_TypeInfo);
}

void VarBuilder::TypeCodeAndSize(TypeCode typeCode, int16_t size) {
    Check(Type()->put_TypeCode(typeCode));
    Check(Type()->put_Size(size));
}

// Overwrites the scaling factor and both formats, so ScalingFactor, DisplayFormat and EditFormat
// must be called after the type method that runs this, or their values are lost.
void VarBuilder::NumericDefaults() {
    Check(Type()->put_ScalingFactor(Variant::I2(1)));
    Check(Type()->put_DisplayFormat(BStr(u"%G")));
    Check(Type()->put_EditFormat(BStr(u"%G")));
    Check(Type()->put_ArithmeticOption(int16_t(0)));
}

// Replaces the whole type object, where the other type methods change the one already in place.
// Limits or formats put before this call stay on the old object, so call it first. No Size is put.
void VarBuilder::FloatType() {
    ComPtr<IDDVarType> type = CreateInstance<IDDVarType>(clsid::DDVarType);
    Check(Obj()->putref_TypeInfo(type.get()));
    Check(Type()->put_TypeCode(TYPE_FLOAT));
    NumericDefaults();
}

void VarBuilder::FloatType(std::u16string_view format) {
    FloatType();
    DisplayFormat(format);
    EditFormat(format);
}

void VarBuilder::UnsignedType(int16_t size, std::u16string_view format) {
    // The defaults come first and put "%G" in both formats; the two calls after it then overwrite
    // them.
    UnsignedType(size);
    DisplayFormat(format);
    EditFormat(format);
}

void VarBuilder::UnsignedType(int16_t size) {
    TypeCodeAndSize(TYPE_UNSIGNED_INTEGER, size);
    NumericDefaults();
}

void VarBuilder::EnumType(int32_t upperBound) {
    TypeCodeAndSize(TYPE_ENUMERATED, 1);
    Check(Type()->put_EnumUpperBound(upperBound));
}

void VarBuilder::BitEnumType(int16_t size, int32_t upperBound) {
    TypeCodeAndSize(TYPE_BIT_ENUMERATED, size);
    Check(Type()->put_BitEnumUpperBound(upperBound));
}

void VarBuilder::TextType(TypeCode typeCode, int16_t size) { TypeCodeAndSize(typeCode, size); }

void VarBuilder::DateType() { TypeCodeAndSize(TYPE_DATE, 3); }

void VarBuilder::MinValue(int32_t value) { Check(Type()->put_MinValue(0, var_builder::Limit(value))); }

void VarBuilder::MaxValue(int32_t value) { Check(Type()->put_MaxValue(0, var_builder::Limit(value))); }

void VarBuilder::ScalingFactor(double factor) { Check(Type()->put_ScalingFactor(Variant::R8(factor))); }

void VarBuilder::DisplayFormat(std::u16string_view format) { Check(Type()->put_DisplayFormat(BStr(format))); }

void VarBuilder::EditFormat(std::u16string_view format) { Check(Type()->put_EditFormat(BStr(format))); }

// With FlowLadder, a limit of 250 fails at 1000 and holds at 100, so formats[1], ".2f", is
// returned. A limit of exactly 100 is not greater than 100 and falls to the next step, giving
// ".3f". The formats must number one more than the steps.
std::u16string_view VarBuilder::UpperLimitLadder(std::u16string_view limit, const FormatLadder& ladder) {
    constexpr int16_t steps[] = {1000, 100, 10, 1};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // A null limit is never greater; the ladder goes on to its last step.
        const Variant current = CurrentValue(Kernel(), limit);
        if (!current.Deref().IsNull() && Variant::Greater(current, Variant::I2(steps[i]))) return ladder.formats[i];
    }
    // Reached for a limit of 1 or less and for a Null one; the index is 4, the fifth format.
    return ladder.formats[std::size(steps)];
}

// Copies no table of its own: it walks from the named variable to its type and asks for the enum
// entry under value, the same key that Enum stores entries by. The table must therefore have an
// entry for that value.
BStr VarBuilder::BorrowText(std::u16string_view table, int32_t value) {
    ComPtr<IDDItemRef> ref = NewItemRef(table, ITEM_VARIABLE);
    ComPtr<IDDVariable> variable = Required(Kernel(), &IDDKernel::ResolveVariable, ref.get());
    ComPtr<IDDItem> item = Required(variable.get(), &IDDVariable::get_Item);
    ComPtr<IDDVariable> view = Required(item.get(), &IDDItem::get_Variable);
    ComPtr<IDDVarType> type = Required(view.get(), &IDDVariable::get_TypeInfo);
    ComPtr<IDDEnumEntry> entry = Required(type.get(), &IDDVarType::get_EnumEntry, value);
    BStr description;
    Check(entry->get_Description(&description));
    return description;
}

void VarBuilder::IndexType(std::u16string_view array) {
    TypeCodeAndSize(TYPE_INDEX, 1);
    IndexSteps(array);
}

void VarBuilder::IndexSteps(std::u16string_view array) {
    ComPtr<IDDItem> item = ArrayItem(Kernel(), array);
    ComPtr<IDDVarType> type = Type();
    // The array has to be linked before the elements are read, because they are fetched back
    // through the type's IndexedArray below.
    Check(type->putref_IndexedArray(Required(item.get(), &IDDItem::get_Array).get()));
    type = Type();
    ComPtr<IDDIndexValueList> values = CreateInstance<IDDIndexValueList>(clsid::DDIndexValueList);
    // A new, empty list replaces any earlier one, so running the steps again does not add the
    // indexes twice. An array without elements leaves the list empty.
    Check(type->putref_IndexValues(values.get()));
    ComPtr<IDDArray> indexed = Required(Type().get(), &IDDVarType::get_IndexedArray);
    ComPtr<IDDArrayElementList> elements = Required(indexed.get(), &IDDArray::get_Elements);
    int32_t count = 0;
    Check(elements->get_Count(&count));
    // The collection counts from 1, so the last item is count itself. What goes into the list is
    // the element's own index, not i.
    for (int32_t i = 1; i <= count; ++i) {
        ComPtr<IDDArrayElement> element;
        Check(elements->get_Item(i, element.put()));
        ComPtr<IDDIndexValueList> list = Required(Type().get(), &IDDVarType::get_IndexValues);
        // A null element must raise the error here, since the next call would go through the null
        // pointer.
        if (!element) Throw(CTL_E_OBJECTNOTSET);
        int16_t index = 0;
        Check(element->get_Index(&index));
        Check(list->Add(Variant::I2(index)));
    }
}

void VarBuilder::PostEditAction(std::u16string_view method) {
    // The list is built new with this one method and then put in place of the former list, so a
    // second call replaces the first action instead of adding to it.
    ComPtr<IDDItemRefList> actions = CreateInstance<IDDItemRefList>(clsid::DDItemRefList);
    ComPtr<IDDItemRef> ref = NewItemRef(method, ITEM_METHOD);
    Check(actions->Add(ref.get(), 1, 0));
    Check(Obj()->putref_PostEditActions(actions.get()));
}

void VarBuilder::Enum(int32_t value, std::u16string_view description, std::u16string_view help) {
    ComPtr<IDDEnumEntry> entry = CreateInstance<IDDEnumEntry>(clsid::DDEnumEntry);
    Check(entry->put_Value(value));
    Check(entry->put_Description(BStr(description)));
    Check(entry->put_Help(BStr(help)));
    // The value serves both as the entry's Value and as its key in the type, and the entry is
    // complete before it is stored.
    Check(Type()->put_EnumEntry(value, entry.get()));
}

void VarBuilder::BorrowedEnum(std::u16string_view table, int32_t value) {
    ComPtr<IDDEnumEntry> entry = CreateInstance<IDDEnumEntry>(clsid::DDEnumEntry);
    Check(entry->put_Value(value));
    Check(entry->put_Description(BorrowText(table, value)));
    Check(entry->put_Help(BStr::Empty()));
    Check(Type()->put_EnumEntry(value, entry.get()));
}

void VarBuilder::StatusInformation(IDDBitEnumEntry* entry, const StatusInfo& status) {
    ComPtr<IDDStatusClass> statusClass = Required(entry, &IDDBitEnumEntry::get_StatusClass);
    ComPtr<IDDOutputClassList> outputs = CreateInstance<IDDOutputClassList>(clsid::DDOutputClassList);
    // The entry must already have a status class at this point; StoreBit puts one before calling.
    // Later steps reach this list again through the entry.
    Check(statusClass->putref_OutputClasses(outputs.get()));
    for (const OutputClassInfo& info : status.outputs) {
        ComPtr<IDDOutputClass> output = CreateInstance<IDDOutputClass>(clsid::DDOutputClass);
        Check(output->put_Kind(info.kind));
        Check(output->put_Flag(OUTPUT_MANUAL, var_builder::AsBool(info.manual)));
        Check(output->put_Flag(OUTPUT_BAD, var_builder::AsBool(info.bad)));
        statusClass = Required(entry, &IDDBitEnumEntry::get_StatusClass);
        Check(Required(statusClass.get(), &IDDStatusClass::get_OutputClasses)->Add(output.get()));
    }
    for (StatusClassIndex member : status.members) {
        // Members are only ever put True. The others are left as the new status class from
        // StoreBit has them.
        Check(Required(entry, &IDDBitEnumEntry::get_StatusClass)->put_Member(member, VARIANT_TRUE));
    }
}

void VarBuilder::StoreBit(ComPtr<IDDBitEnumEntry> entry, int32_t bit, const StatusInfo* status) {
    Check(entry->putref_Action(nullptr));
    Check(entry->putref_ClassSet(nullptr));
    // A null status and an empty one differ: null puts Nothing as the status class, while an empty
    // StatusInfo still gets a new status class with an empty output list.
    if (status) {
        ComPtr<IDDStatusClass> statusClass = CreateInstance<IDDStatusClass>(clsid::DDStatusClass);
        Check(entry->putref_StatusClass(statusClass.get()));
        StatusInformation(entry.get(), *status);
    } else {
        Check(entry->putref_StatusClass(nullptr));
    }
    // The entry joins the type last, once its action, class set and status class are settled.
    Check(Type()->put_BitEnumEntry(bit, entry.get()));
}

void VarBuilder::Bit(int32_t bit, std::u16string_view description) {
    ComPtr<IDDBitEnumEntry> entry = CreateInstance<IDDBitEnumEntry>(clsid::DDBitEnumEntry);
    // The bit is passed on as given, without a shift, as Value here and as the key in StoreBit; 4
    // stays 4 in both.
    Check(entry->put_Value(bit));
    Check(entry->put_Description(BStr(description)));
    Check(entry->put_Help(BStr::Empty()));
    StoreBit(entry, bit, nullptr);
}

void VarBuilder::Bit(int32_t bit, std::u16string_view description, const StatusInfo& status) {
    ComPtr<IDDBitEnumEntry> entry = CreateInstance<IDDBitEnumEntry>(clsid::DDBitEnumEntry);
    Check(entry->put_Value(bit));
    Check(entry->put_Description(BStr(description)));
    Check(entry->put_Help(BStr::Empty()));
    StoreBit(entry, bit, &status);
}

void VarBuilder::BorrowedBit(std::u16string_view table, int32_t bit) {
    ComPtr<IDDBitEnumEntry> entry = CreateInstance<IDDBitEnumEntry>(clsid::DDBitEnumEntry);
    Check(entry->put_Value(bit));
    // BorrowText looks among the table's enum entries, not its bit entries, so the table must list
    // the bit as an ordinary enum value.
    Check(entry->put_Description(BorrowText(table, bit)));
    Check(entry->put_Help(BStr::Empty()));
    StoreBit(entry, bit, nullptr);
}

std::u16string_view Format::Choose(VarBuilder& v) const {
    // A null ladder_ marks a fixed format. Otherwise the ladder is used through a pointer, so it
    // must outlive the Format. DisplayFormat and EditFormat each choose separately and can differ
    // if the limit changes in between.
    return ladder_ ? v.UpperLimitLadder(limit_, *ladder_) : fixed_;
}

}  // namespace qz::component
