// Self-registration of a component library's classes, interfaces and type library in the registration store.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/guid.h"
#include "platform/registry_store.h"

namespace qz {

// One creatable class of a component library. Its default interface is named "_" + className.
struct ClassRegistration {
    GUID clsid;
    std::string className;
    std::string progId;
    GUID defaultInterface;
};

// The marshaller that carries interfaces described in a type library.
inline constexpr GUID kTypeLibMarshaller = MakeGuid("{00020424-0000-0000-C000-000000000046}");

// Registers the library at `libraryPath` as the in-process server of `classes` (apartment threading),
// the type library `typeLib` at `typeLibVersion` ("1.0") and each class's program id and default
// interface. The path written is the file's resolved absolute path; a path that does not name an
// existing file, a program id that is not letters, digits, '_' and at least one '.' starting with
// a letter, or a malformed class name or version raise E_INVALIDARG before anything is written.
// Registering again replaces the earlier registration of the same classes.
void RegisterServer(RegistryStore& store, const std::string& libraryPath, const GUID& typeLib,
                    std::string_view typeLibVersion, const std::vector<ClassRegistration>& classes);

// Removes what RegisterServer wrote for `typeLib` and `classes`, and the top-level CLSID, Interface
// and TypeLib keys when that leaves them empty. A program id that now names another class is kept.
void UnregisterServer(RegistryStore& store, const GUID& typeLib, const std::vector<ClassRegistration>& classes);

// The library registered as the class's in-process server.
std::optional<std::string> FindInprocServer(const RegistryStore& store, const GUID& clsid);
// The class a program id names.
std::optional<GUID> FindClassByProgId(const RegistryStore& store, std::string_view progId);

}  // namespace qz
