// Shared helpers of the component's tests: the library path, the leak-checking fixture and readers of what the frame received.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/recorder.h"
#include "platform/object.h"
#include "tests/support/leak_check.h"

namespace qz::component_test {

#include "frame/names.inc"
#include "host/names.inc"

// The component under test, as CTest names it.
inline std::string LibraryPath() {
    const char* env = std::getenv("QZ_COMPONENT_LIBRARY");
    return env && *env ? std::string(env) : Host::DefaultLibraryPath();
}

// Checks that every object made during a test is gone when it ends.
using ComponentTest = testing_support::LeakChecked<>;

// Identifier and kind carried by an item reference.
struct RefInfo {
    std::string name;
    int32_t kind = -1;
    bool operator==(const RefInfo&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const RefInfo& r) { return os << r.name << "/" << r.kind; }

inline RefInfo ReadRef(IUnknown* ref) {
    BStr name;
    int32_t kind = -1;
    if (!ReadItemRef(ref, name, kind)) return {"<no reference>", -1};
    return {name.Utf8(), kind};
}

// The item object behind one view of the item collection.
inline ComPtr<IUnknown> OwnerOfView(const ComPtr<IUnknown>& view) {
    auto* item = dynamic_cast<DDItem*>(HostOf(view.get()));
    return item ? item->Owner() : ComPtr<IUnknown>();
}

// The item reference set on an item object.
inline ComPtr<IUnknown> ItemRefOf(const ComPtr<IUnknown>& object) {
    HostObjectBase* h = HostOf(object.get());
    return h ? h->Object<IUnknown>("ItemRef") : ComPtr<IUnknown>();
}

// Every view the item collection received, in order, read as identifier and kind.
inline std::vector<RefInfo> Views(Host& host) {
    std::vector<RefInfo> out;
    for (const ComPtr<IUnknown>& view : host.ComponentModel()->ItemCollection()->Elements())
        out.push_back(ReadRef(ItemRefOf(OwnerOfView(view)).get()));
    return out;
}

// The references a registration list holds, read as identifier and kind.
inline std::vector<RefInfo> ListRefs(const ComPtr<DDItemRefList>& list) {
    std::vector<RefInfo> out;
    for (const ComPtr<IUnknown>& ref : list->Elements()) out.push_back(ReadRef(ref.get()));
    return out;
}

inline std::vector<std::string> NamesOf(const std::vector<RefInfo>& refs) {
    std::vector<std::string> out;
    for (const RefInfo& r : refs) out.push_back(r.name);
    return out;
}

// The relations in registration order: identifier and kind.
inline const std::vector<RefInfo>& Relations() {
    static const std::vector<RefInfo> r = {
        {"mass_flow_units_relation", 6}, {"vol_flow_units_relation", 6}, {"dens_units_relation", 6},
        {"temp_units_relation", 6}, {"mtot_units_relation", 6}, {"vtot_units_relation", 6},
        {"pres_units_relation", 6}, {"drive_units_relation", 6}, {"board_temp_units_relation", 6},
        {"pc1_refresh_relation", 5}, {"pc2_refresh_relation", 5}, {"pc3_refresh_relation", 5},
        {"pc4_refresh_relation", 5}, {"pc5_refresh_relation", 5}, {"pc1_setpt_refresh_relation", 5},
        {"pc2_setpt_refresh_relation", 5}, {"pc3_setpt_refresh_relation", 5}, {"pc4_setpt_refresh_relation", 5},
        {"pc5_setpt_refresh_relation", 5}, {"zov_pv_unit_relation", 6}, {"analog_units_relation", 6},
        {"mass_flow_refresh_relation", 5}, {"vol_flow_refresh_relation", 5}, {"pv_refresh_relation", 5},
        {"sv_refresh_relation", 5}, {"tv_refresh_relation", 5}, {"flocal_relation", 5},
        {"pv_unit_refresh_relation", 5}, {"fo_scaling_refresh_relation", 5}, {"sens_type_code_relation", 5},
        {"pv_range_wao", 7}, {"sv_range_wao", 7}, {"varGas_Standard_units_relation", 6},
        {"varGas_Standard_refresh_relation", 5}, {"gas_vol_flow_units_relation", 6},
        {"gas_std_vtot_digital_relation", 6}, {"gas_std_vinv_digital_relation", 6},
        {"live_zero_vol_flow_units_relation", 6},
    };
    return r;
}

// The eight registration operations, each with its item count and the kinds it registers.
using InitFn = HRESULT (IDDDataModel::*)(IDDComponentModel*, IDDItemRefList*, IDDItemRefList*);
struct InitOperation {
    const char* name;
    InitFn fn;
    size_t items;
};
inline const std::vector<InitOperation>& InitOperations() {
    static const std::vector<InitOperation> ops = {
        {"InitVariables", &IDDDataModel::InitVariables, 779},
        {"InitCommands", &IDDDataModel::InitCommands, 135},
        {"InitCollections", &IDDDataModel::InitCollections, 53},
        {"InitMenus", &IDDDataModel::InitMenus, 127},
        {"InitEditDisplays", &IDDDataModel::InitEditDisplays, 3},
        {"InitMethods", &IDDDataModel::InitMethods, 60},
        {"InitRelations", &IDDDataModel::InitRelations, 38},
        {"InitArrays", &IDDDataModel::InitArrays, 24},
    };
    return ops;
}

inline HRESULT RunInit(Host& host, InitFn fn, bool withLists = true) {
    IDDItemRefList* commands = withLists ? host.CommandList().get() : nullptr;
    IDDItemRefList* relations = withLists ? host.RelationList().get() : nullptr;
    return (host.Model().get()->*fn)(host.ComponentModel().get(), commands, relations);
}

}  // namespace qz::component_test
