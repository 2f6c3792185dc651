// Result codes of interface calls, with their names and default messages in one table.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qz {

using HRESULT = int32_t;

// Defines signed 32-bit result codes whose sign bit marks failure, so each value either failed or
// succeeded. QZ_HRESULT_TABLE is the single list of known codes: it applies the macro it is given
// to each row, here to declare the constants and in the lookup code to build the rows of names and
// messages. A row added to the table therefore gains its constant, name and message together.
constexpr bool Failed(HRESULT hr) { return hr < 0; }
// Positive codes count as success too: S_FALSE (1) passes just like S_OK (0), so compare with S_OK
// where the two must be told apart.
constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }

// X(name, value, message)
#define QZ_HRESULT_TABLE(X)                                                                  \
    X(S_OK, 0x00000000, "success")                                                           \
    X(S_FALSE, 0x00000001, "success (false)")                                                \
    X(E_NOTIMPL, 0x80004001, "not implemented")                                              \
    X(E_NOINTERFACE, 0x80004002, "no such interface supported")                              \
    X(E_POINTER, 0x80004003, "invalid pointer")                                              \
    X(E_ABORT, 0x80004004, "operation aborted")                                              \
    X(E_FAIL, 0x80004005, "unspecified failure")                                             \
    X(E_UNEXPECTED, 0x8000FFFF, "catastrophic failure")                                      \
    X(E_OUTOFMEMORY, 0x8007000E, "out of memory")                                            \
    X(E_INVALIDARG, 0x80070057, "invalid argument")                                          \
    X(E_FILENOTFOUND, 0x80070002, "file not found")                                          \
    X(E_ACCESSDENIED, 0x80070005, "access denied")                                           \
    X(E_BADEXEFORMAT, 0x800700C1, "not a valid library file")                                \
    X(CLASS_E_NOAGGREGATION, 0x80040110, "class does not support aggregation")               \
    X(CLASS_E_CLASSNOTAVAILABLE, 0x80040111, "class not available")                          \
    X(REGDB_E_CLASSNOTREG, 0x80040154, "class not registered")                               \
    X(REGDB_E_WRITEREGDB, 0x80040007, "could not write the registration store")              \
    X(DISP_E_TYPEMISMATCH, 0x80020005, "type mismatch")                                      \
    X(DISP_E_OVERFLOW, 0x8002000A, "out of present range")                                   \
    X(CTL_E_OVERFLOW, 0x800A0006, "Overflow")                                                \
    X(CTL_E_SUBSCRIPTOUTOFRANGE, 0x800A0009, "Subscript out of range")                      \
    X(CTL_E_DIVISIONBYZERO, 0x800A000B, "Division by zero")                                  \
    X(CTL_E_TYPEMISMATCH, 0x800A000D, "Type mismatch")                                       \
    X(CTL_E_OBJECTNOTSET, 0x800A005B, "Object variable or With block variable not set")     \
    X(CTL_E_INVALIDPROCEDURECALL, 0x800A0005, "Invalid procedure call or argument")

// Failure values such as 0x80004005 do not fit a signed 32-bit integer. The inner cast fixes the
// 32-bit pattern and the outer one wraps it to a negative number, here -2147467259, which is what
// makes Failed true for it.
#define QZ_DECLARE_HRESULT(name, value, message) \
    constexpr HRESULT name = static_cast<HRESULT>(static_cast<uint32_t>(value));
// The table puts no separator between rows, so the macro passed in has to end each item itself:
// this one with a semicolon, a macro that fills an array with a comma.
QZ_HRESULT_TABLE(QZ_DECLARE_HRESULT)
#undef QZ_DECLARE_HRESULT

// Name of a known code ("E_INVALIDARG"), or empty.
std::string_view HResultName(HRESULT hr);
// Default message of a known code, or empty.
std::string_view HResultMessage(HRESULT hr);
// The code in hexadecimal: "0x80070057".
std::string HResultHex(HRESULT hr);
// The code in hexadecimal, with its default message when known: "0x80070057 (invalid argument)".
std::string HResultText(HRESULT hr);

}  // namespace qz
