// One run of a method body: its arguments, its method context, its locals and the run-time rules
// that every body follows (the locals table before each prompt, the abort check after each
// interacting operation, the abort methods, run-time references and checked narrowing).
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/constants.h"
#include "frame/model.h"
#include "items/engine/command_number.h"
#include "items/engine/item_builder.h"
#include "items/engine/lookup.h"
#include "items/engine/source_position.h"
#include "platform/com_ptr.h"

namespace qz::component {

// Ends a body after its abort methods have run; the body's dispatcher turns it into a normal return.
struct MethodAborted {};

// How the abort methods take an abort-list entry that the item collection does not find: passed
// over (its name then runs nothing), or as a failed look-up that ends the run ("object not set").
enum class AbortEntryLookup { PassOver, Required };

// A method's attribute builder: label and help.
class MethodBuilder : public ItemBuilder<frame::IDDMethod> {
public:
    using ItemBuilder::ItemBuilder;
    // Label put.
    void Label(std::u16string_view text);
    // Help put.
    void Help(std::u16string_view text);
};

// Where a run-time reference A[i].M stands: its file and line, the column of the collection
// reference and the column of the member.
struct ReferenceSite {
    SourcePosition collection;
    int memberColumn = 0;
};


// The `var_id` local: frame ids of variables for the numbered placeholders of prompts.
class VarIds {
public:
    explicit VarIds(size_t count) : ids_(count, 0) {}
    // Stores an id with its sign; an index outside the array is a subscript error.
    void Set(size_t index, int16_t id);
    const std::vector<int32_t>& Values() const { return ids_; }

private:
    std::vector<int32_t> ids_;
};

// The prompt of a prompting call: the text of a text buffer, or a multilingual literal.
using Prompt = std::variant<frame::IDDCharArray*, std::u16string_view>;

// Runs the body of the method named Name with the caller's own Name, Obj and InAbort: how a run
// starts its abort methods, given by the component that knows the bodies.
using MethodBodyDispatcher = void (*)(frame::IDDKernel* Kernel, frame::IDDComponentModel* ComponentModel, BStr& Name,
                                      frame::IDDItem*& Obj, VARIANT_BOOL& InAbort);

class MethodRun {
public:
    MethodRun(frame::IDDKernel* kernel, frame::IDDComponentModel* componentModel, BStr& name, frame::IDDItem** obj,
              VARIANT_BOOL* inAbort, MethodBodyDispatcher runBody);
    frame::IDDKernel* Kernel() const { return kernel_.get(); }
    frame::IDDComponentModel* ComponentModel() const { return componentModel_.get(); }
    BStr& Name() const { return name_; }
    frame::IDDItem** Obj() const { return obj_; }
    bool InAbort() const { return inAbort_ && *inAbort_ != VARIANT_FALSE; }

    // Locals, declared in the body's order (the order of the locals table). A character array is
    // created and sized at once: DDCharArray create, Size put.
    frame::IDDCharArray* CharArray(std::u16string_view name, int32_t size);
    void Local(std::u16string_view name, int32_t& value);
    void Local(std::u16string_view name, float& value);
    void Local(std::u16string_view name, double& value);
    void Local(std::u16string_view name, VarIds& value);
    // The usual last locals: `count` text buffers disp_string, disp_string1, ... of `size` bytes,
    // then their declared lengths slen, slen1, ..., which hold `size` (they feed no operation).
    std::vector<frame::IDDCharArray*> TextBuffers(int count, int32_t size);
    // MethodContext(Obj, Name), then its IDDMethodContext2: after the character arrays are created.
    // The lookup says how the run's abort methods take an entry that no item answers.
    void Open(AbortEntryLookup lookup = AbortEntryLookup::PassOver);

    // Error policy: each sets one of the four to ACTION_IGNORE (status masks 0xFF).
    void IgnoreStatus();
    void IgnoreResponse();
    void IgnoreXmtrStatus();
    void IgnoreXmtrResponse();

    // The device's bodies set all four, in this order: XmtrStatus, XmtrResponse, Status, Response.
    void IgnoreAll();

    // GetLanguageText, then the buffer's Text put.
    void LanguageText(frame::IDDCharArray* buffer, std::u16string_view text);
    // A text shown through a buffer: LanguageText, then Acknowledge with the buffer.
    void AcknowledgeText(frame::IDDCharArray* buffer, std::u16string_view text, const VarIds* ids = nullptr);
    // A choice through two buffers: LanguageText of the prompt and of the options, then SelectFromList.
    int32_t SelectText(frame::IDDCharArray* prompt, std::u16string_view text, frame::IDDCharArray* options,
                       std::u16string_view optionsText);

    // Send, then the response code read from the status; a code other than 0 is shown
    // (DisplayResponseStatus). Answers the code.
    uint8_t SendShowingFailure(CommandNumber command, frame::IDDCharArray* status);
    // A wait on the device that reached its bound (LastDevicePass) ends as a user's abort would:
    // "The device did not finish in time" through the buffer, then AbortUnlessInAbort, so that the
    // abort methods stop what the device is doing.
    void EndUnfinishedWait(frame::IDDCharArray* buffer);
    // A failure that ends the run through its abort methods: ProcessAbort. A run as an abort method,
    // which no abort ends, asks for none and goes on.
    void AbortUnlessInAbort();
    // A command answered with a code other than 0: DisplayResponseStatus with the code, the message
    // through the buffer as a Delay of `seconds`, then ProcessAbort.
    void AbortForResponse(CommandNumber command, uint8_t code, int32_t seconds, frame::IDDCharArray* buffer,
                          std::u16string_view message);

    // Prompting calls: SetLocals with a new locals table, the prompt (Text get of a buffer), the
    // call, then the abort check. Ids is 0 unless the step passes var_id.
    void Acknowledge(const Prompt& prompt, const VarIds* ids = nullptr);
    void Delay(int32_t seconds, const Prompt& prompt, const VarIds* ids = nullptr);
    void PutMessage(const Prompt& prompt, const VarIds* ids = nullptr);
    int32_t SelectFromList(const Prompt& prompt, const Prompt& options, const VarIds* ids = nullptr);
    void GetDevVarValue(const Prompt& prompt, std::u16string_view variable, const VarIds* ids = nullptr);
    void GetLocalVarValue(const Prompt& prompt, float& local, const VarIds* ids = nullptr);
    void GetLocalVarValue(const Prompt& prompt, int32_t& local, const VarIds* ids = nullptr);
    void GetLocalVarValue(const Prompt& prompt, double& local, const VarIds* ids = nullptr);

    // Interacting calls without a prompt: the call, then the abort check.
    void Send(CommandNumber command, frame::IDDCharArray* status);
    void SendCommand(CommandNumber command);
    int32_t GetMoreStatus(frame::IDDCharArray* status, frame::IDDCharArray* moreStatus);
    void DisplayResponseStatus(CommandNumber command, uint8_t code);
    void DisplayXmtrStatus(std::u16string_view variable, int32_t value);  // narrowed with a check
    int16_t VarId(std::u16string_view variable);
    void ProcessAbort();

    // Calls without an abort check.
    void AddAbortMethod(std::u16string_view method);
    void RemoveAbortMethod(std::u16string_view method);
    // An assignment that its check refuses ends the run with an overflow that names the variable and
    // the value, before anything is assigned.
    void AssignFloat(std::u16string_view variable, double value);  // rounded once, overflow checked
    void AssignInt(std::u16string_view variable, int32_t value);   // narrowed with a check
    void IAssign(std::u16string_view variable, int32_t value);      // narrowed with a check
    void FAssign(std::u16string_view variable, float value);
    // IAssign of a whole number from 0 to `maximum` (at most 4294967295), carried whole: above
    // 2147483647 as its 32-bit pattern, which the unsigned variable takes as that number. Any other
    // value is an overflow that ends the run before anything is assigned.
    void AssignUnsigned(std::u16string_view variable, double value, uint32_t maximum);
    void AssignVar(std::u16string_view destination, std::u16string_view source);
    // NaNValue, then AssignFloat of that not-a-number: the value that takes an output out of fixed mode.
    void AssignNaN(std::u16string_view variable);
    // Current values as 16-bit integers.
    int16_t IVarValue(std::u16string_view variable);
    int16_t LVarValue(std::u16string_view variable);
    // The current value as a number.
    double FVarValue(std::u16string_view variable);

    // Counts one more pass of a loop that the user ends (or, in a run as an abort method, nothing
    // does). True once a run as an abort method, which no abort can end, has made its last allowed pass.
    bool LastPassInAbort(int32_t& passes) const { return InAbort() && ++passes >= kPassesInAbort; }
    static constexpr int32_t kPassesInAbort = 10;
    // Counts one more pass of a loop that waits on the device (each pass shows a delay, so the user
    // can abort it). True once the loop has made its last allowed pass: kPassesInAbort in a run as an
    // abort method, kDevicePasses otherwise, so that a device that never finishes ends the wait.
    bool LastDevicePass(int32_t& passes) const { return ++passes >= (InAbort() ? kPassesInAbort : kDevicePasses); }
    static constexpr int32_t kDevicePasses = 150;

    // Element get: one unsigned byte of a character array.
    uint8_t Byte(frame::IDDCharArray* array, int32_t index);
    // The response code of a status buffer: its byte STATUS_RESPONSE_CODE, an Element get at each call.
    uint8_t ReadResponseCode(frame::IDDCharArray* status) { return Byte(status, STATUS_RESPONSE_CODE); }

    // A[index].M resolved now: the member variable's identifier, or "!Nothing!" after the site's
    // message (none when the array or the element is missing).
    // The index is a constant, or the current value of a variable (LVarValue once the array resolved).
    std::u16string Reference(std::u16string_view array, const ElementIndex& index, std::u16string_view member, const ReferenceSite& site);
    std::u16string Reference(std::u16string_view array, int16_t index, std::u16string_view member, const ReferenceSite& site) {
        return Reference(array, IndexConstant(index), member, site);
    }

private:
    struct Slot {
        std::u16string name;
        std::variant<int32_t*, float*, double*, VarIds*, frame::IDDCharArray*> local;
        Variant cell;  // what the locals table refers to
    };
    frame::IDDMethodContext* Context() const;
    BStr PromptText(const Prompt& prompt);
    Variant& IdsArgument(const VarIds* ids);
    void SetLocals();
    // GetLocalVarValue into a local of the table (or a cell of its own), read back in the local's type.
    template <class T>
    void EnterLocal(const Prompt& prompt, T& local, const VarIds* ids);
    void AbortCheck();
    void RunAbortMethods();

    ComPtr<frame::IDDKernel> kernel_;
    ComPtr<frame::IDDComponentModel> componentModel_;
    BStr& name_;
    frame::IDDItem** obj_;
    VARIANT_BOOL* inAbort_;
    MethodBodyDispatcher runBody_;
    AbortEntryLookup lookup_ = AbortEntryLookup::PassOver;
    std::vector<ComPtr<frame::IDDCharArray>> charArrays_;
    std::deque<Slot> locals_;
    std::deque<int32_t> lengths_;  // the slen locals of TextBuffers
    Variant ids_;
    ComPtr<frame::IDDMethodContext> context_;
    ComPtr<frame::IDDMethodContext2> context2_;
};

}  // namespace qz::component
