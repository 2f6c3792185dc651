// The menus of the five density calibration points: the point's calibration method, then the
// density and the constant that the calibration produces, read only.
#include <string_view>

#include "items/builders.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

namespace density_calibration_menus {
namespace {

constexpr std::u16string_view Density = u"dens_digital_value";

// The menu of one point: its method, the density and the point's constant.
void PointMenu(MenuBuilder& m, std::u16string_view label, std::u16string_view method, std::u16string_view constant) {
    m.Label(label);
    m.Entries({MethodRow(method),
               VariableRow(Density, MenuQualifiers::DisplayValueReadOnly),
               VariableRow(constant, MenuQualifiers::DisplayValueReadOnly)});
}

}  // namespace
}  // namespace density_calibration_menus

void dencal_a_menu(MenuBuilder& m) {
    density_calibration_menus::PointMenu(m, u"Dens Pt1 (Air)|de| Dichtekal. Pkt.1 (tief)|fr|Mass vol pt1(air)", u"dencal_a", u"K1");
}

void dencal_b_menu(MenuBuilder& m) {
    density_calibration_menus::PointMenu(m, u"Dens Pt2 (Water)|de| Dichtekal. Pkt.2 (hoch)|fr|Mass vol pt2(eau)", u"dencal_b", u"K2");
}

void dencal_c_menu(MenuBuilder& m) {
    density_calibration_menus::PointMenu(m, u"Dens Pt3 Velta|de|Dichte Pkt. 3 (Velta)|fr|Mvol Pt3 Série Velta", u"dencal_c", u"K3");
}

void dencal_d_menu(MenuBuilder& m) {
    density_calibration_menus::PointMenu(m, u"Dens Pt4 Velta|de|Dichte Pkt. 4 (Velta)|fr|Mvol Pt4 Série Velta", u"dencal_d", u"K4");
}

// The flowing-density point also shows the mass flow.
void dencal_fd_menu(MenuBuilder& m) {
    m.Label(u"Flowing Dens (FD)|de|Fliessdichte (FD)|fr|FD (haut débit)");
    m.Entries({MethodRow(u"dencal_fd"),
               VariableRow(density_calibration_menus::Density, MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"FD", MenuQualifiers::DisplayValueReadOnly),
               VariableRow(u"mass_flow_digital_value", MenuQualifiers::DisplayValueReadOnly)});
}

}  // namespace qz::component::menus
