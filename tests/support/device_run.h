// A frame, its value check and the simulated device, made together as `ddhost run` makes them.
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

}  // namespace qz::testing_support
