// The reference frame against a small component of the tests' own: registration, lazy
// resolution, traces, repeated requests, fault injection and object accounting.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "host/host.h"
#include "host/recorder.h"
#include "tests/support/leak_check.h"

using namespace qz;
using namespace qz::host;

namespace host_test {
namespace {

using HostTest = testing_support::LeakChecked<>;

// Gives the names in the order of Entries(), as UTF-8 so that a failed comparison prints readable
// text.
std::vector<std::string> Names(Host& host) {
    std::vector<std::string> out;
    for (const Entry& e : host.Entries()) out.push_back(ToUtf8(e.name));
    return out;
}

TEST_F(HostTest, RegistersTheItemsInOrderWithSharedCommandReference) {
    Host host(QZ_TEST_COMPONENT);
    host.RegisterAll();
    EXPECT_EQ(Names(host), (std::vector<std::string>{"alpha", "beta", "gamma", "delta"}));
    ASSERT_EQ(host.CommandList()->Elements().size(), 1u);
    Entry* delta = host.FindEntry(u"delta", ITEM_COMMAND);
    ASSERT_NE(delta, nullptr);
    // The command keeps a reference to an item under "ItemRef". It has to be the very object that
    // stands in the command list, not an equal copy, so identities are compared.
    ComPtr<IUnknown> ref = HostOf(delta->object.get())->Object<IUnknown>("ItemRef");
    EXPECT_EQ(Identity(ref), Identity(host.CommandList()->Elements()[0]));
    EXPECT_EQ(host.FindEntry(u"Alpha"), nullptr) << "look-up is case-sensitive";
}

TEST_F(HostTest, ResolvesAndComputesReferencedItemsLazily) {
    Host host(QZ_TEST_COMPONENT);
    host.RegisterAll();
    Entry* beta = host.FindEntry(u"beta");
    // Only beta is requested. That gamma counts as computed afterwards shows that the request for
    // beta reached it through a reference.
    host.Compute(*beta);
    nlohmann::json j = host.Dump(*beta);
    EXPECT_EQ(j["attributes"]["Label"], "two");
    EXPECT_TRUE(host.FindEntry(u"gamma")->computed);
}

TEST_F(HostTest, TracesEveryFrameCallInOrder) {
    Host host(QZ_TEST_COMPONENT);
    host.RegisterAll();
    // Tracing starts after RegisterAll, so the calls made by registration stay out of the list.
    // The creation of an object the component asks for is a line of its own, and the order of the
    // lines is part of what is checked.
    Recorder::Get().StartTrace();
    host.Compute(*host.FindEntry(u"alpha"));
    std::vector<std::string> trace = Recorder::Get().StopTrace();
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "IDDVariable.Label put \"Alpha|de|Alpha-de\"",
                         "IDDVariable.Help put \"\"",
                         "new DDVarType",
                         "IDDVariable.TypeInfo putref <DDVarType>",
                         "IDDVarType.TypeCode put 0",
                     }));
}

// D1: before each request a command is given an empty transaction list, and an enumeration entry
// put again under its value replaces it, so a repeated request leaves the same object.
TEST_F(HostTest, RepeatedRequestGivesTheSameObjectState) {
    Host host(QZ_TEST_COMPONENT);
    host.RegisterAll();
    for (const char16_t* name : {u"alpha", u"beta", u"gamma", u"delta"}) {
        Entry* e = host.FindEntry(name);
        host.Compute(*e);
        nlohmann::json first = host.Dump(*e);
        // The second request runs on the object the first one filled. Anything appended instead of
        // replaced would show as a difference between the two dumps.
        host.Compute(*e);
        EXPECT_EQ(host.Dump(*e), first) << ToUtf8(name);
    }
    nlohmann::json delta = host.Dump(*host.FindEntry(u"delta"));
    // Equal dumps alone don't say how many transactions there are. Were the list not emptied
    // before a request, the second one would leave two elements here.
    EXPECT_EQ(delta["attributes"]["Transactions"]["elements"].size(), 1u);
}

// Fails each frame call of a request in turn: the request fails with exactly that error.
TEST_F(HostTest, EveryInjectedFailureReachesTheCaller) {
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    for (const char16_t* name : {u"alpha", u"beta", u"gamma", u"delta"}) {
        // Each round moves the fault one call further. For a request of 5 calls, rounds 1 to 5
        // fail and round 6 runs through without reaching its fault, which ends the loop. So the
        // number of calls need not be known here, and a call added to the component is covered by
        // itself.
        for (long n = 1;; ++n) {
            // A new host for each round, so that every request starts from items not yet computed
            // and not from what a failed request left behind.
            Host host(QZ_TEST_COMPONENT);
            host.RegisterAll();
            Entry* e = host.FindEntry(name);
            // Set after RegisterAll, and the count starts again here, so that `n` counts the calls
            // of the request and not those of registration.
            Recorder::Get().FailAt(n, injected);
            bool failed = false;
            try {
                host.Compute(*e);
            } catch (const ComError& err) {
                failed = true;
                // All three parts must arrive unchanged. A layer that replaced the source or the
                // description on the way would fail here even if it kept the number.
                EXPECT_EQ(err.Info().number, injected.number);
                EXPECT_EQ(err.Info().source, injected.source);
                EXPECT_EQ(err.Info().description, injected.description);
            }
            // The fault was reached if at least `n` calls were made. Comparing this with `failed`
            // catches both an error that was swallowed and one that came without a fault.
            bool fired = Recorder::Get().Calls() >= n;
            Recorder::Get().ClearFault();
            EXPECT_EQ(failed, fired) << ToUtf8(name) << " call " << n;
            if (!fired) break;
            // A bound on the loop: if each further call kept failing, the rounds would otherwise
            // go on without end.
            ASSERT_LT(n, 100);
        }
    }
}

// The same walk over the calls of registration. The fault is set before RegisterAll and after the
// host is made, so loading the library is not among the calls it can hit.
TEST_F(HostTest, RegistrationFailureReachesTheCaller) {
    for (long n = 1;; ++n) {
        Host host(QZ_TEST_COMPONENT);
        Recorder::Get().FailAt(n, {E_OUTOFMEMORY, u"Reg", u"no room"});
        bool failed = false;
        try {
            host.RegisterAll();
        } catch (const ComError& err) {
            failed = true;
            EXPECT_EQ(err.Number(), E_OUTOFMEMORY);
        }
        bool fired = Recorder::Get().Calls() >= n;
        Recorder::Get().ClearFault();
        EXPECT_EQ(failed, fired);
        // The first round that registers without reaching its fault has passed the last call, so
        // there is nothing further to fail.
        if (!fired) break;
    }
}

TEST_F(HostTest, MissingOrBrokenLibraryIsAClearError) {
    try {
        Host host("/nonexistent/QZRWLNA6K815309.so");
        // FAIL() records a failure and returns from the test; it throws nothing, so the handler
        // below sees just what the constructor raised.
        FAIL() << "loaded a missing library";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), E_FILENOTFOUND);
        EXPECT_NE(ToUtf8(e.Info().description).find("/nonexistent/"), std::string::npos);
    }
}

// Two hosts on one thread: each traces and fails only its own calls, whichever was made last.
TEST_F(HostTest, TwoHostsOnOneThreadEachKeepTheirOwnRecorder) {
    Host first(QZ_TEST_COMPONENT);
    Host second(QZ_TEST_COMPONENT);
    first.RegisterAll();
    // The second host is made and registered last, yet the calls below are the first one's. A
    // single recorder shared by the thread, or one that followed the latest host, would put them
    // in the wrong trace.
    second.RegisterAll();
    first.CallRecorder().StartTrace();
    second.CallRecorder().StartTrace();
    first.Compute(*first.FindEntry(u"alpha"));
    std::vector<std::string> firstTrace = first.CallRecorder().StopTrace();
    // The five calls are those that the trace test above lists for alpha.
    EXPECT_EQ(firstTrace.size(), 5u);
    EXPECT_TRUE(second.CallRecorder().StopTrace().empty()) << "the other host recorded the calls";

    first.CallRecorder().FailAt(1, {E_ACCESSDENIED, u"Fault", u"injected"});
    EXPECT_THROW(first.Compute(*first.FindEntry(u"alpha")), ComError);
    first.CallRecorder().ClearFault();
    // The fault is left waiting in the second recorder while the first host computes. It would hit
    // the very first call if the two shared their faults.
    second.CallRecorder().FailAt(1, {E_ACCESSDENIED, u"Fault", u"injected"});
    EXPECT_NO_THROW(first.Compute(*first.FindEntry(u"alpha"))) << "the other host's fault reached this one";
    second.CallRecorder().ClearFault();
}

// Two hosts on two threads each count, trace and fail only their own calls.
TEST_F(HostTest, HostsOnTwoThreadsKeepTheirOwnCallsAndFaults) {
    // Measured and not written down, so the test holds when alpha's number of calls changes.
    // ResetCount leaves out the calls of RegisterAll, and the block ends the reference host before
    // the threads start.
    long alphaCalls = 0;
    {
        Host reference(QZ_TEST_COMPONENT);
        reference.RegisterAll();
        reference.CallRecorder().ResetCount();
        reference.Compute(*reference.FindEntry(u"alpha"));
        alphaCalls = reference.CallRecorder().Calls();
    }
    ASSERT_GT(alphaCalls, 1);
    // Both threads add to these, so they are atomic. They are compared on the main thread after
    // both joins, when nothing writes to them any more.
    std::atomic<int> wrongCounts = 0, wrongOutcomes = 0;
    // Runs 300 requests on a host of the thread's own. With faults, every odd round fails, 150 in
    // all; without them, none may. FailAt and ResetCount both start the count again, so each round
    // is counted by itself.
    auto run = [&](bool injectFaults) {
        Host host(QZ_TEST_COMPONENT);
        host.RegisterAll();
        Entry* alpha = host.FindEntry(u"alpha");
        for (int i = 0; i < 300; ++i) {
            // The fault is put on the last of alpha's calls, so a failing request makes as many
            // calls as one that succeeds. One expected count therefore serves both kinds of round.
            const bool fail = injectFaults && i % 2 == 1;
            if (fail)
                host.CallRecorder().FailAt(alphaCalls, {E_ACCESSDENIED, u"Fault", u"injected"});
            else
                host.CallRecorder().ResetCount();
            bool failed = false;
            try {
                host.Compute(*alpha);
            } catch (const ComError&) {
                failed = true;
            }
            host.CallRecorder().ClearFault();
            if (host.CallRecorder().Calls() != alphaCalls) ++wrongCounts;
            // Catches a fault that went missing as well as one that came from the other thread's
            // host.
            if (failed != fail) ++wrongOutcomes;
        }
    };
    // The thread without faults is the witness: calls or faults leaking over from the other would
    // show in its counts or its outcomes.
    std::thread faulty(run, true), clean(run, false);
    faulty.join();
    clean.join();
    EXPECT_EQ(wrongCounts, 0);
    EXPECT_EQ(wrongOutcomes, 0);
}

TEST_F(HostTest, MessageLogKeepsTheMostRecentMessagesAndCountsTheRest) {
    Host host(QZ_TEST_COMPONENT);
    // A plain reference that holds no count on the log, so it may be used only while the host
    // keeps the log alive.
    DDMessageLog& log = *host.ComponentModel()->Log().get();
    const size_t extra = 7;
    // Each message is its own number, so the text tells which ones were dropped. With a limit of
    // 100, the numbers 0 to 106 would be added, 0 to 6 dropped, and 7 to 106 kept.
    for (size_t i = 0; i < DDMessageLog::kLimit + extra; ++i) ASSERT_EQ(log.AddMessage(BStr(FromUtf8(std::to_string(i)))), S_OK);
    std::vector<std::string> messages = host.Messages();
    ASSERT_EQ(messages.size(), DDMessageLog::kLimit);
    EXPECT_EQ(messages.front(), std::to_string(extra));
    EXPECT_EQ(messages.back(), std::to_string(DDMessageLog::kLimit + extra - 1));
    EXPECT_EQ(host.DroppedMessages(), extra);
    // Clearing has to reset the count of dropped messages too, or later messages would be reported
    // with an old loss.
    log.Clear();
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(host.DroppedMessages(), 0u);
}

// The test component has no KernelInformation class: its DllGetClassObject refuses it.
TEST_F(HostTest, FailingClassObjectNamesTheLibraryAndTheEntryPoint) {
    Host host(QZ_TEST_COMPONENT);
    try {
        // The host itself was made without trouble; the class is asked for here, so this call is
        // the one that has to raise the error.
        host.KernelInformation();
        FAIL() << "the test component made a KernelInformation";
    } catch (const ComError& e) {
        EXPECT_EQ(e.Number(), CLASS_E_CLASSNOTAVAILABLE);
        EXPECT_EQ(e.Info().source, u"DllGetClassObject");
        const std::string description = ToUtf8(e.Info().description);
        EXPECT_NE(description.find(QZ_TEST_COMPONENT), std::string::npos) << description;
        EXPECT_NE(description.find("DllGetClassObject"), std::string::npos) << description;
    }
}

// The selection trail, without a component: which variable chose an element follows from the order
// of the kernel's look-ups.
TEST(SelectionTrail, TheVariableResolvedAfterTheArraySelectsTheNextElementOnce) {
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, std::u16string>> resolved;
        const char* selector;  // null: a constant index
    };
    // The array look-up starts a choice, and the latest variable after it is the selector. With
    // analog_units and then primary_variable_code after the array, the second one wins. A variable
    // before the array does not count, and a collection looked up later leaves the selector as it
    // was.
    const Case cases[] = {
        {"a constant index", {{ITEM_ARRAY, u"transmitter_variables"}}, nullptr},
        {"the index variable", {{ITEM_ARRAY, u"transmitter_variables"}, {ITEM_VARIABLE, u"primary_variable_code"}}, "primary_variable_code"},
        {"the later of two variables",
         {{ITEM_ARRAY, u"transmitter_variables"}, {ITEM_VARIABLE, u"analog_units"}, {ITEM_VARIABLE, u"primary_variable_code"}},
         "primary_variable_code"},
        {"a variable before the array", {{ITEM_VARIABLE, u"primary_variable_code"}, {ITEM_ARRAY, u"transmitter_variables"}}, nullptr},
        {"a collection after the variable",
         {{ITEM_ARRAY, u"transmitter_variables"}, {ITEM_VARIABLE, u"primary_variable_code"}, {ITEM_COLLECTION, u"mass_flow"}},
         "primary_variable_code"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionTrail trail;
        for (const auto& [kind, name] : c.resolved) trail.Resolved(kind, name);
        const auto selector = trail.TakeSelector();
        // The text "(none)" stands in for a missing value on both sides, so that an empty optional
        // and a null pointer compare as equal.
        EXPECT_EQ(selector ? ToUtf8(*selector) : "(none)", c.selector ? c.selector : "(none)");
        // Asked a second time with no look-up in between, the trail must have nothing, or a later
        // element with a constant index would be blamed on this variable.
        EXPECT_FALSE(trail.TakeSelector()) << "the look-up uses its selector up";
    }
}

// How an element was chosen while its array was built explains it later, until the array is built
// again.
TEST(SelectionTrail, AnArraysNotesLastUntilItIsComputedAgain) {
    Entry dynamic, transmitter;  // arrays, told apart by their entries
    dynamic.name = u"dynamic_variables";
    transmitter.name = u"transmitter_variables";
    SelectionTrail trail;
    // Building dynamic_variables: its first element is looked up through primary_variable_code,
    // which holds no value.
    trail.Resolved(ITEM_ARRAY, transmitter.name);
    trail.Resolved(ITEM_VARIABLE, u"primary_variable_code");
    // The first argument is the failed look-up in transmitter_variables, with the selector taken
    // from the trail; the second is the place being built, entry 0 of dynamic_variables. The trail
    // reports the failure at once and also keeps it as a note on that place.
    trail.NoElement({&transmitter, transmitter.name, "(no value)", true, trail.TakeSelector()}, {&dynamic, 0});
    EXPECT_EQ(trail.LastNotFound(), "primary_variable_code holds no value");
    // Later, element 1 of dynamic_variables (its first) has no reference.
    const SelectionTrail::Lookup element1{&dynamic, dynamic.name, "1", false, std::nullopt};
    // This look-up has no selector of its own, so the variable named in the message can come only
    // from the note. The position 0 given here matches the one the note was kept under, while the
    // message shows the index "1" as it was asked.
    trail.ElementSelectsNone(element1, 0, {});
    EXPECT_EQ(trail.LastNotFound(), "element 1 of dynamic_variables selects none, as primary_variable_code holds no value");
    // Starting to compute the array drops the notes on its places, since the new build may choose
    // its elements differently. The same call as before then gives the message without a cause.
    trail.Computing(dynamic);
    trail.ElementSelectsNone(element1, 0, {});
    EXPECT_EQ(trail.LastNotFound(), "element 1 of dynamic_variables selects none") << "built again, the note is gone";
}

// A reason for nothing lasts until a look-up finds its element or a member look-up starts, so that
// no later failure is told an earlier one's reason.
TEST(SelectionTrail, AFoundElementOrAMemberLookUpForgetsTheLastReason) {
    Entry dynamic;
    dynamic.name = u"dynamic_variables";
    const SelectionTrail::Lookup element1{&dynamic, dynamic.name, "1", false, std::nullopt};
    using Step = void (*)(SelectionTrail&, const SelectionTrail::Lookup&);
    // Lambdas without captures convert to the plain function pointer `Step`, so steps that ignore
    // the look-up fit the same table.
    const std::pair<const char*, Step> failures[] = {
        {"no element", [](SelectionTrail& t, const SelectionTrail::Lookup& l) { t.NoElement(l, {}); }},
        {"an element that selects none", [](SelectionTrail& t, const SelectionTrail::Lookup& l) { t.ElementSelectsNone(l, 0, {}); }},
        {"no member", [](SelectionTrail& t, const SelectionTrail::Lookup&) { t.NoMember("mass_flow", "ANALOG_VALUE", ""); }},
    };
    const std::pair<const char*, Step> successes[] = {
        {"an element found", [](SelectionTrail& t, const SelectionTrail::Lookup& l) { t.ElementFound(l, 0, {}); }},
        {"a member look-up", [](SelectionTrail& t, const SelectionTrail::Lookup&) { t.TakeChosen(); }},
    };
    // Tries each of the three failures with each of the two steps that should forget it, six
    // pairs, each on a trail of its own.
    for (const auto& [failed, fail] : failures)
        for (const auto& [succeeded, succeed] : successes) {
            SCOPED_TRACE(std::string(failed) + ", then " + succeeded);
            SelectionTrail trail;
            fail(trail, element1);
            // Shows that there was a reason to forget; without this, the empty text at the end
            // would also pass for a failure that left none.
            EXPECT_FALSE(trail.LastNotFound().empty());
            succeed(trail, element1);
            EXPECT_EQ(trail.LastNotFound(), "");
        }
}

}  // namespace
}  // namespace host_test
