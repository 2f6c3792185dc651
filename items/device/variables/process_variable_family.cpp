// The builder shapes of the process-variable family's roles.
#include "items/device/variables/process_variable_family.h"

#include "items/device/variables/process_variable_texts.h"

namespace qz::component::family {

// The caller gives the bound and the codes separately, and nothing here checks one against the
// other, so upperBound must be kept in step with the highest code in the span.
void DigitalUnits(VarBuilder& v, std::u16string_view help, std::u16string_view label, int32_t upperBound,
                  std::span<const UnitCode> codes, Access access) {
    v.Help(help);
    v.Classes({CLASS_CORRECTION});
    v.Label(label);
    v.EnumType(upperBound);
    for (const UnitCode& unit : codes) {
        // An empty text means that the description comes from units_code. Pressure code 1 is
        // borrowed this way, while 145 with its own wording takes the other branch.
        if (unit.text.empty()) v.BorrowedEnum(u"units_code", unit.code);
        else v.Enum(unit.code, unit.text);
    }
    v.Handling(access);
    // The action follows an edit of the unit, so it is attached only where the access permits
    // editing.
    if (access != ReadOnly) v.PostEditAction(u"must_send_units");
}

// Takes a display format but no edit format, because the value is read only.
void DigitalValue(VarBuilder& v, std::u16string_view label, const Format& display) {
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(display);
    v.Handling(ReadOnly);
}

void DigitalCutoff(VarBuilder& v, std::u16string_view help, std::u16string_view label, const Format& format) {
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(format);
    // The same format as for display, so a value is edited with the decimals it is shown with.
    v.EditFormat(format);
    v.Handling(ReadWrite);
}

void AnalogValue(VarBuilder& v, std::u16string_view label, std::u16string_view display) {
    v.Classes({CLASS_DYNAMIC, CLASS_ANALOG_OUTPUT});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(display);
    v.Handling(ReadWrite);
}

void AnalogEndpoint(VarBuilder& v, std::u16string_view help, std::u16string_view label, std::u16string_view display) {
    v.Help(help);
    v.Classes({CLASS_ANALOG_OUTPUT});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(display);
    v.Handling(ReadOnly);
}

void Damping(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_CORRECTION});
    v.ConstantUnit(family_texts::Seconds);
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(u"4.2f");
    v.EditFormat(u"4.2f");
    v.Handling(ReadWrite);
}

void PercentRange(VarBuilder& v, std::u16string_view help, std::u16string_view label, UnitPlace unitPlace,
                  std::u16string_view display) {
    v.Help(help);
    // At most one of the two unit steps runs; unitPlace moves the step and does not change the
    // unit.
    if (unitPlace == UnitPlace::AfterHelp) v.ConstantUnit(family_texts::Percent);
    v.Classes({CLASS_CORRECTION, CLASS_DYNAMIC});
    if (unitPlace == UnitPlace::AfterClasses) v.ConstantUnit(family_texts::Percent);
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(display);
    v.Handling(ReadOnly);
}

// The same steps as DigitalCutoff, but in the correction class instead of the input class.
void RangeValue(VarBuilder& v, std::u16string_view help, std::u16string_view label, const Format& format) {
    v.Help(help);
    v.Classes({CLASS_CORRECTION});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(format);
    v.EditFormat(format);
    v.Handling(ReadWrite);
}

void SensorLimit(VarBuilder& v, std::u16string_view help, std::u16string_view label, std::u16string_view display) {
    v.Help(help);
    v.Classes({CLASS_INPUT});
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(display);
    v.Handling(ReadOnly);
}

void FrequencyScaling(VarBuilder& v, std::span<const ValueTest> invalidWhen, std::u16string_view help,
                      std::optional<std::u16string_view> unit, std::u16string_view label, const Format& format) {
    v.InvalidWhen(invalidWhen);
    v.Help(help);
    v.Classes({CLASS_FREQUENCY});
    // An absent unit skips the step altogether. An empty string would still count as present and
    // be set as the unit.
    if (unit) v.ConstantUnit(*unit);
    v.Label(label);
    v.FloatType();
    v.DisplayFormat(format);
    v.EditFormat(format);
    v.Handling(ReadWrite);
}

}  // namespace qz::component::family
