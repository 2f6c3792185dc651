// Texts of the process-variable families: helps, labels and constant units that several
// quantities' variables carry.
#pragma once
#include <string_view>

namespace qz::component::family_texts {

// Constant units.
inline constexpr std::u16string_view Seconds = u"s|kt|.b.s.e.";
// In a kt section the Japanese is spelled in Latin letters, and .b. and .e. bracket the foreign
// words among it, here the unit itself. Both marks belong in the string as a pair: without the .e.
// nothing would show where the Latin piece ends.
inline constexpr std::u16string_view Hertz = u"Hz|kt|.b.Hz.e.";
// This one string has no language sections and no .b./.e. marks, because the sign is the same in
// each language. The kt texts below also leave "%" outside the brackets, as in "% rennzi".
inline constexpr std::u16string_view Percent = u"%";

// Unit, cutoff and analog output.
inline constexpr std::u16string_view UnitHelp = u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.|fr|Unité d'affichage des valeurs de mesure, d'étendue de mesure réglée minimum, de valeurs haute et basse d'échelle et d'étendues de mesure min. et max.";
// The three adjacent literals are joined by the compiler into one string with nothing put between
// them, so the second and third must begin with their own |de| and |fr| tags. Without a tag, that
// translation would run on as part of the text before it.
inline constexpr std::u16string_view MassFlowCutoffHelp =
    u"The mass flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active only if the process variable assigned to the output is mass flow or volume flow."
    u"|de|Der Massedurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der Masse- oder Volumendurchfluss ist."
    u"|fr|Débit massique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou volumique.";
// The sections stand in the order fr, de, kt here but de, fr in the mass flow cutoff help above. A
// translation is therefore known by its tag and not by its position, and a text moved without its
// tag would end up under the wrong language.
inline constexpr std::u16string_view AnalogUpperLimitHelp = u"Analog Output Upper Endpoint Value- Defines the upper endpoint, of the respective Analog Output, for normal operating conditions.|fr|Borne supérieure de sortie analogique- Borne supérieure de la sortie analogique dans les modes de fonctionnement normaux.|de|Analogausgang Wert oberer Endpunkt- bestimmt den oberen Endpunkt des Analogausgangs, für normale Arbeitsbedingungen.|kt|anarogu autopultuto altupa- enndopoinntoti - no-maru  opere-thinngu konndhisyonndeno anarogusyuturyokuno zyougenntinokotodesu.";
// The space after Upper sits inside the brackets, before .e., so the Latin word stays apart from
// the Japanese one that follows it.
inline constexpr std::u16string_view AnalogUpperLimitLabel = u"Anlog upr limit|fr|Limite sup ana|de|Analog Obergr.|kt|anarogu .b.Upper .e.rimiltuto";
// Mirrors the upper endpoint's help sentence for sentence, with the lower endpoint in its place. A
// change of wording in one calls for the same change in the other, in all four languages.
inline constexpr std::u16string_view AnalogLowerLimitHelp = u"Analog Output Lower Endpoint Value- Defines the lower endpoint, of the respective Analog Output, for normal operating conditions.|fr|Borne inférieure de sortie analogique- Borne inférieure de la sortie analogique dans les modes de fonctionnement normaux.|de|Analogausgang Wert unterer Endpunkt- bestimmt den unteren Endpunkt des Analogausgangs, für normale Arbeitsbedingungen.|kt|anarogu autopultuto roua- enndopoinntoti -  no-maru  opere-thinngu konndhisyonndeno anarogusyuturyokuno kagenntinokotodesu.";
inline constexpr std::u16string_view AnalogLowerLimitLabel = u"Anlog lor limit|fr|Limite inf ana|de|Analog Untergr.|kt|anarogu .b.Lower .e.rimiltuto";
// This damping acts on the analog output alone, while DampingHelp below describes one that acts on
// the digital value as well; the two texts are not interchangeable. Each of the four sections also
// states that the unit is seconds, so it must agree with the constant unit that the damping
// builder sets.
inline constexpr std::u16string_view AddedDampingHelp = u"Analog Output Added Damping Value- Damping time constant applied the Analog Output. The units of this variable are always in seconds.|fr|Amortissement ajouté à la sortie analogique- Constante de temps d'amortissement appliquée à la sortie analogique. Cette variable est toujours exprimée en secondes.|de|Analogausgang Wert Zusatzdämpfung- Eine Dämpfungszeit, die auf den analogen Ausgang wirkt. Die Angabe dieser Variablen erfolgt immer in Sekunden.|kt|anarogusyuturyoku tuika dannpinngu - dannpinngu taimuha anarogusyuturyokuni sayousimasu. tannihatuneni byoude arawasimasu.";
inline constexpr std::u16string_view AddedDampingLabel = u"Added damp|fr|Amort ajouté|de|Zusatzdämpfung|kt|tuika dannpinngu";
// The percentage is the position of the digital value between the two range values. With a lower
// range value of 20 and an upper one of 120, a digital value of 70 lies 50 above the lower end of
// a span of 100 and so reads 50 percent. The range value helps below fix the same ends as the 0%
// and 100% points.
inline constexpr std::u16string_view PercentRangeHelp = u"Percent of Range- Variable that tracks the Digital Value representation with respect to the range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The units of this variable are always in percent.|fr|Pourcentage d'échelle- Variable qui, dans les modes de fonctionnement normaux, suit la représentation numérique sur l'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable est toujours exprimée en pourcentage.|de|Prozent Meßspanne- Variable, die den dig. Wert darstellt mit Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für normale Betriebsbedinungen. Die Einheit ist immer Prozent.|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-senntodesu.";
// Names no quantity, so the text fits an event on whichever variable is assigned. High means
// activation above the setpoint and Low activation below it; the wording leaves open what happens
// at exactly the setpoint. It has no kt section.
inline constexpr std::u16string_view AlarmSelectHelp = u"Determines whether the Event is activated when it goes above (High) or below (Low) the setpoint.|de|Bestimmt, ob der Alarm aktiviert ist, wenn der Meßwert den Grenzwert über- oder unterschreitet.|fr|Paramètre qui détermine si l'événement est activé lorsque la variable se trouve au-dessus (alarme haute) ou au-dessous (alarme basse) de la valeur de seuil.";

// Ranges, damping, sensor and span.
inline constexpr std::u16string_view UpperRangeValueHelp = u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% point of the Percent Range are derived. In addition, the Upper Range Value defines an operational endpoint which the alarms associated with the Analog Value, and the alarms associated with the Digital Value representation are derived.|fr|Valeur haute échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle et les alarmes correspondantes sont définis.|de|Meßende- bestimmt den Endpunkt für das analoge Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zusätzlich bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu.";
// Counterpart of the upper range value's help, with the 0% point in place of the 100% point. The
// kt section is shorter than the others: it ends with the 0% point and has no sentence on the
// alarms, so it is not a line-by-line guide to the English.
inline constexpr std::u16string_view LowerRangeValueHelp = u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% point of the Percent Range are derived. In addition, the Lower Range Value defines an operational endpoint which the alarms associated with the Analog Value, and the alarms associated with the Digital Value representation are derived.|fr|Valeur basse échelle- Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle et les alarmes correspondantes sont définis.|de|Meßanfang- bestimmt den Anfangspunkt für das analoge Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zusätzlich bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto rennzino 0%ni soutousimasu.";
// Describes damping that reaches both the digital value and the analog value, in contrast to the
// added damping above, which applies to the analog output alone. The statement that the unit is
// seconds is repeated in each language and has to stay true to the variable's constant unit.
inline constexpr std::u16string_view DampingHelp = u"Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of the respective Analog Output. The units of this variable are always in seconds.|fr|Amortissement- Constante de temps d'amortissement appliquée à la représentation numérique et à la valeur analogique de la sortie analogique correspondante. Cette variable est toujours exprimée en secondes.|de|Dämpfungswert- Dämpfungszeit, die auf den digitalen Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru anarogubaryu-no ryouhouni sayousimasu. tannihatuneni byoude arawasimasu.";
// Has English, French and German but no kt section, unlike its neighbours in this group.
inline constexpr std::u16string_view SerialNumberHelp = u"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field Device variable is primarily derived.|fr|Numéro de série de capteur- Identifie de façon unique le capteur pour lequel la représentation numérique ou la variable d'instrument sont définies.|de|Sensor Seriennummer- bestimmt eindeutig den Sensor von dem der digitale Wert oder die Variable des Feldgerätes hauptsächlich erlangt wird.";
// The limit bounds the upper range value and not the measured value: with a limit of 100, the
// highest usable upper range value is 100. Together with the next two helps it gives the full rule
// for a range: both ends within the sensor limits, and at least the minimum span apart.
inline constexpr std::u16string_view UpperSensorLimitHelp = u"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de gamme de capteur- Valeur maximum qu'on peut donner à la valeur haute de l'échelle.|de|Wert obere Meßbereichsgrenze- bestimmt den max.nutzbaren Wert für das Meßende.|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper .e.rennzitide siyoudekiru saikouno ataiwo simesiteimasu.";
// The English text sets the floor for the lower range value: with a limit of -50, a lower range
// value of -50 is the smallest usable one.
inline constexpr std::u16string_view LowerSensorLimitHelp = u"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de gamme de capteur- Valeur maximum qu'on peut donner à la valeur basse de l'échelle.|de|Wert untere Meßbereichsgrenze- bestimmt den min.nutzbaren Wert für den Meßanfang.|kt|.b.LSL.e.ti (roua- sennsa- rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu.";
// Constrains the distance between the range values and not either value by itself. With a minimum
// span of 10 and a lower range value of 20, the upper range value must be at least 30, even if the
// sensor limits would allow less.
inline constexpr std::u16string_view MinimumSpanHelp = u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower Range Value.|fr|Etendue de mesure réglée minimum- Ecart minimum admissible entre les valeurs haute et basse de l'échelle.|de|Wert min.Meßspanne- bestimmt die kleinste zulässige Differenz zwischen Meßanfang und Meßende.|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo simesiteimasu.";

// Scaling of the frequency output.
inline constexpr std::u16string_view FrequencyFactorHelp = u"The number of cycles, in Hertz, that equal a proportional flow rate represented by the frequency/pulse output.|de|Frequenz in Hz, die einer bestimmten Durchlußrate entspricht.|fr|Fréquence, en Hz, qui représente un débit donné sur la sortie impulsions.";
// The frequency factor and the rate factor mean something only as a pair. With a frequency factor
// of 1000 Hz and a rate factor of 500, a flow of 250 is half the rate and gives 500 Hz.
inline constexpr std::u16string_view FrequencyFactorLabel = u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-";
// Covers two readings of the same number, depending on what the output represents: a flow rate
// that matches the set frequency, or a mass or volume total that matches a set number of pulses. A
// shortened text has to keep both cases.
inline constexpr std::u16string_view RateFactorHelp = u"The flow rate that equals a set frequency if the frequency output represents mass or volume flow; or the mass or volume total that equals a set number of pulses if the frequency output represents mass or volume total.|de|Die Frequenz, welche der Volumen-/Massedurchflußrate entspricht oder die Anzahl der Impulse bezogen auf Volumen- oder Masseeinheit.|fr|Débit correspondant à une fréquence donnée si la sortie impulsions représente un débit massique ou volumique; ou total en masse ou en volume correspondant à un nombre d'impulsions donné si la sortie impulsions représente un total partiel en masse ou en volume.";
inline constexpr std::u16string_view RateFactorLabel = u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-";
// Goes with scaling method 1, the one value that PulsesPerUnitInvalid does not list. At 10 pulses
// per unit, 3 units produce 30 pulses.
inline constexpr std::u16string_view PulsesPerUnitHelp = u"This parameter allows you to scale the frequency output in terms of the number of pulses per unit of flow.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Pulse pro Durchfluss.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le nombre d'impulsions par unité de débit.";
inline constexpr std::u16string_view PulsesPerUnitLabel = u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité";
// Goes with scaling method 2, the one value that UnitsPerPulseInvalid does not list. At 0.5 units
// per pulse, 10 units produce 20 pulses.
inline constexpr std::u16string_view UnitsPerPulseHelp = u"This parameter allows you to scale the frequency output in terms of the number of units of flow required to generate one pulse.|de|Dieser Parameter ermöglicht die Skalierung des Frequenzausgangs in Durchfluss pro einem Impuls.|fr|Paramètre de réglage de la sortie impulsions permettant de spécifier le poids d'impulsions.";
inline constexpr std::u16string_view UnitsPerPulseLabel = u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion";

// The unit help of the quantities whose help has a Japanese section (pressure, drive gain): its
// French section differs from the unit help above.
inline constexpr std::u16string_view UnitHelpWithJapanese = u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|fr|Unité de variable d'instrument- Unité physique à afficher avec la représentation numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle, la valeur basse d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit Variable Feldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";

// The short labels of the quantities that name their variables by role alone (pressure, drive gain).
inline constexpr std::u16string_view ShortAnalogValueLabel = u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e.";
// Names no quantity, so it is clear only where the surroundings already tell which one is meant.
// The mass flow and volume flow have longer labels of their own below for the same role.
inline constexpr std::u16string_view ShortPercentRangeLabel = u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi";
// The kt section is all Latin, so the brackets enclose the whole label. French and German use
// their own abbreviation or word and not URV.
inline constexpr std::u16string_view ShortUpperRangeValueLabel = u"URV|fr|VHE|de|Meßende|kt|.b.URV.e.";
inline constexpr std::u16string_view ShortLowerRangeValueLabel = u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.";
// The sensor limits are USL and LSL here, but URL and LRL in the mass flow labels below. Both
// pairs name the same role, which matters when searching for a label by its text.
inline constexpr std::u16string_view ShortUpperSensorLimitLabel = u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
inline constexpr std::u16string_view ShortLowerSensorLimitLabel = u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";
// The kt text is wholly Japanese and so needs no brackets.
inline constexpr std::u16string_view ShortMinimumSpanLabel = u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann";

// Labels of digital values that their collections carry too (as label or as the description of
// DIGITAL_VALUE).
inline constexpr std::u16string_view MassFlowLabel = u"Mass flo|fr|Débit massique|de|Massefluß";
// A total and an inventory are separate counters, and their labels must stay distinct in each
// language: German tells them apart by Sum and Ges, French by Tot and Tot gén.
inline constexpr std::u16string_view GasTotalLabel = u"Gas Vol totl|de|Gas Vol SumZähler|fr|Tot par vol gaz";
inline constexpr std::u16string_view GasInventoryLabel = u"Gas Vol inventory|de|Gas Vol GesZähler|fr|Tot gén vol gaz";
inline constexpr std::u16string_view DensityLabel = u"Dens|fr|Masse volumique|de|Dichte";
inline constexpr std::u16string_view VolumeFlowLabel = u"Vol flo|fr|Débit volumique|de|Volumenfluß";
// Carries a kt section although the mass flow label above has none, so the languages of one label
// say nothing about those of another.
inline constexpr std::u16string_view MassTotalLabel = u"Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru";
inline constexpr std::u16string_view VolumeInventoryLabel = u"Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-";
inline constexpr std::u16string_view PressureLabel = u"Pressure|de|Druck|fr|Pression";
inline constexpr std::u16string_view DriveGainLabel = u"Drive Gain|de|Antrieb|fr|Tension d'excitation";
// Written out in full, in contrast to the clipped labels of the flows above.
inline constexpr std::u16string_view ExternalTemperatureLabel = u"External Temperature|fr|Température externe|de|Externe Temperatur";

// Labels that the gas standard volume setup shares with the gas standard volume flow, and the gas
// standard volume flow's own (its value, analog value and collections).
inline constexpr std::u16string_view GasVolumeFlowLabel = u"Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz";
// French shortens the flow from "Débit vol gaz" in the value's label to "Q vol gaz" here and in
// the cutoff's label, while English and German keep the value's wording and add the role. A
// renaming of the quantity has to touch all three labels.
inline constexpr std::u16string_view GasVolumeFlowUnitLabel = u"Gas Vol flo unit|de|Gas Vol Durchfl Einheit|fr|Unité Q vol gaz";
inline constexpr std::u16string_view GasVolumeFlowCutoffLabel = u"Gas Vol flo Cutoff|de|Gas Vol Durchfl Abschaltung|fr|Seuil bas Q vol gaz";

// Labels of the mass flow's variables that the live zero flow carries too.
inline constexpr std::u16string_view MassFlowCutoffLabel = u"Mass flo cutoff|fr|Coupure déb masse|de|Schleichm. Masse|kt|situryou ryuuryou kaltutoohu";
// The live zero flow carries this text as well, so an edit here shows on both variables. A wording
// meant for the mass flow alone needs a constant of its own.
inline constexpr std::u16string_view MassFlowAnalogValueLabel = u"Mass flo anlog valu|fr|Val ana déb masse|de|Anal.wert Masse|kt|situryou ryuuryou anarogusyuturyokuti";
inline constexpr std::u16string_view MassFlowPercentRangeLabel = u"Mass flo % rnge|fr|% éch déb masse|de|% Meßsp. Masse|kt|situryou ryuuryou % rennzi";
// The short label's URV with the quantity put before it; in the kt section the quantity stays
// outside the brackets and URV alone stands inside.
inline constexpr std::u16string_view MassFlowUpperRangeValueLabel = u"Mass flo URV|fr|VHE déb masse|de|Meßende Masse|kt|situryou ryuuryou .b.URV.e.";
inline constexpr std::u16string_view MassFlowLowerRangeValueLabel = u"Mass flo LRV|fr|VBE déb masse|de|Meßanf.Masse|kt|situryou ryuuryou .b.LRV.e.";
// URL here stands for the upper sensor limit, as the constant's name shows, and is not to be
// confused with the URV of the upper range value two labels above.
inline constexpr std::u16string_view MassFlowUpperSensorLimitLabel = u"Mass flo URL|fr|LHE déb masse|de|Max.Meßsp. Masse|kt|situryou ryuuryou .b.URL.e.";
inline constexpr std::u16string_view MassFlowLowerSensorLimitLabel = u"Mass flo LRL|fr|LBE déb masse|de|Min.Meßsp. Masse|kt|situryou ryuuryou .b.LRL.e.";
// The smallest allowed difference between the URV and LRV labelled above, not a limit on either of
// them.
inline constexpr std::u16string_view MassFlowMinimumSpanLabel = u"Mass flo min span|fr|EMR mini déb masse|de|Min. Meßsp. Masse|kt|situryou ryuuryou saisyou supann";
// The volume flow's percent-of-range label, which the live zero flow's second copy carries too.
inline constexpr std::u16string_view VolumeFlowPercentRangeLabel = u"Vol flo % rnge|fr|% éch déb vol|de|% Meßspanne Vol.|kt|taiseki ryuuryou % rennzi";

}  // namespace qz::component::family_texts
