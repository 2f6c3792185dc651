// Build constants of the device's identity.
#pragma once
#include <cstdint>

namespace qz::component {

// The HART device-type code that the device reports in the device-type byte of its identity reply.
inline constexpr int32_t kDeviceTypeCode = 0x50;

}  // namespace qz::component
