// Builders of the alarm-log history variables: the fifty history indexes of the entries, the index
// that selects one entry, and the status changes of entries 0 to 24.
#include "items/builders.h"
#include "items/device/variables/alarm_history_family.h"

namespace qz::component::vars {

void history_0(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_1(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_2(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_3(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_4(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_5(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_6(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_7(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_8(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_9(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_10(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_11(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_12(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_13(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_14(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_15(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_16(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_17(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_18(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_19(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_20(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_21(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_22(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_23(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_24(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_25(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_26(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_27(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_28(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_29(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_30(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_31(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_32(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_33(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_34(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_35(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_36(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_37(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_38(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_39(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_40(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_41(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_42(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_43(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_44(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_45(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_46(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_47(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_48(VarBuilder& v) { alarm_history::HistoryEntry(v); }
void history_49(VarBuilder& v) { alarm_history::HistoryEntry(v); }

// The entry that command 186 reads: its values are the element indexes of history_information.
void history_index(VarBuilder& v) {
    v.Label(alarm_history::HistoryIndexLabel);
    v.Classes({CLASS_LOCAL});
    v.IndexType(u"history_information");
    v.Handling(ReadOnly);
}

void Status_Change_0(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_1(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_2(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_3(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_4(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_5(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_6(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_7(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_8(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_9(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_10(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_11(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_12(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_13(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_14(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_15(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_16(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_17(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_18(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_19(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_20(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_21(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_22(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_23(VarBuilder& v) { alarm_history::StatusChange(v); }
void Status_Change_24(VarBuilder& v) { alarm_history::StatusChange(v); }

}  // namespace qz::component::vars
