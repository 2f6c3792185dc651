// The transmitter-specific status bytes of calibrations in progress and active discrete events,
// outputs and inputs.
#include "items/builders.h"
#include "items/library/variables/status_byte.h"

namespace qz::component::vars {

using variables::StatusByte;

namespace status_bytes_10_12 {
namespace {

// The text of a bit that stands for nothing.
constexpr std::u16string_view UndefinedBit = u"Undefined |de|Undefiniert|fr|Non défini";

}  // namespace
}  // namespace status_bytes_10_12

// Covers the calibrations that are running, one bit for each kind, where alarm A104 in
// xmtr_specific_status_5 says just that a calibration is in progress. The group number 19 follows
// on from 18 in xmtr_specific_status_9.
void xmtr_specific_status_10(VarBuilder& v) {
    // These texts carry no alarm number, so their order is the sole link to the bits. The five
    // density calibrations take 0x01 to 0x10, zero takes 0x20, and temperature slope and offset
    // take 0x40 and 0x80.
    StatusByte(v, 19, {
        u"D1 Calibration In Progress|de|D1 Kalibrierung läuft|fr|Etalonnage masse vol D1 en cours",
        u"D2 Calibration In Progress|de|D2 Kalibrierung läuft|fr|Etalonnage masse vol D2 en cours",
        u"D3 Calibration In Progress|de|D3 Kalibrierung läuft|fr|Etalonnage masse vol D3 en cours",
        u"D4 Calibration In Progress|de|D4 Kalibrierung läuft|fr|Etalonnage masse vol D4 en cours",
        u"FD Calibration In Progress|de|FD Kalibrierung läuft|fr|Etalonnage masse vol FD en cours",
        u"Zero Calibration In Progress|de|Nullpunktkalibrierung läuft|fr|Ajustage du zéro en cours",
        u"Temperature Slope Calibration In Progress |de|Temperatur Steigung Kalibrierung läuft|fr|Etalonnage de la pente de température en cours",
        u"Temperature Offset Calibration In Progress|de|Temperatur Offset Kalibrierung läuft|fr|Etalonnage du décalage de température en cours"
    });
}

void xmtr_specific_status_11(VarBuilder& v) {
    // Two sets share this byte: events 1 to 5 on 0x01 to 0x10, then outputs 1 to 3 on 0x20 to
    // 0x80. Output 2 is thus mask 0x40, not 0x02. Active here is a different state from Fixed,
    // which A118, A119, A122 and A123 report in xmtr_specific_status_7.
    StatusByte(v, 20, {
        u"Discrete Event 1 Active|de|Ereignis 1 aktiv|fr|Evénement TOR 1 activé",
        u"Discrete Event 2 Active|de|Ereignis 2 aktiv|fr|Evénement TOR 2 activé",
        u"Discrete Event 3 Active|de|Ereignis 3 aktiv|fr|Evénement TOR 3 activé",
        u"Discrete Event 4 Active|de|Ereignis 4 aktiv|fr|Evénement TOR 4 activé",
        u"Discrete Event 5 Active|de|Ereignis 5 aktiv|fr|Evénement TOR 5 activé",
        u"Discrete Output 1 Active |de|Binärausgang 1 aktiv|fr|Sortie TOR 1 activée",
        u"Discrete Output 2 Active |de|Binärausgang 2 aktiv|fr|Sortie TOR 2 activée",
        u"Discrete Output 3 Active |de|Binärausgang 3 aktiv|fr|Sortie TOR 3 activée"
    });
}

void xmtr_specific_status_12(VarBuilder& v) {
    // Inputs 1 and 2 use 0x01 and 0x02, and the shared text fills the six masks from 0x04 to 0x80.
    // One constant can serve them all because these entries, unlike the undefined alarms of the
    // other bytes, contain no alarm number.
    StatusByte(v, 21, {
        u"Discrete Input 1 Active|de|Binäreingang 1 aktiv|fr|Entrée TOR 1 activée",
        u"Discrete Input 2 Active|de|Binäreingang 2 aktiv|fr|Entrée TOR 2 activée",
        status_bytes_10_12::UndefinedBit,
        status_bytes_10_12::UndefinedBit,
        status_bytes_10_12::UndefinedBit,
        status_bytes_10_12::UndefinedBit,
        status_bytes_10_12::UndefinedBit,
        status_bytes_10_12::UndefinedBit
    });
}

}  // namespace qz::component::vars
