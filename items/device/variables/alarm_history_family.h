// The alarm-log entry families: the history index and the status change of one entry, the same
// for all fifty entries.
#pragma once
#include <string_view>

#include "items/engine/var_builder.h"

namespace qz::component::alarm_history {

// The label of the history indexes, of history_index and of history_information.
inline constexpr std::u16string_view HistoryIndexLabel = u"Alarm Log History Index|de|Alarmprotokoll Historie Index |fr|Index historique alarmes";

// history_N: Classes DEVICE; Label; unsigned, 1 byte, from 0 to 49; Handling read.
inline void HistoryEntry(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(HistoryIndexLabel);
    v.UnsignedType(1);
    v.MinValue(0);
    v.MaxValue(49);
    v.Handling(ReadOnly);
}

// Status_Change_N: Classes DEVICE; Label; Help; enumerated, 1 "Posted" and 2 "Cleared"; Handling read.
inline void StatusChange(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(u"Status Change|de|Statusänderung|fr|Changement d'état");
    v.Help(u"The change in the status|de|Änderung des Status|fr|Indique le changement d’état");
    v.EnumType(2);
    v.Enum(1, u"Posted|de|Gesetzt|fr|Apparue");
    v.Enum(2, u"Cleared|de|Gelöscht|fr|Terminée");
    v.Handling(ReadOnly);
}

}  // namespace qz::component::alarm_history
