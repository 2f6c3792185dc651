// The three range edit displays of the primary variable.
#include "items/builders.h"
#include "items/device/menus/menu_rows.h"
#include "items/device/menus/menu_texts.h"
#include "items/engine/menu_builder.h"

namespace qz::component::edit_displays {

// Builds three edit displays that all edit through the one pv_range_wao relation, so the range
// values are written together. Two of them also show the sensor limits and minimum span from
// element 1 of dynamic_variables.
void pv_rerange(EditDisplayBuilder& e) {
    e.Label(u"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni");
    e.EditItems({PvRangeRelation()});
    e.DisplayItems({DynamicMember(1, u"UPPER_SENSOR_LIMIT", 38, 48),
                    DynamicMember(1, u"LOWER_SENSOR_LIMIT", 39, 48),
                    DynamicMember(1, u"MINIMUM_SPAN", 40, 48)});
}

void pv_hot_rerange(EditDisplayBuilder& e) {
    e.Label(texts::AnalogRangeValuesLabel);
    e.EditItems({PvRangeRelation()});
    e.DisplayItems({DynamicMember(1, u"UPPER_SENSOR_LIMIT", 64, 40),
                    DynamicMember(1, u"LOWER_SENSOR_LIMIT", 65, 40),
                    DynamicMember(1, u"MINIMUM_SPAN", 66, 40)});
}

void pv_range(EditDisplayBuilder& e) {
    e.Label(texts::AnalogRangeValuesLabel);
    e.EditItems({PvRangeRelation()});
}

}  // namespace qz::component::edit_displays
