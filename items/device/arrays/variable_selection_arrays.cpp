// Builders of the arrays of the device-variable codes that a selection may take: the PV, SV, TV and
// QV assignments (the QV array also serves the burst variables) and the process comparators.
#include <initializer_list>

#include "items/builders.h"
#include "items/device/arrays/device_variables.h"

namespace qz::component::arrays {

namespace variable_selection_arrays {
namespace {

// A code that the selection offers, with the position of its element reference in the variables file.
struct Choice {
    DeviceVariableCode code;
    int line;
    int column;
};

// Each element takes, when the array is built, the item that transmitter_variables holds under its code.
void Choices(ArrayBuilder& a, std::initializer_list<Choice> choices) {
    a.NewElements();
    for (const Choice& c : choices)
        a.ElementFrom(c.code, u"transmitter_variables", IndexConstant(c.code), VariablesFileAt(c.line, c.column),
                      DeviceVariableText(c.code));
}

}  // namespace
}  // namespace variable_selection_arrays

void pv_array(ArrayBuilder& a) {
    variable_selection_arrays::Choices(a, {{DEVVAR_MASS_FLOW, 2991, 33},
                {DEVVAR_TEMPERATURE, 2992, 33},
                {DEVVAR_DENSITY, 2993, 33},
                {DEVVAR_VOLUME_FLOW, 2994, 33},
                {DEVVAR_DRIVE_GAIN, 2995, 33},
                {DEVVAR_EXTERNAL_PRESSURE, 2996, 37},
                {DEVVAR_EXTERNAL_TEMPERATURE, 2997, 33},
                {DEVVAR_GSV_FLOW, 2998, 37}});
}

void sv_array(ArrayBuilder& a) {
    variable_selection_arrays::Choices(a, {{DEVVAR_MASS_FLOW, 3007, 33},
                {DEVVAR_TEMPERATURE, 3008, 33},
                {DEVVAR_DENSITY, 3009, 33},
                {DEVVAR_VOLUME_FLOW, 3010, 33},
                {DEVVAR_DRIVE_GAIN, 3011, 33},
                {DEVVAR_EXTERNAL_PRESSURE, 3012, 37},
                {DEVVAR_EXTERNAL_TEMPERATURE, 3013, 33},
                {DEVVAR_GSV_FLOW, 3014, 29}});
}

// The TV may be one of the three flow rates only.
void tv_array(ArrayBuilder& a) {
    variable_selection_arrays::Choices(a, {{DEVVAR_MASS_FLOW, 3034, 33},
                {DEVVAR_VOLUME_FLOW, 3035, 33},
                {DEVVAR_GSV_FLOW, 3036, 29}});
}

void qv_array(ArrayBuilder& a) {
    variable_selection_arrays::Choices(a, {{DEVVAR_MASS_FLOW, 3072, 32},
                {DEVVAR_TEMPERATURE, 3073, 32},
                {DEVVAR_MASS_TOTAL, 3074, 32},
                {DEVVAR_DENSITY, 3075, 32},
                {DEVVAR_MASS_INVENTORY, 3076, 32},
                {DEVVAR_VOLUME_FLOW, 3077, 32},
                {DEVVAR_VOLUME_TOTAL, 3078, 32},
                {DEVVAR_VOLUME_INVENTORY, 3079, 32},
                {DEVVAR_TUBE_FREQUENCY, 3080, 32},
                {DEVVAR_DRIVE_GAIN, 3081, 32},
                {DEVVAR_METER_TEMPERATURE, 3082, 32},
                {DEVVAR_LEFT_PICKOFF, 3083, 32},
                {DEVVAR_RIGHT_PICKOFF, 3084, 32},
                {DEVVAR_BOARD_TEMPERATURE, 3085, 32},
                {DEVVAR_EXTERNAL_PRESSURE, 3086, 32},
                {DEVVAR_EXTERNAL_TEMPERATURE, 3087, 32},
                {DEVVAR_GSV_FLOW, 3088, 37},
                {DEVVAR_GSV_TOTAL, 3089, 31},
                {DEVVAR_GSV_INVENTORY, 3090, 31},
                {DEVVAR_LIVE_ZERO, 3091, 31}});
}

void transmitter_variables_codes(ArrayBuilder& a) {
    variable_selection_arrays::Choices(a, {{DEVVAR_MASS_FLOW, 3134, 33},
                {DEVVAR_TEMPERATURE, 3135, 33},
                {DEVVAR_MASS_TOTAL, 3136, 33},
                {DEVVAR_DENSITY, 3137, 33},
                {DEVVAR_MASS_INVENTORY, 3138, 33},
                {DEVVAR_VOLUME_FLOW, 3139, 33},
                {DEVVAR_VOLUME_TOTAL, 3140, 33},
                {DEVVAR_VOLUME_INVENTORY, 3141, 33},
                {DEVVAR_TUBE_FREQUENCY, 3142, 33},
                {DEVVAR_DRIVE_GAIN, 3143, 33},
                {DEVVAR_METER_TEMPERATURE, 3144, 33},
                {DEVVAR_LEFT_PICKOFF, 3145, 33},
                {DEVVAR_RIGHT_PICKOFF, 3146, 33},
                {DEVVAR_BOARD_TEMPERATURE, 3147, 33},
                {DEVVAR_EXTERNAL_PRESSURE, 3149, 42},
                {DEVVAR_EXTERNAL_TEMPERATURE, 3150, 42},
                {DEVVAR_GSV_FLOW, 3151, 42},
                {DEVVAR_GSV_TOTAL, 3152, 42},
                {DEVVAR_GSV_INVENTORY, 3153, 42},
                {DEVVAR_LIVE_ZERO, 3154, 42}});
}

}  // namespace qz::component::arrays
