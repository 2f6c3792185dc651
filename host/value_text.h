// Values as people write them in scripts and on the command line.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/variant.h"

namespace qz::host {

// A whole number as Integer or Long, another number (also "nan", "inf" and "-inf") as Double,
// anything else as text; a number too small for a Double as the nearest one; nothing for a number
// beyond Double's range.
std::optional<Variant> ValueOfText(std::string_view text);

// Text safe for a terminal line, escaped as every echo is (see Escaped) and cut short after `limit`
// bytes of the text as CutShort cuts it ("start... (N bytes)").
std::string Printable(std::string_view text, size_t limit = std::string_view::npos);
// As Printable, but line breaks (LF) stay: lines of several lines safe for a terminal.
std::string PrintableLines(std::string_view text);

// What one input echoed in a message shows at the most, in bytes, before it is cut short.
constexpr size_t kShownInputBytes = kShownBytes;
// Input from the user, quoted, as messages echo it: printable and cut short after kShownInputBytes
// as QuotedShort cuts it ("'start...' (N bytes)").
std::string ShownInput(std::string_view input);
// The start of input whose whole size is not known (reading stopped at a cap), quoted as ShownInput
// quotes it, but cut short with "..." alone.
std::string ShownStart(std::string_view start);

// Why a number given as `given` is refused: it is beyond the range of a number (a Double's).
std::string BeyondRange(std::string_view given);

// Why a variable cannot hold a value: what its type holds (`holds`) and the value as `given`, echoed.
std::string DoesNotFit(std::string_view variable, std::string_view holds, std::string_view given);

}  // namespace qz::host
