// The check of a flag's value as the command line gives it (--empty-frame=VALUE).
#pragma once
#include <CLI/TypeTools.hpp>

#include <stdexcept>
#include <string>

#include "platform/echo.h"

namespace qz::host {

// Why a flag's value is refused: nothing when the command-line parser reads it as true or false;
// else the value named, cut short. A lack of memory is no refusal, and is passed on.
inline std::string FlagValueRefusal(const std::string& value) {
    try {
        (void)CLI::detail::to_flag_value(value);
        return {};
    } catch (const std::logic_error&) {  // a value it does not read
        return QuotedShort(value) + " is not true or false";
    }
}

}  // namespace qz::host
