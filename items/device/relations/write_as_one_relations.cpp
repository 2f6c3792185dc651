// Builders of the write-as-one relations: the upper and lower range values of PV and of SV, edited
// and written together.
#include "items/device/relations/relation_form.h"

namespace qz::component::relations {

void pv_range_wao(WriteAsOneBuilder& w) {
    w.Members({relation_form::Dynamic(1, u"UPPER_RANGE_VALUE", 410, 32),
               relation_form::Dynamic(1, u"LOWER_RANGE_VALUE", 411, 32)});
}

void sv_range_wao(WriteAsOneBuilder& w) {
    w.Members({relation_form::Dynamic(2, u"UPPER_RANGE_VALUE", 416, 28),
               relation_form::Dynamic(2, u"LOWER_RANGE_VALUE", 417, 32)});
}

}  // namespace qz::component::relations
