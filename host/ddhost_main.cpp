// ddhost: loads the component and shows what it registers and computes.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/host.h"
#include "host/recorder.h"
#include "platform/runtime.h"

using namespace qz;
using namespace qz::host;

namespace {

const std::map<std::string, int32_t> kKinds = {
    {"variable", ITEM_VARIABLE},       {"command", ITEM_COMMAND},
    {"menu", ITEM_MENU},               {"edit_display", ITEM_EDIT_DISPLAY},
    {"method", ITEM_METHOD},           {"refresh_relation", ITEM_REFRESH_RELATION},
    {"unit_relation", ITEM_UNIT_RELATION}, {"write_as_one_relation", ITEM_WRITE_AS_ONE_RELATION},
    {"array", ITEM_ARRAY},             {"collection", ITEM_COLLECTION},
};

std::string KindNames() {
    std::string s;
    for (const auto& [name, kind] : kKinds) s += (s.empty() ? "" : ", ") + name;
    return s;
}

int32_t ParseKind(const std::string& kind) {
    auto it = kKinds.find(kind);
    if (it == kKinds.end()) throw CLI::ValidationError("--kind", "unknown kind '" + kind + "' (one of: " + KindNames() + ")");
    return it->second;
}

// A registered item is counted as built when computing it makes any frame call.
bool HasBuilder(Host& host, Entry& entry) {
    Recorder& r = Recorder::Get();
    r.ResetCount();
    try {
        host.Compute(entry);
    } catch (const ComError&) {
        return true;
    }
    return r.Calls() > 0;
}

int Info(Host& host) {
    ComPtr<IKernelInformation> info = host.KernelInformation();
    nlohmann::json out;
    auto text = [&](const char* key, HRESULT (IKernelInformation::*get)(BStr*)) {
        BStr s;
        Check((info.get()->*get)(&s));
        out[key] = s.IsNull() ? nlohmann::json(nullptr) : nlohmann::json(s.Utf8());
    };
    text("DeviceName", &IKernelInformation::get_DeviceName);
    text("DeviceDescription", &IKernelInformation::get_DeviceDescription);
    text("ManufacturerName", &IKernelInformation::get_ManufacturerName);
    text("GetLocalVersion", &IKernelInformation::get_GetLocalVersion);
    text("ServerName", &IKernelInformation::get_ServerName);
    text("ServerPath", &IKernelInformation::get_ServerPath);
    text("ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile);
    nlohmann::json menus = nlohmann::json::object();
    for (int32_t id = 0; id <= 12; ++id) {
        BStr s;
        Check(info->get_StdMenuEntry(id, &s));
        menus[std::to_string(id)] = s.IsNull() ? nlohmann::json(nullptr) : nlohmann::json(s.Utf8());
    }
    out["StdMenuEntry"] = menus;
    for (auto [key, get] : {std::pair{"ManufacturerIcon", &IKernelInformation::get_ManufacturerIcon},
                            std::pair{"DeviceIcon", &IKernelInformation::get_DeviceIcon}}) {
        ComPtr<IPictureDisp> picture;
        Check((info.get()->*get)(picture.put()));
        int32_t w = 0, h = 0;
        std::vector<uint8_t> data;
        picture->get_Width(&w);
        picture->get_Height(&h);
        picture->get_IconData(&data);
        out[key] = {{"width", w}, {"height", h}, {"bytes", data.size()}};
    }
    host.RegisterAll();
    nlohmann::json counts = nlohmann::json::object();
    for (auto& entry : const_cast<std::vector<Entry>&>(host.Entries())) {
        auto& c = counts[ItemKindName(entry.kind)];
        if (c.is_null()) c = {{"registered", 0}, {"built", 0}};
        c["registered"] = c["registered"].get<int>() + 1;
        if (HasBuilder(host, entry)) c["built"] = c["built"].get<int>() + 1;
    }
    out["items"] = counts;
    std::cout << out.dump(2) << "\n";
    return 0;
}

int List(Host& host, const std::string& kind) {
    int32_t wanted = kind.empty() ? -1 : ParseKind(kind);
    host.RegisterAll();
    for (const Entry& e : host.Entries())
        if (wanted < 0 || e.kind == wanted) std::cout << ItemKindName(e.kind) << " " << ToUtf8(e.name) << "\n";
    return 0;
}

Entry& Named(Host& host, const std::string& name, int32_t kind) {
    Entry* e = host.FindEntry(FromUtf8(name), kind);
    if (!e) throw std::runtime_error("no item named '" + name + "'" + (kind >= 0 ? std::string(" of kind ") + ItemKindName(kind) : ""));
    return *e;
}

void ApplySets(Host& host, const std::vector<std::string>& sets) {
    for (const std::string& s : sets) {
        size_t eq = s.find('=');
        if (eq == std::string::npos || eq == 0) throw CLI::ValidationError("--set", "expected NAME=VALUE, got '" + s + "'");
        Entry& var = Named(host, s.substr(0, eq), ITEM_VARIABLE);
        std::string text = s.substr(eq + 1);
        // A number is stored as a number, anything else as text.
        Variant value = Variant::Str(BStr::FromUtf8(text));
        try {
            size_t used = 0;
            long long n = std::stoll(text, &used);
            if (used == text.size() && n >= INT32_MIN && n <= INT32_MAX) value = n >= INT16_MIN && n <= INT16_MAX ? Variant::I2(int16_t(n)) : Variant::I4(int32_t(n));
            else if (double d = std::stod(text, &used); used == text.size()) value = Variant::R8(d);
        } catch (const std::exception&) {
        }
        host.SetValue(var, value);
    }
}

int Dump(Host& host, const std::vector<std::string>& names, const std::string& kind, const std::vector<std::string>& sets) {
    int32_t wanted = kind.empty() ? -1 : ParseKind(kind);
    host.RegisterAll();
    ApplySets(host, sets);
    std::vector<Entry*> chosen;
    if (names.empty()) {
        for (const Entry& e : host.Entries())
            if (wanted < 0 || e.kind == wanted) chosen.push_back(const_cast<Entry*>(&e));
    } else {
        for (const std::string& n : names) chosen.push_back(&Named(host, n, wanted));
    }
    nlohmann::json items = nlohmann::json::array();
    for (Entry* e : chosen) {
        host.Compute(*e);
        items.push_back(host.Dump(*e));
    }
    std::cout << nlohmann::json{{"items", items}, {"messages", host.Messages()}}.dump(2) << "\n";
    return 0;
}

int Trace(Host& host, const std::string& kind, const std::string& name) {
    int32_t k = ParseKind(kind);
    host.RegisterAll();
    Entry& e = Named(host, name, k);
    Recorder::Get().StartTrace();
    try {
        host.Compute(e);
    } catch (...) {
        for (const std::string& line : Recorder::Get().StopTrace()) std::cout << line << "\n";
        throw;
    }
    for (const std::string& line : Recorder::Get().StopTrace()) std::cout << line << "\n";
    return 0;
}

int Registration(bool add) {
    auto library = ComponentLibrary::Load(Host::DefaultLibraryPath());
    Check(add ? library->RegisterServer() : library->UnregisterServer());
    std::cout << (add ? "registered " : "unregistered ") << library->Path() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"ddhost: load the device-description component and inspect its items"};
    app.require_subcommand(1);
    // Usage errors are one line; a word that is no subcommand is named as such.
    app.failure_message([](const CLI::App* a, const CLI::Error& e) {
        std::string message = e.what();
        std::vector<std::string> rest = a->remaining();
        if (a->get_subcommands().empty() && !rest.empty()) message = "unknown subcommand '" + rest.front() + "'";
        return "ddhost: " + message + " (run with --help for usage)\n";
    });
    std::string library;
    app.add_option("--library", library, "component library to load (default: QZ_COMPONENT_LIBRARY or the built one)");

    auto* info = app.add_subcommand("info", "identity answers and item counts by kind");
    std::string kind;
    auto* list = app.add_subcommand("list", "registered identifiers in registration order");
    list->add_option("--kind", kind, "only this kind: " + KindNames());
    std::vector<std::string> names, sets;
    std::string lang = "en";
    auto* dump = app.add_subcommand("dump", "compute items and print them as JSON");
    dump->add_option("names", names, "item identifiers (default: all)");
    dump->add_option("--kind", kind, "only this kind: " + KindNames());
    dump->add_option("--lang", lang, "language of shown texts")->check(CLI::IsMember({"en", "de", "fr", "kt"}));
    dump->add_option("--set", sets, "current value of a variable, NAME=VALUE (repeatable)")->allow_extra_args(false);
    std::string traceKind, traceName;
    auto* trace = app.add_subcommand("trace", "frame calls of one compute request");
    trace->add_option("kind", traceKind, "item kind")->required();
    trace->add_option("name", traceName, "item identifier")->required();
    auto* reg = app.add_subcommand("register", "register the component in the registration store");
    auto* unreg = app.add_subcommand("unregister", "remove the component's registration");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    try {
        if (!library.empty()) setenv("QZ_COMPONENT_LIBRARY", library.c_str(), 1);
        if (reg->parsed()) return Registration(true);
        if (unreg->parsed()) return Registration(false);
        Host host(Host::DefaultLibraryPath());
        if (info->parsed()) return Info(host);
        if (list->parsed()) return List(host, kind);
        if (dump->parsed()) return Dump(host, names, kind, sets);
        if (trace->parsed()) return Trace(host, traceKind, traceName);
    } catch (const ComError& e) {
        const ErrorInfo& i = e.Info();
        std::fprintf(stderr, "ddhost: error 0x%08X", uint32_t(i.number));
        if (!i.source.empty()) std::fprintf(stderr, " (%s)", ToUtf8(i.source).c_str());
        std::fprintf(stderr, ": %s\n", ToUtf8(i.description).c_str());
        return 1;
    } catch (const CLI::ValidationError& e) {
        std::fprintf(stderr, "ddhost: %s (run with --help for usage)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ddhost: %s\n", e.what());
        return 1;
    }
    return 0;
}
