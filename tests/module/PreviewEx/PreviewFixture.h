// Shared pieces of the live-preview suites: a recorder of preview states and a site with
// the resource model, the system parameters and a capture folder.
#pragma once

#include "../InfoMgr/DeviceMgr/ResourceFixture.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/PreviewEx/Preview/BasePreview.h"
#include "module/PreviewEx/Private/RealStream/RealStreamPool.h"

#include "support/TestEnvironment.h"

#include <devlink/Devlink.h>
#include <framedeck/Framedeck.h>

#include <QTemporaryDir>

#include <algorithm>
#include <mutex>
#include <vector>

namespace VanticTest {

// The states a preview reports, with the error code it held when each came.
class CPreviewStates : public Vantic::CObserver
{
public:
    explicit CPreviewStates(Vantic::CBasePreview& preview)
        : m_preview(preview)
    {
        Attach(&m_preview);
    }
    ~CPreviewStates() override { Detach(&m_preview); }

    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.push_back(m_preview.GetNotifiedState());
        m_errors.push_back(m_preview.GetErrorCode());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_states;
    }
    bool Saw(int state)
    {
        const std::vector<int> states = States();
        return std::find(states.begin(), states.end(), state) != states.end();
    }
    // The error code held when state first came; 0 when it never came.
    uint64_t ErrorAt(int state)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (size_t i = 0; i < m_states.size(); ++i) {
            if (m_states[i] == state)
                return m_errors[i];
        }
        return 0;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_states.clear();
        m_errors.clear();
    }

private:
    Vantic::CBasePreview& m_preview;
    std::mutex m_lock;
    std::vector<int> m_states;
    std::vector<uint64_t> m_errors;
};

// The time word of the frame a preview shows; RNDR_NO_TIME before the first one.
inline uint32_t ShownFrameTime(const Vantic::CBasePreview& preview)
{
    return RNDR_GetSpecialData(preview.GetPlayPort());
}

// While it lives, a device call waits a minute for its reply: a call the simulator holds
// ends when the test releases it, not at the library's time-out.
class CLongDeviceReplies
{
public:
    CLongDeviceReplies() { DLK_SetConnectTime(60000, 1); }
    ~CLongDeviceReplies() { DLK_SetConnectTime(m_previousMs, 1); }
    CLongDeviceReplies(const CLongDeviceReplies&) = delete;
    CLongDeviceReplies& operator=(const CLongDeviceReplies&) = delete;

private:
    const std::uint32_t m_previousMs = DLK_GetConnectTime();
};

// Waits until the preview shows frames again after now.
inline bool WaitForNewFrames(const Vantic::CBasePreview& preview, int timeoutMs = 20000)
{
    const uint32_t before = ShownFrameTime(preview);
    return WaitUntil(
        [&] {
            const uint32_t now = ShownFrameTime(preview);
            return now != RNDR_NO_TIME && now != before;
        },
        timeoutMs);
}

// The site's devices in the resource model, with the system parameters loaded and the
// capture and video folders in a temporary folder.
class CPreviewSiteTest : public CResourceTest
{
protected:
    void SetUp() override
    {
        CResourceTest::SetUp();
        Vantic::CSystemParamMgr::GetInstance()->Init();
        Vantic::CSystemParam* pParam = Vantic::CSystemParamMgr::GetInstance()->GetSystemParam();
        ASSERT_NE(pParam, nullptr);
        ASSERT_TRUE(m_mediaDir.isValid());
        ASSERT_TRUE(pParam->SetCaptureFile(m_mediaDir.filePath("capture").toStdString()));
        ASSERT_TRUE(pParam->SetVideoFile(m_mediaDir.filePath("video").toStdString()));
    }
    void TearDown() override
    {
        Vantic::CSystemParamMgr::GetInstance()->Fini();
        CResourceTest::TearDown();
    }
    // A camera entry of a site device's channel in a new group.
    Vantic::CHandle<Vantic::CStream> AddCamera(const char* device, int channelNo,
                                               Vantic::CHandle<Vantic::CDevice>* pDevice)
    {
        Vantic::CHandle<Vantic::CDevice> hDevice = AddSiteDevice(device);
        if (hDevice.Empty() || !hDevice->Login())
            return {};
        Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->AddGroup("Lobby/..");
        if (hGroup.Empty())
            return {};
        if (pDevice != nullptr)
            *pDevice = hDevice;
        return hGroup->AddStream(hDevice->GetChannelByChannelNo(channelNo), -1);
    }
    // A new group of five cameras: DVR-1's four, then IPC-1's one. Empty on failure.
    Vantic::CHandle<Vantic::CGroup> AddFiveCameraGroup(
        std::vector<Vantic::CHandle<Vantic::CStream>>* pStreams)
    {
        Vantic::CHandle<Vantic::CDevice> hDvr;
        const Vantic::CHandle<Vantic::CStream> hFirst = AddCamera("DVR-1", 1, &hDvr);
        if (hFirst.Empty())
            return {};
        Vantic::CHandle<Vantic::CGroup> hGroup = GroupMgr()->GetGroupOfStream(hFirst);
        for (int channel = 2; channel <= 4; ++channel)
            hGroup->AddStream(hDvr->GetChannelByChannelNo(channel), -1);
        Vantic::CHandle<Vantic::CDevice> hIpc = AddSiteDevice("IPC-1");
        if (hIpc.Empty() || !hIpc->Login())
            return {};
        hGroup->AddStream(hIpc->GetChannelByChannelNo(1), -1);
        pStreams->clear();
        hGroup->GetStreams(*pStreams);
        return pStreams->size() == 5 ? hGroup : Vantic::CHandle<Vantic::CGroup>();
    }

    QTemporaryDir m_mediaDir;
};

} // namespace VanticTest
