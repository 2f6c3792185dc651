// Builders of the two output channels, their power sources, and the MODBUS port.
#include <string_view>

#include "items/builders.h"

namespace qz::component::vars {
namespace channel_variables {
namespace {

// Shared by chan_a and chan_b, so both channels explain the terminals in the same words. The
// untagged English text comes first, and each |de| or |fr| tag starts the same sentence in that
// language, so a changed terminal number has to be changed three times.
constexpr std::u16string_view ChannelHelp = u"This parameter identifies the physical output channel to be configured. Channel 1 is terminals 1 & 2 and Channel 2 is terminals 3 & 4|de|Dieser Parameter identifiziert den Ausgangskanal der konfiguriert werden muss. Kanal 1 ist Klemme 1 & 2 und Kanal 2 ist Klemme 3 & 4|fr|Ce paramètre identifie la voie de sortie à configurer. La voie 1 correspond aux bornes 1 et 2, et la voie 2 aux bornes 3 et 4";

// The power source of a channel.
void PowerSource(VarBuilder& v, std::u16string_view label) {
    v.Help(u"This parameter identifies the power source (Internal or External) for the output channel.|fr|Ce paramètre identifie la source d'alimentation (interne ou externe) du canal de sortie.|de|Dieser Parameter kennzeichnet die Stromquelle (intern oder extern) für den Ausgangskanal.");
    v.Classes({CLASS_ANALOG_OUTPUT});
    v.Label(label);
    // The argument is the highest code, here 1 for the codes 0 and 1, and has to grow with any
    // code added above it.
    v.EnumType(1);
    v.Enum(0, u"External|fr|Externe|de|Extern");
    v.Enum(1, u"Internal|fr|Interne|de|Intern");
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace channel_variables

// Channel A is always the milliamp output.
void chan_a(VarBuilder& v) {
    v.Help(channel_variables::ChannelHelp);
    v.Classes({CLASS_ANALOG_OUTPUT});
    v.Label(u"Channel A|de|Kanal A|fr|Canal A");
    // With the single code 0 and read-only handling, the host can show this assignment but not
    // change it.
    v.EnumType(0);
    v.Enum(0, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.");
    v.Handling(ReadOnly);
}

void chan_b(VarBuilder& v) {
    v.Help(channel_variables::ChannelHelp);
    v.Classes({CLASS_ANALOG_OUTPUT});
    v.Label(u"Channel B|de|Kanal B|fr|Canal B");
    // The bound is the highest code, 5, not the number of entries: 1, 4 and 5 have texts, while 0,
    // 2 and 3 have none. The codes must stay as they are, because the code is the variable's value
    // and the text only its display.
    v.EnumType(5);
    v.Enum(1, u"FO|fr|Sortie imp");
    v.Enum(4, u"DO1|fr|STOR1|de|DO1");
    v.Enum(5, u"DI1|de|Binäreingang 1|fr|Entrée TOR 1");
    v.Handling(ReadWrite);
}

void chan_a_power(VarBuilder& v) { channel_variables::PowerSource(v, u"Channel A Power Source|fr|Alim. canal A|de|Kanal A Stromquelle"); }

void chan_b_power(VarBuilder& v) { channel_variables::PowerSource(v, u"Channel B Power Source|fr|Alim. canal B|de|Kanal B Stromquelle"); }

// The address ranges that its help names are the device's to check, not limits of the variable.
void modbus_address(VarBuilder& v) {
    v.Help(u"This parameter defines the Modbus slave address.  Addresses 1-15,32-47,64-79, or 96-110 are allowed|fr|Ce paramètre définit l'adresse esclave Modbus. Les adresses 1-15,32-47,64-79, ou 96-110 sont valides.|de|Dieser Parameter definiert die Modbus Slaveadresse. Erlaubte Adressen sind 1-15,32-47,64-79 oder 96-110.");
    v.Classes({CLASS_DEVICE});
    v.Label(u"Modbus Address|fr|Adresse Modbus|de|Modbus Adresse");
    // One unsigned byte holds 0 to 255, so the highest address in the help, 110, fits. No minimum
    // or maximum is set: 20 fits the type although the help does not list it.
    v.UnsignedType(1);
    v.Handling(ReadWrite);
}

void modbus_Mode(VarBuilder& v) {
    v.Help(u"The mode of the Modbus protocol|de|Modus des Modbus Protokolls|fr|Mode du protocole Modbus");
    v.Classes({CLASS_DEVICE});
    v.Label(u"Modbus Mode|de|Modbus Modus|fr|Mode Modbus");
    v.EnumType(1);
    v.Enum(0, u"ASCII and RTU|de|ASCII und RTU|fr|ASCII et RTU");
    v.Enum(1, u"RTU Only|de|Nur RTU|fr|RTU uniquement");
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
