// A device deleted on one thread while another calls it through a handle: the
// caller's pin keeps it alive for the call, and the next check finds it gone.
// Run under the sanitizer presets (asan, tsan) as well as the normal one.
#include "ResourceFixture.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

using namespace Vantic;
using VanticTest::CResourceTest;

class HandleLifetimeTest : public CResourceTest
{
protected:
    // DVR-1 logged in, its channel 1 pinned, and a watch on the device.
    void PinChannelOfLoggedInDevice()
    {
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_pChannel = m_hDevice->GetChannelByChannelNo(1).Lock();
        ASSERT_NE(m_pChannel, nullptr);
        m_watch = m_hDevice.Lock();
    }
    void TearDown() override
    {
        // Let go of the channel before the managers go.
        m_pChannel.reset();
        m_hDevice = CHandle<CDevice>();
        CResourceTest::TearDown();
    }

    CHandle<CDevice> m_hDevice;
    std::shared_ptr<CChannel> m_pChannel;
    std::weak_ptr<CDevice> m_watch;
};

TEST_F(HandleLifetimeTest, DeviceFreedOnOneThreadWhileAnotherCallsItThroughAHandle)
{
    const CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_FALSE(hDevice.Empty());
    ASSERT_TRUE(hDevice->Login());
    const int lsh = hDevice->GetDeviceInfo()->LSH;
    std::weak_ptr<CDevice> watch = hDevice.Lock();

    std::atomic<int> calls{0};
    std::atomic<bool> wrongData{false};
    std::thread caller([hCopy = hDevice, lsh, &calls, &wrongData] {
        for (;;) {
            const std::shared_ptr<CDevice> pDevice = hCopy.Lock();
            if (pDevice == nullptr)
                return;
            // A full round of calls on the pinned device, deleted or not meanwhile.
            if (pDevice->GetDeviceInfo()->LSH != lsh)
                wrongData = true;
            pDevice->IsLogin();
            pDevice->GetUserID();
            CHandle<CChannel> hChannel = pDevice->GetChannelByChannelNo(1);
            if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock())
                pChannel->GetChannelInfo();
            ++calls;
        }
    });
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > 100; }, 20000));

    DeviceMgr()->DeleteDevice(hDevice);
    caller.join();

    EXPECT_TRUE(hDevice.Empty());
    EXPECT_FALSE(wrongData.load());
    EXPECT_TRUE(watch.expired()) << "the last pin went with the calling thread's loop";
    EXPECT_TRUE(DeviceMgr()->GetDeviceByLsh(lsh).Empty());
}

TEST_F(HandleLifetimeTest, APinnedDeviceOutlivesItsDeletionAndGoesWithThePin)
{
    const CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
    ASSERT_FALSE(hDevice.Empty());
    std::shared_ptr<CDevice> pPinned = hDevice.Lock();
    std::weak_ptr<CDevice> watch = pPinned;

    DeviceMgr()->DeleteDevice(hDevice);
    EXPECT_TRUE(hDevice.Empty()) << "every copy sees the deletion at once";
    EXPECT_EQ(hDevice.Lock(), nullptr);
    EXPECT_FALSE(watch.expired());
    EXPECT_STREQ(pPinned->GetDeviceInfo()->Name, "DVR-1");

    pPinned.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(HandleLifetimeTest, AChannelKeptPastItsDeviceFailsCleanlyInsteadOfReachingIt)
{
    ASSERT_NO_FATAL_FAILURE(PinChannelOfLoggedInDevice());
    const std::shared_ptr<CChannel>& pChannel = m_pChannel;

    // A caller's thread uses the channel it pinned, through every call that needs the
    // device, before, while and after the device is deleted.
    std::atomic<int> calls{0};
    std::atomic<bool> stop{false};
    std::atomic<bool> mixed{false};
    std::thread caller([&] {
        while (!stop.load()) {
            const std::shared_ptr<CDevice> pDevice = pChannel->GetDevice();
            const tagDeviceData* pRecord = pDevice ? pDevice->GetDeviceInfo() : nullptr;
            if (pRecord != nullptr && std::string(pRecord->Name) != "DVR-1")
                mixed = true;
            pChannel->GetDeviceInfo();
            pChannel->GetUserID();
            pChannel->GetLoginAddress();
            pChannel->GetDeviceSupport();
            pChannel->RefreshName();
            ++calls;
        }
    });
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > 20; }, 20000));
    DeviceMgr()->DeleteDevice(m_hDevice);
    const int afterDelete = calls.load();
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return calls.load() > afterDelete + 20; }, 20000));
    stop = true;
    caller.join();

    EXPECT_FALSE(mixed.load());
    EXPECT_TRUE(m_watch.expired()) << "the channel does not keep its device alive";
    EXPECT_EQ(pChannel->GetDevice(), nullptr);
    EXPECT_EQ(pChannel->GetDeviceInfo(), nullptr);
    EXPECT_EQ(pChannel->GetUserID(), -1);
    EXPECT_EQ(pChannel->GetLoginAddress(), "");
    EXPECT_EQ(pChannel->GetNetDisks(), nullptr);
    EXPECT_EQ(pChannel->GetDeviceSupport(), 0);
    EXPECT_FALSE(pChannel->RefreshName());
    // What needs only the channel still answers.
    EXPECT_EQ(pChannel->GetChannelInfo()->ChannelNo, 1);
}

// The device record and disk list a channel hands out stay readable while the caller
// holds them, even when the device is deleted meanwhile; the device goes with them.
TEST_F(HandleLifetimeTest, ADeviceRecordTakenThroughAChannelOutlivesTheDeletion)
{
    ASSERT_NO_FATAL_FAILURE(PinChannelOfLoggedInDevice());
    const std::shared_ptr<CChannel>& pChannel = m_pChannel;
    std::shared_ptr<const tagDeviceData> pRecord = pChannel->GetDeviceInfo();
    auto pDisks = pChannel->GetNetDisks();
    ASSERT_NE(pRecord, nullptr);
    ASSERT_NE(pDisks, nullptr);
    const size_t diskCount = pDisks->size();

    DeviceMgr()->DeleteDevice(m_hDevice);
    EXPECT_TRUE(m_hDevice.Empty());
    EXPECT_STREQ(pRecord->Name, "DVR-1");
    EXPECT_EQ(pDisks->size(), diskCount);
    EXPECT_FALSE(m_watch.expired());
    pRecord.reset();
    pDisks.reset();
    EXPECT_TRUE(m_watch.expired());
    EXPECT_EQ(pChannel->GetDeviceInfo(), nullptr);
    EXPECT_EQ(pChannel->GetNetDisks(), nullptr);
}
