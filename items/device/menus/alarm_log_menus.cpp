// The alarm history: one menu per alarm-log entry with the entry's four values, and the menu
// that lists the fifty entries in the order of their numbers.
#include <array>
#include <string>

#include "items/builders.h"
#include "items/engine/menu_builder.h"
#include "items/engine/numbered_text.h"

namespace qz::component::menus {

namespace alarm_log_menus {
namespace {

// Builds the alarm history menus: alarm_log_0 to alarm_log_49 pass their number to AlarmLogEntry,
// which forms the label and the four variable names from it, and alarm_log lists these menus as
// rows. The functions share no state. What ties them together is the number and the text
// alarm_log_{N}, because the list refers to the entry menus by name and not by function. Entries
// sizes the arrays and bounds the loop in alarm_log, so a larger count needs more entry functions
// too: with 51 the loop would also ask for alarm_log_50.
constexpr int Entries = 50;

// The menu of entry N: its history index, status change, timestamp and alarm code, each shown with its value.
void AlarmLogEntry(MenuBuilder& m, int n) {
    // The adjacent literals join into one string that holds {N} three times, once per language.
    // For n = 7 the label is "Alarm Log 7|de|Alarm Eintrag 7|fr|Liste alarmes 7".
    m.Label(WithNumber(u"Alarm Log {N}" u"|de|Alarm Eintrag {N}" u"|fr|Liste alarmes {N}", n));
    // The patterns must spell the variable names exactly, mixed case included: n = 7 gives
    // history_7, Status_Change_7, Timestamp_of_status_change_7 and alarm_integer_7. Nothing in
    // this function checks the spelling. As named locals the strings last until the rows below
    // have been handed over.
    const std::u16string history = WithNumber(u"history_{N}", n), statusChange = WithNumber(u"Status_Change_{N}", n),
                         timestamp = WithNumber(u"Timestamp_of_status_change_{N}", n),
                         alarmCode = WithNumber(u"alarm_integer_{N}", n);
    // A further value per entry takes one more pattern above and one more row here, and then
    // appears in the menus of all fifty entries.
    m.Entries({VariableRow(history, MenuQualifiers::DisplayValue), VariableRow(statusChange, MenuQualifiers::DisplayValue),
               VariableRow(timestamp, MenuQualifiers::DisplayValue), VariableRow(alarmCode, MenuQualifiers::DisplayValue)});
}

}  // namespace
}  // namespace alarm_log_menus

// A builder takes only the MenuBuilder, so the entry number has to be fixed in the body of a
// function of its own. The number must equal the suffix of the function's name: alarm_log forms
// its rows from that suffix, and a mismatch would show another entry's values under the row.
void alarm_log_0(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 0); }
void alarm_log_1(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 1); }
void alarm_log_2(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 2); }
void alarm_log_3(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 3); }
void alarm_log_4(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 4); }
void alarm_log_5(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 5); }
void alarm_log_6(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 6); }
void alarm_log_7(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 7); }
void alarm_log_8(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 8); }
void alarm_log_9(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 9); }
void alarm_log_10(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 10); }
void alarm_log_11(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 11); }
void alarm_log_12(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 12); }
void alarm_log_13(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 13); }
void alarm_log_14(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 14); }
void alarm_log_15(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 15); }
void alarm_log_16(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 16); }
void alarm_log_17(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 17); }
void alarm_log_18(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 18); }
void alarm_log_19(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 19); }
void alarm_log_20(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 20); }
void alarm_log_21(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 21); }
void alarm_log_22(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 22); }
void alarm_log_23(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 23); }
void alarm_log_24(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 24); }
void alarm_log_25(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 25); }
void alarm_log_26(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 26); }
void alarm_log_27(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 27); }
void alarm_log_28(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 28); }
void alarm_log_29(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 29); }
void alarm_log_30(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 30); }
void alarm_log_31(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 31); }
void alarm_log_32(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 32); }
void alarm_log_33(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 33); }
void alarm_log_34(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 34); }
void alarm_log_35(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 35); }
void alarm_log_36(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 36); }
void alarm_log_37(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 37); }
void alarm_log_38(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 38); }
void alarm_log_39(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 39); }
void alarm_log_40(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 40); }
void alarm_log_41(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 41); }
void alarm_log_42(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 42); }
void alarm_log_43(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 43); }
void alarm_log_44(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 44); }
void alarm_log_45(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 45); }
void alarm_log_46(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 46); }
void alarm_log_47(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 47); }
void alarm_log_48(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 48); }
// The last number is 49, one less than Entries, because the numbering starts at 0.
void alarm_log_49(MenuBuilder& m) { alarm_log_menus::AlarmLogEntry(m, 49); }

// Fills two parallel arrays by index, the menu names and the rows made from them, and hands over
// the finished rows in one call.
void alarm_log(MenuBuilder& m) {
    m.Label(u"Alarm History|fr|Historique alarmes|de|Alarm Historie");
    // The names stay in an array of fixed size so that each string remains alive and in place
    // until m.Entries has run. A temporary string inside the loop would be gone after its
    // statement, which would matter to a row that only refers to its name.
    std::array<std::u16string, alarm_log_menus::Entries> names;
    // The array first creates fifty default rows, so ItemRow has to be default constructible; the
    // loop then replaces each of them.
    std::array<ItemRow, alarm_log_menus::Entries> rows;
    for (int k = 0; k < alarm_log_menus::Entries; ++k) {
        // k = 0 gives alarm_log_0 and k = 49 gives alarm_log_49. The pattern has to follow the
        // function names above if these are ever renamed.
        names[k] = WithNumber(u"alarm_log_{N}", k);
        rows[k] = MenuRow(names[k]);
    }
    m.Entries(rows);
}

}  // namespace qz::component::menus
