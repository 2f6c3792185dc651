// The property bag, list insertion, tracing and JSON form of host objects.
#include "host/host_object.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace qz::host {

// Keeps the property bag behind the frame's objects and turns their calls and contents into text.
// Bag look-ups and stores share a key bit mask and search linearly, and list insertion works on a
// separate element vector. JSON output is recursive: WriteJson passes each value to WriteVariant,
// which uses HostOf to get from an interface pointer back to a host object and calls its WriteJson
// one level deeper. HostOf gives up its own reference before returning, so the raw pointer is good
// only while the caller keeps the object alive.
HostObjectBase* HostOf(IUnknown* p) {
    if (!p) return nullptr;
    ComPtr<IHostObject> h;
    if (Failed(p->QueryInterface(IHostObject::kIid, h.put_void())) || !h) return nullptr;
    return h->HostSelf();
}

// A null string gives a bare null, while the text "null" comes out in quotes, so a trace tells
// them apart.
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
        // Nine significant digits identify any float exactly, as seventeen do any double in the
        // case below.
        case VT_R4: std::snprintf(buf, sizeof buf, "Single %.9g", double(d.GetR4())); return buf;
        case VT_R8: std::snprintf(buf, sizeof buf, "Double %.17g", d.GetR8()); return buf;
        case VT_BOOL: return d.GetBool() ? "True" : "False";
        case VT_BSTR: return "String " + TraceValue(d.GetStr());
        case VT_UNKNOWN:
        case VT_DISPATCH: return TraceValue(d.GetObject().get());
        default: return "Variant";
    }
}

// With "IList", "Item", "get" and "2" this gives "IList.Item get 2"; empty args leave no trailing
// space.
std::string TraceLine(const char* iface, const char* member, const char* verb, const std::string& args) {
    std::string line = std::string(iface) + "." + member + " " + verb;
    if (!args.empty()) line += " " + args;
    return line;
}

namespace {
// Keys 64 apart share a bit: 3 and 67 both map to bit 3. A clear bit therefore proves absence,
// while a set one only says that a search is worthwhile.
uint64_t KeyBit(PropertyName name) { return uint64_t(1) << (name.Key() % 64); }
// Matches the property, plain or indexed, stored under `name`.
auto Named(PropertyName name) {
    return [name](const auto& p) { return p.name == name; };
}
}  // namespace

const Variant* HostObjectBase::Find(PropertyName name) const { return Lookup(name); }

// The result points at the stored value itself, so a later Store under the same name changes what
// the caller sees.
const Variant* HostObjectBase::Lookup(PropertyName name) const {
    if (!(keyBits_ & KeyBit(name))) return nullptr;
    const Prop* p = props_.FindIf(Named(name));
    return p ? &p->value : nullptr;
}

// Replacing a value keeps the property's place and the typedVariant flag from its first store; the
// argument counts only for a new property.
void HostObjectBase::Store(PropertyName name, Variant value, bool typedVariant) {
    const uint64_t bit = KeyBit(name);
    if (keyBits_ & bit) {
        // The bit may have been set by another key, so a failed search falls through to adding the
        // property.
        if (Prop* p = props_.FindIf(Named(name))) {
            p->value = std::move(value);
            return;
        }
    }
    // Without this bit Lookup would report the new property as missing.
    keyBits_ |= bit;
    Prop& added = props_.Add();
    added.name = name;
    added.value = std::move(value);
    added.typedVariant = typedVariant;
}

// Indexed properties have no bits in keyBits_, so that mask must not be consulted here.
const std::vector<std::pair<int32_t, Variant>>* HostObjectBase::FindIndexed(PropertyName name) const {
    const IndexedProp* p = indexed_.FindIf(Named(name));
    return p ? &p->values : nullptr;
}

const Variant* HostObjectBase::FindIndexed(PropertyName name, int32_t index) const {
    const auto* values = FindIndexed(name);
    if (!values) return nullptr;
    for (const auto& [i, v] : *values)
        if (i == index) return &v;
    return nullptr;
}

void HostObjectBase::StoreIndexed(PropertyName name, int32_t index, Variant value, bool typedVariant) {
    IndexedProp* it = indexed_.FindIf(Named(name));
    if (!it) {
        it = &indexed_.Add();
        it->name = name;
        it->typedVariant = typedVariant;
    }
    auto& values = it->values;
    // Indexes usually arrive in ascending order: one above the last is new without a search.
    if (!(it->ascending && !values.empty() && index > values.back().first)) {
        // Reached when the index may already be present. Replacing a value in place leaves the
        // order, and so the ascending flag, unchanged.
        for (auto& [i, v] : values)
            if (i == index) {
                v = std::move(value);
                return;
            }
        // After 1, 2, 5, storing 3 appends it behind 5 and clears the flag for good. The last
        // index is then no longer the highest: a new 5 exceeds 3 yet already exists, so each later
        // store must search.
        if (!values.empty() && index <= values.back().first) it->ascending = false;
    }
    values.emplace_back(index, std::move(value));
}

void HostObjectBase::Insert(ComPtr<IUnknown> item, int32_t before, int32_t after) {
    size_t n = elements_.size();
    // Positions count from 1, and before wins over after. In a list of three, before 2 gives
    // offset 1 and after 2 gives offset 2; before 9 is cut to 3, the end. Zero or negative values
    // count as not given, and with neither the item is appended.
    size_t at = before > 0 ? std::min(size_t(before - 1), n) : after > 0 ? std::min(size_t(after), n) : n;
    elements_.insert(elements_.begin() + ptrdiff_t(at), std::move(item));
}

HRESULT HostObjectBase::ReadObject(PropertyName name, const GUID& iid, void** out) {
    const Variant* v = Lookup(name);
    // An unset or non-object property still succeeds and leaves out untouched, so the caller must
    // have set it to null beforehand.
    if (!v || (v->ValueType() != VT_UNKNOWN && v->ValueType() != VT_DISPATCH) || !v->GetObject()) return S_OK;
    return v->GetObject()->QueryInterface(iid, out);
}

// The depth is that of the object holding the value; only a nested host object goes one deeper.
void WriteVariant(JsonWriter& w, const Variant& v, bool typed, int depth) {
    const Variant& d = v.Deref();
    const char* type = "Empty";
    switch (d.Type()) {
        case VT_EMPTY: break;
        case VT_NULL: type = "Null"; break;
        case VT_I2: type = "Integer"; break;
        case VT_I4: type = "Long"; break;
        case VT_UI1: type = "Byte"; break;
        case VT_R4: type = "Single"; break;
        case VT_R8: type = "Double"; break;
        case VT_BOOL: type = "Boolean"; break;
        case VT_BSTR: type = "String"; break;
        case VT_UNKNOWN:
        case VT_DISPATCH: type = "Object"; break;
        default: type = "Variant"; break;
    }
    // The wrapper keeps what plain JSON loses: an Integer 5 and a Long 5 would both be written as
    // 5.
    if (typed) {
        w.BeginObject();
        w.Key("type");
        w.String(type);
        w.Key("value");
    }
    switch (d.Type()) {
        case VT_EMPTY:
        case VT_NULL: w.Null(); break;
        case VT_I2: w.Int(d.GetI2()); break;
        case VT_I4: w.Int(d.GetI4()); break;
        case VT_UI1: w.Unsigned(d.GetUI1()); break;
        case VT_R4: w.Double(d.GetR4()); break;
        case VT_R8: w.Double(d.GetR8()); break;
        case VT_BOOL: w.Bool(d.GetBool()); break;
        case VT_BSTR:
            if (d.GetStr().IsNull()) w.Null();
            else w.String(d.GetStr().View());
            break;
        case VT_UNKNOWN:
        case VT_DISPATCH: {
            HostObjectBase* h = HostOf(d.GetObject().get());
            if (h) h->WriteJson(w, depth + 1);
            else if (d.GetObject()) w.String("<object>");
            else w.Null();
            break;
        }
        default: w.String("?"); break;
    }
    if (typed) w.EndObject();
}

void HostObjectBase::WriteJson(JsonWriter& w, int depth, bool withClass) const {
    // Bounds the recursion, so that objects referring to each other in a cycle still come to an
    // end. Depths 0 to 8 are written in full.
    if (depth > 8) {
        w.String("<nested too deep>");
        return;
    }
    // Members in the order of their names, a later one of the same name replacing the earlier.
    enum class Source { Class, Property, Indexed, Elements };
    // The what pointer refers into props_ or indexed_, and is null for the class name and the
    // elements.
    struct Member {
        std::string_view name;
        Source source;
        const void* what;
    };
    std::vector<Member> members;
    members.reserve(props_.size() + indexed_.size() + 2);
    // The order of the put calls decides who wins a shared name: a property called "class"
    // displaces the class name.
    auto put = [&](std::string_view name, Source source, const void* what) {
        for (Member& m : members)
            if (m.name == name) {
                m.source = source;
                m.what = what;
                return;
            }
        members.push_back({name, source, what});
    };
    constexpr std::string_view kElements = "elements";
    if (withClass) put("class", Source::Class, nullptr);
    for (const Prop& p : props_) put(p.name.View(), Source::Property, &p);
    for (const IndexedProp& p : indexed_) put(p.name.View(), Source::Indexed, &p);
    // An empty list is left out, unless a property or indexed property is named "elements"; the
    // list then replaces it, even when empty.
    if (!elements_.empty() || std::any_of(members.begin(), members.end(), [&](const Member& m) { return m.name == kElements; }))
        put(kElements, Source::Elements, nullptr);
    // Names are unique by now, so the unstable sort still gives one fixed order.
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.name < b.name; });

    w.BeginObject();
    for (const Member& m : members) {
        w.Key(m.name);
        switch (m.source) {
            case Source::Class: w.String(ClassName()); break;
            case Source::Property: {
                const auto* p = static_cast<const Prop*>(m.what);
                WriteVariant(w, p->value, p->typedVariant, depth);
                break;
            }
            case Source::Indexed: {
                const auto* p = static_cast<const IndexedProp*>(m.what);
                w.BeginArray();
                // Entries keep the order in which their indexes were first stored, which need not
                // be ascending.
                for (const auto& [i, v] : p->values) {
                    w.BeginObject();
                    w.Key("index");
                    w.Int(i);
                    w.Key("value");
                    WriteVariant(w, v, p->typedVariant, depth);
                    w.EndObject();
                }
                w.EndArray();
                break;
            }
            case Source::Elements:
                w.BeginArray();
                // Wrapping each element as a Variant reuses the object case of WriteVariant,
                // including its depth step.
                for (const auto& e : elements_) WriteVariant(w, Variant::Unknown(e), false, depth);
                w.EndArray();
                break;
        }
    }
    w.EndObject();
}

nlohmann::json HostObjectBase::Dump(int depth) const {
    std::string text;
    JsonWriter w(text);
    WriteJson(w, depth);
    // Parsing throws if the written text is not valid JSON.
    return nlohmann::json::parse(text);
}

}  // namespace qz::host
