// Tests of the variant: conversions, comparison, arithmetic, references and equality.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/object.h"
#include "platform/variant.h"

namespace qz {

// Readable variants in failure messages.
static void PrintTo(const Variant& v, std::ostream* os) {
    *os << "vt=" << v.Type();
    // For a reference the two types differ, so a reference to an I2 prints both, joined by an
    // arrow. A plain variant prints one number.
    if (v.Type() != v.ValueType()) *os << "->" << v.ValueType();
    // The switch uses the type of the value, not of the variant, so a reference prints its
    // target's content. The getters below require the exact type but follow references, so each
    // case may call the getter of its own type.
    switch (v.ValueType()) {
    // These kinds have no printable content here; the type number already written has to identify
    // them.
    case VT_EMPTY:
    case VT_NULL:
    case VT_UNKNOWN:
    case VT_DISPATCH: return;
    // Equality tells the null string from the empty one, so a failure message must too: the first
    // prints the word null, the second a pair of quotes.
    case VT_BSTR: *os << (v.GetStr().IsNull() ? " null" : " \"" + v.GetStr().Utf8() + "\""); return;
    case VT_R4: *os << " " << v.GetR4(); return;
    case VT_R8: *os << " " << v.GetR8(); return;
    // Going through ToStr prints a UI1 as a number, where streaming the byte itself could print a
    // character, and a Boolean as True or False.
    case VT_I2:
    case VT_I4:
    case VT_UI1:
    case VT_BOOL: *os << " " << v.ToStr().Utf8(); return;
    // Arrays land here, since their type is VT_ARRAY combined with the element type. Two unequal
    // arrays of I4 therefore look the same in a message.
    default: return;
    }
}

namespace variant_test {
namespace {

// The number of the ComError that f raises, or S_OK.
template <class F>
HRESULT ErrorOf(F&& f) {
    // Only ComError is turned into a number. Any other exception leaves this function, and the
    // test framework reports it as a failure of the test.
    try {
        f();
    } catch (const ComError& e) {
        return e.Number();
    }
    // Returning S_OK for a normal end lets a table hold success and failure in one column and
    // check both with the same EXPECT_EQ.
    return S_OK;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// Smallest object the tests can put into a variant. They use its identity and the fact that it is
// not a number, a string or an array; no test calls a method on it.
class TestObject : public Implements<TestObject, IDispatch> {
public:
    static constexpr const char* kClassName = "TestObject";
    // A count of zero tells a caller that the object offers no type information.
    HRESULT GetTypeInfoCount(uint32_t* count) override {
        *count = 0;
        return S_OK;
    }
};

// Each call makes a new object, so two results are not equal to each other. Tests that need the
// same object twice must keep a pointer, as the equality table does.
Variant AnObject() { return Variant::Unknown(TestObject::Make()); }
// Even u"" gives a string that is empty but not null. A null string has to be built with
// BStr::Null(), and several tables depend on the difference.
Variant S(const char16_t* text) { return Variant::Str(BStr(text)); }

// ---- Error numbers -------------------------------------------------------------------------

TEST(VariantErrors, NumbersAreTheRuntimes) {
    // The literals have the top bit set and are written as unsigned; the cast gives them the type
    // of the constants, so that both sides compare as HRESULT.
    EXPECT_EQ(CTL_E_OVERFLOW, static_cast<HRESULT>(0x800A0006u));
    EXPECT_EQ(CTL_E_DIVISIONBYZERO, static_cast<HRESULT>(0x800A000Bu));
    EXPECT_EQ(CTL_E_TYPEMISMATCH, static_cast<HRESULT>(0x800A000Du));
}

// ---- Conversions to integers -----------------------------------------------------------------

struct IntegerCase {
    // Shown through SCOPED_TRACE when a check fails; it is the way to find the failing row.
    const char* name;
    Variant input;
    // Wide enough for the results of ToI2, ToI4 and ToUI1, so the three tests share one row type.
    // Rows that expect an error put 0 here, and it is not read.
    int64_t expected;
    HRESULT error;  // S_OK when the conversion succeeds
};

// Runs each row through convert, a callable that takes a Variant and returns the integer widened
// to 64 bits. The checks are EXPECT and not ASSERT, so one bad row does not hide the rows after
// it.
template <class Convert>
void CheckIntegerCases(const std::vector<IntegerCase>& cases, Convert convert) {
    for (const IntegerCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.error == S_OK) {
            // Set inside the lambda, so it stays 0 if the conversion raises. The check of the
            // value still runs then and may add a second failure to the same row.
            int64_t actual = 0;
            EXPECT_EQ(ErrorOf([&] { actual = convert(c.input); }), S_OK);
            EXPECT_EQ(actual, c.expected);
        } else {
            // The converted value is dropped: in these rows the error number is the whole result.
            EXPECT_EQ(ErrorOf([&] { convert(c.input); }), c.error);
        }
    }
}

// Fixes the order of the steps: round first, halves to the even neighbour, then check the range.
// So 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and overflows, and -32768.5 becomes
// -32768 and still fits.
TEST(VariantConversion, ToI2) {
    // The string rows separate two failures. Text that is not wholly a number, such as 12abc, is a
    // type mismatch; a well-formed number that is too large, such as 32768 or 1e400, is an
    // overflow. Blanks are accepted around the number but not inside it.
    std::vector<IntegerCase> cases = {
        {"empty is 0", Variant(), 0, S_OK},
        {"0.5 to even 0", Variant::R8(0.5), 0, S_OK},
        {"1.5 to even 2", Variant::R8(1.5), 2, S_OK},
        {"2.5 to even 2", Variant::R8(2.5), 2, S_OK},
        {"3.5 to even 4", Variant::R8(3.5), 4, S_OK},
        {"-2.5 to even -2", Variant::R8(-2.5), -2, S_OK},
        {"-3.5 to even -4", Variant::R8(-3.5), -4, S_OK},
        {"2.4999 down", Variant::R8(2.4999), 2, S_OK},
        {"2.5001 up", Variant::R8(2.5001), 3, S_OK},
        {"-2.5001 down", Variant::R8(-2.5001), -3, S_OK},
        {"R4 1.5 to even 2", Variant::R4(1.5f), 2, S_OK},
        {"32767.0 fits", Variant::R8(32767.0), 32767, S_OK},
        {"32767.4 rounds into range", Variant::R8(32767.4), 32767, S_OK},
        {"32767.5 rounds to 32768", Variant::R8(32767.5), 0, CTL_E_OVERFLOW},
        {"-32768.5 rounds to even -32768", Variant::R8(-32768.5), -32768, S_OK},
        {"-32768.6 rounds to -32769", Variant::R8(-32768.6), 0, CTL_E_OVERFLOW},
        {"infinity", Variant::R8(kInf), 0, CTL_E_OVERFLOW},
        {"I4 32767", Variant::I4(32767), 32767, S_OK},
        {"I4 32768", Variant::I4(32768), 0, CTL_E_OVERFLOW},
        {"I4 -32768", Variant::I4(-32768), -32768, S_OK},
        {"I4 -32769", Variant::I4(-32769), 0, CTL_E_OVERFLOW},
        {"UI1 255", Variant::UI1(255), 255, S_OK},
        {"true is -1", Variant::Bool(true), -1, S_OK},
        {"false is 0", Variant::Bool(false), 0, S_OK},
        {"blanks around a number", S(u"  12 "), 12, S_OK},
        {"negative string", S(u"-7"), -7, S_OK},
        {"string 2.5 to even", S(u"2.5"), 2, S_OK},
        {"string with exponent", S(u"1e3"), 1000, S_OK},
        {"string 32768", S(u"32768"), 0, CTL_E_OVERFLOW},
        {"string beyond a double", S(u"1e400"), 0, CTL_E_OVERFLOW},
        {"letters", S(u"abc"), 0, CTL_E_TYPEMISMATCH},
        {"empty string", S(u""), 0, CTL_E_TYPEMISMATCH},
        {"blanks only", S(u"   "), 0, CTL_E_TYPEMISMATCH},
        {"null string", Variant::Str(BStr::Null()), 0, CTL_E_TYPEMISMATCH},
        {"number then letters", S(u"12abc"), 0, CTL_E_TYPEMISMATCH},
        {"blank inside", S(u"1 2"), 0, CTL_E_TYPEMISMATCH},
        {"null", Variant::Null(), 0, CTL_E_TYPEMISMATCH},
        {"object", AnObject(), 0, CTL_E_TYPEMISMATCH},
        {"array", Variant::ArrayI4({1}), 0, CTL_E_TYPEMISMATCH},
    };
    // The braces reject a narrowing conversion at compile time, so the cast to 64 bits cannot
    // silently change the result under test.
    CheckIntegerCases(cases, [](const Variant& v) { return int64_t{v.ToI2()}; });
}

// The same rounding at the limits of 32 bits, where a double still holds halves exactly.
// 2147483647.5 lies between an odd and an even integer and goes to the even 2147483648, which
// overflows; 2147483646.5 goes down to 2147483646.
TEST(VariantConversion, ToI4) {
    // The minimum is written with LL because 2147483648 does not fit a 32-bit int, and the minus
    // sign is applied only after the literal has its type.
    std::vector<IntegerCase> cases = {
        {"empty is 0", Variant(), 0, S_OK},
        {"I2 -32768", Variant::I2(-32768), -32768, S_OK},
        {"max as double", Variant::R8(2147483647.0), 2147483647, S_OK},
        {"max + 0.5 rounds to even 2^31", Variant::R8(2147483647.5), 0, CTL_E_OVERFLOW},
        {"max - 0.5 rounds to even", Variant::R8(2147483646.5), 2147483646, S_OK},
        {"min - 0.5 rounds to even min", Variant::R8(-2147483648.5), -2147483648LL, S_OK},
        {"min - 1", Variant::R8(-2147483649.0), 0, CTL_E_OVERFLOW},
        {"string min", S(u"-2147483648"), -2147483648LL, S_OK},
        {"string max + 1", S(u"2147483648"), 0, CTL_E_OVERFLOW},
        {"true is -1", Variant::Bool(true), -1, S_OK},
        {"letters", S(u"x1"), 0, CTL_E_TYPEMISMATCH},
        {"null", Variant::Null(), 0, CTL_E_TYPEMISMATCH},
    };
    CheckIntegerCases(cases, [](const Variant& v) { return int64_t{v.ToI4()}; });
}

// The target is unsigned, so a negative value fails, but only if it is still negative after
// rounding: -0.5 becomes 0 and passes, -0.51 becomes -1 and overflows. True counts as -1 and so
// overflows here, although ToI2 accepts it.
TEST(VariantConversion, ToUI1) {
    std::vector<IntegerCase> cases = {
        {"empty is 0", Variant(), 0, S_OK},
        {"I2 255", Variant::I2(255), 255, S_OK},
        {"I2 256", Variant::I2(256), 0, CTL_E_OVERFLOW},
        {"I2 -1", Variant::I2(-1), 0, CTL_E_OVERFLOW},
        {"254.5 to even 254", Variant::R8(254.5), 254, S_OK},
        {"255.5 rounds to 256", Variant::R8(255.5), 0, CTL_E_OVERFLOW},
        {"-0.5 rounds to 0", Variant::R8(-0.5), 0, S_OK},
        {"-0.51 rounds to -1", Variant::R8(-0.51), 0, CTL_E_OVERFLOW},
        {"true is -1", Variant::Bool(true), 0, CTL_E_OVERFLOW},
        {"string 255", S(u"255"), 255, S_OK},
        {"letters", S(u"ff"), 0, CTL_E_TYPEMISMATCH},
    };
    CheckIntegerCases(cases, [](const Variant& v) { return int64_t{v.ToUI1()}; });
}

TEST(VariantConversion, ToR8) {
    // A row type of its own, because the expected value may have a fraction that the shared
    // integer row could not hold.
    struct Case {
        const char* name;
        Variant input;
        double expected;
        HRESULT error;
    };
    // The string rows set the accepted grammar: blanks including tabs, a sign, a point at either
    // end, and an exponent with digits. The hexadecimal, inf and nan rows matter because the C
    // library's strtod accepts those forms, so a plain call to it would not pass.
    std::vector<Case> cases = {
        {"empty is 0", Variant(), 0, S_OK},
        {"I4 exactly", Variant::I4(-2147483647 - 1), -2147483648.0, S_OK},
        {"UI1", Variant::UI1(200), 200, S_OK},
        {"true is -1", Variant::Bool(true), -1, S_OK},
        {"R4 widened", Variant::R4(0.25f), 0.25, S_OK},
        {"blanks, sign, exponent", S(u" -1.25e2 "), -125, S_OK},
        {"tab blanks", S(u"\t3\t"), 3, S_OK},
        {"plus sign", S(u"+3"), 3, S_OK},
        {"leading point", S(u".5"), 0.5, S_OK},
        {"trailing point", S(u"5."), 5, S_OK},
        {"point alone", S(u"."), 0, CTL_E_TYPEMISMATCH},
        {"exponent without digits", S(u"1e"), 0, CTL_E_TYPEMISMATCH},
        {"sign alone", S(u"-"), 0, CTL_E_TYPEMISMATCH},
        {"two points", S(u"1.2.3"), 0, CTL_E_TYPEMISMATCH},
        {"hexadecimal prefix", S(u"0x10"), 0, CTL_E_TYPEMISMATCH},
        {"infinity word", S(u"inf"), 0, CTL_E_TYPEMISMATCH},
        {"nan word", S(u"nan"), 0, CTL_E_TYPEMISMATCH},
        {"null", Variant::Null(), 0, CTL_E_TYPEMISMATCH},
        {"object", AnObject(), 0, CTL_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double actual = 0;
        EXPECT_EQ(ErrorOf([&] { actual = c.input.ToR8(); }), c.error);
        if (c.error == S_OK) {
            // An exact comparison works because the expected values, such as 0.25 and -125, have
            // exact binary forms. A new row with a value like 0.1 needs more care.
            EXPECT_EQ(actual, c.expected);
        }
    }
}

// D3: a Double beyond the float range is an overflow when narrowed, a text a type mismatch.
TEST(VariantConversion, ToR4ChecksTheFloatRange) {
    EXPECT_EQ(Variant::R8(0.5).ToR4(), 0.5f);
    // The double nearest to -1e30 must narrow to the same float as the literal; a loss of
    // precision is not an error.
    EXPECT_EQ(Variant::R8(-1e30).ToR4(), -1e30f);
    // The largest float is about 3.4e38, so 1e39 is an ordinary double that has no finite float.
    EXPECT_EQ(ErrorOf([] { Variant::R8(1e39).ToR4(); }), CTL_E_OVERFLOW);
    EXPECT_EQ(ErrorOf([] { Variant::R8(-1e39).ToR4(); }), CTL_E_OVERFLOW);
    EXPECT_EQ(ErrorOf([] { S(u"x").ToR4(); }), CTL_E_TYPEMISMATCH);
}

TEST(VariantConversion, ToBool) {
    EXPECT_FALSE(Variant().ToBool());
    EXPECT_FALSE(Variant::I2(0).ToBool());
    // Any non-zero number counts as true, not just the -1 that true itself converts to.
    EXPECT_TRUE(Variant::I4(2).ToBool());
    // The test against zero is made without rounding first: 0.1 is true, although rounding it to
    // an integer would give 0.
    EXPECT_TRUE(Variant::R8(0.1).ToBool());
    EXPECT_TRUE(S(u"True").ToBool());
    EXPECT_FALSE(S(u"false").ToBool());
    // A string may hold either one of the two words or a number, which is then tested against
    // zero. Other text, such as yes below, is a type mismatch.
    EXPECT_FALSE(S(u"0").ToBool());
    EXPECT_EQ(ErrorOf([] { S(u"yes").ToBool(); }), CTL_E_TYPEMISMATCH);
    EXPECT_EQ(ErrorOf([] { Variant::Null().ToBool(); }), CTL_E_TYPEMISMATCH);
}

TEST(VariantConversion, ToStr) {
    EXPECT_EQ(Variant().ToStr(), BStr::Empty());  // "" and not the null string
    EXPECT_EQ(Variant::I2(-5).ToStr(), BStr(u"-5"));
    // The minimum is written as a subtraction because 2147483648 is not a valid int literal to
    // negate. It also catches a formatter that negates the value first, which would overflow.
    EXPECT_EQ(Variant::I4(-2147483647 - 1).ToStr(), BStr(u"-2147483648"));
    EXPECT_EQ(Variant::UI1(255).ToStr(), BStr(u"255"));
    // A Boolean becomes a word here, while the numeric conversions turn the same value into -1.
    EXPECT_EQ(Variant::Bool(true).ToStr(), BStr(u"True"));
    EXPECT_EQ(Variant::Bool(false).ToStr(), BStr(u"False"));
    EXPECT_EQ(Variant::R8(2.5).ToStr(), BStr(u"2.5"));
    EXPECT_EQ(S(u"abc").ToStr(), BStr(u"abc"));
    EXPECT_EQ(ErrorOf([] { Variant::Null().ToStr(); }), CTL_E_TYPEMISMATCH);
    EXPECT_EQ(ErrorOf([] { AnObject().ToStr(); }), CTL_E_TYPEMISMATCH);
}

// Getters read and do not convert: an I4 of 7 fails GetI2 although 7 would fit. Code that accepts
// several types has to use the To functions instead.
TEST(VariantAccess, GettersRequireTheExactType) {
    EXPECT_EQ(Variant::I2(7).GetI2(), 7);
    EXPECT_EQ(ErrorOf([] { Variant::I4(7).GetI2(); }), CTL_E_TYPEMISMATCH);
    EXPECT_EQ(ErrorOf([] { Variant::I2(7).GetI4(); }), CTL_E_TYPEMISMATCH);
    // Contrast with ToStr, which turns the same empty variant into an empty string.
    EXPECT_EQ(ErrorOf([] { Variant().GetStr(); }), CTL_E_TYPEMISMATCH);
    EXPECT_EQ(ErrorOf([] { Variant::I4(1).GetObject(); }), CTL_E_TYPEMISMATCH);
    EXPECT_EQ(ErrorOf([] { Variant::I4(1).GetArrayI4(); }), CTL_E_TYPEMISMATCH);
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(Variant::ArrayI4({4, 5}).GetArrayI4(), (std::vector<int32_t>{4, 5}));
    // An array without elements keeps its array type and does not turn into an empty variant.
    EXPECT_EQ(Variant::ArrayI4({}).Type(), VT_ARRAY | VT_I4);
}

TEST(VariantAccess, IsNumeric) {
    // The answer depends on the type and not on the value, so zeros serve as well as other
    // numbers. Boolean counts as numeric.
    for (const Variant& v : {Variant::I2(0), Variant::I4(0), Variant::R4(0), Variant::R8(0), Variant::UI1(0),
                             Variant::Bool(false)})
        EXPECT_TRUE(v.IsNumeric()) << v.Type();
    // A string of digits and an empty variant are not numeric here, although arithmetic accepts
    // both as operands. IsNumeric therefore does not tell whether an addition will succeed.
    for (const Variant& v : {Variant(), Variant::Null(), S(u"1"), AnObject(), Variant::ArrayI4({1})})
        EXPECT_FALSE(v.IsNumeric()) << v.Type();
}

// ---- Comparison ----------------------------------------------------------------------------

struct CompareCase {
    const char* name;
    Variant a;
    Variant b;
    // The sign of a relative to b: -1, 0 or 1. Rows that expect an error put 0, which is not read.
    int expected;
    HRESULT error;
};

// The pair of types picks the rule. Two strings compare as text, so 10 is below 9; a number
// against a string compares by value, so 10 is above 9, and text that is no number raises a
// mismatch. Empty adapts to the other side: it is 0 against a number and the empty string against
// a string.
TEST(VariantCompare, Table) {
    // Two rows are easy to misread. U+10000 is stored in UTF-16 as a pair starting with 0xD800,
    // which is below 0xFFFF, so it sorts first. The null and the empty string are equal here,
    // while operator== keeps them apart.
    std::vector<CompareCase> cases = {
        {"I2 and R8 equal", Variant::I2(1), Variant::R8(1.0), 0, S_OK},
        {"I4 above I2", Variant::I4(2), Variant::I2(1), 1, S_OK},
        {"UI1 255 above I2 -1", Variant::UI1(255), Variant::I2(-1), 1, S_OK},
        {"R4 and R8 equal", Variant::R4(1.5f), Variant::R8(1.5), 0, S_OK},
        {"I4 below R8 by a fraction", Variant::I4(2), Variant::R8(2.25), -1, S_OK},
        {"true is -1", Variant::Bool(true), Variant::I2(-1), 0, S_OK},
        {"true below 0", Variant::Bool(true), Variant::I2(0), -1, S_OK},
        {"empty as 0", Variant(), Variant::I2(0), 0, S_OK},
        {"empty below 1", Variant(), Variant::I4(1), -1, S_OK},
        {"empty above -0.5", Variant(), Variant::R8(-0.5), 1, S_OK},
        {"empty and empty", Variant(), Variant(), 0, S_OK},
        {"empty as empty string", Variant(), S(u""), 0, S_OK},
        {"empty below a string", Variant(), S(u"a"), -1, S_OK},
        {"empty and null string", Variant(), Variant::Str(BStr::Null()), 0, S_OK},
        {"empty below a numeric string as text", Variant(), S(u"-1"), -1, S_OK},
        {"strings", S(u"a"), S(u"b"), -1, S_OK},
        {"upper case below lower", S(u"B"), S(u"a"), -1, S_OK},
        {"longer above prefix", S(u"abc"), S(u"ab"), 1, S_OK},
        {"equal strings", S(u"abc"), S(u"abc"), 0, S_OK},
        {"numeric strings as text", S(u"10"), S(u"9"), -1, S_OK},
        {"code units not code points", S(u"\U00010000"), S(u"\uFFFF"), -1, S_OK},
        {"null and empty string", Variant::Str(BStr::Null()), S(u""), 0, S_OK},
        {"number against numeric string by value", Variant::I2(10), S(u"9"), 1, S_OK},
        {"numeric string with blanks", S(u" 10 "), Variant::I4(10), 0, S_OK},
        {"R8 against string 2.5", Variant::R8(2.5), S(u"2.5"), 0, S_OK},
        {"number against text", Variant::I2(1), S(u"x"), 0, CTL_E_TYPEMISMATCH},
        {"text against number", S(u"x"), Variant::R8(1), 0, CTL_E_TYPEMISMATCH},
        {"number against empty string", Variant::I2(0), S(u""), 0, CTL_E_TYPEMISMATCH},
        {"null against number", Variant::Null(), Variant::I2(1), 0, CTL_E_TYPEMISMATCH},
        {"number against null", Variant::I2(1), Variant::Null(), 0, CTL_E_TYPEMISMATCH},
        {"null against null", Variant::Null(), Variant::Null(), 0, CTL_E_TYPEMISMATCH},
        {"empty against null", Variant(), Variant::Null(), 0, CTL_E_TYPEMISMATCH},
        {"object against number", AnObject(), Variant::I2(1), 0, CTL_E_TYPEMISMATCH},
        {"string against object", S(u"a"), AnObject(), 0, CTL_E_TYPEMISMATCH},
        {"array against number", Variant::ArrayI4({1}), Variant::I4(1), 0, CTL_E_TYPEMISMATCH},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 2, which no row expects, so a comparison that raised cannot pass for a result
        // of 0.
        int forward = 2, backward = 2;
        EXPECT_EQ(ErrorOf([&] { forward = Variant::Compare(c.a, c.b); }), c.error);
        // Each row is also run with its operands swapped: the sign must flip and an error must
        // stay the same. This covers both operand orders without a second row.
        EXPECT_EQ(ErrorOf([&] { backward = Variant::Compare(c.b, c.a); }), c.error);
        if (c.error == S_OK) {
            EXPECT_EQ(forward, c.expected);
            EXPECT_EQ(backward, -c.expected);
        }
    }
}

// Greater and Equal answer False for a NaN on either side (a device's "no value"), and otherwise
// as Compare, errors included.
TEST(VariantCompare, GreaterAndEqualTreatNaNAsUnordered) {
    // A NaN has no place in the -1, 0, 1 result of Compare, which is why these two functions are
    // tested apart from it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Variant a, b;
        bool greater, equal;
    };
    const Case cases[] = {
        {"NaN against a number", Variant::R8(nan), Variant::I2(1000), false, false},
        {"number against NaN", Variant::I2(1), Variant::R8(nan), false, false},
        {"single NaN", Variant::R4(std::numeric_limits<float>::quiet_NaN()), Variant::I2(0), false, false},
        {"NaN against NaN", Variant::R8(nan), Variant::R8(nan), false, false},
        {"greater", Variant::R8(1000.5), Variant::I2(1000), true, false},
        {"equal", Variant::R8(1000), Variant::I2(1000), false, true},
        {"empty as zero", Variant(), Variant::I2(0), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a NaN both answers are False, so a False from Greater does not mean less or equal.
        // Code that negates the result must allow for that.
        EXPECT_EQ(Variant::Greater(c.a, c.b), c.greater);
        // This is equality by value across types: R8 1000 equals I2 1000, and empty equals 0. The
        // operator == further down demands the same type and would say no to both.
        EXPECT_EQ(Variant::Equal(c.a, c.b), c.equal);
    }
    EXPECT_EQ(ErrorOf([] { Variant::Greater(S(u"x"), Variant::I2(1)); }), CTL_E_TYPEMISMATCH);
    EXPECT_EQ(ErrorOf([] { Variant::Equal(Variant::Null(), Variant::I2(1)); }), CTL_E_TYPEMISMATCH);
}

TEST(VariantCompare, ThroughReferences) {
    // The targets are named locals because a reference points at an existing variant, which must
    // live as long as the reference is used.
    Variant five = Variant::I2(5);
    Variant text = S(u"x");
    EXPECT_EQ(Variant::Compare(Variant::Ref(five), Variant::I4(5)), 0);
    EXPECT_EQ(Variant::Compare(Variant::I4(6), Variant::Ref(five)), 1);
    // Both sides are followed before the rule is chosen, so this is text against a number and not
    // one reference against another.
    EXPECT_EQ(ErrorOf([&] { Variant::Compare(Variant::Ref(text), Variant::Ref(five)); }), CTL_E_TYPEMISMATCH);
}

// ---- Arithmetic ----------------------------------------------------------------------------

enum class Op { Add, Sub, Mul, Div };

// One operation with its operands and its outcome. Only one of expected and error matters in a
// row: expected is read when error is S_OK.
struct ArithmeticCase {
    const char* name;
    Op op;
    Variant a;
    Variant b;
    Variant expected;  // with its type
    HRESULT error;
};

// Lets a table row name its operation as data, so one loop can drive all four functions.
Variant Apply(Op op, const Variant& a, const Variant& b) {
    switch (op) {
    case Op::Add: return Variant::Add(a, b);
    case Op::Sub: return Variant::Sub(a, b);
    case Op::Mul: return Variant::Mul(a, b);
    case Op::Div: return Variant::Div(a, b);
    }
    // The switch handles each enumerator, so this is reached only by a value outside the enum; it
    // gives the function a result on that path too.
    return {};
}

// The operand types alone fix the result type; the value does not widen it. UI1 200 + 55 gives UI1
// 255, but 200 + 56 overflows instead of becoming an I2. Boolean and empty count as I2, so true +
// true is I2 -2. A float on either side, a string with a number, or a division gives R8, and two
// strings under Add are joined.
TEST(VariantArithmetic, Table) {
    constexpr int32_t kMinI4 = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMaxI4 = std::numeric_limits<int32_t>::max();
    // Fills the expected column of rows that raise an error; the loop does not compare it.
    const Variant none;
    // The overflow rows come in pairs around a limit: -256 * 128 is exactly the I2 minimum and
    // passes, while 256 * 128 is 32768, one too many. Negating the I4 minimum, by 0 - min or min *
    // -1, overflows because the positive range is one shorter.
    std::vector<ArithmeticCase> cases = {
        // integer types combine to the wider one
        {"I2 + I2", Op::Add, Variant::I2(1), Variant::I2(2), Variant::I2(3), S_OK},
        {"I2 + I4 is I4", Op::Add, Variant::I2(1), Variant::I4(2), Variant::I4(3), S_OK},
        {"UI1 + UI1 is UI1", Op::Add, Variant::UI1(200), Variant::UI1(55), Variant::UI1(255), S_OK},
        {"UI1 + I2 is I2", Op::Add, Variant::UI1(200), Variant::I2(100), Variant::I2(300), S_OK},
        {"UI1 * I4 is I4", Op::Mul, Variant::UI1(3), Variant::I4(-4), Variant::I4(-12), S_OK},
        {"true + true is I2", Op::Add, Variant::Bool(true), Variant::Bool(true), Variant::I2(-2), S_OK},
        {"empty + empty is I2 0", Op::Add, Variant(), Variant(), Variant::I2(0), S_OK},
        {"empty + UI1 is I2", Op::Add, Variant(), Variant::UI1(5), Variant::I2(5), S_OK},
        {"empty - I4 is I4", Op::Sub, Variant(), Variant::I4(1), Variant::I4(-1), S_OK},
        // overflow of the result type
        {"I2 max + 1", Op::Add, Variant::I2(32767), Variant::I2(1), none, CTL_E_OVERFLOW},
        {"I2 min - 1", Op::Sub, Variant::I2(-32768), Variant::I2(1), none, CTL_E_OVERFLOW},
        {"I2 256 * 128", Op::Mul, Variant::I2(256), Variant::I2(128), none, CTL_E_OVERFLOW},
        {"I2 -256 * 128 is min", Op::Mul, Variant::I2(-256), Variant::I2(128), Variant::I2(-32768), S_OK},
        {"UI1 200 + 56", Op::Add, Variant::UI1(200), Variant::UI1(56), none, CTL_E_OVERFLOW},
        {"UI1 1 - 2", Op::Sub, Variant::UI1(1), Variant::UI1(2), none, CTL_E_OVERFLOW},
        {"UI1 16 * 16", Op::Mul, Variant::UI1(16), Variant::UI1(16), none, CTL_E_OVERFLOW},
        {"I4 max + 1", Op::Add, Variant::I4(kMaxI4), Variant::I4(1), none, CTL_E_OVERFLOW},
        {"I4 min - 1", Op::Sub, Variant::I4(kMinI4), Variant::I2(1), none, CTL_E_OVERFLOW},
        {"I4 0 - min", Op::Sub, Variant::I4(0), Variant::I4(kMinI4), none, CTL_E_OVERFLOW},
        {"I4 65536 * 32768", Op::Mul, Variant::I4(65536), Variant::I4(32768), none, CTL_E_OVERFLOW},
        {"I4 65536 * -32768 is min", Op::Mul, Variant::I4(65536), Variant::I4(-32768), Variant::I4(kMinI4), S_OK},
        {"I4 min * -1", Op::Mul, Variant::I4(kMinI4), Variant::I4(-1), none, CTL_E_OVERFLOW},
        // any floating point gives R8
        {"R8 + I2", Op::Add, Variant::R8(1.5), Variant::I2(1), Variant::R8(2.5), S_OK},
        {"R4 * UI1 is R8", Op::Mul, Variant::R4(0.5f), Variant::UI1(4), Variant::R8(2.0), S_OK},
        {"R4 + R4 is R8", Op::Add, Variant::R4(0.25f), Variant::R4(0.5f), Variant::R8(0.75), S_OK},
        {"I2 - R8", Op::Sub, Variant::I2(1), Variant::R8(0.25), Variant::R8(0.75), S_OK},
        {"R8 beyond range", Op::Mul, Variant::R8(1e308), Variant::I2(10), none, CTL_E_OVERFLOW},
        // strings
        {"string + string joins", Op::Add, S(u"ab"), S(u"cd"), S(u"abcd"), S_OK},
        {"numeric strings join", Op::Add, S(u"1"), S(u"2"), S(u"12"), S_OK},
        {"numeric string + number", Op::Add, S(u"1"), Variant::I2(2), Variant::R8(3), S_OK},
        {"number - numeric string", Op::Sub, Variant::I2(2), S(u" 0.5 "), Variant::R8(1.5), S_OK},
        {"text + number", Op::Add, S(u"x"), Variant::I2(1), none, CTL_E_TYPEMISMATCH},
        {"number * text", Op::Mul, Variant::I4(1), S(u"x"), none, CTL_E_TYPEMISMATCH},
        // Null and objects
        {"null + number", Op::Add, Variant::Null(), Variant::I2(1), none, CTL_E_TYPEMISMATCH},
        {"number - null", Op::Sub, Variant::I2(1), Variant::Null(), none, CTL_E_TYPEMISMATCH},
        {"object * number", Op::Mul, AnObject(), Variant::I2(1), none, CTL_E_TYPEMISMATCH},
        {"array + number", Op::Add, Variant::ArrayI4({1}), Variant::I2(1), none, CTL_E_TYPEMISMATCH},
        // division always gives R8
        {"I2 / I2", Op::Div, Variant::I2(1), Variant::I2(2), Variant::R8(0.5), S_OK},
        {"exact quotient still R8", Op::Div, Variant::I2(4), Variant::I2(2), Variant::R8(2.0), S_OK},
        {"I4 / UI1", Op::Div, Variant::I4(7), Variant::UI1(2), Variant::R8(3.5), S_OK},
        {"numeric string / number", Op::Div, S(u"9"), Variant::I2(2), Variant::R8(4.5), S_OK},
        {"by I2 zero", Op::Div, Variant::I2(1), Variant::I2(0), none, CTL_E_DIVISIONBYZERO},
        {"by empty", Op::Div, Variant::R8(1), Variant(), none, CTL_E_DIVISIONBYZERO},
        {"zero by R8 zero", Op::Div, Variant::I2(0), Variant::R8(0.0), none, CTL_E_DIVISIONBYZERO},
        {"by false", Op::Div, Variant::I2(1), Variant::Bool(false), none, CTL_E_DIVISIONBYZERO},
        {"quotient beyond range", Op::Div, Variant::R8(1e308), Variant::R8(1e-10), none, CTL_E_OVERFLOW},
        {"text / number", Op::Div, S(u"x"), Variant::I2(1), none, CTL_E_TYPEMISMATCH},
        {"null / number", Op::Div, Variant::Null(), Variant::I2(1), none, CTL_E_TYPEMISMATCH},
    };
    for (const ArithmeticCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty if the operation raises. No successful row expects an empty variant, so a
        // missed result cannot match by chance.
        Variant actual;
        EXPECT_EQ(ErrorOf([&] { actual = Apply(c.op, c.a, c.b); }), c.error);
        if (c.error == S_OK) {
            // The operator compares the type as well as the value, so an I4 3 does not pass where
            // an I2 3 is expected. The result type rules are tested through this line.
            EXPECT_EQ(actual, c.expected);
        }
    }
}

TEST(VariantArithmetic, ThroughReferences) {
    Variant two = Variant::I2(2);
    Variant three = Variant::I2(3);
    // The result type follows from the targets, I2 with I2, and the sum is a plain variant, not a
    // reference.
    EXPECT_EQ(Variant::Add(Variant::Ref(two), Variant::Ref(three)), Variant::I2(5));
    EXPECT_EQ(Variant::Div(Variant::Ref(three), Variant::Ref(two)), Variant::R8(1.5));
}

// ---- References ----------------------------------------------------------------------------

TEST(VariantReference, ReadsAndFollowsItsTarget) {
    Variant target = Variant::I2(7);
    Variant ref = Variant::Ref(target);
    // Type describes the variant itself and ValueType what it leads to. Code that switches on the
    // content needs the second.
    EXPECT_EQ(ref.Type(), VT_BYREF | VT_VARIANT);
    EXPECT_EQ(ref.ValueType(), VT_I2);
    // Comparing addresses shows that Deref hands out the target itself and not a copy of it.
    EXPECT_EQ(&ref.Deref(), &target);
    // The exact-type rule of the getters is applied to the target, so this works although the type
    // of ref is not I2.
    EXPECT_EQ(ref.GetI2(), 7);
    EXPECT_EQ(ref.ToI4(), 7);
    EXPECT_TRUE(ref.IsNumeric());

    // Assigning to the target changes its type as well as its value. The reference must keep
    // nothing from the earlier reads, or the next lines would still see an I2.
    target = S(u"now text");
    EXPECT_EQ(ref.ValueType(), VT_BSTR);
    EXPECT_EQ(ref.GetStr(), BStr(u"now text"));

    // Copying does not follow the reference. To keep the present value, copy what Deref returns
    // instead.
    Variant copy = ref;  // a copy refers to the same target
    target = Variant::Null();
    EXPECT_TRUE(copy.IsNull());
    EXPECT_EQ(copy.Type(), VT_BYREF | VT_VARIANT);
}

TEST(VariantReference, ChainEndsAtTheValue) {
    Variant target = Variant::UI1(9);
    Variant first = Variant::Ref(target);
    // A reference may be taken to a variant that is itself a reference. Only the end point is
    // fixed here: reading must reach the final value, not stop at the one in between.
    Variant second = Variant::Ref(first);
    EXPECT_EQ(&second.Deref(), &target);
    EXPECT_EQ(second.GetUI1(), 9);
}

TEST(VariantReference, PlainVariantIsItsOwnValue) {
    Variant v = Variant::I4(1);
    // Deref on a plain variant returns the variant itself, so callers may use it without first
    // asking whether they hold a reference.
    EXPECT_EQ(&v.Deref(), &v);
    EXPECT_EQ(v.Type(), v.ValueType());
}

// ---- Equality ------------------------------------------------------------------------------

TEST(VariantEquality, SameTypeAndValue) {
    // Two separate objects, held by pointers so that rows can name the same one twice. AnObject
    // would give a new object at each use.
    ComPtr<TestObject> object = TestObject::Make();
    ComPtr<TestObject> other = TestObject::Make();
    struct Case {
        const char* name;
        Variant a;
        Variant b;
        bool equal;
    };
    // Equality is strict: the types must match before the values count, so I2 1 and I4 1 differ,
    // and so does one object held once as unknown and once as dispatch. Objects compare by
    // identity, arrays by their elements in order. Unlike Compare, two null variants are equal and
    // raise no error.
    std::vector<Case> cases = {
        {"empty", Variant(), Variant(), true},
        {"null", Variant::Null(), Variant::Null(), true},
        {"empty and null", Variant(), Variant::Null(), false},
        {"empty and I2 0", Variant(), Variant::I2(0), false},
        {"I2 and I4 of one value", Variant::I2(1), Variant::I4(1), false},
        {"I2 values", Variant::I2(1), Variant::I2(1), true},
        {"I2 different", Variant::I2(1), Variant::I2(2), false},
        {"R4 and R8 of one value", Variant::R4(0.5f), Variant::R8(0.5), false},
        {"true and I2 -1", Variant::Bool(true), Variant::I2(-1), false},
        {"bools", Variant::Bool(false), Variant::Bool(false), true},
        {"strings", S(u"a"), S(u"a"), true},
        {"strings by case", S(u"a"), S(u"A"), false},
        {"null strings", Variant::Str(BStr::Null()), Variant::Str(BStr::Null()), true},
        {"null and empty string", Variant::Str(BStr::Null()), S(u""), false},
        {"empty string and empty", S(u""), Variant(), false},
        {"same object", Variant::Unknown(object), Variant::Unknown(object), true},
        {"other object", Variant::Unknown(object), Variant::Unknown(other), false},
        {"object as unknown and as dispatch", Variant::Unknown(object), Variant::Dispatch(object), false},
        {"same object as dispatch", Variant::Dispatch(object), Variant::Dispatch(object), true},
        {"nothing and an object", Variant::Unknown(nullptr), Variant::Unknown(object), false},
        {"arrays", Variant::ArrayI4({1, 2}), Variant::ArrayI4({1, 2}), true},
        {"arrays differ", Variant::ArrayI4({1, 2}), Variant::ArrayI4({2, 1}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Run in both orders, so that a rule that looks only at the left operand's type is caught.
        EXPECT_EQ(c.b == c.a, c.equal);
    }
}

TEST(VariantEquality, ReferenceEqualsItsValue) {
    Variant target = S(u"");
    // The strict type rule applies to the types of the values, so being a reference does not make
    // the two sides unequal.
    EXPECT_TRUE(Variant::Ref(target) == S(u""));
    // Following the reference must not blur the difference between an empty and a null string.
    EXPECT_FALSE(Variant::Ref(target) == Variant::Str(BStr::Null()));
    EXPECT_TRUE(Variant::Ref(target) == Variant::Ref(target));
}

}  // namespace
}  // namespace variant_test
}  // namespace qz
