// Benchmarks: registering the catalogue, its floor (the same frame calls made by the frame alone),
// computing every item, its floor (the same object creations and property stores made straight),
// the peak resident memory of a host holding the computed catalogue, creating frame objects by
// class id, the component's name look-up, storing a frame object's properties, the JSON form
// of every computed item, and reading a registration store of many keys side by side or deeply
// nested.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "frame/item_registration.h"
#include "host/host.h"
#include "host/replay.h"
#include "platform/registry_store.h"
#include "platform/runtime.h"

using namespace qz;
using namespace qz::host;

namespace {

// Peak resident memory (MB) of a process that holds one host with the whole catalogue computed
// once; measured before any benchmark runs, in a child of its own, so it depends neither on the
// iteration counts nor on what the benchmarks allocated. Negative when it could not be measured.
double PeakMemoryOfOneComputedCatalogue() {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        double megabytes = -1;
        try {
            Host host(Host::DefaultLibraryPath());
            host.RegisterAll();
            for (Entry& e : host.Entries()) host.Compute(e);
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            megabytes = double(usage.ru_maxrss) / 1024.0;
        } catch (...) {
        }
        ssize_t written = ::write(pipeFds[1], &megabytes, sizeof megabytes);
        ::_exit(written == sizeof megabytes ? 0 : 1);
    }
    ::close(pipeFds[1]);
    double megabytes = -1;
    if (pid < 0 || ::read(pipeFds[0], &megabytes, sizeof megabytes) != sizeof megabytes) megabytes = -1;
    ::close(pipeFds[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return megabytes;
}

double gPeakMemoryMb = -1;

// The registration calls of one item made directly against the frame: the floor that the frame
// alone costs for what registration asks of it.
template <class I>
void ReplayRegistration(IDDComponentModel* cm, const GUID& cls, const std::u16string& name, int32_t kind, IDDItemRefList* list) {
    RegisterItemCalls<I>(cm, cls, name, kind, list != nullptr, list);
}

void ReplayAll(Host& source, Host& target) {
    IDDComponentModel* cm = target.ComponentModel().get();
    IDDItemRefList* commands = target.CommandList().get();
    IDDItemRefList* relations = target.RelationList().get();
    for (const Entry& e : source.Entries()) {
        switch (e.kind) {
            case ITEM_VARIABLE: ReplayRegistration<IDDVariable>(cm, clsid::DDVariable, e.name, e.kind, nullptr); break;
            case ITEM_COMMAND: ReplayRegistration<IDDCommand>(cm, clsid::DDCommand, e.name, e.kind, commands); break;
            case ITEM_MENU: ReplayRegistration<IDDMenu>(cm, clsid::DDMenu, e.name, e.kind, nullptr); break;
            case ITEM_EDIT_DISPLAY: ReplayRegistration<IDDEditDisplay>(cm, clsid::DDEditDisplay, e.name, e.kind, nullptr); break;
            case ITEM_METHOD: ReplayRegistration<IDDMethod>(cm, clsid::DDMethod, e.name, e.kind, nullptr); break;
            case ITEM_REFRESH_RELATION: ReplayRegistration<IDDRefreshRelation>(cm, clsid::DDRefreshRelation, e.name, e.kind, relations); break;
            case ITEM_UNIT_RELATION: ReplayRegistration<IDDUnitRelation>(cm, clsid::DDUnitRelation, e.name, e.kind, relations); break;
            case ITEM_WRITE_AS_ONE_RELATION: ReplayRegistration<IDDWriteAsOneRelation>(cm, clsid::DDWriteAsOneRelation, e.name, e.kind, nullptr); break;
            case ITEM_ARRAY: ReplayRegistration<IDDArray>(cm, clsid::DDArray, e.name, e.kind, nullptr); break;
            case ITEM_COLLECTION: ReplayRegistration<IDDCollection>(cm, clsid::DDCollection, e.name, e.kind, nullptr); break;
        }
    }
}

void BM_RegisterCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
        state.ResumeTiming();
        host->RegisterAll();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterCatalogue)->Unit(benchmark::kMillisecond);

void BM_RegisterFloor(benchmark::State& state) {
    Host source(Host::DefaultLibraryPath());
    source.RegisterAll();
    source.Entries();
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<Host>(Host::DefaultLibraryPath());
        state.ResumeTiming();
        ReplayAll(source, *host);
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RegisterFloor)->Unit(benchmark::kMillisecond);

void BM_ComputeCatalogue(benchmark::State& state) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    for (auto _ : state)
        for (Entry& e : host.Entries()) host.Compute(e);
    state.counters["peak_rss_mb"] = gPeakMemoryMb;
}
BENCHMARK(BM_ComputeCatalogue)->Unit(benchmark::kMillisecond);

// The object creations and property stores of one whole-catalogue compute, captured from a run and
// made again straight into a second frame's objects (with the reads that reach those objects),
// without the component and without the frame calls: a floor under what computing costs the frame.
void BM_ComputeFloor(benchmark::State& state) {
    Host source(Host::DefaultLibraryPath());
    source.RegisterAll();
    std::vector<CapturedCall> calls = CaptureComputeAll(source);
    Host target(Host::DefaultLibraryPath());
    PrepareReplayTarget(target);
    Replay replay(source, calls, target);
    replay.Run(false);  // fills every item once, as the captured pass found them
    for (auto _ : state) benchmark::DoNotOptimize(replay.RunStores());
    state.counters["calls"] = double(replay.Steps());
    state.counters["creations"] = double(replay.Creations());
    state.counters["stores"] = double(replay.Stores());
}
BENCHMARK(BM_ComputeFloor)->Unit(benchmark::kMillisecond);

// Creating one frame object by class id and releasing it: the class table and the live-object
// ledger, per creation.
void BM_CreateByClassId(benchmark::State& state) {
    Host host(Host::DefaultLibraryPath());
    for (auto _ : state) {
        ComPtr<IDDItemRef> ref = CreateInstance<IDDItemRef>(clsid::DDItemRef);
        benchmark::DoNotOptimize(ref.get());
    }
}
BENCHMARK(BM_CreateByClassId);

// The component's name look-up: a compute request for every variable's name with one character
// added, which shares the whole name as a prefix and names nothing, so nothing is built.
void BM_LookUpNames(benchmark::State& state) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    std::vector<BStr> names;
    for (const Entry& e : host.Entries())
        if (e.kind == ITEM_VARIABLE) names.emplace_back(e.name + u"x");
    ComPtr<IDDVariable> variable = CreateInstance<IDDVariable>(clsid::DDVariable);
    IDDKernel* kernel = host.Kernel().get();
    IDDComponentModel* cm = host.ComponentModel().get();
    for (auto _ : state) {
        for (BStr& name : names) {
            IDDVariable* obj = variable.get();
            ComPtr<IDDVariable> result;
            benchmark::DoNotOptimize(host.Model()->ComputeVarType(kernel, cm, &name, &obj, result.put()));
        }
    }
    state.counters["names"] = double(names.size());
}
BENCHMARK(BM_LookUpNames)->Unit(benchmark::kMicrosecond);

// The reference frame's objects: an enumeration entry made and its three properties stored through
// the frame's interface, as a variable's builder does for each entry.
void BM_StoreProperties(benchmark::State& state) {
    Host host(Host::DefaultLibraryPath());
    const BStr description(u"Mass flow|de|Massedurchfluss|fr|Débit massique");
    const BStr help = BStr::Empty();
    for (auto _ : state) {
        ComPtr<IDDEnumEntry> entry = CreateInstance<IDDEnumEntry>(clsid::DDEnumEntry);
        entry->put_Value(70);
        entry->put_Description(description);
        entry->put_Help(help);
        benchmark::DoNotOptimize(entry.get());
    }
}
BENCHMARK(BM_StoreProperties);

// The JSON text of every computed item, as `ddhost dump` writes it (computing excluded): written a
// block at a time into a buffer that is emptied, as the command writes it out.
void BM_DumpCatalogue(benchmark::State& state) {
    Host host(Host::DefaultLibraryPath());
    host.RegisterAll();
    for (Entry& e : host.Entries()) host.Compute(e);
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        std::string text;
        JsonWriter w(text, 1);
        w.BeginArray();
        for (Entry& e : host.Entries()) {
            host.WriteJson(e, w);
            if (text.size() >= (size_t(1) << 16)) {
                bytes += text.size();
                text.clear();
            }
        }
        w.EndArray();
        bytes += text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_DumpCatalogue)->Unit(benchmark::kMillisecond);

// Loads, afresh in each iteration, the store that `write` makes at a path in a folder of its own, and
// counts the store's bytes; the folder goes when the case ends. A store that cannot be written
// skips the case.
void LoadStoreEachIteration(benchmark::State& state, const std::function<bool(const std::string& path)>& write) {
    std::string folder = (std::filesystem::temp_directory_path() / "qz-bench-store-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a folder for the store");
        return;
    }
    const std::string path = folder + "/registry.json";
    if (write(path)) {
        for (auto _ : state) {
            RegistryStore store(path);
            store.Load();
            benchmark::DoNotOptimize(store);
        }
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) state.counters["bytes"] = double(st.st_size);
    } else {
        state.SkipWithError("cannot write the store");
    }
    ::unlink(path.c_str());
    ::rmdir(folder.c_str());
}

// Reading a registration store of N classes side by side in one folder (CLSID), each with a name,
// its server's path and threading model, as registering that many classes writes them: the store
// is saved once per N, then each iteration loads it afresh.
void BM_ReadStore(benchmark::State& state) {
    const size_t classes = size_t(state.range(0));
    LoadStoreEachIteration(state, [&](const std::string& path) {
        RegistryStore store(path);
        for (size_t i = 0; i < classes; ++i) {
            char key[64];
            std::snprintf(key, sizeof key, "CLSID\\{%08zX-0000-4000-8000-00000000C1A5}", i);
            const std::string server = std::string(key) + "\\InprocServer32";
            store.SetValue(key, "", "Class" + std::to_string(i));
            store.SetValue(server, "", "/usr/lib/qz/QZRWLNA6K815309.so");
            store.SetValue(server, "ThreadingModel", "Apartment");
        }
        store.Save();
        return true;
    });
}
BENCHMARK(BM_ReadStore)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond);

// Reading a registration store of 63 keys each inside the one before, with names of `nameBytes`
// bytes, and `subkeys` empty subkeys side by side in the deepest: the time of a read grows with the
// file's size alone, however long the paths of the many keys at the bottom are. The file is written
// once per shape, then each iteration loads it afresh.
void BM_ReadDeepStore(benchmark::State& state) {
    constexpr size_t kLevels = 63;
    const size_t nameBytes = size_t(state.range(0)), subkeys = size_t(state.range(1));
    LoadStoreEachIteration(state, [&](const std::string& path) {
        std::string text = "{\"keys\":";
        for (size_t level = 0; level < kLevels; ++level)
            text += "{\"" + std::string(nameBytes, char('A' + level % 26)) + "\":{\"keys\":";
        text += '{';
        for (size_t i = 0; i < subkeys; ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":{}";
        text += std::string(2 * kLevels + 1, '}') + ",\"version\":1}\n";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
        return file && std::fclose(file) == 0 && written;
    });
}
BENCHMARK(BM_ReadDeepStore)->Args({2500, 10000})->Args({5000, 20000})->Args({10000, 40000})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gPeakMemoryMb = PeakMemoryOfOneComputedCatalogue();
    // On a shared machine one run says little: by default each case runs 5 times and reports the
    // median, mean, standard deviation and coefficient of variation; flags given later override.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=5";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {repetitions, aggregatesOnly});
    argc = int(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
