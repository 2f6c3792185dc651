// Builder of the array of the alarm-log history indexes: element N refers to history_N.
#include <string>

#include "items/builders.h"
#include "items/device/variables/alarm_history_family.h"

namespace qz::component::arrays {

void history_information(ArrayBuilder& a) {
    a.Label(alarm_history::HistoryIndexLabel);
    a.NewElements();
    for (int16_t entry = 0; entry < 50; ++entry) {
        const std::string name = "history_" + std::to_string(entry);
        a.Element(entry, std::u16string(name.begin(), name.end()), ITEM_VARIABLE, u"");
    }
}

}  // namespace qz::component::arrays
