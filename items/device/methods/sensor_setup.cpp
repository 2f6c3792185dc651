// The sensor type setup: read the static sensor data (command 128), let the user choose the sensor
// type, write the static data back (command 129) and read them again.
#include "items/builders.h"
#include "items/device/command_numbers.h"
#include "items/device/methods/method_texts.h"
#include "items/device/methods/setup_locals.h"

namespace qz::component::methods {
namespace sensor_setup {
namespace {
constexpr std::u16string_view Prompt = u"Sensor type:|de|Sensor Typ:|fr|Type capteur:";
// Option 0 is the Velta series (code 1), option 1 another sensor (code 0).
constexpr std::u16string_view Options = u"Velta;Other|de|Velta-Sensor; Anderer|fr|Série Velta; Autre";

}  // namespace
}  // namespace sensor_setup

void sensor_setup_meth(MethodRun& m) {
    namespace s = sensor_setup;
    setup_locals::SetupLocals locals(m, 2);
    IDDCharArray* status = locals.status;
    IDDCharArray* disp_string = locals.text[0];
    IDDCharArray* disp_string1 = locals.text[1];

    // Command 129 writes back the static data this read brings; after a failed read they would be stale.
    m.Send(command_numbers::kReadStaticData, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0) {
        m.AbortForResponse(command_numbers::kReadStaticData, code, 2, disp_string, method_texts::DeviceError);
        return;
    }

    int32_t& choice = locals.choice;
    choice = m.SelectText(disp_string, s::Prompt, disp_string1, s::Options);
    if (choice == 0) m.AssignInt(u"sens_type_code", 1);
    else if (choice == 1) m.AssignInt(u"sens_type_code", 0);
    else m.ProcessAbort();

    m.Send(command_numbers::kWriteStaticData, status);
    if (uint8_t code = m.ReadResponseCode(status); code != 0)
        m.AbortForResponse(command_numbers::kWriteStaticData, code, 2, disp_string, method_texts::DeviceError);
    m.Send(command_numbers::kReadStaticData, status);
}

}  // namespace qz::component::methods
