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
// The volume codes of the engineering units, then the special unit.
constexpr family::UnitCode VolumeUnitCodes[] = {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253};

constexpr Format MassFlowLadder = Format::Ladder(u"mass_flow_upper_sensor_limit");
constexpr Format VolumeFlowLadder = Format::Ladder(u"vol_flow_upper_sensor_limit");

}  // namespace
}  // namespace totalizer_variables

void mtot_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Mass totl unit|fr|Unité total masse|de|Einh.Masse total|kt|situryou to-taru tanni", 253, totalizer_variables::MassUnitCodes, ReadOnly);
}

void mtot_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::MassTotalLabel, totalizer_variables::MassFlowLadder);
}

void minv_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Mass inventory|fr|Total gén en masse|de|Ges.zählg.Masse|kt|situryou innbenntori-", totalizer_variables::MassFlowLadder);
}

void vtot_digital_units(VarBuilder& v) {
    family::DigitalUnits(v, family_texts::UnitHelp, u"Vol flo totl unit|fr|Unité total en vol|de|Volumen total|kt|taiseki ryuuryou to-taru tanni", 253, totalizer_variables::VolumeUnitCodes, ReadOnly);
}

void vtot_digital_value(VarBuilder& v) {
    family::DigitalValue(v, u"Vol totl|fr|Total en vol|de|Ges.Volumenfluß|kt|taiseki to-taru", totalizer_variables::VolumeFlowLadder);
}

void vinv_digital_value(VarBuilder& v) {
    family::DigitalValue(v, family_texts::VolumeInventoryLabel, totalizer_variables::VolumeFlowLadder);
}

}  // namespace qz::component::vars
