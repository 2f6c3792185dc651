// The echo rule: how a message shows a text it quotes (a name, a value, a path, another library's message).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace qz {

// What a message shows at the most, in bytes, of one text it echoes.
constexpr size_t kShownBytes = 200;

// The one rule of echoing a text in a message, on the bytes given, before any conversion: control
// characters (C0, DEL, C1), the twelve characters Unicode marks Bidi_Control (U+061C, U+200E,
// U+200F, U+202A-U+202E, U+2066-U+2069), the byte-order mark U+FEFF and bytes that are no UTF-8 are
// escaped as \xNN a byte, so what is shown is valid UTF-8 and safe for a terminal line. Text already
// escaped stays as it is.
std::string Escaped(std::string_view text);

// What a cut says after "...": the text's whole size in bytes, or nothing, for the start of a text
// whose whole size is not known (reading stopped at a cap).
enum class WholeSize { Known, Unknown };

// Cutting an echoed text short: whole when it has at most `limit` bytes, else its whole characters
// within its first `limit` bytes, then "..." and (when known) its whole size; what is kept is shown
// escaped. CutShort gives "start... (N bytes)"; QuotedShort puts the start in quotes (single ones
// unless told otherwise), "'start...' (N bytes)".
std::string CutShort(std::string_view text, size_t limit = kShownBytes, WholeSize size = WholeSize::Known);
std::string QuotedShort(std::string_view text, char quote = '\'', size_t limit = kShownBytes, WholeSize size = WholeSize::Known);

// A text a message shows without quotes (a path, an argument not expected), cut short as CutShort does;
// one none of which would be seen is shown in quotes as QuotedShort does ('', ' ', '\x09'): it is empty,
// or made only of blanks, Unicode's space characters (White_Space: U+0009-U+000D, U+0020, U+0085,
// U+00A0, U+1680, U+2000-U+200A, U+2028, U+2029, U+202F, U+205F, U+3000) and the zero-width characters
// U+200B-U+200D and U+2060. A byte that is no UTF-8, or any other character, is seen.
std::string UnquotedShort(std::string_view text);

// Another library's message (a parser's, the loader's): shown whole and escaped, for only a line's
// limit cuts it, but for the input it quotes, message[at, at + length), which is cut short as a text
// given, with that input's own size. `quote` is the quote the message puts around the input (none
// when 0): "... 'start...' (N bytes) ...".
std::string QuotingMessage(std::string_view message, size_t at, size_t length, char quote = 0);

// The loader's message (dlerror's text), shown whole and escaped, but for the names it quotes from a
// file (a library, a dependency, a symbol, a version), each cut short as a text given, with its own
// size; a size comes after the quote that closes a name. Names are told from the loader's words by the
// shapes its messages take ("NAME: undefined symbol: SYMBOL", "NAME: file too short", ...). A message of
// no known shape, or one that might be read in more than one way (as a name may hold the loader's own
// words), is shown escaped, with no size: whole when it has at most 1,000 bytes as shown, else its middle
// is left out, so that its end, where the loader's words are, stays whole: the whole characters and
// escapes within its first 200 bytes, "...", then those within its last bytes, 1,000 bytes in all at the
// most. So an error line that names the library (cut short) and then this message stays within 2,000.
std::string LoaderMessage(std::string_view message);

// A line made of echoes, at most `limit` bytes of it shown: escaped (what is escaped already stays),
// cut only between whole parts (characters, escapes, and an echo's "..." with its size note), and
// ended by "..." alone when cut, as a line's size is the size of no text it names.
std::string ShownLine(std::string_view line, size_t limit);

}  // namespace qz
