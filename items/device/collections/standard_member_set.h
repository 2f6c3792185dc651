// The standard device-variable member set: the member names that every device-variable collection
// lists, in one order, with their standard descriptions; and the build of such a collection.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "items/builders.h"

namespace qz::component {

// The members in set order: the digital value (DIGITAL_UNITS to MINIMUM_SPAN), the milliamp output
// (ANALOG_UNITS to AO1_CUTOFF) and the frequency output (HZFREQ to UNITS_PULSE).
enum class StandardMember : uint8_t {
    DIGITAL_UNITS,
    DIGITAL_VALUE,
    DIGITAL_CUTOFF,
    DAMPING_VALUE,
    SENSOR_SERIAL_NUMBER,
    SENSOR_UNITS,
    UPPER_SENSOR_LIMIT,
    LOWER_SENSOR_LIMIT,
    MINIMUM_SPAN,
    ANALOG_UNITS,
    ANALOG_VALUE,
    ANALOG_DAMPING,
    UPPER_ENDPOINT_VALUE,
    LOWER_ENDPOINT_VALUE,
    UPPER_RANGE_VALUE,
    LOWER_RANGE_VALUE,
    RANGE_UNITS,
    PERCENT_RANGE,
    ALARM_CODE,
    TRANSFER_FUNCTION,
    AO1_CUTOFF,
    HZFREQ,
    HZRATE,
    PULSES_UNIT,
    UNITS_PULSE
};
inline constexpr size_t StandardMemberCount = 25;

// The forms of the set: a collection lists the digital-value members only (totals, inventories,
// diagnostic quantities), with the milliamp-output members (analog), or all of them (full: flow rates).
enum class MemberForm { DigitalOnly, Analog, Full };
constexpr size_t MemberCount(MemberForm form) {
    switch (form) {
        case MemberForm::DigitalOnly: return size_t(StandardMember::MINIMUM_SPAN) + 1;
        case MemberForm::Analog: return size_t(StandardMember::AO1_CUTOFF) + 1;
        case MemberForm::Full: return StandardMemberCount;
    }
    return 0;
}

struct StandardMemberRow {
    std::u16string_view name;
    std::u16string_view description;
};

// Name and standard description of each member, in set order. DIGITAL_VALUE has no standard
// description: each quantity gives its own.
inline constexpr std::array<StandardMemberRow, StandardMemberCount> StandardMemberSet = {{
    {u"DIGITAL_UNITS", u"Unit|fr|Unité|de|Phys.Einheit"},
    {u"DIGITAL_VALUE", u""},
    {u"DIGITAL_CUTOFF", u"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu"},
    {u"DAMPING_VALUE", u"Damp|fr|Amort|de|Dämpfung|kt|dannpinngu"},
    {u"SENSOR_SERIAL_NUMBER", u"Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e."},
    {u"SENSOR_UNITS", u"Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto"},
    {u"UPPER_SENSOR_LIMIT", u"USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e."},
    {u"LOWER_SENSOR_LIMIT", u"LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e."},
    {u"MINIMUM_SPAN", u"Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann"},
    {u"ANALOG_UNITS", u"AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni"},
    {u"ANALOG_VALUE", u"AO|fr|AO|de|Analogausgang|kt|.b.AO.e."},
    {u"ANALOG_DAMPING", u"AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu"},
    {u"UPPER_ENDPOINT_VALUE", u"AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto"},
    {u"LOWER_ENDPOINT_VALUE", u"AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto"},
    {u"UPPER_RANGE_VALUE", u"URV|fr|VHE|de|Meßende|kt|.b.URV.e."},
    {u"LOWER_RANGE_VALUE", u"LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e."},
    {u"RANGE_UNITS", u"Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni"},
    {u"PERCENT_RANGE", u"% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi"},
    {u"ALARM_CODE", u"AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu"},
    {u"TRANSFER_FUNCTION", u"Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu"},
    {u"AO1_CUTOFF", u"AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA"},
    {u"HZFREQ", u"Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-"},
    {u"HZRATE", u"Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-"},
    {u"PULSES_UNIT", u"Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité"},
    {u"UNITS_PULSE", u"Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion"},
}};

// Descriptions that several quantities give in place of the standard one: DIGITAL_UNITS of a
// secondary-variable collection, and AO1_CUTOFF where it refers to the placeholder variable.
inline constexpr std::u16string_view SecondaryUnitText = u"Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";
inline constexpr std::u16string_view PlaceholderCutoffText = u"AO1 Cutoff|de|Schleichmenge Strom|fr|coup bas débit SA";

// The variable that each member of one quantity's collection refers to. The rows run in set order
// from DIGITAL_UNITS, and their number is the collection's form; both are checked when compiling.
class MemberVariables {
public:
    struct Row {
        StandardMember member;
        std::u16string_view variable;
    };
    consteval MemberVariables(std::initializer_list<Row> rows) {
        for (const Row& row : rows) {
            if (size_t(row.member) != count_) throw "members out of set order";
            variables_[count_++] = row.variable;
        }
        if (count_ != MemberCount(MemberForm::DigitalOnly) && count_ != MemberCount(MemberForm::Analog) &&
            count_ != MemberCount(MemberForm::Full))
            throw "not a form of the member set";
    }
    // The same members, some of them referring to other variables (a secondary-variable form).
    consteval MemberVariables With(std::initializer_list<Row> changes) const {
        MemberVariables changed = *this;
        for (const Row& row : changes) {
            if (size_t(row.member) >= count_) throw "member not in this form";
            changed.variables_[size_t(row.member)] = row.variable;
        }
        return changed;
    }
    constexpr size_t Count() const { return count_; }
    constexpr std::u16string_view operator[](size_t position) const { return variables_[position]; }

private:
    std::array<std::u16string_view, StandardMemberCount> variables_{};
    size_t count_ = 0;
};

// The digital-value members of a quantity that has a unit and a value alone (a total, an inventory,
// the input voltage): the unit as DIGITAL_UNITS and SENSOR_UNITS, the placeholders for the rest.
consteval MemberVariables UnitAndValueVariables(std::u16string_view units, std::u16string_view value) {
    using enum StandardMember;
    return MemberVariables{
        {DIGITAL_UNITS,        units},
        {DIGITAL_VALUE,        value},
        {DIGITAL_CUTOFF,       u"unknown_float"},
        {DAMPING_VALUE,        u"unknown_float"},
        {SENSOR_SERIAL_NUMBER, u"unknown_serial_number"},
        {SENSOR_UNITS,         units},
        {UPPER_SENSOR_LIMIT,   u"unknown_float"},
        {LOWER_SENSOR_LIMIT,   u"unknown_float"},
        {MINIMUM_SPAN,         u"unknown_float"},
    };
}

// A description that one collection gives a member in place of the standard one.
struct MemberText {
    StandardMember member;
    std::u16string_view description;
};

// StandardMembers: NewMembers, then per member of the form, in set order: Member(name, variable,
// description); the description is the standard one unless otherTexts gives another, and
// valueText for DIGITAL_VALUE
void StandardMembers(CollectionBuilder& c, const MemberVariables& variables, std::u16string_view valueText,
                     std::initializer_list<MemberText> otherTexts = {});

// UnitAndValueCollection: Label, then StandardMembers with an empty description for DIGITAL_VALUE
void UnitAndValueCollection(CollectionBuilder& c, std::u16string_view label, const MemberVariables& variables);

}  // namespace qz::component
