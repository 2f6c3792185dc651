// The dispatch functions over the catalogue tables: one per kind, and the method bodies.
#include "component/dispatch.h"

#include "component/catalogue.h"

namespace qz::component {

namespace {

// The common procedure: find the builder and run it on the caller's Obj, which the builder answers
// unchanged; the answer carries a reference of its own for the caller.
template <ItemKind K, class I>
ComPtr<I> DispatchTo(IDDKernel* Kernel, IDDComponentModel* ComponentModel, const BStr& Name, I*& Obj) {
    ComPtr<I> answer(Obj);
    // A null name compares as the empty string.
    if (std::optional<size_t> position = NamesOf<K>().Find(Name.View())) {
        if (BuilderFn<K> build = BuilderOf<K>(*position)) {
            typename BuilderKind<K>::Object builder(Kernel, ComponentModel, answer.get());
            build(builder);
        }
    }
    return answer;
}

}  // namespace

#define QZ_KIND(K, Value, KindName, I, Class, Op, Dispatch, List, Builder, Namespace)                 \
    ComPtr<I> Dispatch(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, I*& Obj) { \
        return DispatchTo<K>(Kernel, ComponentModel, Name, Obj);                                            \
    }
#include "frame/kinds.def"
#undef QZ_KIND

void DispatchMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr& Name, IDDItem*& Obj, VARIANT_BOOL& InAbort) {
    ComPtr<IDDKernel> kernel(Kernel);
    ComPtr<IDDComponentModel> componentModel(ComponentModel);
    std::optional<size_t> position = NamesOf<ITEM_METHOD>().Find(Name.View());
    if (!position) return;
    if (MethodBodyFn body = MethodBodyOf(*position)) {
        MethodRun run(kernel.get(), componentModel.get(), Name, &Obj, &InAbort, DispatchMethodBody);
        try {
            body(run);
        } catch (const MethodAborted&) {
            // The abort methods have run: an aborted run ends normally.
        }
    }
}

}  // namespace qz::component
