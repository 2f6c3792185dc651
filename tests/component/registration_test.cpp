// Item registration of the component: counts and order per kind, the shared command and relation references, the lists each kind leaves alone, and the frame calls for one item.
#include <algorithm>
#include <map>
#include <set>

#include "component_test_support.h"

namespace qz::component_test {
namespace registration_test {
namespace {

using RegistrationTest = ComponentTest;

// The names InitArrays must register, in exactly this order.
// ArraysAndCollectionsAreRegisteredExactlyAsListed compares whole vectors, so a missing, extra,
// renamed or swapped entry fails. The 24 names match the count for kind 8 in the other tests,
// which changes together with this list.
const std::vector<std::string> kArrays = {
    "transmitter_variables", "transmitter_variables_1", "pv_array", "sv_array", "tv_array", "qv_array",
    "transmitter_variables_codes", "dynamic_variables", "ao_array", "fault_setup", "cutoff_array", "do_setup",
    "di_setup", "loop_warning_variables", "pc_parameters", "pc_vals", "pc_units",
    "Process_Variable_Code_infomation", "Precision_information", "history_information",
    "Status_Change_information", "Timestamp_of_status_change_information", "alarm_integer_information", "dataset",
};

// The same kind of ordered list for InitCollections, 53 names of kind 9. Case matters, because the
// names are compared as plain strings: "live_Zero" here is not "live_zero".
const std::vector<std::string> kCollections = {
    "mass_flow", "mass_flow_sv", "temperature", "temperature_sv", "mass_total", "density", "density_sv",
    "mass_inventory", "vol_flow", "vol_flow_sv", "volume_total", "volume_inventory", "pressure", "pressure_sv",
    "drive", "drive_sv", "ext_temperature", "ao_1_fault_setup", "fo_fault_setup", "dig_comm_fault_setup",
    "di_fault_setup", "do_fault_setup", "analog_cutoff_one", "do_1_setup", "di_1_setup", "tube_freq_collection",
    "tube_amplitude_L_collection", "tube_amplitude_R_collection", "board_temp_cpb_collection",
    "case_temp_collection", "pc1_parameters", "pc2_parameters", "pc3_parameters", "pc4_parameters",
    "pc5_parameters", "pc1_units", "pc2_units", "pc3_units", "pc4_units", "pc5_units",
    "gas_Standard_Volume_Flow", "gas_Standard_Volume_Flow_SV", "gas_Standard_Volume_Total",
    "gas_Standard_Volume_Inventory", "live_Zero", "live_Zero_SV", "input_Voltage", "mv_mean", "mv_std_dev",
    "mv_fact_cal_air", "mv_fact_cal_water", "mv_avg_data", "mv_std_error",
};

// Keeps the relative order of the input, so a result with the same size as the input means that no
// item had another kind.
std::vector<RefInfo> Only(const std::vector<RefInfo>& all, int32_t kind) {
    std::vector<RefInfo> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const RefInfo& r) { return r.kind == kind; });
    return out;
}

// Runs all operations on one host and checks the sum from three sides: the total, the count per
// kind and the absence of duplicates. The ten kind counts add up to 1219, so adding an item to the
// component means changing both its kind's count and the total.
TEST_F(RegistrationTest, AllOperationsRegisterEveryItemOnceUnderItsKind) {
    Host host(LibraryPath());
    host.RegisterAll();
    std::vector<RefInfo> views = Views(host);
    EXPECT_EQ(views.size(), 1219u);
    std::map<int32_t, size_t> perKind;
    // A kind seen for the first time starts at zero, so kinds that never occur have no entry in
    // the map.
    for (const RefInfo& v : views) ++perKind[v.kind];
    const std::map<int32_t, size_t> expected = {{0, 779}, {1, 135}, {2, 127}, {3, 3}, {4, 60},
                                                {5, 20},  {6, 16},  {7, 2},   {8, 24}, {9, 53}};
    // Comparing whole maps also catches an item under a kind outside 0 to 9, which would add a key
    // that the expected map lacks.
    EXPECT_EQ(perKind, expected);
    // The key is name and kind together, so the same name under two kinds would count as two
    // different items, and only a repeat of both shrinks the set.
    std::set<std::pair<std::string, int32_t>> distinct;
    for (const RefInfo& v : views) distinct.insert({v.name, v.kind});
    EXPECT_EQ(distinct.size(), views.size()) << "an item was registered twice";
    EXPECT_EQ(host.CommandList()->Elements().size(), 135u);
    // Of the 38 relations, the 20 of kind 5 and the 16 of kind 6 are listed. The two of kind 7 are
    // not, hence 36.
    EXPECT_EQ(host.RelationList()->Elements().size(), 36u);
}

// One registration operation on a fresh frame: the items it adds and where they stand.
TEST_F(RegistrationTest, EachOperationAddsItsItemsInListOrder) {
    // Spot checks instead of full name lists. Together with the exact count, a name at the first
    // and last place and at some in between shows an item that was inserted, dropped or moved
    // across one of these positions.
    struct Position {
        size_t index;  // 1-based
        const char* name;
    };
    struct Case {
        const char* op;
        InitFn fn;
        int32_t kind;
        size_t count;
        std::vector<Position> positions;
    };
    const std::vector<Case> cases = {
        {"InitVariables", &IDDDataModel::InitVariables, 0, 779,
         {{1, "unique_device_type_code"}, {29, "device_id"}, {37, "final_assembly_number"}, {38, "operatingMode"},
          {79, "mass_flow_digital_units"}, {292, "Word_434"}, {293, "Word_433"}, {779, "mv_dataset_index"}}},
        {"InitCommands", &IDDDataModel::InitCommands, 1, 135,
         {{1, "read_unique_identifier"}, {15, "read_transmitter_variables"},
          {46, "read_static_data_material_and_sensor"}, {64, "zov_totalizer_control"},
          {121, "perf_varDiagnostic_Action_Code"}, {125, "write_MODBUS_DATA_VALUE"},
          {128, "read_TRANSIENT_BUBBLE_REMEDIATION_PARAMETERS"}, {135, "read_meter_verification_indexed_data"}}},
        {"InitMenus", &IDDDataModel::InitMenus, 2, 127,
         {{1, "root_menu"}, {45, "HART_config"}, {46, "MODBUS_config"}, {47, "TBR_feature_setup"},
          {48, "Gas_volume_standard_setup"}, {66, "upload_variables"}, {67, "hot_key"}, {80, "alarm_log_11"},
          {127, "setup_simulation_mode"}}},
        {"InitEditDisplays", &IDDDataModel::InitEditDisplays, 3, 3,
         {{1, "pv_rerange"}, {2, "pv_hot_rerange"}, {3, "pv_range"}}},
        {"InitMethods", &IDDDataModel::InitMethods, 4, 60,
         {{1, "warning_message"}, {2, "scaled_dac_trim"}, {3, "return_to_normal"}, {4, "leave_fixed_current_mode"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // Each case needs its own host, because items are appended to the collection. On a shared
        // host the positions would be shifted by whatever earlier cases had registered.
        Host host(LibraryPath());
        ASSERT_EQ(RunInit(host, c.fn), S_OK);
        std::vector<RefInfo> views = Views(host);
        // Must stop the test on a mismatch, since the positions below index into this vector
        // without a bounds check. The highest one used is 779, which reads views[778].
        ASSERT_EQ(views.size(), c.count);
        EXPECT_EQ(Only(views, c.kind).size(), c.count) << "every item under the operation's kind";
        for (const Position& p : c.positions) EXPECT_EQ(views[p.index - 1].name, p.name) << "position " << p.index;
        // Only InitCommands, kind 1, may put something in the command list. For the other four
        // cases it has to stay empty.
        EXPECT_TRUE(host.CommandList()->Elements().empty() || c.kind == 1);
        // Holds for every case without exception, because InitRelations is not in the table.
        EXPECT_TRUE(host.RelationList()->Elements().empty());
    }
}

// Both kinds are short enough to be compared name by name, so no sampled positions are needed as
// in the test above.
TEST_F(RegistrationTest, ArraysAndCollectionsAreRegisteredExactlyAsListed) {
    struct Case {
        const char* op;
        InitFn fn;
        int32_t kind;
        // A reference, so the case does not copy the list. It binds to kArrays or kCollections,
        // which outlive the loop.
        const std::vector<std::string>& names;
    };
    for (const Case& c : {Case{"InitArrays", &IDDDataModel::InitArrays, 8, kArrays},
                          Case{"InitCollections", &IDDDataModel::InitCollections, 9, kCollections}}) {
        SCOPED_TRACE(c.op);
        Host host(LibraryPath());
        ASSERT_EQ(RunInit(host, c.fn), S_OK);
        std::vector<RefInfo> views = Views(host);
        EXPECT_EQ(NamesOf(views), c.names);
        EXPECT_EQ(Only(views, c.kind).size(), c.names.size());
    }
}

// Checks the relations three ways: the collection holds all 38 in the order of Relations(), the
// relation list holds the same sequence without kind 7, and each list entry is the very object
// that its relation holds.
TEST_F(RegistrationTest, RelationsAreRegisteredInterleavedAndOnlyUnitAndRefreshReachTheList) {
    Host host(LibraryPath());
    ASSERT_EQ(RunInit(host, &IDDDataModel::InitRelations), S_OK);
    EXPECT_EQ(Views(host), Relations());
    std::vector<RefInfo> listed;
    // Builds the expected list by dropping kind 7 while keeping the order, so a relation appended
    // at the wrong moment shows up as well as one appended wrongly.
    for (const RefInfo& r : Relations())
        if (r.kind != 7) listed.push_back(r);
    // Pins the expected data itself: 38 relations less two of kind 7. Without it, a change in
    // Relations() would silently change what the next comparison demands.
    ASSERT_EQ(listed.size(), 36u);
    EXPECT_EQ(ListRefs(host.RelationList()), listed);
    EXPECT_EQ(ReadRef(host.RelationList()->Elements().front().get()).name, "mass_flow_units_relation");
    EXPECT_EQ(ReadRef(host.RelationList()->Elements().back().get()).name, "live_zero_vol_flow_units_relation");
    EXPECT_TRUE(host.CommandList()->Elements().empty());
    // Each listed reference is the relation's own ItemRef object.
    const auto& list = host.RelationList()->Elements();
    // Position in the relation list. It runs behind the position in the item collection by the
    // number of kind 7 relations passed so far, because those have a view but no list entry.
    size_t n = 0;
    for (const ComPtr<IUnknown>& view : host.ComponentModel()->ItemCollection()->Elements()) {
        ComPtr<IUnknown> ref = ItemRefOf(OwnerOfView(view));
        if (ReadRef(ref.get()).kind == 7) continue;
        // The list is indexed with n right below, so the test has to end here if the collection
        // holds more listable relations than the list has entries.
        ASSERT_LT(n, list.size());
        // Compares object identity, not content. A second reference object with the same name and
        // kind would pass the comparison of ListRefs above but fails here.
        EXPECT_EQ(Identity(ref), Identity(list[n])) << ReadRef(ref.get());
        ++n;
    }
}

// For commands the list and the collection run in step, entry i of one belonging to entry i of the
// other, so a single index serves both. Relations need a separate counter because some of them are
// not listed.
TEST_F(RegistrationTest, CommandListHoldsEachCommandsOwnReferenceInOrder) {
    Host host(LibraryPath());
    ASSERT_EQ(RunInit(host, &IDDDataModel::InitCommands), S_OK);
    const auto& list = host.CommandList()->Elements();
    const auto& views = host.ComponentModel()->ItemCollection()->Elements();
    // Both sizes must be certain before the loop, which indexes views by the size of list.
    ASSERT_EQ(list.size(), 135u);
    ASSERT_EQ(views.size(), 135u);
    EXPECT_EQ(ReadRef(list.front().get()), (RefInfo{"read_unique_identifier", 1}));
    for (size_t i = 0; i < list.size(); ++i) {
        ComPtr<IUnknown> ref = ItemRefOf(OwnerOfView(views[i]));
        EXPECT_EQ(Identity(ref), Identity(list[i])) << "command " << i + 1;
        EXPECT_EQ(ReadRef(list[i].get()).kind, 1) << "command " << i + 1;
    }
    // Registration sets nothing on a command but its reference.
    HostObjectBase* first = HostOf(OwnerOfView(views[0]).get());
    EXPECT_EQ(first->Find("Number"), nullptr);
    EXPECT_EQ(first->Find("Operation"), nullptr);
}

// The samples include at least one item of each kind from 0 to 9, looked up after all operations
// have run on one host.
TEST_F(RegistrationTest, NamedItemsCarryTheirKind) {
    Host host(LibraryPath());
    host.RegisterAll();
    const std::vector<RefInfo> samples = {
        {"root_menu", 2},          {"pv_rerange", 3},           {"warning_message", 4},
        {"pc1_refresh_relation", 5}, {"mass_flow_units_relation", 6}, {"pv_range_wao", 7},
        {"transmitter_variables", 8}, {"mass_flow", 9},         {"unique_device_type_code", 0},
        {"read_unique_identifier", 1}, {"sv_range_wao", 7},     {"flocal_relation", 5},
        {"gas_std_vtot_digital_relation", 6}, {"pv_unit_refresh_relation", 5}, {"zov_pv_unit_relation", 6},
    };
    std::vector<RefInfo> views = Views(host);
    for (const RefInfo& s : samples) {
        SCOPED_TRACE(s.name);
        // Matches by name alone, so a sample name that also appeared under a second kind would
        // give 2. The check after it then confirms that the single match has the expected kind.
        auto matches = std::count_if(views.begin(), views.end(), [&](const RefInfo& v) { return v.name == s.name; });
        EXPECT_EQ(matches, 1);
        EXPECT_NE(std::find(views.begin(), views.end(), s), views.end());
    }
    // Even after a complete registration, the host must have no entry under either of these names.
    for (const char* reserved : {"__QZR__process_variables", "__QZR__status_display"})
        EXPECT_EQ(host.FindEntry(FromUtf8(reserved)), nullptr) << reserved;
}

// The operations of kinds without a list leave both lists as they were, and work without them.
TEST_F(RegistrationTest, OtherOperationsLeaveBothListsAlone) {
    for (const InitOperation& op : InitOperations()) {
        std::string name = op.name;
        if (name == "InitCommands" || name == "InitRelations") continue;
        SCOPED_TRACE(name);
        Host host(LibraryPath());
        // Fills both lists first, with 135 and 36 references. Starting from empty lists, an
        // operation that removed or reordered entries would go unnoticed.
        ASSERT_EQ(RunInit(host, &IDDDataModel::InitCommands), S_OK);
        ASSERT_EQ(RunInit(host, &IDDDataModel::InitRelations), S_OK);
        // Copies of the vectors, not references to them; a reference would follow later changes
        // and always compare equal to itself. The smart pointers in the copies also keep the
        // objects alive until the comparison.
        std::vector<ComPtr<IUnknown>> commandsBefore = host.CommandList()->Elements();
        std::vector<ComPtr<IUnknown>> relationsBefore = host.RelationList()->Elements();
        // Marks where the items of the tested operation begin: 135 commands and 38 relations make
        // 173, so InitMenus with its 127 items must end at 300.
        size_t viewsBefore = host.ComponentModel()->ItemCollection()->Elements().size();
        ASSERT_EQ(RunInit(host, op.fn), S_OK);
        EXPECT_EQ(host.CommandList()->Elements(), commandsBefore);
        EXPECT_EQ(host.RelationList()->Elements(), relationsBefore);
        std::vector<RefInfo> withLists = Views(host);
        EXPECT_EQ(withLists.size(), viewsBefore + op.items);

        // A second, empty host on which the operation runs without the lists, so that its result
        // can be compared with the run that had them.
        Host bare(LibraryPath());
        EXPECT_EQ(RunInit(bare, op.fn, /*withLists=*/false), S_OK);
        std::vector<RefInfo> without = Views(bare);
        // The tail from viewsBefore on is what the operation added on the first host. It must
        // equal the whole collection of the second one, in names, kinds and order.
        EXPECT_EQ(without, std::vector<RefInfo>(withLists.begin() + long(viewsBefore), withLists.end()));
    }
}

// Each of the two operations gets only the list it appends to and null for the other. Both must
// succeed, so neither may depend on the list that is not its own.
TEST_F(RegistrationTest, CommandsWithoutRelationListAndViceVersa) {
    Host host(LibraryPath());
    EXPECT_EQ(host.Model()->InitCommands(host.ComponentModel().get(), host.CommandList().get(), nullptr), S_OK);
    EXPECT_EQ(host.CommandList()->Elements().size(), 135u);
    EXPECT_EQ(Views(host).size(), 135u);
    EXPECT_EQ(host.Model()->InitRelations(host.ComponentModel().get(), nullptr, host.RelationList().get()), S_OK);
    EXPECT_EQ(host.RelationList()->Elements().size(), 36u);
    // Still the count from the first call, since InitRelations was given no command list.
    EXPECT_EQ(host.CommandList()->Elements().size(), 135u);
}

// Registration does not look for items already present: a repeated call succeeds and appends the
// full set again. A caller that wants each item once must therefore call each operation once per
// model.
TEST_F(RegistrationTest, SecondCallRegistersEverythingAgainWithNewObjects) {
    struct Case {
        const char* op;
        InitFn fn;
        size_t items;
        // Appends made by one call, doubled in the checks below. InitRelations has 38 items but 36
        // appends, so two calls give 76 views and 72 list entries.
        size_t commandAppends;
        size_t relationAppends;
    };
    const std::vector<Case> cases = {
        {"InitMenus", &IDDDataModel::InitMenus, 127, 0, 0},
        {"InitCommands", &IDDDataModel::InitCommands, 135, 135, 0},
        {"InitRelations", &IDDDataModel::InitRelations, 38, 0, 36},
        {"InitEditDisplays", &IDDDataModel::InitEditDisplays, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Host host(LibraryPath());
        ASSERT_EQ(RunInit(host, c.fn), S_OK);
        ASSERT_EQ(RunInit(host, c.fn), S_OK);
        const auto& views = host.ComponentModel()->ItemCollection()->Elements();
        ASSERT_EQ(views.size(), 2 * c.items);
        EXPECT_EQ(host.CommandList()->Elements().size(), 2 * c.commandAppends);
        EXPECT_EQ(host.RelationList()->Elements().size(), 2 * c.relationAppends);
        std::vector<RefInfo> all = Views(host);
        // Sets of bare pointers, where a shared object would collapse into one entry. Counting
        // distinct addresses works because the host still holds the objects of both runs; a freed
        // address could otherwise be used again.
        std::set<IUnknown*> objects, refs;
        for (size_t i = 0; i < c.items; ++i) {
            // Item i of the second run stands c.items places after item i of the first. For
            // relations, index 0 is compared with index 38: equal in name and kind, though the
            // objects must differ.
            EXPECT_EQ(all[i], all[i + c.items]) << "item " << i + 1;
            objects.insert(Identity(OwnerOfView(views[i])));
            objects.insert(Identity(OwnerOfView(views[i + c.items])));
            refs.insert(Identity(ItemRefOf(OwnerOfView(views[i]))));
            refs.insert(Identity(ItemRefOf(OwnerOfView(views[i + c.items]))));
        }
        EXPECT_EQ(objects.size(), 2 * c.items) << "new item objects";
        EXPECT_EQ(refs.size(), 2 * c.items) << "new item references";
    }
}

// The frame calls for the first item of an operation, in order, and the number of calls in all.
TEST_F(RegistrationTest, FrameCallsFollowTheRegistrationSteps) {
    struct Case {
        const char* op;
        InitFn fn;
        std::vector<std::string> firstItem;
        // Items times calls per item. For the relations this is 36 * 8 + 2 * 7 = 302, since the
        // two of kind 7 skip the append.
        size_t totalCalls;
    };
    const std::vector<Case> cases = {
        {"InitCommands", &IDDDataModel::InitCommands,
         {"new DDCommand", "new DDItemRef", "IDDItemRef.Init call \"read_unique_identifier\", 1",
          "IDDItemRefList.Add call <DDItemRef>, 0, 0", "IDDCommand.ItemRef putref <DDItemRef>",
          "IDDComponentModel.Items get", "IDDCommand.Item get", "IDDItemCollection.Add call <DDItem>"},
         135 * 8},
        {"InitVariables", &IDDDataModel::InitVariables,
         {"new DDVariable", "new DDItemRef", "IDDItemRef.Init call \"unique_device_type_code\", 0",
          "IDDVariable.ItemRef putref <DDItemRef>", "IDDComponentModel.Items get", "IDDVariable.Item get",
          "IDDItemCollection.Add call <DDItem>"},
         779 * 7},
        {"InitRelations", &IDDDataModel::InitRelations,
         {"new DDUnitRelation", "new DDItemRef", "IDDItemRef.Init call \"mass_flow_units_relation\", 6",
          "IDDItemRefList.Add call <DDItemRef>, 0, 0", "IDDUnitRelation.ItemRef putref <DDItemRef>",
          "IDDComponentModel.Items get", "IDDUnitRelation.Item get", "IDDItemCollection.Add call <DDItem>"},
         36 * 8 + 2 * 7},
        {"InitMenus", &IDDDataModel::InitMenus,
         {"new DDMenu", "new DDItemRef", "IDDItemRef.Init call \"root_menu\", 2", "IDDMenu.ItemRef putref <DDItemRef>",
          "IDDComponentModel.Items get", "IDDMenu.Item get", "IDDItemCollection.Add call <DDItem>"},
         127 * 7},
        {"InitEditDisplays", &IDDDataModel::InitEditDisplays,
         {"new DDEditDisplay", "new DDItemRef", "IDDItemRef.Init call \"pv_rerange\", 3",
          "IDDEditDisplay.ItemRef putref <DDItemRef>", "IDDComponentModel.Items get", "IDDEditDisplay.Item get",
          "IDDItemCollection.Add call <DDItem>"},
         3 * 7},
        {"InitMethods", &IDDDataModel::InitMethods,
         {"new DDMethod", "new DDItemRef", "IDDItemRef.Init call \"warning_message\", 4",
          "IDDMethod.ItemRef putref <DDItemRef>", "IDDComponentModel.Items get", "IDDMethod.Item get",
          "IDDItemCollection.Add call <DDItem>"},
         60 * 7},
        {"InitArrays", &IDDDataModel::InitArrays,
         {"new DDArray", "new DDItemRef", "IDDItemRef.Init call \"transmitter_variables\", 8",
          "IDDArray.ItemRef putref <DDItemRef>", "IDDComponentModel.Items get", "IDDArray.Item get",
          "IDDItemCollection.Add call <DDItem>"},
         24 * 7},
        {"InitCollections", &IDDDataModel::InitCollections,
         {"new DDCollection", "new DDItemRef", "IDDItemRef.Init call \"mass_flow\", 9",
          "IDDCollection.ItemRef putref <DDItemRef>", "IDDComponentModel.Items get", "IDDCollection.Item get",
          "IDDItemCollection.Add call <DDItem>"},
         53 * 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        Host host(LibraryPath());
        // Started after the host exists, so calls made while building it are not in the trace and
        // entry 0 is the operation's first call.
        Recorder::Get().StartTrace();
        HRESULT hr = RunInit(host, c.fn);
        // The trace is stopped before the first ASSERT, which would leave the test function at
        // once on failure.
        std::vector<std::string> trace = Recorder::Get().StopTrace();
        ASSERT_EQ(hr, S_OK);
        EXPECT_EQ(trace.size(), c.totalCalls);
        // Strictly greater, because the last check reads one entry beyond the first item: trace[8]
        // for commands, trace[7] for menus.
        ASSERT_GT(trace.size(), c.firstItem.size());
        EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + long(c.firstItem.size())), c.firstItem);
        EXPECT_EQ(trace[c.firstItem.size()], c.firstItem[0]) << "the next item starts with its new object";
    }
}

// A write-as-one relation goes from Init straight to ItemRef, with no append.
TEST_F(RegistrationTest, WriteAsOneRelationIsNotAppended) {
    Host host(LibraryPath());
    Recorder::Get().StartTrace();
    ASSERT_EQ(RunInit(host, &IDDDataModel::InitRelations), S_OK);
    std::vector<std::string> trace = Recorder::Get().StopTrace();
    auto at = std::find(trace.begin(), trace.end(), "IDDItemRef.Init call \"pv_range_wao\", 7");
    ASSERT_NE(at, trace.end());
    // Makes sure the two entries before the match exist, as they are read next.
    ASSERT_GE(at - trace.begin(), 2);
    EXPECT_EQ(*(at - 1), "new DDItemRef");
    EXPECT_EQ(*(at - 2), "new DDWriteAsOneRelation");
    // The four calls that complete this relation, then the start of the next item. That fifth
    // entry also shows that the two write-as-one relations are registered one directly after the
    // other.
    const std::vector<std::string> rest = {"IDDWriteAsOneRelation.ItemRef putref <DDItemRef>",
                                           "IDDComponentModel.Items get", "IDDWriteAsOneRelation.Item get",
                                           "IDDItemCollection.Add call <DDItem>", "new DDWriteAsOneRelation"};
    // The distance counts the matched call itself, hence one more than the five entries compared.
    // With fewer than six left, the range below would run past the end of the trace.
    ASSERT_GE(trace.end() - at, long(rest.size() + 1));
    EXPECT_EQ(std::vector<std::string>(at + 1, at + 1 + long(rest.size())), rest);
}

}  // namespace
}  // namespace registration_test
}  // namespace qz::component_test
