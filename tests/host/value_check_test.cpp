// The value check: what is given is read by its variable's type, and a value whose type cannot be read
// is refused, naming the variable, for every giver.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/scripted_user.h"
#include "host/simulated_device.h"
#include "host/variable_types.h"
#include "tests/support/device_run.h"

namespace value_check_test {
namespace {

using namespace qz;
using namespace qz::host;
using testing_support::FailingAfterRegistering;
using testing_support::RegisteringCalls;

Variant Text(std::u16string_view text) { return Variant::Str(BStr(text)); }

const ErrorInfo kInjected{E_ACCESSDENIED, u"FaultSource", u"injected"};

class ValueChecks : public ::testing::Test {
protected:
    void SetUp() override { host.RegisterAll(); }
    Host host{Host::DefaultLibraryPath()};
};


// A text variable takes what is given as its text, a number beyond a Double's range too; another
// variable reads it as a number, and refuses one beyond that range.
TEST_F(ValueChecks, WhatIsGivenIsReadByTheVariablesType) {
    struct Case {
        const char* name;
        const char* given;
        GivenTo to;
        Variant held;     // when taken
        const char* why;  // when refused
    };
    const Case cases[] = {
        {"tag", "1e400", GivenTo::Frame, Text(u"1E400"), ""},
        {"tag", "1e400", GivenTo::FrameAndDevice, Text(u"1E400"), ""},
        {"sp_mass_rate_text", "-1e999", GivenTo::FrameAndDevice, Text(u"-1e999"), ""},
        {"tag", "123", GivenTo::Frame, Text(u"123"), ""},
        {"rt_zero", "1e400", GivenTo::Frame, {}, "the value '1e400' is beyond the range of a number"},
        {"rt_zero", "1e400", GivenTo::FrameAndDevice, {}, "the value '1e400' is beyond the range of a number"},
        {"analog_output_code", "-1e999", GivenTo::FrameAndDevice, {}, "the value '-1e999' is beyond the range of a number"},
        {"rt_zero", "5", GivenTo::FrameAndDevice, Variant::R4(5), ""},
        // The frame alone takes any number for a variable that holds no text.
        {"analog_output_code", "256", GivenTo::Frame, Variant::I2(256), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.given);
        ValueCheck check(host);
        const Reading read = check.Read(c.name, c.given, c.to);
        EXPECT_EQ(read.why, c.why);
        EXPECT_EQ(read.beyondRange, std::string(c.why).find("beyond the range") != std::string::npos);
        if (read.why.empty()) {
            EXPECT_EQ(read.value, c.held);
        }
    }
}

// Whichever call of the type's compute in the check's own frame fails, the value is refused with the
// variable named and the error given, for the frame and for the device; never taken unchecked.
TEST_F(ValueChecks, AValueWhoseTypeCannotBeComputedIsRefusedNamingTheVariable) {
    struct Case {
        const char* name;
        const char* given;
        GivenTo to;
        Variant held;
    };
    const Case cases[] = {
        {"rt_zero", "5", GivenTo::FrameAndDevice, Variant::R4(5)},
        {"tag", "abc", GivenTo::Frame, Text(u"ABC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        long calls = 0;
        {
            Host* frame = nullptr;
            ValueCheck check(host, [&frame](Host& made) {
                made.CallRecorder().ResetCount();
                frame = &made;
            });
            const Reading read = check.Read(c.name, c.given, c.to);
            ASSERT_NE(frame, nullptr);
            calls = frame->CallRecorder().Calls() - RegisteringCalls();
            ASSERT_EQ(read.why, "");
            EXPECT_EQ(read.value, c.held);
        }
        ASSERT_GT(calls, 0);
        for (long at = 1; at <= calls; ++at) {
            SCOPED_TRACE("failing call " + std::to_string(at));
            ValueCheck check(host, FailingAfterRegistering(at, kInjected));
            const Reading read = check.Read(c.name, c.given, c.to);
            EXPECT_EQ(read.why, "the value of '" + std::string(c.name) + "' cannot be checked: injected");
            EXPECT_FALSE(read.beyondRange);
        }
    }
}

// A check whose frame fails to register its items keeps no frame made in part: the value then and
// every later one, of any variable, for the frame or the device, meet the same refusal, whichever
// call of the registration fails (the first, one in the middle, the last).
TEST_F(ValueChecks, AfterTheFrameFailsToRegisterEveryValueIsRefused) {
    const long calls = RegisteringCalls();
    ASSERT_GT(calls, 2);
    struct Value {
        const char* name;
        const char* given;
        GivenTo to;
    };
    // A text for a float (which its type refuses), then a fitting number, then a text variable.
    const Value values[] = {
        {"rt_zero", "abc", GivenTo::FrameAndDevice},
        {"rt_zero", "abc", GivenTo::FrameAndDevice},
        {"rt_zero", "5", GivenTo::FrameAndDevice},
        {"tag", "abc", GivenTo::Frame},
    };
    for (const long at : {1L, calls / 2, calls}) {
        SCOPED_TRACE("failing registration call " + std::to_string(at));
        ValueCheck check(host, [at](Host& frame) { frame.CallRecorder().FailAt(at, kInjected); });
        for (const Value& v : values) {
            SCOPED_TRACE(std::string(v.name) + "=" + v.given);
            const Reading read = check.Read(v.name, v.given, v.to);
            EXPECT_EQ(read.why, "the value of '" + std::string(v.name) + "' cannot be checked: injected");
        }
    }
}

// A script's `device set` meets the same refusal, naming its line; the device does not take the value.
TEST_F(ValueChecks, AScriptValueThatCannotBeCheckedRefusesItsLine) {
    ValueCheck check(host, FailingAfterRegistering(1, kInjected));
    SimulatedDevice device(host, check);
    std::istringstream script("device set rt_zero=5\n");
    try {
        ScriptedUser::FromStream(script, "script", device);
        ADD_FAILURE() << "the line was taken";
    } catch (const ComError& e) {
        EXPECT_EQ(ToUtf8(e.Info().description), "script line 1: 'device set': the value of 'rt_zero' cannot be checked: injected");
    }
    const Variant* held = device.Value(u"rt_zero");
    EXPECT_FALSE(held && *held == Variant::R4(5));
}

}  // namespace
}  // namespace value_check_test
