// What a variable's type holds of a whole number, as the user, the device and a method give it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

#include "host/variable_types.h"

namespace variable_types_test {
namespace {

using namespace qz::host;

// A value holds 0 to the highest the bytes hold; a method's assignment to 4 bytes carries a 32-bit
// integer, so a negative one is its 32-bit pattern, down to the lowest 32-bit integer and no lower;
// to fewer bytes a negative number is held by none.
TEST(HeldWhole, HoldsWhatTheBytesHoldAsTheGiverAllows) {
    struct Case {
        int32_t bytes;
        double number;
        GivenBy by;
        std::optional<uint32_t> held;
    };
    const Case cases[] = {
        {1, 0, GivenBy::Value, 0u},
        {1, 255, GivenBy::Value, 255u},
        {1, 256, GivenBy::Value, std::nullopt},
        {1, -1, GivenBy::Value, std::nullopt},
        {1, 2.5, GivenBy::Value, std::nullopt},
        {1, NAN, GivenBy::Value, std::nullopt},
        {4, 4294967295.0, GivenBy::Value, 4294967295u},
        {4, 4294967296.0, GivenBy::Value, std::nullopt},
        {4, -1, GivenBy::Value, std::nullopt},
        {0, 0, GivenBy::Value, std::nullopt},
        {5, 0, GivenBy::Value, std::nullopt},
        {4, -1, GivenBy::Assignment, 4294967295u},
        {4, 2147483647.0, GivenBy::Assignment, 2147483647u},
        {4, -2147483648.0, GivenBy::Assignment, 2147483648u},
        {4, -2147483649.0, GivenBy::Assignment, std::nullopt},
        {2, -1, GivenBy::Assignment, std::nullopt},
        {2, 65535, GivenBy::Assignment, 65535u},
        {2, 65536, GivenBy::Assignment, std::nullopt},
        // Each side of each range end of 1 and 3 bytes, as either giver.
        {1, -1, GivenBy::Assignment, std::nullopt},
        {1, 0, GivenBy::Assignment, 0u},
        {1, 255, GivenBy::Assignment, 255u},
        {1, 256, GivenBy::Assignment, std::nullopt},
        {3, -1, GivenBy::Value, std::nullopt},
        {3, 0, GivenBy::Value, 0u},
        {3, 16777215, GivenBy::Value, 16777215u},
        {3, 16777216, GivenBy::Value, std::nullopt},
        {3, -1, GivenBy::Assignment, std::nullopt},
        {3, 0, GivenBy::Assignment, 0u},
        {3, 16777215, GivenBy::Assignment, 16777215u},
        {3, 16777216, GivenBy::Assignment, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " to " << c.bytes << " bytes as " << (c.by == GivenBy::Value ? "a value" : "an assignment"));
        EXPECT_EQ(HeldWhole(c.bytes, c.number, c.by), c.held);
    }
}

}  // namespace
}  // namespace variable_types_test
