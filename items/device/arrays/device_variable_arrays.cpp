// Builders of the device-variable arrays: each device-variable code leads to the collection of its
// quantity, and through transmitter_variables_1 to its secondary-variable collection where it has one.
#include "items/builders.h"
#include "items/device/arrays/device_variables.h"
#include "platform/error.h"

namespace qz::component {

std::u16string_view DeviceVariableText(DeviceVariableCode code) {
    for (const DeviceVariable& d : DeviceVariables)
        if (d.code == code) return d.description;
    Throw(E_INVALIDARG);
}

}  // namespace qz::component

namespace qz::component::arrays {

namespace device_variable_arrays {
namespace {

// One element per code, in ascending code, referring by identifier to the collection that `column` names.
void DeviceVariableElements(ArrayBuilder& a, std::u16string_view DeviceVariable::*column) {
    a.NewElements();
    for (const DeviceVariable& d : DeviceVariables) a.Element(d.code, d.*column, ITEM_COLLECTION, d.description);
}

}  // namespace
}  // namespace device_variable_arrays

void transmitter_variables(ArrayBuilder& a) { device_variable_arrays::DeviceVariableElements(a, &DeviceVariable::collection); }

void transmitter_variables_1(ArrayBuilder& a) { device_variable_arrays::DeviceVariableElements(a, &DeviceVariable::secondaryCollection); }

}  // namespace qz::component::arrays
