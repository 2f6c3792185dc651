// ddhost: loads the component and shows what it registers and computes.
#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/command_line.h"
#include "host/descriptor_output.h"
#include "host/flag_value.h"
#include "host/host.h"
#include "host/language.h"
#include "host/out_of_memory.h"
#include "host/prompt_text.h"
#include "host/recorder.h"
#include "host/run_command.h"
#include "host/simulated_device.h"
#include "host/value_text.h"
#include "host/variable_types.h"
#include "platform/echo.h"
#include "platform/runtime.h"

using namespace qz;
using namespace qz::host;

namespace {

// Before the first allocation of the tool's own (the tables below): a failed allocation that reaches
// std::terminate ends the tool with the error line of out of memory.
const bool kOutOfMemoryEndsTheTool = (EndOnOutOfMemory(), true);

constexpr char16_t kSource[] = u"ddhost";
constexpr char kUsageHint[] = " (run with --help for usage)";
// The exit code of every usage error.
constexpr int kUsageError = 2;
// What an error line shows after "ddhost: " at the most, in bytes, escapes counted as shown.
constexpr size_t kErrorLineBytes = 2000;

const std::map<std::string, int32_t> kKinds = {
#define QZ_KIND(Kind, Value, Name, ...) {#Name, Kind},
#include "frame/kinds.def"
#undef QZ_KIND
};

[[noreturn]] void Refuse(const std::string& description) { Throw(E_INVALIDARG, kSource, FromUtf8(description)); }

std::string KindNames() {
    std::string s;
    for (const auto& [name, kind] : kKinds) s += (s.empty() ? "" : ", ") + name;
    return s;
}

// The language codes --lang takes, as its help shows them.
constexpr char kLanguageCodes[] = "{en,de,fr,kt}";
// What the help shows of --lang's value; the tool checks the value itself (LanguageRefusal).
const CLI::Validator kLanguageCodesShown(kLanguageCodes);

// Why a value is refused before anything is loaded; nothing when it is not.
using ValueRefusal = std::string (*)(const std::string& value);

std::string LanguageRefusal(const std::string& code) {
    return LanguageNamed(code) ? std::string() : QuotedShort(code) + " not in " + kLanguageCodes;
}

std::string KindRefusal(const std::string& kind) {
    return kKinds.contains(kind) ? std::string() : "unknown kind " + QuotedShort(kind) + " (one of: " + KindNames() + ")";
}

// A value given with --set, split at its first `=`: a name before it; nothing for any other shape.
std::optional<std::pair<std::string, std::string>> NameAndValue(const std::string& given) {
    const size_t eq = given.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    return std::pair{given.substr(0, eq), given.substr(eq + 1)};
}

std::string SetRefusal(const std::string& given) {
    return NameAndValue(given) ? std::string() : "expected NAME=VALUE, got " + QuotedShort(given);
}

// The apps of the command line in the order of their help: the tool's own, then each subcommand's.
std::vector<const CLI::App*> Apps(const CLI::App& app) {
    std::vector<const CLI::App*> apps = {&app};
    for (const CLI::App* subcommand : app.get_subcommands({})) apps.push_back(subcommand);
    return apps;
}

// Why the command line is refused before anything is loaded, whatever else the parser found in it. First
// the first value refused, by the order of the help (the tool's options, then the subcommand's
// positionals, then its options; of an option given more than once, the first value): a named option's
// value is refused when it is empty, as it would read as not given; every value its check in `checks`
// refuses. Then the first option, by the same order, given more values than it takes. The flags take
// what they are given but for their checks.
std::string Refusal(const CLI::App& app, const std::map<const CLI::Option*, ValueRefusal>& checks) {
    std::vector<const CLI::Option*> options;
    for (const CLI::App* from : Apps(app))
        for (const bool positionals : {true, false})
            for (const CLI::Option* option : from->get_options())
                if (option->get_positional() == positionals) options.push_back(option);
    for (const CLI::Option* option : options) {
        const auto check = checks.find(option);
        const bool takesValues = !option->get_positional() && option->get_items_expected_max() > 0;
        if (check == checks.end() && !takesValues) continue;
        for (const std::string& value : Values(*option)) {
            std::string why = takesValues && value.empty() ? kEmptyValue : std::string();
            if (why.empty() && check != checks.end()) why = check->second(value);
            if (!why.empty()) return option->get_name() + ": " + why;
        }
    }
    for (const CLI::Option* option : options) {
        const int takes = option->get_items_expected_max();
        const size_t given = option->results().size();
        if (takes > 0 && given > size_t(takes))
            return option->get_name() + ": given " + std::to_string(given) + " values, it takes " + std::to_string(takes);
    }
    return {};
}

// Whether a run starts with a frame that has read nothing: the last use of --empty-frame counts.
bool EmptyFrame(const CLI::Option& emptyFrame) {
    const std::vector<std::string> values = Values(emptyFrame);
    return !values.empty() && FlagValue(values.back()).value_or(false);
}

// The kind code of a kind the command line gave (checked before anything loaded); -1 for none given.
int32_t KindCode(const std::string& kind) { return kind.empty() ? -1 : kKinds.at(kind); }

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
    for (Entry& entry : host.Entries()) {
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
    const int32_t wanted = KindCode(kind);
    host.RegisterAll();
    for (const Entry& e : host.Entries())
        if (wanted < 0 || e.kind == wanted) std::cout << ItemKindName(e.kind) << " " << ToUtf8(e.name) << "\n";
    return 0;
}

Entry& Named(Host& host, const std::string& name, int32_t kind) {
    Entry* e = host.FindEntry(FromUtf8(name), kind);
    if (!e) Refuse("no item named " + QuotedShort(name) + (kind >= 0 ? std::string(" of kind ") + ItemKindName(kind) : ""));
    return *e;
}

// A current value given with --set, and how often the request read it.
struct GivenValue {
    std::string name;
    std::string text;
    Entry* variable = nullptr;
    Variant value{};
    long readsBefore = 0;
};

std::vector<GivenValue> ApplySets(Host& host, ValueCheck& check, const std::vector<std::string>& sets, GivenTo to) {
    std::vector<GivenValue> given;
    for (const std::string& s : sets) {
        auto [name, text] = NameAndValue(s).value();  // its shape was checked before anything loaded
        GivenValue value{std::move(name), std::move(text)};
        value.variable = &Named(host, value.name, ITEM_VARIABLE);
        check.GiveAsWritten(value.variable->name, value.text);
        given.push_back(std::move(value));
    }
    // Each value is read by its variable's type as the type is once every value is given; the
    // variable then holds the value as it fits. The check reads the types from a frame of its own,
    // so the frame computes nothing earlier than it would.
    for (GivenValue& g : given) {
        Reading read = check.Read(g.name, g.text, to);
        if (!read.why.empty()) Refuse("--set " + g.name + ": " + read.why);
        g.value = std::move(read.value);
    }
    for (GivenValue& g : given) host.SetValue(*g.variable, g.value);
    return given;
}

// Values given to the frame alone, checked by a check of their own.
std::vector<GivenValue> ApplySets(Host& host, const std::vector<std::string>& sets) {
    ValueCheck check(host);
    return ApplySets(host, check, sets, GivenTo::Frame);
}

// Runs a method with the given values held by the frame and by the simulated device.
int RunMethodCommand(Host& host, const RunOptions& options, const std::vector<std::string>& sets) {
    host.RegisterAll();
    Named(host, options.method, ITEM_METHOD);  // a method that is not there is refused before the transcript begins
    // One check serves the values given here and those the device is given during the run.
    ValueCheck check(host);
    std::vector<std::pair<std::u16string, Variant>> values;
    for (const GivenValue& g : ApplySets(host, check, sets, GivenTo::FrameAndDevice)) values.emplace_back(g.variable->name, g.value);
    return RunMethod(host, check, options, values);
}

// Computes one item; a failure names the item and the given values that the request read.
void ComputeNaming(Host& host, Entry& entry, std::vector<GivenValue>& given) {
    for (GivenValue& g : given) g.readsBefore = host.ValueReads(*g.variable);
    try {
        host.Compute(entry);
    } catch (const ComError& e) {
        ErrorInfo info = e.Info();
        std::string context = "computing " + std::string(ItemKindName(entry.kind)) + " " + ToUtf8(entry.name);
        for (const GivenValue& g : given)
            if (host.ValueReads(*g.variable) != g.readsBefore)
                context += ", which read the value " + QuotedShort(g.text) + " given for " + g.name;
        info.description += FromUtf8(" (" + context + ")");
        throw ComError(std::move(info));
    }
}

int Dump(Host& host, const std::vector<std::string>& names, const std::string& kind, const std::vector<std::string>& sets,
         const std::string& lang) {
    const int32_t wanted = KindCode(kind);
    std::optional<Language> language = LanguageNamed(lang);
    host.RegisterAll();
    std::vector<GivenValue> given = ApplySets(host, sets);
    std::vector<Entry*> chosen;
    if (names.empty()) {
        for (Entry& e : host.Entries())
            if (wanted < 0 || e.kind == wanted) chosen.push_back(&e);
    } else {
        for (const std::string& n : names) chosen.push_back(&Named(host, n, wanted));
    }
    // Every item is computed first: the document's keys keep their sorted order, so the count of
    // dropped messages, known only at the end, comes before the items. The text is then written
    // out as it is made, a block at a time, without holding the whole document.
    for (Entry* e : chosen) ComputeNaming(host, *e, given);
    JsonWriter::TextFilter shown;
    if (language)
        shown = [&](std::u16string_view text, std::vector<std::u16string_view>& parts) { LanguageSections(text, *language, parts); };
    constexpr size_t kBlock = size_t(1) << 16;
    std::string out = "{\n";
    out.reserve(2 * kBlock);
    auto flushFull = [&] {
        if (out.size() < kBlock) return;
        std::cout.write(out.data(), std::streamsize(out.size()));
        out.clear();
    };
    if (size_t dropped = host.DroppedMessages()) out += "  \"dropped_messages\": " + std::to_string(dropped) + ",\n";
    out += "  \"items\": ";
    JsonWriter items(out, 1);
    items.BeginArray();
    for (Entry* e : chosen) {
        host.WriteJson(*e, items, language ? &shown : nullptr);
        flushFull();
    }
    items.EndArray();
    out += ",\n  \"messages\": ";
    JsonWriter messages(out, 1);
    messages.BeginArray();
    for (const BStr& m : host.ComponentModel()->Log()->Texts()) {
        messages.String(m.View());
        flushFull();
    }
    messages.EndArray();
    out += "\n}\n";
    std::cout.write(out.data(), std::streamsize(out.size()));
    return 0;
}

int Trace(Host& host, const std::string& kind, const std::string& name, const std::vector<std::string>& sets) {
    host.RegisterAll();
    Entry& e = Named(host, name, KindCode(kind));
    std::vector<GivenValue> given = ApplySets(host, sets);
    Recorder& recorder = host.CallRecorder();
    recorder.StartTrace(&std::cout);  // each call's line is written as the call is made
    try {
        ComputeNaming(host, e, given);
    } catch (...) {
        recorder.StopTrace();
        throw;
    }
    recorder.StopTrace();
    return 0;
}

int Registration(bool add) {
    auto library = ComponentLibrary::Load(Host::DefaultLibraryPath());
    Check(add ? library->RegisterServer() : library->UnregisterServer());
    std::cout << (add ? "registered " : "unregistered ") << Escaped(library->Path()) << "\n";
    return 0;
}

// The arguments the parser did not expect, each as given and cut short, in the parser's own words.
std::string NotExpected(const std::vector<std::string>& arguments) {
    std::string message = arguments.size() == 1 ? "The following argument was not expected:" : "The following arguments were not expected:";
    for (const std::string& argument : arguments) message += " " + UnquotedShort(Unmarked(argument));
    return message;
}

// Every error reaches the user as one line on stderr.
void PrintLine(const std::string& text) { std::fprintf(stderr, "ddhost: %s\n", ShownLine(text, kErrorLineBytes).c_str()); }

int ReportError(const ErrorInfo& info) {
    std::string source = info.source.empty() ? "no source" : ToUtf8(info.source);
    PrintLine("error " + HResultHex(info.number) + " (" + source + "): " + ToUtf8(info.description));
    return 1;
}

// Flushes standard output; false when anything written to it was lost.
bool OutputWritten(const DescriptorOutput& output) {
    std::cout.flush();
    return output.Error() == 0 && !std::cout.fail();
}

// A standard descriptor that is closed gets /dev/null, so that no file the tool opens (the component
// library, a script, the registration store) takes its place. Opened for reading only: input then
// ends at once, as an empty pipe does, and output still fails, as to a closed descriptor.
void OpenClosedStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        const int opened = ::open("/dev/null", O_RDONLY);  // the lowest free descriptor: this one
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

int Run(int argc, char** argv) {
    CLI::App app{"ddhost: load the device-description component and inspect its items"};
    app.require_subcommand(1);
    app.fallthrough();  // the global options may also follow the subcommand
    const CLI::Option& library = *AddText(app, "--library", "component library to load (default: QZ_COMPONENT_LIBRARY or the built one)");

    auto* info = app.add_subcommand("info", "identity answers and item counts by kind");
    auto* list = app.add_subcommand("list", "registered identifiers in registration order");
    const CLI::Option& listKind = *AddText(*list, "--kind", "only this kind: " + KindNames());
    const std::string setHelp = "current value of a variable, NAME=VALUE (repeatable)";
    auto* dump = app.add_subcommand("dump", "compute items and print them as JSON");
    const CLI::Option& dumpNames = *AddTexts(*dump, "names", "item identifiers (default: all)");
    const CLI::Option& dumpKind = *AddText(*dump, "--kind", "only this kind: " + KindNames());
    const CLI::Option& dumpLang =
        *AddText(*dump, "--lang", "show texts in this language (default: every language as stored)")->check(kLanguageCodesShown);
    const CLI::Option& dumpSet = *AddTexts(*dump, "--set", setHelp)->allow_extra_args(false);
    auto* trace = app.add_subcommand("trace", "frame calls of one compute request");
    const CLI::Option& traceKind = *AddText(*trace, "kind", "item kind")->required();
    const CLI::Option& traceName = *AddText(*trace, "name", "item identifier")->required();
    const CLI::Option& traceSet = *AddTexts(*trace, "--set", setHelp)->allow_extra_args(false);
    auto* run = app.add_subcommand("run", "run a method against a simulated device and print what happens");
    const CLI::Option& runMethod = *AddText(*run, "method", "method identifier")->required();
    const CLI::Option& runScript = *AddText(*run, "--script", "answers and device replies, one per line (default: read the terminal)");
    const CLI::Option& runLang = *AddText(*run, "--lang", "language of the prompts")->check(kLanguageCodesShown);
    const CLI::Option& runSet =
        *AddTexts(*run, "--set", "a value the frame and the device hold, NAME=VALUE (repeatable)")->allow_extra_args(false);
    const std::string emptyFrameHelp =
        "start with a frame that has read nothing from the device (=VALUE: true, on, yes, enable, t, y, + or "
        "a whole number above 0; false, off, no, disable, f, n, - or one of 0 or below)";
    const CLI::Option& emptyFrame = *run->add_flag("--empty-frame", emptyFrameHelp);
    auto* reg = app.add_subcommand("register", "register the component in the registration store");
    auto* unreg = app.add_subcommand("unregister", "remove the component's registration");

    // What no component is needed to refuse is refused first, whatever else the parser found, help included.
    const std::map<const CLI::Option*, ValueRefusal> checks = {
        {&listKind, KindRefusal},     {&dumpKind, KindRefusal}, {&traceKind, KindRefusal},
        {&dumpLang, LanguageRefusal}, {&runLang, LanguageRefusal},
        {&dumpSet, SetRefusal},       {&traceSet, SetRefusal},  {&runSet, SetRefusal},
        {&emptyFrame, FlagValueRefusal}};
    auto usageError = [](const std::string& message) {
        PrintLine(message + kUsageHint);
        return kUsageError;
    };
    // The help names the tool as the command line does.
    if (argc > 0 && argv[0]) app.name(argv[0]);
    std::exception_ptr parseError;
    try {
        app.parse(ArgumentsForTheParser(argc, argv));
    } catch (const CLI::ParseError&) {
        parseError = std::current_exception();
    }
    if (const std::string refused = Refusal(app, checks); !refused.empty()) return usageError(refused);
    if (parseError) {
        try {
            std::rethrow_exception(parseError);
        } catch (const CLI::ParseError& e) {
            if (e.get_exit_code() == 0) return app.exit(e);  // --help
            // Usage errors are one line; a word that is no subcommand is named as such.
            std::vector<std::string> rest = app.remaining();
            if (app.get_subcommands().empty() && !rest.empty()) return usageError("unknown subcommand " + QuotedShort(Unmarked(rest.front())));
            if (dynamic_cast<const CLI::ExtrasError*>(&e)) return usageError(NotExpected(app.remaining(true)));
            return usageError(e.what());
        }
    }
    try {
        if (const std::string path = Value(library); !path.empty()) setenv("QZ_COMPONENT_LIBRARY", path.c_str(), 1);
        if (reg->parsed()) return Registration(true);
        if (unreg->parsed()) return Registration(false);
        Host host(Host::DefaultLibraryPath());
        if (info->parsed()) return Info(host);
        if (list->parsed()) return List(host, Value(listKind));
        if (dump->parsed()) return Dump(host, Values(dumpNames), Value(dumpKind), Values(dumpSet), Value(dumpLang));
        if (trace->parsed()) return Trace(host, Value(traceKind), Value(traceName), Values(traceSet));
        if (run->parsed()) {
            RunOptions options;
            options.method = Value(runMethod);
            options.script = Value(runScript);
            options.language = Value(runLang, options.language);
            options.emptyFrame = EmptyFrame(emptyFrame);
            return RunMethodCommand(host, options, Values(runSet));
        }
    } catch (const ComError& e) {
        return ReportError(e.Info());
    } catch (const std::bad_alloc&) {
        return ReportOutOfMemory();
    } catch (const std::exception& e) {
        return ReportError({E_UNEXPECTED, kSource, FromUtf8(Escaped(e.what()))});
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    OpenClosedStandardDescriptors();
    DescriptorOutput output(STDOUT_FILENO);
    std::streambuf* standard = std::cout.rdbuf(&output);
    int code = 0;
    try {
        code = Run(argc, argv);
    } catch (const std::bad_alloc&) {  // also one met while reporting an error or a usage hint
        code = ReportOutOfMemory();
    }
    if (!OutputWritten(output)) {
        const int error = output.Error() ? output.Error() : EIO;
        code = ReportError({E_FAIL, kSource, FromUtf8(std::string("cannot write the output: ") + std::strerror(error))});
    }
    std::cout.rdbuf(standard);
    return code;
}
