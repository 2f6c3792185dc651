// A command's number, made only where the command-number headers name it: a builder cannot put a
// bare literal, and reads the same constant as the method bodies that send the command.
#pragma once
#include <cstdint>

namespace qz::component {

class CommandNumber {
public:
    explicit constexpr CommandNumber(int32_t value) : value_(value) {}
    constexpr operator int32_t() const { return value_; }

private:
    int32_t value_;
};

}  // namespace qz::component
