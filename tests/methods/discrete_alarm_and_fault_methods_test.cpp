// The discrete input read, the alarm history refresh and the frequency-output fault setting: normal
// runs, the device's refusals, aborts at each prompt and runs as an abort method.
#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace discrete_alarm_and_fault_methods_test {
namespace {

const std::string kDeviceError = "Delay 2 s: Aborting due to field device error";
const std::string kUploading = "Delay 2 s: Uploading the alarm history takes approximately 30 sec., please wait.";
const std::string kNotRefreshed = "Acknowledge: Due to some error all alarm status are not refreshed.";
const std::string kIndicatorSelect = "Select: FO Fault Indicator [0 Upscale; 1 Downscale; 2 Intrnl Zero; 3 None]";

class DiscreteInput : public MethodTest {};

TEST_F(DiscreteInput, StateShownAfterARead) {
    Lines t = Run(u"read_di_1_state", "device set di1_state=1\nok\n");
    ExpectLines(t, {"Method read_di_1_state:", "Assign di_index = 0",
                    "Send 149 read_discrete_input_state (di_index=0) -> 0 No specific error", "Acknowledge: Discrete Input is On",
                    "  > ok", "Method ended"});
    EXPECT_EQ(Value(u"di1_state").ToI4(), 1);
    t = Run(u"read_di_1_state", "device set di1_state=0\nok\n", false, "fr");
    EXPECT_EQ(Starting(t, "Acknowledge: "), Lines{"Acknowledge: Etat entrée TOR: Désactivé"});
    t = Run(u"read_di_1_state", "device set di1_state=1\nok\n", false, "de");
    EXPECT_EQ(Starting(t, "Acknowledge: "), Lines{"Acknowledge: Binäreingang ist Ein"});
}

// A refused read: the code's text, the notice, then the abort; as an abort method the run goes on
// to the state.
TEST_F(DiscreteInput, RefusedRead) {
    for (const char* code : {"10", "2"}) {
        SCOPED_TRACE(code);
        Lines t = Run(u"read_di_1_state", "device 149 code " + std::string(code) + "\nok\n");
        const bool defined = std::string(code) == "10";
        ExpectLines(t, {"Method read_di_1_state:", "Assign di_index = 0",
                        "Send 149 read_discrete_input_state (di_index=0) -> " + std::string(defined ? "10 DI Disabled" : "2"),
                        "Response of command 149: " + std::string(defined ? "10 DI Disabled" : "2 (no text for this code)"), kDeviceError, "  > ok", "Abort requested by the method",
                        "Abort: the abort methods run: (none)", "Method ended through its abort methods"});
    }
    Lines t = Run(u"read_di_1_state", "device 149 code 10\nok\nok\n", true);
    ExpectLines(t, {"Method read_di_1_state:", "Assign di_index = 0", "Send 149 *", "Response of command 149: 10 DI Disabled",
                    kDeviceError, "  > ok", "Abort requested by the method", "Acknowledge: Discrete Input is *", "  > ok", "Method ended"});
    t = Run(u"read_di_1_state", "device 149 code 10\nabort\n");
    ExpectLines(t, {"Method read_di_1_state:", "Assign di_index = 0", "Send 149 *", "Response of command 149: 10 DI Disabled",
                    kDeviceError, "  > abort", "Abort: the abort methods run: (none)", "Method aborted by the user"});
}

// An array of fifty elements N that refer to the variables PREFIX_N, as their builders will make it.
void VariableArray(Host& host, std::u16string_view name, const std::string& prefix) {
    Entry* entry = host.FindEntry(name, ITEM_ARRAY);
    ASSERT_NE(entry, nullptr);
    ComPtr<IDDArrayElementList> list = CreateInstance<IDDArrayElementList>(clsid::DDArrayElementList);
    for (int16_t n = 0; n < 50; ++n) {
        ComPtr<IDDArrayElement> element = CreateInstance<IDDArrayElement>(clsid::DDArrayElement);
        Check(element->put_Index(n));
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        Check(ref->Init(BStr(FromUtf8(prefix + std::to_string(n))), ITEM_VARIABLE));
        Check(element->putref_Reference(ref.get()));
        Check(list->Add(element.get(), 0, 0));
    }
    Check(entry->object.as<IDDArray>()->putref_Elements(list.get()));
    entry->computed = true;
}

class AlarmHistory : public MethodTest {
protected:
    void SetUp() override {
        Frame();
        VariableArray(*host_, u"alarm_integer_information", "alarm_integer_");
        VariableArray(*host_, u"Status_Change_information", "Status_Change_");
        VariableArray(*host_, u"Timestamp_of_status_change_information", "Timestamp_of_status_change_");
    }
    // The device's log: entry N has history index 100 + N, posted when N is even, time 1000 * N.
    static std::string DeviceLog() {
        std::string lines;
        for (int n = 0; n < 50; ++n) {
            const std::string k = std::to_string(n);
            lines += "device set history_" + k + "=" + std::to_string(100 + n) + "\n";
            lines += "device set Status_Change_" + k + "=" + (n % 2 ? "2" : "1") + "\n";
            lines += "device set Timestamp_of_status_change_" + k + "=" + std::to_string(1000 * n) + "\n";
        }
        return lines;
    }
};

// D16: fifty reads, one per entry, each reply landing in the entry's own variables.
TEST_F(AlarmHistory, FiftyEntriesIntoFiftyVariables) {
    Lines t = Run(u"refresh_alarm_history", DeviceLog() + "ok\n");
    ASSERT_FALSE(error_) << ToUtf8(error_->description);
    Lines assigns = Starting(t, "Assign history_index = ");
    ASSERT_EQ(assigns.size(), 50u);
    for (int n = 0; n < 50; ++n) EXPECT_EQ(assigns[size_t(n)], "Assign history_index = " + std::to_string(n));
    EXPECT_EQ(Starting(t, "Send 186 read_alarm_log (history_index=").size(), 50u);
    EXPECT_EQ(Starting(t, "Send 186").size(), Starting(t, "Send 186 read_alarm_log (history_index=").size());
    for (const std::string& send : Starting(t, "Send 186")) EXPECT_TRUE(send.ends_with("-> 0 No specific error")) << send;
    EXPECT_EQ(Lines(t.begin(), t.begin() + 3), (Lines{"Method refresh_alarm_history:", kUploading, "  > ok"}));
    EXPECT_EQ(t.back(), "Method ended");
    for (int n = 0; n < 50; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Value(FromUtf8("history_" + std::to_string(n))).ToI4(), 100 + n);
        EXPECT_EQ(Value(FromUtf8("Status_Change_" + std::to_string(n))).ToI4(), n % 2 ? 2 : 1);
        EXPECT_EQ(Value(FromUtf8("Timestamp_of_status_change_" + std::to_string(n))).ToI4(), 1000 * n);
    }
    EXPECT_EQ(Value(u"history_index").ToI4(), 49);
}

// The first refused read ends the refresh after the code's text and the note.
TEST_F(AlarmHistory, RefusedRead) {
    for (int refused : {0, 7, 49}) {
        SCOPED_TRACE(refused);
        std::string replies;
        for (int n = 0; n < refused; ++n) replies += "device 186\n";
        Lines t = Run(u"refresh_alarm_history", replies + "device 186 code 16\nok\nok\n");
        EXPECT_EQ(Starting(t, "Send 186").size(), size_t(refused + 1));
        ExpectLines(Lines(t.end() - 5, t.end()), {"Send 186 read_alarm_log (history_index=" + std::to_string(refused) + ") -> 16 Access restricted",
                                                  "Response of command 186: 16 Access restricted", kNotRefreshed, "  > ok", "Method ended"});
        EXPECT_EQ(Value(u"history_index").ToI4(), refused);
    }
}

TEST_F(AlarmHistory, Aborts) {
    Lines t = Run(u"refresh_alarm_history", "abort\n");
    ExpectLines(t, {"Method refresh_alarm_history:", kUploading, "  > abort", "Abort: the abort methods run: (none)", "Method aborted by the user"});
    EXPECT_TRUE(device_->Sent().empty());
    t = Run(u"refresh_alarm_history", "device 186 code 8\nok\nabort\n");
    ExpectLines(Lines(t.end() - 5, t.end()), {"Response of command 186: 8 Alarm Number invalid", kNotRefreshed, "  > abort",
                                              "Abort: the abort methods run: (none)", "Method aborted by the user"});
    // As an abort method an abort changes nothing: all fifty are read.
    t = Run(u"refresh_alarm_history", "abort\n", true);
    EXPECT_EQ(Starting(t, "Send 186").size(), 50u);
    EXPECT_EQ(t.back(), "Method ended");
}

class FaultSetting : public MethodTest {
protected:
    void SetUp() override { Frame({{u"fo_fault_level", Variant::R4(15000)}, {u"LMV_fault_timeout", Variant::I2(5)}}); }
};

TEST_F(FaultSetting, UpscaleAsksForTheLevel) {
    Lines t = Run(u"set_FO_Fault", "choose 0\nvalue 12000\nvalue 30\n");
    ExpectLines(t, {"Method set_FO_Fault:", "Assign fault_index = 1", kIndicatorSelect, "  > choose 0", "Assign fo_fault_code = 0",
                    "Enter value: FO Fault value (now 15000)", "  > value 12000", "Assign fo_fault_level = 12000",
                    "Enter value: Fault timeout (sec) (now 5)", "  > value 30", "Assign LMV_fault_timeout = 30",
                    "Send 180 write_fault_output_params (fault_index=1, fo_fault_code=0, fo_fault_level=12000, LMV_fault_timeout=30) -> 0 No specific error",
                    "Method ended"});
    // Both prompts kept: the values the variables held go out.
    t = Run(u"set_FO_Fault", "choose 0\nok\nok\n");
    EXPECT_EQ(Starting(t, "Send 180"),
              Lines{"Send 180 write_fault_output_params (fault_index=1, fo_fault_code=0, fo_fault_level=12000, LMV_fault_timeout=30) -> 0 No specific error"});
}

// Every other indicator asks no level and sends the level 0; the list position maps to the code.
TEST_F(FaultSetting, OtherIndicatorsSendLevelZero) {
    const std::pair<int, int> choices[] = {{1, 1}, {2, 3}, {3, 4}};
    for (const auto& [choice, code] : choices) {
        SCOPED_TRACE(choice);
        Lines t = Run(u"set_FO_Fault", "choose " + std::to_string(choice) + "\nvalue 200\n");
        EXPECT_TRUE(Starting(t, "Enter value: FO Fault value").empty());
        EXPECT_EQ(Starting(t, "Send 180"), Lines{"Send 180 write_fault_output_params (fault_index=1, fo_fault_code=" + std::to_string(code) +
                                                 ", fo_fault_level=0, LMV_fault_timeout=200) -> 0 No specific error"});
    }
}

// D19: the fault timeout is one byte: a timeout it cannot hold ends the run with the frame's overflow,
// which names the variable and the value, and nothing cut short to another number goes to the device.
TEST_F(FaultSetting, ATimeoutBeyondItsByteIsRefused) {
    for (const char* timeout : {"0", "255", "256", "300", "1000", "-1"}) {
        SCOPED_TRACE(timeout);
        Lines t = Run(u"set_FO_Fault", std::string("choose 1\nvalue ") + timeout + "\n");
        if (std::string(timeout) == "0" || std::string(timeout) == "255") {
            EXPECT_FALSE(error_);
            EXPECT_EQ(Starting(t, "Send 180").size(), 1u);
            continue;
        }
        ASSERT_TRUE(error_);
        EXPECT_EQ(error_->number, CTL_E_OVERFLOW);
        EXPECT_EQ(ToUtf8(error_->source), "DDMethodContext");
        EXPECT_EQ(ToUtf8(error_->description), std::string("Overflow: LMV_fault_timeout cannot hold ") + timeout);
        EXPECT_TRUE(Starting(t, "Send 180").empty());
    }
}

// D3, D19: the timeout is assigned as a 16-bit value: one in -32768..32767 reaches the frame (whose
// variable of one byte then refuses it), one beyond ends the run before the frame sees it, with the
// overflow that names it.
TEST_F(FaultSetting, ATimeoutIsCheckedAgainst16BitsBeforeItReachesTheFrame) {
    const std::pair<const char*, bool> cases[] = {{"32767", true}, {"32768", false}, {"-32768", true}, {"-32769", false}};
    const std::string assigned = "IDDMethodContext.IAssign call \"LMV_fault_timeout\", ";
    for (const auto& [timeout, fits] : cases) {
        SCOPED_TRACE(timeout);
        Recorder::Get().StartTrace();
        Run(u"set_FO_Fault", std::string("choose 1\nvalue ") + timeout + "\n");
        Lines assignments;
        for (const std::string& line : Recorder::Get().StopTrace())
            if (line.rfind(assigned, 0) == 0) assignments.push_back(line);
        ASSERT_TRUE(error_);
        EXPECT_EQ(error_->number, CTL_E_OVERFLOW);
        if (fits) {
            ASSERT_EQ(assignments.size(), 1u);
            EXPECT_EQ(assignments[0].substr(assignments[0].rfind(' ') + 1), timeout);
            EXPECT_EQ(ToUtf8(error_->source), "DDMethodContext");
        } else {
            EXPECT_TRUE(assignments.empty());
            EXPECT_EQ(ToUtf8(error_->source), "MethodRun");
        }
        EXPECT_EQ(ToUtf8(error_->description), std::string("Overflow: LMV_fault_timeout cannot hold ") + timeout);
        EXPECT_TRUE(device_->Sent().empty());
    }
}

TEST_F(FaultSetting, RefusalsAbortsAndOverflow) {
    Lines t = Run(u"set_FO_Fault", "device 180 code 16\nchoose 1\nok\n");
    EXPECT_EQ(Lines(t.end() - 2, t.end()), (Lines{"Response of command 180: 16 Access restricted", "Method ended"}));
    EXPECT_EQ(Starting(t, "Send 180").size(), 1u);

    SetUp();
    t = Run(u"set_FO_Fault", "abort\n");
    ExpectLines(t, {"Method set_FO_Fault:", "Assign fault_index = 1", kIndicatorSelect, "  > abort", "Abort: the abort methods run: (none)",
                    "Method aborted by the user"});
    EXPECT_EQ(Value(u"fault_index").ToI4(), 1);
    EXPECT_EQ(Value(u"fo_fault_level"), Variant::R4(15000));

    t = Run(u"set_FO_Fault", "choose 1\nabort\n");
    EXPECT_EQ(Value(u"fo_fault_code").ToI4(), 1);
    EXPECT_EQ(Value(u"fo_fault_level").ToR8(), 0.0);
    EXPECT_TRUE(device_->Sent().empty());

    // A timeout beyond 16 bits ends the run with an overflow before anything is sent.
    t = Run(u"set_FO_Fault", "choose 3\nvalue 40000\n");
    ASSERT_TRUE(error_);
    EXPECT_EQ(error_->number, CTL_E_OVERFLOW);
    EXPECT_EQ(ToUtf8(error_->description), "Overflow: LMV_fault_timeout cannot hold 40000") << "D3: names the variable and the value";
    EXPECT_TRUE(device_->Sent().empty());

    t = Run(u"set_FO_Fault", "choose 1\nabort\n", true);
    EXPECT_EQ(Starting(t, "Send 180").size(), 1u) << "as an abort method the run goes on";
}

}  // namespace
}  // namespace discrete_alarm_and_fault_methods_test
}  // namespace qz::methods_test
