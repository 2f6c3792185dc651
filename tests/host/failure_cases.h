// What the host tests and the allocation tests both run into a failure: the error an act raised, a
// typed `device set` line at an acknowledgement, and the items computed again after a failure.
#pragma once
#include <chrono>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/scripted_user.h"
#include "host/simulated_device.h"
#include "platform/error.h"

namespace qz::testing_support {

// The number of the error that `act` raised; S_OK when it answered.
inline HRESULT Raised(const std::function<void()>& act) {
    try {
        act();
    } catch (const ComError& e) {
        return e.Number();
    }
    return S_OK;
}

// The same, a lack of memory counted as E_OUTOFMEMORY however it came (a frame call's error or
// std::bad_alloc).
inline HRESULT RaisedOrOutOfMemory(const std::function<void()>& act) {
    try {
        return Raised(act);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// A person at the terminal who types a `device set` line, then `ok`, at an acknowledgement: the answer
// taken (the line refused is reported to `errors`, and the prompt asked again).
inline host::ScriptAnswer::Kind TypedSetThenOk(host::SimulatedDevice& device, std::ostream& errors) {
    std::vector<std::string> typed = {"device set rt_zero=5", "ok"};
    host::LineSource lines = [&typed](std::string& line, std::optional<std::chrono::steady_clock::time_point>) {
        if (typed.empty()) return host::InputRead::End;
        line = typed.front();
        typed.erase(typed.begin());
        return host::InputRead::Line;
    };
    host::ScriptedUser person = host::ScriptedUser::Interactive(lines, errors, device);
    return person.Next({.kind = host::PromptKind::Acknowledge}).kind;
}

// Items whose second computation is made to fail: the first 20 commands in registration order (each
// replaces its transaction list), and the first two items of every other kind.
inline std::vector<host::Entry*> RecomputedItems(host::Host& host) {
    constexpr int kCommands = 20, kOfOtherKinds = 2;
    std::vector<host::Entry*> items;
    std::vector<int> taken(frame::kItemKindCount, 0);
    for (host::Entry& e : host.Entries())
        if (taken[e.kind] < (e.kind == host::ITEM_COMMAND ? kCommands : kOfOtherKinds)) {
            ++taken[e.kind];
            items.push_back(&e);
        }
    return items;
}

}  // namespace qz::testing_support
