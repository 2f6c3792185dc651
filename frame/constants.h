// The frame's constants: item kinds, classes, handlings, types, data kinds, operations, response types.
#pragma once
#include <cstdint>

namespace qz::frame {

enum ItemKind : int32_t {
#define QZ_KIND(Kind, Value, ...) Kind = Value,
#include "frame/kinds.def"
#undef QZ_KIND
};
constexpr int32_t kItemKindCount = 0
#define QZ_KIND(...) +1
#include "frame/kinds.def"
#undef QZ_KIND
    ;

enum VarClass : int32_t {
    CLASS_INPUT = 0,
    CLASS_COMPUTATION = 1,
    CLASS_CORRECTION = 2,
    CLASS_LOCAL_DISPLAY = 3,
    CLASS_ANALOG_OUTPUT = 4,
    CLASS_FREQUENCY = 5,
    CLASS_DISCRETE = 6,
    CLASS_HART = 7,
    CLASS_DEVICE = 8,
    CLASS_DYNAMIC = 9,
    CLASS_DIAGNOSTIC = 10,
    CLASS_SERVICE = 11,
    CLASS_LOCAL = 12,
};
constexpr int32_t kClassCount = 13;

enum Handling : int32_t { HANDLING_WRITE = 0, HANDLING_READ = 1 };

enum TypeCode : int32_t {
    TYPE_FLOAT = 0,
    TYPE_UNSIGNED_INTEGER = 3,
    TYPE_ENUMERATED = 4,
    TYPE_BIT_ENUMERATED = 5,
    TYPE_INDEX = 6,
    TYPE_ASCII = 7,
    TYPE_PACKED_ASCII = 8,
    TYPE_DATE = 11,
};

enum DataKind : int32_t { DATA_CONSTANT = 0, DATA_REFERENCE = 1 };

enum Operation : int32_t { OPERATION_READ = 0, OPERATION_WRITE = 1, OPERATION_COMMAND = 2 };

enum ResponseType : int32_t {
    SUCCESS = 0,
    DATA_ENTRY_WARNING = 1,
    MISC_WARNING = 2,
    DATA_ENTRY_ERROR = 3,
    MODE_ERROR = 4,
    PROCESS_ERROR = 5,
    MISC_ERROR = 6,
};

enum MenuQualifier : int32_t { DISPLAY_VALUE = 0, READ_ONLY = 1 };

// Status-class members of a bit entry.
enum StatusClassIndex : int32_t {
    STATUS_HARDWARE = 0,
    STATUS_SOFTWARE = 1,
    STATUS_MISC = 5,
    STATUS_CORRECTABLE = 9,
    STATUS_MORE = 13,
    STATUS_IGNORE_IN_TEMPORARY_MASTER = 15,
};
// Kinds and flags of the output classes of a bit entry.
enum OutputKind : int32_t { OUTPUT_DV = 0, OUTPUT_AO = 2 };
enum OutputFlag : int32_t { OUTPUT_MANUAL = 0, OUTPUT_BAD = 1 };

// Status buffers of method runs: response code at index 0.
constexpr int32_t STATUS_SIZE = 3;
constexpr int32_t STATUS_RESPONSE_CODE = 0;
constexpr int32_t XMTR_STATUS_SIZE = 25;

// Error-policy actions of method runs: the frame leaves response codes and status bits to the body.
constexpr int32_t ACTION_IGNORE = 0;

const char* ItemKindName(int32_t kind);  // "variable", "command", ...; "unknown" otherwise

}  // namespace qz::frame
