// Every method whose body is built: the run-time's rules over a whole run, and an abort during each
// interacting call of its body in turn. No test here names a method.
#include <set>

#include "host/recorder.h"
#include "tests/methods/method_test_support.h"

namespace qz::methods_test {
namespace abort_sweep_test {
namespace {

const std::set<std::string> kPrompting = {"Acknowledge", "Delay", "PutMessage", "SelectFromList", "GetDevVarValue", "GetLocalVarValue"};
const std::set<std::string> kInteracting = {"Acknowledge", "Delay", "PutMessage", "SelectFromList", "GetDevVarValue",
                                            "GetLocalVarValue", "Send", "SendCommand", "GetMoreStatus", "DisplayResponseStatus",
                                            "DisplayXmtrStatus", "VarId", "ProcessAbort"};

// The member of a method-context trace line ("IDDMethodContext.Send call 40, ..." gives "Send").
std::string Member(const std::string& line) {
    size_t dot = line.find('.');
    return line.substr(dot + 1, line.find(' ', dot) - dot - 1);
}

class AbortSweep : public MethodTest {
protected:
    // The registered methods whose body runs (takes a method context).
    std::vector<std::u16string> BuiltMethods() {
        std::vector<std::u16string> built;
        Frame();
        std::vector<std::u16string> methods;
        for (const Entry& e : host_->Entries())
            if (e.kind == ITEM_METHOD) methods.push_back(e.name);
        for (const std::u16string& m : methods) {
            RunWithDefaults(m, 0);
            if (!session_->CurrentRun()->contexts.empty()) built.push_back(m);
        }
        return built;
    }
    // The method-context calls of one run with every default taken, aborted during call n.
    Lines Traced(std::u16string_view method, int64_t abortAt) {
        Recorder::Get().StartTrace();
        RunWithDefaults(method, abortAt);
        Lines calls;
        for (const std::string& line : Recorder::Get().StopTrace())
            if (line.rfind("IDDMethodContext.", 0) == 0 || line.rfind("IDDKernel.ResolveMethod", 0) == 0) calls.push_back(line);
        return calls;
    }
};

TEST_F(AbortSweep, TheLocalsTableComesBeforeEachPromptAndTheAbortCheckAfterEachInteractingCall) {
    std::vector<std::u16string> built = BuiltMethods();
    ASSERT_FALSE(built.empty());
    for (const std::u16string& method : built) {
        SCOPED_TRACE(ToUtf8(method));
        Lines calls = Traced(method, 0);
        ASSERT_FALSE(error_) << ToUtf8(error_->description);
        for (size_t i = 0; i < calls.size(); ++i) {
            std::string m = Member(calls[i]);
            if (kPrompting.count(m)) {
                EXPECT_TRUE(i > 0 && Member(calls[i - 1]) == "SetLocals") << calls[i];
            }
            if (m == "SetLocals") {
                EXPECT_TRUE(i + 1 < calls.size() && kPrompting.count(Member(calls[i + 1]))) << "a table with no prompt";
            }
            if (kInteracting.count(m)) {
                EXPECT_TRUE(i + 1 < calls.size() && Member(calls[i + 1]) == "Aborted") << calls[i];
            }
            if (m == "Aborted") {
                EXPECT_TRUE(i > 0 && kInteracting.count(Member(calls[i - 1]))) << "a check after " << calls[i - 1];
            }
        }
    }
}

TEST_F(AbortSweep, AnAbortDuringEachInteractingCallRunsTheAbortMethodsOnceInOrderAndEndsTheBody) {
    std::vector<std::u16string> built = BuiltMethods();
    std::set<std::string> builtNames;
    for (const auto& m : built) builtNames.insert(ToUtf8(m));
    for (const std::u16string& method : built) {
        RunWithDefaults(method, 0);
        // A body with no interacting call has no moment to abort at.
        const int64_t interactions = session_->CurrentRun()->interactions;
        for (int64_t n = 1; n <= interactions; ++n) {
            SCOPED_TRACE(ToUtf8(method) + " aborted during interacting call " + std::to_string(n));
            Lines calls = Traced(method, n);
            ASSERT_FALSE(error_) << ToUtf8(error_->description);
            const MethodRunState& run = *session_->CurrentRun();
            EXPECT_EQ(run.interactions, n) << "the body goes on after the abort";

            // The abort list as it stood: every entry resolved once, in order, after the methods ran.
            Lines listed;
            for (const auto& e : run.abortList->Elements()) {
                BStr name;
                int32_t kind = 0;
                ASSERT_TRUE(ReadItemRef(e.get(), name, kind));
                listed.push_back(name.Utf8());
            }
            Lines resolved = Starting(calls, "IDDKernel.ResolveMethod");
            EXPECT_EQ(resolved.size(), listed.size());
            // Each built method on the list ran once, nested, in list order; nothing else ran.
            Lines expectedRuns, ran;
            for (const std::string& name : listed)
                if (builtNames.count(name)) expectedRuns.push_back(name);
            for (size_t i = 1; i < run.contexts.size(); ++i) ran.push_back(ToUtf8(run.contexts[i]));
            EXPECT_EQ(ran, expectedRuns);
            EXPECT_EQ(session_->Transcript().back(), "Method aborted by the user");
        }
    }
}

TEST_F(AbortSweep, EveryFailingFrameCallEndsTheRunWithItsError) {
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    for (const std::u16string& method : BuiltMethods()) {
        SCOPED_TRACE(ToUtf8(method));
        RunWithDefaults(method, 0);  // every item the run reaches is computed now
        Recorder::Get().ResetCount();
        RunWithDefaults(method, 0);
        const long calls = Recorder::Get().Calls();
        // A failed run leaves the item it was computing to be computed again: done before the next run,
        // so that each run makes the calls counted here.
        std::vector<Entry*> computed;
        for (Entry& e : host_->Entries())
            if (e.computed) computed.push_back(&e);
        for (long n = 1; n <= calls; ++n) {
            session_.reset();
            MakeDevice();
            user_ = std::make_unique<ScriptedUser>(ScriptedUser::Defaults(*device_));
            session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
            Recorder::Get().FailAt(n, injected);
            try {
                session_->Run(method);
                ADD_FAILURE() << "call " << n << " failed but the run succeeded";
            } catch (const ComError& e) {
                EXPECT_EQ(e.Info().number, injected.number) << "call " << n;
                EXPECT_EQ(e.Info().description, injected.description) << "call " << n;
            }
            Recorder::Get().ClearFault();
            for (Entry* e : computed) host_->EnsureComputed(*e);
        }
    }
}

}  // namespace
}  // namespace abort_sweep_test
}  // namespace qz::methods_test
