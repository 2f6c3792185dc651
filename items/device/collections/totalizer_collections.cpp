// Builders of the totalizer collections: the mass total, mass inventory, volume total and volume
// inventory, each with the digital-value members, where the placeholders stand for what a
// totalizer lacks (cutoff, damping, sensor serial number, sensor limits, minimum span).
#include "items/builders.h"
#include "items/device/collections/standard_member_set.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::collections {
namespace totalizer_collections {
namespace {

constexpr MemberVariables MassTotalVariables = UnitAndValueVariables(u"mtot_digital_units", u"mtot_digital_value");
constexpr MemberVariables MassInventoryVariables = UnitAndValueVariables(u"mtot_digital_units", u"minv_digital_value");
constexpr MemberVariables VolumeTotalVariables = UnitAndValueVariables(u"vtot_digital_units", u"vtot_digital_value");
constexpr MemberVariables VolumeInventoryVariables = UnitAndValueVariables(u"vtot_digital_units", u"vinv_digital_value");

}  // namespace
}  // namespace totalizer_collections

void mass_total(CollectionBuilder& c) {
    UnitAndValueCollection(c, family_texts::MassTotalLabel, totalizer_collections::MassTotalVariables);
}

void mass_inventory(CollectionBuilder& c) {
    UnitAndValueCollection(c, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-", totalizer_collections::MassInventoryVariables);
}

void volume_total(CollectionBuilder& c) {
    UnitAndValueCollection(c, u"Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru", totalizer_collections::VolumeTotalVariables);
}

void volume_inventory(CollectionBuilder& c) {
    UnitAndValueCollection(c, family_texts::VolumeInventoryLabel, totalizer_collections::VolumeInventoryVariables);
}

}  // namespace qz::component::collections
