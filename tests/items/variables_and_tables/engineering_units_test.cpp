// The engineering unit codes as the frame receives them: stored order, texts and their language
// sections, class set, the calls of one entry, repeated requests and failing frame calls.
#include <algorithm>
#include <map>
#include <set>

#include "tests/support/stand_ins.h"

namespace qz::items_test {
namespace engineering_units_test {
namespace {

// The codes in stored order, one line per quantity.
const std::vector<int> kStoredOrder = {
    32, 33, 34, 35,
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 145, 237, 238, 239,
    15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 121, 122, 123, 130, 131, 132, 133, 134, 135, 136, 137, 138, 235,
    20, 21, 114, 115, 116, 120,
    40, 41, 42, 43, 46, 110, 111, 112, 113, 124, 166, 167, 168, 236,
    44, 45, 47, 48, 49,
    50, 51, 52, 53,
    60, 61, 62, 63, 64, 65, 125,
    70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88,
    90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 102, 103, 104, 146, 147,
    54, 55,
    36, 58,
    39,
    37, 163,
    69, 89, 126, 128, 164, 165, 162,
    127, 129, 140, 141, 142,
    117, 118, 119,
    38, 56, 57, 59, 66, 67, 68, 101, 105, 106, 107, 108, 109, 139, 143, 144, 148, 149, 154, 155, 161, 169, 150, 151, 152, 153, 160,
    250, 251, 252, 253,
};

// The English symbol and long name of every entry; null where the help is the empty string.
struct EnglishParts {
    // The code is the key that the frame stores the entry under and also its Value. Rows stand in
    // the same order as kStoredOrder, since the test pairs row i with stored entry i instead of
    // looking codes up.
    int code;
    const char16_t* symbol;
    const char16_t* longName;
};
// Only the text before the first language marker belongs here. For code 32 the stored description
// is "degC|fr|°C|de|°C|kt|.b.degC.e." and the row holds just "degC". A new entry needs its row at
// the matching position here and in kStoredOrder, or every later row is compared with the wrong
// entry.
const EnglishParts kEnglishParts[] = {
    {32, u"degC", u"Degrees Celsius"},
    {33, u"degF", u"Degrees Fahrenheit"},
    {34, u"degR", u"Degrees Rankine"},
    {35, u"Kelvin", u"Degrees Kelvin"},
    {1, u"inH2O", u"Inches of Water at 68 Degrees Fahrenheit"},
    {2, u"inHg", u"Inches of Mercury at 0 Degrees Celsius"},
    {3, u"ftH2O", u"Feet of Water at 68 Degrees Fahrenheit"},
    {4, u"mmH2O", u"Millimeters of Water at 68 Degrees Fahrenheit"},
    {5, u"mmHg", u"Millimeters of Mercury at 0 Degrees Celsius"},
    {6, u"psi", u"Pounds Per Square Inch"},
    {7, u"bar", u"Bars"},
    {8, u"mbar", u"Millibars"},
    {9, u"g/Sqcm", u"Grams Per Square Centimeter"},
    {10, u"kg/Sqcm", u"Kilograms Per Square Centimeter"},
    {11, u"Pa", u"Pascals"},
    {12, u"kPa", u"Kilopascals"},
    {13, u"torr", u"Torr @ 0 Degrees Celsius"},
    {14, u"atm", u"Atmospheres"},
    {145, u"inH2O @60DegF", u"Inches of Water at 60 Degrees Fahrenheit"},
    {237, u"MPa", u"Megapascals"},
    {238, u"inH2O @4DegC", u"Inches of Water at 4 Degrees Celsius"},
    {239, u"mmH2O @4DegC", u"Millimeters of Water at 4 Degrees Celsius"},
    {15, u"Cuft/min", u"Cubic Feet Per Minute"},
    {16, u"gal/min", u"Gallons Per Minute"},
    {17, u"L/min", u"Liters Per Minute"},
    {18, u"Impgal/min", u"Imperial Gallons Per Minute"},
    {19, u"Cum/h", u"Cubic Meter Per Hour"},
    {22, u"gal/s", u"Gallons Per Second"},
    {23, u"MMgal/d", u"Million Gallons Per Day"},
    {24, u"L/s", u"Liters Per Second"},
    {25, u"ML/d", u"Million Liters Per Day"},
    {26, u"Cuft/s", u"Cubic Feet Per Second"},
    {27, u"Cuft/d", u"Cubic Feet Per Day"},
    {28, u"Cum/s", u"Cubic Meters Per Second"},
    {29, u"Cum/d", u"Cubic Meters Per Day"},
    {30, u"Impgal/h", u"Imperial Gallons Per Hour"},
    {31, u"Impgal/d", u"Imperial Gallons Per Day"},
    {121, u"NmlCum/h", u"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour."},
    {122, u"NmlL/h", u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilo pascals)per hour."},
    {123, u"StdCuft/min", u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute."},
    {130, u"Cuft/h", u"Cubic Feet Per Hour"},
    {131, u"Cum/min", u"Cubic Meters Per Minute"},
    {132, u"bbl/s", u"Barrels Per Second"},
    {133, u"bbl/min", u"Barrels Per Minute"},
    {134, u"bbl/h", u"Barrels Per Hour"},
    {135, u"bbl/d", u"Barrels Per Day"},
    {136, u"gal/h", u"Gallons Per Hour"},
    {137, u"Impgal/s", u"Imperial Gallons Per Second"},
    {138, u"L/h", u"Liters Per Hour"},
    {235, u"gal/d", u"Gallons Per Day"},
    {20, u"ft/s", u"Feet Per Second"},
    {21, u"m/s", u"Meters Per Second"},
    {114, u"in/s", u"Inches per Second- Unit for speed."},
    {115, u"in/min", u"Inches per minute- Unit for speed."},
    {116, u"ft/min", u"Feet per Minute- Unit for speed."},
    {120, u"m/h", u"Meters Per Hour"},
    {40, u"gal", u"Gallons"},
    {41, u"L", u"Liters"},
    {42, u"Impgal", u"Imperial Gallons"},
    {43, u"Cum", u"Cubic Meters"},
    {46, u"bbl", u"Barrels"},
    {110, u"bush", u"Bushels"},
    {111, u"Cuyd", u"Cubic Yards"},
    {112, u"Cuft", u"Cubic Feet"},
    {113, u"Cuin", u"Cubic Inches"},
    {124, u"bbl(liq)", u"Liquid barrel."},
    {166, u"NmlCum", u"Normal cubic meter (at 273.15 degrees Kelvin, 101.325 kilopascals)."},
    {167, u"NmlL", u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilopascals)."},
    {168, u"StdCuft", u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere)."},
    {236, u"hL", u"Hectoliters"},
    {44, u"ft", u"Feet"},
    {45, u"m", u"Meters"},
    {47, u"in", u"Inches"},
    {48, u"cm", u"Centimeters"},
    {49, u"mm", u"Millimeters"},
    {50, u"min", u"Minutes"},
    {51, u"s", u"Seconds"},
    {52, u"h", u"Hours"},
    {53, u"d", u"Days"},
    {60, u"g", u"Grams"},
    {61, u"kg", u"Kilograms"},
    {62, u"MetTon", u"Metric Tons"},
    {63, u"lb", u"Pounds"},
    {64, u"STon", u"Short Tons (2000 Pounds)"},
    {65, u"LTon", u"Long Tons (2240 Pounds)"},
    {125, u"ounce", u"Ounce of weight, on Earth (Avoirdupois)."},
    {70, u"g/s", u"Grams Per Second"},
    {71, u"g/min", u"Grams Per Minute"},
    {72, u"g/h", u"Grams Per Hour"},
    {73, u"kg/s", u"Kilograms Per Second"},
    {74, u"kg/min", u"Kilograms Per Minute"},
    {75, u"kg/h", u"Kilograms Per Hour"},
    {76, u"kg/d", u"Kilograms Per Day"},
    {77, u"MetTon/min", u"Metric Tons Per Minute"},
    {78, u"MetTon/h", u"Metric Tons Per Hour"},
    {79, u"MetTon/d", u"Metric Tons Per Day"},
    {80, u"lb/s", u"Pounds Per Second"},
    {81, u"lb/min", u"Pounds Per Minute"},
    {82, u"lb/h", u"Pounds Per Hour"},
    {83, u"lb/d", u"Pounds Per Day"},
    {84, u"STon/min", u"Short Tons (2000 Pounds) Per Minute"},
    {85, u"STon/h", u"Short Tons (2000 Pounds) Per Hour"},
    {86, u"STon/d", u"Short Tons (2000 Pounds) Per Day"},
    {87, u"LTon/h", u"Long Tons (2240 Pounds) Per Hour"},
    {88, u"LTon/d", u"Long Tons (2240 Pounds) Per Day"},
    {90, u"SGU", u"Specific Gravity Units"},
    {91, u"g/Cucm", u"Grams Per Cubic Centimeter"},
    {92, u"kg/Cum", u"Kilograms Per Cubic Meter"},
    {93, u"lb/gal", u"Pounds Per Gallon"},
    {94, u"lb/Cuft", u"Pounds Per Cubic Foot"},
    {95, u"g/mL", u"Grams Per Milliliter"},
    {96, u"kg/L", u"Kilograms Per liter"},
    {97, u"g/L", u"Grams Per Liter"},
    {98, u"lb/Cuin", u"Pounds Per Cubic Inch"},
    {99, u"STon/Cuyd", u"Short Tons (2000 Pounds) Per Cubic Yard"},
    {100, u"degTwad", u"Degrees Twaddell"},
    {102, u"degBaum hv", u"Degrees Baume - Heavy"},
    {103, u"degBaum lt", u"Degrees Baume - Light"},
    {104, u"degAPI", u"Degrees API"},
    {146, u"ug/L", u"Micrograms per Liter"},
    {147, u"ug/Cum", u"Micrograms per Cubic Meter"},
    {54, u"cSt", u"Centistokes"},
    {55, u"cP", u"Centipoise"},
    {36, u"mV", u"Millivolts"},
    {58, u"V", u"Volts"},
    {39, u"mA", u"Milliamperes"},
    {37, u"ohm", u"Ohms"},
    {163, u"kO", u"Kilo ohms"},
    {69, u"Nm", u"Newton meter- Unit for torque."},
    {89, u"datherm", u"Deka therm."},
    {126, u"ft lbf", u"Foot pound force."},
    {128, u"kWh", u"Kilo watt hours."},
    {164, u"MJ", u"Mega Joules."},
    {165, u"Btu", u"British thermal unit."},
    {162, u"Mcal", u"Mega calories."},
    {127, u"kW", u"Kilo watts."},
    {129, u"hp", u"UK Horsepower (550 ft lbf/s)."},
    {140, u"Mcal/h", u"Mega calories per hour."},
    {141, u"MJ/h", u"Mega Joules per hour."},
    {142, u"Btu/h", u"British thermal unit per hour."},
    {117, u"deg/s", u"Degrees per Second- Unit for angular frequency."},
    {118, u"rev/s", u"Revolutions per Second- Unit for rotation."},
    {119, u"rpm", u"Revolutions per Minute- Unit for rotation."},
    {38, u"Hz", u"Hertz"},
    {56, u"uMho", u"Microsiemens"},
    {57, u"%", u"Percent"},
    {59, u"pH", u"pH"},
    {66, u"mS/cm", u"milli siemens per centimeter"},
    {67, u"uS/cm", u"Micro siemens per centimeter"},
    {68, u"N", u"Newton- Unit of force."},
    {101, u"degBrix", u"Degrees Brix"},
    {105, u"% sol-wt", u"Percent Solids Per Weight"},
    {106, u"% sol-vol", u"Percent Solids Per Volume"},
    {107, u"degBall", u"Degrees Balling"},
    {108, u"proof/vol", u"Proof Per Volume"},
    {109, u"proof/mass", u"Proof Per Mass"},
    {139, u"ppm", u"Parts per million."},
    {143, u"deg", u"Degrees- Unit of angular measurement."},
    {144, u"rad", u"Radian- Unit of angular measurement."},
    {148, u"%Cs", u"Percent Consistency"},
    {149, u"Vol%", u"Volume Percent"},
    {154, u"mL/L", u"Mililiters per Liter"},
    {155, u"uL/L", u"Microliters per Liter"},
    {161, u"%LEL", u"Percent Lower Explosion Level"},
    {169, u"ppb", u"Parts per Billion"},
    {150, u"% Stm Qual", u"Percent Steam Quality"},
    {151, u"ft.in16", nullptr},
    {152, u"Cuft/lb", u"Cubic Feet Per Pound"},
    {153, u"pF", u"Picofarads"},
    {160, u"% plato", u"Percent Plato"},
    {250, u"Not used", nullptr},
    {251, u"None", nullptr},
    {252, u"Unknown", nullptr},
    {253, u"Spcl", nullptr},
};

// The entries whose description and help are known whole.
struct WholeTexts {
    // Rows are found by this code, so their order is free and codes may be left out. Code 1 has to
    // stay, because the frame call test takes its expected texts from that row.
    int code;
    const char16_t* description;
    // An entry without help has the empty string here, not null, because the text is passed
    // through U8 and compared directly.
    const char16_t* help;
};
// Each text is written in full with its markers and must match the stored one character by
// character. A section that is missing is simply absent: code 35 has no "|fr|" in its description,
// though its help has one.
const WholeTexts kWholeTexts[] = {
    {32, u"degC|fr|°C|de|°C|kt|.b.degC.e.", u"Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"},
    {35, u"Kelvin|de|Kelvin|kt|.b.Kelvin.e.", u"Degrees Kelvin|fr|Degrés Kelvin|de|Kelvin|kt|.b.Deg .e.kerubinn"},
    {1, u"inH2O|fr|inH20|kt|.b.inH2O.e.", u"Inches of Water at 68 Degrees Fahrenheit|fr|Pouces d'eau à 20°C (68°F)|de|Inch Wassersäule bei 20°C (68°F)|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {238, u"inH2O @4DegC|fr|inH20 (4°C)|de|inH2O (4°C)|kt|.b.inH2O @4DegC.e.", u"Inches of Water at 4 Degrees Celsius|fr|Pouces d'eau à 4°C|de|Inch Wassersäule bei 4°C|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
    {15, u"Cuft/min|fr|ft3/min|de|ft3/min|kt|.b.ft3/min.e.", u"Cubic Feet Per Minute|fr|Pieds cubes par minute|de|Kubikfuß pro Minute|kt|kyu-biltuku fwi-to pa- miniltutu"},
    {121, u"NmlCum/h|fr|m3n/h|de|Nm3/h|kt|.b.Nml m3/h.e.", u"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour.|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure.|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde.|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {123, u"StdCuft/min|fr|Stdft3/min|de|Stdft3/min|kt|.b.Std ft3/min.e.", u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute.|fr|Pieds cubes standard (32°F, 1 atm) par minute.|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck) pro Minute.|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm) .e.pa- miniltutu."},
    {20, u"ft/s|de|ft/s|kt|.b.ft/s.e.", u"Feet Per Second|fr|Pieds par seconde|de|Fuß pro Sekunde|kt|fwi-to pa- sekonndo"},
    {114, u"in/s", u"Inches per Second- Unit for speed.|fr|Pouces par seconde|de|Inch pro Sekunde"},
    {115, u"in/min", u"Inches per minute- Unit for speed.|fr|Pouces par minute|de|Inch pro Minute"},
    {116, u"ft/min", u"Feet per Minute- Unit for speed.|fr|Pieds par minute|de|Fuß pro Minute"},
    {40, u"gal|de|Gal|kt|.b.gal.e.", u"Gallons|fr|Gallons|de|Gallonen|kt|garonn"},
    {168, u"StdCuft|fr|Stdft3|de|Stdft3|kt|.b.Std ft3.e.", u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere).|fr|Pieds cubes standard (32°F, 1 atm).|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck.)|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm)..e."},
    {44, u"ft|de|ft|kt|.b.ft.e.", u"Feet|fr|Pieds|de|Fuß|kt|fwi-to"},
    {50, u"min|de|Min.|kt|.b.min.e.", u"Minutes|fr|Minutes|de|Minuten|kt|miniltutu"},
    {60, u"g|de|g|kt|.b.g.e.", u"Grams|fr|Grammes|de|Gramm|kt|guramu"},
    {125, u"ounce|fr|once|de|Unze|kt|.b.ounce.e.", u"Ounce of weight, on Earth (Avoirdupois).|fr|Once de poids, sur terre (avoirdupoids).|de|Gewichtsunze, auf Erde (Avoirdupois)."},
    {70, u"g/s|kt|.b.g/s.e.", u"Grams Per Second|fr|Grammes par seconde|de|Gramm pr.Sekunde|kt|guramu pa- sekonndo"},
    {90, u"SGU|kt|.b.SGU.e.", u"Specific Gravity Units|fr|Densité relative|de|Einheit spez. Gewicht|kt|hizyuu tanni"},
    {100, u"degTwad|fr|°Twad|kt|.b.degTwad.e.", u"Degrees Twaddell|fr|Degrés Twaddell|de|Grad Twaddell|kt|.b.Degrees Twaddell.e."},
    {54, u"cSt|kt|.b.cSt.e.", u"Centistokes|fr|Centistokes|de|Centistoke|kt|sanntisuto-ku"},
    {36, u"mV|kt|.b.mV.e.", u"Millivolts|fr|Millivolts|de|Millivolt|kt|miriboruto"},
    {39, u"mA|kt|.b.mA.e.", u"Milliamperes|fr|Milliampères|de|Milliampere|kt|miriannpea"},
    {37, u"ohm|de|Ohm|kt|.b.ohm.e.", u"Ohms|fr|Ohms|de|Ohm|kt|o-mu"},
    {163, u"kO|kt|.b.kO.e.", u"Kilo ohms|de|Kiloohm|kt|kiroo-mu"},
    {69, u"Nm", u"Newton meter- Unit for torque.|fr|Newtonmètre|de|Newtonmeter"},
    {89, u"datherm|fr|Datherm|de|Datherm|kt|.b.datherm.e.", u"Deka therm.|fr|Deka therm.|de|Deka therm.|kt|.b.Deka therm..e."},
    {165, u"Btu|de|Btu|kt|.b.Btu.e.", u"British thermal unit.|de|British thermal unit.|kt|igirisu onndo tanni."},
    {127, u"kW|de|kW|kt|.b.kW.e.", u"Kilo watts.|fr|Kilowatts.|de|Kilowatt.|kt|kirowaltuto."},
    {129, u"hp|de|PS|kt|.b.hp.e.", u"UK Horsepower (550 ft lbf/s).|fr|Horse-power (0,74570 kw).|de|Pferdestärke (0,74570 kW).|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
    {117, u"deg/s|fr|Degrés/s|de|Grad/s", u"Degrees per Second- Unit for angular frequency.|fr|Degrés par seconde : unité de fréquence angulaire.|de|Grad pro Sekunde: Einheit für Winkelfrequenz."},
    {118, u"rev/s|fr|t/s|de|1/s", u"Revolutions per Second- Unit for rotation.|fr|Rotations par seconde : unité de rotation.|de|Umdrehungen pro Sekunde: Einheit für Rotation."},
    {119, u"rpm|fr|t/min|de|1/min", u"Revolutions per Minute- Unit for rotation.|fr|Rotations par minute : unité de rotation.|de|Umdrehungen pro Minute: Einheit für Rotation."},
    {38, u"Hz|kt|.b.Hz.e.", u"Hertz|fr|Hertz|kt|herutu"},
    {56, u"uMho|fr|µS|de|uS|kt|.b.uMho.e.", u"Microsiemens|fr|Microsiemens|de|Mikrosiemens|kt|maikurozi-mennsu"},
    {57, u"%|kt|%", u"Percent|fr|Pour-cent|de|Prozent|kt|pa-sennto"},
    {105, u"% sol-wt|fr|% mat sèche en poids|de|% Festst.-Gewicht|kt|% .b.sol-wt.e.", u"Percent Solids Per Weight|fr|Pourcentage de matière sèche en poids|de|Prozent Festkör.n.Gewicht|kt|pa-sennto soriltudo pa- wheito"},
    {106, u"% sol-vol|fr|% mat sèche en vol|de|% Festst.-Volumen|kt|% .b.sol-vol.e.", u"Percent Solids Per Volume|fr|Pourcentage de matière sèche en volume|de|Prozent Festkör.n.Volumen|kt|pa-sennto soriltudo pa- boryu-mu"},
    {143, u"deg", u"Degrees- Unit of angular measurement.|fr|Degré : unité de mesure angulaire.|de|Grad: Einheit für Winkelmessung."},
    {150, u"% Stm Qual|fr|% qual vap|de|% Dampfqualität|kt|% .b.Stm Qual.e.", u"Percent Steam Quality|fr|Qualité de vapeur en pourcentage|de|Prozent Dampfqualität|kt|pa-sennto suti-mu kuorithi"},
    {151, u"ft.in16|fr|ft.en16|kt|.b.ft.in16.e.", u""},
    {160, u"% plato|fr|% Plato|de|% plato|kt|% .b.plato.e.", u"Percent Plato|fr|Pour-cent Plato|de|Prozent Plato|kt|pa-sennto .b.Plato.e."},
    {250, u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai", u""},
    {251, u"None|fr|Néant|de|Kein|kt|nasi", u""},
    {252, u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn", u""},
    {253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru", u""},
};

// The sections behind the English part, in order ("" English alone, "empty" the empty string),
// with the codes whose text has them.
struct SectionList {
    // Marker names joined by commas in the order they stand in the text, the form that
    // Sections::Pattern returns, so "fr,kt" and "kt,fr" would be different patterns.
    std::string sections;
    std::vector<int> codes;
};
// Every stored code has to appear in exactly one row, as no default pattern is given for
// descriptions. The same pattern may stand in several rows. The first four rows, 69 + 37 + 27 + 13
// codes, are the 146 of kMarkedSymbolCodes; the later rows that have "kt" hold sections of another
// form, such as the bare "%" of code 57.
const SectionList kDescriptionSections[] = {
    {"fr,de,kt", {9, 10, 12, 15, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 41, 42, 43, 47, 53, 55, 56, 58, 62, 64, 76, 77, 78, 79, 83, 84, 85, 86, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99, 111, 112, 113, 121, 122, 123, 124, 125, 130, 131, 135, 137, 138, 152, 166, 167, 168, 235, 236, 238, 239}},
    {"de,kt", {11, 13, 14, 16, 20, 21, 22, 35, 37, 40, 44, 45, 50, 52, 60, 63, 65, 71, 72, 75, 80, 81, 82, 87, 120, 126, 127, 128, 129, 136, 139, 140, 141, 142, 162, 164, 165}},
    {"kt", {3, 4, 5, 6, 7, 8, 36, 38, 39, 48, 49, 51, 54, 59, 61, 66, 67, 70, 73, 74, 90, 132, 133, 134, 153, 163, 237}},
    {"fr,kt", {1, 2, 46, 100, 101, 102, 103, 104, 107, 108, 109, 110, 151}},
    {"", {68, 69, 114, 115, 116, 143, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}},
    {"fr,de", {117, 118, 119}},
    {"kt", {57}},
    {"fr,de,kt", {105, 106, 150, 160}},
    {"fr,de,kt", {250, 251, 252, 253}},
};
// The helps with all three sections are the codes not named here.
const SectionList kHelpSections[] = {
    {"", {68, 144, 145, 146, 147, 148, 149, 154, 155, 161, 169}},
    {"fr,de", {69, 114, 115, 116, 117, 118, 119, 125, 143}},
    {"de,kt", {163, 165}},
    {"fr,kt", {38}},
    {"empty", {151, 250, 251, 252, 253}},
};

// The descriptions whose "|kt|" section is the marked symbol.
const std::vector<int> kMarkedSymbolCodes = {
    9, 10, 12, 15, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 41, 42, 43, 47, 53, 55, 56, 58,
    62, 64, 76, 77, 78, 79, 83, 84, 85, 86, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98, 99, 111, 112, 113, 121,
    122, 123, 124, 125, 130, 131, 135, 137, 138, 152, 166, 167, 168, 235, 236, 238, 239, 11, 13, 14, 16, 20,
    21, 22, 35, 37, 40, 44, 45, 50, 52, 60, 63, 65, 71, 72, 75, 80, 81, 82, 87, 120, 126, 127, 128, 129, 136,
    139, 140, 141, 142, 162, 164, 165, 3, 4, 5, 6, 7, 8, 36, 38, 39, 48, 49, 51, 54, 59, 61, 66, 67, 70, 73,
    74, 90, 132, 133, 134, 153, 163, 237, 1, 2, 46, 100, 101, 102, 103, 104, 107, 108, 109, 110, 151,
};
// The marked symbols that write a cube or a square as a digit.
const std::map<int, std::u16string> kPowerSymbols = {
    {9, u"g/cm2"}, {10, u"kg/cm2"}, {15, u"ft3/min"}, {19, u"m3/h"}, {26, u"ft3/s"}, {27, u"ft3/d"},
    {28, u"m3/s"}, {29, u"m3/d"}, {121, u"Nml m3/h"}, {123, u"Std ft3/min"}, {130, u"ft3/h"},
    {131, u"m3/min"}, {43, u"m3"}, {111, u"yd3"}, {112, u"ft3"}, {113, u"in3"}, {166, u"Nml m3"},
    {168, u"Std ft3"}, {91, u"g/cm3"}, {92, u"kg/m3"}, {94, u"lb/ft3"}, {98, u"lb/in3"}, {99, u"STon/yd3"},
    {152, u"ft3/lb"},
};
// The helps whose "|kt|" section keeps runs in Latin letters.
const std::set<int> kLatinRunHelps = {
    1, 2, 3, 4, 5, 13, 32, 33, 34, 35, 59, 89, 100, 101, 102, 103, 104, 107, 121, 122, 123, 129, 160, 166,
    167, 168, 238, 239,
};

// A text split at its language markers.
struct Sections {
    // Everything before the first marker, or the whole text when there is no marker.
    std::string english;
    // A vector and not a map, because the order of the sections is part of what the tests check,
    // and a marker that came twice would show up twice in the pattern.
    std::vector<std::pair<std::string, std::string>> sections;  // marker name, text

    // Joins the marker names in text order. "ft/s|de|ft/s|kt|.b.ft/s.e." gives "de,kt", and a text
    // with English alone gives the empty string.
    std::string Pattern() const {
        std::string out;
        // The comma is put before each name except the first, which is recognised by the result
        // still being empty.
        for (const auto& [marker, text] : sections) out += (out.empty() ? "" : ",") + marker;
        return out;
    }
    // Returns the text of the first section with this marker. A missing section gives the empty
    // string, the same as a section without text, so a caller that must tell them apart has to
    // look at the pattern.
    std::string Of(const std::string& marker) const {
        for (const auto& [m, text] : sections)
            if (m == marker) return text;
        return {};
    }
};

// Walks the bytes once, adding each to the part that is open and opening a new part at each
// marker. In "gal|de|Gal|kt|.b.gal.e." the markers are met at offsets 3 and 10, which gives the
// English "gal" and the sections "Gal" and ".b.gal.e.". Working on bytes is enough for UTF-8,
// since "|" cannot occur inside a multibyte character.
Sections Split(const std::string& text) {
    Sections out;
    // Points at the string that receives the next bytes: first the English part, later the newest
    // section.
    std::string* current = &out.english;
    for (size_t i = 0; i < text.size();) {
        // Near the end substr returns fewer than four characters, which match no marker, so the
        // last bytes are copied as ordinary text.
        std::string marker = text.substr(i, 4);
        // Only these three markers split a text. Any other bar stays in the part it stands in,
        // which is how TextsAreWellFormed can find it.
        if (marker == "|fr|" || marker == "|de|" || marker == "|kt|") {
            // Cuts the bars off, so that "|fr|" is kept as "fr".
            out.sections.emplace_back(marker.substr(1, 2), "");
            // Taken again after every emplace_back, because the vector may move its elements when
            // it grows and the old pointer would then dangle.
            current = &out.sections.back().second;
            // Steps over the whole marker, so that none of its characters reach the text of the
            // section.
            i += 4;
        } else {
            *current += text[i++];
        }
    }
    return out;
}

// The pattern of a text as the section lists write it.
std::string PatternOf(const std::string& text) { return text.empty() ? "empty" : Split(text).Pattern(); }

bool IsAscii(const std::string& s) {
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there, compare
    // as less than 0x80 and pass as ASCII. An empty string counts as ASCII.
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether every character lies in Windows code page 1252.
bool InCodePage1252(const std::string& s) {
    // The characters that the code page keeps in its range 0x80 to 0x9F. In Unicode they lie above
    // U+00FF, so they have to be listed one by one.
    static const std::u16string_view extras = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    // Below U+0100 the code page agrees with Unicode except for 0x80 to 0x9F, so that range is
    // refused together with the control characters; a tab or line break therefore fails too. "é"
    // (U+00E9) passes by its value, "œ" (U+0153) by the list. Halves of a surrogate pair are above
    // U+00FF and not in the list, so they fail.
    for (char16_t c : FromUtf8(s))
        if (c >= 0x100 ? extras.find(c) == std::u16string_view::npos : (c < 0x20 || (c >= 0x7F && c < 0xA0)))
            return false;
    return true;
}

// Whether ".b." and ".e." alternate, each run opened before it is closed.
bool MarkersPaired(const std::string& s) {
    // Start of the part not yet checked; it moves past one closed run per round.
    size_t pos = 0;
    for (;;) {
        size_t open = s.find(".b.", pos), close = s.find(".e.", pos);
        // Without a further opening marker the rest is plain text, and a closing marker left in it
        // has no partner. A text with no markers at all passes here in the first round.
        if (open == std::string::npos) return close == std::string::npos;
        // A closing marker ahead of the next opening one closes nothing.
        if (close != std::string::npos && close < open) return false;
        // The search starts again behind the opening marker, because the two markers could
        // otherwise share a dot: in ".b.e." the text ".e." is found at offset 2, inside the ".b."
        // at offset 0. From offset 3 it is not found, and the text is refused.
        close = s.find(".e.", open + 3);
        if (close == std::string::npos) return false;
        // For ".b.Deg .e.serusiusu" the run opens at 0 and closes at 7, so the next round starts
        // at 10, finds neither marker and returns true.
        pos = close + 3;
    }
}

// The codes by section pattern, checked to name each stored code once.
std::map<int, std::string> PatternsByCode(const SectionList* lists, size_t count, const std::string& rest) {
    // Filled first from the lists and then from the default. The checks in here are EXPECT and not
    // ASSERT, since ASSERT returns without a value and cannot be used in a function that returns
    // one.
    std::map<int, std::string> out;
    // emplace does not overwrite, so its second member is false when a code was already named by
    // this row or an earlier one, and the message gives that code.
    for (size_t i = 0; i < count; ++i)
        for (int code : lists[i].codes) EXPECT_TRUE(out.emplace(code, lists[i].sections).second) << code;
    // Codes that the lists already named keep their pattern, as emplace leaves them alone. The
    // help lists name 28 codes, so the other 146 receive the default. An empty default means that
    // the lists must name every code themselves.
    if (!rest.empty())
        for (int code : kStoredOrder) out.emplace(code, rest);
    // Shows a code missing from the lists when there is no default, and with a default a listed
    // code that is not stored at all, which would make the map larger than 174.
    EXPECT_EQ(out.size(), kStoredOrder.size());
    return out;
}

// GoogleTest creates a new fixture object for each test, so every test has a host of its own and
// no entries built by another test.
class EngineeringUnits : public ::testing::Test {
protected:
    void SetUp() override { host.RegisterAll(); }

    // The stored entries as (code, description, help), in stored order.
    struct Stored {
        // Index under which the entry is stored; BuildEntries checks that it equals the entry's
        // own Value.
        int code;
        std::string description;
        std::string help;
    };
    // Builds the variable again on each call and copies its entries out in the order in which
    // Indexed yields them. Tests that look entries up by code move the result into a map, which
    // loses that order.
    std::vector<Stored> BuildEntries() {
        std::vector<Stored> out;
        for (const auto& [index, entry] : Indexed(Build(host, u"units_code")["TypeInfo"]["EnumEntry"])) {
            // The code is written twice, as the entry's Value and as the index it is put under.
            // Checking it here lets the other tests use the index alone.
            EXPECT_EQ(entry["Value"], index);
            // get throws when a value is not a string, so a description or help of another type
            // fails the test instead of being converted.
            out.push_back({index, entry["Description"].get<std::string>(), entry["Help"].get<std::string>()});
        }
        return out;
    }

    // Protected through the fixture, as the test bodies are classes derived from it.
    Host host{Host::DefaultLibraryPath()};
};

TEST_F(EngineeringUnits, TypeAndStoredOrder) {
    nlohmann::json type = Build(host, u"units_code")["TypeInfo"];
    EXPECT_EQ(type["TypeCode"], TYPE_ENUMERATED);
    EXPECT_EQ(type["Size"], 1);
    // The bound is the highest stored code, 253, not the number of entries, which is 174.
    EXPECT_EQ(type["EnumUpperBound"], 253);
    std::vector<int> codes;
    for (const auto& [index, entry] : Indexed(type["EnumEntry"])) codes.push_back(index);
    EXPECT_EQ(codes.size(), 174u);
    // Compares order as well as content: two codes that change places fail here, while the set
    // comparison of the next test would still hold.
    EXPECT_EQ(codes, kStoredOrder);
}

TEST_F(EngineeringUnits, CodesPresentAndAbsent) {
    std::set<int> stored;
    for (const Stored& e : BuildEntries()) stored.insert(e.code);
    using Ranges = std::vector<std::pair<int, int>>;
    // The four ranges hold 155 + 10 + 5 + 4 = 174 codes, the same number that the order test
    // expects.
    std::set<int> expected;
    for (auto [from, to] : Ranges{{1, 155}, {160, 169}, {235, 239}, {250, 253}})
        for (int code = from; code <= to; ++code) expected.insert(code);
    EXPECT_EQ(stored, expected);
    // These are the gaps between the stored ranges, 82 codes, which with the 174 stored ones fill
    // 0 to 255. The comparison above already covers them; the loop names the code that is wrong.
    for (auto [from, to] : Ranges{{0, 0}, {156, 159}, {170, 234}, {240, 249}, {254, 255}})
        for (int code = from; code <= to; ++code) EXPECT_EQ(stored.count(code), 0u) << code;
    // Every code that a units variable copies has an entry.
    for (auto [from, to] : Ranges{{1, 14}, {15, 19}, {22, 31}, {32, 35}, {40, 43}, {46, 46}, {50, 53}, {57, 58},
                                  {60, 65}, {70, 88}, {91, 99}, {104, 104}, {110, 113}, {124, 124}, {130, 138},
                                  {166, 168}, {235, 235}, {237, 239}, {253, 253}})
        for (int code = from; code <= to; ++code) EXPECT_EQ(stored.count(code), 1u) << code;
}

TEST_F(EngineeringUnits, EnglishPartsOfEveryEntry) {
    std::vector<Stored> stored = BuildEntries();
    // Has to stop the test on a difference, because the loop indexes kEnglishParts by the position
    // of the stored entry and would read past its end if more entries were stored.
    ASSERT_EQ(stored.size(), std::size(kEnglishParts));
    for (size_t i = 0; i < stored.size(); ++i) {
        const EnglishParts& e = kEnglishParts[i];
        SCOPED_TRACE(e.code);
        EXPECT_EQ(stored[i].code, e.code);
        EXPECT_EQ(Split(stored[i].description).english, U8(e.symbol));
        // With a null long name the whole help has to be empty, not only its English part. That is
        // so for codes 151 and 250 to 253.
        if (e.longName)
            EXPECT_EQ(Split(stored[i].help).english, U8(e.longName));
        else
            EXPECT_EQ(stored[i].help, "");
    }
}

TEST_F(EngineeringUnits, WholeTexts) {
    std::map<int, Stored> byCode;
    // Keyed by code because kWholeTexts is a selection and does not line up with the stored
    // positions.
    for (const Stored& e : BuildEntries()) byCode.emplace(e.code, e);
    for (const WholeTexts& w : kWholeTexts) {
        SCOPED_TRACE(w.code);
        // Comes before the lookups because operator[] would insert a blank entry for an absent
        // code, and the failure would then look like a wrong text.
        ASSERT_EQ(byCode.count(w.code), 1u);
        EXPECT_EQ(byCode[w.code].description, U8(w.description));
        EXPECT_EQ(byCode[w.code].help, U8(w.help));
    }
    // Like the French symbols of codes 1 and 238, that of code 239 writes the digit zero.
    EXPECT_EQ(Split(byCode[239].description).Of("fr"), U8(u"mmH20 (4°C)"));
}

// D10: the sections the device data leaves open are ours, in plain words, in the same patterns.
TEST_F(EngineeringUnits, SectionPatternsByCode) {
    // The empty last argument means no default: each code must stand in kDescriptionSections. For
    // the helps "fr,de,kt" is the default and only the exceptions are listed.
    std::map<int, std::string> descriptions = PatternsByCode(kDescriptionSections, std::size(kDescriptionSections), "");
    std::map<int, std::string> helps = PatternsByCode(kHelpSections, std::size(kHelpSections), "fr,de,kt");
    std::vector<int> emptyHelps;
    for (const Stored& e : BuildEntries()) {
        SCOPED_TRACE(e.code);
        // PatternOf keeps two cases apart that Pattern alone would merge: "empty" for no text at
        // all and the empty string for English without sections.
        EXPECT_EQ(PatternOf(e.description), descriptions[e.code]);
        EXPECT_EQ(PatternOf(e.help), helps[e.code]);
        if (e.help.empty()) emptyHelps.push_back(e.code);
    }
    // Collected in stored order, where 151 comes before 250 to 253, so the expected list is
    // written in that order too.
    EXPECT_EQ(emptyHelps, (std::vector<int>{151, 250, 251, 252, 253}));
}

TEST_F(EngineeringUnits, TextsAreWellFormed) {
    for (const Stored& e : BuildEntries()) {
        // An empty help passes all these checks: it has no English text and no sections, so the
        // inner loop does not run.
        for (const std::string& text : {e.description, e.help}) {
            SCOPED_TRACE(std::to_string(e.code) + " " + text);
            EXPECT_TRUE(InCodePage1252(text));
            // Split knows neither of these two sequences, so they would stay inside the text of
            // whatever part they stand in.
            EXPECT_EQ(text.find("|049"), std::string::npos);
            EXPECT_EQ(text.find("|033"), std::string::npos);
            Sections s = Split(text);
            // Accented letters and signs such as "°" may stand only in the "fr" and "de" sections;
            // the English part and the "kt" section are held to ASCII.
            EXPECT_TRUE(IsAscii(s.english));
            // A bar left over after splitting means a marker that Split does not know, or a broken
            // one.
            EXPECT_EQ(s.english.find('|'), std::string::npos);
            for (const auto& [marker, section] : s.sections) {
                SCOPED_TRACE(marker);
                EXPECT_FALSE(section.empty());
                EXPECT_NE(section.front(), ' ');
                EXPECT_NE(section.back(), ' ');
                EXPECT_EQ(section.find('|'), std::string::npos);
                if (marker == "kt") {
                    EXPECT_TRUE(IsAscii(section));
                    // A "kt" section without any marked run is accepted, as in "guramu" for code
                    // 60.
                    EXPECT_TRUE(MarkersPaired(section));
                }
            }
        }
    }
}

TEST_F(EngineeringUnits, KtSectionOfASymbolIsTheMarkedSymbol) {
    std::map<int, Stored> byCode;
    for (const Stored& e : BuildEntries()) byCode.emplace(e.code, e);
    // The two counts guard the lists themselves: the loop below runs over kMarkedSymbolCodes, so a
    // code lost from it would otherwise just go unchecked.
    EXPECT_EQ(kMarkedSymbolCodes.size(), 146u);
    EXPECT_EQ(kPowerSymbols.size(), 24u);
    for (int code : kMarkedSymbolCodes) {
        SCOPED_TRACE(code);
        Sections s = Split(byCode[code].description);
        // The symbol is the English one unless kPowerSymbols has another for the code. Code 11
        // expects ".b.Pa.e." from its English "Pa", while code 15 has "Cuft/min" in English and
        // expects ".b.ft3/min.e.".
        auto power = kPowerSymbols.find(code);
        std::string symbol = power != kPowerSymbols.end() ? U8(power->second) : s.english;
        // Compares the entire section, so text before or after the marked run fails. That is why
        // code 105 with "% .b.sol-wt.e." is not in the list.
        EXPECT_EQ(s.Of("kt"), ".b." + symbol + ".e.");
    }
    // Without "Cu" the normal volumes keep their English symbol.
    EXPECT_EQ(Split(byCode[122].description).Of("kt"), ".b.NmlL/h.e.");
    EXPECT_EQ(Split(byCode[167].description).Of("kt"), ".b.NmlL.e.");
}

TEST_F(EngineeringUnits, LatinRunsInKtSectionOfHelps) {
    // Collected as a set and compared whole, so a help that gains a marked run fails just like one
    // that loses it. A help without a "kt" section gives an empty string and is not added.
    std::set<int> withRuns;
    for (const Stored& e : BuildEntries())
        if (Split(e.help).Of("kt").find(".b.") != std::string::npos) withRuns.insert(e.code);
    EXPECT_EQ(withRuns, kLatinRunHelps);
}

// A units variable holds, under each code it copies, the whole description this table holds.
TEST_F(EngineeringUnits, UnitsVariablesCopyTheWholeDescriptions) {
    struct Case {
        const char16_t* variable;
        std::vector<int> codes;
    };
    // Codes 70 to 88 and then 253, 20 in all, in ascending order as the comparison below needs it.
    std::vector<int> massFlow;
    for (int code = 70; code <= 88; ++code) massFlow.push_back(code);
    massFlow.push_back(253);
    const Case cases[] = {
        {u"temp_digital_units", {32, 33, 34, 35}},
        {u"mass_flow_digital_units", massFlow},
    };
    // Built once from the units table and used as the reference for both variables.
    std::map<int, Stored> table;
    for (const Stored& e : BuildEntries()) table.emplace(e.code, e);
    for (const Case& c : cases) {
        SCOPED_TRACE(U8(c.variable));
        // A map sorts by code, so the comparison checks which codes are copied and not the order
        // in which the variable stores them.
        std::map<int, std::string> copied;
        for (const auto& [code, entry] : Indexed(Build(host, c.variable)["TypeInfo"]["EnumEntry"])) {
            copied[code] = entry["Description"];
            // Only the description is copied; the help stays empty here even for codes whose entry
            // in the table has one.
            EXPECT_EQ(entry["Help"], "") << code;
        }
        std::vector<int> codes;
        for (const auto& [code, description] : copied) {
            codes.push_back(code);
            // A code that the table does not have gets a blank entry from operator[], so its
            // copied description fails the comparison.
            EXPECT_EQ(description, table[code].description) << code;
        }
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_F(EngineeringUnits, FrameCallsInOrder) {
    std::vector<std::string> trace = Trace(host, u"units_code");
    // Writes a text as a JSON string, with its quotes and escapes, which is the form in which the
    // trace shows string arguments.
    auto quoted = [](std::u16string_view t) { return nlohmann::json(U8(t)).dump(); };
    // The type first, then six calls per entry, then the class set.
    ASSERT_EQ(trace.size(), 6 + 6 * kStoredOrder.size() + 16);
    // The type object is fetched again before each put, so the three properties take six lines.
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 6),
              (std::vector<std::string>{"IDDVariable.TypeInfo get", "IDDVarType.TypeCode put 4",
                                        "IDDVariable.TypeInfo get", "IDDVarType.Size put 1",
                                        "IDDVariable.TypeInfo get", "IDDVarType.EnumUpperBound put 253"}));
    // The fifth entry, code 1.
    const WholeTexts& inH2O = *std::find_if(std::begin(kWholeTexts), std::end(kWholeTexts), [](const WholeTexts& w) { return w.code == 1; });
    // Four entries of six calls come before it, so its lines are at offsets 30 to 35. The entry is
    // filled completely before it is put under its index.
    EXPECT_EQ(std::vector<std::string>(trace.begin() + 6 + 4 * 6, trace.begin() + 6 + 5 * 6),
              (std::vector<std::string>{"new DDEnumEntry", "IDDEnumEntry.Value put 1",
                                        "IDDEnumEntry.Description put " + quoted(inH2O.description),
                                        "IDDEnumEntry.Help put " + quoted(inH2O.help), "IDDVariable.TypeInfo get",
                                        "IDDVarType.EnumEntry put 1, <DDEnumEntry>"}));
    // Every entry has the same six calls, its help put even where empty.
    for (size_t i = 0; i < kStoredOrder.size(); ++i) {
        std::string code = std::to_string(kStoredOrder[i]);
        auto first = trace.begin() + 6 + 6 * i;
        SCOPED_TRACE(code);
        EXPECT_EQ(first[0], "new DDEnumEntry");
        EXPECT_EQ(first[1], "IDDEnumEntry.Value put " + code);
        // rfind with position 0 can match only at the start, so this tests the prefix. The texts
        // themselves are compared in other tests.
        EXPECT_EQ(first[2].rfind("IDDEnumEntry.Description put \"", 0), 0u);
        // The prefix ends with the opening quote, so it also holds for an empty help, whose line
        // ends in two quotes.
        EXPECT_EQ(first[3].rfind("IDDEnumEntry.Help put \"", 0), 0u);
        EXPECT_EQ(first[4], "IDDVariable.TypeInfo get");
        EXPECT_EQ(first[5], "IDDVarType.EnumEntry put " + code + ", <DDEnumEntry>");
    }
    std::vector<std::string> classes(trace.end() - 16, trace.end());
    EXPECT_EQ(classes, ClassesTrace({CLASS_LOCAL}));
}

// D1: the second build's entries replace the first's, so the table keeps its 174.
TEST_F(EngineeringUnits, TwoBuildsGiveTheSameResult) {
    std::vector<std::string> first = Trace(host, u"units_code");
    // Taken before the second request, as a copy that the later build cannot change.
    nlohmann::json firstDump = host.Dump(*host.FindEntry(u"units_code"));
    // Runs the request again on the same host, whose variable already holds all entries; the calls
    // have to be the same as on the first run.
    EXPECT_EQ(Trace(host, u"units_code"), first);
    EXPECT_EQ(host.Dump(*host.FindEntry(u"units_code")), firstDump);
    EXPECT_EQ(Indexed(firstDump["attributes"]["TypeInfo"]["EnumEntry"]).size(), 174u);
}

// A failing frame call ends the request with its error; what was set before it stays.
TEST_F(EngineeringUnits, FailingFrameCallEndsTheRequest) {
    // The three fields are compared again in the handler, to show that the error reaches the
    // caller unchanged.
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    // The position of code 151, which is 166, is also the number of entries put before it. It has
    // the first empty help in stored order, so the first help put with an empty string belongs to
    // it.
    const size_t before151 = std::find(kStoredOrder.begin(), kStoredOrder.end(), 151) - kStoredOrder.begin();
    struct FaultCase {
        std::string call;  // the first call with this trace line fails
        // Entries that were already put when the call fails. The entry being worked on does not
        // count, since putting it under its index is its last call: when the put for code 1 fails,
        // the four temperature units remain.
        size_t entriesKept;
        // Whether TypeCode and Size were both put before the failure. EnumUpperBound comes after
        // them, so its failure leaves them set.
        bool typeSet;
    };
    const FaultCase cases[] = {
        {"IDDVarType.TypeCode put 4", 0, false},
        {"IDDVarType.EnumUpperBound put 253", 0, true},
        {"IDDVarType.EnumEntry put 1, <DDEnumEntry>", 4, true},
        {"IDDEnumEntry.Help put \"\"", before151, true},
        {"IDDVarType.EnumEntry put 250, <DDEnumEntry>", 170, true},
        {"IDDClassSet.Member put 5, 0", 174, true},
        {"IDDClassSet.Member put 12, -1", 174, true},
    };
    // A full run on the fixture's host, used only to find at which call each case has to fail.
    const std::vector<std::string> trace = Trace(host, u"units_code");
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.call);
        auto at = std::find(trace.begin(), trace.end(), c.call);
        // Stops the test before a fault is set when no line matches, as a position taken from the
        // end of the trace would hit no call.
        ASSERT_NE(at, trace.end());
        // A new host for each case, so that the entries counted afterwards come from the failed
        // request and not from an earlier complete one.
        Host fresh(Host::DefaultLibraryPath());
        fresh.RegisterAll();
        Entry* entry = fresh.FindEntry(u"units_code", ITEM_VARIABLE);
        // Holds a reference to the object, so its address cannot be reused while the pointer
        // comparison after the request still depends on it.
        ComPtr<IUnknown> object = entry->object;
        // Calls are counted from 1 and trace offsets from 0, hence the added one. The put of
        // TypeCode is at offset 1 and so is call 2; the put of the entry for code 1 is at offset
        // 35 and so is call 36.
        Recorder::Get().FailAt(at - trace.begin() + 1, injected);
        try {
            fresh.Compute(*entry);
            // Reached only when Compute returns normally. It records a failure without throwing,
            // so the remaining checks and cases still run.
            ADD_FAILURE() << "the request must fail";
        } catch (const ComError& e) {
            EXPECT_EQ(e.Info().number, injected.number);
            EXPECT_EQ(e.Info().source, injected.source);
            EXPECT_EQ(e.Info().description, injected.description);
        }
        // The recorder is shared by all hosts, so the fault is removed before the dump below and
        // before the next case.
        Recorder::Get().ClearFault();
        // The failed request leaves the same object in the entry, holding what was set so far; it
        // is neither replaced nor released.
        EXPECT_EQ(entry->object, object);
        // The error reaches the caller as an exception only, and the host receives no message
        // about it.
        EXPECT_TRUE(fresh.Messages().empty());
        nlohmann::json a = fresh.Dump(*entry)["attributes"];
        std::vector<int> codes;
        for (const auto& [index, value] : Indexed(a["TypeInfo"]["EnumEntry"])) codes.push_back(index);
        // The kept entries have to be exactly the first ones of the stored order. For the put of
        // code 250 that is 170 entries, ending with code 160.
        EXPECT_EQ(codes, std::vector<int>(kStoredOrder.begin(), kStoredOrder.begin() + c.entriesKept));
        if (c.typeSet) {
            EXPECT_EQ(a["TypeInfo"]["TypeCode"], TYPE_ENUMERATED);
            EXPECT_EQ(a["TypeInfo"]["Size"], 1);
        }
        // Holds for the last case too: the put that fails there is the one that would have set
        // member 12 to -1, so no member is true yet.
        EXPECT_TRUE(TrueMembers(a["ClassSet"]["Member"]).empty());
    }
}

}  // namespace
}  // namespace engineering_units_test
}  // namespace qz::items_test
