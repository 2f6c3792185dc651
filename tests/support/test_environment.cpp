// Points every test program at the build's component, tool and a private registration store,
// unless the environment already names them.
#include <cstdlib>

namespace {
const bool kEnvironmentSet = [] {
    setenv("QZ_COMPONENT_LIBRARY", QZ_BUILD_COMPONENT, 0);
    setenv("QZ_DDHOST", QZ_BUILD_DDHOST, 0);
    setenv("QZ_REGISTRY_FILE", QZ_BUILD_REGISTRY, 0);
    return true;
}();
}  // namespace
