#include "module/ExceptionMgr/ExceptionMgr.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/VoiceTalk/VoiceIntercom.h"
#include "module/Log/Log.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/ProcessHeap.h"

#include <devlink/Devlink.h>
#include <zrt/ZRT_Time.h>

namespace Vantic {

namespace {

constexpr int kSleepMs = 40;

} // namespace

std::unique_ptr<CExceptionMgr> CExceptionMgr::Create(CModuleContext& context)
{
    return std::make_unique<CExceptionMgr>(*context.Get<CDeviceMgr>(), *context.Get<CNVRMgr>(),
                                           *context.Get<CDecoderMgr>(),
                                           *context.Get<CVoiceIntercom>());
}

CExceptionMgr::CExceptionMgr(CDeviceMgr& devices, CNVRMgr& nvrs, CDecoderMgr& decoders,
                             CVoiceIntercom& voiceTalk)
    : m_devices(devices)
    , m_nvrs(nvrs)
    , m_decoders(decoders)
    , m_voiceTalk(voiceTalk)
{
}

CExceptionMgr::~CExceptionMgr()
{
    CBaseThread::Stop();
}

void CExceptionMgr::Start()
{
    DLK_SetExceptionCallBack_V30(0, nullptr, &CExceptionMgr::OnException, this);
    CBaseThread::Start();
}

void CExceptionMgr::Stop()
{
    CBaseThread::Stop();
    DLK_SetExceptionCallBack_V30(0, nullptr, nullptr, this);
}

void CExceptionMgr::OnException(std::uint32_t type, std::int32_t userId, std::int32_t handle,
                                void* user)
{
    CExceptionMgr* pThis = static_cast<CExceptionMgr*>(user);
    if (pThis != nullptr)
        pThis->HandleException(type, userId);
}

void CExceptionMgr::HandleException(std::uint32_t type, std::int32_t userId)
{
    ZRT_Guard guard(m_exceptionLock);
    if (type == EXCEPTION_EXCHANGE)
        m_pending.emplace_back(type, userId);
    else if (type == EXCEPTION_VOICE)
        m_voiceTalk.StopTalk(userId, VOICE_STOP_BROKEN);
}

size_t CExceptionMgr::GetPendingCount()
{
    ZRT_Guard guard(m_exceptionLock);
    return m_pending.size();
}

bool CExceptionMgr::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CExceptionMgr::InitInstance]开始线程");
    return true;
}

void CExceptionMgr::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CExceptionMgr::ExitInstance]结束线程");
}

bool CExceptionMgr::LogoutOwner(std::int32_t userId)
{
    // Pinned while logged out: a deletion meanwhile waits for the pin.
    if (const std::shared_ptr<CDevice> pDevice =
            m_devices.GetDeviceByUserID(userId).Lock()) {
        pDevice->Logout();
        const tagDeviceData device = pDevice->GetDeviceInfoCopy();
        VANTIC_LOG(LOG_LEVEL_INF, "[kd][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE "
                   "exception, device name [%s]", device.Name);
        return true;
    }
    if (const std::shared_ptr<CNVR> pNVR =
            m_nvrs.GetNVRByUserID(userId).Lock()) {
        pNVR->Logout();
        VANTIC_LOG(LOG_LEVEL_INF, "[kd][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE "
                   "exception, pcnvr name [%s]", pNVR->GetNVRInfo()->Name);
        return true;
    }
    // A decoder that kept its dead login would read as logged in, and every wall and
    // decoder action would fail until the client restarted.
    if (const std::shared_ptr<CDecoder> pDecoder =
            m_decoders.GetDecoderByUserID(userId).Lock()) {
        pDecoder->Logout();
        VANTIC_LOG(LOG_LEVEL_INF, "[kd][CExceptionMgr::Run]Receive EXCEPTION_EXCHANGE "
                   "exception, decoder name [%s]", pDecoder->GetDecoderInfo()->Name);
        return true;
    }
    return false;
}

bool CExceptionMgr::Run()
{
    // The lock is never held while a device or NVR logs out.
    for (;;) {
        std::int32_t userId = -1;
        {
            ZRT_Guard guard(m_exceptionLock);
            if (m_pending.empty())
                break;
            userId = m_pending.front().second;
        }
        // Counted from the first loss: links that keep failing still get it back.
        if (LogoutOwner(userId) && m_u64ReleaseDueMs == 0)
            m_u64ReleaseDueMs = ZRT_GetTickCount() + kReleaseHeapAfterLossMs;
        ZRT_Guard guard(m_exceptionLock);
        m_pending.pop_front();
    }
    if (m_u64ReleaseDueMs != 0 && ZRT_GetTickCount() >= m_u64ReleaseDueMs) {
        m_u64ReleaseDueMs = 0;
        ReleaseFreeHeap();
    }
    ZRT_Sleep(kSleepMs);
    return true;
}

} // namespace Vantic
