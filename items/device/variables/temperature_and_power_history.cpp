// Builders of the temperature history of sensor and electronics, the resistances of the resistance
// thermometers and the power history: read-only readings of the device.
#include <string_view>

#include "items/builders.h"

namespace qz::component::vars {
namespace temperature_and_power_history {
namespace {

// The unit is a constant text, so these readings stay labelled in degrees Celsius; nothing here
// links them to the unit chosen in temp_digital_units.
constexpr std::u16string_view TemperatureUnit = u"degC" u"|fr|°C" u"|de|°C" u"|kt|.b.degC.e.";
constexpr std::u16string_view ResistanceUnit = u"ohm" u"|de|Ohm" u"|kt|.b.ohm.e.";
// Two decimals in a field at least six characters wide: 23.456 becomes 23.46 with one leading
// blank. The width is a minimum, so a longer value such as -100.25 is not cut.
constexpr std::u16string_view HistoryFormat = u"6.2f";

// Label, classes, type with its display format, read-only handling, then the constant unit.
void Reading(VarBuilder& v, std::u16string_view label, std::u16string_view unit) {
    v.Label(label);
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    v.FloatType();
    v.DisplayFormat(HistoryFormat);
    v.Handling(ReadOnly);
    // Every reading has a unit, hence the parameter; Count sets none and leaves that to its
    // caller.
    v.ConstantUnit(unit);
}

// A count of the power history: label, classes, an unsigned type of the size, read-only handling.
void Count(VarBuilder& v, std::u16string_view label, int16_t size) {
    v.Label(label);
    v.Classes({CLASS_DYNAMIC, CLASS_INPUT});
    // The size limits the range: two bytes reach 65535, four bytes 4294967295. It has to match the
    // width of the value the device delivers.
    v.UnsignedType(size);
    v.Handling(ReadOnly);
}

}  // namespace
}  // namespace temperature_and_power_history

void Average_sensor_temp(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Avg Sensor Temp" u"|de|Mittlere Sensor Temp" u"|fr|Temp moy capteur",
                                           temperature_and_power_history::TemperatureUnit);
}

void Minimum_sensor_temp(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Min Sensor Temp" u"|de|Min Sensor Temp" u"|fr|Temp mini capteur",
                                           temperature_and_power_history::TemperatureUnit);
}

void Maximum_sensor_temp(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Max Sensor Temp" u"|de|Max Sensor Temp" u"|fr|Temp maxi capteur",
                                           temperature_and_power_history::TemperatureUnit);
}

void Average_electronics_temp(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Avg Elect Temp" u"|de|Mittlere Elektr Temp" u"|fr|Temp moy électr",
                                           temperature_and_power_history::TemperatureUnit);
}

void Minimum_electronics_temp(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Min Elect Temp" u"|de|Min Elektr Temp" u"|fr|Temp mini électr",
                                           temperature_and_power_history::TemperatureUnit);
}

void Wire_RTD_resistance(VarBuilder& v) {
    // The three resistances differ from the temperatures only in the unit passed. A Pt100, as the
    // translated labels call it, has 100 ohm at 0 °C, shown as 100.00, which just fills the six
    // places.
    temperature_and_power_history::Reading(v, u"Wire RTD" u"|de|Leitungs Pt100" u"|fr|Pt100 conducteur",
                                           temperature_and_power_history::ResistanceUnit);
}

void Meter_RTD_resistance(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Meter RTD" u"|de|Sensor Pt100" u"|fr|Pt100 boîtier",
                                           temperature_and_power_history::ResistanceUnit);
}

void Line_RTD_resistance(VarBuilder& v) {
    temperature_and_power_history::Reading(v, u"Line RTD" u"|de|Rohr Pt100" u"|fr|Pt100 ligne",
                                           temperature_and_power_history::ResistanceUnit);
}

void Power_cycle_count(VarBuilder& v) {
    // A plain number of events, so no unit is added after Count.
    temperature_and_power_history::Count(v, u"Power cycle count" u"|de|Spannung Ein/Aus Zählung" u"|fr|Nb mises sous tension", 2);
}

void Power_on_time(VarBuilder& v) {
    // Four bytes because the time is counted in seconds: two bytes would end at 65535 s, about 18
    // hours.
    temperature_and_power_history::Count(v, u"Power on time" u"|de|Spannung Einschaltzeit" u"|fr|Temps sous tension", 4);
    // Set after Count, which keeps the order used by Reading, with the unit last.
    v.ConstantUnit(u"s" u"|kt|.b.s.e.");
}

}  // namespace qz::component::vars
