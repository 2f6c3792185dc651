// What a method run shows its user: prompts in the run's language with their placeholders filled,
// values as the frame displays them, and the transcript line of a command sent.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/language.h"
#include "host/simulated_device.h"
#include "platform/collection.h"

namespace qz::host {

// A value as the user sees it, in the variable's display format where one is given ("5.2f");
// `whole` (the value of an unsigned integer variable) shows a whole number with all its digits.
std::string ShowValue(const Variant& value, const std::string& displayFormat = {}, bool whole = false);

// A variable's current value in the frame (Empty when it has none) and its display format (empty
// when none).
Variant CurrentValue(Host& host, Entry& var);
std::string DisplayFormatOf(Entry& var);
// A variable's value as the user sees it: in its display format, if asked, and an unsigned integer
// as a whole number.
std::string Shown(Entry& var, const Variant& value, bool withFormat = true);
// The text of the entry that a value selects in a variable's entry list ("EnumEntry" or
// "BitEnumEntry"); none when the value selects none.
std::optional<std::u16string> EntryText(Entry& var, PropertyName list, const Variant& value);

// Texts of one run as its user sees them.
class PromptText {
public:
    PromptText(Host& host, Language language) : host_(host), language_(language) {}

    // The section of the run's language, without the romanised markers; a line break shows as LF.
    std::string Section(std::u16string_view text) const;
    // The prompt as the user sees it: its section, placeholders filled: %n and %{n} from the
    // variables whose ids `ids` holds, %{name} from the locals table (when one is given).
    std::string Render(std::u16string_view prompt, const Variant* ids, ICollection* locals) const;
    // The transcript line of a command sent and its reply.
    std::string SentLine(const SentCommand& sent, const SimulatedDevice& device) const;

private:
    std::optional<std::string> Placeholder(const std::u16string& key, const Variant* ids, ICollection* locals) const;

    Host& host_;
    Language language_;
};

}  // namespace qz::host
