// The frame's kernel and component model, and the two interfaces the component
// implements (IKernelInformation, IDDDataModel), with the class identifiers of both sides.
#pragma once
#include "frame/constants.h"
#include "frame/interfaces.h"
#include "platform/collection.h"
#include "platform/picture.h"

namespace qz::frame {

// Resolves references among the registered items; a reference to nothing answers null.
struct IDDKernel : IDispatch {
    // MakeGuid is evaluated at compile time. QueryInterface finds an interface by this value, so
    // both sides must be built with the same one.
    static constexpr GUID kIid = MakeGuid("8A7B5F10-3C21-4E0B-9B71-5D2C0A1E6F20");
    static constexpr const char* kName = "IDDKernel";
    using Base = IDispatch;
    // The order of these declarations is the order of the virtual function slots; a function put
    // in between would shift the later ones for callers already built. Because a reference to
    // nothing answers null, callers must test the pointer as well as the HRESULT.
    virtual HRESULT ResolveVariable(IDDItemRef* ref, IDDVariable** out) = 0;
    virtual HRESULT ResolveArray(IDDItemRef* ref, IDDArray** out) = 0;
    virtual HRESULT ResolveCollection(IDDItemRef* ref, IDDCollection** out) = 0;
    virtual HRESULT ResolveMethod(IDDItemRef* ref, IDDMethod** out) = 0;
    // The item that the array's element with this index refers to; null when there is none.
    virtual HRESULT ResolveElement(IDDArray* array, const Variant& index, IDDItem** out) = 0;
    // The item of the collection's member with this name; null when there is none.
    virtual HRESULT ResolveMember(IDDCollection* collection, const Variant& name, IDDItem** out) = 0;

protected:
    // Protected, so that the object cannot be deleted through this interface; its lifetime is
    // governed by its reference count.
    ~IDDKernel() = default;
};

struct IDDComponentModel : IDispatch {
    static constexpr GUID kIid = MakeGuid("06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8");
    static constexpr const char* kName = "IDDComponentModel";
    using Base = IDispatch;
    // Registration calls this once for each item and treats a success with a null collection as
    // "object not set".
    virtual HRESULT get_Items(IDDItemCollection** out) = 0;
    virtual HRESULT get_MessageLog(IDDMessageLog** out) = 0;
    virtual HRESULT MethodContext(IDDItem* Obj, const BStr& Name, IDDMethodContext** out) = 0;

protected:
    ~IDDComponentModel() = default;
};

// Identity answers of a component.
struct IKernelInformation : IDispatch {
    // KernelInformation answers to this interface and to the member-less _KernelInformation; the
    // latter's identifier is the one written at registration.
    static constexpr GUID kIid = MakeGuid("4D50156D-83C6-443F-9E64-EA9E2CF0CB36");
    static constexpr const char* kName = "IKernelInformation";
    using Base = IDispatch;
    // The caller receives a reference of its own and must release it.
    virtual HRESULT get_ManufacturerIcon(IPictureDisp** out) = 0;
    virtual HRESULT get_ManufacturerName(BStr* out) = 0;
    virtual HRESULT get_DeviceIcon(IPictureDisp** out) = 0;
    virtual HRESULT get_DeviceName(BStr* out) = 0;
    virtual HRESULT get_DeviceDescription(BStr* out) = 0;
    virtual HRESULT get_ExternalHelpFile(BStr* out) = 0;
    // A success may come with a null string, for an id without an entry, or with an empty one, for
    // an unused position. Callers that need the difference must not compare text alone.
    virtual HRESULT get_StdMenuEntry(int32_t MenuId, BStr* out) = 0;
    virtual HRESULT get_ExtMenuEntry(int32_t Index, BStr* out) = 0;
    // The component's implementation succeeds without writing to its arguments, so a caller must
    // give its variables their values before the call.
    virtual HRESULT GetExtMenuDescription(int32_t Index, int32_t* ApplicationID, BStr* Name, BStr* Description) = 0;
    // Answers the folder only, while get_ServerName answers only the file name.
    virtual HRESULT get_ServerPath(BStr* out) = 0;
    virtual HRESULT get_ServerName(BStr* out) = 0;
    virtual HRESULT get_GetLocalVersion(BStr* out) = 0;

protected:
    ~IKernelInformation() = default;
};

// The data model of a component: registration, attribute computation and method bodies.
// Name, Obj and InAbort are the caller's own variables.
struct IDDDataModel : IDispatch {
    static constexpr GUID kIid = MakeGuid("A2BFC9E3-753C-4753-9783-141CAB744611");
    static constexpr const char* kName = "IDDDataModel";
    using Base = IDispatch;
    virtual HRESULT GetCompilerAttrs(ICollection** result) = 0;
    // The eight Init calls share one parameter list, the same as that of the Register functions.
    // Both lists are passed even for kinds that use neither; a list that a kind does need must not
    // be null, or its registration ends with "object not set".
    virtual HRESULT InitVariables(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    virtual HRESULT InitCommands(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    virtual HRESULT InitCollections(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    virtual HRESULT InitMenus(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    virtual HRESULT InitEditDisplays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    virtual HRESULT InitMethods(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    // One call covers the relations of every kind, though each kind has its own Compute call
    // below: RegisterRelations follows a single interleaved order that separate calls per kind
    // could not reproduce.
    virtual HRESULT InitRelations(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    virtual HRESULT InitArrays(IDDComponentModel* ComponentModel, IDDItemRefList* CommandList, IDDItemRefList* RelationList) = 0;
    // In the Compute calls that answer an object, Obj points to the caller's own pointer. The
    // Dispatch functions answer that same object with a further reference, so result and *Obj may
    // be equal and each still needs its own Release.
    virtual HRESULT ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDArray** Obj, IDDArray** result) = 0;
    virtual HRESULT ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDCommand** Obj, IDDCommand** result) = 0;
    virtual HRESULT ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDCollection** Obj, IDDCollection** result) = 0;
    virtual HRESULT ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDEditDisplay** Obj, IDDEditDisplay** result) = 0;
    virtual HRESULT ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDMenu** Obj, IDDMenu** result) = 0;
    virtual HRESULT ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDMethod** Obj, IDDMethod** result) = 0;
    virtual HRESULT ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDRefreshRelation** Obj, IDDRefreshRelation** result) = 0;
    virtual HRESULT ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDUnitRelation** Obj, IDDUnitRelation** result) = 0;
    virtual HRESULT ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDVariable** Obj, IDDVariable** result) = 0;
    virtual HRESULT ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result) = 0;
    // Has no result of its own: a body works through Obj and InAbort. DispatchMethodBody returns
    // normally both when no body has the name and when a run was aborted, so a plain return does
    // not prove that a method ran to its end.
    virtual HRESULT ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDItem** Obj, VARIANT_BOOL* InAbort) = 0;
    // Answers a flag, not an object. VARIANT_BOOL holds true as -1, so test it against zero and
    // never compare it with 1.
    virtual HRESULT ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDMethod** Obj, VARIANT_BOOL* result) = 0;
    // Answers the variable itself, not a separate type object.
    virtual HRESULT ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDVariable** Obj, IDDVariable** result) = 0;
    virtual HRESULT ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BStr* Name, IDDVariable** Obj, VARIANT_BOOL* result) = 0;

protected:
    ~IDDDataModel() = default;
};

// The component's own classes and default interfaces.
namespace clsid {
// DllGetClassObject compares against these two values and Classes() registers them. After a
// change, entries registered earlier would name a class that the library refuses.
constexpr GUID KernelInformation = MakeGuid("06035D02-6E1A-443B-85FC-A091CF976CC6");
constexpr GUID DDDataModel = MakeGuid("644A5480-1C9F-4DFA-960C-72F377F91FD0");
// The frame's creatable classes.
constexpr GUID DDItemRef = MakeGuid("65488EEC-01BE-11D5-8151-00E0291221F9");
// KindTraits finds the class of a kind by the name given in kinds.def, so a constant renamed here
// must be renamed there too. RegisterItemCalls creates its item objects from these identifiers.
constexpr GUID DDVariable = MakeGuid("9439C1CD-5332-4AA2-B705-0C7CE8D76C5C");
constexpr GUID DDCommand = MakeGuid("7FE08CD9-8894-42E4-A37C-0BBC3F9039AC");
constexpr GUID DDMenu = MakeGuid("895D9BBF-60CF-43B4-99AC-1D859886F197");
constexpr GUID DDEditDisplay = MakeGuid("614696EB-A96F-4226-B02C-1A111ED03016");
constexpr GUID DDMethod = MakeGuid("8FF1A18B-9D0C-4492-ABCD-C386B04BE0D0");
constexpr GUID DDRefreshRelation = MakeGuid("96B5A483-EC4D-49DD-930F-7C717C321345");
constexpr GUID DDUnitRelation = MakeGuid("774D5FC1-422A-4C3B-B535-29AEDE3560E5");
constexpr GUID DDWriteAsOneRelation = MakeGuid("F94B9BD0-C4AD-449A-8FBC-9328E5B32ACC");
constexpr GUID DDArray = MakeGuid("BE1E614C-0FA8-4638-B34B-10CA56119801");
constexpr GUID DDCollection = MakeGuid("C39E2F1C-0733-40A0-BE6F-4AAFCD6ED4A4");
// Attribute objects and lists (identifiers of our own).
constexpr GUID DDItemRefList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E01");
// This block differs only in the last byte, counted in hexadecimal: 5E09 is followed by 5E0A and
// 5E0F by 5E10. Each value must stay unique, since creation tells classes apart by it alone.
constexpr GUID DDVarType = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E02");
constexpr GUID DDEnumEntry = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E03");
constexpr GUID DDBitEnumEntry = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E04");
constexpr GUID DDStatusClass = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E05");
constexpr GUID DDOutputClassList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E06");
constexpr GUID DDOutputClass = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E07");
constexpr GUID DDClassSet = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E08");
constexpr GUID DDIndexValueList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E09");
constexpr GUID DDTransaction = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E0A");
constexpr GUID DDTransactionList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E0B");
constexpr GUID DDDataItem = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E0C");
constexpr GUID DDDataItemList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E0D");
constexpr GUID DDResponseCode = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E0E");
constexpr GUID DDResponseCodeList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E0F");
constexpr GUID DDMenuEntry = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E10");
constexpr GUID DDMenuEntryList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E11");
constexpr GUID DDEditDisplayItem = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E12");
constexpr GUID DDEditDisplayItemList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E13");
constexpr GUID DDRelationVariableList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E14");
constexpr GUID DDWriteAsOneMember = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E15");
constexpr GUID DDWriteAsOneMemberList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E16");
constexpr GUID DDArrayElement = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E17");
constexpr GUID DDArrayElementList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E18");
constexpr GUID DDCollectionMember = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E19");
constexpr GUID DDCollectionMemberList = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E1A");
// The highest number used in the block; the next one in sequence ends in 5E1C.
constexpr GUID DDCharArray = MakeGuid("7C0E3B40-1F2A-4D6B-8E9C-1A2B3C4D5E1B");
}  // namespace clsid

// Default (member-less) interfaces of the component's two classes.
struct _KernelInformation : IDispatch {
    // Not the class identifier of the same name in clsid: that one selects what to create, this
    // one names an interface of the created object.
    static constexpr GUID kIid = MakeGuid("223F0D25-3F63-451B-B931-8604DAB067A9");
    using Base = IDispatch;
protected:
    ~_KernelInformation() = default;
};
// Adds no functions to IDispatch; the data model's calls are reached through IDDDataModel.
struct _DDDataModel : IDispatch {
    static constexpr GUID kIid = MakeGuid("A77581EE-5B58-4E18-A2C2-2863AACEE2B8");
    using Base = IDispatch;
protected:
    ~_DDDataModel() = default;
};

// Registration and unregistration both pass this identifier, so a change between the two would
// leave the old library entry behind.
constexpr GUID kTypeLibrary = MakeGuid("C199B804-7F3B-4915-8551-73360AF323A3");
constexpr GUID kFrameComponentsLibrary = MakeGuid("5E86A626-92F9-11D4-80F3-00E0291221F9");
constexpr GUID kFrameTypesLibrary = MakeGuid("016E9347-5C94-11D4-80BA-00E0291221F9");

}  // namespace qz::frame
