// Feeds arbitrary bytes to the method-run script reader, then asks for answers to each kind of
// prompt: every input is read or refused with one error; none crashes or hangs.
#include <cstdint>
#include <sstream>
#include <string>

#include "host/host.h"
#include "host/scripted_user.h"
#include "host/simulated_device.h"
#include "host/variable_types.h"
#include "platform/error.h"

namespace {
// The built component's frame, registered, and the one value check made from it, as `ddhost run`
// makes them: loaded once and kept for the process (never destroyed, so no exit order matters).
struct Frame {
    Frame() { host.RegisterAll(); }
    qz::host::Host host{QZ_BUILD_COMPONENT};
    qz::host::ValueCheck check{host};
};
Frame& TheFrame() {
    static Frame* frame = new Frame;
    return *frame;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qz::host;
    Frame& frame = TheFrame();
    // A device of its own for each input, so that the device lines of one input never answer another's.
    SimulatedDevice device{frame.host, frame.check};
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        ScriptedUser user = ScriptedUser::FromStream(in, "fuzz", device);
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
