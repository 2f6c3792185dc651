// Feeds arbitrary bytes to the method-run script reader, then asks for answers to each kind of
// prompt: every input is read or refused with one error; none crashes or hangs.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "host/host.h"
#include "host/scripted_user.h"
#include "host/simulated_device.h"

namespace {
struct Frame {
    Frame() : host(QZ_BUILD_COMPONENT), device((host.RegisterAll(), host)) {}
    qz::host::Host host;
    qz::host::SimulatedDevice device;
};
Frame& TheFrame() {
    static Frame* frame = new Frame;  // loaded once, kept for the process
    return *frame;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qz::host;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ScriptedUser user = ScriptedUser::FromStream(in, "fuzz", TheFrame().device);
        const PromptShown prompts[] = {
            {.kind = PromptKind::Acknowledge},
            {.kind = PromptKind::Select, .options = 3},
            {.kind = PromptKind::EditValue, .valueType = qz::VT_R4},
            {.kind = PromptKind::Delay, .seconds = 2},
        };
        for (int i = 0; i < 16; ++i) user.Next(prompts[i % 4]);
    } catch (const qz::ComError&) {
    }
    return 0;
}
