// The status change and the timestamp of each alarm-log entry. Every entry's variables are alike:
// the catalogue binds the other entries to the builders written here.
#include "items/builders.h"
#include "items/device/variables/alarm_log_texts.h"

namespace qz::component::vars {

// Whether the entry's alarm was posted or cleared (entries 25 to 49).
void Status_Change_25(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(alarm_log_texts::StatusChangeLabel);
    v.Help(u"The change in the status" u"|de|Änderung des Status" u"|fr|Indique le changement d’état");
    v.EnumType(2);
    v.Enum(1, u"Posted" u"|de|Gesetzt" u"|fr|Apparue");
    v.Enum(2, u"Cleared" u"|de|Gelöscht" u"|fr|Terminée");
    v.Handling(ReadOnly);
}

// Seconds since the transmitter was first switched on, when the entry's status changed.
void Timestamp_of_status_change_0(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(u"Timestamp of status change" u"|de|Zeitstempel Statusänderung" u"|fr|Horodatage du changmt d'état");
    v.Help(u"Time is measured in terms of time elapsed since trasmitter has been switched on first time."
           u"|de|Time is measured in terms of time elapsed since trasmitter has been switched on first time."
           u"|fr|Time is measured in terms of time elapsed since trasmitter has been switched on first time.");
    v.UnsignedType(4);
    v.Handling(ReadOnly);
    v.ConstantUnit(u"s" u"|kt|.b.s.e.");
}

}  // namespace qz::component::vars
