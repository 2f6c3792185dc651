// Automation variant: construction, access, and the runtime's conversion, comparison and arithmetic rules.
#include "platform/variant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/error.h"

namespace qz {

namespace {

// A reference chain longer than this is a cycle.
constexpr int kMaxRefDepth = 64;

// Being noreturn, this and Overflow may end a switch default or a failed check in a
// value-returning function without a return after them.
[[noreturn]] void TypeMismatch() { Throw(CTL_E_TYPEMISMATCH); }
[[noreturn]] void Overflow() { Throw(CTL_E_OVERFLOW); }

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// Strips spaces and tabs only. The result is a view into the caller's text, so it must not outlive
// that text.
std::u16string_view TrimBlanks(std::u16string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads a decimal number (optional sign, digits with an optional point, optional exponent),
// surrounded by blanks. False when the text is not such a number; raises overflow when its
// magnitude is beyond a double (a magnitude below the smallest double reads as 0).
bool ParseNumber(std::u16string_view text, double& out) {
    std::u16string_view s = TrimBlanks(text);
    // The sign is taken off here and put back at the end, because from_chars does not accept a
    // leading '+'.
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    std::string ascii;  // the unsigned number, for from_chars
    long integerDigits = 0;
    long fractionDigits = 0;
    long firstNonZero = -1;  // index of the first non-zero digit among all mantissa digits
    bool seenPoint = false;
    for (; i < s.size(); ++i) {
        char16_t c = s[i];
        if (IsDigit(c)) {
            // With "0.05" the mantissa digits are 0, 0, 5, so this records 2 while integerDigits
            // ends as 1.
            if (c != u'0' && firstNonZero < 0) firstNonZero = integerDigits + fractionDigits;
            ++(seenPoint ? fractionDigits : integerDigits);
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        ascii += static_cast<char>(c);
    }
    // Refuses texts without a mantissa digit, such as "", "-" or ".", while "5." and ".5" pass.
    if (integerDigits + fractionDigits == 0) return false;
    long exponent = 0;  // saturated: only its sign and rough size matter
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ascii += 'e';
        ++i;
        bool exponentNegative = false;
        if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
            exponentNegative = s[i] == u'-';
            ascii += static_cast<char>(s[i++]);
        }
        size_t exponentStart = i;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            ascii += static_cast<char>(s[i]);
            // Growth stops once the value reaches 1000000, so a very long exponent cannot overflow
            // the long. The full digits still go into the ascii text that is converted.
            if (exponent < 1000000) exponent = exponent * 10 + (s[i] - u'0');
        }
        // An exponent mark needs at least one digit after it, so "1e" and "1e+" are not numbers.
        if (i == exponentStart) return false;
        if (exponentNegative) exponent = -exponent;
    }
    // Anything left over, as in "12abc" or "1.2.3", makes the whole text not a number.
    if (i != s.size()) return false;

    double value = 0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
    if (end != ascii.data() + ascii.size()) return false;
    // from_chars reports the same error for both directions and leaves value untouched, so the
    // direction has to be worked out from the digits. "1e400" gives 1 - 1 - 0 + 400 = 400 and
    // overflows; "0.05e-400" gives 1 - 1 - 2 - 400 = -402 and reads as 0.
    if (ec == std::errc::result_out_of_range) {
        // The decimal exponent of the leading digit tells a too-large number from a too-small one.
        long magnitude = firstNonZero < 0 ? -1 : integerDigits - 1 - firstNonZero + exponent;
        if (magnitude > 0) Overflow();
        value = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

// Rounds to the nearest integer, halves to the even neighbour; x must be finite.
double RoundHalfEven(double x) {
    double below = std::floor(x);
    double fraction = x - below;  // exact
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// A numeric reading of a variant: an integer or a double.
struct Number {
    // isReal selects the field that counts; the other one stays 0. Integers are kept apart from
    // doubles so that Arithmetic can check them against their own result type.
    bool isReal = false;
    int64_t integer = 0;
    double real = 0;

    double AsReal() const { return isReal ? real : static_cast<double>(integer); }
};

// The number a value stands for; strings only when they hold a number.
Number ToNumber(const Variant& v) {
    switch (v.ValueType()) {
    case VT_EMPTY: return {};
    case VT_I2: return {false, v.GetI2(), 0};
    case VT_I4: return {false, v.GetI4(), 0};
    case VT_UI1: return {false, v.GetUI1(), 0};
    case VT_BOOL: return {false, v.GetBool() ? -1 : 0, 0};
    case VT_R4: return {true, 0, v.GetR4()};
    case VT_R8: return {true, 0, v.GetR8()};
    case VT_BSTR: {
        double d = 0;
        if (!ParseNumber(v.GetStr().View(), d)) TypeMismatch();
        return {true, 0, d};
    }
    default: TypeMismatch();
    }
}

// The integer a value converts to, rounded half to even and checked against [low, high].
int64_t ToInteger(const Variant& v, int64_t low, int64_t high) {
    Number n = ToNumber(v);
    int64_t result = 0;
    if (n.isReal) {
        if (!std::isfinite(n.real)) Overflow();
        double r = RoundHalfEven(n.real);
        // This must come before the cast, because converting an out-of-range double to int64_t is
        // undefined. The callers' bounds fit in 32 bits, so they are exact as doubles.
        if (r < static_cast<double>(low) || r > static_cast<double>(high)) Overflow();
        result = static_cast<int64_t>(r);
    } else {
        result = n.integer;
    }
    if (result < low || result > high) Overflow();
    return result;
}

// Integer result types in widening order; Real means a double result.
enum class ArithType { UI1, I2, I4, Real };

// Expects a value that has already been dereferenced or can be. Empty and Bool count as I2, so
// True + True gives I2 -2, and Empty plus a byte gives I2 rather than UI1.
ArithType ArithTypeOf(const Variant& v) {
    switch (v.ValueType()) {
    case VT_UI1: return ArithType::UI1;
    case VT_EMPTY:
    case VT_I2:
    case VT_BOOL: return ArithType::I2;
    case VT_I4: return ArithType::I4;
    case VT_R4:
    case VT_R8:
    case VT_BSTR: return ArithType::Real;  // a string takes part as the double it holds
    default: TypeMismatch();
    }
}

// A result outside its type raises overflow instead of moving to a wider type: I2 200 * 200 is
// 40000, above 32767, and raises; UI1 5 - 10 raises as well.
Variant MakeInteger(ArithType type, int64_t value) {
    switch (type) {
    case ArithType::UI1:
        if (value < 0 || value > std::numeric_limits<uint8_t>::max()) Overflow();
        return Variant::UI1(static_cast<uint8_t>(value));
    case ArithType::I2:
        if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max()) Overflow();
        return Variant::I2(static_cast<int16_t>(value));
    case ArithType::I4:
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) Overflow();
        return Variant::I4(static_cast<int32_t>(value));
    case ArithType::Real: break;
    }
    return Variant::R8(static_cast<double>(value));
}

// Infinity and NaN both raise overflow, so a NaN operand in real arithmetic ends in an error
// rather than a NaN result.
Variant MakeReal(double value) {
    if (!std::isfinite(value)) Overflow();
    return Variant::R8(value);
}

enum class Op { Add, Sub, Mul };

// Common path of Add, Sub and Mul. Both types are checked first, so Null, an object or an array
// raises type mismatch even when the other operand is a string.
Variant Arithmetic(Op op, const Variant& a, const Variant& b) {
    const Variant& x = a.Deref();
    const Variant& y = b.Deref();
    ArithType tx = ArithTypeOf(x);
    ArithType ty = ArithTypeOf(y);
    if (op == Op::Add) {
        // Two strings, or a string and Empty (as ""), join.
        bool sx = x.ValueType() == VT_BSTR, sy = y.ValueType() == VT_BSTR;
        // Only Add joins: "1" + "2" gives "12", whereas "5" - "2" gives the double 3. A string
        // plus a number does not match here and is added as a number, so "1" + I2 2 gives the
        // double 3.
        if ((sx && (sy || y.IsEmpty())) || (sy && x.IsEmpty())) {
            std::u16string joined(sx ? x.GetStr().View() : std::u16string_view());
            joined += sy ? y.GetStr().View() : std::u16string_view();
            return Variant::Str(BStr(std::move(joined)));
        }
    }
    Number nx = ToNumber(x);
    Number ny = ToNumber(y);
    // The wider operand type decides the result: I2 with I4 gives I4, and R4, R8 or a string on
    // either side gives a double.
    ArithType type = tx > ty ? tx : ty;
    if (type == ArithType::Real) {
        double l = nx.AsReal(), r = ny.AsReal();
        switch (op) {
        case Op::Add: return MakeReal(l + r);
        case Op::Sub: return MakeReal(l - r);
        case Op::Mul: return MakeReal(l * r);
        }
    }
    // Both operands are at most 32 bits wide, so 64-bit results are exact.
    int64_t l = nx.integer, r = ny.integer;
    switch (op) {
    case Op::Add: return MakeInteger(type, l + r);
    case Op::Sub: return MakeInteger(type, l - r);
    case Op::Mul: return MakeInteger(type, l * r);
    }
    return {};
}

// The G format drops trailing zeros and switches to an exponent when the number has more integer
// digits than `digits` or is below 0.0001, so 1e15 at 15 digits reads "1E+15".
std::u16string FormatReal(double value, int digits) {
    // Negative zero also equals 0, so it prints as "0" and not "-0".
    if (value == 0) return u"0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    return FromUtf8(buffer);
}

// Compares code units, so case matters and "B" sorts before "a". The result is reduced to -1, 0 or
// 1, which Compare promises.
int CompareStrings(std::u16string_view a, std::u16string_view b) {
    int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

// The union member is not constructed yet, so texts and objects need placement new; assigning
// would act on an object that does not exist. The target must hold nothing, or its old value would
// leak. An array is duplicated in full, while a copied reference points to the same target as the
// original.
void Variant::CopyFrom(const Variant& other) {
    switch (uint16_t(type_)) {
    case VT_BSTR: new (&str_) BStr(other.str_); break;
    case VT_UNKNOWN:
    case VT_DISPATCH: new (&object_) ComPtr<IUnknown>(other.object_); break;
    case kArrayI4Type: array_ = new std::vector<int32_t>(*other.array_); break;
    default: bits_ = other.bits_; break;
    }
}

Variant Variant::Null() {
    Variant v;
    v.type_ = VT_NULL;
    return v;
}

Variant Variant::I2(int16_t v) {
    Variant r;
    r.type_ = VT_I2;
    r.i2_ = v;
    return r;
}

Variant Variant::I4(int32_t v) {
    Variant r;
    r.type_ = VT_I4;
    r.i4_ = v;
    return r;
}

Variant Variant::R4(float v) {
    Variant r;
    r.type_ = VT_R4;
    r.r4_ = v;
    return r;
}

Variant Variant::R8(double v) {
    Variant r;
    r.type_ = VT_R8;
    r.r8_ = v;
    return r;
}

Variant Variant::Bool(bool v) {
    Variant r;
    r.type_ = VT_BOOL;
    r.bool_ = v;
    return r;
}

Variant Variant::UI1(uint8_t v) {
    Variant r;
    r.type_ = VT_UI1;
    r.ui1_ = v;
    return r;
}

Variant Variant::Str(BStr v) {
    Variant r;
    r.type_ = VT_BSTR;
    // The default-constructed variant has no live BStr in its union, so one is constructed in
    // place; from then on the VT_BSTR tag makes the destructor destroy it.
    new (&r.str_) BStr(std::move(v));
    return r;
}

Variant Variant::Unknown(ComPtr<IUnknown> v) {
    Variant r;
    r.type_ = VT_UNKNOWN;
    new (&r.object_) ComPtr<IUnknown>(std::move(v));
    return r;
}

Variant Variant::Dispatch(ComPtr<IUnknown> v) {
    Variant r;
    r.type_ = VT_DISPATCH;
    new (&r.object_) ComPtr<IUnknown>(std::move(v));
    return r;
}

Variant Variant::ArrayI4(std::vector<int32_t> v) {
    Variant r;
    // The tag is set only after the allocation. If new throws, r is still Empty and its destructor
    // does not touch array_.
    r.array_ = new std::vector<int32_t>(std::move(v));
    r.type_ = kArrayI4Type;
    return r;
}

// Only the address is stored. The target may itself be a reference, and later changes to it show
// through this one.
Variant Variant::Ref(Variant& target) {
    Variant r;
    r.type_ = kRefType;
    r.ref_ = &target;
    return r;
}

// Follows at most 64 references; a 65th raises E_INVALIDARG, which is how a variant that refers to
// itself ends instead of looping forever.
const Variant& Variant::Deref() const {
    const Variant* v = this;
    for (int depth = 0; v->type_ == kRefType; ++depth) {
        if (depth == kMaxRefDepth) Throw(E_INVALIDARG);
        v = v->ref_;
    }
    return *v;
}

// Looks at the type only: Empty and a string such as "5" answer false, although ToNumber can read
// both.
bool Variant::IsNumeric() const {
    switch (ValueType()) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_UI1:
    case VT_BOOL: return true;
    default: return false;
    }
}

// This and the getters below do not convert: an I4 holding 5 raises here, where ToI2 would give 5.
int16_t Variant::GetI2() const {
    const Variant& v = Deref();
    if (v.type_ != VT_I2) TypeMismatch();
    return v.i2_;
}

int32_t Variant::GetI4() const {
    const Variant& v = Deref();
    if (v.type_ != VT_I4) TypeMismatch();
    return v.i4_;
}

float Variant::GetR4() const {
    const Variant& v = Deref();
    if (v.type_ != VT_R4) TypeMismatch();
    return v.r4_;
}

double Variant::GetR8() const {
    const Variant& v = Deref();
    if (v.type_ != VT_R8) TypeMismatch();
    return v.r8_;
}

bool Variant::GetBool() const {
    const Variant& v = Deref();
    if (v.type_ != VT_BOOL) TypeMismatch();
    return v.bool_;
}

uint8_t Variant::GetUI1() const {
    const Variant& v = Deref();
    if (v.type_ != VT_UI1) TypeMismatch();
    return v.ui1_;
}

// The reference points into the dereferenced variant, so it lasts only until that variant is
// changed or destroyed. The same holds for GetObject and GetArrayI4.
const BStr& Variant::GetStr() const {
    const Variant& v = Deref();
    if (v.type_ != VT_BSTR) TypeMismatch();
    return v.str_;
}

const ComPtr<IUnknown>& Variant::GetObject() const {
    const Variant& v = Deref();
    if (v.type_ != VT_UNKNOWN && v.type_ != VT_DISPATCH) TypeMismatch();
    return v.object_;
}

const std::vector<int32_t>& Variant::GetArrayI4() const {
    const Variant& v = Deref();
    if (v.type_ != kArrayI4Type) TypeMismatch();
    return *v.array_;
}

int16_t Variant::ToI2() const {
    return static_cast<int16_t>(
        ToInteger(*this, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

int32_t Variant::ToI4() const {
    return static_cast<int32_t>(
        ToInteger(*this, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// True reads as -1, which is below 0, so converting it to a byte raises overflow.
uint8_t Variant::ToUI1() const {
    return static_cast<uint8_t>(ToInteger(*this, 0, std::numeric_limits<uint8_t>::max()));
}

double Variant::ToR8() const { return ToNumber(*this).AsReal(); }

float Variant::ToR4() const {
    double d = ToR8();
    // Beyond this magnitude a double rounds to infinity as a float.
    constexpr double kLimit = 0x1.ffffffp127;
    // The limit lies halfway between the largest float and 2 to the 128th. That tie would round to
    // infinity, so the limit itself is refused too. A NaN fails both tests and passes through as a
    // float NaN.
    if (std::isinf(d) || std::fabs(d) >= kLimit) Overflow();
    return static_cast<float>(d);
}

// Strings are tried as the words true and false first, then as numbers: " TRUE " gives true, "0"
// gives false, and "abc" raises type mismatch. A NaN gives true, since it differs from 0.
bool Variant::ToBool() const {
    const Variant& v = Deref();
    if (v.type_ == VT_BOOL) return v.GetBool();
    if (v.type_ == VT_BSTR) {
        std::u16string_view s = TrimBlanks(v.GetStr().View());
        auto equalsIgnoringCase = [s](std::u16string_view word) {
            if (s.size() != word.size()) return false;
            for (size_t i = 0; i < s.size(); ++i) {
                char16_t c = s[i];
                // Only the variant's text is folded, and only for A to Z, so the word passed in
                // must be lower case.
                if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
                if (c != word[i]) return false;
            }
            return true;
        };
        if (equalsIgnoringCase(u"true")) return true;
        if (equalsIgnoringCase(u"false")) return false;
    }
    Number n = ToNumber(v);
    return n.isReal ? n.real != 0 : n.integer != 0;
}

BStr Variant::ToStr() const {
    const Variant& v = Deref();
    switch (v.type_) {
    case VT_EMPTY: return BStr::Empty();
    case VT_BSTR: return v.GetStr();
    case VT_BOOL: return BStr(v.GetBool() ? u"True" : u"False");
    case VT_I2:
    case VT_I4:
    case VT_UI1: return BStr(FromUtf8(std::to_string(ToNumber(v).integer)));
    // A float carries about 7 significant digits. Printed with 15, a stored 0.1 would read
    // 0.100000001490116; with 7 it reads 0.1.
    case VT_R4: return BStr(FormatReal(v.GetR4(), 7));
    case VT_R8: return BStr(FormatReal(v.GetR8(), 15));
    default: TypeMismatch();
    }
}

// Two strings compare as text, a string and a number by value: "10" against "9" gives -1, but "10"
// against I2 9 gives 1. True counts as -1 and so sorts below False.
int Variant::Compare(const Variant& a, const Variant& b) {
    const Variant& x = a.Deref();
    const Variant& y = b.Deref();
    auto comparable = [](const Variant& v) { return v.IsEmpty() || v.IsNumeric() || v.ValueType() == VT_BSTR; };
    if (!comparable(x) || !comparable(y)) TypeMismatch();
    bool sx = x.ValueType() == VT_BSTR, sy = y.ValueType() == VT_BSTR;
    if (sx || sy) {
        // Empty against a string compares as "".
        if ((sx || x.IsEmpty()) && (sy || y.IsEmpty())) {
            std::u16string_view l = sx ? x.GetStr().View() : std::u16string_view();
            std::u16string_view r = sy ? y.GetStr().View() : std::u16string_view();
            return CompareStrings(l, r);
        }
    }
    // Numbers (and Empty as 0); a string here must hold a number.
    Number nx = ToNumber(x);
    Number ny = ToNumber(y);
    // Two integers are compared as int64_t; one real operand moves both sides to double.
    if (!nx.isReal && !ny.isReal) return nx.integer < ny.integer ? -1 : nx.integer > ny.integer ? 1 : 0;
    double l = nx.AsReal(), r = ny.AsReal();
    if (std::isnan(l) || std::isnan(r)) Overflow();  // not a number has no order
    return l < r ? -1 : l > r ? 1 : 0;
}

namespace {
// Strings need no test here, because ParseNumber accepts only digits and so cannot produce a NaN.
bool IsNaN(const Variant& v) {
    const Variant& d = v.Deref();
    return (d.ValueType() == VT_R8 && std::isnan(d.GetR8())) || (d.ValueType() == VT_R4 && std::isnan(d.GetR4()));
}
}  // namespace

bool Variant::Greater(const Variant& a, const Variant& b) {
    // The NaN test must precede Compare, which raises overflow for a NaN. It also means a NaN
    // against Null answers false instead of raising type mismatch.
    if (IsNaN(a) || IsNaN(b)) return false;
    return Compare(a, b) > 0;
}

bool Variant::Equal(const Variant& a, const Variant& b) {
    if (IsNaN(a) || IsNaN(b)) return false;
    return Compare(a, b) == 0;
}

Variant Variant::Add(const Variant& a, const Variant& b) { return Arithmetic(Op::Add, a, b); }
Variant Variant::Sub(const Variant& a, const Variant& b) { return Arithmetic(Op::Sub, a, b); }
Variant Variant::Mul(const Variant& a, const Variant& b) { return Arithmetic(Op::Mul, a, b); }

// Unlike Add, strings are read as numbers here, so "6" / "4" gives 1.5. Integers divide as doubles
// too: 7 / 2 gives 3.5.
Variant Variant::Div(const Variant& a, const Variant& b) {
    const Variant& x = a.Deref();
    const Variant& y = b.Deref();
    ArithTypeOf(x);  // refuses Null, objects and arrays
    ArithTypeOf(y);
    double l = ToNumber(x).AsReal();
    double r = ToNumber(y).AsReal();
    // Catches Empty, False and negative zero as divisors as well, and 0 / 0 raises this error
    // rather than overflow.
    if (r == 0) Throw(CTL_E_DIVISIONBYZERO);
    return MakeReal(l / r);
}

// Stricter than Equal, and never converts: I2 1 and R8 1.0 differ here but are Equal. Two Nulls
// match here, whereas Equal raises type mismatch for them.
bool operator==(const Variant& a, const Variant& b) {
    const Variant& x = a.Deref();
    const Variant& y = b.Deref();
    if (x.type_ != y.type_) return false;
    switch (uint16_t(x.type_)) {
    case VT_UNKNOWN:
    case VT_DISPATCH: {
        const ComPtr<IUnknown>& l = x.GetObject();
        const ComPtr<IUnknown>& r = y.GetObject();
        // Covers two null pointers and a shared pointer without asking either object for its
        // identity.
        if (l == r) return true;
        if (!l || !r) return false;
        // The same object may be held through two of its interfaces.
        IUnknown* il = Identity(l);
        IUnknown* ir = Identity(r);
        return il != nullptr && il == ir;
    }
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_I2: return x.i2_ == y.i2_;
    case VT_I4: return x.i4_ == y.i4_;
    case VT_R4: return x.r4_ == y.r4_;
    // Plain double comparison, so a NaN does not match even itself, while 0 and negative zero
    // match. The R4 case behaves alike.
    case VT_R8: return x.r8_ == y.r8_;
    case VT_BOOL: return x.bool_ == y.bool_;
    case VT_UI1: return x.ui1_ == y.ui1_;
    case VT_BSTR: return x.str_ == y.str_;
    case Variant::kArrayI4Type: return *x.array_ == *y.array_;
    default: return false;  // no other type is made
    }
}

}  // namespace qz
