// The eleven dispatch functions over the catalogue tables.
#include "component/dispatch.h"

#include "component/catalogue.h"

namespace qz::component {

namespace {

// The common procedure: find the builder and run it on the caller's Obj, which the builder answers
// unchanged; the answer carries a reference of its own for the caller.
template <class Builder, class I, class Lookup>
ComPtr<I> Dispatch(const NameTable& table, Lookup builderAt, IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                   const BStr& Name, I*& Obj) {
    ComPtr<I> answer(Obj);
    std::u16string name(Name.View());  // a null name compares as the empty string
    if (std::optional<size_t> position = table.Find(name)) {
        if (auto build = builderAt(*position)) {
            Builder builder(Kernel, ComponentModel, answer.get());
            build(builder);
        }
    }
    return answer;
}

}  // namespace

ComPtr<IDDVariable> DispatchVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDVariable*& Obj) {
    return Dispatch<VarBuilder>(VariableNames(), VariableBuilder, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDCommand> DispatchCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDCommand*& Obj) {
    return Dispatch<CmdBuilder>(CommandNames(), CommandBuilder, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDMenu> DispatchMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDMenu*& Obj) {
    return Dispatch<MenuBuilder>(MenuNames(), MenuBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDEditDisplay> DispatchEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDEditDisplay*& Obj) {
    return Dispatch<EditDisplayBuilder>(EditDisplayNames(), EditDisplayBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDMethod> DispatchMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDMethod*& Obj) {
    return Dispatch<MethodBuilder>(MethodNames(), MethodBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDRefreshRelation> DispatchRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDRefreshRelation*& Obj) {
    return Dispatch<RefreshBuilder>(RelationNames(ITEM_REFRESH_RELATION), RefreshBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDUnitRelation> DispatchUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDUnitRelation*& Obj) {
    return Dispatch<UnitBuilder>(RelationNames(ITEM_UNIT_RELATION), UnitBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDWriteAsOneRelation> DispatchWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDWriteAsOneRelation*& Obj) {
    return Dispatch<WriteAsOneBuilder>(RelationNames(ITEM_WRITE_AS_ONE_RELATION), WriteAsOneBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDArray> DispatchArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDArray*& Obj) {
    return Dispatch<ArrayBuilder>(ArrayNames(), ArrayBuilderAt, Kernel, ComponentModel, Name, Obj);
}
ComPtr<IDDCollection> DispatchCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDCollection*& Obj) {
    return Dispatch<CollectionBuilder>(CollectionNames(), CollectionBuilderAt, Kernel, ComponentModel, Name, Obj);
}

void DispatchMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    ComPtr<IDDKernel> kernel(Kernel);
    ComPtr<IDDComponentModel> componentModel(ComponentModel);
    std::optional<size_t> position = MethodNames().Find(std::u16string(Name.View()));
    if (!position) return;
    if (MethodBodyFn body = MethodBody(*position)) {
        MethodRun run(kernel.get(), componentModel.get(), Name, &Obj, &InAbort, DispatchMethodBody);
        try {
            body(run);
        } catch (const MethodAborted&) {
            // The abort methods have run: an aborted run ends normally.
        }
    }
}

}  // namespace qz::component
