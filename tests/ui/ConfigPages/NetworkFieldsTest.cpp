// The DNS servers and the alarm host between the network record and the Advanced dialog's
// block, as the device, NVR and decoder screens pass them: whole fields both ways, and only
// with a record the device gave.
#include "ui/RemoteConfigDialogs/NetworkFields.h"

#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include <gtest/gtest.h>

namespace {

using namespace Vantic;
using namespace Vantic::ConfigRecord;

using NetPair = CBlockPair<NetRecord::kBytes>;
using AdvanceBlock = ConfigBlock<NetAdvance::kBytes>;

// The two texts of each address field, and the port, as the record or the block holds them.
struct tagAdvancedFields
{
    std::string dns1v4, dns1v6, dns2v4, dns2v6, hostv4, hostv6;
    std::uint16_t port = 0;
    bool operator==(const tagAdvancedFields& other) const
    {
        return dns1v4 == other.dns1v4 && dns1v6 == other.dns1v6 && dns2v4 == other.dns2v4
               && dns2v6 == other.dns2v6 && hostv4 == other.hostv4 && hostv6 == other.hostv6
               && port == other.port;
    }
};

struct tagOffsets
{
    std::size_t dns1, dns2, host, port;
};
constexpr tagOffsets kInRecord{NetRecord::kDns1, NetRecord::kDns2, NetRecord::kAlarmHost,
                               NetRecord::kAlarmHostPort};
constexpr tagOffsets kInBlock{NetAdvance::kDns1, NetAdvance::kDns2, NetAdvance::kAlarmHost,
                              NetAdvance::kAlarmHostPort};

tagAdvancedFields FieldsOf(const std::uint8_t* data, const tagOffsets& at)
{
    return {IPv4(data, at.dns1), IPv6(data, at.dns1), IPv4(data, at.dns2),
            IPv6(data, at.dns2), IPv4(data, at.host), IPv6(data, at.host),
            U16(data, at.port)};
}

void Put(std::uint8_t* data, const tagOffsets& at, const tagAdvancedFields& fields)
{
    SetIPv4(data, at.dns1, fields.dns1v4);
    SetIPv6(data, at.dns1, fields.dns1v6);
    SetIPv4(data, at.dns2, fields.dns2v4);
    SetIPv6(data, at.dns2, fields.dns2v6);
    SetIPv4(data, at.host, fields.hostv4);
    SetIPv6(data, at.host, fields.hostv6);
    SetU16(data, at.port, fields.port);
}

const tagAdvancedFields kDevice{"10.0.0.53", "fd00::53", "10.0.0.54", "fd00::54",
                                "10.0.0.20", "fd00::20", 7300};
const tagAdvancedFields kEdited{"8.8.8.8", "2001:4860::8888", "8.8.4.4", "2001:4860::8844",
                                "10.0.0.21", "fd00::21", 7400};

NetPair ReadRecord()
{
    NetPair net;
    SetIPv4(net.W(), NetRecord::kAddress, "10.0.0.5");
    SetU16(net.W(), NetRecord::kDevicePort, 8000);
    Put(net.W(), kInRecord, kDevice);
    net.TakeRead(0);
    return net;
}

TEST(NetworkFields, TheAdvancedSettingsComeOutOfAReadRecordAndGoBackWhole)
{
    NetPair net = ReadRecord();
    AdvanceBlock advance{};
    ASSERT_TRUE(UnfoldNetAdvance(net, advance.data()));
    EXPECT_EQ(FieldsOf(advance.data(), kInBlock), kDevice);

    // Back unchanged: the record is as read.
    ASSERT_TRUE(FoldNetAdvance(advance.data(), net));
    EXPECT_FALSE(net.Changed());

    // Edited: every field goes into the record, and nothing else of it changes.
    Put(advance.data(), kInBlock, kEdited);
    ASSERT_TRUE(FoldNetAdvance(advance.data(), net));
    EXPECT_EQ(FieldsOf(net.W(), kInRecord), kEdited);
    NetPair expected = ReadRecord();
    Put(expected.W(), kInRecord, kEdited);
    EXPECT_EQ(net.work, expected.work);
}

TEST(NetworkFields, ARecordNeverReadNeitherFillsTheBlockNorTakesIt)
{
    NetPair net = ReadRecord();
    net.valid = false;
    const NetPair before = net;
    AdvanceBlock advance{};
    SetU16(advance.data(), NetAdvance::kAlarmHostPort, 7200);
    const AdvanceBlock untouched = advance;
    EXPECT_FALSE(UnfoldNetAdvance(net, advance.data()));
    EXPECT_EQ(advance, untouched);

    Put(advance.data(), kInBlock, kEdited);
    EXPECT_FALSE(FoldNetAdvance(advance.data(), net));
    EXPECT_EQ(net.work, before.work);
    EXPECT_FALSE(net.Changed());
}

} // namespace
