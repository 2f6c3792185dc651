// The simulated device with commands of two transactions: the frame sends the transaction whose
// variables are valid for the sensor type the frame holds, and the device stores and answers its items.
#include <gtest/gtest.h>

#include "host/simulated_device.h"

namespace simulated_device_test {
namespace {

using namespace qz;
using namespace qz::host;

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
};

// A read brings D1, K1, D2, K2 and the valid coefficient; a write sends them.
TEST_P(TwoTransactions, TheValidCoefficientTravels) {
    const TransactionCase& c = GetParam();
    host.RegisterAll();
    Set(u"sens_type_code", c.sensorType);
    SimulatedDevice device(host);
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
    SimulatedDevice device(host);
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
    Host host{Host::DefaultLibraryPath()};
    host.RegisterAll();
    SimulatedDevice device(host);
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
    Host host{Host::DefaultLibraryPath()};
    host.RegisterAll();
    SimulatedDevice device(host);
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
    Host host{Host::DefaultLibraryPath()};
    host.RegisterAll();
    SimulatedDevice device(host);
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
    {
        SimulatedDevice unread(host);
        EXPECT_EQ(host.Value(*host.FindEntry(u"rt_zero", ITEM_VARIABLE)), nullptr);
    }
    {
        SimulatedDevice read(host);
        read.ConnectFrame();
    }
    EXPECT_EQ(host.Value(*host.FindEntry(u"tag", ITEM_VARIABLE)), nullptr);
}

// The device reads a command's definition when it first needs it: made, it has computed none; a
// send computes the commands registered up to the one sent, not those after it.
TEST(DeviceStart, ACommandsDefinitionIsReadWhenFirstNeeded) {
    Host host{Host::DefaultLibraryPath()};
    host.RegisterAll();
    auto computed = [&](std::u16string_view command) { return host.FindEntry(command, ITEM_COMMAND)->computed; };
    SimulatedDevice device(host);
    for (const Entry& e : host.Entries()) EXPECT_FALSE(e.kind == ITEM_COMMAND && e.computed) << ToUtf8(e.name);
    EXPECT_EQ(device.Send(13).reply.responseCode, 0);
    EXPECT_FALSE(computed(u"read_meter_verification_indexed_data"));
    EXPECT_EQ(device.Send(166).name, u"read_meter_verification_indexed_data");
    EXPECT_EQ(device.Send(254).reply.responseCode, kCommandNotImplemented);
}

}  // namespace
}  // namespace simulated_device_test
