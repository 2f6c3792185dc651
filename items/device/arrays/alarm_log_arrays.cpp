// The alarm-log arrays of status changes, timestamps and alarm codes: element N refers to the
// variable of alarm-log entry N, for the fifty entries 0 to 49.
#include "items/builders.h"
#include "items/device/variables/alarm_log_texts.h"
#include "items/engine/numbered_text.h"

namespace qz::component::arrays {

namespace alarm_log_arrays {
namespace {

constexpr int16_t Entries = 50;

// Label; NewElements; element N refers to the variable the name template gives for N, without description.
void AlarmLogArray(ArrayBuilder& a, std::u16string_view label, std::u16string_view variable) {
    a.Label(label);
    a.NewElements();
    for (int16_t n = 0; n < Entries; ++n) a.Element(n, WithNumber(variable, n), ITEM_VARIABLE, u"");
}

}  // namespace
}  // namespace alarm_log_arrays

void Status_Change_information(ArrayBuilder& a) {
    alarm_log_arrays::AlarmLogArray(a, alarm_log_texts::StatusChangeLabel, u"Status_Change_{N}");
}

void Timestamp_of_status_change_information(ArrayBuilder& a) {
    alarm_log_arrays::AlarmLogArray(a, alarm_log_texts::TimestampLabel, u"Timestamp_of_status_change_{N}");
}

void alarm_integer_information(ArrayBuilder& a) {
    alarm_log_arrays::AlarmLogArray(a, alarm_log_texts::AlarmNumberLabel, u"alarm_integer_{N}");
}

}  // namespace qz::component::arrays
