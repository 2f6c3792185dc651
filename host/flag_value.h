// The value of a flag as the command line gives it (--empty-frame=VALUE).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qz::host {

// A flag's value read as true or false, as the command-line parser names them: true, on, yes,
// enable, t, y or + for true; false, off, no, disable, f, n or - for false (letters in any case); or
// a whole decimal number, optionally signed, true when above 0. Blanks around it part nothing.
// Nothing for any other value.
std::optional<bool> FlagValue(std::string_view value);

// Why a flag's value is refused: nothing when it reads as true or false; else the value named, cut
// short. A lack of memory is no refusal, and is passed on.
std::string FlagValueRefusal(const std::string& value);

}  // namespace qz::host
