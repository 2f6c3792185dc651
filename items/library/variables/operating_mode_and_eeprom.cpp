// The operating mode, the extended device status and the EEPROM select.
#include "items/builders.h"
#include "items/library/variables/common_shapes.h"

namespace qz::component::vars {

namespace operating_mode_and_eeprom {
namespace {

// Defines an operating mode, a byte of extra status flags and a choice between two EEPROM actions.
// The mode is filled by the shared OperatingMode shape, while the other two set their own texts
// and values.
constexpr std::u16string_view EepromSelectHelp = u"Electically Erasable Read Only Memory Select- Controls the data in: EEPROM Read Only Memory / Read Only Memory.|fr|Sélection de mémoire morte programmable effaçable électriquement- Commande l'EEPROM.|de|Elektrisch löschb. Nur-Lese-Speicher gewählt- Steuert die Daten in: EEPROM Nur-Lese-Speicher / RAM-Speicher";

}  // namespace
}  // namespace operating_mode_and_eeprom

void operatingMode(VarBuilder& v) {
    variables::OperatingMode(v, variables::OperatingMode1Label, variables::OperatingMode1Help);
}

void extended_fld_device_status(VarBuilder& v) {
    v.Classes({CLASS_DEVICE});
    v.Label(u"Extended Device Status");
    v.Help(u"Provides additional Device Status information");
    v.Handling(ReadOnly);
    // One byte with 0x02 as its highest flag. The two bits are classed differently, the first as
    // hardware and the second as software.
    v.BitEnumType(1, 2);
    v.Bit(0x01, u"Maintenance Required", StatusMembers({STATUS_HARDWARE}));
    v.Bit(0x02, u"Device Variable Alert", StatusMembers({STATUS_SOFTWARE}));
}

void eeprom_select(VarBuilder& v) {
    v.Help(operating_mode_and_eeprom::EepromSelectHelp);
    v.Label(u"EEPROM select|fr|Sélection EEPROM|de|EEPROM gewählt|kt|.b.EEPROM .e.senntaku");
    v.Classes({CLASS_LOCAL});
    // The two values are opposite actions, 0 burning the EEPROM and 1 restoring the shadow RAM, so
    // their numbers must not be exchanged.
    v.EnumType(1);
    v.Enum(0, u"Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen");
    v.Enum(1, u"Restore shadow RAM|fr|Rest RAM fantôme|de|Schatten RAM laden|kt|syadou.b.RAM.e.wo syuuhukusimasu");
}

}  // namespace qz::component::vars
