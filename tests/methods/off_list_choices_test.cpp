// D20: lists answered with a position that is no option of theirs, as another frame may answer: each
// method that takes a position from a list refuses it with its note, and nothing is assigned or sent
// for it.
#include <optional>
#include <sstream>
#include <utility>

#include "platform/object.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace off_list_choices_test {
namespace {

// The frame's own method context, except that the n-th list answers the position given for it
// (when one is given): the user's answer is shown, the method receives the other.
class OffListContext final : public Implements<OffListContext, IDDMethodContext, IDDMethodContext2> {
public:
    static constexpr const char* kClassName = "OffListContext";
    // Takes over the reference to the session's own context, which does the real work of each
    // call. The answers go by the order of the lists: entry 0 for the first list shown, entry 1
    // for the second.
    OffListContext(ComPtr<IDDMethodContext> inner, std::vector<std::optional<int32_t>> answers)
        : inner_(std::move(inner)), answers_(std::move(answers)) {}

    // Asks the inner context first, so the script's choice is consumed and recorded as in an
    // ordinary run, then replaces the position handed back. With answers {nullopt, 7}, the first
    // list keeps the user's choice and the second returns 7; lists past the end of the answers
    // keep the user's choice too. A failed call keeps its result untouched.
    HRESULT SelectFromList(const BStr& Prompt, Variant* Ids, const BStr& Options, int32_t* Result) override {
        HRESULT hr = inner_->SelectFromList(Prompt, Ids, Options, Result);
        if (Succeeded(hr) && lists_ < answers_.size() && answers_[lists_]) *Result = *answers_[lists_];
        // Counted outside the condition, so a list that fails or keeps its answer still takes up
        // its place; otherwise later answers would shift to the wrong list.
        ++lists_;
        return hr;
    }

    // From here on calls pass straight through. The abort state lives in the inner context alone,
    // so the session and the method see the same one.
    HRESULT GetTypeInfoCount(uint32_t* count) override { return inner_->GetTypeInfoCount(count); }
    HRESULT get_Aborted(VARIANT_BOOL* out) override { return inner_->get_Aborted(out); }
    HRESULT put_Aborted(const VARIANT_BOOL& value) override { return inner_->put_Aborted(value); }
    HRESULT get_AbortMethods(IDDItemRefList** out) override { return inner_->get_AbortMethods(out); }
// P and A carry their own parentheses, which keeps their commas inside one macro argument. The
// override makes a signature that differs from the interface's fail to compile.
#define QZ_FORWARD(N, P, A) \
    HRESULT N P override { return inner_->N A; }
    QZ_FORWARD(AddAbortMethod, (const BStr& Name, VARIANT_BOOL* Result), (Name, Result))
    QZ_FORWARD(RemoveAbortMethod, (const BStr& Name, VARIANT_BOOL* Result), (Name, Result))
    QZ_FORWARD(ProcessAbort, (), ())
    QZ_FORWARD(Acknowledge, (const BStr& Prompt, Variant* Ids, int32_t* Result), (Prompt, Ids, Result))
    QZ_FORWARD(Delay, (int32_t Seconds, const BStr& Prompt, Variant* Ids), (Seconds, Prompt, Ids))
    QZ_FORWARD(PutMessage, (const BStr& Prompt, Variant* Ids), (Prompt, Ids))
    QZ_FORWARD(GetDevVarValue, (const BStr& Prompt, Variant* Ids, const BStr& Name, int32_t* Result), (Prompt, Ids, Name, Result))
    QZ_FORWARD(GetLocalVarValue, (const BStr& Prompt, Variant* Ids, Variant* Local, int32_t* Result), (Prompt, Ids, Local, Result))
    QZ_FORWARD(Send, (int32_t Command, IDDCharArray* Status, int32_t* Result), (Command, Status, Result))
    QZ_FORWARD(SendCommand, (int32_t Command, int32_t* Result), (Command, Result))
    QZ_FORWARD(GetMoreStatus, (IDDCharArray* Status, IDDCharArray* MoreStatus, int32_t* Result), (Status, MoreStatus, Result))
    QZ_FORWARD(DisplayResponseStatus, (int32_t Command, int16_t Code), (Command, Code))
    QZ_FORWARD(DisplayXmtrStatus, (const BStr& Name, int16_t Value), (Name, Value))
    QZ_FORWARD(VarId, (const BStr& Name, int16_t* Result), (Name, Result))
    QZ_FORWARD(AssignFloat, (const BStr& Name, float Value, VARIANT_BOOL* Result), (Name, Value, Result))
    QZ_FORWARD(FAssign, (const BStr& Name, float Value, VARIANT_BOOL* Result), (Name, Value, Result))
    QZ_FORWARD(AssignInt, (const BStr& Name, int16_t Value, VARIANT_BOOL* Result), (Name, Value, Result))
    QZ_FORWARD(IAssign, (const BStr& Name, int32_t Value, VARIANT_BOOL* Result), (Name, Value, Result))
    QZ_FORWARD(AssignVar, (const BStr& Dest, const BStr& Source, VARIANT_BOOL* Result), (Dest, Source, Result))
    QZ_FORWARD(FVarValue, (const BStr& Name, double* Result), (Name, Result))
    QZ_FORWARD(IVarValue, (const BStr& Name, int16_t* Result), (Name, Result))
    QZ_FORWARD(LVarValue, (const BStr& Name, int16_t* Result), (Name, Result))
    QZ_FORWARD(NaNValue, (float* Result), (Result))
    QZ_FORWARD(GetLanguageText, (const BStr& Text, BStr* Result), (Text, Result))
    QZ_FORWARD(SetLocals, (ICollection* Locals), (Locals))
    QZ_FORWARD(SetStatusAction, (uint8_t Mask, int32_t Action), (Mask, Action))
    QZ_FORWARD(SetResponseAction, (int32_t Action), (Action))
    QZ_FORWARD(SetXmtrStatusAction, (uint8_t Mask, int32_t Action), (Mask, Action))
    QZ_FORWARD(SetXmtrResponseAction, (int32_t Action), (Action))
#undef QZ_FORWARD

private:
    ComPtr<IDDMethodContext> inner_;
    std::vector<std::optional<int32_t>> answers_;
    // Lists answered so far by this context; a new context starts again at the first answer.
    size_t lists_ = 0;
};

class OffListChoices : public MethodTest {
protected:
    // Runs the method with the script; the lists answer as `answers` says.
    Lines RunAnswering(std::u16string_view method, const std::string& script, std::vector<std::optional<int32_t>> answers) {
        // Makes a new host on each call, where Run keeps the one it finds, so values left by one
        // position's run do not reach the next. The order below matters: the device is built from
        // the host, the user from the device, and the session from all three.
        Frame();
        NewDevice();
        std::istringstream in(script);
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(in, "script", *device_));
        session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
        // A plain pointer, since session_ owns the session; the source set below may be called
        // only while that session lives.
        MethodSession* session = session_.get();
        // The answers are captured by value and copied into each context, so the source does not
        // depend on this function's parameter.
        host_->ComponentModel()->SetMethodContextSource([session, answers](const BStr& name, IDDMethodContext** out) -> HRESULT {
            ComPtr<IDDMethodContext> inner;
            if (HRESULT hr = session->NewContext(name, inner.put()); Failed(hr)) return hr;
            // QueryInterface adds the reference that the caller receives in `out`, as COM
            // requires.
            return OffListContext::Make(std::move(inner), answers)->QueryInterface(IDDMethodContext::kIid, reinterpret_cast<void**>(out));
        });
        // Called on the session itself, not through Start, so a ComError is not stored in error_
        // but leaves this function and fails the test.
        session_->Run(method, false);
        return session_->Transcript();
    }
    // Nothing was assigned to any of the variables, and no command went to the device.
    static void ExpectNothingAssignedOrSent(const Lines& t, std::initializer_list<const char*> variables) {
        EXPECT_TRUE(Starting(t, "Send ").empty());
        // The space after the name keeps a longer name with the same beginning from matching.
        for (const char* v : variables) EXPECT_TRUE(Starting(t, std::string("Assign ") + v + " ").empty()) << v;
    }
};

TEST_F(OffListChoices, ASeverityOutsideTheListIsRefused) {
    // The user picks 1 in each run; the context turns it into 3, 7 or -2, which covers both ends
    // of the list.
    for (int32_t position : {3, 7, -2}) {
        SCOPED_TRACE(position);
        Lines t = RunAnswering(u"write_alarm_severity_meth", "value 26\nchoose 1\nok\n", {position});
        EXPECT_EQ(Starting(t, "Send ").size(), 1u);  // the read before the list, not the write
        // Together with the count above, this shows that the one command sent was not 182.
        EXPECT_EQ(Starting(t, "Send 182").size(), 0u);
        EXPECT_TRUE(Starting(t, "Assign alarm_severity ").empty());
        EXPECT_EQ(Starting(t, "Acknowledge: ").back(), "Acknowledge: Alarm Severity invalid");
        EXPECT_EQ(t.back(), "Method ended");
    }
}

TEST_F(OffListChoices, AnActionOrSourceOutsideItsListIsRefused) {
    struct Case {
        const char* method;
        std::string script;
        // One entry for each list, in the order the method shows them.
        std::vector<std::optional<int32_t>> answers;
        // The whole transcript line, prefix included, as it is compared below.
        const char* note;
    };
    // The first three replace the answer to the first list, the action, so one choice is enough.
    // The last lets the action 1 stand and turns the second list's 0 into 7, so it is the source
    // that is refused.
    const Case cases[] = {
        {"write_discrete_assignment_meth", "choose 0\nok\n", {6}, "Acknowledge: DI action invalid"},
        {"write_discrete_assignment_meth", "choose 0\nok\n", {-3}, "Acknowledge: DI action invalid"},
        {"read_discrete_assignment_meth", "choose 0\nok\n", {6}, "Acknowledge: DI action invalid"},
        {"write_discrete_assignment_meth", "choose 1\nchoose 0\nok\n", {std::nullopt, 7}, "Acknowledge: DI assignment out-of-range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.note);
        Lines t = RunAnswering(FromUtf8(c.method), c.script, c.answers);
        // Unlike the severity method, no read is expected here either.
        EXPECT_TRUE(Starting(t, "Send ").empty());
        EXPECT_TRUE(Starting(t, "Assign discrete_assignment_code ").empty());
        EXPECT_EQ(Starting(t, "Acknowledge: ").back(), c.note);
        EXPECT_EQ(t.back(), "Method ended");
    }
}

TEST_F(OffListChoices, AFaultIndicatorOutsideTheListWritesNothing) {
    for (int32_t position : {4, -2}) {
        SCOPED_TRACE(position);
        Lines t = RunAnswering(u"set_FO_Fault", "choose 0\n", {position});
        // Three variables are checked, so a value set before or after the refused choice would
        // show as well.
        ExpectNothingAssignedOrSent(t, {"fo_fault_code", "fo_fault_level", "LMV_fault_timeout"});
        EXPECT_EQ(t.back(), "Method ended");
    }
}

}  // namespace
}  // namespace off_list_choices_test
}  // namespace qz::methods_test
