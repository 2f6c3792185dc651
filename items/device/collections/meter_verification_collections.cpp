// Builders of the meter verification's data-set collections: each groups the five tube
// measurements of one set under the same member names and descriptions.
#include "items/builders.h"
#include "items/device/collections/meter_verification_datasets.h"

namespace qz::component::collections {
namespace meter_verification_collections {
namespace {

// Label (the description of the set's element in `dataset`), then the five members.
void DatasetMembers(CollectionBuilder& c, int16_t index) {
    const mv_datasets::Dataset& set = mv_datasets::Datasets[size_t(index)];
    c.Label(set.description);
    c.NewMembers();
    for (size_t i = 0; i < mv_datasets::Members.size(); ++i)
        c.Member(mv_datasets::Members[i].name, set.variables[i], mv_datasets::Members[i].description);
}

}  // namespace
}  // namespace meter_verification_collections

void mv_mean(CollectionBuilder& c) { meter_verification_collections::DatasetMembers(c, 0); }
void mv_std_dev(CollectionBuilder& c) { meter_verification_collections::DatasetMembers(c, 1); }
void mv_fact_cal_air(CollectionBuilder& c) { meter_verification_collections::DatasetMembers(c, 2); }
void mv_fact_cal_water(CollectionBuilder& c) { meter_verification_collections::DatasetMembers(c, 3); }
void mv_avg_data(CollectionBuilder& c) { meter_verification_collections::DatasetMembers(c, 4); }
void mv_std_error(CollectionBuilder& c) { meter_verification_collections::DatasetMembers(c, 5); }

}  // namespace qz::component::collections
