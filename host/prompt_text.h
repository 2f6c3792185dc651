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

// A variable's current value in the frame (Empty when it has none), its display format (empty when
// none) and whether it is a float.
Variant CurrentValue(Host& host, Entry& var);
std::string DisplayFormatOf(Entry& var);
bool IsFloatVariable(Entry& var);
bool IsUnsignedVariable(Entry& var);
// A type code whose values are whole numbers (unsigned integer, index, enumerated, bit-enumerated,
// date), and a variable of such a type.
bool IsWholeNumberType(int32_t code);
bool IsWholeNumberVariable(Entry& var);
// A variable's value as the user sees it: in its display format, if asked, and an unsigned integer
// as a whole number.
std::string Shown(Entry& var, const Variant& value, bool withFormat = true);
// An integer assigned to an unsigned integer variable of 1 to 4 bytes, as the variable holds it: a
// negative number given for a 4-byte variable is its 32-bit pattern (how a value above 2147483647
// arrives); a number the variable's bytes cannot hold is an overflow, never cut short to a wrong
// value. Anything else unchanged.
Variant InType(Entry& var, const Variant& value);
// Why a text variable cannot hold a text value, given as the text `given` (one longer than its size
// in characters; in a packed-ASCII variable, a character packed ASCII does not encode); empty when it
// can, and for a value that is no text or a variable that holds no text. A packed-ASCII text that
// fits becomes the text the variable holds (a to z upper-cased). The variable is computed.
std::string TextUnfit(Entry& var, Variant& value, std::string_view given);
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
