// The values of options as the command line gives them: a flag's (--empty-frame=VALUE), and none empty.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qz::host {

// Why an option's value is refused when it is empty: it would read as not given.
inline constexpr char kEmptyValue[] = "the value is empty";

// A flag's value read as true or false, as the command-line parser names them: true, on, yes,
// enable, t, y or + for true; false, off, no, disable, f, n or - for false (letters in any case); or
// a whole decimal number of any length, optionally signed, true when above 0. Blanks around it
// (kBlanks: space, tab, vertical tab, form feed; a line end is none) part nothing. Nothing for any
// other value.
std::optional<bool> FlagValue(std::string_view value);

// Why a flag's value is refused: nothing when it reads as true or false; kEmptyValue when it is
// empty or blanks alone; else the value named, cut short. A lack of memory is no refusal, and is
// passed on.
std::string FlagValueRefusal(const std::string& value);

}  // namespace qz::host
