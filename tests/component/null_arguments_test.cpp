// Every data-model operation called with a missing argument: refused with E_POINTER before anything
// runs, Obj unchanged, no frame call, nothing registered.
#include <functional>

#include "component_test_support.h"

namespace qz::component_test {
namespace null_arguments_test {
namespace {

using NullArgumentsTest = ComponentTest;

// The argument a call leaves out.
enum class Omit { Kernel, ComponentModel, Name, Obj, ObjectInObj, Result };

struct Omission {
    Omit omit;
    const char* argument;  // named in the error's description; null where the operation names it
};
// Obj has two entries because it can be missing in two ways: the pointer to the variable is null,
// or the variable it points to holds no object. Both must name "Obj" in the error. The last
// argument has no fixed name here, since it is a result for some operations and InAbort for
// another.
const Omission kOmissions[] = {
    {Omit::Kernel, "Kernel"}, {Omit::ComponentModel, "ComponentModel"}, {Omit::Name, "Name"},
    {Omit::Obj, "Obj"},       {Omit::ObjectInObj, "Obj"},               {Omit::Result, nullptr},
};

// One request on a built item, with one argument left out.
struct Request {
    const char* op;
    // Serves as the lookup key for the object and as the Name argument of the call, so object and
    // name belong together.
    const char* item;
    int32_t kind;
    std::function<HRESULT(Host&, const ComPtr<IUnknown>& object, Omit)> run;
};

// Compute, validity and method-body operations share the shape (Kernel, ComponentModel, Name, Obj,
// last), where the last is the result or InAbort.
template <class I, class Last>
Request Make(const char* op, const char* item, int32_t kind,
             HRESULT (IDDDataModel::*fn)(IDDKernel*, IDDComponentModel*, BStr*, I**, Last*)) {
    // Last is deduced from the operation: an interface pointer for compute requests, VARIANT_BOOL
    // for validity and method bodies. The lambda builds a complete, valid argument list and then
    // replaces just the one argument chosen by omit, so a refusal can only be due to that one.
    return {op, item, kind, [fn, item](Host& host, const ComPtr<IUnknown>& object, Omit omit) {
                ComPtr<I> typed = object.as<I>();
                ComPtr<I> obj = omit == Omit::ObjectInObj ? ComPtr<I>() : typed;  // the frame's own variable
                // Value-initialized to a null pointer or to zero, which gives the check after the
                // call a known value to compare with.
                Last last{};
                BStr name(FromUtf8(item));
                HRESULT hr = (host.Model().get()->*fn)(omit == Omit::Kernel ? nullptr : host.Kernel().get(),
                                                      omit == Omit::ComponentModel ? nullptr : host.ComponentModel().get(),
                                                      omit == Omit::Name ? nullptr : &name,
                                                      omit == Omit::Obj ? nullptr : obj.inout(),
                                                      omit == Omit::Result ? nullptr : &last);
                // EXPECT is used because the lambda returns a value, and the ASSERT macros work
                // only in functions returning void. For Omit::ObjectInObj the variable must still
                // be empty, so a refused call may not put a new object into it.
                EXPECT_EQ(obj.get(), omit == Omit::ObjectInObj ? nullptr : typed.get()) << "Obj unchanged";
                EXPECT_EQ(last, Last{}) << "no result";
                return hr;
            }};
}

// The object the frame passes for the item: its own object, or its item view for a method body.
ComPtr<IUnknown> ObjectFor(const Request& r, Entry& entry) {
    // Converted to std::string because comparing two const char pointers would compare addresses.
    // The text has to match the name given to Make in the request table.
    if (std::string(r.op) != "ExecuteMethodBody") return entry.object;
    ComPtr<IDDItem> view;
    Check(entry.object.as<IDDMethod>()->get_Item(view.put()));
    return ComPtr<IUnknown>(view.get());
}

// Each name selects a built item, so with complete arguments the request would reach that item's
// code. Fourteen requests with six omissions each give 84 calls, each of which must be refused
// before that code has any effect.
TEST_F(NullArgumentsTest, EveryRequestWithAMissingArgumentIsRefused) {
    const std::vector<Request> requests = {
        Make<IDDVariable>("ComputeVarAttrs", "device_id", ITEM_VARIABLE, &IDDDataModel::ComputeVarAttrs),
        Make<IDDVariable>("ComputeVarType", "mass_flow_digital_cutoff", ITEM_VARIABLE, &IDDDataModel::ComputeVarType),
        Make<IDDVariable>("ComputeVarValidity", "device_id", ITEM_VARIABLE, &IDDDataModel::ComputeVarValidity),
        Make<IDDCommand>("ComputeCmdAttrs", "read_unique_identifier", ITEM_COMMAND, &IDDDataModel::ComputeCmdAttrs),
        Make<IDDMenu>("ComputeMenuAttrs", "root_menu", ITEM_MENU, &IDDDataModel::ComputeMenuAttrs),
        Make<IDDEditDisplay>("ComputeEditDisplayAttrs", "pv_rerange", ITEM_EDIT_DISPLAY, &IDDDataModel::ComputeEditDisplayAttrs),
        Make<IDDMethod>("ComputeMethodAttrs", "set_FO_Fault", ITEM_METHOD, &IDDDataModel::ComputeMethodAttrs),
        Make<IDDMethod>("ComputeMethodValidity", "set_FO_Fault", ITEM_METHOD, &IDDDataModel::ComputeMethodValidity),
        Make<IDDItem>("ExecuteMethodBody", "set_FO_Fault", ITEM_METHOD, &IDDDataModel::ExecuteMethodBody),
        Make<IDDRefreshRelation>("ComputeRefreshSpecifier", "pc1_refresh_relation", ITEM_REFRESH_RELATION,
                                 &IDDDataModel::ComputeRefreshSpecifier),
        Make<IDDUnitRelation>("ComputeUnitSpecifier", "mass_flow_units_relation", ITEM_UNIT_RELATION,
                              &IDDDataModel::ComputeUnitSpecifier),
        Make<IDDWriteAsOneRelation>("ComputeWriteAsOneSpecifier", "pv_range_wao", ITEM_WRITE_AS_ONE_RELATION,
                                    &IDDDataModel::ComputeWriteAsOneSpecifier),
        Make<IDDArray>("ComputeArrayAttrs", "transmitter_variables", ITEM_ARRAY, &IDDDataModel::ComputeArrayAttrs),
        Make<IDDCollection>("ComputeCollectionAttrs", "mass_flow", ITEM_COLLECTION, &IDDDataModel::ComputeCollectionAttrs),
    };
    Host host(LibraryPath());
    host.RegisterAll();
    for (const Request& r : requests) {
        SCOPED_TRACE(r.op);
        Entry* entry = host.FindEntry(FromUtf8(r.item), r.kind);
        ASSERT_NE(entry, nullptr) << r.item;
        const ComPtr<IUnknown> object = ObjectFor(r, *entry);
        // Read from the registered object even when the request is given the item view. One
        // snapshot covers the six omissions, since none of them may change anything.
        const nlohmann::json before = HostOf(entry->object.get())->Dump();
        for (const Omission& o : kOmissions) {
            SCOPED_TRACE(o.argument ? o.argument : "result");
            // Clears what an earlier call left, so the error taken below must have been set by
            // this one.
            ClearErrorInfo();
            host.CallRecorder().ResetCount();
            EXPECT_EQ(r.run(host, object, o.omit), E_POINTER);
            EXPECT_EQ(host.CallRecorder().Calls(), 0) << "no frame call";
            ErrorInfo error;
            ASSERT_TRUE(TakeErrorInfo(error));
            EXPECT_EQ(error.number, E_POINTER);
            if (o.argument) {
                // Only the argument's name has to appear in the description; the rest of the
                // wording is free.
                EXPECT_NE(ToUtf8(error.description).find(o.argument), std::string::npos) << ToUtf8(error.description);
            }
        }
        EXPECT_EQ(HostOf(entry->object.get())->Dump(), before) << "nothing set on the object";
    }
}

TEST_F(NullArgumentsTest, RegistrationWithoutItsComponentModelOrItsListIsRefused) {
    struct Case {
        InitOperation operation;
        bool componentModel, commandList, relationList;
        const char* argument;
    };
    std::vector<Case> cases;
    // The component model is required by each of the eight operations, whatever they register.
    // Together with the two list cases below this makes ten cases.
    for (const InitOperation& op : InitOperations()) cases.push_back({op, false, true, true, "ComponentModel"});
    // Index 1 is InitCommands and index 6 is InitRelations, the two operations that need the list
    // in question. The numbers rely on the order of the table in InitOperations, so reordering
    // that table means changing them here.
    cases.push_back({InitOperations()[1], true, false, true, "CommandList"});
    cases.push_back({InitOperations()[6], true, true, false, "RelationList"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation.name) + " without " + c.argument);
        // A new host for each case, so the empty checks at the end see only what this one call
        // did.
        Host host(LibraryPath());
        ClearErrorInfo();
        HRESULT hr = (host.Model().get()->*c.operation.fn)(c.componentModel ? host.ComponentModel().get() : nullptr,
                                                           c.commandList ? host.CommandList().get() : nullptr,
                                                           c.relationList ? host.RelationList().get() : nullptr);
        EXPECT_EQ(hr, E_POINTER);
        ErrorInfo error;
        ASSERT_TRUE(TakeErrorInfo(error));
        EXPECT_NE(ToUtf8(error.description).find(c.argument), std::string::npos) << ToUtf8(error.description);
        // The host keeps its own component model and lists even when the call was given null in
        // their place, so they can be inspected in each case. The lists that were passed must be
        // empty too, which shows that the refusal came before the first item was added.
        EXPECT_TRUE(Views(host).empty()) << "nothing registered";
        EXPECT_TRUE(host.CommandList()->Elements().empty());
        EXPECT_TRUE(host.RelationList()->Elements().empty());
    }
}

// The only argument of this operation is the place for its result, so it does not fit the request
// table and has its own test.
TEST_F(NullArgumentsTest, CompilerAttributesWithoutAPlaceForTheResultAreRefused) {
    Host host(LibraryPath());
    EXPECT_EQ(host.Model()->GetCompilerAttrs(nullptr), E_POINTER);
}

}  // namespace
}  // namespace null_arguments_test
}  // namespace qz::component_test
