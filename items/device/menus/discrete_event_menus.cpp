// The discrete action menu, the five discrete event menus and the menu that gathers them.
#include <string>

#include "items/builders.h"
#include "items/engine/menu_builder.h"
#include "items/engine/numbered_text.h"

namespace qz::component::menus {

namespace discrete_event_menus {
namespace {

// The menu of event N: the variable it compares, the kind of comparison and the two setpoints.
void DiscreteEvent(MenuBuilder& m, int n) {
    m.Label(WithNumber(u"Discrete Event {N}" u"|fr|Discrete Event {N}" u"|de|Ereignis {N}", n));
    const std::u16string varcode = WithNumber(u"pc{N}_varcode", n), type = WithNumber(u"pc{N}_type", n),
                         setpointA = WithNumber(u"pc{N}_setpointA", n), setpointB = WithNumber(u"pc{N}_setpointB", n);
    m.Entries({VariableRow(varcode, MenuQualifiers::DisplayValue), VariableRow(type, MenuQualifiers::DisplayValue),
               VariableRow(setpointA, MenuQualifiers::DisplayValue), VariableRow(setpointB, MenuQualifiers::DisplayValue)});
}

}  // namespace
}  // namespace discrete_event_menus

void discrete_action_config_menu(MenuBuilder& m) {
    m.Label(u"Discrete Actions|fr|Actions TOR|de|Binär Aktion");
    m.Entries({MethodRow(u"write_discrete_assignment_meth"), MethodRow(u"read_discrete_assignment_meth"),
               MethodRow(u"review_discrete_assignment_meth")});
}

void config_pc1(MenuBuilder& m) { discrete_event_menus::DiscreteEvent(m, 1); }
void config_pc2(MenuBuilder& m) { discrete_event_menus::DiscreteEvent(m, 2); }
void config_pc3(MenuBuilder& m) { discrete_event_menus::DiscreteEvent(m, 3); }
void config_pc4(MenuBuilder& m) { discrete_event_menus::DiscreteEvent(m, 4); }
void config_pc5(MenuBuilder& m) { discrete_event_menus::DiscreteEvent(m, 5); }

void pc_info(MenuBuilder& m) {
    m.Label(u"Config Discrete Event|fr|Config Discrete Events|de|Konfig Ereignis");
    m.Entries({MenuRow(u"config_pc1"), MenuRow(u"config_pc2"), MenuRow(u"config_pc3"), MenuRow(u"config_pc4"),
               MenuRow(u"config_pc5")});
}

}  // namespace qz::component::menus
