// A device deleted on one thread while another calls it through a handle: the
// caller's pin keeps it alive for the call, and the next check finds it gone.
// Run under the sanitizer presets (asan, tsan) as well as the normal one.
#include "ResourceFixture.h"
#include "support/TestEnvironment.h"

#include <atomic>
#include <memory>
#include <thread>

using namespace Vantic;
using VanticTest::CResourceTest;

class HandleLifetimeTest : public CResourceTest
{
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
