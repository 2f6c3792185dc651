// The reference frame's method context: one run per ExecuteMethodBody, prompts shown to a scripted
// user in the chosen language, commands answered by the simulated device, and a transcript.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/language.h"
#include "host/prompt_text.h"
#include "host/scripted_user.h"
#include "host/simulated_device.h"

namespace qz::host {

// A method's character-array local. It stores the whole text it is given and every byte the frame
// writes within its store; reading past the store is a subscript error.
class DDCharArray final : public HostObject<DDCharArray, Impl_IDDCharArray<DDCharArray>> {
public:
    static constexpr const char* kClassName = "DDCharArray";
    HRESULT put_Size(const int32_t& value) override;
    HRESULT put_Text(const BStr& value) override;
    HRESULT Element(int32_t Index, uint8_t* Value) override;
    // The frame's side: writes bytes from index 0, as far as the store reaches.
    void Fill(const std::vector<uint8_t>& bytes);

private:
    std::vector<uint8_t> bytes_;
};

// What belongs to one run and is shared by its nested abort methods.
struct MethodRunState {
    bool aborted = false;
    bool userAborted = false;  // the user aborted (not the method itself)
    ComPtr<DDItemRefList> abortList = DDItemRefList::Make();
    std::vector<std::u16string> contexts;  // methods that took a context, in order
    int64_t interactions = 0;               // interacting calls of the run's own body
    int64_t abortAt = 0;                    // the interacting call during which the user aborts
};

// How a run ended: it ended, the user aborted it, or the method ended itself through its abort methods.
enum class RunEnd { Ended, AbortedByUser, EndedThroughAbortMethods };

class MethodSession {
public:
    // Serves the method contexts of the host's component model while the session lives (one
    // session per host at a time). `print`
    // receives each transcript line as it happens.
    MethodSession(Host& host, SimulatedDevice& device, ScriptedUser& user, std::string language = "en",
                  std::function<void(const std::string&)> print = {});
    ~MethodSession();
    MethodSession(const MethodSession&) = delete;
    MethodSession& operator=(const MethodSession&) = delete;

    // Runs the method's body through ExecuteMethodBody as one run and answers how it ended; raises
    // the run's error (after the transcript's closing line).
    RunEnd Run(std::u16string_view method, bool inAbort = false);
    // For tests only: the next run is aborted during the n-th interacting call of its body (0: never).
    void AbortAtInteraction(int64_t n) { abortAt_ = n; }
    // For tests only: called at each prompt with the locals table the body handed over for it (valid
    // only then).
    void OnPrompt(std::function<void(ICollection* locals)> look) { onPrompt_ = std::move(look); }
    void LookAtLocals(ICollection* locals) const {
        if (onPrompt_) onPrompt_(locals);
    }
    // For tests only: starts a new run and answers a context of it, as a body would obtain it.
    ComPtr<IDDMethodContext> OpenContext(std::u16string_view method);

    // For tests only: the transcript lines said so far, and the run under way.
    const std::vector<std::string>& Transcript() const { return transcript_; }
    const std::shared_ptr<MethodRunState>& CurrentRun() const { return run_; }

    // Used by the contexts.
    HRESULT NewContext(const BStr& name, IDDMethodContext** out);
    // Adds a line to the transcript, its control characters but line breaks escaped.
    void Say(const std::string& text);
    Host& HostRef() { return host_; }
    SimulatedDevice& Device() { return device_; }
    ScriptedUser& User() { return user_; }
    // A text as the user sees it: its section of the run's language.
    std::u16string InLanguage(std::u16string_view text) const { return LanguageText(text, language_); }
    // Texts as the user of this run sees them.
    PromptText Text() { return PromptText(host_, language_); }

private:
    Host& host_;
    SimulatedDevice& device_;
    ScriptedUser& user_;
    Language language_;
    std::function<void(const std::string&)> print_;
    std::shared_ptr<MethodRunState> run_;
    int64_t abortAt_ = 0;
    std::function<void(ICollection*)> onPrompt_;
    std::vector<std::string> transcript_;
};

}  // namespace qz::host
