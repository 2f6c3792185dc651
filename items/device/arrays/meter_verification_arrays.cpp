// Builder of the meter verification's data-set array: one element per data set, each referring to
// the set's collection.
#include "items/builders.h"
#include "items/device/collections/meter_verification_datasets.h"

namespace qz::component::arrays {

void dataset(ArrayBuilder& a) {
    a.NewElements();
    for (const mv_datasets::Dataset& set : mv_datasets::Datasets) a.Element(set.index, set.collection, ITEM_COLLECTION, set.description);
}

}  // namespace qz::component::arrays
