// The simulated device's meter verification: started and stopped by command 245, advanced by each
// command 166, ended as planned; and the script lines that plan it.
#include <gtest/gtest.h>

#include <sstream>

#include "host/scripted_user.h"
#include "host/simulated_device.h"

namespace meter_verification_device_test {
namespace {

using namespace qz;
using namespace qz::host;

class VerifyingDevice : public ::testing::Test {
protected:
    // The poll reads the mean data set, as the method asks for it.
    void SetUp() override {
        host.RegisterAll();
        Set(u"mv_dataset_index", 0);
        // The rest of command 245's request, so that each start and stop is a whole request.
        Set(u"output_state_meter_verification", 1);
        host.SetValue(*host.FindEntry(u"stiffness_limit_set_point", ITEM_VARIABLE), Variant::R4(0.01f));
    }
    void Set(std::u16string_view name, int32_t value) { host.SetValue(*host.FindEntry(name, ITEM_VARIABLE), Variant::I2(int16_t(value))); }
    int32_t Value(std::u16string_view name) {
        const Variant* v = HostOf(host.FindEntry(name, ITEM_VARIABLE)->object.get())->Find("Value");
        return v ? v->ToI4() : -1;
    }
    // Starts a verification with the mode, then reads its state n times.
    void StartAndRead(SimulatedDevice& device, int32_t mode, int reads) {
        Set(u"enable_meter_verification", mode);
        device.Send(245);
        for (int i = 0; i < reads; ++i) device.Send(166);
    }
    Host host{Host::DefaultLibraryPath()};
    ValueCheck check{host};  // the one check, which each device shares as `ddhost run` makes it
};

TEST_F(VerifyingDevice, EachPlannedOutcome) {
    struct Case {
        std::string what;
        VerificationPlan plan;
        int state, abortCode, left, right, progress;
    };
    using O = VerificationPlan::Outcome;
    const Case cases[] = {
        {"pass", {O::Pass, 2, 0}, 16, 0, 0, 0, 100},
        {"fail left", {O::FailLeft, 2, 0}, 16, 0, 1, 0, 100},
        {"fail right", {O::FailRight, 2, 0}, 16, 0, 0, 1, 100},
        {"abort code", {O::AbortCode, 2, 9}, 1, 9, 0, 0, 50},
        {"other state", {O::State, 2, 5}, 5, 0, 0, 0, 50},
        {"never", {O::Never, 2, 0}, 1, 0, 0, 0, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedDevice device(host, check);
        device.PlanVerification(c.plan);
        StartAndRead(device, 1, 1);
        EXPECT_EQ(Value(u"algorithm_state_at_abort"), 1) << "running after the first read";
        EXPECT_EQ(Value(u"algorithm_progress"), 50);
        for (int i = 0; i < 3; ++i) device.Send(166);
        EXPECT_EQ(Value(u"algorithm_state_at_abort"), c.state);
        EXPECT_EQ(Value(u"current_algorithm_state"), c.state);
        EXPECT_EQ(Value(u"abort_code"), c.abortCode);
        EXPECT_EQ(Value(u"LPO_stiffness_out_of_limits"), c.left);
        EXPECT_EQ(Value(u"RPO_stiffness_out_of_limits"), c.right);
        EXPECT_EQ(Value(u"algorithm_progress"), c.progress);
    }
}

// Mode 0 stops a running verification with the manual abort; a refused start starts nothing.
TEST_F(VerifyingDevice, StopAndRefusal) {
    SimulatedDevice device(host, check);
    device.PlanVerification({VerificationPlan::Outcome::Never, 4, 0});
    StartAndRead(device, 1, 1);
    StartAndRead(device, 0, 1);
    EXPECT_EQ(Value(u"abort_code"), 1);
    EXPECT_EQ(Value(u"algorithm_state_at_abort"), 1);

    SimulatedDevice refusing(host, check);
    refusing.Script(245, DeviceReply{16, 0, {}});
    Set(u"abort_code", 0);
    Set(u"algorithm_state_at_abort", 0);
    StartAndRead(refusing, 1, 2);
    EXPECT_EQ(Value(u"algorithm_state_at_abort"), 0) << "nothing runs";
}

TEST_F(VerifyingDevice, ScriptLines) {
    SimulatedDevice device(host, check);
    std::istringstream good("device verification fail-right after 3\n");
    ScriptedUser::FromStream(good, "script", device);
    StartAndRead(device, 1, 3);
    EXPECT_EQ(Value(u"RPO_stiffness_out_of_limits"), 1);
    for (const char* bad : {"device verification", "device verification maybe", "device verification abort",
                            "device verification abort 0", "device verification state 300", "device verification pass after 0",
                            "device verification pass later 3", "device verification pass after 3 more"}) {
        SCOPED_TRACE(bad);
        std::istringstream in(std::string(bad) + "\n");
        EXPECT_THROW(ScriptedUser::FromStream(in, "script", device), ComError);
    }
}

}  // namespace
}  // namespace meter_verification_device_test
