// Builders of the process comparator arrays: element i stands for discrete event i + 1, by its
// parameter collection, its unit collection, or the collection of the quantity it watches now.
#include <cstdint>
#include <string>
#include <string_view>

#include "items/builders.h"
#include "items/device/device_files.h"
#include "items/device/arrays/device_variables.h"
#include "items/library/tables/code_table.h"

namespace qz::component::arrays {
namespace process_comparator_arrays {
namespace {

// Discrete events 1 to 5 at the indexes 0 to 4.
constexpr int16_t Comparators = 5;

// Elements 0 to 4 referring to the collections pc1<suffix> to pc5<suffix>.
void ComparatorCollections(ArrayBuilder& a, std::u16string_view suffix) {
    a.NewElements();
    for (int16_t i = 0; i < Comparators; ++i) {
        const std::u16string collection = u"pc" + std::u16string(1, char16_t(u'1' + i)) + std::u16string(suffix);
        a.Element(i, collection, ITEM_COLLECTION, tables::None);
    }
}

}  // namespace
}  // namespace process_comparator_arrays

void pc_parameters(ArrayBuilder& a) { process_comparator_arrays::ComparatorCollections(a, u"_parameters"); }

// Element i is transmitter_variables[pc(i+1)_varcode], resolved at each build; a code that no
// element has leaves the element without a reference, with its message.
void pc_vals(ArrayBuilder& a) {
    a.NewElements();
    for (int16_t i = 0; i < process_comparator_arrays::Comparators; ++i) {
        const std::u16string varcode = u"pc" + std::u16string(1, char16_t(u'1' + i)) + u"_varcode";
        a.ElementFrom(i, u"transmitter_variables", IndexValueOf(varcode), VariablesFileAt(6528 + i, 41),
                      u"Value|fr|Valeur|de|Wert");
    }
}

void pc_units(ArrayBuilder& a) { process_comparator_arrays::ComparatorCollections(a, u"_units"); }

}  // namespace qz::component::arrays
