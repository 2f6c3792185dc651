// What a variable's type holds: the one rule for a value given by the user, held by the simulated
// device or assigned by a method, and the frame of its own that checks read the types from.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/host.h"

namespace qz::host {

// A variable's type object (null until the variable is computed with one), its type code (-1 when
// none) and its size (none when it names none).
HostObjectBase* TypeOf(Entry& var);
int32_t TypeCodeOf(Entry& var);
std::optional<int32_t> SizeOf(Entry& var);

// A type code whose values are whole numbers (unsigned integer, index, enumerated, bit-enumerated,
// date), and variables of such a type, of a float type and of the unsigned integer type.
bool IsWholeNumberType(int32_t code);
bool IsWholeNumberVariable(Entry& var);
bool IsFloatVariable(Entry& var);
bool IsUnsignedVariable(Entry& var);

// Who gives a whole number to a variable of some bytes. A value (typed by the user, held by the
// device) is a number from 0 to the highest the bytes hold. A method's integer assignment carries a
// 32-bit integer: a negative number given for a 4-byte variable is its 32-bit pattern (how a value
// above 2147483647 arrives); to fewer bytes a negative number is held by none.
enum class GivenBy { Value, Assignment };
// The whole number as `bytes` bytes (1 to 4) hold it; none when they cannot (beyond them, below 0 as
// the giver allows, a fraction, not a number).
std::optional<uint32_t> HeldWhole(int32_t bytes, double number, GivenBy by);
// What the bytes hold, as a refusal names it: "a decimal whole number of 1 byte, 0 to 255".
std::string WholeNumberHolds(int32_t bytes);

// An integer a method assigns to an unsigned integer variable of 1 to 4 bytes, as the variable holds
// it (see GivenBy::Assignment); a number the bytes cannot hold is an overflow naming the variable and
// the number ("Overflow: NAME cannot hold 256"), never cut short to a wrong value. Anything else unchanged.
Variant InType(Entry& var, const Variant& value);

// What packed ASCII and ASCII hold, as a refusal names it.
constexpr char kPackedAsciiHolds[] =
    "packed ASCII holds no control characters, only space to _ (0x20 to 0x5F), with a to z taken as A to Z";
constexpr char kAsciiHolds[] =
    "ASCII holds one byte a character: only printable characters, space to ~ and U+00A0 to U+00FF";
// A text as packed ASCII holds it: a to z upper-cased; nothing when a character is none that packed
// ASCII encodes (space to _, 0x20 to 0x5F) and no lower-case letter.
std::optional<std::u16string> AsPackedAscii(std::u16string_view text);
// True when every character of the text is one an ASCII variable holds: printable, of one byte
// (ISO Latin-1: space to ~, U+00A0 to U+00FF).
bool IsAsciiText(std::u16string_view text);

// Why a variable of a known type cannot hold the value, given as the text `given`; empty when it can,
// and then `value` is as the variable holds it: a packed-ASCII text upper-cased, a float the single
// it rounds to. Texts: an ASCII or packed-ASCII variable takes what is given as its text (`123` is
// the text 123, never a number), of its characters and no longer than its size.
// Numbers, unless `textsOnly`: a whole-number variable takes a value (GivenBy::Value) of its bytes,
// a float what an IEEE single holds (nan, inf, -inf and no finite number beyond its range).
std::string Unfit(Entry& var, Variant& value, std::string_view given, bool textsOnly);

// Who a value given by the user is for: the frame alone (dump, trace: any number for a variable that
// holds no text, so that what the component does with an odd value stays reachable), or the simulated
// device too (run, a script's device set).
enum class GivenTo { Frame, FrameAndDevice };

// A value given as written, read by its variable's type.
struct Reading {
    Variant value;             // as the variable holds it, when taken
    std::string why;           // why it is refused; empty when taken
    bool beyondRange = false;  // refused as a number beyond a Double's range (`why` names no variable)
};

// Checks values given for variables against their types, read from a frame of the check's own
// (made when first needed, of the library the host has loaded, never opened again): computing a
// variable there never changes what the frame of a run or a dump computes, or when. One check
// serves a process: the values given with --set and those the simulated device holds.
class ValueCheck {
public:
    // What is done to the check's own frame once it is made, before it registers its items (tests
    // inject faults into that frame's calls through it); none by default.
    using FrameHook = std::function<void(Host& frame)>;
    explicit ValueCheck(Host& host, FrameHook beforeRegistering = {}) : host_(host), beforeRegistering_(std::move(beforeRegistering)) {}
    ~ValueCheck();
    ValueCheck(const ValueCheck&) = delete;
    ValueCheck& operator=(const ValueCheck&) = delete;

    // A value the frame holds: the types are read as they are once every value is given.
    void Give(std::u16string_view name, const Variant& value);
    // A value given as written, held before the types are read: a number as ValueOfText reads it, else
    // (a text, or a number beyond a Double's range) its text.
    void GiveAsWritten(std::u16string_view name, std::string_view given);

    // The one reading of a value given as written (`given`) for a variable named as given (`name`,
    // echoed as its bytes): by the variable's type first. An ASCII or packed-ASCII variable takes it
    // as its text, whatever it reads as (see Unfit); for another, it is a number or a text as
    // ValueOfText reads it, and a number beyond a Double's range is refused. For the device, the
    // component must define the variable and its type must hold the value (see Unfit); the frame
    // alone takes any number. A variable whose type cannot be read, because computing it in the
    // check's frame raises an error, is refused, naming the variable and the error: a value that
    // cannot be checked is never taken.
    Reading Read(std::string_view name, std::string_view given, GivenTo to);

private:
    // The check's own frame, made whole when first needed: its items registered, every value given so
    // far held. When it cannot be made so, it raises the error, and the same error on every later
    // call: no value is checked against a frame made in part.
    Host& Frame();

    // The variable as the check's frame has computed it; null when the frame has none.
    Entry* Typed(std::u16string_view name);

    Host& host_;
    FrameHook beforeRegistering_;
    std::unique_ptr<Host> frame_;                            // made when a check first needs it
    std::optional<ErrorInfo> unmade_;                        // why it could not be made, once it could not
    std::vector<std::pair<std::u16string, Variant>> given_;  // values given before it was made
};

}  // namespace qz::host
