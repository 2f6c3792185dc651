// Builders of the user-defined mass and volume units: base unit and base time unit (entries taken from
// the engineering-unit table each time they are built), conversion factor, and the names of the
// user-defined flow and total units.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "items/builders.h"

namespace qz::component::vars {

namespace user_unit_variables {
namespace {

// Fills in the variables from which a special flow unit is put together, once for mass and once
// for volume: a base unit, a base time, a divider, and a name each for rate and total. Every
// public function hands its texts, and for base units its codes, to BaseUnit, ConversionFactor or
// UnitText, and these helpers make the actual calls on the builder. The mass and volume functions
// mirror each other, so a change in a helper reaches both sides. Nothing is kept between calls;
// the results go into the VarBuilder passed in.
constexpr std::u16string_view UnitTable = u"units_code";

// Time units, seconds first.
constexpr std::initializer_list<int32_t> TimeCodes = {51, 50, 52, 53};
// This is the largest code in TimeCodes, not the number of entries: there are four codes, but the
// bound is 53. A higher code added to the list needs this value raised with it.
constexpr int32_t TimeUpperBound = 53;

// Shared by sp_mass_time and sp_volume_time, so an edit shows in both. The English text stands
// first without a tag, and each translation follows its own tag, such as |de|.
constexpr std::u16string_view TimeHelp = u"A standard unit of time (seconds, minutes, hours, or days) that serves as the time component in a special unit.|de|Grundeinheit für Zeit (Sekunden, Minuten, Stunden oder Tage) zum Aufbau einer Spezialeinheit.|fr|Unité de temps standard (seconde, minute, heure ou jour) servant de composante de temps pour l'unité spéciale.";

// A base unit: help, class, label, enumerated type, then one entry per code, its text taken from
// the unit table.
void BaseUnit(VarBuilder& v, std::u16string_view help, std::u16string_view label, int32_t upperBound,
              std::initializer_list<int32_t> codes) {
    v.Help(help);
    v.Classes({CLASS_CORRECTION});
    v.Label(label);
    v.EnumType(upperBound);
    // Entries are added in list order, which need not be numeric: for the time units, code 51 goes
    // in before 50. Only the code is given here, so it must have an entry in the table that
    // UnitTable names.
    for (int32_t code : codes) v.BorrowedEnum(UnitTable, code);
    v.Handling(ReadWrite);
}

// A conversion factor: the divider of the base unit.
void ConversionFactor(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_CORRECTION});
    v.Label(label);
    // The format has a precision but no width: 2.5 is written as 2.5000, and a divider below
    // 0.00005 would appear as 0.0000.
    v.FloatType(u".4f");
    v.Handling(ReadWrite);
}

// The name of a user-defined flow or total unit: eight characters.
void UnitText(VarBuilder& v, std::u16string_view help, std::u16string_view label) {
    v.Help(help);
    v.Classes({CLASS_DEVICE});
    v.Label(label);
    // The length matches the "1 to 8 character" wording in the help texts of all four callers, so
    // the number and those texts have to change together.
    v.TextType(TYPE_ASCII, 8);
    v.Handling(ReadWrite);
}

}  // namespace
}  // namespace user_unit_variables

// The codes run from 60 to 65 without a gap, and the last one is also passed as the upper bound. A
// code above 65 means changing both arguments.
void sp_mass(VarBuilder& v) {
    user_unit_variables::BaseUnit(v, u"A standard engineering unit that serves as the mass component in a special unit.|de|Grundeinheit für Masse zum Aufbau einer Spezialeinheit.|fr|Unité standard servant de composante de masse pour l'unité spéciale.", u"Base mass unit|de|Grundeinheit Masse|fr|Unt de base masse", 65,
                                     {60, 61, 62, 63, 64, 65});
}

void sp_mass_time(VarBuilder& v) {
    user_unit_variables::BaseUnit(v, user_unit_variables::TimeHelp, u"Base mass time|de|Zeitbasis Masse|fr|Unt de temps masse",
                                     user_unit_variables::TimeUpperBound, user_unit_variables::TimeCodes);
}

void sp_mass_fact(VarBuilder& v) {
    user_unit_variables::ConversionFactor(v, u"A programmable divider for the base mass unit in a special unit.", u"Mass flo conv factr|de|Faktor Masse->Spezial|fr|fact conv masse");
}

void sp_mass_rate_text(VarBuilder& v) {
    user_unit_variables::UnitText(v, u"A 1 to 8 character description of a special unit of flow.|de|Text für Durchfluß-Spezialeinheit (Masse). Maximal 8 Zeichen.|fr|Symbole de 1 à 8 caractères décrivant une unité de débit massique spéciale.",
                                     u"Mass flo text|de|Spezialeinh.Masse|fr|Symb débit masse");
}

void sp_mass_total_text(VarBuilder& v) {
    user_unit_variables::UnitText(v, u"A 1 to 8 character description of a special unit of mass, which is based on the special unit of flow to represent total.|de|Text für Zähler-Spezialeinheit (Masse), die auf der Durchfluß-Spezialeinheit (Masse) basiert.|fr|Symbole de 1 à 8 caractères décrivant une unité de masse spéciale, laquelle est basée sur l'unité spéciale de débit massique, pour représenter le total en masse.", u"Mass totl text|de|Spezialeinh.Masse Zähler|fr|Symb total masse");
}

// The nine codes have gaps (43 is followed by 46, then 112, then 166), so they are listed one by
// one and cannot be replaced by a range up to the bound of 168.
void sp_volume(VarBuilder& v) {
    user_unit_variables::BaseUnit(v, u"A standard engineering unit that serves as the volume component in a special unit.|de|Grundeinheit für Volumen zum Aufbau einer Spezialeinheit.|fr|Unité standard servant de composante de volume pour l'unité spéciale.", u"Base vol unit|de| Grundeinheit Vol.|fr|Unt de base vol", 168,
                                     {40, 41, 42, 43, 46, 112, 166, 167, 168});
}

void sp_volume_time(VarBuilder& v) {
    user_unit_variables::BaseUnit(v, user_unit_variables::TimeHelp, u"Base vol time|de|Zeitbasis Vol|fr|Unt de temps vol",
                                     user_unit_variables::TimeUpperBound, user_unit_variables::TimeCodes);
}

void sp_volume_fact(VarBuilder& v) {
    user_unit_variables::ConversionFactor(v, u"A programmable divider for the base volume unit in a special unit.", u"Vol flo conv factr|de|Faktor Vol.->Spezial |fr|Fact conv vol");
}

void sp_volume_rate_text(VarBuilder& v) {
    user_unit_variables::UnitText(v, u"A 1 to 8 character description of a special unit of flow.|de|Text für Durchfluß-Spezialeinheit (Volumen). Maximal 8 Zeichen.|fr|Symbole de 1 à 8 caractères décrivant une unité de débit volumique spéciale.",
                                     u"Vol flo text|de|Spezialeinheit Vol.|fr|Symb débit vol");
}

// The name of the total is a text of its own. No call here derives it from the name set through
// sp_volume_rate_text, so changing one leaves the other as it was.
void sp_volume_total_text(VarBuilder& v) {
    user_unit_variables::UnitText(v, u"A 1 to 8 character description of a special unit of volume, which is based on the special unit of flow to represent total.|de|Text für Zähler-Spezialeinheit (Volumen), die auf der Durchfluß-Spezialeinheit (Volumen) basiert.|fr|Symbole de 1 à 8 caractères décrivant une unité de volume spéciale, laquelle est basée sur l'unité spéciale de débit volumique, pour représenter le total en volume.", u"Vol totl text|de|Spezialeinh.Vol.Zähler|fr|Symb total vol");
}

}  // namespace qz::component::vars
