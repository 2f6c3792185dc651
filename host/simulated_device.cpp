// A simulated device that answers the component's own command definitions at value level.
#include "host/simulated_device.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "host/variable_types.h"

namespace qz::host {

namespace {
// The variables of a data-item list in order; raises for an item that names no variable.
std::vector<std::u16string> Variables(HostObjectBase* list, int32_t number) {
    std::vector<std::u16string> names;
    if (!list) return names;
    for (const auto& item : list->Elements()) {
        HostObjectBase* d = HostOf(item.get());
        const Variant* kind = d ? d->Find(prop::IDDDataItem::DataKind) : nullptr;
        if (kind && kind->ToI4() == DATA_CONSTANT) continue;
        BStr name;
        int32_t refKind = -1;
        if (!d || !ReadItemRef(d->Object<IUnknown>(prop::IDDDataItem::Reference).get(), name, refKind) || refKind != ITEM_VARIABLE)
            Throw(E_FAIL, u"SimulatedDevice",
                  FromUtf8("command " + std::to_string(number) + " has a data item that names no variable; it is not sent"));
        names.emplace_back(name.View());
    }
    return names;
}

// The same, or none where an item names no variable (such a transaction is not the one to send).
std::vector<std::u16string> VariablesOrNone(HostObjectBase* list, int32_t number) {
    try {
        return Variables(list, number);
    } catch (const ComError& e) {
        if (IsOutOfMemory(e.Number())) throw;
        return {};
    }
}

HostObjectBase* ListOf(HostObjectBase* owner, PropertyName name) {
    return owner ? HostOf(owner->Object<IUnknown>(name).get()) : nullptr;
}

bool IsStatusItem(std::u16string_view name) { return name == u"response_code" || name == u"device_status"; }

// The named variable, computed in the frame (null when there is none or it cannot be computed).
Entry* ComputedVariable(Host& host, std::u16string_view name) {
    Entry* var = host.FindEntry(name, ITEM_VARIABLE);
    if (!var) return nullptr;
    try {
        host.EnsureComputed(*var);
    } catch (const ComError& e) {
        if (IsOutOfMemory(e.Number())) throw;
        return nullptr;
    }
    return var;
}

// The dynamic variables the device starts with: PV mass flow, SV temperature, TV volume flow, QV
// density (each code an index of the device variables that may stand in its place).
constexpr std::pair<std::u16string_view, int32_t> kStartAssignments[] = {
    {u"primary_variable_code", 0}, {u"secondary_variable_code", 1}, {u"tertiary_variable_code", 5}, {u"fourth_variable_code", 3}};
}  // namespace

HostObjectBase* SimulatedDevice::ChooseTransaction(HostObjectBase* command, int32_t number) {
    HostObjectBase* transactions = ListOf(command, prop::IDDCommand::Transactions);
    if (!transactions || transactions->Elements().empty()) return nullptr;
    HostObjectBase* first = HostOf(transactions->Elements().front().get());
    if (transactions->Elements().size() == 1) return first;
    // Of several transactions the frame sends the first whose variables are all valid now; the
    // variables are computed anew, so their validity follows the values they depend on.
    for (const auto& element : transactions->Elements()) {
        HostObjectBase* transaction = HostOf(element.get());
        bool valid = true;
        for (PropertyName list : {prop::IDDTransaction::Request, prop::IDDTransaction::Reply})
            for (const std::u16string& name : VariablesOrNone(ListOf(transaction, list), number)) {
                Entry* var = host_.FindEntry(name, ITEM_VARIABLE);
                if (!var || IsStatusItem(name)) continue;
                host_.Compute(*var);
                const Variant* validity = HostOf(var->object.get())->Find(prop::IDDVariable::Validity);
                if (validity && validity->ToI4() == 0) valid = false;
            }
        if (valid) return transaction;
    }
    return first;
}

SimulatedDevice::SimulatedDevice(Host& host, ValueCheck& check) : host_(host), check_(check) {}

SimulatedDevice::~SimulatedDevice() {
    if (connected_) host_.TakeValuesFrom({});
}

void SimulatedDevice::ConnectFrame() {
    connected_ = true;
    host_.TakeValuesFrom([this, held = values_](std::u16string_view name) {
        auto it = held.find(std::u16string(name));
        return it != held.end() ? it->second : InitialValue(name);
    });
}

// Reads the definitions of the commands not read yet, in registration order, until one of them has
// the number.
const SimulatedDevice::Definition* SimulatedDevice::Find(int32_t number) const {
    for (auto found = definitions_.find(number); found == definitions_.end(); found = definitions_.find(number)) {
        std::span<Entry> entries = host_.Entries();
        if (read_ == entries.size()) return nullptr;
        Read(entries[read_]);
        ++read_;  // counted only once read: a failure leaves it to be read again
    }
    return &definitions_.at(number);
}

void SimulatedDevice::Read(Entry& entry) const {
    if (entry.kind != ITEM_COMMAND) return;
    // A definition that cannot be built now is one the device does not know.
    try {
        host_.EnsureComputed(entry);
    } catch (const ComError& e) {
        if (IsOutOfMemory(e.Number())) throw;
        return;
    }
    HostObjectBase* command = HostOf(entry.object.get());
    const Variant* number = command ? command->Find(prop::IDDCommand::Number) : nullptr;
    if (!number) return;  // not built: the device does not know it
    // Built aside and kept only whole: a failure part way leaves the command unread, to be read again.
    Definition d{&entry, {}};
    if (HostObjectBase* codes = ListOf(command, prop::IDDCommand::ResponseCodes))
        for (const auto& c : codes->Elements())
            if (HostObjectBase* code = HostOf(c.get()); code && code->Find(prop::IDDResponseCode::Code)) {
                const Variant* type = code->Find(prop::IDDResponseCode::Type);
                const Variant* text = code->Find(prop::IDDResponseCode::Description);
                d.codes[code->Find(prop::IDDResponseCode::Code)->ToI4()] = {type ? type->ToI4() : SUCCESS,
                                                      text && text->ValueType() == VT_BSTR ? std::u16string(text->GetStr().View()) : u""};
            }
    definitions_.insert_or_assign(number->ToI4(), std::move(d));
}

void SimulatedDevice::Script(int32_t command, DeviceReply reply, int line) {
    script_[command].push_back({std::move(reply), line});
}

std::vector<SimulatedDevice::UnusedReply> SimulatedDevice::UnusedReplies() const {
    std::vector<UnusedReply> unused;
    for (const auto& [command, replies] : script_) {
        const auto called = calls_.find(command);
        for (size_t i = called == calls_.end() ? 0 : called->second; i < replies.size(); ++i)
            unused.push_back({command, replies[i].line});
    }
    for (int line : verification_.UnusedPlans()) unused.push_back({.line = line, .verification = true});
    std::sort(unused.begin(), unused.end(), [](const UnusedReply& a, const UnusedReply& b) { return a.line < b.line; });
    return unused;
}

void SimulatedDevice::SetValue(std::u16string_view name, const Variant& value) {
    values_[std::u16string(name)] = value;
    check_.Give(name, value);
}

const Variant* SimulatedDevice::Value(std::u16string_view name) const {
    auto it = values_.find(std::u16string(name));
    return it == values_.end() ? nullptr : &it->second;
}

DeviceReply SimulatedDevice::NextReply(int32_t number) {
    size_t call = calls_[number]++;
    auto it = script_.find(number);
    if (it != script_.end() && !it->second.empty()) return it->second[std::min(call, it->second.size() - 1)].reply;
    DeviceReply reply;
    if (!Find(number)) reply.responseCode = kCommandNotImplemented;
    return reply;
}

SentCommand SimulatedDevice::Send(int32_t number) {
    SentCommand sent;
    sent.number = number;
    const Definition* d = Find(number);
    std::vector<std::u16string> request, reply;
    if (d) {
        sent.name = d->entry->name;
        // Data items may refer through the current value of an index variable: built afresh.
        host_.Compute(*d->entry);
        HostObjectBase* transaction = ChooseTransaction(HostOf(d->entry->object.get()), number);
        // A command whose data items do not all resolve now cannot be sent: the device does not
        // know it (as a definition that cannot be built at all).
        try {
            request = Variables(ListOf(transaction, prop::IDDTransaction::Request), number);
            reply = Variables(ListOf(transaction, prop::IDDTransaction::Reply), number);
        } catch (const ComError& e) {
            if (IsOutOfMemory(e.Number())) throw;
            sent.reply.responseCode = kCommandNotImplemented;
            sent_.push_back(sent);
            return sent;
        }
    }
    bool complete = true;
    for (const std::u16string& name : request) {
        Entry* var = host_.FindEntry(name, ITEM_VARIABLE);
        const Variant* v = var ? host_.Value(*var) : nullptr;
        sent.request.emplace_back(name, v ? *v : Variant());
        if (!IsStatusItem(name) && sent.request.back().second.IsEmpty()) complete = false;
    }
    if (complete) {
        sent.reply = NextReply(number);
    } else {
        sent.reply.responseCode = kTooFewDataBytes;
    }
    // A device applies a request only when it accepts it: success or a warning.
    if (Accepted(number, sent.reply.responseCode)) {
        for (const auto& [name, value] : sent.request) values_[name] = value;
        verification_.Accepted(sent.name, values_);
        // Scripted data bytes are the device's values of the reply's items after the two status bytes.
        for (const auto& [index, byte] : sent.reply.bytes)
            if (size_t(index) + 2 < reply.size()) values_[reply[size_t(index) + 2]] = Variant::I4(byte);
        for (const std::u16string& name : reply) {
            if (IsStatusItem(name)) continue;
            if (!Value(name)) values_[name] = InitialValue(name);
            const Variant* v = Value(name);
            Entry* var = host_.FindEntry(name, ITEM_VARIABLE);
            if (v && var && !v->IsEmpty()) host_.SetValue(*var, *v);
        }
    }
    sent_.push_back(sent);
    return sent;
}

bool SimulatedDevice::Accepted(int32_t number, int32_t code) const {
    if (code == 0) return true;
    const Definition* d = Find(number);
    if (!d) return false;
    auto it = d->codes.find(code);
    return it != d->codes.end() && (it->second.first == DATA_ENTRY_WARNING || it->second.first == MISC_WARNING);
}

Variant SimulatedDevice::InitialValue(std::u16string_view name) {
    for (const auto& [code, index] : kStartAssignments)
        if (name == code) return Variant::I4(index);
    Entry* var = ComputedVariable(host_, name);
    HostObjectBase* type = var ? TypeOf(*var) : nullptr;
    if (!type) return {};
    const int32_t code = TypeCodeOf(*var);
    auto first = [&](PropertyName list) -> const Variant* {
        const auto* values = type->FindIndexed(list);
        return values && !values->empty() ? &values->front().second : nullptr;
    };
    // 0 brought inside the first pair of limits, where the variable has them.
    auto inside = [&](Variant zero) {
        if (const Variant* low = first("MinValue"); low && !low->IsEmpty() && Variant::Greater(*low, zero)) return *low;
        if (const Variant* high = first("MaxValue"); high && !high->IsEmpty() && Variant::Greater(zero, *high)) return *high;
        return zero;
    };
    switch (code) {
        case TYPE_FLOAT: return inside(Variant::R4(0));
        case TYPE_UNSIGNED_INTEGER:
        case TYPE_INDEX: return inside(Variant::I4(0));
        case TYPE_ENUMERATED: {
            const auto* entries = type->FindIndexed("EnumEntry");
            return entries && !entries->empty() ? Variant::I4(entries->front().first) : Variant::I4(0);
        }
        case TYPE_BIT_ENUMERATED:
        case TYPE_DATE: return Variant::I4(0);
        case TYPE_ASCII:
        case TYPE_PACKED_ASCII: return Variant::Str(BStr(u""));
    }
    return {};
}

std::u16string SimulatedDevice::ResponseText(int32_t number, int32_t code) const {
    const Definition* d = Find(number);
    if (!d) return code == kCommandNotImplemented ? u"Command not implemented" : u"";
    auto it = d->codes.find(code);
    if (it != d->codes.end()) return it->second.second;
    // A short request is answered so by every device, whether or not the command lists the code.
    return code == kTooFewDataBytes ? u"Too few data bytes received" : u"";
}

}  // namespace qz::host
