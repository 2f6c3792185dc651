// Points every test program at the build's component, tool and a registration store of its own,
// unless the environment already names them.
#include <cerrno>
#include <cstdlib>
#include <string>

namespace {
const bool kEnvironmentSet = [] {
    setenv("QZ_COMPONENT_LIBRARY", QZ_BUILD_COMPONENT, 0);
    setenv("QZ_DDHOST", QZ_BUILD_DDHOST, 0);
    std::string registry = std::string(QZ_BUILD_REGISTRY_DIR) + "/registry-" + program_invocation_short_name + ".json";
    setenv("QZ_REGISTRY_FILE", registry.c_str(), 0);
    return true;
}();
}  // namespace
