// A command's number, made only where the command-number headers name it: a builder or a method
// body cannot put a bare literal, and both read the same constant for the same command.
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
