// Builders of the device commands 220 and 221: read and write the local display setup, one block
// of 27 settings.
#include <string>
#include <vector>

#include "items/device/command_numbers.h"
#include "items/device/commands/device_command_form.h"
#include "items/device/commands/device_command_texts.h"

namespace qz::component::cmds {
namespace local_display_setup_commands {
namespace {

// The display-variable selections pv_disp1 to pv_disp15.
constexpr std::u16string_view kSelections[] = {
    u"pv_disp1", u"pv_disp2",  u"pv_disp3",  u"pv_disp4",  u"pv_disp5",  u"pv_disp6",  u"pv_disp7", u"pv_disp8",
    u"pv_disp9", u"pv_disp10", u"pv_disp11", u"pv_disp12", u"pv_disp13", u"pv_disp14", u"pv_disp15"};

// Builds the block in three runs, 8 settings, then the 15 display selections, then 4 more, which
// makes the 27. Read and write both call it, so an item added, dropped or moved here changes the
// layout of both commands at once.
std::vector<DataItem> Setup() {
    std::vector<DataItem> block = {Var(u"tot_reset"),    Var(u"auto_scroll"),      Var(u"offline_menu"),
                                   Var(u"alarm_menu"),   Var(u"ack_all"),          Var(u"offline_password"),
                                   Var(u"off_password_val"), Var(u"auto_scroll_rate")};
    // With eight items already in place, pv_disp1 takes position 8 counted from zero and pv_disp15
    // position 22, so the order of kSelections is part of the layout.
    for (std::u16string_view selection : kSelections) block.push_back(Var(selection));
    // The last four settings fill positions 23 to 26; an item inserted before them would shift
    // them all.
    for (std::u16string_view name : {u"tot_startstop_enable", u"Update_Period", u"Backlight_Control", u"Backlight_Intensity"})
        block.push_back(Var(name));
    return block;
}

}  // namespace
}  // namespace local_display_setup_commands

void read_ldo_setup(CmdBuilder& c) {
    device_command_form::DeviceCommand(c, command_numbers::kReadLocalDisplaySetup, OPERATION_READ).ReadBlock(local_display_setup_commands::Setup()).ResponseCodes({});
}

void write_ldo_setup(CmdBuilder& c) {
    namespace rc = device_command_texts;
    device_command_form::DeviceCommand(c, command_numbers::kWriteLocalDisplaySetup, OPERATION_WRITE)
        .WriteBlock(local_display_setup_commands::Setup())
        .WriteResponseCodes({rc::InvalidSelection});
}

}  // namespace qz::component::cmds
