// A simulated device that answers the component's own command definitions at value level.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "host/meter_verification_device.h"
#include "host/variable_types.h"

namespace qz::host {

// What the device answers to one call of a command.
struct DeviceReply {
    int32_t responseCode = 0;
    int32_t deviceStatus = 0;
    std::map<int32_t, uint8_t> bytes = {};  // data bytes of a command-48 reply, by index
};

// One command as it went out and came back.
struct SentCommand {
    int32_t number = 0;
    std::u16string name;                                        // empty for a command not defined
    std::vector<std::pair<std::u16string, Variant>> request;    // request variables and the values sent
    DeviceReply reply;
};

// HART's response code of a command the device does not implement.
constexpr int32_t kCommandNotImplemented = 64;
// HART's response code of a request shorter than the command's (a request item without a value).
constexpr int32_t kTooFewDataBytes = 5;

class SimulatedDevice {
public:
    // Answers the host's registered commands; each command's definition is read (computed once)
    // when the device first needs it. The values it is given are checked by `check`, the process's
    // one check, also of the values given with --set; it outlives the device.
    SimulatedDevice(Host& host, ValueCheck& check);

    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    // The frame reads the device, as a host does on connecting: from now on, when the frame first
    // needs a value of a variable it holds none for, it takes the device's value as it is now (what
    // the device holds, else the value it starts from). Later changes of the device alone stay in
    // the device. Ends when the device is destroyed.
    void ConnectFrame();

    // Appends the reply to one more call of the command; once the replies of a command are used
    // up, its last reply answers every further call. A command without replies answers 0. `line` is
    // the script line that gives the reply (0: none).
    void Script(int32_t command, DeviceReply reply, int line = 0);
    // A scripted reply that no call of its command has taken, or a verification plan no
    // verification took.
    struct UnusedReply {
        int32_t command = 0;        // the command of a reply
        int line = 0;
        bool verification = false;  // a verification plan, of no command
    };
    // The scripted replies no call has taken so far and the verification plans no verification
    // took, in the order of their lines (a last reply that has answered a call is used, however
    // often it repeats).
    std::vector<UnusedReply> UnusedReplies() const;
    // The value the device holds for a variable (the value checks read the types as they are with it).
    void SetValue(std::u16string_view name, const Variant& value);
    // A value given as written for the variable named as given, as the device holds it, or why the
    // device cannot hold it (see ValueCheck::Read).
    Reading Read(std::string_view name, std::string_view given) { return check_.Read(name, given, GivenTo::FrameAndDevice); }
    // How the next meter verification goes (a pass after four reads unless planned). `line` is the
    // script line that gives the plan (0: none).
    void PlanVerification(const VerificationPlan& plan, int line = 0) { verification_.Plan(plan, line); }
    const Variant* Value(std::u16string_view name) const;

    // Sends the numbered command: the request variables' current values in the frame are stored
    // by the device; on success (or a warning) the reply variables take the device's values. A
    // number no command defines is answered as not implemented unless a reply is scripted; a
    // request item that holds no value in the frame makes the request short, answered with
    // kTooFewDataBytes (the command's scripted replies are kept for a complete request).
    // The device starts from a plausible value for every variable it answers with: the first
    // enumeration entry, else 0 (a text: empty) brought inside the variable's limits; its four
    // dynamic-variable codes select distinct variables (mass flow, temperature, volume flow, density).
    SentCommand Send(int32_t number);
    // True for a response code that the command accepts: 0, or a code it defines as a warning.
    bool Accepted(int32_t number, int32_t code) const;

    // The multilingual text of a response code (empty when none).
    std::u16string ResponseText(int32_t number, int32_t code) const;
    // For tests only: every command sent so far, in order.
    const std::vector<SentCommand>& Sent() const { return sent_; }

private:
    struct Definition {
        Entry* entry = nullptr;
        std::map<int32_t, std::pair<int32_t, std::u16string>> codes;  // code -> type, text
    };
    // The definition of the numbered command (null when no registered command has the number).
    const Definition* Find(int32_t number) const;
    // Reads the definition of one registered item when it is a command.
    void Read(Entry& entry) const;
    // The transaction the command is sent with: its only one, or of several the first whose
    // variables are all valid (the first when none is).
    HostObjectBase* ChooseTransaction(HostObjectBase* command, int32_t number);
    DeviceReply NextReply(int32_t number);
    // The value the device starts from for a variable it holds nothing for (Empty when the
    // variable's type is not known).
    Variant InitialValue(std::u16string_view name);

    Host& host_;
    // The definitions read so far, and how many registered items have been looked at for them.
    mutable std::map<int32_t, Definition> definitions_;
    mutable size_t read_ = 0;
    struct ScriptedReply {
        DeviceReply reply;
        int line = 0;
    };
    std::map<int32_t, std::vector<ScriptedReply>> script_;
    std::map<int32_t, size_t> calls_;
    std::map<std::u16string, Variant> values_;
    std::vector<SentCommand> sent_;
    MeterVerification verification_;
    ValueCheck& check_;
    bool connected_ = false;
};

}  // namespace qz::host
