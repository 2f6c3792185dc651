// The timestamp of each alarm-log entry. Every entry's timestamp is alike: the catalogue binds
// the other entries to the builder written here.
#include "items/builders.h"
#include "items/device/variables/alarm_log_texts.h"

namespace qz::component::vars {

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
