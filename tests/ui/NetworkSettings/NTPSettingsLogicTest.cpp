// The NTP dialog's logic without its form: the refusals in the dialog's order and the bytes
// Confirm writes.
#include "ui/NetworkSettings/NTPSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using NtpLogic = CNTPSettingsLogic;

NtpLogic::tagInput ValidInput()
{
    NtpLogic::tagInput input;
    input.enabled = true;
    input.server = " pool.example.org ";
    input.port = "123";
    input.interval = "60";
    input.zoneHour = 5;
    input.zoneMinute = 30;
    return input;
}

TEST(NTPSettingsLogic, TheFirstBadFieldIsRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(NtpLogic::tagInput&)> edit;
        NtpLogic::Field field;
    };
    const Case cases[] = {
        {"valid", [](NtpLogic::tagInput&) {}, NtpLogic::FIELD_NONE},
        {"disabled refuses nothing",
         [](NtpLogic::tagInput& in) {
             in.enabled = false;
             in.server.clear();
             in.port = "x";
         },
         NtpLogic::FIELD_NONE},
        {"empty server", [](NtpLogic::tagInput& in) { in.server = "  "; }, NtpLogic::FIELD_SERVER},
        {"quote in server", [](NtpLogic::tagInput& in) { in.server = "a'b"; }, NtpLogic::FIELD_SERVER},
        {"the server before the port",
         [](NtpLogic::tagInput& in) {
             in.server.clear();
             in.port.clear();
         },
         NtpLogic::FIELD_SERVER},
        {"empty port", [](NtpLogic::tagInput& in) { in.port = ""; }, NtpLogic::FIELD_PORT},
        {"port 0", [](NtpLogic::tagInput& in) { in.port = "0"; }, NtpLogic::FIELD_PORT},
        {"port 65536", [](NtpLogic::tagInput& in) { in.port = "65536"; }, NtpLogic::FIELD_PORT},
        {"port not a number", [](NtpLogic::tagInput& in) { in.port = "12a"; }, NtpLogic::FIELD_PORT},
        {"port 65535", [](NtpLogic::tagInput& in) { in.port = "65535"; }, NtpLogic::FIELD_NONE},
        {"empty interval", [](NtpLogic::tagInput& in) { in.interval = " "; }, NtpLogic::FIELD_INTERVAL},
        {"interval 0", [](NtpLogic::tagInput& in) { in.interval = "0"; }, NtpLogic::FIELD_INTERVAL},
        {"interval 10081", [](NtpLogic::tagInput& in) { in.interval = "10081"; },
         NtpLogic::FIELD_INTERVAL},
        {"interval 10080", [](NtpLogic::tagInput& in) { in.interval = "10080"; }, NtpLogic::FIELD_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NtpLogic::tagInput input = ValidInput();
        c.edit(input);
        const NtpLogic::tagRefusal refusal = NtpLogic::Check(input);
        EXPECT_EQ(refusal.field, c.field);
        EXPECT_EQ(refusal.text == nullptr, c.field == NtpLogic::FIELD_NONE);
    }
}

TEST(NTPSettingsLogic, ConfirmWritesWhatWasEditableAndNothingOnARefusal)
{
    ConfigBlock<NtpLogic::kBytes> stored{};
    SetText(stored.data(), NtpRecord::kServer, NtpRecord::kServerBytes, "old.example.org");
    SetU16(stored.data(), NtpRecord::kPort, 124);
    stored[NtpLogic::kBytes - 1] = 0x77; // a byte no field owns

    NtpLogic refused(stored);
    NtpLogic::tagInput bad = ValidInput();
    bad.interval = "0";
    EXPECT_EQ(refused.Confirm(bad).field, NtpLogic::FIELD_INTERVAL);
    EXPECT_EQ(refused.Block(), stored);

    // Switched off: only the switch is written, the rest keeps its bytes.
    NtpLogic off(stored);
    NtpLogic::tagInput disabled = ValidInput();
    disabled.enabled = false;
    disabled.server = "new.example.org";
    EXPECT_EQ(off.Confirm(disabled).field, NtpLogic::FIELD_NONE);
    ConfigBlock<NtpLogic::kBytes> expected = stored;
    SetU8(expected.data(), NtpRecord::kEnable, 0);
    EXPECT_EQ(off.Block(), expected);

    NtpLogic on(stored);
    NtpLogic::tagInput input = ValidInput();
    input.zoneHour = -20; // out of the list: clamped
    input.zoneMinute = 75;
    EXPECT_EQ(on.Confirm(input).field, NtpLogic::FIELD_NONE);
    EXPECT_TRUE(on.Enabled());
    EXPECT_EQ(on.Server(), "pool.example.org");
    EXPECT_EQ(on.Port(), 123);
    EXPECT_EQ(on.Interval(), 60);
    EXPECT_EQ(on.ZoneHour(), -12);
    EXPECT_EQ(on.ZoneMinute(), 59);
    EXPECT_EQ(on.Block()[NtpLogic::kBytes - 1], 0x77);
}

} // namespace
