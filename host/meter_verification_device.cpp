// The simulated device's meter verification: started and stopped by a write of its data, advanced by
// each read of its data, ended as planned.
#include "host/meter_verification_device.h"

#include <algorithm>

namespace qz::host {

namespace {
// The commands that start or stop a verification and that read its state.
constexpr std::u16string_view kWriteVerification = u"write_meter_verification_data";
constexpr std::u16string_view kReadVerification = u"read_meter_verification_indexed_data";
constexpr int32_t kVerificationRunning = 1;
constexpr int32_t kVerificationWithResult = 16;
constexpr int32_t kManualAbort = 1;

void Set(std::map<std::u16string, Variant>& values, std::u16string_view name, int32_t value) {
    values[std::u16string(name)] = Variant::I4(value);
}
void SetState(std::map<std::u16string, Variant>& values, int32_t state) {
    // Both variables move together, so the state at abort matches the current state whenever a new
    // state is set.
    Set(values, u"current_algorithm_state", state);
    Set(values, u"algorithm_state_at_abort", state);
}
}  // namespace

void MeterVerification::Plan(const VerificationPlan& plan, int line) {
    if (planLine_ && !planTaken_) replaced_.push_back(planLine_);
    plan_ = plan;
    planLine_ = line;
    // A verification already running goes on as the new plan says.
    planTaken_ = running_;
}

std::vector<int> MeterVerification::UnusedPlans() const {
    std::vector<int> lines = replaced_;
    // The current plan was given after those it replaced, so adding it last keeps the order.
    if (planLine_ && !planTaken_) lines.push_back(planLine_);
    return lines;
}

void MeterVerification::Accepted(std::u16string_view command, std::map<std::u16string, Variant>& values) {
    if (command == kReadVerification) {
        // With nothing running, a read leaves the values as they are, so a finished result stays
        // readable.
        if (running_) Read(values);
        return;
    }
    if (command != kWriteVerification) return;
    auto mode = values.find(u"enable_meter_verification");
    // A write that leaves the mode out counts as a stop. A start while one is running begins again
    // from no reads.
    if (mode != values.end() && mode->second.ToI4() != 0) {
        running_ = true;
        planTaken_ = true;
        reads_ = 0;
        SetState(values, kVerificationRunning);
        for (std::u16string_view name : {u"abort_code", u"algorithm_progress", u"LPO_stiffness_out_of_limits", u"RPO_stiffness_out_of_limits"})
            Set(values, name, 0);
    } else if (running_) {
        // Only the abort code changes; the state and the progress stay as they last stood.
        running_ = false;
        Set(values, u"abort_code", kManualAbort);
    }
}

void MeterVerification::Read(std::map<std::u16string, Variant>& values) {
    // A planned count below 1 is taken as 1, which also keeps the division below from dividing by
    // zero.
    const int32_t reads = std::max(plan_.reads, 1);
    ++reads_;
    if (plan_.outcome == VerificationPlan::Outcome::Never || reads_ < reads) {
        // With 4 reads the first three show 25, 50 and 75, and the fourth goes on to the outcome.
        // Under Never the fifth works out at 125 and is shown as 99, so the progress never looks
        // complete.
        Set(values, u"algorithm_progress", std::min(99, reads_ * 100 / reads));
        return;
    }
    // Cleared before the outcome is stored, so later reads cannot advance or overwrite it.
    running_ = false;
    switch (plan_.outcome) {
        case VerificationPlan::Outcome::Pass:
        case VerificationPlan::Outcome::FailLeft:
        case VerificationPlan::Outcome::FailRight: {
            Set(values, u"algorithm_progress", 100);
            SetState(values, kVerificationWithResult);
            Set(values, u"LPO_stiffness_out_of_limits", plan_.outcome == VerificationPlan::Outcome::FailLeft ? 1 : 0);
            Set(values, u"RPO_stiffness_out_of_limits", plan_.outcome == VerificationPlan::Outcome::FailRight ? 1 : 0);
            if (plan_.outcome == VerificationPlan::Outcome::Pass) {
                auto counter = values.find(u"validation_counter");
                // A counter not yet among the values starts from 0, so the first pass stores 1;
                // the other outcomes leave it alone.
                Set(values, u"validation_counter", (counter == values.end() ? 0 : counter->second.ToI4()) + 1);
            }
            break;
        }
        case VerificationPlan::Outcome::AbortCode: Set(values, u"abort_code", plan_.value); break;
        case VerificationPlan::Outcome::State: SetState(values, plan_.value); break;
        case VerificationPlan::Outcome::Never: break;
    }
}

}  // namespace qz::host
