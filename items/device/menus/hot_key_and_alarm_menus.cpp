// The hot key menu and the alarm configuration menu.
#include "items/builders.h"
#include "items/engine/menu_builder.h"

namespace qz::component::menus {

// Builds two short menus that mix methods, submenus and an edit display. The row kind must fit the
// target: pv_hot_rerange is filled through an EditDisplayBuilder, hence EditDisplayRow and not
// MenuRow.
void hot_key(MenuBuilder& m) {
    m.Label(u"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-");
    m.Entries({MethodRow(u"view_xmtr_status"), EditDisplayRow(u"pv_hot_rerange"), MenuRow(u"freq_rerange_menu")});
}

void alarm_info(MenuBuilder& m) {
    m.Label(u"Config Alarms|fr|Config des alarmes|de|Konfig Alarme");
    // The write method reads the chosen alarm before it asks for a new severity.
    m.Entries({MethodRow(u"write_alarm_severity_meth"), MethodRow(u"read_alarm_severity_meth"),
               MethodRow(u"review_alarm_severity_meth"), MethodRow(u"select_acknowledge_alarm"), MenuRow(u"alarm_log"),
               MethodRow(u"refresh_alarm_history")});
}

}  // namespace qz::component::menus
