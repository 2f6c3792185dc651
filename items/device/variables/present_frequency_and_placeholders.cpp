// Builders of the present frequency of the frequency output and of the placeholders that collections
// name where their quantity has no variable of its own for a member.
#include <string_view>

#include "items/builders.h"

namespace qz::component::vars {

void rt_freq(VarBuilder& v) {
    v.Help(u"The frequency, in Hertz, presently being indicated on the frequency output." u"|de|Zur Zeit ausgegebene Frequenz in Hz." u"|fr|Fréquence, exprimée en Hz, actuellement délivrée sur la sortie impulsions.");
    v.Classes({CLASS_DYNAMIC, CLASS_FREQUENCY});
    v.ConstantUnit(u"Hz" u"|kt|.b.Hz.e.");
    v.Label(u"Pres freq" u"|de|Akt.Frequenz" u"|fr|Fréq actuelle");
    v.FloatType();
    v.DisplayFormat(u"6.1f");
    v.Handling(ReadOnly);
}

void unknown_serial_number(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.Label(u"Snsr s/n" u"|fr|N° série capt" u"|de|Sensor Seriennr." u"|kt|sennsa- .b.S/N.e.");
    v.UnsignedType(3);
    v.DisplayFormat(u"8d");
    v.EditFormat(u"8d");
    v.Handling(ReadWrite);
}

void unknown_float(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.Label(u"");
    v.FloatType();
    v.DisplayFormat(u"6.2f");
    v.EditFormat(u"6.2f");
    v.Handling(ReadOnly);
}

// The units of grams per second and per minute, with the engineering-unit table's own texts.
void unknown_units(VarBuilder& v) {
    v.Classes({CLASS_LOCAL});
    v.Label(u"Unit" u"|fr|Unité phys" u"|de|Phys.Einheit" u"|kt|tanni");
    v.EnumType(71);
    v.BorrowedEnum(u"units_code", 70);
    v.BorrowedEnum(u"units_code", 71);
    v.Handling(ReadWrite);
}

}  // namespace qz::component::vars
