// The simulated device's meter verification: started and stopped by a write of its data, advanced by
// each read of its data, ended as planned.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace qz::host {

// How a meter verification that the device runs goes: the reads of its state until it ends, and how
// it ends: a pass, a stiffness out of limits at the left or the right pickoff, an abort code,
// another algorithm state, or never.
struct VerificationPlan {
    enum class Outcome { Pass, FailLeft, FailRight, AbortCode, State, Never };
    Outcome outcome = Outcome::Pass;
    int32_t reads = 4;
    int32_t value = 0;  // the abort code or the algorithm state
};

class MeterVerification {
public:
    // How the next verification goes (a pass after four reads unless planned). `line` is the script
    // line that gives the plan (0: none).
    void Plan(const VerificationPlan& plan, int line = 0);
    // The lines of the plans no verification took: those replaced before one started, and the
    // current plan while none has taken it; in the order they were given.
    std::vector<int> UnusedPlans() const;
    // After the device accepted the named command, with its request stored in `values` (the
    // device's values by variable): an accepted write starts a verification (mode not 0) or stops
    // a running one (mode 0); each accepted read advances a running one by one read.
    void Accepted(std::u16string_view command, std::map<std::u16string, Variant>& values);

private:
    void Read(std::map<std::u16string, Variant>& values);

    VerificationPlan plan_;
    int planLine_ = 0;
    bool planTaken_ = false;       // a verification has run with the current plan
    std::vector<int> replaced_;    // the lines of plans replaced before a verification took them
    bool running_ = false;
    int32_t reads_ = 0;
};

}  // namespace qz::host
