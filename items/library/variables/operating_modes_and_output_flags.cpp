// The operating modes 1 and 2 and the flag bytes of saturated and fixed analog outputs.
#include <string>

#include "items/builders.h"
#include "items/library/variables/common_shapes.h"

namespace qz::component::vars {

namespace operating_modes_and_output_flags {
namespace {

// Describes two operating modes and six flag bytes that tell which analog outputs are saturated or
// fixed. The modes pass their texts to the shared OperatingMode shape. For the flags, a FlagFamily
// holds the texts of one condition, and OutputFlags turns it into a byte of eight bits, calling
// ForOutput to write each output's number into the bit text. Three bytes in each family cover
// outputs 1 to 24.
constexpr std::u16string_view OperatingMode2Label = u"Operate mode 2|fr|Mode fonct 2|de|Betriebsart 2|kt|sousa mo-do2";
constexpr std::u16string_view OperatingMode2Help = u"Field Device Specific Operating Mode 2- A possible mode of operation in Field Device.|fr|Mode de fonctionnement 2 de l'instrument- Mode de fonctionnement possible de l'instrument.|de|Feldgerätespezifische Betriebsart 2- Eine Betriebsart des Feldgerätes.|kt|fwi-rudodebaisu supesifwiltuku opere-thinngu mo-do2 - gennzaino fwi-rudodebaisuno opere-syonnmo-do.";

// One family of analog-output flag bytes: label, help and the bit text of analog output 1.
struct FlagFamily {
    // Shared by the three bytes of a family, so the label alone does not tell which outputs a byte
    // covers; the bit texts do.
    std::u16string_view label;
    std::u16string_view help;
    // Serves as the pattern for all outputs. In each language the number must be a single 1
    // directly behind AO, SA or AA, or ForOutput leaves it unchanged.
    std::u16string_view output1;
};

// Outputs beyond their limits, which no longer follow the process.
constexpr FlagFamily Saturated{
    u"AO saturated|fr|Sortie ana saturée|de|Analogausg.gesätt|kt|.b.AO.e.ha hurikireteimasu",
    u"Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of the Analog Outputs are, or are not, saturated. The analog and digital Analog Outputs for the Dynamic Variable are beyond their limits and no longer represent the true applied process.|fr|Sortie analogique de variable dynamique d'instrument saturée- Information indiquant les sorties analogiques qui sont saturées ou non. Les sorties analogiques correspondant à la variable dynamique sont hors limites et ne correspondent plus à la réalité du procédé.|de|Feldgerätespezifische dynamische Variable Analogausgang gesättigt- Daten, die anzeigen welcher analoge Ausgange gesättigt, oder nicht gesättigt ist. Die analogen und digitalen Analogausgänge liegen außerhalb der Grenzen und zeigen nicht den wahren Prozeßzustand an.",
    u"AO1 Out rnge lim|fr|SA1 hors limites|de|AA1 außerh Meßsp|kt|.b.AO1 .e.syuturyoku rennzirimiltuto",
};

// Outputs held at a constant value. Only the texts differ from Saturated; the bit layout is the
// same.
constexpr FlagFamily Fixed{
    u"AO fixed|fr|Sortie ana const|de|An.ausg.Festwert|kt|.b.AO.e.ha koteisareteimasu",
    u"Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the Analog Outputs are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic Variable are held at a constant value (depending on the Mode of the Field Device). They will not respond to the applied process.|fr|Sortie analogique de variable dynamique d'instrument constante- Information indiquant les sorties analogiques qui sont constantes ou non. Les sorties analogiques correspondant à la variable dynamique sont maintenues à une valeur constante (selon le mode de fonctionnement de l'instrument). Elles ne réagiront pas à l'évolution du procédé.|de|Feldgerätespezifische dynamische Variable auf Festwert- Daten, d. anzeigen welche an. Ausgänge a. Festwert, bzw. nicht a. Festwert eingest. sind. Die an. und dig. an. Ausgänge f. die dyn. Variablen werden auf festem Wert gehalten (nach Betriebsart des Feldg.). Es erfolgt keine Signaländerg bei einer Prozeßänderg.",
    u"AO1 In fixed mode|fr|SA1 en mode courant constant|de|AA1 auf Festwert|kt|.b.AO1 .e.kotei mo-do",
};

// The bit text of analog output n: the text of output 1 with the number behind each "AO", "SA"
// and "AA" written as n.
std::u16string ForOutput(std::u16string_view output1, int output) {
    // Can be longer than the single digit it replaces, which is why the result is built in a new
    // string instead of being changed in place.
    const std::u16string number = FromUtf8(std::to_string(output));
    std::u16string text;
    for (size_t i = 0; i < output1.size(); ++i) {
        // Looks at the two characters before position i in the source text, not in the result, so
        // inserted digits are never examined again. The check i >= 2 keeps the unsigned i - 2 from
        // wrapping round at the start.
        std::u16string_view before = i >= 2 ? output1.substr(i - 2, 2) : std::u16string_view();
        // For output 12, "AO1 In fixed mode|fr|SA1 en mode" becomes "AO12 In fixed mode|fr|SA12 en
        // mode". A 1 behind other letters is copied as it stands.
        if (output1[i] == u'1' && (before == u"AO" || before == u"SA" || before == u"AA")) text += number;
        else text += output1[i];
    }
    return text;
}

// Flag byte k of a family: bit 2^j stands for analog output 8(k - 1) + j + 1.
void OutputFlags(VarBuilder& v, const FlagFamily& family, int byte) {
    v.Help(family.help);
    v.Label(family.label);
    v.Handling(ReadOnly);
    v.Classes({CLASS_ANALOG_OUTPUT, CLASS_DYNAMIC, CLASS_DIAGNOSTIC});
    // One byte with all eight bits used; 128 is the mask of the last, 1 << 7.
    v.BitEnumType(1, 128);
    const StatusInfo misc = StatusMembers({STATUS_MISC});
    // Bytes count from 1 and bits from 0, hence the - 1 and + 1. In byte 2, j = 3 gives mask 0x08
    // and output 8 * 1 + 3 + 1 = 12. A byte number of 0 would yield outputs -7 to 0.
    for (int j = 0; j < 8; ++j) v.Bit(1 << j, ForOutput(family.output1, 8 * (byte - 1) + j + 1), misc);
}

}  // namespace
}  // namespace operating_modes_and_output_flags

void operating_mode_1(VarBuilder& v) {
    // Uses the same label and help as operatingMode, so editing the shared texts changes both
    // variables.
    variables::OperatingMode(v, variables::OperatingMode1Label, variables::OperatingMode1Help);
}

// Differs from mode 1 only in label and help; both borrow entry 0 of the same code table.
void operating_mode_2(VarBuilder& v) { variables::OperatingMode(v, operating_modes_and_output_flags::OperatingMode2Label, operating_modes_and_output_flags::OperatingMode2Help); }

// The last argument picks the outputs: 1 covers 1 to 8, 2 covers 9 to 16 and 3 covers 17 to 24. It
// must agree with the number in the variable's name.
void analog_output_saturated1(VarBuilder& v) { operating_modes_and_output_flags::OutputFlags(v, operating_modes_and_output_flags::Saturated, 1); }
void analog_output_saturated2(VarBuilder& v) { operating_modes_and_output_flags::OutputFlags(v, operating_modes_and_output_flags::Saturated, 2); }
void analog_output_saturated3(VarBuilder& v) { operating_modes_and_output_flags::OutputFlags(v, operating_modes_and_output_flags::Saturated, 3); }
// The fixed bytes use the same numbering, so a given bit means the same output in the saturated
// and fixed byte of equal number.
void analog_output_fixed1(VarBuilder& v) { operating_modes_and_output_flags::OutputFlags(v, operating_modes_and_output_flags::Fixed, 1); }
void analog_output_fixed2(VarBuilder& v) { operating_modes_and_output_flags::OutputFlags(v, operating_modes_and_output_flags::Fixed, 2); }
void analog_output_fixed3(VarBuilder& v) { operating_modes_and_output_flags::OutputFlags(v, operating_modes_and_output_flags::Fixed, 3); }

}  // namespace qz::component::vars
