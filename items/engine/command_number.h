// A command's number, made where the command-number headers name it: a bare literal handed to a
// builder's Number or a method's send does not build, and tools/check_rules refuses any mention of
// Maker elsewhere, so both read the same constant for the same command.
#pragma once
#include <cstdint>

namespace qz::component {

namespace command_numbers {
struct Maker;  // items/library/command_numbers.h
}  // namespace command_numbers

class CommandNumber {
public:
    constexpr operator int32_t() const { return value_; }

private:
    friend struct command_numbers::Maker;
    explicit constexpr CommandNumber(int32_t value) : value_(value) {}

    int32_t value_;
};

}  // namespace qz::component
