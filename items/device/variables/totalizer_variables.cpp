// Builders of the totalizers' variables: the mass and volume total units, and the values of the
// mass total, mass inventory, volume total and volume inventory, whose display formats follow the
// upper sensor limit of the flow they count.
#include "items/builders.h"
#include "items/device/variables/process_variable_family.h"
#include "items/device/variables/process_variable_texts.h"

namespace qz::component::vars {
namespace totalizer_variables {
namespace {

// The mass codes of the engineering units, then the special unit.
constexpr family::UnitCode MassUnitCodes[] = {60, 61, 62, 63, 64, 65, 253};

}  // namespace
}  // namespace totalizer_variables

void mtot_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Mass totl unit|fr|Unité total masse|de|Einh.Masse total|kt|situryou to-taru tanni", 253, totalizer_variables::MassUnitCodes, ReadOnly);
}

void mtot_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::MassTotalLabel, family::MassFlowLadder);
}

void minv_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg.Masse|kt|situryou innbenntori-", family::MassFlowLadder);
}

void vtot_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Vol flo totl unit|fr|Unité total en vol|de|Volumen total|kt|taiseki ryuuryou to-taru tanni", 253, family::VolumeUnitCodes, ReadOnly);
}

void vtot_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Vol totl|fr|Total en vol|de|Ges.Volumenfluß|kt|taiseki to-taru", family::VolumeFlowLadder);
}

void vinv_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::VolumeInventoryLabel, family::VolumeFlowLadder);
}

}  // namespace qz::component::vars
