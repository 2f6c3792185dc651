// The device-variable codes by which the device numbers its quantities: each code with the
// collections that stand for its quantity and the text that names it.
#pragma once
#include <cstdint>
#include <string_view>

#include "items/engine/source_position.h"
#include "items/device/device_files.h"

namespace qz::component {

enum DeviceVariableCode : int16_t {
    DEVVAR_MASS_FLOW = 0,
    DEVVAR_TEMPERATURE = 1,
    DEVVAR_MASS_TOTAL = 2,
    DEVVAR_DENSITY = 3,
    DEVVAR_MASS_INVENTORY = 4,
    DEVVAR_VOLUME_FLOW = 5,
    DEVVAR_VOLUME_TOTAL = 6,
    DEVVAR_VOLUME_INVENTORY = 7,
    DEVVAR_TUBE_FREQUENCY = 46,
    DEVVAR_DRIVE_GAIN = 47,
    DEVVAR_METER_TEMPERATURE = 48,
    DEVVAR_LEFT_PICKOFF = 49,
    DEVVAR_RIGHT_PICKOFF = 50,
    DEVVAR_BOARD_TEMPERATURE = 51,
    DEVVAR_INPUT_VOLTAGE = 52,
    DEVVAR_EXTERNAL_PRESSURE = 53,
    DEVVAR_EXTERNAL_TEMPERATURE = 55,
    DEVVAR_GSV_FLOW = 62,
    DEVVAR_GSV_TOTAL = 63,
    DEVVAR_GSV_INVENTORY = 64,
    DEVVAR_LIVE_ZERO = 69,
};

// One device variable: its code, the collection of its quantity (element of transmitter_variables),
// the collection through which it is reached as the secondary variable (element of
// transmitter_variables_1) and its name.
struct DeviceVariable {
    DeviceVariableCode code;
    std::u16string_view collection;
    std::u16string_view secondaryCollection;
    std::u16string_view description;
};

// Every device variable of the device, in ascending code; no other value is a device-variable code.
inline constexpr DeviceVariable DeviceVariables[] = {
    {DEVVAR_MASS_FLOW, u"mass_flow", u"mass_flow_sv", u"Mass flo|fr|Débit massique|de|Massefluß"},
    {DEVVAR_TEMPERATURE, u"temperature", u"temperature_sv", u"Temp|fr|Température|de|Temp.dig.Wert"},
    {DEVVAR_MASS_TOTAL, u"mass_total", u"mass_total", u"Mass totl|fr|Total en masse|de|Masse total|kt|situryou to-taru"},
    {DEVVAR_DENSITY, u"density", u"density_sv", u"Dens|fr|Masse volumique|de|Dichte"},
    {DEVVAR_MASS_INVENTORY, u"mass_inventory", u"mass_inventory", u"Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-"},
    {DEVVAR_VOLUME_FLOW, u"vol_flow", u"vol_flow_sv", u"Vol flo|fr|Débit volumique|de|Volumenfluß"},
    {DEVVAR_VOLUME_TOTAL, u"volume_total", u"volume_total", u"Vol totl|fr|Total en vol|de|Gesamt Volumen|kt|taiseki to-taru"},
    {DEVVAR_VOLUME_INVENTORY, u"volume_inventory", u"volume_inventory", u"Vol inventory|fr|Total gén en vol|de|Ges.zähl.Volumen|kt|taiseki innbenntori-"},
    {DEVVAR_TUBE_FREQUENCY, u"tube_freq_collection", u"tube_freq_collection", u"Tube Frequency|de|Messrohrfrequenz|fr|Fréquence tube"},
    {DEVVAR_DRIVE_GAIN, u"drive", u"drive_sv", u"Drive Gain|de|Antrieb|fr|Tension d'excitation"},
    {DEVVAR_METER_TEMPERATURE, u"case_temp_collection", u"case_temp_collection", u"Meter Temp: Velta|de|Gehäusetemp.: Velta|fr|Temp boît. Velta"},
    {DEVVAR_LEFT_PICKOFF, u"tube_amplitude_L_collection", u"tube_amplitude_L_collection", u"LPO|fr|Det G"},
    {DEVVAR_RIGHT_PICKOFF, u"tube_amplitude_R_collection", u"tube_amplitude_R_collection", u"RPO|fr|Det D"},
    {DEVVAR_BOARD_TEMPERATURE, u"board_temp_cpb_collection", u"board_temp_cpb_collection", u"Board Temperature|de|Board Temperatur|fr|Temp. de la carte"},
    {DEVVAR_INPUT_VOLTAGE, u"input_Voltage", u"input_Voltage", u"Input Voltage|de|Eingangsspannung|fr|Tension d'entrée PP"},
    {DEVVAR_EXTERNAL_PRESSURE, u"pressure", u"pressure_sv", u"External Pres|fr|Entrée pression|de|Externer Druck"},
    {DEVVAR_EXTERNAL_TEMPERATURE, u"ext_temperature", u"ext_temperature", u"External Temperature|fr|Température externe|de|Externe Temperatur"},
    {DEVVAR_GSV_FLOW, u"gas_Standard_Volume_Flow", u"gas_Standard_Volume_Flow_SV", u"Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz"},
    {DEVVAR_GSV_TOTAL, u"gas_Standard_Volume_Total", u"gas_Standard_Volume_Total", u"Gas Vol totl|de|Gas Vol SumZähler|fr|Tot par vol gaz"},
    {DEVVAR_GSV_INVENTORY, u"gas_Standard_Volume_Inventory", u"gas_Standard_Volume_Inventory", u"Gas Vol inventory|de|Gas Vol GesZähler|fr|Tot gén vol gaz"},
    {DEVVAR_LIVE_ZERO, u"live_Zero", u"live_Zero_SV", u"Live Zero|de|Nullpunktwert|fr|Débit sous seuil"},
};

// The name of a device variable; a code outside the table is a fault of the definition.
std::u16string_view DeviceVariableText(DeviceVariableCode code);

}  // namespace qz::component
