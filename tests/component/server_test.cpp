// The component library as an in-process server: entry points, class factories, interfaces, unloading, self-registration, string resources and exports.
#include <dlfcn.h>

#include <cstdio>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include "component_test_support.h"
#include "platform/resources.h"
#include "platform/runtime.h"
#include "tests/support/scoped_env.h"

namespace qz::component_test {
namespace server_test {
namespace {

// The library opened directly, for its raw entry points.
class RawLibrary {
public:
    // RTLD_NOW makes dlopen fail here if a symbol the library needs can't be resolved, instead of
    // in the middle of a test. RTLD_LOCAL keeps its symbols out of the process-wide look-up, so
    // the tests reach them through this handle.
    RawLibrary() : handle_(dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~RawLibrary() {
        if (handle_) dlclose(handle_);
    }
    // The handle has one owner: a copy would call dlclose on it a second time.
    RawLibrary(const RawLibrary&) = delete;
    RawLibrary& operator=(const RawLibrary&) = delete;
    void* handle() const { return handle_; }
    // Null stands both for a library that did not open and for a name dlsym can't find; the export
    // test relies on the second. The two wrappers below call the result unchecked, so they need an
    // open library that has both entry points.
    void* Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
    HRESULT CanUnloadNow() const { return reinterpret_cast<DllCanUnloadNowFn>(Symbol("DllCanUnloadNow"))(); }
    // Passes the HRESULT and the out pointer through untouched. On success the caller owns the
    // reference in `out` and has to release it before the library may go.
    HRESULT GetClassObject(const GUID& clsid, const GUID& iid, void** out) const {
        return reinterpret_cast<DllGetClassObjectFn>(Symbol("DllGetClassObject"))(clsid, iid, out);
    }

private:
    void* handle_;
};

class ServerTest : public ComponentTest {
protected:
    // The library was opened when the fixture was constructed, so here its handle is just checked.
    // A fatal failure in SetUp makes GoogleTest skip the test body, which keeps the wrappers from
    // calling through a null symbol.
    void SetUp() override {
        ComponentTest::SetUp();
        ASSERT_NE(lib_.handle(), nullptr) << dlerror();
    }
    // GoogleTest builds a new fixture for each test, so each opens the library and closes it
    // again. ComPtrs local to a test body are released before this member closes the handle.
    RawLibrary lib_;
};

TEST_F(ServerTest, UnknownClassIsNotAvailable) {
    const GUID unknown = MakeGuid("01234567-89AB-CDEF-0123-456789ABCDEF");
    for (const GUID& iid : {IClassFactory::kIid, IUnknown::kIid}) {
        void* out = reinterpret_cast<void*>(&out);  // not null before the call
        EXPECT_EQ(lib_.GetClassObject(unknown, iid, &out), CLASS_E_CLASSNOTAVAILABLE);
        // The variable started out holding its own address, so a null here proves that the call
        // cleared it. Had it started as null, a call that left it alone would pass too.
        EXPECT_EQ(out, nullptr);
    }
    // The frame's own classes are not the component's either.
    void* out = reinterpret_cast<void*>(&out);
    EXPECT_EQ(lib_.GetClassObject(clsid::DDVariable, IClassFactory::kIid, &out), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(out, nullptr);
}

// A factory asked for an interface it does not answer: refused, nothing handed out, nothing kept alive.
TEST_F(ServerTest, FactoryRefusesAnInterfaceItDoesNotAnswer) {
    for (const GUID& cls : {clsid::KernelInformation, clsid::DDDataModel}) {
        void* out = reinterpret_cast<void*>(&out);  // not null before the call
        // The identifier is asked of the factory, not of the object it would make. DDDataModel
        // objects do answer IDDDataModel, yet their factory has to refuse it.
        EXPECT_EQ(lib_.GetClassObject(cls, IDDDataModel::kIid, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(lib_.CanUnloadNow(), S_OK) << "the factory made for the request is gone";
    }
}

// Makes one object through its class factory and returns the sole reference held here. The factory
// is released on return, so afterwards the object is what keeps the library in use; the unloading
// test depends on that. The null first argument to CreateInstance means that no outer object
// aggregates the new one.
ComPtr<IUnknown> Create(const RawLibrary& lib, const GUID& clsid) {
    ComPtr<IClassFactory> factory;
    Check(lib.GetClassObject(clsid, IClassFactory::kIid, factory.put_void()));
    ComPtr<IUnknown> object;
    Check(factory->CreateInstance(nullptr, IUnknown::kIid, object.put_void()));
    return object;
}

// Which interfaces each class answers.
TEST_F(ServerTest, EachClassAnswersItsOwnInterfacesOnly) {
    struct Case {
        const char* what;
        GUID clsid;
        GUID iid;
        HRESULT expected;
    };
    // Each class has four interfaces it answers and two it must refuse, which are the other
    // class's own pair. An interface added to a class needs its row here, since the test checks
    // just what is listed.
    const std::vector<Case> cases = {
        {"KernelInformation: IUnknown", clsid::KernelInformation, IUnknown::kIid, S_OK},
        {"KernelInformation: IDispatch", clsid::KernelInformation, IDispatch::kIid, S_OK},
        {"KernelInformation: _KernelInformation", clsid::KernelInformation, _KernelInformation::kIid, S_OK},
        {"KernelInformation: IKernelInformation", clsid::KernelInformation, IKernelInformation::kIid, S_OK},
        {"KernelInformation: IDDDataModel", clsid::KernelInformation, IDDDataModel::kIid, E_NOINTERFACE},
        {"KernelInformation: _DDDataModel", clsid::KernelInformation, _DDDataModel::kIid, E_NOINTERFACE},
        {"DDDataModel: IUnknown", clsid::DDDataModel, IUnknown::kIid, S_OK},
        {"DDDataModel: IDispatch", clsid::DDDataModel, IDispatch::kIid, S_OK},
        {"DDDataModel: _DDDataModel", clsid::DDDataModel, _DDDataModel::kIid, S_OK},
        {"DDDataModel: IDDDataModel", clsid::DDDataModel, IDDDataModel::kIid, S_OK},
        {"DDDataModel: IKernelInformation", clsid::DDDataModel, IKernelInformation::kIid, E_NOINTERFACE},
        {"DDDataModel: _KernelInformation", clsid::DDDataModel, _KernelInformation::kIid, E_NOINTERFACE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComPtr<IUnknown> object = Create(lib_, c.clsid);
        ComPtr<IUnknown> answer;
        void* raw = reinterpret_cast<void*>(&raw);
        HRESULT hr = object->QueryInterface(c.iid, &raw);
        // QueryInterface hands over a counted reference, so Attach takes it without adding
        // another, and it is released at the end of the round. `raw` stays beside it for the null
        // checks.
        answer = ComPtr<IUnknown>::Attach(static_cast<IUnknown*>(raw));
        EXPECT_EQ(hr, c.expected);
        if (c.expected == S_OK) {
            ASSERT_NE(raw, nullptr);
            // Pointers to two interfaces of one object may differ in value, so the comparison goes
            // through Identity and not through the raw pointers.
            EXPECT_EQ(Identity(answer), Identity(object)) << "same object";
        } else {
            EXPECT_EQ(raw, nullptr);
        }
    }
}

// Creation through the class factory: a new object each time, through the interface asked for.
TEST_F(ServerTest, FactoriesCreateNewObjectsAndRefuseAggregation) {
    for (const GUID& cls : {clsid::KernelInformation, clsid::DDDataModel}) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(lib_.GetClassObject(cls, IClassFactory::kIid, factory.put_void()), S_OK);
        ASSERT_TRUE(factory);
        // Both objects stay alive while they are compared. If the first were released early, the
        // second could be given its address and look like the same object.
        ComPtr<IUnknown> a, b;
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::kIid, a.put_void()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::kIid, b.put_void()), S_OK);
        EXPECT_NE(Identity(a), Identity(b));
        void* out = reinterpret_cast<void*>(&out);
        // COM lets an outer object ask for nothing but IUnknown when it aggregates. Asking for
        // exactly that shows that the refusal is about aggregation and not about the interface.
        EXPECT_EQ(factory->CreateInstance(a.get(), IUnknown::kIid, &out), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(out, nullptr);
    }
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(lib_.GetClassObject(clsid::DDDataModel, IClassFactory::kIid, factory.put_void()), S_OK);
    void* out = reinterpret_cast<void*>(&out);
    // Here the factory is a valid one and the object's interface is wrong, the counterpart of
    // asking the factory itself for an interface it lacks.
    EXPECT_EQ(factory->CreateInstance(nullptr, IKernelInformation::kIid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
}

// DllCanUnloadNow answers S_OK when the library may go and S_FALSE while it is in use. Objects and
// locks are tried apart, so that each is shown to hold the library by itself.
TEST_F(ServerTest, LibraryStaysWhileAnObjectOrLockRemains) {
    // dlopen returns the library already loaded if something else in the process has it open, and
    // its counts come along. This check keeps a leftover reference from being blamed on the steps
    // below.
    ASSERT_EQ(lib_.CanUnloadNow(), S_OK) << "nothing alive at the start";
    for (const GUID& cls : {clsid::KernelInformation, clsid::DDDataModel}) {
        ComPtr<IUnknown> object = Create(lib_, cls);
        EXPECT_EQ(lib_.CanUnloadNow(), S_FALSE) << "an object is alive";
        object.reset();
        EXPECT_EQ(lib_.CanUnloadNow(), S_OK) << "after the last release";
    }
    {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(lib_.GetClassObject(clsid::DDDataModel, IClassFactory::kIid, factory.put_void()), S_OK);
        ASSERT_EQ(factory->LockServer(1), S_OK);
        // The factory goes before the question is asked, so that the S_FALSE can come from the
        // lock alone. Unlocking then needs a new factory.
        factory.reset();
        EXPECT_EQ(lib_.CanUnloadNow(), S_FALSE) << "a lock remains";
        ASSERT_EQ(lib_.GetClassObject(clsid::DDDataModel, IClassFactory::kIid, factory.put_void()), S_OK);
        ASSERT_EQ(factory->LockServer(0), S_OK);
    }
    // Asked after the block, when the second factory has been released as well as the lock.
    EXPECT_EQ(lib_.CanUnloadNow(), S_OK);
}

// A lock is the server's, whichever factory took it; an unlock without a lock is refused and
// changes nothing.
TEST_F(ServerTest, UnlockWithoutALockIsRefused) {
    ComPtr<IClassFactory> data, info;
    ASSERT_EQ(lib_.GetClassObject(clsid::DDDataModel, IClassFactory::kIid, data.put_void()), S_OK);
    ASSERT_EQ(lib_.GetClassObject(clsid::KernelInformation, IClassFactory::kIid, info.put_void()), S_OK);
    // The lock count runs 0, refused at 0, 1 after the lock, 0 after the other factory's unlock,
    // then refused at 0 again. The middle unlock succeeds although `info` never took a lock.
    EXPECT_EQ(data->LockServer(0), E_INVALIDARG);
    ASSERT_EQ(data->LockServer(1), S_OK);
    EXPECT_EQ(info->LockServer(0), S_OK);
    EXPECT_EQ(info->LockServer(0), E_INVALIDARG);
    // Both factories are released first, so that the answer depends on the lock count and not on a
    // live factory.
    data.reset();
    info.reset();
    EXPECT_EQ(lib_.CanUnloadNow(), S_OK) << "unbalanced unlocks leave the count where it was";
    ASSERT_EQ(lib_.GetClassObject(clsid::DDDataModel, IClassFactory::kIid, data.put_void()), S_OK);
    // Had the two refused unlocks been counted, the total would stand at -2 and this lock would
    // bring it to -1. With them ignored it goes from 0 to 1, and the single unlock below frees the
    // library.
    ASSERT_EQ(data->LockServer(1), S_OK);
    data.reset();
    EXPECT_EQ(lib_.CanUnloadNow(), S_FALSE) << "a lock still counts";
    ASSERT_EQ(lib_.GetClassObject(clsid::DDDataModel, IClassFactory::kIid, data.put_void()), S_OK);
    ASSERT_EQ(data->LockServer(0), S_OK);
    data.reset();
    EXPECT_EQ(lib_.CanUnloadNow(), S_OK);
}

// Registers the library, creates each class by both routes, then unregisters it and expects both
// routes to be closed. The creations go through the frame's CoCreateInstance functions, not
// through `lib_`, so they depend on what registration wrote.
TEST_F(ServerTest, SelfRegistrationServesBothClassesByIdentifierAndProgramName) {
    // Registration writes to the store QZ_REGISTRY_FILE names; without one, to a store of this test's own.
    std::string ownStore;
    // A variable that is set but empty counts as unset. The process id in the file name keeps test
    // processes running side by side out of each other's store.
    if (const char* store = std::getenv("QZ_REGISTRY_FILE"); !store || !*store) {
        ownStore = (std::filesystem::temp_directory_path() / ("qz-server-test-" + std::to_string(getpid()) + ".json")).string();
        setenv("QZ_REGISTRY_FILE", ownStore.c_str(), 1);
    }
    // Cleans up on every way out, including an ASSERT that returns early. An empty path means that
    // the store came from the environment, and then neither the variable nor the file is touched.
    // Declared before `library`, it is destroyed after it. The error_code overloads keep a failed
    // removal from throwing inside the destructor.
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            if (path.empty()) return;
            unsetenv("QZ_REGISTRY_FILE");
            std::error_code ec;
            std::filesystem::remove(path, ec);
            std::filesystem::remove(path + ".lock", ec);
        }
    } cleanup{ownStore};
    std::shared_ptr<ComponentLibrary> library = ComponentLibrary::Load(LibraryPath());
    ASSERT_EQ(library->RegisterServer(), S_OK);
    struct Case {
        const char* progId;
        GUID clsid;
        GUID iid;
    };
    const std::vector<Case> cases = {
        {"QZRWLNA6K815309.KernelInformation", clsid::KernelInformation, IKernelInformation::kIid},
        {"QZRWLNA6K815309.DDDataModel", clsid::DDDataModel, IDDDataModel::kIid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progId);
        ComPtr<IUnknown> byId, byName;
        EXPECT_EQ(CoCreateInstance(c.clsid, c.iid, byId.put_void()), S_OK);
        EXPECT_TRUE(byId);
        EXPECT_EQ(CoCreateInstanceByProgId(c.progId, c.iid, byName.put_void()), S_OK);
        EXPECT_TRUE(byName);
        // EXPECT does not stop the test, so after a failed creation a pointer may be empty; the
        // two are compared only when both were made.
        if (byId && byName) {
            EXPECT_NE(Identity(byId), Identity(byName));
        }
    }
    ASSERT_EQ(library->UnregisterServer(), S_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.progId) + " after removal");
        void* out = reinterpret_cast<void*>(&out);
        EXPECT_EQ(CoCreateInstance(c.clsid, c.iid, &out), REGDB_E_CLASSNOTREG);
        EXPECT_EQ(out, nullptr);
        out = reinterpret_cast<void*>(&out);
        // By class id the exact error is required, while by program name any result but S_OK will
        // do. The pointer is set again before this call because the one above should have left it
        // null.
        EXPECT_NE(CoCreateInstanceByProgId(c.progId, c.iid, &out), S_OK);
        EXPECT_EQ(out, nullptr);
    }
}

// Binary mode and the iterator pair keep every byte, NULs included. A file that can't be opened
// reads as an empty string, so callers need a check of their own, such as the look for the program
// id below.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The temporary stream is closed at the end of the statement, so the text
// is written out before the caller goes on.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Points QZ_REGISTRY_FILE at a file of its own while it lives; the file goes with it.
class OwnStore {
public:
    OwnStore()
        : path_((std::filesystem::temp_directory_path() / ("qz-own-store-" + std::to_string(getpid()) + ".json")).string()) {
        env_.Set("QZ_REGISTRY_FILE", path_.c_str());
    }
    // The body runs before the members are destroyed, so the files are removed while `env_` still
    // exists. Errors are swallowed, as a destructor must not throw.
    ~OwnStore() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        std::filesystem::remove(path_ + ".lock", ec);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    testing_support::ScopedEnv env_;
};

constexpr char kDataModelProgId[] = "QZRWLNA6K815309.DDDataModel";

// A frame creating the component by class id or program id through a damaged registration store is
// told of the store's damage, as reading the store tells it, not that the class is not registered;
// the store is left as it was. The NUL follows a true registration of the class, which a reader
// stopping at the NUL would find.
TEST_F(ServerTest, CreationThroughADamagedStoreGivesTheDamage) {
    using namespace std::string_literals;
    // Has to come before RegisterServer, which writes to the store that the variable names at that
    // time.
    const OwnStore store;
    ASSERT_EQ(ComponentLibrary::Load(LibraryPath())->RegisterServer(), S_OK);
    const std::string registered = ReadFile(store.Path());
    // Without a true registration in the file, the NUL case would prove nothing: a reader stopping
    // at the NUL would not find the class either.
    ASSERT_NE(registered.find(kDataModelProgId), std::string::npos) << registered;
    struct Case {
        const char* what;
        std::string text;
        std::string damage;
    };
    // The `s` suffix keeps the NUL; appending the plain literal would add nothing. Offsets count
    // from 0, so a registration of 500 bytes has its NUL at offset 500, which is the size of the
    // text before it. The second case is well-formed JSON, so its version alone makes it damaged.
    const Case cases[] = {
        {"a NUL after the class's registration", registered + "\0"s,
         "it holds a NUL byte at offset " + std::to_string(registered.size())},
        {"another format version", R"({"version":2,"keys":{}})", "its format version 2 is not 1"},
    };
    struct Way {
        const char* what;
        std::function<HRESULT(void**)> create;
    };
    const Way ways[] = {
        {"by class id", [](void** out) { return CoCreateInstance(clsid::DDDataModel, IDDDataModel::kIid, out); }},
        {"by program id",
         [](void** out) { return CoCreateInstanceByProgId(kDataModelProgId, IDDDataModel::kIid, out); }},
    };
    for (const Case& c : cases) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(c.what) + ", " + way.what);
            // Written anew for each pair of damage and route, so that no round depends on what the
            // one before did to the file.
            WriteFile(store.Path(), c.text);
            void* out = reinterpret_cast<void*>(&out);  // not null before the call
            EXPECT_EQ(way.create(&out), E_FAIL);
            EXPECT_EQ(out, nullptr);
            ErrorInfo error;
            // E_FAIL alone does not tell one kind of damage from another, so the source and the
            // full description are compared too, including the store's path.
            EXPECT_TRUE(TakeErrorInfo(error));
            EXPECT_EQ(error.number, E_FAIL);
            EXPECT_EQ(ToUtf8(error.source), "RegistryStore");
            EXPECT_EQ(ToUtf8(error.description), "the registration store " + store.Path() + " is damaged: " + c.damage);
            EXPECT_EQ(ReadFile(store.Path()), c.text);
        }
    }
}

// Win32 string tables are stored in blocks of 16 strings. 1000 is 62 * 16 + 8, so its block runs
// from 992 to 1007. The table below tries both ends of that block and both neighbours of 1000, as
// an empty slot in a stored block must read as no string and not as an empty one.
TEST_F(ServerTest, StringTableHoldsOnlyString1000) {
    ResourceSet resources = ResourceSet::FromLibraryFile(LibraryPath());
    struct Case {
        uint32_t id;
        std::optional<std::u16string> expected;
    };
    const std::vector<Case> cases = {
        {1000, u"WLNHART"}, {999, std::nullopt}, {1001, std::nullopt}, {992, std::nullopt}, {1007, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("string " + std::to_string(c.id));
        std::optional<std::u16string> s = resources.LoadString(c.id);
        EXPECT_EQ(s.has_value(), c.expected.has_value());
        if (s && c.expected) {
            EXPECT_EQ(ToUtf8(*s), ToUtf8(*c.expected));
        }
    }
}

// Compares the names that nm lists with the expected set, so an extra export fails as much as a
// missing one. Without a usable nm the test is skipped.
TEST_F(ServerTest, ExportsExactlyTheFourEntryPoints) {
    const std::set<std::string> expected = {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                            "DllUnregisterServer"};
    std::string command = "nm -D --defined-only '" + LibraryPath() + "' 2>/dev/null";
    std::set<std::string> exported;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, pipe)) {
            // "<address> <type> <name>"; version nodes (type A) are no symbols of the code.
            char type = 0;
            char name[4000] = {};
            // The address is read but not stored, so sscanf counts two fields: "00001a20 T
            // DllCanUnloadNow" gives type T and the name. The width 3999 leaves room for the
            // terminating NUL in `name`.
            if (std::sscanf(line, "%*s %c %3999s", &type, name) == 2 && type != 'A') exported.insert(name);
        }
        // pclose waits for the shell and gives its exit status, which is not 0 when nm can't be
        // found. GTEST_SKIP returns from the test, so the comparison below needs a list that was
        // really read.
        int status = pclose(pipe);
        if (status != 0 || exported.empty()) GTEST_SKIP() << "nm is not available";
    } else {
        GTEST_SKIP() << "cannot run nm";
    }
    EXPECT_EQ(exported, expected);
    for (const std::string& name : expected) EXPECT_NE(lib_.Symbol(name.c_str()), nullptr) << name;
    // A second look at the same rule through the loader itself: names from inside the library, in
    // their mangled C++ form, must not be found by dlsym.
    for (const char* internal : {"_ZN2qz9component12MethodBodyOfEm",
                                 "_ZN2qz9component16DispatchVarAttrsEPNS_5frame9IDDKernelEPNS1_17IDDComponentModelERNS_4BStrERPNS1_11IDDVariableE"})
        EXPECT_EQ(lib_.Symbol(internal), nullptr) << internal;
}

}  // namespace
}  // namespace server_test
}  // namespace qz::component_test
