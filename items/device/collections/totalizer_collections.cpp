// Builders of the totalizer collections: the mass total, mass inventory, volume total and volume
// inventory, each with the digital-value members, where the placeholders stand for what a
// totalizer lacks (cutoff, damping, sensor serial number, sensor limits, minimum span).
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace totalizer_collections {
namespace {

// The members of a totalizer: its unit (as DIGITAL_UNITS and SENSOR_UNITS) and its value.
consteval MemberVariables TotalizerVariables(std::u16string_view units, std::u16string_view value) {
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

constexpr MemberVariables MassTotalVariables = TotalizerVariables(u"mtot_digital_units", u"mtot_digital_value");
constexpr MemberVariables MassInventoryVariables = TotalizerVariables(u"mtot_digital_units", u"minv_digital_value");
constexpr MemberVariables VolumeTotalVariables = TotalizerVariables(u"vtot_digital_units", u"vtot_digital_value");
constexpr MemberVariables VolumeInventoryVariables = TotalizerVariables(u"vtot_digital_units", u"vinv_digital_value");

// Label, then the members; DIGITAL_VALUE has no description of its own here.
void Totalizer(CollectionBuilder& c, std::u16string_view label, const MemberVariables& variables) {
    c.Label(label);
    StandardMembers(c, variables, u"");
}

}  // namespace
}  // namespace totalizer_collections

void mass_total(CollectionBuilder& c) {
    totalizer_collections::Totalizer(c, family_texts::MassTotalLabel, totalizer_collections::MassTotalVariables);
}

void mass_inventory(CollectionBuilder& c) {
    totalizer_collections::Totalizer(c, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-", totalizer_collections::MassInventoryVariables);
}

void volume_total(CollectionBuilder& c) {
    totalizer_collections::Totalizer(c, u"Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru", totalizer_collections::VolumeTotalVariables);
}

void volume_inventory(CollectionBuilder& c) {
    totalizer_collections::Totalizer(c, family_texts::VolumeInventoryLabel, totalizer_collections::VolumeInventoryVariables);
}

}  // namespace qz::component::collections
