// Builders of the discrete output and input variables: what drives the output, its state, polarity
// and fault indication; the action, polarity and state of the input; and the two index variables
// over the setup arrays.
#include <cstdint>
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/discrete_io_texts.h"
#include "items/library/tables/code_table.h"

namespace qz::component::vars {
namespace discrete_io_variables {
namespace {

// The channel B function under which the discrete output exists.
constexpr int16_t ChannelBDiscreteOutput = 4;

// Help, class and label, the same steps for every discrete variable that has a help.
void DiscreteSetting(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_DISCRETE});
    v.Label(label);
}

// Off, then On.
void OffOn(VarBuilder& v) {
    v.Enum(0, discrete_io_texts::Off);
    v.Enum(1, discrete_io_texts::On);
}

// The polarity of an output or input, active low or active high.
void Polarity(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    DiscreteSetting(v, help, label);
    v.EnumType(1);
    v.Enum(0, discrete_io_texts::ActiveLow);
    v.Enum(1, discrete_io_texts::ActiveHigh);
    v.Handling(ReadWrite);
}

// An index over a setup array: no help, and the frame's own handling.
void SetupIndex(VarBuilder& v, std::u16string_view label, std::u16string_view array) {
    v.Classes({CLASS_LOCAL});
    v.Label(label);
    v.IndexType(array);
}

// The discrete events 1 to 5 under their values.
void DiscreteEvents(VarBuilder& v) {
    for (int32_t i = 0; i < int32_t(std::size(discrete_io_texts::DiscreteEvents)); ++i)
        v.Enum(discrete_io_texts::FirstDiscreteEvent + i, discrete_io_texts::DiscreteEvents[i]);
}

}  // namespace
}  // namespace discrete_io_variables

// 57 to 61 are the discrete events, 101 the flow switch.
void do1_assignment(VarBuilder& v) {
    discrete_io_variables::DiscreteSetting(v, u"This parameter identifies which condition the discrete output will act upon.|de|Dieser Parameter identifiziert welche Konditionen der Binärausgang besitzt.|fr|Ce paramètre identifie la fonction qui contrôlera l'état de la sortie TOR.",
                                           discrete_io_texts::DoAssignmentLabel);
    v.EnumType(104);
    discrete_io_variables::DiscreteEvents(v);
    v.Enum(101, u"Flow Switch|de|Durchfl. Grenzwert|fr|Contacteur débit");
    v.Enum(102, u"Forward/Reverse|fr|Sens d'écoulement|de|Vorw/Rückwärts");
    v.Enum(103, u"Calibration in progress|fr|Etalonnage en cours|de|Einstellung im Ablauf|kt|kyaribure-syonnwo ziltukoutyuudesu");
    v.Enum(104, u"Fault|fr|Défaut|de|Defekt|kt|kosyou");
    v.Handling(ReadWrite);
}

// Valid only while channel B is the discrete output.
void do1_state(VarBuilder& v) {
    v.ValidWhen(u"chan_b", discrete_io_variables::ChannelBDiscreteOutput);
    discrete_io_variables::DiscreteSetting(v, u"This parameter identifies the state of the discrete output.|fr|Ce paramètre identifie l'état de la sortie TOR.|de|Dieser Parameter kennzeichnet den Binärstatus.",
                                           discrete_io_texts::DoStateLabel);
    v.EnumType(1);
    discrete_io_variables::OffOn(v);
    v.Handling(ReadWrite);
}

void do1_polarity(VarBuilder& v) {
    discrete_io_variables::Polarity(v, u"This parameter allows you to set the polarity of the discrete output.|fr|Ce paramètre permet de choisir la polarité de la sortie TOR.|de|Dieser Parameter ermöglicht die Polarität des Binärausgangs einzustellen.",
                                    discrete_io_texts::DoPolarityLabel);
}

// No help; no entries for 2 and 3.
void do1_FaultIndication(VarBuilder& v) {
    v.Classes({CLASS_DISCRETE});
    v.Label(discrete_io_texts::DoFaultLabel);
    v.EnumType(4);
    v.Enum(0, u"Upscale|fr|Valeur haute|de|Aufwärts");
    v.Enum(1, u"Downscale|fr|Valeur basse|de|Abwärts");
    v.Enum(4, tables::None);
    v.Handling(ReadWrite);
}

void do_index(VarBuilder& v) { discrete_io_variables::SetupIndex(v, u"DO index|de|Binär-Index|fr|Index STOR", u"do_setup"); }

void di1_assignment(VarBuilder& v) {
    discrete_io_variables::DiscreteSetting(v, u"This parameter identifies the action the discrete input will initiate.|fr|Ce paramètre identifie l'action commandée par l'entrée TOR.|de|Dieser Parameter kennzeichnet den Vorgang, der durch den Binärausgang ausgelöst wird.",
                                           discrete_io_texts::DiStateLabel);
    v.EnumType(5);
    v.Enum(0, tables::None);
    v.Enum(1, u"Perform auto zero|fr|Zéro automatique|de|Auto Meßanf.drchf|kt|o-tozero ziltukoutyuu");
    v.Enum(2, discrete_io_texts::ResetMassTotal);
    v.Enum(3, discrete_io_texts::ResetVolumeTotal);
    v.Enum(4, u"Reset corrected volume total|fr|RAZ total volume corrigé|de|Zurücksetzen Zähler korrigierte Volumen");
    v.Enum(5, discrete_io_texts::ResetTotals);
    v.Handling(ReadWrite);
}

void di1_polarity(VarBuilder& v) {
    discrete_io_variables::Polarity(v, u"This parameter allows you to set the polarity of the discrete input.|fr|Ce paramètre permet de choisir le niveau d'activation (haut ou bas) de l'entrée TOR.|de|Dieser Parameter ermöglicht die Polarität des Binäreingangs einzustellen.",
                                    discrete_io_texts::DiPolarityLabel);
}

// Read only; 255 releases a fixed state.
void di1_state(VarBuilder& v) {
    discrete_io_variables::DiscreteSetting(v, u"This parameter identifies the state of the discrete input.|fr|Ce paramètre identifie l'état de la entrée TOR.|de|Dieser Parameter kennzeichnet den Binärausgang.",
                                           discrete_io_texts::DiStateLabel);
    v.EnumType(255);
    discrete_io_variables::OffOn(v);
    v.Enum(255, u"Unfix");
    v.Handling(ReadOnly);
}

void di_index(VarBuilder& v) { discrete_io_variables::SetupIndex(v, u"DI index|fr|Index ETOR|de|DI Index", u"di_setup"); }

}  // namespace qz::component::vars
