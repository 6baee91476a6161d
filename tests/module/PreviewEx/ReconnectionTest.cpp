// Link losses and the logins after them, as the exception manager and the login threads
// drive them, against previews that stay open throughout.
#include "PreviewFixture.h"

#include "module/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/Utilities/ProcessHeap.h"

#include <devsim/CSimulator.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <malloc.h>

#include <memory>
#include <vector>

using namespace Vantic;
using namespace VanticTest;

namespace {

int ThreadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

class ReconnectionTest : public CPreviewSiteTest
{
protected:
    int SimulatedLogins(const char* device)
    {
        for (const QJsonValue& entry : Site().Simulator().Status().value("devices").toArray()) {
            if (entry.toObject().value("name").toString() == device)
                return entry.toObject().value("logins").toInt();
        }
        return -1;
    }
};

} // namespace

// Every reconnection builds the device's streams, decoders and threads again; none of the
// old ones stays behind, however many times the link breaks.
TEST_F(ReconnectionTest, RepeatedLinkLossesLeaveNoStreamThreadOrLoginBehind)
{
    CHandle<CDevice> hDevice;
    std::vector<CHandle<CStream>> streams{AddCamera("DVR-1", 1, &hDevice)};
    ASSERT_FALSE(streams.front().Empty());
    CHandle<CGroup> hGroup = GroupMgr()->GetGroupOfStream(streams.front());
    for (int channel = 2; channel <= 4; ++channel)
        streams.push_back(hGroup->AddStream(hDevice->GetChannelByChannelNo(channel), -1));
    CExceptionMgr* pExceptions = m_context.Context().Get<CExceptionMgr>();
    pExceptions->Start();
    std::vector<std::unique_ptr<CPreviewStream>> previews;
    for (const CHandle<CStream>& hStream : streams) {
        ASSERT_FALSE(hStream.Empty());
        previews.push_back(std::make_unique<CPreviewStream>());
        previews.back()->SetStream(hStream);
        ASSERT_TRUE(previews.back()->Play(0));
    }
    const auto allShowNewFrames = [&] {
        for (const auto& pPreview : previews) {
            if (!WaitForNewFrames(*pPreview, 30000))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(allShowNewFrames());
    const int threads = ThreadCount();
    for (int cycle = 0; cycle < 8; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_TRUE(Site().Simulator().DropLinks("DVR-1"));
        ASSERT_TRUE(WaitUntil([&] { return !hDevice->IsLogin(); }, 30000));
        // What the device login thread does on its next pass.
        ASSERT_TRUE(WaitUntil([&] { return hDevice->Login(); }, 30000));
        ASSERT_TRUE(allShowNewFrames());
        EXPECT_EQ(CRealStreamPool::GetInstance()->GetStreamCount(), 4);
        EXPECT_TRUE(WaitUntil([&] { return SimulatedLogins("DVR-1") == 1; }, 30000));
        EXPECT_TRUE(WaitUntil([&] { return ThreadCount() == threads; }, 30000))
            << ThreadCount() << " threads, " << threads << " before";
    }
    for (const auto& pPreview : previews)
        pPreview->StopPreview();
    pExceptions->Stop();
}

// A reconnection frees and allocates frame-sized buffers anew: each is mapped on its own,
// so that once freed it goes back to the system instead of staying in the heap.
TEST(ProcessHeapTest, FrameSizedBuffersGoBackToTheSystemOnceFreed)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    // The heap as the client's start finds it: in a process started anew for the check (the
    // heap of this one holds what earlier tests left, whose free room serves a buffer first).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ConfigureProcessHeap();
            const size_t before = mallinfo2().hblkhd;
            int failures = 0;
            // 1080p and 704x576 pictures of 4:2:0 video, and a buffer just past the bound.
            for (const size_t bytes : {size_t(1920 * 1080 * 3 / 2), size_t(704 * 576 * 3 / 2),
                                       kHeapMappedBlockBytes + 1}) {
                void* pBuffer = std::malloc(bytes);
                if (pBuffer == nullptr || mallinfo2().hblkhd < before + bytes) {
                    std::fprintf(stderr, "%zu bytes not mapped on their own\n", bytes);
                    ++failures;
                }
                std::free(pBuffer);
                if (mallinfo2().hblkhd != before) {
                    std::fprintf(stderr, "%zu bytes kept after the free\n", bytes);
                    ++failures;
                }
            }
            std::_Exit(failures == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
