// Automation variant: the subset of types the component and the host use, with the comparison,
// conversion and arithmetic rules of the Automation runtime (overflow-checked, never undefined).
#pragma once
#include <cstdint>
#include <string>
#include <new>
#include <vector>

#include "platform/bstr.h"
#include "platform/com_ptr.h"
#include "platform/unknown.h"

namespace qz {

enum VarType : uint16_t {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

class Variant {
public:
    Variant() noexcept : bits_(0) {}  // Empty
    Variant(const Variant& other) : type_(other.type_), bits_(0) { CopyFrom(other); }
    Variant(Variant&& other) noexcept : type_(other.type_), bits_(0) { TakeFrom(other); }
    Variant& operator=(const Variant& other) {
        if (this != &other) {
            Variant copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept {
        if (this != &other) {
            if (Owns()) Release();
            type_ = other.type_;
            TakeFrom(other);
        }
        return *this;
    }
    ~Variant() {
        if (Owns()) Release();
    }
    static Variant Null();
    static Variant I2(int16_t v);
    static Variant I4(int32_t v);
    static Variant R4(float v);
    static Variant R8(double v);
    static Variant Bool(bool v);
    static Variant UI1(uint8_t v);
    static Variant Str(BStr v);
    static Variant Unknown(ComPtr<IUnknown> v);
    static Variant Dispatch(ComPtr<IUnknown> v);  // an object reached through its dispatch interface
    static Variant ArrayI4(std::vector<int32_t> v);
    // A reference to another variant (VT_BYREF|VT_VARIANT); the target must outlive it.
    static Variant Ref(Variant& target);

    // The stored type tag (VT_BYREF|VT_VARIANT for a reference).
    VarType Type() const { return type_; }
    // The variant a reference points to, or this one.
    const Variant& Deref() const;
    // The type after dereferencing.
    VarType ValueType() const { return Deref().type_; }

    bool IsEmpty() const { return ValueType() == VT_EMPTY; }
    bool IsNull() const { return ValueType() == VT_NULL; }
    bool IsNumeric() const;  // I2, I4, R4, R8, UI1, BOOL

    // Direct access to the stored value of the exact type (after dereferencing); throws type
    // mismatch when the type differs.
    int16_t GetI2() const;
    int32_t GetI4() const;
    float GetR4() const;
    double GetR8() const;
    bool GetBool() const;
    uint8_t GetUI1() const;
    const BStr& GetStr() const;
    const ComPtr<IUnknown>& GetObject() const;  // VT_UNKNOWN or VT_DISPATCH
    const std::vector<int32_t>& GetArrayI4() const;

    // Conversions with the runtime's rules: Empty converts to 0 (and ""), numbers round half to
    // even when narrowing to an integer, a numeric string converts, anything else is a type
    // mismatch (CTL_E_TYPEMISMATCH), a value outside the target range is an overflow
    // (CTL_E_OVERFLOW). Each raises ComError.
    int16_t ToI2() const;
    int32_t ToI4() const;
    uint8_t ToUI1() const;
    double ToR8() const;
    float ToR4() const;
    bool ToBool() const;
    BStr ToStr() const;

    // Compares as the runtime's comparison operators do: numbers by value across numeric types,
    // Empty as 0 against a number and as "" against a string, strings by code units, a number
    // against a string that holds a number by value; a string that is not a number against a
    // number is a type mismatch. Null or an object raises type mismatch.
    // Answers -1, 0 or 1. A value that is not a number (NaN) has no order: overflow.
    static int Compare(const Variant& a, const Variant& b);
    // a > b and a = b as Compare decides them, except that a NaN (the "no value" of a device's
    // floating-point data) is neither greater than nor equal to anything: both answer False.
    static bool Greater(const Variant& a, const Variant& b);
    static bool Equal(const Variant& a, const Variant& b);

    // Arithmetic with the runtime's result types (Integer op Integer stays Integer and overflows
    // into an error, Integer and Long give Long, any Double gives Double); division `/` always
    // gives Double; division by zero raises CTL_E_DIVISIONBYZERO.
    static Variant Add(const Variant& a, const Variant& b);
    static Variant Sub(const Variant& a, const Variant& b);
    static Variant Mul(const Variant& a, const Variant& b);
    static Variant Div(const Variant& a, const Variant& b);

    // Same type and same value (strings by code units, objects by identity, null != empty string).
    friend bool operator==(const Variant& a, const Variant& b);

private:
    static constexpr VarType kRefType = static_cast<VarType>(VT_BYREF | VT_VARIANT);
    static constexpr VarType kArrayI4Type = static_cast<VarType>(VT_ARRAY | VT_I4);

    // The value is the union member its type names: texts, objects and arrays own what they hold,
    // the other members are plain values (a reference holds a pointer it does not own).
    void CopyFrom(const Variant& other);  // into a Variant of other's type that holds nothing yet
    void TakeFrom(Variant& other) noexcept {
        switch (type_) {
        case VT_BSTR: new (&str_) BStr(std::move(other.str_)); other.str_.~BStr(); break;
        case VT_UNKNOWN:
        case VT_DISPATCH: new (&object_) ComPtr<IUnknown>(std::move(other.object_)); other.object_.~ComPtr(); break;
        default: bits_ = other.bits_; break;  // a plain value, or the array's pointer
        }
        other.type_ = VT_EMPTY;
        other.bits_ = 0;
    }
    // Whether the value is one that Release must give back (a text, an object, an array).
    bool Owns() const { return type_ == VT_BSTR || type_ == VT_UNKNOWN || type_ == VT_DISPATCH || type_ == kArrayI4Type; }
    void Release() noexcept {
        switch (uint16_t(type_)) {
        case VT_BSTR: str_.~BStr(); break;
        case VT_UNKNOWN:
        case VT_DISPATCH: object_.~ComPtr(); break;
        case kArrayI4Type: delete array_; break;
        default: break;
        }
        type_ = VT_EMPTY;
        bits_ = 0;
    }

    VarType type_ = VT_EMPTY;
    union {
        uint64_t bits_;
        int16_t i2_;
        int32_t i4_;
        float r4_;
        double r8_;
        bool bool_;
        uint8_t ui1_;
        BStr str_;
        ComPtr<IUnknown> object_;
        std::vector<int32_t>* array_;
        Variant* ref_;
    };
};

}  // namespace qz
