// The setup menus of bubble remediation, gas standard volume and the local display's functions.
#include "items/builders.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds three setup menus, each by setting a label with tagged translations and then handing over
// all rows in one Entries call. The rows name variables by string and ask for DisplayValue, while
// review_calibration_info lists several of the same variables with DisplayValueReadOnly. The
// functions share no state and touch only the builder they are given.
void TBR_feature_setup(MenuBuilder& m) {
    // The first text carries no language tag; each later one follows its own tag, so the order of
    // languages may differ from label to label.
    m.Label(u"Transient Bubble Remediation|de|Gasblasen Korrektur|fr|TBR");
    // These four rows recur in the same order in review_calibration_info. The names are plain
    // strings, so the compiler will not notice if a rename reaches only one of the two lists.
    m.Entries({VariableRow(u"varEnable_TBR", MenuQualifiers::DisplayValue),
               VariableRow(u"varTBR_Threshold", MenuQualifiers::DisplayValue),
               VariableRow(u"varTBR_Timeout", MenuQualifiers::DisplayValue),
               VariableRow(u"varTBR_Last_Measured_Value", MenuQualifiers::DisplayValue)});
}

void Gas_volume_standard_setup(MenuBuilder& m) {
    m.Label(u"Gas Standard Volume|de|Gas Standard Volumen|fr|Vol gaz aux cond de base");
    // varEnable_GSV and the five varSpecial_Units rows are repeated in review_calibration_info;
    // the density, cutoff, flow unit and total unit rows are not.
    m.Entries({VariableRow(u"varEnable_GSV", MenuQualifiers::DisplayValue),
               VariableRow(u"varGas_Density", MenuQualifiers::DisplayValue),
               VariableRow(u"varGas_Standard_Volume_Cutoff", MenuQualifiers::DisplayValue),
               VariableRow(u"varGas_Standard_Volume_Flow_Unit", MenuQualifiers::DisplayValue),
               VariableRow(u"varGas_Standard_Volume_Total_and_Inventory_Unit", MenuQualifiers::DisplayValue),
               VariableRow(u"varSpecial_Units_Base_Volume_Flow_Units_Code", MenuQualifiers::DisplayValue),
               VariableRow(u"varSpecial_Units_Base_Volume_Time_Units_Code", MenuQualifiers::DisplayValue),
               VariableRow(u"varSpecial_Units_Conversion_Number", MenuQualifiers::DisplayValue),
               VariableRow(u"varSpecial_Units_Vol_Flow_String", MenuQualifiers::DisplayValue),
               VariableRow(u"varSpecial_Units_Vol_Total_String", MenuQualifiers::DisplayValue)});
}

void enable_disable_setup(MenuBuilder& m) {
    m.Label(u"Enable/Disable|de|Möglich/Unmöglich|fr|Activer/désactiver");
    // The list is fixed: auto_scroll_rate and off_password_val are added whatever auto_scroll and
    // offline_password hold.
    m.Entries({VariableRow(u"tot_reset", MenuQualifiers::DisplayValue),
               VariableRow(u"tot_startstop_enable", MenuQualifiers::DisplayValue),
               VariableRow(u"auto_scroll", MenuQualifiers::DisplayValue),
               VariableRow(u"auto_scroll_rate", MenuQualifiers::DisplayValue),
               VariableRow(u"offline_menu", MenuQualifiers::DisplayValue),
               VariableRow(u"alarm_menu", MenuQualifiers::DisplayValue),
               VariableRow(u"ack_all", MenuQualifiers::DisplayValue),
               VariableRow(u"offline_password", MenuQualifiers::DisplayValue),
               VariableRow(u"off_password_val", MenuQualifiers::DisplayValue),
               VariableRow(u"Update_Period", MenuQualifiers::DisplayValue),
               VariableRow(u"Backlight_Control", MenuQualifiers::DisplayValue),
               VariableRow(u"Backlight_Intensity", MenuQualifiers::DisplayValue)});
}

}  // namespace qz::component::menus
