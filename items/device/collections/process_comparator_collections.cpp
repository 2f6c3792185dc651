// Builders of the process comparator collections: the four parameters of each discrete event, and
// the units of its setpoints, which follow the quantity that the event watches when built.
#include <string>
#include <string_view>

#include "items/builders.h"
#include "items/device/device_files.h"
#include "items/device/arrays/device_variables.h"
#include "items/device/variables/discrete_io_texts.h"
#include "items/device/variables/process_comparator_texts.h"

namespace qz::component::collections {
namespace process_comparator_collections {
namespace {

// The identifier of discrete event n's variable with this suffix ("pc3" + "_varcode").
std::u16string Own(char16_t n, std::u16string_view suffix) { return u"pc" + std::u16string(1, n) + std::u16string(suffix); }

// Discrete event n (as its digit), labelled with the event's name: setpoints A and B, variable code
// and type.
void Parameters(CollectionBuilder& c, char16_t n) {
    c.Label(discrete_io_texts::DiscreteEvents[n - u'1']);
    c.NewMembers();
    c.Member(u"SETPOINTA", Own(n, u"_setpointA"), process_comparator_texts::SetpointA);
    c.Member(u"SETPOINTB", Own(n, u"_setpointB"), process_comparator_texts::SetpointB);
    c.Member(u"VARCODE", Own(n, u"_varcode"), u"Var code|fr|Code var|de|Variablencode|kt|bariaburu ko-do");
    c.Member(u"TYPECODE", Own(n, u"_type"), u"Typ code|fr|Code type|de|Typencode|kt|taipu ko-do");
}

// The units of discrete event n's setpoints: transmitter_variables[pcN_varcode].DIGITAL_UNITS,
// resolved at each build, with its message at the line given; no label.
void Units(CollectionBuilder& c, char16_t n, int line) {
    c.NewMembers();
    c.MemberFrom(u"SETPOINTUNITS", u"transmitter_variables", IndexValueOf(Own(n, u"_varcode")), u"DIGITAL_UNITS",
                 VariablesFileAt(line, 67), u"Set pt unit|fr|Unité consigne|de|Einh.Stellwert|kt|seltutopoinnto tanni");
}

}  // namespace
}  // namespace process_comparator_collections

void pc1_parameters(CollectionBuilder& c) { process_comparator_collections::Parameters(c, u'1'); }
void pc2_parameters(CollectionBuilder& c) { process_comparator_collections::Parameters(c, u'2'); }
void pc3_parameters(CollectionBuilder& c) { process_comparator_collections::Parameters(c, u'3'); }
void pc4_parameters(CollectionBuilder& c) { process_comparator_collections::Parameters(c, u'4'); }
void pc5_parameters(CollectionBuilder& c) { process_comparator_collections::Parameters(c, u'5'); }

void pc1_units(CollectionBuilder& c) { process_comparator_collections::Units(c, u'1', 6552); }
void pc2_units(CollectionBuilder& c) { process_comparator_collections::Units(c, u'2', 6560); }
void pc3_units(CollectionBuilder& c) { process_comparator_collections::Units(c, u'3', 6568); }
void pc4_units(CollectionBuilder& c) { process_comparator_collections::Units(c, u'4', 6576); }
void pc5_units(CollectionBuilder& c) { process_comparator_collections::Units(c, u'5', 6584); }

}  // namespace qz::component::collections
