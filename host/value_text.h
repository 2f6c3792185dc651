// Values as people write them in scripts and on the command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/variant.h"

namespace qz::host {

// The blanks that part the words of a script's line and part nothing around a value: space, tab,
// vertical tab and form feed. A line end is none of them.
inline constexpr std::string_view kBlanks = " \t\v\f";

// The text without the blanks before and after it.
std::string_view WithoutBlanksAround(std::string_view text);

// A whole decimal number as written, optionally signed (+ or -); nothing for any other text or for
// one beyond 64 bits.
std::optional<int64_t> WholeNumber(std::string_view text);

// A whole number as Integer or Long, another number (also "nan", "inf" and "-inf") as Double,
// anything else as text; a number too small for a Double as the nearest one; nothing for a number
// beyond Double's range.
std::optional<Variant> ValueOfText(std::string_view text);

// Lines of text safe for a terminal: each line escaped as every echo is (see Escaped), the line
// breaks (LF) between them kept.
std::string PrintableLines(std::string_view text);

// Why a number given as `given` is refused: it is beyond the range of a number (a Double's).
std::string BeyondRange(std::string_view given);

// Why a variable cannot hold a value: what its type holds (`holds`) and the value as `given`, echoed.
std::string DoesNotFit(std::string_view variable, std::string_view holds, std::string_view given);

}  // namespace qz::host
