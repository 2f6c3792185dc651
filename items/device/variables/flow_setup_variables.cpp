// Builders of the flow setup: flow direction, slug-flow limits and duration, the flow calibration
// factor of each sensor type (valid by the sensor type in use) and the milliamp cutoffs.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "items/builders.h"
#include "items/device/variables/setup_texts.h"
#include "items/device/variables/process_variable_texts.h"
#include "items/device/variables/sensor_type.h"

namespace qz::component::vars {

namespace flow_setup_variables {
namespace {

// Both flow calibration factors show this text, and its layout has to agree with the length given
// to TextType in FlowCalFactor: 6 characters of flow rate plus 4 of temperature coefficient make
// 10. The English text comes first without a tag, and each translation follows its own language
// marker, so keep the markers whole when editing a sentence.
constexpr std::u16string_view FlowCalHelp = u"A 10-character factor that describes the sensitivity of the sensor to mass flow. The first 6 characters are the flow rate, in grams/second, per microsecond of time shift between velocity signals from the sensor. The 2nd four characters are the flow temperature coefficient.|de|Durchflußkalibrierfaktor: Die ersten 6 Stellen entsprechen einer Durchflußrate in [g/s] bei 1 Microsekunde Phasenverschiebung zwischen linken und rechten Aufnehmer. Die letzten 4 Stellen entsprechen dem Temperaturkompensationsfaktor für Durchfluß.|fr|Coefficient d'étalonnage en débit: chaîne de 10 caractères décrivant la sensibilité du capteur au débit massique. Les six premiers caractères représentent le débit, en grammes par seconde, par microseconde de décalage de temps entre les signaux de détection du capteur. Le second groupe de quatre caractères représente le coefficient de température en débit.";
// Shared by ma_1_cutoff and ma_2_cutoff, which is why it speaks of mass or volume flow and names
// neither output. An edit here changes the help of both.
constexpr std::u16string_view CutoffHelp = u"The mass or volume flow rate below which a milliamp output representing flow indicates zero flow.|de|Schleichmengenunterdrückung: Der Stromausgang zeigt Null für Werte kleiner der gewählten Durchflußrate an.|fr|Seuil de coupure bas débit: débit massique ou volumique au-dessous duquel une sortie analogique représentant le débit est forcée au niveau correspondant un débit nul.";

// The cutoffs have no constant unit.
constexpr std::u16string_view NoUnit = {};

// A float with the format given after the defaults; a constant unit unless it is NoUnit.
void FloatSetting(VarBuilder& v, std::u16string_view help, std::initializer_list<VarClass> classes,
                  std::u16string_view unit, std::u16string_view label, std::u16string_view format) {
    v.Help(help);
    // The list refers to a temporary array that lives until the end of the caller's full
    // expression. Passing it on here is fine, but this function must not keep it for later.
    v.Classes(classes);
    // An empty unit leaves the ConstantUnit call out altogether. The slug limits and the slug
    // duration pass a real unit and make the call; the two cutoffs pass NoUnit and skip it.
    if (!unit.empty()) v.ConstantUnit(unit);
    v.Label(label);
    // Read printf-style, "5.4f" asks for four decimals and at least five characters, so 0.9
    // becomes 0.9000, which is six. The width is a minimum and cuts nothing off.
    v.FloatType(format);
    v.Handling(ReadWrite);
}

// A flow calibration factor: valid for one sensor type, ten characters.
void FlowCalFactor(VarBuilder& v, int16_t sensorType, std::u16string_view label) {
    // The condition compares the sensor type variable with the constant the caller chose: Other
    // for flocal, Velta for fcf. A further sensor type with its own factor would need a builder
    // that passes its own constant.
    v.ValidWhen(sensor_type::Variable, sensorType);
    v.Help(FlowCalHelp);
    v.Classes({CLASS_CORRECTION});
    v.Label(label);
    // Text and not a float, because two numbers sit side by side in one string and are told apart
    // by position alone. In "12.3454.75" the first six characters give 12.345 and the last four
    // give 4.75.
    v.TextType(TYPE_ASCII, 10);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace flow_setup_variables

// One code sets the direction for the outputs and the totalizers together, so neither can be given
// a direction of its own here.
void met_direct(VarBuilder& v) {
    v.Help(u"This parameter enables the user to determine whether the outputs and totalizers will indicate forward, reverse, bi-directional or absolute value flow.|de|Dieser Parameter ermöglicht die Einstellung der Durchfluss-Zähler auf, aufwärts, abwärts, bi-direktional oder absolut.|fr|Paramètre qui définit le mode de comptage des sorties et des totalisateurs en fonction du sens d'écoulement du fluide: directe, inverse, bidirectionel ou valeur absolue.");
    v.Classes({CLASS_CORRECTION});
    v.Label(u"Flo direction|fr|Sens écoulement|de|Durchfl.richtung|kt|nagare houkou");
    // The argument equals the highest code in the table, here 5 for the six entries 0 to 5. Keep
    // the two in step when adding an entry.
    v.EnumType(5);
    v.Enum(0, u"Forward|fr|Direct|de|Vorwärts|kt|fwowa-do");
    v.Enum(1, u"Reverse|fr|Inverse|de|Rückwärts|kt|riba-su");
    v.Enum(2, u"Bi directional|fr|Bidirectionnel|de|Beide Richtungen|kt|souhoukou");
    v.Enum(3, u"Absolute Value|de|Absolut|fr|Valeur absolue");
    v.Enum(4, u"Negate/Forward Only|fr|Invers numér (normal)|de|Nur vorw aufheben");
    v.Enum(5, u"Negate/Bi-Directional|fr|Invers numér (bi-dir)|de|Bi-Direkt aufheben");
    v.Handling(ReadWrite);
}

// Upper end of the density window whose lower end is sluglo. With limits of 0.8 and 1.2 g/cm3, a
// density of 1.25 lies outside and counts as slug flow, while 1.0 lies inside.
void slughi(VarBuilder& v) {
    flow_setup_variables::FloatSetting(v, u"A programmable high limit on density, which enables the transmitter to indicate slug flow (extremes in fluid density caused by slugs of gas or accumulation of solids in a liquid flow stream) if fluid density goes outside programmed slug flow limits.|de|Oberer Dichtegrenzwert: Mit Überschreiten diesen Wertes werden die Ausgänge für Durchfluß auf Null gesetzt. Zusätzlich wird die Fehlermeldung SLUG FLOW  - Zu hoher Feststoffanteil - ausgegeben.|fr|Limite supérieure programmable de la masse volumique, qui permet au transmetteur d'indiquer la présence d'un écoulement biphasique (valeurs extrêmes de la masse volumique du fluide provoquées par des bulles de gaz ou une accumulation de solides dans un écoulement liquide) si la masse volumique du fluide dépasse cette limite.", {CLASS_INPUT}, setup_texts::GramsPerCubicCentimetre,
                                       u"Slug high limit|de|Oberer Dichtegrenzwert|fr|Lim haute écl biph", u"5.4f");
}

// Same class, unit and format as slughi, so that the two limits read alike and can be compared
// digit by digit. Change them as a pair.
void sluglo(VarBuilder& v) {
    flow_setup_variables::FloatSetting(v, u"A programmable low limit on density, which enables the transmitter to indicate slug flow (extremes in fluid density caused by slugs of gas or accumulation of solids in a liquid flow stream) if fluid density goes outside programmed slug flow limits.|de|Unterer Dichtegrenzwert: Mit Unterschreiten diesen Wertes werden die Ausgänge für Durchfluß auf Null gesetzt. Zusätzlich wird die Fehlermeldung SLUG FLOW  - Zu hoher Gasanteil - ausgegeben.|fr|Limite inférieure programmable de la masse volumique, qui permet au transmetteur d'indiquer la présence d'un écoulement biphasique (valeurs extrêmes de la masse volumique du fluide provoquées par des bulles de gaz ou une accumulation de solides dans un écoulement liquide) si la masse volumique du fluide dépasse cette limite.", {CLASS_INPUT}, setup_texts::GramsPerCubicCentimetre,
                                       u"Slug low limit|de|Unterer Dichtegrenzwert|fr|Lim basse écl biph", u"5.4f");
}

// Takes effect once the density has left the window set by sluglo and slughi: with 5.00, the flow
// outputs hold their last measured value for five seconds before slug flow is indicated. "5.2f"
// fits the longest value the help names, 60.00, in exactly five characters.
void slug_duration(VarBuilder& v) {
    flow_setup_variables::FloatSetting(v, u"A programmable time period, from 0.00 to 60.00 seconds, during which outputs representing flow hold their last measured value before indicating slug flow.|de|Zeitkonstante zwischen 0 und 60 s, die die Haltezeit der Durchflußausgänge beim Über- oder Unterschreiten der Dichtefenstergrenzwerte festlegt.|fr|Période programmable entre 0 et 60 secondes durant laquelle les sorties représentant un débit gardent la dernière valeur mesurée avant que le transmetteur indique la présence d'un écoulement biphasique.", {CLASS_SERVICE, CLASS_INPUT},
                                       family_texts::Seconds, u"Slug duration|de|Gaseinschlußdauer|fr|Durée écoult biph", u"5.2f");
}

void flocal(VarBuilder& v) {
    flow_setup_variables::FlowCalFactor(v, sensor_type::Other, u"FlowCal|de|Durchflußkalibrierfaktor |fr|Coef étal débit");
}

// The label has no language markers, so it has no translations, unlike that of flocal.
void fcf(VarBuilder& v) {
    flow_setup_variables::FlowCalFactor(v, sensor_type::Velta, u"FCF");
}

// ".4f" fixes four decimals but no minimum width, so the text grows with the value: 0.5 gives
// 0.5000 and 12.5 gives 12.5000.
void ma_1_cutoff(VarBuilder& v) {
    flow_setup_variables::FloatSetting(v, flow_setup_variables::CutoffHelp, {CLASS_INPUT}, flow_setup_variables::NoUnit, u"PV AO cutoff|de|Schleichmenge Var1|fr|Coup bas débit mA1", u".4f");
}

// Differs from ma_1_cutoff in its label alone; keep the other arguments equal so that both outputs
// present their cutoff the same way.
void ma_2_cutoff(VarBuilder& v) {
    flow_setup_variables::FloatSetting(v, flow_setup_variables::CutoffHelp, {CLASS_INPUT}, flow_setup_variables::NoUnit, u"SV AO cutoff|de|Schleichmenge Var2|fr|Coup bas débit mA2", u".4f");
}

}  // namespace qz::component::vars
