// The user of a method run, answering its prompts from a script: a file, or the terminal line by line.
#include "host/scripted_user.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "host/value_text.h"

namespace qz::host {

namespace {
const char* KindName(PromptKind kind) {
    switch (kind) {
        case PromptKind::Acknowledge: return "an acknowledgement";
        case PromptKind::Delay: return "a timed message";
        case PromptKind::Message: return "a message";
        case PromptKind::Select: return "a list";
        case PromptKind::EditValue: return "a value prompt";
    }
    return "a prompt";
}

// A whole number, decimal or 0x hexadecimal, within [low, high].
std::optional<int32_t> Number(const std::string& text, int32_t low, int32_t high) {
    try {
        size_t used = 0;
        long long n = std::stoll(text, &used, 0);
        if (used != text.size() || n < low || n > high) return std::nullopt;
        return int32_t(n);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
}  // namespace

ScriptedUser ScriptedUser::FromStream(std::istream& in, std::string source, SimulatedDevice& device) {
    ScriptedUser user(nullptr, nullptr, std::move(source), device);
    std::string text;
    while (std::getline(in, text))
        if (auto answer = user.Parse(text, ++user.lines_)) user.answers_.push_back(*answer);
    return user;
}

ScriptedUser ScriptedUser::Interactive(std::istream& in, std::ostream& errors, SimulatedDevice& device) {
    return ScriptedUser(&in, &errors, "input", device);
}

ScriptedUser ScriptedUser::Defaults(SimulatedDevice& device) {
    ScriptedUser user(nullptr, nullptr, "defaults", device);
    user.defaults_ = true;
    return user;
}

void ScriptedUser::Fail(int line, const std::string& message) const {
    Throw(E_INVALIDARG, u"ScriptedUser", FromUtf8(source_ + " line " + std::to_string(line) + ": " + message));
}

std::optional<ScriptAnswer> ScriptedUser::Parse(const std::string& raw, int line) {
    std::string text = raw;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    std::string word;
    if (!(words >> word) || word[0] == '#') return std::nullopt;
    std::string rest;
    std::getline(words >> std::ws, rest);
    ScriptAnswer a;
    a.line = line;
    a.text = text;
    if (word == "ok" || word == "abort" || word == "cancel") {
        if (!rest.empty()) Fail(line, "'" + word + "' takes nothing after it");
        a.kind = word == "ok" ? ScriptAnswer::Kind::Ok : word == "abort" ? ScriptAnswer::Kind::Abort : ScriptAnswer::Kind::Cancel;
        return a;
    }
    if (word == "choose") {
        auto n = Number(rest, 0, INT32_MAX);
        if (!n) Fail(line, "'choose' needs an option number (0, 1, ...)");
        a.kind = ScriptAnswer::Kind::Choose;
        a.choice = *n;
        return a;
    }
    if (word == "value") {
        if (rest.empty()) Fail(line, "'value' needs the value to enter");
        a.kind = ScriptAnswer::Kind::Value;
        a.value = rest;
        return a;
    }
    if (word != "device") Fail(line, "unknown answer '" + word + "' (ok, choose N, cancel, value X, abort or device ...)");
    std::istringstream args(rest);
    std::string first;
    args >> first;
    if (first == "set") {
        std::string assignment, extra;
        args >> assignment;
        size_t eq = assignment.find('=');
        if (eq == std::string::npos || eq == 0 || (args >> extra)) Fail(line, "'device set' needs NAME=VALUE");
        std::optional<Variant> value = ValueOfText(assignment.substr(eq + 1));
        if (!value) Fail(line, "the value is beyond the range of a number");
        device_->SetValue(FromUtf8(assignment.substr(0, eq)), *value);
        return std::nullopt;
    }
    if (first == "verification") {
        // device verification pass|fail-left|fail-right|never|abort CODE|state N [after READS]
        using Outcome = VerificationPlan::Outcome;
        const std::map<std::string, Outcome> outcomes = {{"pass", Outcome::Pass}, {"fail-left", Outcome::FailLeft},
                                                         {"fail-right", Outcome::FailRight}, {"never", Outcome::Never},
                                                         {"abort", Outcome::AbortCode}, {"state", Outcome::State}};
        std::string word, value;
        args >> word;
        auto outcome = outcomes.find(word);
        if (outcome == outcomes.end())
            Fail(line, "'device verification' needs pass, fail-left, fail-right, never, abort CODE or state N");
        VerificationPlan plan;
        plan.outcome = outcome->second;
        if (plan.outcome == Outcome::AbortCode || plan.outcome == Outcome::State) {
            auto n = args >> value ? Number(value, plan.outcome == Outcome::AbortCode ? 1 : 0, 255) : std::nullopt;
            if (!n) Fail(line, "'" + word + "' needs " + (plan.outcome == Outcome::AbortCode ? "an abort code 1-255" : "a state 0-255"));
            plan.value = *n;
        }
        if (args >> value) {
            std::string reads;
            auto n = value == "after" && args >> reads ? Number(reads, 1, 1000) : std::nullopt;
            if (!n || (args >> value)) Fail(line, "'device verification' ends with 'after READS' (1-1000) or nothing");
            plan.reads = *n;
        }
        device_->PlanVerification(plan);
        return std::nullopt;
    }
    auto command = Number(first, 0, 255);
    if (!command) Fail(line, "'device' needs a command number 0-255, 'set' or 'verification'");
    DeviceReply reply;
    std::string key;
    while (args >> key) {
        std::string value;
        if (!(args >> value)) Fail(line, "'" + key + "' needs a value");
        if (key == "code" || key == "status") {
            auto n = Number(value, 0, 255);
            if (!n) Fail(line, "'" + key + "' needs a byte 0-255");
            (key == "code" ? reply.responseCode : reply.deviceStatus) = *n;
        } else if (key == "byte") {
            size_t eq = value.find('=');
            auto index = eq == std::string::npos ? std::nullopt : Number(value.substr(0, eq), 0, XMTR_STATUS_SIZE - 1);
            auto byte = eq == std::string::npos ? std::nullopt : Number(value.substr(eq + 1), 0, 255);
            if (!index || !byte) Fail(line, "'byte' needs INDEX=VALUE with an index 0-24 and a byte 0-255");
            reply.bytes[*index] = uint8_t(*byte);
        } else {
            Fail(line, "unknown device setting '" + key + "' (code, status or byte)");
        }
    }
    device_->Script(*command, reply);
    return std::nullopt;
}

std::optional<ScriptAnswer> ScriptedUser::ReadAnswer() {
    if (!answers_.empty()) {
        ScriptAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (!in_) return std::nullopt;
    std::string text;
    while (std::getline(*in_, text)) {
        try {
            if (auto answer = Parse(text, ++lines_)) return answer;
        } catch (const ComError& e) {
            *errors_ << ToUtf8(e.Info().description) << "\n";
        }
    }
    return std::nullopt;
}

ScriptAnswer ScriptedUser::Next(PromptKind kind, int32_t options, const std::string& shown) {
    if (defaults_) {
        ScriptAnswer a;
        a.kind = kind == PromptKind::Select ? ScriptAnswer::Kind::Choose : ScriptAnswer::Kind::Ok;
        // A list shown for the third time gets its last option, so that a menu loop ends.
        if (kind == PromptKind::Select && ++listsShown_[shown] >= 3) a.choice = std::max(options - 1, 0);
        a.text = kind == PromptKind::Select ? "choose " + std::to_string(a.choice) : "ok";
        return a;
    }
    for (;;) {
        std::optional<ScriptAnswer> a = ReadAnswer();
        if (!a) Throw(E_INVALIDARG, u"ScriptedUser", FromUtf8(source_ + ": no answer left for " + KindName(kind)));
        std::string problem;
        if (a->kind == ScriptAnswer::Kind::Choose && kind != PromptKind::Select)
            problem = "'choose' does not answer " + std::string(KindName(kind));
        else if (a->kind == ScriptAnswer::Kind::Cancel && kind != PromptKind::Select)
            problem = "'cancel' does not answer " + std::string(KindName(kind));
        else if (a->kind == ScriptAnswer::Kind::Value && kind != PromptKind::EditValue)
            problem = "'value' does not answer " + std::string(KindName(kind));
        else if (a->kind == ScriptAnswer::Kind::Ok && kind == PromptKind::Select)
            problem = "a list needs 'choose N'";
        else if (a->kind == ScriptAnswer::Kind::Choose && a->choice >= options)
            problem = "option " + std::to_string(a->choice) + " is not one of the " + std::to_string(options) + " options";
        if (problem.empty()) return *a;
        if (!in_) Fail(a->line, problem);
        *errors_ << source_ << " line " << a->line << ": " << problem << "\n";
    }
}

}  // namespace qz::host
