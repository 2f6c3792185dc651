// Failures of frame calls during registration: the operation returns the frame's error, what came before stays registered, nothing leaks.
#include <cstdlib>
#include <set>

#include "component_test_support.h"
#include "platform/error.h"

namespace qz::component_test {
namespace registration_fault_test {
namespace {

using RegistrationFaultTest = ComponentTest;

// Frame calls each item of an operation makes, in order: seven, and one more for an append to a list.
std::vector<long> CallsPerItem(std::string_view op, size_t items) {
    if (op == "InitCommands") return std::vector<long>(items, 8);
    if (op == "InitRelations") {
        std::vector<long> out;
        for (const RefInfo& r : Relations()) out.push_back(r.kind == 7 ? 7 : 8);
        return out;
    }
    return std::vector<long>(items, 7);
}

// What a failure at call n leaves: items in the collection and references in the operation's list.
struct Expected {
    size_t views = 0;
    size_t listed = 0;
};
Expected AfterFailureAt(const std::vector<long>& perItem, long n) {
    Expected e;
    long start = 0;
    for (long calls : perItem) {
        if (n <= start + calls) {
            long step = n - start;  // 1-based step within the item
            // With an append, step 4 is the append: a failure after it leaves the reference listed.
            if (calls == 8 && step > 4) ++e.listed;
            return e;
        }
        ++e.views;
        if (calls == 8) ++e.listed;
        start += calls;
    }
    return e;
}

std::vector<long> Sample(long total) {
    std::set<long> picks;
    const char* full = std::getenv("QZ_FULL_SWEEP");
    if (full && std::string(full) == "1") {
        for (long n = 1; n <= total; ++n) picks.insert(n);
    } else {
        for (long n = 1; n <= std::min(total, 30L); ++n) picks.insert(n);
        const long spread = 40;
        for (long i = 1; i <= spread; ++i) picks.insert(std::max(1L, total * i / spread));
        picks.insert(total);
    }
    return {picks.begin(), picks.end()};
}

TEST_F(RegistrationFaultTest, EveryInjectedFailureEndsTheOperationWithThatError) {
    const ErrorInfo injected{E_ACCESSDENIED, u"FaultSource", u"injected failure"};
    for (const InitOperation& op : InitOperations()) {
        SCOPED_TRACE(op.name);
        const bool usesList = std::string_view(op.name) == "InitCommands" || std::string_view(op.name) == "InitRelations";
        // A clean run gives the number of frame calls and the registration order.
        long total = 0;
        std::vector<RefInfo> clean;
        {
            Host host(LibraryPath());
            Recorder::Get().ResetCount();
            ASSERT_EQ(RunInit(host, op.fn), S_OK);
            total = Recorder::Get().Calls();
            clean = Views(host);
        }
        std::vector<long> perItem = CallsPerItem(op.name, op.items);
        long expectedTotal = 0;
        for (long c : perItem) expectedTotal += c;
        ASSERT_EQ(total, expectedTotal);

        for (long n : Sample(total)) {
            SCOPED_TRACE("failing call " + std::to_string(n));
            const long before = LedgerTotal();
            {
                Host host(LibraryPath());
                const long withHost = LedgerTotal();
                ClearErrorInfo();
                Recorder::Get().FailAt(n, injected);
                HRESULT hr = RunInit(host, op.fn);
                Recorder::Get().ClearFault();
                EXPECT_EQ(hr, injected.number);
                ErrorInfo info;
                if (TakeErrorInfo(info)) {
                    EXPECT_EQ(info.number, injected.number);
                    EXPECT_EQ(info.source, injected.source);
                    EXPECT_EQ(info.description, injected.description);
                } else {
                    ADD_FAILURE() << "no error information";
                }
                Expected e = AfterFailureAt(perItem, n);
                std::vector<RefInfo> views = Views(host);
                ASSERT_EQ(views.size(), e.views);
                EXPECT_EQ(views, std::vector<RefInfo>(clean.begin(), clean.begin() + long(e.views)));
                const auto& list = std::string_view(op.name) == "InitCommands" ? host.CommandList() : host.RelationList();
                EXPECT_EQ(list->Elements().size(), usesList ? e.listed : 0u);
                // Only what the frame keeps is still alive: item objects, references and views.
                EXPECT_GE(LedgerTotal(), withHost);
            }
            EXPECT_EQ(LedgerTotal(), before) << "objects leaked";
        }
    }
}

// Named failures: the item collection refuses the third relation; the relation list refuses the tenth relation.
TEST_F(RegistrationFaultTest, RelationFailuresKeepWhatWasDone) {
    const ErrorInfo injected{E_OUTOFMEMORY, u"Frame", u"no room"};
    struct Case {
        const char* what;
        long failAt;
        std::vector<std::string> views;
        std::vector<std::string> listed;
    };
    const std::vector<Case> cases = {
        {"collection refuses dens_units_relation", 8 + 8 + 8,
         {"mass_flow_units_relation", "vol_flow_units_relation"},
         {"mass_flow_units_relation", "vol_flow_units_relation", "dens_units_relation"}},
        {"list refuses pc1_refresh_relation", 9 * 8 + 4,
         {"mass_flow_units_relation", "vol_flow_units_relation", "dens_units_relation", "temp_units_relation",
          "mtot_units_relation", "vtot_units_relation", "pres_units_relation", "drive_units_relation",
          "board_temp_units_relation"},
         {"mass_flow_units_relation", "vol_flow_units_relation", "dens_units_relation", "temp_units_relation",
          "mtot_units_relation", "vtot_units_relation", "pres_units_relation", "drive_units_relation",
          "board_temp_units_relation"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host(LibraryPath());
        Recorder::Get().StartTrace();
        Recorder::Get().FailAt(c.failAt, injected);
        HRESULT hr = RunInit(host, &IDDDataModel::InitRelations);
        Recorder::Get().ClearFault();
        std::vector<std::string> trace = Recorder::Get().StopTrace();
        EXPECT_EQ(hr, E_OUTOFMEMORY);
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(long(trace.size()), c.failAt) << "nothing after the failing call";
        EXPECT_EQ(NamesOf(Views(host)), c.views);
        EXPECT_EQ(NamesOf(ListRefs(host.RelationList())), c.listed);
    }
}

// The item collection refuses the n-th command: n references listed, n - 1 commands in the collection.
TEST_F(RegistrationFaultTest, CommandFailuresKeepWhatWasDone) {
    const ErrorInfo injected{E_FAIL, u"Frame", u"refused"};
    struct Case {
        const char* what;
        long failAt;
        size_t views;
        size_t listed;
    };
    const std::vector<Case> cases = {
        {"list refuses the 5th command", 4 * 8 + 4, 4, 4},
        {"collection refuses the 5th command", 4 * 8 + 8, 4, 5},
        {"ItemRef refused on the 1st command", 5, 0, 1},
        {"creation of the 1st command fails", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host host(LibraryPath());
        Recorder::Get().FailAt(c.failAt, injected);
        HRESULT hr = RunInit(host, &IDDDataModel::InitCommands);
        Recorder::Get().ClearFault();
        EXPECT_EQ(hr, E_FAIL);
        EXPECT_EQ(Views(host).size(), c.views);
        EXPECT_EQ(host.CommandList()->Elements().size(), c.listed);
    }
}

}  // namespace
}  // namespace registration_fault_test
}  // namespace qz::component_test
