// Tests of the bit shifts of Integer, Long and Byte variants and of their "wrong data type" error.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/object.h"
#include "support/binary_shift.h"

namespace qz {

// Readable variants in failure messages.
static void PrintTo(const Variant& v, std::ostream* os) {
    *os << "vt=" << v.ValueType();
    // Types without a case print only their number, so a string or a boolean shows its type in a
    // failure message but not its content.
    switch (v.ValueType()) {
    case VT_I2: *os << " " << v.GetI2(); return;
    case VT_I4: *os << " " << v.GetI4(); return;
    // Widened to int because a stream writes an unsigned 8-bit value as a character; 200 is to
    // appear as the number 200.
    case VT_UI1: *os << " " << int{v.GetUI1()}; return;
    case VT_R8: *os << " " << v.GetR8(); return;
    default: return;
    }
}

namespace binary_shift_test {
namespace {

// Lets a table row hold the function to call as data; Call turns it back into the real call.
enum class Fn { L, R };

// Passes value and count on unchanged and catches nothing, so an error raised by the shift reaches
// ErrorOf or fails the test that called it.
Variant Call(Fn fn, const Variant& value, int32_t count) {
    switch (fn) {
    case Fn::L: return BinaryShift::LShift(value, count);
    case Fn::R: return BinaryShift::RShift(value, count);
    }
    // Reached only for a value outside the enumerators; it gives every path a return value.
    return {};
}

// One row of the value table. The name also becomes part of the GoogleTest test name, so it must
// be unique and use only letters, digits and underscores.
struct ShiftCase {
    const char* name;
    Fn fn;
    Variant value;
    int32_t count;
    Variant expected;  // with its type
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as ShiftCase. It shows a row by its name.
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

// The one count whose negation does not fit in int32_t: 2147483648 is one more than the maximum.
// Reversing the direction by a plain sign change would overflow here.
constexpr int32_t kMinCount = std::numeric_limits<int32_t>::min();
// The same number as kMinCount, used as a value: the Long with only its top bit set, which is what
// 1 shifted left by 31 gives.
constexpr int32_t kMinI4 = std::numeric_limits<int32_t>::min();

// Results keep the width of the input type. Left: Integer 3 by 15 is 0x18000, of which the low 16
// bits, 0x8000, remain: -32768. Right shifts fill with zeros, not the sign: Integer -1 is 0xFFFF,
// and by 1 becomes 0x7FFF, 32767. A count equal to the width or larger gives 0.
const ShiftCase kShiftCases[] = {
    // left, Integer
    {"L_I2_1_by_15", Fn::L, Variant::I2(1), 15, Variant::I2(-32768)},
    {"L_I2_16384_by_1", Fn::L, Variant::I2(16384), 1, Variant::I2(-32768)},
    {"L_I2_minus1_by_1", Fn::L, Variant::I2(-1), 1, Variant::I2(-2)},
    {"L_I2_32767_by_1", Fn::L, Variant::I2(32767), 1, Variant::I2(-2)},
    {"L_I2_3_by_15_drops_high_bit", Fn::L, Variant::I2(3), 15, Variant::I2(-32768)},
    {"L_I2_1_by_16", Fn::L, Variant::I2(1), 16, Variant::I2(0)},
    // left, Long
    {"L_I4_1_by_31", Fn::L, Variant::I4(1), 31, Variant::I4(kMinI4)},
    {"L_I4_1_by_32", Fn::L, Variant::I4(1), 32, Variant::I4(0)},
    {"L_I4_1_by_1", Fn::L, Variant::I4(1), 1, Variant::I4(2)},
    {"L_I4_minus1_by_1000", Fn::L, Variant::I4(-1), 1000, Variant::I4(0)},
    // left, Byte
    {"L_UI1_255_by_1", Fn::L, Variant::UI1(255), 1, Variant::UI1(254)},
    {"L_UI1_128_by_1", Fn::L, Variant::UI1(128), 1, Variant::UI1(0)},
    {"L_UI1_1_by_7", Fn::L, Variant::UI1(1), 7, Variant::UI1(128)},
    {"L_UI1_1_by_8", Fn::L, Variant::UI1(1), 8, Variant::UI1(0)},
    // right, Integer: logical
    {"R_I2_minus1_by_1", Fn::R, Variant::I2(-1), 1, Variant::I2(32767)},
    {"R_I2_minus32768_by_15", Fn::R, Variant::I2(-32768), 15, Variant::I2(1)},
    {"R_I2_minus32768_by_1", Fn::R, Variant::I2(-32768), 1, Variant::I2(16384)},
    {"R_I2_7_by_1", Fn::R, Variant::I2(7), 1, Variant::I2(3)},
    {"R_I2_3_by_2", Fn::R, Variant::I2(3), 2, Variant::I2(0)},
    {"R_I2_minus1_by_16", Fn::R, Variant::I2(-1), 16, Variant::I2(0)},
    // right, Long and Byte
    {"R_I4_minus1_by_31", Fn::R, Variant::I4(-1), 31, Variant::I4(1)},
    {"R_I4_minus2_by_1", Fn::R, Variant::I4(-2), 1, Variant::I4(2147483647)},
    {"R_I4_minus1_by_32", Fn::R, Variant::I4(-1), 32, Variant::I4(0)},
    {"R_UI1_255_by_7", Fn::R, Variant::UI1(255), 7, Variant::UI1(1)},
    {"R_UI1_200_by_3", Fn::R, Variant::UI1(200), 3, Variant::UI1(25)},
    {"R_UI1_255_by_8", Fn::R, Variant::UI1(255), 8, Variant::UI1(0)},
    // a negative count shifts the other way
    {"R_I2_5_by_minus1", Fn::R, Variant::I2(5), -1, Variant::I2(10)},
    {"L_I2_10_by_minus1", Fn::L, Variant::I2(10), -1, Variant::I2(5)},
    {"L_I4_minus1_by_minus31", Fn::L, Variant::I4(-1), -31, Variant::I4(1)},
    {"R_UI1_1_by_minus8", Fn::R, Variant::UI1(1), -8, Variant::UI1(0)},
    // D22: the most negative count is a shift by at least the width
    {"L_I2_minus1_by_min", Fn::L, Variant::I2(-1), kMinCount, Variant::I2(0)},
    {"R_I4_minus1_by_min", Fn::R, Variant::I4(-1), kMinCount, Variant::I4(0)},
    {"L_UI1_255_by_min", Fn::L, Variant::UI1(255), kMinCount, Variant::UI1(0)},
    // a count of 0 copies the value, whatever its type
    {"L_R8_by_0", Fn::L, Variant::R8(1.5), 0, Variant::R8(1.5)},
    {"R_R8_by_0", Fn::R, Variant::R8(1.5), 0, Variant::R8(1.5)},
    {"L_string_by_0", Fn::L, Variant::Str(BStr(u"x")), 0, Variant::Str(BStr(u"x"))},
    {"R_null_by_0", Fn::R, Variant::Null(), 0, Variant::Null()},
    {"L_empty_by_0", Fn::L, Variant(), 0, Variant()},
    {"L_bool_by_0", Fn::L, Variant::Bool(true), 0, Variant::Bool(true)},
    {"R_I2_by_0", Fn::R, Variant::I2(-7), 0, Variant::I2(-7)},
};

class BinaryShiftCases : public testing::TestWithParam<ShiftCase> {};

TEST_P(BinaryShiftCases, GivesTheExpectedValueAndType) {
    const ShiftCase& c = GetParam();
    Variant result = Call(c.fn, c.value, c.count);
    // The type has its own check, so a Long 254 where a Byte 254 is due fails here whatever the
    // equality of variants takes into account.
    EXPECT_EQ(result.Type(), c.expected.Type());
    EXPECT_EQ(result, c.expected);
}

TEST_P(BinaryShiftCases, ShiftsTheValueAReferenceHolds) {
    const ShiftCase& c = GetParam();
    // A copy is needed because the row is const and shared by the tests; the reference points at
    // this local, which outlives the call.
    Variant target = c.value;
    Variant result = Call(c.fn, Variant::Ref(target), c.count);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(target, c.value);  // the value is never changed
}

// Each row runs once through both tests of the fixture, so a new row covers the value and the
// reference form together.
INSTANTIATE_TEST_SUITE_P(Table, BinaryShiftCases, testing::ValuesIn(kShiftCases),
                         [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

TEST(BinaryShift, MaskWalkOfEightBits) {
    // A Long mask starting at 1 doubles on each step and ends the walk at 256.
    for (int32_t mask = 1; mask <= 128; mask *= 2) {
        // Checks every step alone, from 1 to 128, so a failure names the mask at which it
        // happened.
        SCOPED_TRACE(mask);
        EXPECT_EQ(BinaryShift::LShift(Variant::I4(mask), 1), Variant::I4(mask * 2));
    }
    // Here each result is the next input, so the type as well as the value must survive the
    // repeated shifts.
    Variant mask = Variant::I4(1);
    int steps = 0;
    // Only the growth of the mask ends this loop: 1, 2, 4 and so on reach 256 after eight shifts.
    while (Variant::Compare(mask, Variant::I4(256)) < 0) {
        mask = BinaryShift::LShift(mask, 1);
        ++steps;
    }
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(mask, Variant::I4(256));
}

TEST(BinaryShift, CountZeroOfAReferenceGivesItsValue) {
    Variant target = Variant::R8(2.5);
    Variant result = BinaryShift::LShift(Variant::Ref(target), 0);
    // The table's reference test compares values only; this checks that the type is that of the
    // value referred to.
    EXPECT_EQ(result.Type(), VT_R8);
    EXPECT_EQ(result, Variant::R8(2.5));
}

// ---- The "wrong data type" error -----------------------------------------------------------

class TestObject : public Implements<TestObject, IDispatch> {
public:
    static constexpr const char* kClassName = "BinaryShiftTestObject";
    // A count of 0 with S_OK is how IDispatch says that it offers no type information. The object
    // serves only as a value for the two object rows below.
    HRESULT GetTypeInfoCount(uint32_t* count) override {
        *count = 0;
        return S_OK;
    }
};

// The name is only trace text here, so it may hold blanks and commas. The source is the function
// the error must name, which is not always the one called.
struct ErrorCase {
    const char* name;
    Fn fn;
    Variant value;
    int32_t count;
    const char16_t* source;
};

// An empty result means that the shift raised nothing. Exceptions other than ComError pass through
// and fail the test.
std::optional<ErrorInfo> ErrorOf(Fn fn, const Variant& value, int32_t count) {
    try {
        Call(fn, value, count);
    } catch (const ComError& e) {
        return e.Info();
    }
    return std::nullopt;
}

TEST(BinaryShift, RefusedTypesRaiseWrongDataType) {
    const char16_t* left = u"BinaryShift.LShift";
    const char16_t* right = u"BinaryShift.RShift";
    Variant text = Variant::Str(BStr(u"1"));
    // The source follows the direction actually shifted: RShift by -1 is a left shift and names
    // LShift. Every count is nonzero, since 0 copies a value of any type. The row by 100 shows
    // that the type is refused even where a number would simply become 0.
    std::vector<ErrorCase> cases = {
        {"string, LShift by 1", Fn::L, text, 1, left},
        {"string, RShift by -1 names LShift", Fn::R, text, -1, left},
        {"string, RShift by 1", Fn::R, text, 1, right},
        {"string, LShift by -1 names RShift", Fn::L, text, -1, right},
        {"string, LShift by the most negative count names RShift", Fn::L, text, kMinCount, right},
        {"string, RShift by the most negative count names LShift", Fn::R, text, kMinCount, left},
        {"string, LShift beyond the width", Fn::L, text, 100, left},
        {"null string", Fn::L, Variant::Str(BStr::Null()), 1, left},
        {"boolean", Fn::L, Variant::Bool(true), 1, left},
        {"R8", Fn::R, Variant::R8(2.0), 1, right},
        {"R4", Fn::L, Variant::R4(2.0f), 3, left},
        {"empty", Fn::L, Variant(), 1, left},
        {"null", Fn::R, Variant::Null(), 2, right},
        {"object", Fn::L, Variant::Unknown(TestObject::Make()), 1, left},
        {"dispatch object", Fn::R, Variant::Dispatch(TestObject::Make()), 1, right},
        {"array", Fn::L, Variant::ArrayI4({1, 2}), 1, left},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool byReference : {false, true}) {
            SCOPED_TRACE(byReference ? "by reference" : "by value");
            Variant target = c.value;
            std::optional<ErrorInfo> error = ErrorOf(c.fn, byReference ? Variant::Ref(target) : c.value, c.count);
            // Has to be an ASSERT: the lines below dereference the optional. A failure ends the
            // whole test, leaving later rows unchecked.
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->number, static_cast<HRESULT>(0x80070057u));
            // The same code as a signed decimal: 0x80070057 is 2147942487, less 4294967296 gives
            // -2147024809.
            EXPECT_EQ(error->number, -2147024809);
            EXPECT_EQ(error->source, c.source);
            EXPECT_EQ(error->description, u"wrong data type");
        }
    }
}

}  // namespace
}  // namespace binary_shift_test
}  // namespace qz
