// The library's live-object and lock count, and its identity constants.
#pragma once
#include <atomic>
#include <string_view>

namespace qz::component {

// The only mutable data of the library: what DllCanUnloadNow needs, the live objects and the
// server locks that LockServer takes.
class ModuleCount {
public:
    static void Lock() { count_.fetch_add(1); }
    static void Unlock() { count_.fetch_sub(1); }
    static bool Idle() { return count_.load() == 0 && locks_.load() == 0; }

    static void LockServer() { locks_.fetch_add(1); }
    // False, changing nothing, when no LockServer lock is held.
    static bool UnlockServer() {
        long held = locks_.load();
        while (held > 0)
            if (locks_.compare_exchange_weak(held, held - 1)) return true;
        return false;
    }

private:
    static inline std::atomic<long> count_{0};
    static inline std::atomic<long> locks_{0};
};

// Held by every object of the library for its whole life.
struct ModuleReference {
    ModuleReference() { ModuleCount::Lock(); }
    ModuleReference(const ModuleReference&) : ModuleReference() {}
    ~ModuleReference() { ModuleCount::Unlock(); }
};

inline constexpr std::u16string_view kProjectName = u"QZRWLNA6K815309";
inline constexpr std::u16string_view kDeviceName = u"5170K Analog V02.01";
inline constexpr std::u16string_view kDeviceDescription = u"Flow()";
inline constexpr std::u16string_view kManufacturerName = u"KORVEL";
inline constexpr std::u16string_view kLocalVersion = u" 1.4.162.1";
inline constexpr std::u16string_view kServerName = u"QZRWLNA6K815309.dll";
inline constexpr std::u16string_view kHelpFileName = u"";
inline constexpr int kManufacturerIconGroup = 100;
inline constexpr int kDeviceIconGroup = 101;

}  // namespace qz::component
