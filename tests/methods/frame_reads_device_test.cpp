// Every method run as `ddhost run` starts it: a frame that has read the device, a user who takes
// every default and nothing given. No request goes out short and no reference selects nothing; the
// methods that send what the frame holds from the device reach their success path. In a frame that
// has read nothing, a reference that selects no variable ends the run saying why.
#include <set>

#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace frame_reads_device_test {
namespace {

// The methods whose main path sends request items they do not assign: every command they send is
// answered 0 and the run ends on its own.
const std::set<std::string> kSendHeldValues = {
    "set_chana", "set_chanb", "dencal_a", "dencal_b", "dencal_c", "dencal_d", "dencal_fd",
    "write_simulation_params_massflow", "write_simulation_params_temp", "write_simulation_params_Density",
    "write_modbus_register", "abort_meter_verification",
};

class FrameReadsDevice : public MethodTest {};

TEST_F(FrameReadsDevice, EveryMethodSendsWholeRequestsAndMeetsNoReferenceToNothing) {
    FrameThatReadsTheDevice();
    std::vector<std::u16string> methods;
    for (const Entry& e : host_->Entries())
        if (e.kind == ITEM_METHOD) methods.push_back(e.name);
    ASSERT_EQ(methods.size(), 60u);
    std::set<std::string> checked;
    for (const std::u16string& method : methods) {
        const std::string name = ToUtf8(method);
        SCOPED_TRACE(name);
        FrameThatReadsTheDevice();
        Lines t = RunWithDefaults(method, 0);
        EXPECT_FALSE(error_) << ToUtf8(error_->description);
        const Lines sends = Starting(t, "Send ");
        for (const std::string& send : sends) EXPECT_EQ(send.find(" -> 5 "), std::string::npos) << send;
        if (!kSendHeldValues.count(name)) continue;
        EXPECT_FALSE(sends.empty());
        for (const std::string& send : sends) EXPECT_NE(send.find(" -> 0 "), std::string::npos) << send;
        EXPECT_EQ(t.back(), "Method ended");
        checked.insert(name);
    }
    EXPECT_EQ(checked, kSendHeldValues) << "a method named above is not registered";
}

struct SelectionCase {
    const char* what;
    Variant primary;     // what the frame holds for primary_variable_code
    const char* method;
    std::string error;
};

const std::string kSelectsNone = "the method reached a variable through a reference that selects none: ";

// The output methods reach the output's value through element 1 of dynamic_variables, which
// primary_variable_code selects: nothing is assigned to it or sent.
TEST_F(FrameReadsDevice, AReferenceThatSelectsNoVariableEndsTheRunNamingItsSelector) {
    const std::string noValue = kSelectsNone + "element 1 of dynamic_variables selects none, as primary_variable_code holds no value";
    const SelectionCase cases[] = {
        {"no value", Variant(), "leave_fixed_current_mode", noValue},
        {"no value", Variant(), "analog_1_trim", noValue},
        {"no value", Variant(), "fix_ao_1", noValue},
        {"no value", Variant(), "scaled_dac_trim", noValue},
        {"no such variable", Variant::I2(250), "leave_fixed_current_mode",
         kSelectsNone + "element 1 of dynamic_variables selects none, as primary_variable_code holds 250, which selects none of "
                        "transmitter_variables"},
        {"a variable without the member", Variant::I2(2), "leave_fixed_current_mode",
         kSelectsNone + "mass_total has no member ANALOG_VALUE (element 1 of dynamic_variables, as primary_variable_code holds 2)"},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(std::string(c.method) + ", " + c.what);
        Frame({{u"primary_variable_code", c.primary}});
        Lines t = RunWithDefaults(FromUtf8(c.method), 0);
        ASSERT_TRUE(error_);
        EXPECT_EQ(error_->number, E_INVALIDARG);
        EXPECT_EQ(ToUtf8(error_->description), c.error);
        EXPECT_TRUE(Starting(t, "Send").empty());
        for (const std::string& line : t) EXPECT_EQ(line.find("!Nothing!"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace frame_reads_device_test
}  // namespace qz::methods_test
