// Compute and method-body requests of the data model: names that select no builder return the frame's own object untouched, and the compiler attributes collection.
#include <functional>
#include <optional>

#include "component_test_support.h"

namespace qz::component_test {
namespace dispatch_test {
namespace {

using DispatchTest = ComponentTest;

// One compute operation, run on an object of its kind; answers the result and what Obj holds after.
struct ComputeOperation {
    // Used twice: as the SCOPED_TRACE text that tells which operation failed, and to name the
    // request when two operations are compared.
    const char* op;
    // Item kind that goes with the name in FindEntry, so the object looked up supports the
    // interface the operation expects. The two variable operations share kind 0.
    int32_t kind;
    // The interface type is erased here: callers pass and receive IUnknown pointers, so operations
    // on eleven different signatures fit in one table. The name travels as a pointer because a
    // test has to see whether the call wrote to it.
    std::function<HRESULT(Host&, const ComPtr<IUnknown>& obj, BStr* name, ComPtr<IUnknown>& objAfter,
                          ComPtr<IUnknown>& result)>
        run;
};

// Wraps a compute member function into a ComputeOperation. The interface is given explicitly at
// each use and fixes the type of both the Obj and the result parameter, so passing a member
// function of another kind does not compile.
template <class I>
ComputeOperation Operation(const char* op, int32_t kind,
                           HRESULT (IDDDataModel::*fn)(IDDKernel*, IDDComponentModel*, BStr*, I**, I**)) {
    return {op, kind, [fn](Host& host, const ComPtr<IUnknown>& obj, BStr* name, ComPtr<IUnknown>& objAfter,
                           ComPtr<IUnknown>& result) {
                // A separate variable is handed over by reference, so a call that replaced Obj
                // would change var and leave the caller's obj alone. That is why the value after
                // the call has to be reported through objAfter.
                ComPtr<I> var = obj.as<I>();  // the frame's own variable
                ComPtr<I> out;
                HRESULT hr = (host.Model().get()->*fn)(host.Kernel().get(), host.ComponentModel().get(), name, var.inout(), out.put());
                // Both outputs are copied before the result code is returned, whatever that code
                // is, so a test can still inspect Obj and the result after a failure.
                objAfter = var;
                result = out;
                return hr;
            }};
}

// Keeps a null name apart from an empty one: nullptr gives nullopt, while "" gives an engaged
// optional holding an empty string. The tests turn the first into BStr::Null() and the second into
// an ordinary empty BStr.
std::optional<std::u16string> Str(const char* s) {
    if (!s) return std::nullopt;
    return FromUtf8(s);
}

// Near misses have to be treated as unknown. The lists vary a real identifier by letter case
// ("Device_ID" for "device_id"), by a leading or trailing space, and by index form
// ("alarm_log_07"), and they also borrow identifiers of another kind, such as the method
// "warning_message" for a menu. A lookup that trimmed, folded case, parsed numbers loosely or
// ignored the kind would fail here.
TEST_F(DispatchTest, NamesThatSelectNoItemReturnTheObjectUnchanged) {
    struct Case {
        ComputeOperation operation;
        // This is a real item of the right kind, needed only for its object. The name sent with
        // the call comes from names, so object and name deliberately disagree.
        const char* registered;  // the item whose object is passed
        std::vector<const char*> names;  // names of no item of the kind; null stands for the null name
    };
    const std::vector<Case> cases = {
        {Operation<IDDVariable>("ComputeVarAttrs", 0, &IDDDataModel::ComputeVarAttrs), "device_id",
         {"Device_ID", "device_id ", " device_id", "operatingmode", "", nullptr, "read_unique_identifier",
          "__QZR__process_variables", "unique_device_type_code ", "alarm_integer_07", "alarm_integer_50",
          "Alarm_integer_3", "status_change_25", "Status_Change_50", "Timestamp_of_status_change_50"}},
        {Operation<IDDVariable>("ComputeVarType", 0, &IDDDataModel::ComputeVarType), "device_id",
         {"Device_ID", "device_id ", "operatingmode", "", nullptr, "read_unique_identifier", "__QZR__process_variables"}},
        {Operation<IDDCommand>("ComputeCmdAttrs", 1, &IDDDataModel::ComputeCmdAttrs), "read_pv",
         {"Read_pv", "read_pv ", "", nullptr, "device_id", "__QZR__process_variables"}},
        {Operation<IDDMenu>("ComputeMenuAttrs", 2, &IDDDataModel::ComputeMenuAttrs), "root_menu",
         {"Root_menu", "root_menu ", "", nullptr, "warning_message", "alarm_log_", "alarm_log_1 ", "alarm_log_07",
          "alarm_log_50", "Alarm_log",
          "__QZR__process_variables", "__QZR__status_display"}},
        {Operation<IDDEditDisplay>("ComputeEditDisplayAttrs", 3, &IDDDataModel::ComputeEditDisplayAttrs),
         "pv_rerange", {"PV_rerange", " pv_rerange", "", nullptr, "pv_range_wao", "__QZR__process_variables"}},
        {Operation<IDDMethod>("ComputeMethodAttrs", 4, &IDDDataModel::ComputeMethodAttrs), "set_FO_Fault",
         {"set_fo_fault", "set_FO_Fault ", "", nullptr, "read_pv", "__QZR__process_variables"}},
        {Operation<IDDRefreshRelation>("ComputeRefreshSpecifier", 5, &IDDDataModel::ComputeRefreshSpecifier),
         "pc1_refresh_relation",
         {"PC1_refresh_relation", "pc1_refresh_relation ", "", nullptr, "zov_pv_unit_relation",
          "__QZR__process_variables"}},
        {Operation<IDDUnitRelation>("ComputeUnitSpecifier", 6, &IDDDataModel::ComputeUnitSpecifier),
         "mass_flow_units_relation",
         {"Mass_flow_units_relation", "mass_flow_units_relation ", "", nullptr,
          "pv_unit_refresh_relation", "__QZR__process_variables"}},
        {Operation<IDDWriteAsOneRelation>("ComputeWriteAsOneSpecifier", 7, &IDDDataModel::ComputeWriteAsOneSpecifier),
         "pv_range_wao", {"PV_range_wao", "pv_range_wao ", "", nullptr, "pv_range", "__QZR__process_variables"}},
        {Operation<IDDArray>("ComputeArrayAttrs", 8, &IDDDataModel::ComputeArrayAttrs), "transmitter_variables",
         {"transmitter_variables_", "Transmitter_variables", "process_variable_code_infomation", "transmitter_variables ", "",
          "alarm_integer_information_", "Status_change_information",
          nullptr, "mass_flow", "__QZR__process_variables"}},
        {Operation<IDDCollection>("ComputeCollectionAttrs", 9, &IDDDataModel::ComputeCollectionAttrs), "mass_flow",
         {"mass_flow_", "live_zero", "Live_Zero", " mass_flow", "", nullptr, "transmitter_variables",
          "__QZR__process_variables"}},
    };
    // One host serves the whole table. That works because each call is expected to leave its
    // object as it was, which the state comparison inside the loop confirms name by name.
    Host host(LibraryPath());
    host.RegisterAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation.op);
        Entry* entry = host.FindEntry(FromUtf8(c.registered), c.operation.kind);
        ASSERT_NE(entry, nullptr) << c.registered;
        for (const char* n : c.names) {
            // Taken again for each name, so a change is reported under the name that caused it and
            // does not carry over into the checks of the names after it.
            const nlohmann::json stateBefore = HostOf(entry->object.get())->Dump();
            SCOPED_TRACE(n ? "\"" + std::string(n) + "\"" : std::string("null name"));
            std::optional<std::u16string> text = Str(n);
            BStr name = text ? BStr(*text) : BStr::Null();
            ComPtr<IUnknown> objAfter, result;
            // The count covers what happens inside run, including the cast of the object and the
            // host accessors used to build the argument list. It is read straight after the call,
            // before the identity and state checks use the objects.
            Recorder::Get().ResetCount();
            HRESULT hr = c.operation.run(host, entry->object, &name, objAfter, result);
            EXPECT_EQ(Recorder::Get().Calls(), 0) << "no frame call";
            EXPECT_EQ(hr, S_OK);
            // The entry holds an IUnknown pointer while Obj and the result were passed through a
            // derived interface. Two interface pointers to one COM object may differ in value, so
            // the comparison goes through Identity and not through the raw pointers.
            EXPECT_EQ(Identity(objAfter), Identity(entry->object)) << "Obj still holds the object passed";
            EXPECT_EQ(Identity(result), Identity(entry->object)) << "the result is the object passed";
            EXPECT_EQ(name.IsNull(), !text.has_value()) << "Name is not written";
            // The text is compared only when there is one. For the null name the IsNull check
            // above is the complete test, since null and empty count as different values here.
            if (text) {
                EXPECT_EQ(std::u16string(name.View()), *text);
            }
            EXPECT_EQ(HostOf(entry->object.get())->Dump(), stateBefore) << "nothing set on the object";
            EXPECT_TRUE(host.Messages().empty());
        }
    }
}

// A registered identifier, asked through its own operation, answers the very object passed.
TEST_F(DispatchTest, RegisteredNamesReturnTheObjectPassed) {
    // The counterpart of the unknown-name table: spellings that differ there only by case or a
    // space, such as "operatingMode" and "live_Zero", appear here in their registered form. Frame
    // calls and state changes are not checked, because a name that selects an item may cause both.
    struct Case {
        ComputeOperation operation;
        std::vector<const char*> names;
    };
    const std::vector<Case> cases = {
        {Operation<IDDVariable>("ComputeVarAttrs", 0, &IDDDataModel::ComputeVarAttrs),
         {"unique_device_type_code", "device_id", "operatingMode", "mv_dataset_index"}},
        {Operation<IDDVariable>("ComputeVarType", 0, &IDDDataModel::ComputeVarType), {"device_id"}},
        {Operation<IDDCommand>("ComputeCmdAttrs", 1, &IDDDataModel::ComputeCmdAttrs),
         {"read_unique_identifier", "read_meter_verification_indexed_data"}},
        {Operation<IDDMenu>("ComputeMenuAttrs", 2, &IDDDataModel::ComputeMenuAttrs),
         {"root_menu", "alarm_log_1", "alarm_log_10"}},
        {Operation<IDDEditDisplay>("ComputeEditDisplayAttrs", 3, &IDDDataModel::ComputeEditDisplayAttrs), {"pv_rerange"}},
        {Operation<IDDMethod>("ComputeMethodAttrs", 4, &IDDDataModel::ComputeMethodAttrs),
         {"set_FO_Fault", "perform_varDiagnostic_Action_Code"}},
        {Operation<IDDRefreshRelation>("ComputeRefreshSpecifier", 5, &IDDDataModel::ComputeRefreshSpecifier),
         {"pc1_refresh_relation", "pv_unit_refresh_relation"}},
        {Operation<IDDUnitRelation>("ComputeUnitSpecifier", 6, &IDDDataModel::ComputeUnitSpecifier),
         {"mass_flow_units_relation", "zov_pv_unit_relation"}},
        {Operation<IDDWriteAsOneRelation>("ComputeWriteAsOneSpecifier", 7, &IDDDataModel::ComputeWriteAsOneSpecifier),
         {"pv_range_wao", "sv_range_wao"}},
        {Operation<IDDArray>("ComputeArrayAttrs", 8, &IDDDataModel::ComputeArrayAttrs),
         {"transmitter_variables", "transmitter_variables_1", "transmitter_variables_codes",
          "Process_Variable_Code_infomation"}},
        {Operation<IDDCollection>("ComputeCollectionAttrs", 9, &IDDDataModel::ComputeCollectionAttrs),
         {"mass_flow", "mass_flow_sv", "live_Zero"}},
    };
    Host host(LibraryPath());
    host.RegisterAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation.op);
        for (const char* n : c.names) {
            SCOPED_TRACE(n);
            // Looked up for each name, unlike the test above, so the name and the object passed
            // belong to the same item.
            Entry* entry = host.FindEntry(FromUtf8(n), c.operation.kind);
            ASSERT_NE(entry, nullptr);
            BStr name(FromUtf8(n));
            ComPtr<IUnknown> objAfter, result;
            EXPECT_EQ(c.operation.run(host, entry->object, &name, objAfter, result), S_OK);
            EXPECT_EQ(Identity(objAfter), Identity(entry->object));
            EXPECT_EQ(Identity(result), Identity(entry->object));
            EXPECT_EQ(name.Utf8(), n) << "Name is not written";
        }
    }
}

// ComputeVarType runs what ComputeVarAttrs runs, call for call, for any name.
TEST_F(DispatchTest, VariableTypeRequestBehavesAsAttributeRequest) {
    Host host(LibraryPath());
    host.RegisterAll();
    const ComputeOperation attrs = Operation<IDDVariable>("ComputeVarAttrs", 0, &IDDDataModel::ComputeVarAttrs);
    const ComputeOperation type = Operation<IDDVariable>("ComputeVarType", 0, &IDDDataModel::ComputeVarType);
    for (const char* n : {"device_id", "unique_device_type_code", "mass_flow_digital_units", "mv_dataset_index",
                          "Device_ID", "read_pv"}) {
        SCOPED_TRACE(n);
        Entry* entry = host.FindEntry(u"device_id", ITEM_VARIABLE);
        // A name with a variable of its own uses that variable's object. For a name without one,
        // FindEntry gives null and the object of "device_id" stays in use, so the request still
        // has a valid Obj.
        if (Entry* own = host.FindEntry(FromUtf8(n), ITEM_VARIABLE)) entry = own;
        ASSERT_NE(entry, nullptr);
        // Once beforehand, so the items it reads are built and neither traced request builds them.
        host.Compute(*entry);
        std::vector<std::vector<std::string>> traces;
        std::vector<nlohmann::json> states;
        for (const ComputeOperation* op : {&attrs, &type}) {
            SCOPED_TRACE(op->op);
            // Without this reset the second request would start from what the first one set, and
            // the two traces and states would no longer be comparable.
            HostOf(entry->object.get())->ResetForCompute();
            BStr name(FromUtf8(n));
            ComPtr<IUnknown> objAfter, result;
            // Only the request itself is traced. The lookup, the reset and the name are done
            // beforehand, and StopTrace comes before the checks and the dump.
            Recorder::Get().StartTrace();
            HRESULT hr = op->run(host, entry->object, &name, objAfter, result);
            traces.push_back(Recorder::Get().StopTrace());
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(Identity(result), Identity(entry->object));
            states.push_back(HostOf(entry->object.get())->Dump());
        }
        // Index 0 holds the attribute request and index 1 the type request, following the order of
        // the inner loop. The trace comparison covers the calls and their order, the state
        // comparison what they left on the object.
        EXPECT_EQ(traces[0], traces[1]);
        EXPECT_EQ(states[0], states[1]);
    }
}

// D4: Obj is the method's IDDItem, passed by reference; a body that runs nothing leaves it as it was.
TEST_F(DispatchTest, MethodBodyWithAnUnknownNameRunsNothingAndKeepsInAbort) {
    Host host(LibraryPath());
    host.RegisterAll();
    Entry* method = host.FindEntry(u"warning_message", ITEM_METHOD);
    ASSERT_NE(method, nullptr);
    ComPtr<IDDItem> view;
    // A method body receives the IDDItem view of the method, not the IDDMethod itself, so the view
    // is fetched once here and reused for each call.
    ASSERT_EQ(method->object.as<IDDMethod>()->get_Item(view.put()), S_OK);
    const std::vector<const char*> names = {"set_fo_fault", "SET_FO_FAULT", "warning_message ", "read_pv",
                                            "device_id", "", nullptr, "__QZR__process_variables"};
    // The abort flag is an input that must come back as it was. Both values are tried because a
    // body that reset the flag to false would go unnoticed if only false were passed in.
    for (VARIANT_BOOL inAbort : {VARIANT_BOOL(0), VARIANT_TRUE}) {
        for (const char* n : names) {
            SCOPED_TRACE((n ? "\"" + std::string(n) + "\"" : std::string("null name")) +
                         (inAbort ? " in abort" : " not in abort"));
            std::optional<std::u16string> text = Str(n);
            BStr name = text ? BStr(*text) : BStr::Null();
            ComPtr<IDDItem> after = view;  // the frame's own variable
            VARIANT_BOOL flag = inAbort;
            Recorder::Get().ResetCount();
            HRESULT hr = host.Model()->ExecuteMethodBody(host.Kernel().get(), host.ComponentModel().get(), &name, after.inout(), &flag);
            EXPECT_EQ(Recorder::Get().Calls(), 0) << "no method context asked for";
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(flag, inAbort);
            // Both pointers are of type IDDItem, so comparing them directly is enough to show that
            // the variable was not replaced.
            EXPECT_EQ(after.get(), view.get());
            EXPECT_EQ(name.IsNull(), !text.has_value());
            EXPECT_TRUE(host.Messages().empty());
        }
    }
}

// D12: both validity questions answer True, for a built item and for a name that selects none,
// with no frame call and Obj as it was.
TEST_F(DispatchTest, ValidityQuestionsAnswerTrue) {
    Host host(LibraryPath());
    host.RegisterAll();
    Entry* variableEntry = host.FindEntry(u"device_id", ITEM_VARIABLE);
    Entry* methodEntry = host.FindEntry(u"set_FO_Fault", ITEM_METHOD);
    ASSERT_TRUE(variableEntry && methodEntry);
    const ComPtr<IDDVariable> variable = variableEntry->object.as<IDDVariable>();
    const ComPtr<IDDMethod> method = methodEntry->object.as<IDDMethod>();
    ASSERT_TRUE(variable && method);
    // Each name goes to both questions, so "device_id" is also asked as a method and
    // "set_FO_Fault" as a variable. The answer therefore cannot depend on the name matching the
    // kind.
    for (const char* n : {"device_id", "set_FO_Fault", "no_such_item"}) {
        SCOPED_TRACE(n);
        BStr name(FromUtf8(n));
        ComPtr<IDDVariable> var = variable;  // the frame's own variables
        ComPtr<IDDMethod> meth = method;
        // Both start as false, so a true afterwards can only have been written by the calls.
        VARIANT_BOOL varValid = VARIANT_FALSE, methodValid = VARIANT_FALSE;
        Recorder::Get().ResetCount();
        EXPECT_EQ(host.Model()->ComputeVarValidity(host.Kernel().get(), host.ComponentModel().get(), &name, var.inout(), &varValid), S_OK);
        EXPECT_EQ(host.Model()->ComputeMethodValidity(host.Kernel().get(), host.ComponentModel().get(), &name, meth.inout(), &methodValid),
                  S_OK);
        EXPECT_EQ(Recorder::Get().Calls(), 0);
        EXPECT_EQ(varValid, VARIANT_TRUE);
        EXPECT_EQ(methodValid, VARIANT_TRUE);
        EXPECT_EQ(var.get(), variable.get());
        EXPECT_EQ(meth.get(), method.get());
    }
}

TEST_F(DispatchTest, CompilerAttributesAreANewEmptyCollectionEachTime) {
    Host host(LibraryPath());
    // Both collections are held at the same time. Had the first been released before the second
    // was made, a new object could reuse its address and the identity comparison would mean
    // nothing.
    ComPtr<ICollection> first, second;
    Recorder::Get().ResetCount();
    ASSERT_EQ(host.Model()->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(host.Model()->GetCompilerAttrs(second.put()), S_OK);
    EXPECT_EQ(Recorder::Get().Calls(), 0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(Identity(first), Identity(second));
    // Starts at -1, a value no count can have, so a call that returned S_OK without writing the
    // count would fail the comparison with 0.
    int32_t count = -1;
    ASSERT_EQ(first->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    // A general-purpose keyed collection: what one caller adds does not reach the next.
    ASSERT_EQ(first->Add(Variant::I4(7), BStr(u"key")), S_OK);
    Variant item;
    ASSERT_EQ(first->Item(Variant::Str(BStr(u"key")), &item), S_OK);
    EXPECT_EQ(item.ToI4(), 7);
    count = -1;
    ASSERT_EQ(second->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    // The second collection was made before the key was added and this one after it. Together they
    // rule out a shared collection and also a copy taken from one that callers can change.
    ComPtr<ICollection> third;
    ASSERT_EQ(host.Model()->GetCompilerAttrs(third.put()), S_OK);
    count = -1;
    ASSERT_EQ(third->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
}

// A compute request relies on no earlier registration: it works on whatever object arrives in Obj.
TEST_F(DispatchTest, ComputeBeforeRegistrationWorksOnTheObjectPassed) {
    Host host(LibraryPath());
    // RegisterAll is not called in this test and the variable is created directly, so the host
    // holds no entry for it. The name selects no item either, which leaves handing back the object
    // passed as the expected outcome.
    ComPtr<IDDVariable> variable = CreateInstance<IDDVariable>(clsid::DDVariable);
    ComPtr<IDDVariable> after = variable;  // the frame's own variable
    ComPtr<IDDVariable> result;
    BStr name(u"no_such_variable");
    ASSERT_EQ(host.Model()->ComputeVarAttrs(host.Kernel().get(), host.ComponentModel().get(), &name, after.inout(), result.put()), S_OK);
    EXPECT_EQ(after.get(), variable.get());
    EXPECT_EQ(result.get(), variable.get());
}

}  // namespace
}  // namespace dispatch_test
}  // namespace qz::component_test
