// Builders of the alarm-log history variables: the history index of an entry, the index that selects
// one entry, and the status change of an entry. Every entry's variables are alike: the catalogue
// binds entries 1 to 49 to the builders of entry 0.
#include "items/builders.h"
#include "items/device/variables/alarm_history_family.h"

namespace qz::component::vars {

void history_0(VarBuilder& v) { alarm_history::HistoryEntry(v); }

// The entry that command 186 reads: its values are the element indexes of history_information.
void history_index(VarBuilder& v) {
    v.Label(alarm_history::HistoryIndexLabel);
    v.Classes({CLASS_LOCAL});
    v.IndexType(u"history_information");
    v.Handling(ReadOnly);
}

void Status_Change_0(VarBuilder& v) { alarm_history::StatusChange(v); }

}  // namespace qz::component::vars
