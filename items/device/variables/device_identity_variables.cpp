// The device's identity among the universal variables: its device-type code and its own model list.
#include "items/builders.h"
#include "items/device/device_identity.h"
#include "items/library/tables/code_table.h"
#include "items/library/universal_texts.h"

namespace qz::component::vars {

namespace device_identity_variables {
namespace {

// The device itself, under its own device-type code.
constexpr tables::CodeEntry KorvelModels[] = {
    {kDeviceTypeCode, u"Model 5170K|de|Modell 5170K|fr|Modèle 5170K"},
};

}  // namespace
}  // namespace device_identity_variables

void device_type(VarBuilder& v) {
    v.Help(universal_texts::DeviceTypeHelp);
    v.Label(u"Model|fr|Type d'instrument|de|Gerätetyp|kt|moderu");
    v.Handling(ReadOnly);
    v.Classes({CLASS_HART});
    v.EnumType(kDeviceTypeCode);
    v.Enum(kDeviceTypeCode, u"5170K Analog|de|5170K Abgleich|fr|5170K");
}

void korvel_model_code(VarBuilder& v) { tables::CodeTable(v, kDeviceTypeCode, device_identity_variables::KorvelModels); }

}  // namespace qz::component::vars
