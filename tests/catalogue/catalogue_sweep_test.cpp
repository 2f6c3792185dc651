// Sweeps over the whole catalogue: every built item computes, twice alike, with current values
// empty and seeded; every frame call of every built item, failed in turn, reaches the caller.
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

#include "host/host.h"
#include "host/recorder.h"
#include "host/replay.h"
#include "tests/support/fault_sweep.h"
#include "tests/support/leak_check.h"
#include "tests/support/stand_ins.h"

using namespace qz;
using namespace qz::host;

namespace catalogue_sweep_test {
namespace {

using CatalogueSweep = testing_support::LeakChecked<::testing::TestWithParam<const char*>>;

// Stand-in entries under each value 0 to 255 for the named variables.
void StandInTables(Host& host, const std::vector<std::u16string>& names) {
    std::vector<items_test::TableEntry> entries;
    for (int32_t value = 0; value <= 255; ++value) entries.push_back({value, u"stand-in " + FromUtf8(std::to_string(value)), u""});
    for (const std::u16string& name : names) items_test::StandInTable(host, name, entries);
}

// Gives every variable that has no builder stand-in entries, so a builder that takes texts from a
// code table finds them even when the table is not built; answers their names. Every variable is
// built, so the list stays empty unless a catalogue row comes before its builder.
std::vector<std::u16string> StandInCodeTables(Host& host) {
    std::vector<std::u16string> names;
    for (Entry& e : host.Entries()) {
        if (e.kind != ITEM_VARIABLE) continue;
        Recorder::Get().ResetCount();
        try {
            host.Compute(e);
        } catch (const ComError&) {
            continue;  // it has a builder
        }
        if (Recorder::Get().Calls() == 0) names.push_back(e.name);
    }
    StandInTables(host, names);
    return names;
}

// Seeds every variable's current value so value-dependent branches take their other ways: small
// Integers select other codes and elements, the Doubles reach each step of the format ladders.
void Seed(Host& host, const std::string& mode) {
    if (mode == "empty") return;
    Variant value = mode == "one" ? Variant::I2(1) : mode == "two" ? Variant::I2(2) : Variant::R8(std::stod(mode));
    for (Entry& e : host.Entries())
        if (e.kind == ITEM_VARIABLE) host.SetValue(e, value);
}

// D1: every built item asked a second time gives the same object.
TEST_P(CatalogueSweep, EveryBuiltItemComputesAndAgainAlike) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    StandInCodeTables(host);
    Seed(host, GetParam());
    size_t built = 0;
    for (Entry& e : host.Entries()) {
        SCOPED_TRACE(ToUtf8(e.name));
        Recorder::Get().ResetCount();
        ASSERT_NO_THROW(host.Compute(e));
        if (Recorder::Get().Calls() == 0) continue;
        ++built;
        nlohmann::json first = host.Dump(e);
        ASSERT_NO_THROW(host.Compute(e));
        EXPECT_EQ(host.Dump(e), first);
    }
    RecordProperty("built", int(built));
}

INSTANTIATE_TEST_SUITE_P(Values, CatalogueSweep,
                         ::testing::Values("empty", "one", "two", "5.5", "50.5", "500.5", "12345.5"));

// Every frame call of every built item's request, failed in turn. QZ_SWEEP_STRIDE=k tries every
// k-th item only (default: all).
TEST(CatalogueFaults, EveryFailureReachesTheFrameWithObjUnchanged) {
    long baseline = LedgerTotal();
    {
        size_t stride = 1;
        if (const char* s = std::getenv("QZ_SWEEP_STRIDE")) stride = std::max(1, std::atoi(s));
        Host host(Host::DefaultLibraryPath());
        host.RegisterAll();
        StandInCodeTables(host);
        std::span<Entry> entries = host.Entries();
        for (size_t i = 0; i < entries.size(); i += stride) {
            Entry& e = entries[i];
            SCOPED_TRACE(ToUtf8(e.name));
            items_test::ExpectEveryFailureReachesTheFrame(host, e);
        }
    }
    EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
}

// The calls of a whole-catalogue compute, made again against a second frame without the
// component, leave every item as the component left it; the benchmark's floor makes every creation,
// property store and list addition of those calls again, and leaves the items so too.
TEST(CatalogueReplay, ReplayedCallsRebuildEveryItem) {
    long baseline = LedgerTotal();
    {
        Host source(Host::DefaultLibraryPath());
        source.RegisterAll();
        std::vector<std::u16string> standIns = StandInCodeTables(source);
        std::vector<CapturedCall> calls = CaptureComputeAll(source);
        ASSERT_FALSE(calls.empty());
        Host target(Host::DefaultLibraryPath());
        PrepareReplayTarget(target);
        StandInTables(target, standIns);
        Replay replay(source, calls, target);
        // A lenient first pass fills every item; the second finds them filled, as the captured pass did.
        replay.Run(false);
        replay.Run();
        const auto& from = source.Entries();
        const auto& to = target.Entries();
        ASSERT_EQ(from.size(), to.size());
        auto expectSameItems = [&](const char* after) {
            SCOPED_TRACE(after);
            for (size_t i = 0; i < from.size(); ++i) {
                SCOPED_TRACE(ToUtf8(from[i].name));
                EXPECT_EQ(target.Dump(to[i]), source.Dump(from[i]));
            }
        };
        expectSameItems("the calls made again");

        size_t creations = 0, stores = 0;
        for (const CapturedCall& c : calls) {
            creations += c.kind == CapturedCall::Kind::Create;
            stores += c.key.ends_with(".put") || c.key.ends_with(".putref") || c.key.ends_with(".Add.call");
        }
        EXPECT_EQ(replay.Creations(), creations);
        EXPECT_EQ(replay.Stores(), stores);
        EXPECT_EQ(replay.RunStores(), stores);
        expectSameItems("the creations and stores made again");
    }
    EXPECT_EQ(LedgerTotal(), baseline) << "objects leaked";
}

}  // namespace
}  // namespace catalogue_sweep_test
