// The property bag, list insertion, tracing and JSON form of host objects.
#include "host/host_object.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace qz::host {

HostObjectBase* HostOf(IUnknown* p) {
    if (!p) return nullptr;
    ComPtr<IHostObject> h;
    if (Failed(p->QueryInterface(IHostObject::kIid, h.put_void())) || !h) return nullptr;
    return h->HostSelf();
}

std::string TraceValue(const BStr& v) { return v.IsNull() ? "null" : nlohmann::json(v.Utf8()).dump(); }
std::string TraceValue(int32_t v) { return std::to_string(v); }
std::string TraceValue(int16_t v) { return std::to_string(v); }
std::string TraceValue(IUnknown* v) {
    if (!v) return "Nothing";
    HostObjectBase* h = HostOf(v);
    return h ? std::string("<") + h->ClassName() + ">" : "<object>";
}
std::string TraceValue(const Variant& v) {
    const Variant& d = v.Deref();
    char buf[64];
    switch (d.Type()) {
        case VT_EMPTY: return "Empty";
        case VT_NULL: return "Null";
        case VT_I2: return "Integer " + std::to_string(d.GetI2());
        case VT_I4: return "Long " + std::to_string(d.GetI4());
        case VT_UI1: return "Byte " + std::to_string(d.GetUI1());
        case VT_R4: std::snprintf(buf, sizeof buf, "Single %.9g", double(d.GetR4())); return buf;
        case VT_R8: std::snprintf(buf, sizeof buf, "Double %.17g", d.GetR8()); return buf;
        case VT_BOOL: return d.GetBool() ? "True" : "False";
        case VT_BSTR: return "String " + TraceValue(d.GetStr());
        case VT_UNKNOWN:
        case VT_DISPATCH: return TraceValue(d.GetObject().get());
        default: return "Variant";
    }
}

std::string TraceLine(const char* iface, const char* member, const char* verb, const std::string& args) {
    std::string line = std::string(iface) + "." + member + " " + verb;
    if (!args.empty()) line += " " + args;
    return line;
}

namespace {
// Most objects hold a handful of properties: room for them at the first store.
constexpr size_t kFirstProperties = 8;

// The same constant usually shares its text, so the address decides most comparisons.
bool SameName(std::string_view a, std::string_view b) {
    return (a.data() == b.data() && a.size() == b.size()) || a == b;
}
}  // namespace

const Variant* HostObjectBase::Find(PropertyName name) const { return Lookup(name); }

const Variant* HostObjectBase::Lookup(std::string_view name) const {
    for (const Prop& p : props_)
        if (SameName(p.name, name)) return &p.value;
    return nullptr;
}

void HostObjectBase::Store(PropertyName name, Variant value, bool typedVariant) {
    for (Prop& p : props_)
        if (SameName(p.name, name.View())) {
            p.value = std::move(value);
            return;
        }
    if (props_.empty()) props_.reserve(kFirstProperties);
    props_.push_back({name.View(), std::move(value), typedVariant});
}

const std::vector<std::pair<int32_t, Variant>>* HostObjectBase::FindIndexed(PropertyName name) const {
    for (const IndexedProp& p : indexed_)
        if (SameName(p.name, name.View())) return &p.values;
    return nullptr;
}

const Variant* HostObjectBase::FindIndexed(PropertyName name, int32_t index) const {
    const auto* values = FindIndexed(name);
    if (!values) return nullptr;
    for (const auto& [i, v] : *values)
        if (i == index) return &v;
    return nullptr;
}

void HostObjectBase::StoreIndexed(PropertyName name, int32_t index, Variant value, bool typedVariant) {
    auto it = std::find_if(indexed_.begin(), indexed_.end(), [&](const IndexedProp& p) { return SameName(p.name, name.View()); });
    if (it == indexed_.end()) {
        indexed_.push_back({name.View(), {}, typedVariant});
        it = indexed_.end() - 1;
    }
    for (auto& [i, v] : it->values)
        if (i == index) {
            v = std::move(value);
            return;
        }
    it->values.emplace_back(index, std::move(value));
}

void HostObjectBase::Insert(ComPtr<IUnknown> item, int32_t before, int32_t after) {
    size_t n = elements_.size();
    size_t at = before > 0 ? std::min(size_t(before - 1), n) : after > 0 ? std::min(size_t(after), n) : n;
    elements_.insert(elements_.begin() + ptrdiff_t(at), std::move(item));
}

HRESULT HostObjectBase::ReadObject(std::string_view name, const GUID& iid, void** out) {
    const Variant* v = Lookup(name);
    if (!v || (v->ValueType() != VT_UNKNOWN && v->ValueType() != VT_DISPATCH) || !v->GetObject()) return S_OK;
    return v->GetObject()->QueryInterface(iid, out);
}

nlohmann::json DumpVariant(const Variant& v, bool typed, int depth) {
    const Variant& d = v.Deref();
    nlohmann::json value;
    const char* type = "Empty";
    switch (d.Type()) {
        case VT_EMPTY: value = nullptr; break;
        case VT_NULL: type = "Null"; value = nullptr; break;
        case VT_I2: type = "Integer"; value = d.GetI2(); break;
        case VT_I4: type = "Long"; value = d.GetI4(); break;
        case VT_UI1: type = "Byte"; value = d.GetUI1(); break;
        case VT_R4: type = "Single"; value = d.GetR4(); break;
        case VT_R8: type = "Double"; value = d.GetR8(); break;
        case VT_BOOL: type = "Boolean"; value = d.GetBool(); break;
        case VT_BSTR: type = "String"; value = d.GetStr().IsNull() ? nlohmann::json(nullptr) : nlohmann::json(d.GetStr().Utf8()); break;
        case VT_UNKNOWN:
        case VT_DISPATCH: {
            type = "Object";
            HostObjectBase* h = HostOf(d.GetObject().get());
            value = h ? h->Dump(depth + 1) : nlohmann::json(d.GetObject() ? "<object>" : nullptr);
            break;
        }
        default: type = "Variant"; value = "?"; break;
    }
    if (!typed) return value;
    nlohmann::json shown = nlohmann::json::object();
    shown["type"] = type;
    shown["value"] = std::move(value);
    return shown;
}

nlohmann::json HostObjectBase::Dump(int depth) const {
    nlohmann::json j = nlohmann::json::object();
    if (depth > 8) return "<nested too deep>";
    j["class"] = ClassName();
    for (const Prop& p : props_) j[std::string(p.name)] = DumpVariant(p.value, p.typedVariant, depth);
    for (const IndexedProp& p : indexed_) {
        nlohmann::json arr = nlohmann::json::array();
        for (const auto& [i, v] : p.values) {
            nlohmann::json entry = nlohmann::json::object();
            entry["index"] = i;
            entry["value"] = DumpVariant(v, p.typedVariant, depth);
            arr.push_back(std::move(entry));
        }
        j[std::string(p.name)] = std::move(arr);
    }
    if (!elements_.empty() || j.contains("elements")) {
        nlohmann::json arr = nlohmann::json::array();
        for (const auto& e : elements_) arr.push_back(DumpVariant(Variant::Unknown(e), false, depth));
        j["elements"] = std::move(arr);
    }
    return j;
}

}  // namespace qz::host
