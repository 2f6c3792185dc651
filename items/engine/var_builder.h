// The variable builder: the frame-call patterns that every variable builder shares.
#pragma once
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "items/engine/item_builder.h"
#include "platform/bstr.h"
#include "platform/variant.h"

namespace qz::component {

// The handlings a variable is given.
enum class Access { ReadOnly, WriteOnly, ReadWrite };
inline constexpr Access ReadOnly = Access::ReadOnly;
inline constexpr Access WriteOnly = Access::WriteOnly;
inline constexpr Access ReadWrite = Access::ReadWrite;

// One output that a status bit affects.
struct OutputClassInfo {
    OutputKind kind;
    bool manual;
    bool bad;
};

// The status information of one bit: its members (ascending) and its output classes.
struct StatusInfo {
    std::vector<StatusClassIndex> members;
    std::vector<OutputClassInfo> outputs;
};
// A status class with these members and no output class.
inline StatusInfo StatusMembers(std::initializer_list<StatusClassIndex> members) { return {members, {}}; }
// A status class with no member and one output class.
inline StatusInfo StatusOutput(OutputKind kind, bool manual, bool bad) { return {{}, {{kind, manual, bad}}}; }

// The formats that a ladder gives for an upper sensor limit greater than 1000, greater than 100,
// greater than 10, greater than 1, and otherwise.
struct FormatLadder {
    std::array<std::u16string_view, 5> formats;
};
// The ladder of the flow quantities: one decimal fewer for each power of ten of the limit.
inline constexpr FormatLadder FlowLadder{{u".1f", u".2f", u".3f", u".4f", u".5f"}};

class VarBuilder;

// A display or edit format: a fixed text, or the ladder on an upper sensor limit, run
// anew (with its own reads of the limit) each time the format is put.
class Format {
public:
    static constexpr Format Fixed(std::u16string_view text) { return Format(text, {}, nullptr); }
    static constexpr Format Ladder(std::u16string_view limit, const FormatLadder& ladder = FlowLadder) {
        return Format({}, limit, &ladder);
    }
    // The format now: the fixed text, or one run of the ladder.
    std::u16string_view Choose(VarBuilder& v) const;

private:
    constexpr Format(std::u16string_view fixed, std::u16string_view limit, const FormatLadder* ladder)
        : fixed_(fixed), limit_(limit), ladder_(ladder) {}
    std::u16string_view fixed_;
    std::u16string_view limit_;
    const FormatLadder* ladder_;
};

// One comparison of another variable's current value with an Integer constant.
struct ValueTest {
    enum class Kind { Equal, NotEqual };
    std::u16string_view variable;
    Kind kind;
    int16_t value;
};
// The variable's current value equals the constant.
constexpr ValueTest Equals(std::u16string_view variable, int16_t value) {
    return {variable, ValueTest::Kind::Equal, value};
}
// The variable's current value differs from the constant.
constexpr ValueTest NotEquals(std::u16string_view variable, int16_t value) {
    return {variable, ValueTest::Kind::NotEqual, value};
}

class VarBuilder : public ItemBuilder<IDDVariable> {
public:
    using ItemBuilder::ItemBuilder;

    // Help: IDDVariable.Help put
    void Help(std::u16string_view text);
    // Label: IDDVariable.Label put
    void Label(std::u16string_view text);
    // Handling: ClearVarHandling, then Handling(READ) put True and/or Handling(WRITE) put True
    void Handling(Access access);
    // Classes: ClassSet get, ClearVarClass, then per class: ClassSet get, Member(class) put True
    void Classes(std::initializer_list<VarClass> classes);
    // ConstantUnit: IDDVariable.ConstantUnit put (an empty text is put as it is)
    void ConstantUnit(std::u16string_view unit);
    // InvalidWhen: Validity put True; per test, all of them: new DDItemRef, Init(variable, ITEM_VARIABLE),
    // ResolveVariable, Value get; then Validity put False if any test holds, else True (a Null
    // value equals no constant)
    void InvalidWhen(std::span<const ValueTest> tests);
    // ValidWhen: Validity put True; new DDItemRef, Init(variable, ITEM_VARIABLE), ResolveVariable, Value get;
    // Validity put True if the value equals the constant (Empty counts as 0, Null equals nothing), else False
    void ValidWhen(std::u16string_view variable, int16_t value);

    // FloatType: new DDVarType, TypeInfo putref, TypeCode put, then NumericDefaults
    void FloatType();
    // FloatType with one format: FloatType, then DisplayFormat and EditFormat put to the format
    void FloatType(std::u16string_view format);
    // UnsignedType: TypeCode put, Size put, then NumericDefaults
    void UnsignedType(int16_t size);
    // UnsignedType with one format: UnsignedType, then DisplayFormat and EditFormat put to the format
    void UnsignedType(int16_t size, std::u16string_view format);
    // EnumType: TypeCode put, Size put 1, EnumUpperBound put
    void EnumType(int32_t upperBound);
    // BitEnumType: TypeCode put, Size put, BitEnumUpperBound put
    void BitEnumType(int16_t size, int32_t upperBound);
    // TextType: TypeCode put, Size put (characters)
    void TextType(TypeCode typeCode, int16_t size);
    // DateType: TypeCode put TYPE_DATE, Size put 3
    void DateType();
    // IndexType: TypeCode put TYPE_INDEX, Size put 1, then the index steps for the array
    void IndexType(std::u16string_view array);
    // IndexSteps: new DDItemRef, Init(array, ITEM_ARRAY), ResolveArray, Item get; TypeInfo get, Item.Array get,
    // IndexedArray putref; TypeInfo get, IndexValues putref new list; TypeInfo get, IndexedArray get, Elements get;
    // per element: TypeInfo get, IndexValues get, Index get, Add
    void IndexSteps(std::u16string_view array);
    // PostEditAction: new DDItemRefList, new DDItemRef, Init(method, ITEM_METHOD), Add(Before 1, After 0),
    // PostEditActions putref
    void PostEditAction(std::u16string_view method);

    // MinValue: TypeInfo get, MinValue(0) put (Integer, or Long beyond the Integer range)
    void MinValue(int32_t value);
    // MaxValue: TypeInfo get, MaxValue(0) put (Integer, or Long beyond the Integer range)
    void MaxValue(int32_t value);
    // ScalingFactor: TypeInfo get, ScalingFactor put Double
    void ScalingFactor(double factor);
    // DisplayFormat: TypeInfo get, DisplayFormat put
    void DisplayFormat(std::u16string_view format);
    void DisplayFormat(const Format& format) { DisplayFormat(format.Choose(*this)); }
    // EditFormat: TypeInfo get, EditFormat put
    void EditFormat(std::u16string_view format);
    void EditFormat(const Format& format) { EditFormat(format.Choose(*this)); }
    // UpperLimitLadder: per test until one holds (greater than 1000, 100, 10, 1): new DDItemRef,
    // Init(limit, ITEM_VARIABLE), ResolveVariable, Value get; answers the ladder's format, puts nothing
    std::u16string_view UpperLimitLadder(std::u16string_view limit, const FormatLadder& ladder = FlowLadder);

    // Enum: new DDEnumEntry, Value, Description, Help put; TypeInfo get, EnumEntry(value) put
    void Enum(int32_t value, std::u16string_view description, std::u16string_view help = u"");
    // BorrowedEnum: new DDEnumEntry, Value put, BorrowText, Description put, Help put ""; TypeInfo get, EnumEntry(value) put
    void BorrowedEnum(std::u16string_view table, int32_t value);
    // Bit: new DDBitEnumEntry, Value, Description, Help put "", Action putref Nothing, ClassSet putref Nothing,
    // StatusClass putref Nothing; TypeInfo get, BitEnumEntry(bit) put
    void Bit(int32_t bit, std::u16string_view description);
    // Bit with status: as Bit, with StatusClass putref new DDStatusClass, then StatusInformation
    void Bit(int32_t bit, std::u16string_view description, const StatusInfo& status);
    // BorrowedBit: as Bit, the description taken by BorrowText from the table's entry under the bit
    void BorrowedBit(std::u16string_view table, int32_t bit);

private:
    // TypeInfo get
    ComPtr<IDDVarType> Type();
    // TypeInfo get, TypeCode put; TypeInfo get, Size put
    void TypeCodeAndSize(TypeCode typeCode, int16_t size);
    // NumericDefaults: ScalingFactor put Integer 1, DisplayFormat put "%G", EditFormat put "%G",
    // ArithmeticOption put 0, each on TypeInfo read anew
    void NumericDefaults();
    // BorrowText: new DDItemRef, Init(table, ITEM_VARIABLE), ResolveVariable, Item get, Variable get,
    // TypeInfo get, EnumEntry(value) get, Description get
    BStr BorrowText(std::u16string_view table, int32_t value);
    // StatusInformation: StatusClass get, OutputClasses putref new list; per output class: new DDOutputClass,
    // Kind put, Flag(MANUAL) put, Flag(BAD) put, StatusClass get, OutputClasses get, Add; per member:
    // StatusClass get, Member put True
    void StatusInformation(IDDBitEnumEntry* entry, const StatusInfo& status);
    // StoreBit: Action putref Nothing, ClassSet putref Nothing, StatusClass (Nothing, or new with its
    // information), TypeInfo get, BitEnumEntry(bit) put
    void StoreBit(ComPtr<IDDBitEnumEntry> entry, int32_t bit, const StatusInfo* status);
};

}  // namespace qz::component
