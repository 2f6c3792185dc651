// A lack of memory at each allocation of each place that takes failures as answers: the act ends with
// out of memory, and once there is room again it gives its whole answer.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/flag_value.h"
#include "host/host.h"
#include "host/simulated_device.h"
#include "host/variable_types.h"
#include "tests/allocation/failing_allocation.h"
#include "tests/host/failure_cases.h"
#include "tests/support/device_run.h"

namespace each_failed_allocation_test {
namespace {

using namespace qz;
using namespace qz::host;

using testing_support::RaisedOrOutOfMemory;

// A value as its type and text, to compare.
std::string Shown(const Variant& v) {
    if (v.IsEmpty()) return "(empty)";
    return std::to_string(v.ValueType()) + ":" + ToUtf8(v.ToStr().View());
}

// What the device answered, as a line to compare.
std::string Shown(const SentCommand& sent) {
    std::ostringstream s;
    s << "command " << sent.number << " " << ToUtf8(sent.name) << ", request";
    for (const auto& [name, value] : sent.request) s << " " << ToUtf8(name) << "=" << Shown(value);
    s << ", response code " << sent.reply.responseCode << ", device status " << sent.reply.deviceStatus;
    return s.str();
}

// An act on objects made for it (it may be run again and again on them), and its last answer as text,
// made apart so that no allocation of the text is the one to fail.
struct Actor {
    std::function<void()> act;
    std::function<std::string()> answer;
};

// When the frame of a run indexes its items: when first asked for one, as in a run (the act may be
// the one to do it); or before the act, for a sweep that makes the objects again for each allocation
// and could not afford the index's thousands of allocations each time.
enum class Index { Later, First };

// A place that takes failures as answers, reached by an act.
struct Place {
    const char* what;
    std::function<Actor(Index)> make;  // makes the objects; answers the act on them
    // How many tests share its sweep on objects made afresh (AfreshEachFailedAllocation).
    int parts = 1;
};

// Hosts, devices and checks the acts use, each made whole before the sweep; and what the act answered.
struct Made {
    explicit Made(Index index) {
        if (index == Index::First) run.host.Entries();
    }
    testing_support::DeviceRun run;
    Reading read;
    SentCommand sent;
    std::string reported;  // what a typed line's refusal reported
    ScriptAnswer::Kind kind = {};
    bool hasBuilder = false;
    // Every command's definition read (none is known by this number).
    Made& DefinitionsRead() {
        run.device.Send(255);
        return *this;
    }
    // The value check's own frame made.
    Made& CheckFrameMade() {
        EXPECT_EQ(run.check.Read("tag", "abc", GivenTo::Frame).why, "");
        return *this;
    }
};

// The response codes the device knows for the command, as its definition was read: each with whether
// the device accepts it, and its text.
std::string ShownCodes(const SimulatedDevice& device, int32_t number) {
    std::string shown = "codes";
    for (int32_t code = 0; code <= 255; ++code)
        if (const std::u16string text = device.ResponseText(number, code); !text.empty())
            shown += " " + std::to_string(code) + (device.Accepted(number, code) ? " accepted '" : " '") + ToUtf8(text) + "'";
    return shown;
}

// An act that sends a command, on a device whose definitions are read first when `definitionsRead`;
// its answer shows the command's response codes, all of which only a whole read of its definition gives.
Actor Sending(Index index, int32_t number, bool definitionsRead) {
    auto made = std::make_shared<Made>(index);
    if (definitionsRead) made->DefinitionsRead();
    return {[made, number] { made->sent = made->run.device.Send(number); },
            [made, number] { return Shown(made->sent) + ", " + ShownCodes(made->run.device, number); }};
}

const Place kPlaces[] = {
    {"the check of a given value",
     [](Index index) {
         auto made = std::make_shared<Made>(index);
         made->CheckFrameMade();
         return Actor{[made] { made->read = made->run.check.Read("rt_zero", "5", GivenTo::FrameAndDevice); },
                      [made] {
                          return Shown(made->read.value) + ", refused: '" + made->read.why + "'" + (made->read.beyondRange ? ", beyond range" : "");
                      }};
     }},
    // Over a thousand allocations, each on objects made afresh: four tests share them.
    {"the device reading the commands' definitions", [](Index index) { return Sending(index, 0, false); }, 4},
    // Its transaction's variables, then the first values of its reply's variables, computed.
    {"the device answering a command", [](Index index) { return Sending(index, 13, true); }},
    {"the device choosing one of a command's two transactions", [](Index index) { return Sending(index, 132, true); }},
    {"a typed line that sets a device value",
     [](Index index) {
         auto made = std::make_shared<Made>(index);
         made->CheckFrameMade();
         return Actor{[made] {
                          std::ostringstream errors;
                          made->kind = testing_support::TypedSetThenOk(made->run.device, errors);
                          made->reported = errors.str();
                      },
                      [made] { return "answer " + std::to_string(int(made->kind)) + ", reported '" + made->reported + "'"; }};
     }},
    {"whether an item has a builder",
     [](Index index) {
         auto made = std::make_shared<Made>(index);
         Entry* item = made->run.host.FindEntry(u"device_type", ITEM_VARIABLE);
         return Actor{[made, item] { made->hasBuilder = HasBuilder(made->run.host, *item); },
                      [made] { return std::string(made->hasBuilder ? "has a builder" : "has none"); }};
     }},
    {"the check of --empty-frame's value",
     [](Index) {
         auto reported = std::make_shared<std::string>();
         return Actor{[reported] { *reported = FlagValueRefusal("not a flag, and long enough to be allocated"); },
                      [reported] { return *reported; }};
     }},
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.what; }

// A place's name as a test's: its letters and digits.
std::string TestName(const Place& place) {
    std::string name;
    for (const char* c = place.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

// The act's answer on objects made afresh, where no allocation fails.
std::string CleanAnswer(const Place& place) {
    const Actor clean = place.make(Index::Later);
    clean.act();
    return clean.answer();
}

using EachFailedAllocation = ::testing::TestWithParam<Place>;

// Each allocation of the act fails in turn, the first, the second, ..., until the act makes no more:
// at each, the act ends with out of memory, never with an answer (a value refused, a command the
// device does not know, a line asked again for, a placeholder left unfilled, an item counted as built,
// a flag's value refused). The objects are made once, so each failure meets what the ones before left;
// the last run, which meets none, gives the answer of a run on objects that never met one.
TEST_P(EachFailedAllocation, EndsTheActWithOutOfMemory) {
    const std::string clean = CleanAnswer(GetParam());
    const Actor actor = GetParam().make(Index::Later);
    long n = 1;
    for (;; ++n) {
        const auto [raised, failed] = testing_support::RunFailingAllocation(n, actor.act);
        if (!failed) {
            ASSERT_EQ(raised, S_OK);
            break;
        }
        ASSERT_EQ(raised, E_OUTOFMEMORY) << "allocation " << n << " failed, and the act answered";
    }
    EXPECT_GT(n, 1) << "the act allocated nothing";
    EXPECT_EQ(actor.answer(), clean) << "after " << n - 1 << " failed allocations";
}

INSTANTIATE_TEST_SUITE_P(Places, EachFailedAllocation, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return TestName(info.param); });

// One test's share of a place's sweep on objects made afresh: of its `parts` tests the `part`-th fails
// the allocations part, part + parts, part + 2 parts, ..., so that together they fail each one.
struct Share {
    const Place* place;
    int part;
};

void PrintTo(const Share& share, std::ostream* out) {
    *out << share.place->what;
    if (share.place->parts > 1) *out << ", part " << share.part << " of " << share.place->parts;
}

std::vector<Share> Shares() {
    std::vector<Share> shares;
    for (const Place& place : kPlaces)
        for (int part = 1; part <= place.parts; ++part) shares.push_back({&place, part});
    return shares;
}

using AfreshEachFailedAllocation = ::testing::TestWithParam<Share>;

// On objects made afresh for each n (their frame's items indexed), the act's n-th allocation fails:
// the act ends with out of memory, and run again with room on the same objects it gives the answer of
// a run that met no failure. Nothing the failure interrupted (an item's marks, the frame's stack of
// items being computed, a definition half read) stays behind to change it. Making the objects for
// each n is most of the time, so the sweep of a long act is shared among a few tests.
TEST_P(AfreshEachFailedAllocation, LeavesTheActWholeOnceThereIsRoomAgain) {
    const Place& place = *GetParam().place;
    // Holds the component loaded, which each frame made would otherwise load anew.
    const std::shared_ptr<ComponentLibrary> loaded = ComponentLibrary::Load(Host::DefaultLibraryPath());
    const std::string clean = CleanAnswer(place);
    long n = GetParam().part;
    for (;; n += place.parts) {
        const Actor actor = place.make(Index::First);
        const auto [raised, failed] = testing_support::RunFailingAllocation(n, actor.act);
        if (!failed) break;
        ASSERT_EQ(raised, E_OUTOFMEMORY) << "allocation " << n << " failed, and the act answered";
        ASSERT_EQ(RaisedOrOutOfMemory(actor.act), S_OK) << "after allocation " << n << " failed";
        ASSERT_EQ(actor.answer(), clean) << "after allocation " << n << " failed";
    }
    EXPECT_GT(n, GetParam().part) << "the act made no allocation " << GetParam().part;
}

INSTANTIATE_TEST_SUITE_P(Places, AfreshEachFailedAllocation, ::testing::ValuesIn(Shares()), [](const auto& info) {
    const Place& place = *info.param.place;
    std::string name = TestName(place);
    if (place.parts > 1) name += "_part" + std::to_string(info.param.part) + "of" + std::to_string(place.parts);
    return name;
});

}  // namespace
}  // namespace each_failed_allocation_test
