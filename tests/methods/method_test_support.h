// What the method tests share: a frame with the device's component, a simulated device and a
// scripted user, a run of one method, and its transcript compared line by line.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/method_context.h"
#include "tests/support/leak_check.h"

namespace qz::methods_test {

#include "frame/names.inc"
#include "host/names.inc"
using ::qz::host::MethodSession;
using ::qz::host::SimulatedDevice;
using ::qz::host::ValueCheck;
using ::qz::host::ScriptedUser;
using ::qz::host::DeviceReply;
using ::qz::host::SentCommand;
using ::qz::host::kCommandNotImplemented;
using ::qz::host::Language;
using ::qz::host::MethodRunState;

using Lines = std::vector<std::string>;

// The lines of the parts, one after the other.
inline Lines Join(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class MethodTest : public testing_support::LeakChecked<> {
protected:
    // A frame that has read nothing from the device (as `ddhost run --empty-frame` starts one): its
    // primary variable is mass flow, with the given current values; the device of each run holds
    // them too (as `ddhost run --set` gives them to both).
    void Frame(const std::vector<std::pair<std::u16string, Variant>>& values = {}) {
        NewFrame(false);
        given_ = {{u"primary_variable_code", Variant::I2(0)}};
        for (const auto& list : {Uploaded(), values}) given_.insert(given_.end(), list.begin(), list.end());
        for (const auto& [name, value] : given_) host_->SetValue(*host_->FindEntry(name, ITEM_VARIABLE), value);
    }
    // A frame as `ddhost run` starts one: given nothing, it reads each run's device on connecting.
    void FrameThatReadsTheDevice() { NewFrame(true); }
    // Values the frame holds from the device before a run (a request item without one is a short
    // request, which the device refuses).
    virtual std::vector<std::pair<std::u16string, Variant>> Uploaded() const { return {}; }
    // Runs the method with the script (answers and device replies); answers its transcript.
    // A run that fails leaves the error in `error_`.
    Lines Run(std::u16string_view method, const std::string& script, bool inAbort = false, const std::string& language = "en") {
        if (!host_) Frame();
        session_.reset();
        NewDevice();
        std::istringstream in(script);
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(in, "script", *device_));
        return Start(method, inAbort, language);
    }
    // Runs the method with a user who takes every default, aborting during the n-th interacting
    // call of its body (0: never), with a device set up by the device lines of `deviceScript`.
    Lines RunWithDefaults(std::u16string_view method, int64_t abortAt, const std::string& deviceScript = {}) {
        if (!host_) Frame();
        session_.reset();
        NewDevice();
        std::istringstream in(deviceScript);
        ScriptedUser::FromStream(in, "script", *device_);
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::Defaults(*device_));
        session_.reset();
        session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
        session_->AbortAtInteraction(abortAt);
        return Start(method, false, "en", false);
    }
    // Runs the method with the script, aborting during the n-th interacting call of its body.
    Lines RunAborting(std::u16string_view method, const std::string& script, int64_t abortAt) {
        if (!host_) Frame();
        session_.reset();
        NewDevice();
        std::istringstream in(script);
        user_ = std::make_unique<ScriptedUser>(ScriptedUser::FromStream(in, "script", *device_));
        session_ = std::make_unique<MethodSession>(*host_, *device_, *user_);
        session_->AbortAtInteraction(abortAt);
        return Start(method, false, "en", false);
    }
    // A device as `ddhost run` makes one, with the one value check made from the frame.
    void MakeDevice() {
        device_.reset();
        check_ = std::make_unique<ValueCheck>(*host_);
        device_ = std::make_unique<SimulatedDevice>(*host_, *check_);
    }
    // A device that holds the values given to the frame.
    void NewDevice() {
        MakeDevice();
        for (const auto& [name, value] : given_) device_->SetValue(name, value);
        if (readsDevice_) device_->ConnectFrame();
    }
    void TearDown() override {
        session_.reset();
        user_.reset();
        device_.reset();
        check_.reset();
        host_.reset();
        LeakChecked::TearDown();
    }
    Variant Value(std::u16string_view name) const {
        const Variant* v = HostOf(host_->FindEntry(name, ITEM_VARIABLE)->object.get())->Find("Value");
        return v ? *v : Variant();
    }
    // The messages of the log that name the file.
    Lines MessagesOf(const std::string& file) const {
        Lines out;
        for (const std::string& m : host_->Messages())
            if (m.find(file) != std::string::npos) out.push_back(m);
        return out;
    }
    // The lines of the transcript that start with the prefix.
    static Lines Starting(const Lines& lines, const std::string& prefix) {
        Lines out;
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    // Runs the method with the device and user made (in a session of its own unless `newSession` is
    // false); answers its transcript, and leaves the error of a run that fails in `error_`.
    Lines Start(std::u16string_view method, bool inAbort, const std::string& language, bool newSession = true) {
        if (newSession) session_.reset();
        if (newSession) session_ = std::make_unique<MethodSession>(*host_, *device_, *user_, language);
        error_.reset();
        try {
            session_->Run(method, inAbort);
        } catch (const ComError& e) {
            error_ = e.Info();
        }
        return session_->Transcript();
    }

    std::unique_ptr<Host> host_;
    std::unique_ptr<ValueCheck> check_;
    std::unique_ptr<SimulatedDevice> device_;
    std::unique_ptr<ScriptedUser> user_;
    std::unique_ptr<MethodSession> session_;
    std::optional<ErrorInfo> error_;
    std::vector<std::pair<std::u16string, Variant>> given_;  // values given to the frame
    bool readsDevice_ = false;                               // the frame reads each run's device

private:
    void NewFrame(bool readsDevice) {
        // A run of the frame before ends with it.
        session_.reset();
        user_.reset();
        device_.reset();
        check_.reset();
        host_ = std::make_unique<Host>(Host::DefaultLibraryPath());
        host_->RegisterAll();
        given_.clear();
        readsDevice_ = readsDevice;
    }
};

// Compares a transcript with the expected lines; an expected line ending in '*' matches any line
// that starts with what comes before it, and a last expected line "..." any rest.
inline void ExpectLines(const Lines& actual, const Lines& expected) {
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        if (i < expected.size() && expected[i] == "..." && i + 1 == expected.size()) return;
        std::string a = i < actual.size() ? actual[i] : "<none>";
        std::string e = i < expected.size() ? expected[i] : "<none>";
        bool match = !e.empty() && e.back() == '*' ? a.rfind(e.substr(0, e.size() - 1), 0) == 0 : a == e;
        if (!match) {
            ADD_FAILURE() << "transcript line " << i + 1 << "\n  actual:   " << a << "\n  expected: " << e;
            return;
        }
    }
}

}  // namespace qz::methods_test
