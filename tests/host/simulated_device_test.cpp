// The simulated device with commands of two transactions: the frame sends the transaction whose
// variables are valid for the sensor type the frame holds, and the device stores and answers its items.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "host/scripted_user.h"
#include "host/simulated_device.h"
#include "host/value_text.h"
#include "platform/echo.h"
#include "tests/support/device_run.h"

namespace simulated_device_test {
namespace {

using namespace qz;
using namespace qz::host;
using testing_support::DeviceRun;

struct TransactionCase {
    const char* what;
    Variant sensorType;
    const char16_t* sent;     // the coefficient that goes out and comes back
    const char16_t* unsent;   // the one that stays as it was
};
void PrintTo(const TransactionCase& c, std::ostream* os) { *os << c.what; }

class TwoTransactions : public ::testing::TestWithParam<TransactionCase> {
protected:
    void Set(std::u16string_view name, const Variant& value) { host.SetValue(*host.FindEntry(name, ITEM_VARIABLE), value); }
    Variant Value(std::u16string_view name) {
        const Variant* v = HostOf(host.FindEntry(name, ITEM_VARIABLE)->object.get())->Find("Value");
        return v ? *v : Variant();
    }
    Host host{Host::DefaultLibraryPath()};
    ValueCheck check{host};  // the one check, which the device shares as `ddhost run` makes it
};

// A read brings D1, K1, D2, K2 and the valid coefficient; a write sends them.
TEST_P(TwoTransactions, TheValidCoefficientTravels) {
    const TransactionCase& c = GetParam();
    host.RegisterAll();
    Set(u"sens_type_code", c.sensorType);
    SimulatedDevice device(host, check);
    for (const char16_t* name : {u"D1", u"K1", u"D2", u"K2", u"DCoef", u"DT"}) device.SetValue(name, Variant::R8(2.5));
    Set(u"DCoef", Variant::R8(7));
    Set(u"DT", Variant::R8(7));

    SentCommand read = device.Send(198);
    EXPECT_EQ(read.reply.responseCode, 0);
    for (const char16_t* name : {u"D1", u"K1", u"D2", u"K2"}) EXPECT_EQ(Value(name), Variant::R8(2.5)) << ToUtf8(name);
    EXPECT_EQ(Value(c.sent), Variant::R8(2.5));
    EXPECT_EQ(Value(c.unsent), Variant::R8(7)) << "the other transaction's coefficient is not touched";

    Set(c.sent, Variant::R8(4));
    SentCommand write = device.Send(199);
    ASSERT_EQ(write.request.size(), 5u);
    EXPECT_EQ(write.request.back().first, std::u16string(c.sent));
    EXPECT_EQ(write.request.back().second, Variant::R8(4));
    EXPECT_EQ(*device.Value(c.sent), Variant::R8(4));
    EXPECT_EQ(*device.Value(c.unsent), Variant::R8(2.5));
}

const TransactionCase kCases[] = {
    {"OtherSensor", Variant::I2(0), u"DCoef", u"DT"},
    {"Velta", Variant::I2(1), u"DT", u"DCoef"},
    // Neither coefficient is valid for an unknown sensor: the first transaction goes out.
    {"UnknownSensor", Variant::I2(7), u"DCoef", u"DT"},
};
INSTANTIATE_TEST_SUITE_P(Sensors, TwoTransactions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The transaction follows the sensor type the frame holds at each send (the same for every case).
TEST_P(TwoTransactions, ASensorChangeBetweenSendsChangesTheTransaction) {
    host.RegisterAll();
    Set(u"sens_type_code", Variant::I2(0));
    SimulatedDevice device(host, check);
    device.SetValue(u"DCoef", Variant::R8(1));
    device.SetValue(u"DT", Variant::R8(2));
    device.Send(198);
    EXPECT_EQ(Value(u"DCoef"), Variant::R8(1));
    EXPECT_TRUE(Value(u"DT").IsEmpty());
    Set(u"sens_type_code", Variant::I2(1));
    device.Send(198);
    EXPECT_EQ(Value(u"DT"), Variant::R8(2));
}

const Variant* Held(Host& host, std::u16string_view name) {
    return HostOf(host.FindEntry(name, ITEM_VARIABLE)->object.get())->Find("Value");
}

// The frame holds the value, of its type.
void ExpectHolds(const Variant* held, const Variant& value) {
    ASSERT_TRUE(held);
    EXPECT_EQ(*held, value);
    EXPECT_EQ(held->ValueType(), value.ValueType());
}

// The device starts from a plausible value for each variable it answers with: the first entry of
// an enumeration, 0 for a number, an empty text for a text.
TEST(DeviceStart, EveryVariableARepliesCarryHoldsAValueOfItsType) {
    DeviceRun run;
    auto& [host, check, device] = run;
    struct Case {
        int command;
        const char16_t* variable;
        Variant value;
    };
    const Case cases[] = {
        {210, u"chan_b", Variant::I4(1)},       // entries 1, 4, 5
        {179, u"rt_zero", Variant::R4(0)},      // a float without limits
        {13, u"tag", Variant::Str(BStr(u""))},  // a text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.variable));
        EXPECT_EQ(device.Send(c.command).reply.responseCode, 0);
        ExpectHolds(Held(host, c.variable), c.value);
    }
}

// A request item without a value makes the request short: the device refuses it with code 5 and
// stores nothing; the scripted reply waits for a complete request.
TEST(DeviceStart, ARequestItemWithoutAValueIsAShortRequest) {
    DeviceRun run;
    auto& [host, check, device] = run;
    device.Script(185, DeviceReply{.responseCode = 9});
    host.SetValue(*host.FindEntry(u"point_code", ITEM_VARIABLE), Variant::I2(1));
    SentCommand shortRequest = device.Send(185);
    EXPECT_EQ(shortRequest.reply.responseCode, kTooFewDataBytes);
    EXPECT_EQ(device.ResponseText(185, kTooFewDataBytes).substr(0, 27), u"Too few data bytes received");
    EXPECT_EQ(device.Value(u"point_code"), nullptr) << "nothing of a short request is stored";

    host.SetValue(*host.FindEntry(u"density_for_cal", ITEM_VARIABLE), Variant::R4(1.0f));
    EXPECT_EQ(device.Send(185).reply.responseCode, 9);
}

// A frame that has read the device takes, when it first needs a value it holds none for, the value
// the device held on connecting, else the one it starts from; what the device is given later stays
// in the device, and what the frame holds stays as it is.
TEST(ConnectedFrame, TakesTheDevicesValuesAsTheyWereOnConnecting) {
    DeviceRun run;
    auto& [host, check, device] = run;
    device.SetValue(u"rt_zero", Variant::R4(0.25f));
    host.SetValue(*host.FindEntry(u"rt_sigma", ITEM_VARIABLE), Variant::R4(0.5f));
    device.ConnectFrame();
    device.SetValue(u"tag", Variant::Str(BStr(u"LATER")));
    device.SetValue(u"rt_sigma", Variant::R4(0.75f));
    struct Case {
        const char16_t* variable;
        Variant value;
    };
    const Case cases[] = {
        {u"rt_zero", Variant::R4(0.25f)},               // held by the device on connecting
        {u"rt_sigma", Variant::R4(0.5f)},               // held by the frame already
        {u"tag", Variant::Str(BStr(u""))},              // given to the device after connecting: its start value
        {u"primary_variable_code", Variant::I4(0)},     // mass flow
        {u"secondary_variable_code", Variant::I4(1)},   // temperature
        {u"tertiary_variable_code", Variant::I4(5)},    // volume flow
        {u"fourth_variable_code", Variant::I4(3)},      // density
    };
    for (const Case& c : cases) {
        if (std::u16string_view(c.variable) == u"rt_sigma") continue;
        EXPECT_EQ(Held(host, c.variable), nullptr) << "taken before it is needed: " << ToUtf8(c.variable);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.variable));
        ExpectHolds(host.Value(*host.FindEntry(c.variable, ITEM_VARIABLE)), c.value);
    }
}

// A frame that has not read the device, or whose device is gone, holds only what it is given.
TEST(ConnectedFrame, WithoutADeviceReadTheFrameTakesNothing) {
    Host host{Host::DefaultLibraryPath()};
    host.RegisterAll();
    ValueCheck check(host);
    {
        SimulatedDevice unread(host, check);
        EXPECT_EQ(host.Value(*host.FindEntry(u"rt_zero", ITEM_VARIABLE)), nullptr);
    }
    {
        SimulatedDevice read(host, check);
        read.ConnectFrame();
    }
    EXPECT_EQ(host.Value(*host.FindEntry(u"tag", ITEM_VARIABLE)), nullptr);
}

// The device reads a command's definition when it first needs it: made, it has computed none; a
// send computes the commands registered up to the one sent, not those after it.
TEST(DeviceStart, ACommandsDefinitionIsReadWhenFirstNeeded) {
    DeviceRun run;
    auto& [host, check, device] = run;
    auto computed = [&](std::u16string_view command) { return host.FindEntry(command, ITEM_COMMAND)->computed; };
    for (const Entry& e : host.Entries()) EXPECT_FALSE(e.kind == ITEM_COMMAND && e.computed) << ToUtf8(e.name);
    EXPECT_EQ(device.Send(13).reply.responseCode, 0);
    EXPECT_FALSE(computed(u"read_meter_verification_indexed_data"));
    EXPECT_EQ(device.Send(166).name, u"read_meter_verification_indexed_data");
    EXPECT_EQ(device.Send(254).reply.responseCode, kCommandNotImplemented);
}

// A value given to the device (as a script's `device set` or `ddhost run --set` gives it): the value
// the device then holds, or what the refusal says the variable's type holds.
struct FitCase {
    const char* what;
    const char16_t* variable;
    std::string given;
    std::optional<Variant> held;  // none: refused
    std::string holds;            // what the refusal names
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

constexpr char kOneByte[] = "a decimal whole number of 1 byte, 0 to 255";
constexpr char kTwoBytes[] = "a decimal whole number of 2 bytes, 0 to 65535";
constexpr char kThreeBytes[] = "a decimal whole number of 3 bytes, 0 to 16777215";
constexpr char kFourBytes[] = "a decimal whole number of 4 bytes, 0 to 4294967295";
constexpr char kSingle[] = "a single float: a number from -3.4028235e38 to 3.4028235e38, nan, inf or -inf";
constexpr char kPacked[] = "packed ASCII holds no control characters, only space to _ (0x20 to 0x5F), with a to z taken as A to Z";
constexpr char kAscii[] = "ASCII holds one byte a character: only printable characters, space to ~ and U+00A0 to U+00FF";
constexpr char kEightCharacters[] = "a text of at most 8 characters";
std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}
Variant Text(std::u16string_view text) { return Variant::Str(BStr(text)); }

const FitCase kFitCases[] = {
    // Whole numbers: as many bytes as the variable's size, never below 0 or with a fraction.
    {"OneByteHighest", u"polling_address", "255", Variant::I2(255), ""},
    {"OneByteBeyond", u"polling_address", "256", std::nullopt, kOneByte},
    {"OneByteNegative", u"polling_address", "-1", std::nullopt, kOneByte},
    {"OneByteHexadecimal", u"polling_address", "0x10", std::nullopt, kOneByte},
    {"TwoBytesLowest", u"U16_Value", "0", Variant::I2(0), ""},
    {"TwoBytesHighest", u"U16_Value", "65535", Variant::I4(65535), ""},
    {"TwoBytesBeyond", u"U16_Value", "65536", std::nullopt, kTwoBytes},
    {"TwoBytesFarBeyond", u"U16_Value", "4000000000", std::nullopt, kTwoBytes},
    {"TwoBytesFraction", u"U16_Value", "2.5", std::nullopt, kTwoBytes},
    {"TwoBytesWholeWrittenAsDouble", u"U16_Value", "1e3", Variant::R8(1000), ""},
    {"ThreeBytesHighest", u"device_id", "16777215", Variant::I4(16777215), ""},
    {"ThreeBytesBeyond", u"device_id", "16777216", std::nullopt, kThreeBytes},
    {"FourBytesHighest", u"U32_Value", "4294967295", Variant::R8(4294967295.0), ""},
    {"FourBytesBeyond", u"U32_Value", "4294967296", std::nullopt, kFourBytes},
    {"FourBytesNegative", u"U32_Value", "-1", std::nullopt, kFourBytes},
    {"FourBytesNan", u"U32_Value", "nan", std::nullopt, kFourBytes},
    {"TextForAWholeNumber", u"U32_Value", "abc", std::nullopt, kFourBytes},
    // Enumerations are whole numbers of their size; a value no entry has is still one the reply carries.
    {"EnumeratedNoEntry", u"chan_b", "255", Variant::I2(255), ""},
    {"EnumeratedBeyond", u"chan_b", "256", std::nullopt, kOneByte},
    {"EnumeratedFarBeyond", u"chan_b", "100000", std::nullopt, kOneByte},
    {"EnumeratedFraction", u"chan_b", "2.5", std::nullopt, kOneByte},
    {"BitEnumeratedHighest", u"Word_419", "65535", Variant::I4(65535), ""},
    {"BitEnumeratedBeyond", u"Word_419", "65536", std::nullopt, kTwoBytes},
    {"IndexBeyond", u"transmitter_variable_code", "256", std::nullopt, kOneByte},
    {"DateBeyond", u"date", "16777216", std::nullopt, kThreeBytes},
    // A float is an IEEE single: it holds nan and both infinities, and no finite number beyond its range.
    {"FloatNan", u"rt_zero", "nan", Variant::R4(std::nanf("")), ""},
    {"FloatInfinity", u"rt_zero", "inf", Variant::R4(INFINITY), ""},
    {"FloatMinusInfinity", u"rt_zero", "-inf", Variant::R4(-INFINITY), ""},
    {"FloatHighest", u"rt_zero", "3.4028235e38", Variant::R4(3.4028235e38f), ""},
    {"FloatLowest", u"rt_zero", "-3.4028235e38", Variant::R4(-3.4028235e38f), ""},
    // A float holds the single the value rounds to, whatever the number was written as.
    {"FloatWrittenWhole", u"rt_zero", "5", Variant::R4(5), ""},
    {"FloatRoundedToASingle", u"rt_zero", "16777217", Variant::R4(16777216), ""},
    {"FloatTenth", u"rt_zero", "0.1", Variant::R4(0.1f), ""},
    {"FloatBeyond", u"rt_zero", "3.5e38", std::nullopt, kSingle},
    {"FloatBelow", u"rt_zero", "-3.5e38", std::nullopt, kSingle},
    {"FloatFarBeyond", u"rt_zero", "1e300", std::nullopt, kSingle},
    {"TextForAFloat", u"rt_zero", "abc", std::nullopt, kSingle},
    // Packed ASCII encodes space to _ only; a to z are taken as A to Z.
    {"PackedLowerCase", u"sensor_model", "abc", Text(u"ABC"), ""},
    {"PackedWholeSet", u"sensor_model", " 09@AZ[\\]^_!/?", Text(u" 09@AZ[\\]^_!/?"), ""},
    {"PackedLowerCaseAtItsSize", u"tag", "abcdefgh", Text(u"ABCDEFGH"), ""},
    {"PackedTooLong", u"tag", "abcdefghi", std::nullopt, "a text of at most 8 characters"},
    {"PackedTilde", u"sensor_model", "AB~", std::nullopt, kPacked},
    {"PackedBrace", u"sensor_model", "{", std::nullopt, kPacked},
    {"PackedBacktick", u"sensor_model", "`", std::nullopt, kPacked},
    {"PackedDelete", u"sensor_model", "A\x7F", std::nullopt, kPacked},
    {"PackedAccent", u"sensor_model", "caf\xC3\xA9", std::nullopt, kPacked},
    {"PackedEmoji", u"sensor_model", "\xF0\x9F\x98\x80", std::nullopt, kPacked},
    {"PackedRightToLeftOverride", u"sensor_model", "AB\xE2\x80\xAE" "CD", std::nullopt, kPacked},
    {"PackedControlCharacter", u"tag", "A\x1B" "B", std::nullopt, kPacked},
    {"PackedBelowSpace", u"sensor_model", "A\x1F", std::nullopt, kPacked},
    // What is given for a text variable is its text, also when it reads as a number.
    {"PackedNumberIsItsText", u"tag", "123", Text(u"123"), ""},
    {"PackedNumberAsWritten", u"tag", "1e3", Text(u"1E3"), ""},
    {"PackedNumberBeyondItsSize", u"tag", "123456789", std::nullopt, kEightCharacters},
    {"PackedEveryLowerCaseLetter", u"message", "abcdefghijklmnopqrstuvwxyz", Text(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"), ""},
    // An ASCII variable keeps its case and holds printable characters of one byte, ISO Latin-1.
    {"AsciiKeepsItsText", u"sp_mass_rate_text", "abc~{}", Text(u"abc~{}"), ""},
    {"AsciiLatin1", u"sp_mass_rate_text", "caf\xC3\xA9 \xC2\xA0\xC3\xBF", Text(u"caf\u00E9 \u00A0\u00FF"), ""},
    {"AsciiAtItsSize", u"sp_mass_rate_text", "abcdefgh", Text(u"abcdefgh"), ""},
    {"AsciiBeyondItsSize", u"sp_mass_rate_text", "abcdefghi", std::nullopt, kEightCharacters},
    {"AsciiEightEmoji", u"sp_mass_rate_text", Repeated("\xF0\x9F\x98\x80", 8), std::nullopt, kAscii},
    {"AsciiBeyondLatin1", u"sp_mass_rate_text", "\xC4\x80", std::nullopt, kAscii},
    {"AsciiUnitSeparator", u"sp_mass_rate_text", "A\x1F", std::nullopt, kAscii},
    {"AsciiEscape", u"sp_mass_rate_text", "A\x1B", std::nullopt, kAscii},
    {"AsciiDelete", u"sp_mass_rate_text", "A\x7F", std::nullopt, kAscii},
    {"AsciiC1Control", u"sp_mass_rate_text", "A\xC2\x85", std::nullopt, kAscii},
    {"AsciiLastC1Control", u"sp_mass_rate_text", "A\xC2\x9F", std::nullopt, kAscii},
    {"AsciiNumberIsItsText", u"sp_mass_rate_text", "+5", Text(u"+5"), ""},
    {"AsciiNumberBeyondItsSize", u"sp_mass_rate_text", "123456789", std::nullopt, kEightCharacters},
    {"AsciiRightToLeftOverride", u"sp_mass_rate_text", "A\xE2\x80\xAE", std::nullopt, kAscii},
    {"AsciiByteOrderMark", u"sp_mass_rate_text", "\xEF\xBB\xBF" "A", std::nullopt, kAscii},
};

class DeviceValues : public ::testing::TestWithParam<FitCase> {};

TEST_P(DeviceValues, HoldsOnlyWhatTheVariablesTypeCan) {
    const FitCase& c = GetParam();
    DeviceRun run;
    auto& [host, check, device] = run;
    const Reading read = device.Read(ToUtf8(c.variable), c.given);
    const std::string& why = read.why;
    const Variant* value = &read.value;
    if (!c.held) {
        EXPECT_EQ(why, "the value does not fit the type of " + ToUtf8(c.variable) + ": " + c.holds + " (given " +
                           QuotedShort(c.given) + ")");
        return;
    }
    EXPECT_EQ(why, "");
    EXPECT_EQ(value->ValueType(), c.held->ValueType());
    if (c.held->IsNumeric() && std::isnan(c.held->ToR8()))
        EXPECT_TRUE(std::isnan(value->ToR8()));  // nan equals nothing, itself neither
    else
        EXPECT_EQ(*value, *c.held);
}
INSTANTIATE_TEST_SUITE_P(Values, DeviceValues, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A script's `device set` gives the device the value as it holds it: everything after the first '=',
// spaces included (a line's end and the blanks after its last word aside: space, tab, vertical tab,
// form feed), a packed-ASCII text upper-cased, a float as a single.
TEST(GivenValues, AScriptGivesTheValueAfterTheFirstEqualsSignAsTheDeviceHoldsIt) {
    DeviceRun run;
    auto& [host, check, device] = run;
    const std::pair<std::string, Variant> cases[] = {
        {"tag=tag_1", Text(u"TAG_1")},
        {"tag=A B", Text(u"A B")},
        {"tag=AB \t", Text(u"AB")},
        {"tag= A=B", Text(u" A=B")},
        {"tag=AB\r", Text(u"AB")},
        {"tag=AB \r", Text(u"AB")},
        {"tag=AB\v", Text(u"AB")},
        {"tag=AB\f \t", Text(u"AB")},
        {"tag=AB\r# the next line", Text(u"AB")},
        {"rt_zero=5", Variant::R4(5)},
    };
    for (const auto& [assignment, held] : cases) {
        SCOPED_TRACE(assignment);
        std::istringstream script("device set " + assignment + "\n");
        ScriptedUser::FromStream(script, "script", device);
        const std::u16string name = FromUtf8(assignment.substr(0, assignment.find('=')));
        ASSERT_TRUE(device.Value(name));
        EXPECT_EQ(*device.Value(name), held);
    }
}

// Checking a value reads the variable's type from a frame of the check's own: the run's frame computes
// nothing for it, so what it computes later, and when, is as without the check (a variable computed
// before the frame has read the device would keep an array element that selects none).
TEST(GivenValues, ACheckComputesNothingInTheFrame) {
    DeviceRun run;
    auto& [host, check, device] = run;
    EXPECT_EQ(device.Read("analog_output_code", "1").why, "");
    const Reading text = device.Read("tag", "abc");
    EXPECT_EQ(text.why, "");
    EXPECT_EQ(text.value, Text(u"ABC"));
    EXPECT_NE(device.Read("analog_output_code", "256").why, "");
    for (const Entry& e : host.Entries()) EXPECT_FALSE(e.computed) << ToUtf8(e.name);
}

TEST(GivenValues, AVariableTheComponentDoesNotDefineIsNamed) {
    DeviceRun run;
    auto& [host, check, device] = run;
    EXPECT_EQ(device.Read("no_such_variable", "1").why, "no variable named 'no_such_variable'");
}

}  // namespace
}  // namespace simulated_device_test
