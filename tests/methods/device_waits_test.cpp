// Every loop that waits on the device: a device that never finishes ends the wait after the bound
// (D5), the user is told so, and the method takes its failure path: a calibration ends as after a
// user's abort, its abort method stopping it; the output releases, whose output may still be fixed,
// end through their abort methods without their note.
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace device_waits_test {
namespace {

constexpr int kDevicePasses = 150;  // passes of a wait on the device in a run the user can abort
constexpr const char* kDidNotFinish = "Acknowledge: The device did not finish in time";
constexpr const char* kNote = "Acknowledge: NOTE-Loop may be returned to automatic control";
constexpr const char* kRequested = "Abort requested by the method";
constexpr const char* kThroughAbortMethods = "Method ended through its abort methods";
constexpr const char* kNoAbortMethods = "Abort: the abort methods run: (none)";

struct WaitCase {
    const char* name;
    std::u16string_view method;
    std::string device;  // a device that never finishes
    std::string polled;  // the command sent each pass
    int sends;           // how often it goes out
    Lines last;          // how the run ends
};
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
const WaitCase kWaits[] = {
    {"AutoZero", u"zov_auto_zero", "device 48 byte 5=0x10\n", "Send 48 ", kDevicePasses,
     {kDidNotFinish, "  > ok", kRequested, "Abort: the abort methods run: abort_auto_zero", "Abort method abort_auto_zero:",
      "  Send 184*", "  " + std::string(kNote), "    > ok", kThroughAbortMethods}},
    {"DensityAtPointA", u"dencal_a", "device 48 byte 5=0x10\n", "Send 48 ", kDevicePasses,
     {kDidNotFinish, "  > ok", kRequested, "Abort: the abort methods run: abort_send", "Abort method abort_send:",
      "  " + std::string(kNote), "    > ok", kThroughAbortMethods}},
    {"FlowingDensity", u"dencal_fd", "device 48 byte 5=0x10\n", "Send 48 ", kDevicePasses,
     {kDidNotFinish, "  > ok", kRequested, "Abort: the abort methods run: abort_send", "Abort method abort_send:",
      "  " + std::string(kNote), "    > ok", kThroughAbortMethods}},
    {"ReleaseOfOutput1", u"zov_leave_analog_fixed_current_mode1", "device 48 byte 5=0x02\ndevice 66 code 6\n", "Send 66 ",
     kDevicePasses, {"Response of command 66: 6*", kDidNotFinish, "  > ok", kRequested, kNoAbortMethods, kThroughAbortMethods}},
    {"LeaveFixedCurrent", u"leave_fixed_current_mode", "device 40 code 6\n", "Send 40 ", kDevicePasses,
     {"Response of command 40: 6*", kDidNotFinish, "  > ok", kRequested, kNoAbortMethods, kThroughAbortMethods}},
};

class DeviceWait : public MethodTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    // What the commands of the waits carry, so that the device takes them.
    std::vector<std::pair<std::u16string, Variant>> Uploaded() const override {
        return {{u"D1", Variant::R4(0.0012f)}, {u"D2", Variant::R4(0.9982f)}, {u"analog_units", Variant::I2(39)}};
    }
};

TEST_P(DeviceWait, EndsAfterTheBoundOnTheFailurePath) {
    const WaitCase& c = GetParam();
    Lines t = RunWithDefaults(c.method, 0, c.device);
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    EXPECT_EQ(Starting(t, c.polled).size(), size_t(c.sends));
    EXPECT_GE(Starting(t, "Delay").size(), size_t(kDevicePasses - 1)) << "each pass gives the user a chance to abort";
    ExpectLines(Lines(t.end() - long(c.last.size()), t.end()), c.last);
}
INSTANTIATE_TEST_SUITE_P(Waits, DeviceWait, ::testing::ValuesIn(kWaits), [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace device_waits_test
}  // namespace qz::methods_test
