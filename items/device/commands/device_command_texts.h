// Response-code texts of the device's own commands: each multilingual description once, and the
// rows (code, type, description) that the commands list.
#pragma once
#include <string_view>

#include "items/library/library_texts.h"

namespace qz::component::device_command_texts {

using texts::ResponseCodeRow;

// Descriptions that only the device's commands use; the HART ones are in the engine's texts.
namespace descriptions {
// The text ahead of the first bar is English and has no tag; after it come pairs of language tag
// and text, here fr and then de. A bar inside a translation would shift the pairs behind it, so a
// text must not contain one.
inline constexpr std::u16string_view FoDisabled =
    u"FO Disabled|fr|Sortie impulsions désactivée|de|FO deaktiviert";
// The order of the tags is not fixed: this string gives fr before de, while
// DensityHighLimitOutOfRange gives de before fr. A reader of these strings has to go by the tag
// and not by the position.
inline constexpr std::u16string_view DiIndexOutOfRange =
    u"DI index out-of-range|fr|Index ETOR hors limites|de|DI Index ausserhalb des Bereichs";
// The French text speaks of the high limit of two-phase flow where the English and German speak of
// density. The low limit and the slug duration use the same French term, so a change of wording
// has to cover all three.
inline constexpr std::u16string_view DensityHighLimitOutOfRange =
    u"Density high limit out of range|de|Dichte-Obergrenze Bereichsüberschreitung|fr|Limite haute écoulement biphasique hors limites";
// The French text uses the short form DTG where the English writes the quantity out, so a search
// for the English words does not lead to the French wording.
inline constexpr std::u16string_view DensityTempGradientOutOfRange =
    u"Density Temp. Gradient out-of-range|de|Dichte Temp. Bereichsüberschreitung|fr|DTG hors limites";
// Each constant is a view of a string literal, which lives as long as the program. A row built
// from it can therefore keep the view without owning the text.
inline constexpr std::u16string_view MaximumZeroingTimeOutOfRange =
    u"Maximum zeroing time out of range|de|Nullpunktjustierung Bereichsüberschreitung|fr|Durée maximum auto-zéro hors limites";
// The accented letters stand directly in a UTF-16 literal, so the compiler has to read this header
// in the encoding it is saved in; otherwise the translations change while the English text stays
// intact.
inline constexpr std::u16string_view MaximumPulseWidthOutOfRange =
    u"Maximum pulse width out of range|de|Max. Pulseweite Bereichsüberschreitung|fr|Largeur maximum d'impulsion hors limites";
inline constexpr std::u16string_view DoIndexOutOfRange =
    u"DO index out-of-range|de|Binär Index Bereichsüberschreitung|fr|Index STOR hors limites";
// Two rows use this one text, DiAssignmentOutOfRange under code 10 and DiAssignmentOutOfRangeCode9
// under code 9. A change of wording here reaches both.
inline constexpr std::u16string_view DiAssignmentOutOfRange =
    u"DI assignment out-of-range|fr|Affectation ETOR hors limites|de|DI Zuweisung ausserhalb des Bereichs";
// This describes a state of the device and not a bad value, which is why its row carries
// MODE_ERROR where the other DI rows carry DATA_ENTRY_ERROR.
inline constexpr std::u16string_view DiDisabled =
    u"DI Disabled|fr|Entrée TOR désactivée|de|DI deaktiviert";
// Counterpart of DensityHighLimitOutOfRange. Their rows hold different codes, 10 here and 9 there,
// so one command can report which of the two limits was refused.
inline constexpr std::u16string_view DensityLowLimitOutOfRange =
    u"Density low limit out of range|de|Dichte-Untergrenze Bereichsüberschreitung|fr|Limite basse écoulement biphasique hors limites";
// The constant's number is part of the text in all three languages (Constant 1, Konst. 1, DFQ1).
// DensityFrequencyConstant2OutOfRange differs from it only by that digit, so both have to be
// edited alike.
inline constexpr std::u16string_view DensityFrequencyConstant1OutOfRange =
    u"Density Frequency Constant 1 out-of-range|de|Dichte Freq. Konst. 1 Bereichsüberschreitung|fr|DFQ1 hors limites";
inline constexpr std::u16string_view DoPolarityOutOfRange =
    u"DO polarity out-of-range|fr|Polarité de la sortie TOR hors limites|de|DO Polarität ausserh Ber";
inline constexpr std::u16string_view DoStateOutOfRange =
    u"DO state out-of-range|fr|Etat STOR hors limites|de|DO Status ausserhalb des Bereichs";
// The mass counterpart is MassConversionNumberOutOfRange, whose row has the same code 11. The
// texts differ only in the word for volume or mass, so the text and not the code tells a user
// which conversion was refused.
inline constexpr std::u16string_view VolumeConversionNumberOutOfRange =
    u"Special units volume conversion number out of range|de|Spezial Volumen Einheiten, Umrechnungszahl Bereichsüberschreitung|fr|Facteur de conversion unité spéciale volume hors limites";
inline constexpr std::u16string_view DiPolarityOutOfRange =
    u"DI polarity out-of-range|fr|Niveau d'activation de l'entrée TOR hors limites|de|DI Polarität ausserh Ber";
// The French wording again names two-phase flow, in line with the two density limits. The three
// rows take codes 9, 10 and 11 and fit into one command together.
inline constexpr std::u16string_view SlugDurationOutOfRange =
    u"Slug duration out of range|de|Schwalldauer Bereichsüberschreitung|fr|Durée écoulement biphasique hors limites";
inline constexpr std::u16string_view DensityFrequencyConstant2OutOfRange =
    u"Density Frequency Constant 2 out-of-range|de|Dichte Freq. Konst. 2 Bereichsüberschreitung|fr|DFQ2 hors limites";
// The row of this text has code 11, the same as DoDisabled, which has another type. The type does
// not separate them within a command, because the codes of a list have to be distinct.
inline constexpr std::u16string_view FaultIndicationInvalid =
    u"Fault Indication Invalid|de|Störanzeige ungültig|fr|Indication de défaut non valide";
inline constexpr std::u16string_view DoDisabled =
    u"DO Disabled|fr|Sortie TOR désactivée|de|DO deaktiviert";
// A fourth pair follows here, tagged kt and written in plain Latin letters. The number of
// languages thus varies from text to text, and code that reads these strings must not assume
// exactly two pairs after the English.
inline constexpr std::u16string_view InvalidBaseVolumeTimeUnit =
    u"Invalid base volume time unit|fr|Mauvaise unité de base vol/temps|de|Ungül.Einh: Zeitbasis Volumen|kt|mukouna kihonn taiseki zikann tannidesu";
// The kt text contains a hyphen, which is ordinary text; only the bar separates the parts of a
// description.
inline constexpr std::u16string_view IncorrectFormat =
    u"Incorrect format|fr|Format incorrect|de|Falsches Format|kt|fwo-maltutoga tigaimasu";
// This text has English and German only. A reader that asks for fr finds no such pair, so a
// display in French depends on how the reader handles an absent tag.
inline constexpr std::u16string_view DensityCutoffOutOfRange =
    u"Density cutoff out of range|de|Dichteabbruch ausserhalb de Bereichs";
// The French FTG is a short form like DFQ1, DFQ2 and FFQ in the related texts. These four and the
// density gradient have rows with codes 9 to 13, one each.
inline constexpr std::u16string_view FlowTemperatureConstantOutOfRange =
    u"Flow Temperature Constant out-of-range|de|Mediumtemp. Konst. Bereichsüberschreitung|fr|FTG hors limites";
inline constexpr std::u16string_view InvalidBaseVolumeFlowUnit =
    u"Invalid base volume flow unit|fr|Mauvaise unité de base vol|de|Ungültige Volumeneinheit|kt|mukouna kihonn taiseki ryuuryou tannidesu";
// Code 13 belongs to this text and code 12 to DensityCutoffOutOfRange, so a refused unit and a
// refused value can be told apart within the same command.
inline constexpr std::u16string_view InvalidDensityCutoffUnits =
    u"Invalid density cutoff units|fr|Unité seuil coupure Mvol non valide|de|Ungültige Einheiten Dichteabbruch";
inline constexpr std::u16string_view FlowFrequencyConstantOutOfRange =
    u"Flow Frequency Constant out-of-range|de|DurchflussFreq. Konst. Bereichsüberschreitung|fr|FFQ hors limites";
// First of four sensor descriptions whose rows run from code 9 to code 12: flange type, liner
// material, sensor material and sensor type.
inline constexpr std::u16string_view InvalidFlangeType =
    u"Invalid flange type|fr|Mauvais type de bride|de|Ungült.Flansch Typ|kt|mukouna hurannzitaipudesu";
inline constexpr std::u16string_view InvalidLinerMaterialCode =
    u"Invalid liner material code|fr|Mauvais code matière revêtement|de|Ungült.Code:Beschichtung|kt|mukouna raininnguzaisitu ko-dodesu";
inline constexpr std::u16string_view InvalidSensorMaterialCode =
    u"Invalid sensor material code|fr|Mauvais code matière capteur|de|Ungült.Code:Sensor Werkstoff|kt|mukouna sennsa-zaisitu ko-dodesu";
// Unlike the three sensor texts before it, this one has no kt pair and places de ahead of fr.
inline constexpr std::u16string_view InvalidSensorTypeCode =
    u"Invalid sensor type code|de|Falscher Sensor Typ Code|fr|Code type capteur invalide";
inline constexpr std::u16string_view MassConversionNumberOutOfRange =
    u"Special units mass conversion number out of range|de|Spezial Masse Einheiten, Umrechnungszahl Bereichsüberschreitung|fr|Facteur de conversion unité spéciale masse hors limites";
// The same message exists for volume as InvalidBaseVolumeTimeUnit. Both rows use code 12, so a
// command can list the mass text or the volume text but not both.
inline constexpr std::u16string_view InvalidBaseMassTimeUnit =
    u"Invalid base mass time unit|fr|Mauvaise unité de base masse/temps|de|Ungül.Einh: Zeitbasis Masse|kt|mukouna kihonn situryou zikann tannidesu";
// The English text says only flow unit, while the German says mass unit. It is the partner of
// InvalidBaseVolumeFlowUnit, and both rows have code 13.
inline constexpr std::u16string_view InvalidBaseFlowUnit =
    u"Invalid base flow unit|fr|Mauvaise unité de base débit|de|Ungült. Masseeinheit|kt|mukouna kihonn ryuuryou tannidesu";
inline constexpr std::u16string_view FrequencyOutOfRange =
    u"Frequency out of range|de|Frequenz Bereichsüberschreitung|fr|Fréquence hors limites";
inline constexpr std::u16string_view FlowRateFactorOutOfRange =
    u"Flow rate factor out of range|de|Durchflussfaktor Bereichsüberschreitung|fr|Facteur débit hors limites";
// Pulses per unit and units per pulse are inverse ways to scale a pulse output. Each has a row of
// its own, 11 here and 12 for UnitsPerPulseOutOfRange, so the message names the one that was
// refused.
inline constexpr std::u16string_view PulsesPerUnitOutOfRange =
    u"Pulses/Unit out of range|de|Impulse/Einheit Bereichsüberschreitung|fr|Nb impuls/unité hors limites";
inline constexpr std::u16string_view UnitsPerPulseOutOfRange =
    u"Units/Pulse out of range|de|Einheiten/Impulse Bereichsüberschreitung|fr|Poids d'impulsion hors limites";
// This text does not say whose polarity is meant. DiPolarityOutOfRange and DoPolarityOutOfRange
// are the specific ones, with codes 11 and 10 where the row of this text has 13.
inline constexpr std::u16string_view InvalidPolarity =
    u"Invalid Polarity|fr|Polarité non valide|de|Ungültige Polarität";
inline constexpr std::u16string_view ModeOutOfRange =
    u"Mode out of range|fr|Mode hors limites|de|Modus ausserhalb des Bereichs";
inline constexpr std::u16string_view FlowSwitchSetpointOutOfRange =
    u"Flow switch setpoint value out-of-range|de|Durchfl. Grenzwert Überschreitung|fr|Valeur de seuil du contacteur de débit hors limites";
// The three factor texts for mass, density and volume rate have rows 9, 10 and 11.
// FlowRateFactorOutOfRange is a separate text with code 10, so it cannot stand beside
// DensityFactorOutOfRange in one command.
inline constexpr std::u16string_view MassRateFactorOutOfRange =
    u"Mass rate flow factor out of range|de|Massedurchflussfaktor Bereichsüberschreitung|fr|Facteur de correction débit massique hors limites";
inline constexpr std::u16string_view DensityFactorOutOfRange =
    u"Density factor out of range|de|Dichtefaktor Bereichsüberschreitung|fr|Facteur de correction masse volumique hors limites";
inline constexpr std::u16string_view VolumeRateFactorOutOfRange =
    u"Volume rate flow factor out of range|de|Volumendurchflussfaktor Bereichsüberschreitung|fr|Facteur de correction débit volumique hors limites";
// The channel letter appears in each translation as well as in the English. A text copied for
// another channel has to be changed in three places.
inline constexpr std::u16string_view InvalidChannelAAssignment =
    u"Invalid channel A assignment|de|Falsche Zuweisung Kanal A|fr|Affectation canal A invalide";
inline constexpr std::u16string_view InvalidChannelBAssignment =
    u"Invalid channel B assignment|de|Falsche Zuweisung Kanal B|fr|Affectation canal B invalide";
inline constexpr std::u16string_view InvalidChannelCAssignment =
    u"Invalid channel C assignment|de|Falsche Zuweisung Kanal C|fr|Affectation canal C invalide";
// The power texts repeat the three channel letters under codes of their own: assignments take 9 to
// 11 and power assignments 12 to 14, in the order A, B, C.
inline constexpr std::u16string_view InvalidChannelAPowerAssignment =
    u"Invalid channel A power assignment|fr|Alim canal A non valide|de|Ungültige Zuweisung Spannungsversorgung Kanal A";
inline constexpr std::u16string_view InvalidChannelBPowerAssignment =
    u"Invalid channel B power assignment|fr|Alim canal B non valide|de|Ungültige Zuweisung Spannungsversorgung Kanal B";
inline constexpr std::u16string_view InvalidChannelCPowerAssignment =
    u"Invalid channel C power assignment|fr|Alim canal C non valide|de|Ungültige Zuweisung Spannungsversorgung Kanal C";
// This text covers a pair of settings that may each be valid alone. Its row has code 15, so it can
// follow the six single-channel rows without taking a code from them.
inline constexpr std::u16string_view InvalidChannelBAndCCombination =
    u"Invalid channel B and C assignment combination|fr|Combinaison affectation canal B et C non valide|de|Ungültige Zuweisungskombination von Kanal B und C";
// Two rows share this text, InvalidOptionCode11 and InvalidOptionCode14. The code is part of their
// names because one name cannot stand for two rows in the same namespace.
inline constexpr std::u16string_view InvalidOption =
    u"Invalid Option|fr|Option non valide|de|Ungültige Option";
inline constexpr std::u16string_view StaticTemperatureOutOfRange =
    u"Static Temperature value out-of-range|fr|Valeur température statique hors limites|de|Konstante Temperatur ausserhalb des Bereichs";
// Calibration constants, fault output, cutoffs and pressure compensation.
inline constexpr std::u16string_view AnalogFaultLevelOutOfRange =
    u"Analog fault level out of range|de|Analogfehlerlevel Bereichsüberschreitung|fr|Niveau de défaut analogique hors limites";
// In the rows this text has code 10 and AnalogFaultLevelOutOfRange has code 9, so the level and
// the timeout of the fault output can be reported separately by one command.
inline constexpr std::u16string_view FaultTimeoutOutOfRange =
    u"Fault timeout out of range|de|Fehlerzeit Bereichsüberschreitung|fr|Temporisation défaut hors limites";
inline constexpr std::u16string_view InvalidOutputCode =
    u"Invalid Output Code|de|Ungültiger Ausgangscode|fr|Code sortie invalide";
// The row of this text has code 9, as have the rows for D1, D3 and the FD correction factor. None
// of these four can be listed together in one command.
inline constexpr std::u16string_view DensityForCalibrationOutOfRange =
    u"Density for calibration out of range|de|Dichte für Kalibrierung Bereichsüberschreitung|fr|Masse volumique pour étalonnage hors limites";
inline constexpr std::u16string_view FdCorrectionFactorOutOfRange =
    u"FD correction factor out of range|de|FD Korrekturfaktor Bereichsüberschreitung|fr|FD hors limites";
// D3, D4, K3 and K4 form one set of rows with codes 9 to 12, and D1, D2, K1 and K2 form another
// with the same codes. The position in the set, not the number in the name, gives the code: K3 and
// K1 both have 11.
inline constexpr std::u16string_view D3OutOfRange =
    u"D3 out of range|de|D3 Bereichsüberschreitung|fr|D3 hors limites";
inline constexpr std::u16string_view D4OutOfRange =
    u"D4 out of range|de|D4 Bereichsüberschreitung|fr|D4 hors limites";
inline constexpr std::u16string_view K3OutOfRange =
    u"K3 out of range|de|K3 Bereichsüberschreitung|fr|K3 hors limites";
inline constexpr std::u16string_view K4OutOfRange =
    u"K4 out of range|de|K4 Bereichsüberschreitung|fr|K4 hors limites";
// The texts of this second set differ from the first only in the digit. A user who gets code 9 can
// tell D1 from D3 only by the description that the command lists.
inline constexpr std::u16string_view D1OutOfRange =
    u"D1 out of range|de|D1 Bereichsüberschreitung|fr|D1 hors limites";
inline constexpr std::u16string_view D2OutOfRange =
    u"D2 out of range|de|D2 Bereichsüberschreitung|fr|D2 hors limites";
inline constexpr std::u16string_view K1OutOfRange =
    u"K1 out of range|de|K1Bereichsüberschreitung|fr|K1 hors limites";
inline constexpr std::u16string_view K2OutOfRange =
    u"K2 out of range|de|K2 Bereichsüberschreitung|fr|K2 hors limites";
// The row of this text has code 13, the first one free after D1, D2, K1 and K2 with 9 to 12, so
// the five can share one command.
inline constexpr std::u16string_view TempCorrectionFactorOutOfRange =
    u"Temp correction factor out of range|de|Temp. Korrekturfaktor Bereichsüberschreitung|fr|Coeff temp masse vol hors limites";
inline constexpr std::u16string_view LowFlowCutoffOutOfRange =
    u"Low flow cutoff out of range|de|Schleichmengenabschaltung Bereichsüberschreitung|fr|Seuil de coupure bas débit hors limites";
// The row of this text has code 13 while LowFlowCutoffOutOfRange has 9. Both fit into one command
// and leave 10 to 12 free for other rows.
inline constexpr std::u16string_view InvalidCutoffTypeCode =
    u"Invalid Cutoff Type Code|de|Ungültiger Cutoff Typ|fr|Code type coupure bas débit invalide";
// The text names one direction only, too low, where its neighbours say out of range. There is no
// matching text here for a correction point that is too high.
inline constexpr std::u16string_view ZeroPressureCorrectionPointTooLow =
    u"Zero Pres. Correction Pt. too low|de|Null Korrekt. Pt zu klein|fr|Point zéro corr. pression trop bas";
// This text and FlowPressureCorrectionOutOfRange have rows 12 and 13. Together with the zero point
// (11), the invalid option (14) and the static pressure (15) they fill an unbroken range just
// below code 16.
inline constexpr std::u16string_view DensityPressureCorrectionOutOfRange =
    u"Density pressure correction value out-of-range|de|Dichte, Druck Korrekturwert Überschreitung|fr|Valeur de correction en pression de la masse vol hors limites";
inline constexpr std::u16string_view FlowPressureCorrectionOutOfRange =
    u"Flow pressure correction value out-of-range|de|Durchfl., Druck Korrekturwert Überschreitung|fr|Valeur de correction en pression du débit hors limites";
// StaticTemperatureOutOfRange is the matching text for temperature, but its row has code 12 where
// this one has 15. The two codes are not interchangeable.
inline constexpr std::u16string_view StaticPressureOutOfRange =
    u"Static Pressure value out-of-range|fr|Valeur pression statique hors limites|de|Konstanter Druck ausserhalb des Bereichs";
// Alarms, discrete actions and events, MODBUS access, bubble remediation and gas standard volume.
inline constexpr std::u16string_view AlarmNumberInvalid =
    u"Alarm Number invalid|fr|Numéro d'alarme non valable|de|Alarm Nummer ungültig";
// The row of this text has the type DATA_ENTRY_ERROR, while the row for the alarm number has
// MODE_ERROR, although both texts describe an invalid input.
inline constexpr std::u16string_view AlarmSeverityInvalid =
    u"Alarm Severity invalid|fr|Indice de gravité d'alarme non valable|de|Alarmstufe ungültig";
inline constexpr std::u16string_view DiActionInvalid =
    u"DI action invalid|fr|Action entrée TOR non valable|de|DI Aktion ungültig";
// The French text keeps the English words Discrete Event, while the German uses a word of its own.
// The same holds for the other four event texts, so the term stays uniform within each language.
inline constexpr std::u16string_view DiscreteEventIndexOutOfRange =
    u"Discrete Event Index out-of-range|fr|Index Discrete Event hors limites|de|Ereignis Index ausserh Ber";
inline constexpr std::u16string_view DiscreteEventPvCodeOutOfRange =
    u"Discrete Event PV Code out-of-range|fr|Code de variable de procédé du Discrete Event hors limites|de|Ereignis PV Code ausserh Ber";
inline constexpr std::u16string_view DiscreteEventActionOutOfRange =
    u"Discrete Event Action out-of-range|fr|Type d'action du Discrete Event hors limites|de|Ereignis Aktion ausserh Ber";
// The German text does not say whether setpoint A or B is meant, and the text for B reads the same
// in German. For a German display only the code tells them apart, 12 for A and 13 for B.
inline constexpr std::u16string_view DiscreteEventSetpointAOutOfRange =
    u"Discrete Event Setpoint A out-of-range|fr|Valeur de seuil A du Discrete Event hors limites|de|Ereignis Einstellw ausserh Ber";
inline constexpr std::u16string_view DiscreteEventSetpointBOutOfRange =
    u"Discrete Event Setpoint B out-of-range|fr|Valeur de seuil B du Discrete Event hors limites|de|Ereignis Einstellw ausserh Ber";
// The row has code 8 with the type DATA_ENTRY_ERROR. FoDisabled and AlarmNumberInvalid also use 8,
// but with MODE_ERROR, so the number 8 alone does not reveal the kind of error.
inline constexpr std::u16string_view CoilOrStartingRegisterOutOfRange =
    u"Coil or Starting Register Out of Range|fr|Coil ou registre de départ hors limites|de|Speicher oder Startregister Bereichsüberschreitung";
// The text names no quantity and is meaningful only beside the command that lists it. Its row has
// code 9 and fits next to the register text with code 8.
inline constexpr std::u16string_view ValueOutOfRange =
    u"Value Out of Range|fr|Valeur hors limites|de|Wert Bereichsüberschreitung";
inline constexpr std::u16string_view ThresholdOutOfRange =
    u"Threshold Out of Range|fr|Seuil hors limites|de|Grenzwert Bereichsüberschreitung";
// The general timeout text is separate from FaultTimeoutOutOfRange, though both rows have code 10.
// Threshold, timeout and sample position have rows 9, 10 and 11.
inline constexpr std::u16string_view TimeoutOutOfRange =
    u"Timeout Out of Range|fr|Durée hors limites|de|Timeout Bereichsüberschreitung";
inline constexpr std::u16string_view SamplePositionOutOfRange =
    u"Sample Position Out of Range|fr|Position échantillon hors limites|de|Beispielposition Bereichsüberschreitung";
// First of six gas standard volume texts, whose rows run from code 9 to code 14 in the order in
// which the texts stand here.
inline constexpr std::u16string_view GasDensityOutOfRange =
    u"Gas Density Out of Range|fr|Masse vol gaz hors limites|de|Gas Dichte Bereichsüberschreitung";
inline constexpr std::u16string_view GsvFlowUnitOutOfRange =
    u"GSV Flow Unit Out of Range|fr|Unité Q vol gaz hors limites|de|GSV Durchflusseinheit Bereichsüberschreitung";
inline constexpr std::u16string_view GsvTotalUnitOutOfRange =
    u"GSV Total unit Out of Range|fr|Unité total vol gaz hors limites|de|GSV SumZähler Bereichsüberschreitung";
// The base unit of a special unit is checked in two parts, the volume unit here (code 12) and its
// time unit in the next text (code 13), so the message shows which part was refused.
inline constexpr std::u16string_view BaseVolumeFlowUnitsCodeOutOfRange =
    u"Base Volume Flow Units Code Out of Range|fr|Code unité Q vol de base hors limites |de|Basis Volumen Durchflusseinheitscode Bereichsüberschreitung";
inline constexpr std::u16string_view BaseVolumeTimeUnitsCodeOutOfRange =
    u"Base Volume Time Units Code Out of Range|fr|Code base de temps Q vol hors limites|de|Basis Volumen Zeiteinheitscode Bereichsüberschreitung";
// The French text contains a typographic apostrophe, which is one UTF-16 unit but not an ASCII
// character. A comparison with text typed with the plain apostrophe does not match.
inline constexpr std::u16string_view SpecialUnitsConversionFactoryOutOfRange =
    u"Special Units Conversion Factory Out of Range|fr|Facteur de conversion de l’unité spéciale hors limites|de|Spezialeinheiten Umrechnungsfaktor Bereichsüberschreitung";
// Simulation and meter verification.
inline constexpr std::u16string_view SimulationModeOutOfRange =
    u"Simulation Mode out of range|de|Simulations Modus Bereichsüberschreitung|fr|Mode de simulation hors limites";
// The row of this text has code 11 while SimulationModeOutOfRange has 9, so the codes of the
// simulation texts are not consecutive.
inline constexpr std::u16string_view FixedValueOutOfRange =
    u"Fixed Value Out of Range|de|Festwert Bereichsüberschreitung|fr|Valeur fixe hors limites";
inline constexpr std::u16string_view MinimumAmplitudeOutOfRange =
    u"Minimum Amplitude Out of Range|de|Min Amplitude Bereichsüberschreitung|fr|Amplitude minimum hors limites";
// The texts for minimum and maximum have rows 12 and 13 and the period has 14. A command that
// takes all three values can thus name the one out of range.
inline constexpr std::u16string_view MaximumAmplitudeOutOfRange =
    u"Maximum Amplitude Out of Range|de|Max Amplitude Bereichsüberschreitung|fr|Amplitude maximum hors limites";
inline constexpr std::u16string_view PeriodOutOfRange =
    u"Period Out of Range|de|Periode Bereichsüberschreitung|fr|Période hors limites";
inline constexpr std::u16string_view EnableFcfVerificationOutOfRange =
    u"Enable FCF Verification out of range|de|FCF aktivieren Verifikation Bereichsüberschreitung|fr|Activer vérif fact étal débit hors limites";
// Like DensityCutoffOutOfRange, this text has no fr pair, only English and German.
inline constexpr std::u16string_view OutputStateOutOfRange =
    u"Output State Out of Range|de|Ausgangsstatus Bereichsüberschreitung";
inline constexpr std::u16string_view StiffnessLimitSetPointOutOfRange =
    u"Stiffness Limit Set Point Out of Range|de|Grenzsteifigkeit Sollwert Bereichsüberschreitung|fr|Ecart max raideur hors limites";
// The row of this text has code 6, a code that every device command lists anyway. Where a command
// gives it, this text replaces the general one for that code.
inline constexpr std::u16string_view DatasetOutOfRange =
    u"Dataset Out of Range|de|Daten ausserhalb des Bereichs|fr| Données hors limites";
}  // namespace descriptions

// The HART rows that the device's commands list.
using texts::AccessRestricted;
using texts::FieldDeviceSpecificError;
using texts::InvalidSelection;
using texts::InWriteProtectMode;
using texts::InvalidUnit;
using texts::NoSpecificError;
using texts::TooFewDataBytes;
using texts::ValueTooHigh;
using texts::ValueTooLow;
// "Too few data bytes received" as a data-entry error, as some writes list it.
inline constexpr ResponseCodeRow TooFewDataBytesDataEntry{5, frame::DATA_ENTRY_ERROR, texts::descriptions::TooFewDataBytes};

// The device's own rows, named after their descriptions.
inline constexpr ResponseCodeRow FoDisabled{8, frame::MODE_ERROR, descriptions::FoDisabled};
// The prefix descriptions:: is needed: a name is in scope from its own declarator on, so the bare
// name inside the braces would mean this row itself and not the text of the same name.
inline constexpr ResponseCodeRow DiIndexOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::DiIndexOutOfRange};
// Code 9 occurs in many rows of this header. That is allowed here, since codes have to be distinct
// only within the list of one command; giving this row and DiIndexOutOfRange together would be an
// invalid argument.
inline constexpr ResponseCodeRow DensityHighLimitOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::DensityHighLimitOutOfRange};
// Starts a set with codes 9 to 13: this gradient, the density frequency constants 1 and 2, the
// flow temperature constant and the flow frequency constant.
inline constexpr ResponseCodeRow DensityTempGradientOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::DensityTempGradientOutOfRange};
inline constexpr ResponseCodeRow MaximumZeroingTimeOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::MaximumZeroingTimeOutOfRange};
inline constexpr ResponseCodeRow MaximumPulseWidthOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::MaximumPulseWidthOutOfRange};
// Fits together with DoPolarityOutOfRange or DoStateOutOfRange, which both have code 10, but a
// command can take only one of those two.
inline constexpr ResponseCodeRow DoIndexOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::DoIndexOutOfRange};
// With DiIndexOutOfRange (9) and DiPolarityOutOfRange (11) this row gives, through ResponseCodes,
// the list 0, 6, 9, 10, 11, 16. Through WriteResponseCodes it becomes 0, 5, 6, 7, 9, 10, 11, 16.
inline constexpr ResponseCodeRow DiAssignmentOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DiAssignmentOutOfRange};
// MODE_ERROR marks a request refused because of the device's state. The different type does not
// make code 10 available twice: this row and DiAssignmentOutOfRange still exclude each other in
// one command.
inline constexpr ResponseCodeRow DiDisabled{10, frame::MODE_ERROR, descriptions::DiDisabled};
inline constexpr ResponseCodeRow DensityLowLimitOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DensityLowLimitOutOfRange};
inline constexpr ResponseCodeRow DensityFrequencyConstant1OutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DensityFrequencyConstant1OutOfRange};
inline constexpr ResponseCodeRow DoPolarityOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DoPolarityOutOfRange};
inline constexpr ResponseCodeRow DoStateOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DoStateOutOfRange};
// The volume set holds 11, 12 and 13 for conversion number, base time unit and base volume unit.
// MassConversionNumberOutOfRange and its two partners hold the same three codes for mass.
inline constexpr ResponseCodeRow VolumeConversionNumberOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::VolumeConversionNumberOutOfRange};
inline constexpr ResponseCodeRow DiPolarityOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::DiPolarityOutOfRange};
inline constexpr ResponseCodeRow SlugDurationOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::SlugDurationOutOfRange};
inline constexpr ResponseCodeRow DensityFrequencyConstant2OutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::DensityFrequencyConstant2OutOfRange};
inline constexpr ResponseCodeRow FaultIndicationInvalid{11, frame::DATA_ENTRY_ERROR, descriptions::FaultIndicationInvalid};
// One of the MODE_ERROR rows, with code 11. It can accompany DoIndexOutOfRange (9) and
// DoStateOutOfRange (10) in one command.
inline constexpr ResponseCodeRow DoDisabled{11, frame::MODE_ERROR, descriptions::DoDisabled};
inline constexpr ResponseCodeRow InvalidBaseVolumeTimeUnit{12, frame::DATA_ENTRY_ERROR, descriptions::InvalidBaseVolumeTimeUnit};
inline constexpr ResponseCodeRow IncorrectFormat{12, frame::DATA_ENTRY_ERROR, descriptions::IncorrectFormat};
// Follows the density limits (9 and 10) and the slug duration (11) without a clash, and
// InvalidDensityCutoffUnits continues with 13.
inline constexpr ResponseCodeRow DensityCutoffOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::DensityCutoffOutOfRange};
inline constexpr ResponseCodeRow FlowTemperatureConstantOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::FlowTemperatureConstantOutOfRange};
inline constexpr ResponseCodeRow InvalidBaseVolumeFlowUnit{13, frame::DATA_ENTRY_ERROR, descriptions::InvalidBaseVolumeFlowUnit};
inline constexpr ResponseCodeRow InvalidDensityCutoffUnits{13, frame::DATA_ENTRY_ERROR, descriptions::InvalidDensityCutoffUnits};
inline constexpr ResponseCodeRow FlowFrequencyConstantOutOfRange{13, frame::DATA_ENTRY_ERROR, descriptions::FlowFrequencyConstantOutOfRange};
// "Invalid unit" under code 2, as the pressure compensation lists it.
inline constexpr ResponseCodeRow InvalidUnitCode2{2, frame::DATA_ENTRY_ERROR, texts::descriptions::InvalidUnit};
inline constexpr ResponseCodeRow AnalogFaultLevelOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::AnalogFaultLevelOutOfRange};
inline constexpr ResponseCodeRow FaultTimeoutOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::FaultTimeoutOutOfRange};
// Code 15 is the highest that the device's own rows use. Code 16 belongs to every command, and an
// own row with 16 would replace the general one instead of adding to the list.
inline constexpr ResponseCodeRow InvalidOutputCode{15, frame::DATA_ENTRY_ERROR, descriptions::InvalidOutputCode};
inline constexpr ResponseCodeRow DensityForCalibrationOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::DensityForCalibrationOutOfRange};
inline constexpr ResponseCodeRow FdCorrectionFactorOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::FdCorrectionFactorOutOfRange};
// Has the same code as D1OutOfRange, so the rows for D3, D4, K3 and K4 cannot be mixed with those
// for D1, D2, K1 and K2 in one command: each of the codes 9 to 12 would appear twice.
inline constexpr ResponseCodeRow D3OutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::D3OutOfRange};
inline constexpr ResponseCodeRow D4OutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::D4OutOfRange};
inline constexpr ResponseCodeRow K3OutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::K3OutOfRange};
inline constexpr ResponseCodeRow K4OutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::K4OutOfRange};
inline constexpr ResponseCodeRow D1OutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::D1OutOfRange};
inline constexpr ResponseCodeRow D2OutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::D2OutOfRange};
inline constexpr ResponseCodeRow K1OutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::K1OutOfRange};
inline constexpr ResponseCodeRow K2OutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::K2OutOfRange};
// With the rows for D1, D2, K1 and K2 this gives the list 0, 6, 9, 10, 11, 12, 13, 16, eight rows.
// As a write it has ten, with 5 and 7 added.
inline constexpr ResponseCodeRow TempCorrectionFactorOutOfRange{13, frame::DATA_ENTRY_ERROR, descriptions::TempCorrectionFactorOutOfRange};
inline constexpr ResponseCodeRow LowFlowCutoffOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::LowFlowCutoffOutOfRange};
inline constexpr ResponseCodeRow InvalidCutoffTypeCode{13, frame::DATA_ENTRY_ERROR, descriptions::InvalidCutoffTypeCode};
inline constexpr ResponseCodeRow ZeroPressureCorrectionPointTooLow{11, frame::DATA_ENTRY_ERROR, descriptions::ZeroPressureCorrectionPointTooLow};
inline constexpr ResponseCodeRow DensityPressureCorrectionOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::DensityPressureCorrectionOutOfRange};
inline constexpr ResponseCodeRow FlowPressureCorrectionOutOfRange{13, frame::DATA_ENTRY_ERROR, descriptions::FlowPressureCorrectionOutOfRange};
// Named with its code because InvalidOptionCode11 carries the same text. Taking the wrong one
// would show the right words under a code the device does not use for them in that command.
inline constexpr ResponseCodeRow InvalidOptionCode14{14, frame::DATA_ENTRY_ERROR, descriptions::InvalidOption};
inline constexpr ResponseCodeRow StaticPressureOutOfRange{15, frame::DATA_ENTRY_ERROR, descriptions::StaticPressureOutOfRange};

// The four sensor rows take codes 9 to 12 without a gap, so one command can list them all and
// report each invalid code by itself.
inline constexpr ResponseCodeRow InvalidFlangeType{9, frame::DATA_ENTRY_ERROR, descriptions::InvalidFlangeType};
inline constexpr ResponseCodeRow InvalidLinerMaterialCode{10, frame::DATA_ENTRY_ERROR, descriptions::InvalidLinerMaterialCode};
inline constexpr ResponseCodeRow InvalidSensorMaterialCode{11, frame::DATA_ENTRY_ERROR, descriptions::InvalidSensorMaterialCode};
inline constexpr ResponseCodeRow InvalidSensorTypeCode{12, frame::DATA_ENTRY_ERROR, descriptions::InvalidSensorTypeCode};
inline constexpr ResponseCodeRow MassConversionNumberOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::MassConversionNumberOutOfRange};
inline constexpr ResponseCodeRow InvalidBaseMassTimeUnit{12, frame::DATA_ENTRY_ERROR, descriptions::InvalidBaseMassTimeUnit};
inline constexpr ResponseCodeRow InvalidBaseFlowUnit{13, frame::DATA_ENTRY_ERROR, descriptions::InvalidBaseFlowUnit};
// Begins a run from 9 to 14: frequency, flow rate factor, pulses per unit, units per pulse,
// polarity and mode. All six can stand in one command, but none of them beside another row of the
// same code.
inline constexpr ResponseCodeRow FrequencyOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::FrequencyOutOfRange};
inline constexpr ResponseCodeRow FlowRateFactorOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::FlowRateFactorOutOfRange};
inline constexpr ResponseCodeRow PulsesPerUnitOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::PulsesPerUnitOutOfRange};
inline constexpr ResponseCodeRow UnitsPerPulseOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::UnitsPerPulseOutOfRange};
inline constexpr ResponseCodeRow InvalidPolarity{13, frame::DATA_ENTRY_ERROR, descriptions::InvalidPolarity};
inline constexpr ResponseCodeRow ModeOutOfRange{14, frame::DATA_ENTRY_ERROR, descriptions::ModeOutOfRange};
inline constexpr ResponseCodeRow FlowSwitchSetpointOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::FlowSwitchSetpointOutOfRange};
// Mass, density and volume factors have codes 9, 10 and 11. The order of the three in a command's
// call does not matter, since the list is put in ascending order of code.
inline constexpr ResponseCodeRow MassRateFactorOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::MassRateFactorOutOfRange};
inline constexpr ResponseCodeRow DensityFactorOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DensityFactorOutOfRange};
inline constexpr ResponseCodeRow VolumeRateFactorOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::VolumeRateFactorOutOfRange};
// The seven channel rows fill codes 9 to 15 completely. With 0, 6 and 16 a command that lists them
// all has ten rows, and a further own row from 9 to 15 would be a duplicate.
inline constexpr ResponseCodeRow InvalidChannelAAssignment{9, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelAAssignment};
inline constexpr ResponseCodeRow InvalidChannelBAssignment{10, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelBAssignment};
inline constexpr ResponseCodeRow InvalidChannelCAssignment{11, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelCAssignment};
inline constexpr ResponseCodeRow InvalidChannelAPowerAssignment{12, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelAPowerAssignment};
inline constexpr ResponseCodeRow InvalidChannelBPowerAssignment{13, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelBPowerAssignment};
inline constexpr ResponseCodeRow InvalidChannelCPowerAssignment{14, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelCPowerAssignment};
inline constexpr ResponseCodeRow InvalidChannelBAndCCombination{15, frame::DATA_ENTRY_ERROR, descriptions::InvalidChannelBAndCCombination};
// "Invalid unit" under code 2, as the external temperature write lists it.
inline constexpr ResponseCodeRow InvalidOptionCode11{11, frame::DATA_ENTRY_ERROR, descriptions::InvalidOption};
// Code 12 follows InvalidOptionCode11, so both can be listed together. It would clash with
// InvalidChannelAPowerAssignment and the other rows of code 12.
inline constexpr ResponseCodeRow StaticTemperatureOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::StaticTemperatureOutOfRange};

// Alarms, discrete actions and events, MODBUS access, bubble remediation and gas standard volume.
inline constexpr ResponseCodeRow AlarmNumberInvalid{8, frame::MODE_ERROR, descriptions::AlarmNumberInvalid};
// Its code 9 stands beside AlarmNumberInvalid with 8, so a command can refuse the number and the
// severity of an alarm separately.
inline constexpr ResponseCodeRow AlarmSeverityInvalid{9, frame::DATA_ENTRY_ERROR, descriptions::AlarmSeverityInvalid};
inline constexpr ResponseCodeRow DiActionInvalid{8, frame::DATA_ENTRY_ERROR, descriptions::DiActionInvalid};
// The five event rows take 9 to 13 in the order index, variable code, action, setpoint A, setpoint
// B. Code 14 stays free for InvalidUnitCode14.
inline constexpr ResponseCodeRow DiscreteEventIndexOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::DiscreteEventIndexOutOfRange};
inline constexpr ResponseCodeRow DiscreteEventPvCodeOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::DiscreteEventPvCodeOutOfRange};
inline constexpr ResponseCodeRow DiscreteEventActionOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::DiscreteEventActionOutOfRange};
inline constexpr ResponseCodeRow DiscreteEventSetpointAOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::DiscreteEventSetpointAOutOfRange};
inline constexpr ResponseCodeRow DiscreteEventSetpointBOutOfRange{13, frame::DATA_ENTRY_ERROR, descriptions::DiscreteEventSetpointBOutOfRange};
inline constexpr ResponseCodeRow CoilOrStartingRegisterOutOfRange{8, frame::DATA_ENTRY_ERROR, descriptions::CoilOrStartingRegisterOutOfRange};
// Its code equals that of ThresholdOutOfRange and of GasDensityOutOfRange. The general text must
// be left out where a command lists one of these specific ones.
inline constexpr ResponseCodeRow ValueOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::ValueOutOfRange};
inline constexpr ResponseCodeRow ThresholdOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::ThresholdOutOfRange};
inline constexpr ResponseCodeRow TimeoutOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::TimeoutOutOfRange};
// Closes the set of threshold (9), timeout (10) and sample position (11), which gives the list 0,
// 6, 9, 10, 11, 16 for a command that uses just these.
inline constexpr ResponseCodeRow SamplePositionOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::SamplePositionOutOfRange};
inline constexpr ResponseCodeRow GasDensityOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::GasDensityOutOfRange};
inline constexpr ResponseCodeRow GsvFlowUnitOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::GsvFlowUnitOutOfRange};
inline constexpr ResponseCodeRow GsvTotalUnitOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::GsvTotalUnitOutOfRange};
inline constexpr ResponseCodeRow BaseVolumeFlowUnitsCodeOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::BaseVolumeFlowUnitsCodeOutOfRange};
inline constexpr ResponseCodeRow BaseVolumeTimeUnitsCodeOutOfRange{13, frame::DATA_ENTRY_ERROR, descriptions::BaseVolumeTimeUnitsCodeOutOfRange};
// Code 14 completes the gas standard volume rows from 9 on. InvalidUnitCode14 and
// InvalidOptionCode14 have the same code and cannot join this set.
inline constexpr ResponseCodeRow SpecialUnitsConversionFactoryOutOfRange{14, frame::DATA_ENTRY_ERROR, descriptions::SpecialUnitsConversionFactoryOutOfRange};
// "DI assignment out-of-range" under code 9, as the discrete action write lists it.
inline constexpr ResponseCodeRow DiAssignmentOutOfRangeCode9{9, frame::DATA_ENTRY_ERROR, descriptions::DiAssignmentOutOfRange};
// "Invalid unit" under code 14, as the comparator parameter write lists it.
inline constexpr ResponseCodeRow InvalidUnitCode14{14, frame::DATA_ENTRY_ERROR, texts::descriptions::InvalidUnit};

// Simulation and meter verification.
inline constexpr ResponseCodeRow SimulationModeOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::SimulationModeOutOfRange};
// Code 10 is skipped within the simulation rows: the mode has 9 and this one 11. Renumbering to
// close the gap would attach the text to a code with another meaning.
inline constexpr ResponseCodeRow FixedValueOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::FixedValueOutOfRange};
inline constexpr ResponseCodeRow MinimumAmplitudeOutOfRange{12, frame::DATA_ENTRY_ERROR, descriptions::MinimumAmplitudeOutOfRange};
inline constexpr ResponseCodeRow MaximumAmplitudeOutOfRange{13, frame::DATA_ENTRY_ERROR, descriptions::MaximumAmplitudeOutOfRange};
inline constexpr ResponseCodeRow PeriodOutOfRange{14, frame::DATA_ENTRY_ERROR, descriptions::PeriodOutOfRange};
inline constexpr ResponseCodeRow EnableFcfVerificationOutOfRange{9, frame::DATA_ENTRY_ERROR, descriptions::EnableFcfVerificationOutOfRange};
inline constexpr ResponseCodeRow OutputStateOutOfRange{10, frame::DATA_ENTRY_ERROR, descriptions::OutputStateOutOfRange};
// The verification rows have 9, 10 and 11 and may share a command. This one excludes
// FixedValueOutOfRange, which has code 11 too.
inline constexpr ResponseCodeRow StiffnessLimitSetPointOutOfRange{11, frame::DATA_ENTRY_ERROR, descriptions::StiffnessLimitSetPointOutOfRange};
// Code 6 of the indexed meter-verification read, where other commands list "Field device specific error".
inline constexpr ResponseCodeRow DatasetOutOfRange{6, frame::MISC_ERROR, descriptions::DatasetOutOfRange};

// The rows that every device command lists: codes 0, 6 and 16.
inline constexpr ResponseCodeRow EveryCommand[] = {NoSpecificError, FieldDeviceSpecificError, AccessRestricted};

}  // namespace qz::component::device_command_texts
