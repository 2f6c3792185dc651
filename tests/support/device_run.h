// A frame, its value check and the simulated device, made together as `ddhost run` makes them; a value
// check whose frame fails a call.
#pragma once
#include "host/simulated_device.h"

namespace qz::testing_support {

// The built component's frame, registered; the one value check made from it; the device given that
// check (host/run_command.cpp shares it with the values given with --set). A test names the parts:
// `DeviceRun run; auto& [host, check, device] = run;`.
struct DeviceRun {
    DeviceRun() { host.RegisterAll(); }
    host::Host host{host::Host::DefaultLibraryPath()};
    host::ValueCheck check{host};
    host::SimulatedDevice device{host, check};
};

// The calls a frame makes to register its items, counted on a frame of the tests' own.
inline long RegisteringCalls() {
    static const long calls = [] {
        host::Host frame(host::Host::DefaultLibraryPath());
        frame.CallRecorder().ResetCount();
        frame.RegisterAll();
        return frame.CallRecorder().Calls();
    }();
    return calls;
}

// A value check's frame that fails its `at`-th call after registering its items with `error`.
inline host::ValueCheck::FrameHook FailingAfterRegistering(long at, const ErrorInfo& error) {
    return [at, error](host::Host& frame) { frame.CallRecorder().FailAt(RegisteringCalls() + at, error); };
}

}  // namespace qz::testing_support
