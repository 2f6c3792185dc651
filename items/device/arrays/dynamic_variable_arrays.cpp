// Builders of the dynamic-variable arrays: PV, SV, TV and QV, and analog output 1, lead to the
// collection of the quantity that is assigned to them when the array is built.
#include "items/builders.h"
#include "items/device/arrays/device_variables.h"

namespace qz::component::arrays {

namespace dynamic_variable_arrays {
namespace {

constexpr std::u16string_view PrimaryText = u"PV";

}  // namespace
}  // namespace dynamic_variable_arrays

// The SV is reached through the secondary-variable collections, the others through the first ones.
void dynamic_variables(ArrayBuilder& a) {
    a.NewElements();
    a.ElementFrom(1, u"transmitter_variables", IndexValueOf(u"primary_variable_code"), VariablesFileAt(3195, 28),
                  dynamic_variable_arrays::PrimaryText);
    a.ElementFrom(2, u"transmitter_variables_1", IndexValueOf(u"secondary_variable_code"), VariablesFileAt(3196, 30),
                  u"SV|fr|SV|de|SV|kt|.b.SV.e.");
    a.ElementFrom(3, u"transmitter_variables", IndexValueOf(u"tertiary_variable_code"), VariablesFileAt(3197, 28),
                  u"TV|fr|TV|de|TV|kt|.b.TV.e.");
    a.ElementFrom(4, u"transmitter_variables", IndexValueOf(u"fourth_variable_code"), VariablesFileAt(3199, 29),
                  u"QV");
}

// Analog output 1 carries the PV.
void ao_array(ArrayBuilder& a) {
    a.NewElements();
    a.ElementFrom(1, u"dynamic_variables", IndexConstant(1), VariablesFileAt(3228, 30), dynamic_variable_arrays::PrimaryText);
}

}  // namespace qz::component::arrays
