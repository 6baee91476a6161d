#pragma once

#include "module/Public/BaseThread.h"
#include "module/Public/Singleton.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <list>
#include <memory>
#include <utility>

namespace Vantic {

class CDecoderMgr;
class CDeviceMgr;
class CNVRMgr;
class CVoiceIntercom;

// Turns the device library's exception reports into actions of the resource
// model: a broken link logs its owner out (device, NVR server or decoder; on this
// worker, not on the library's thread), so that the login threads log it in again; a
// broken voice talk stops the talk at once. Once the connections of lost links have been
// built again, the memory they freed goes back to the system.
class CExceptionMgr : public CSingleton<CExceptionMgr>, public CBaseThread
{
public:
    // Time after a link loss for the login threads and the streams to come back.
    static constexpr std::uint64_t kReleaseHeapAfterLossMs = 15000;

    static std::unique_ptr<CExceptionMgr> Create(CModuleContext& context);
    CExceptionMgr(CDeviceMgr& devices, CNVRMgr& nvrs, CDecoderMgr& decoders,
                  CVoiceIntercom& voiceTalk);
    ~CExceptionMgr() override;
    // Registers the library's exception callback, then starts the worker.
    void Start();
    // Stops the worker, then unregisters the callback.
    void Stop();

    // The callback given to the device library; runs on the library's threads.
    static void OnException(std::uint32_t type, std::int32_t userId, std::int32_t handle,
                            void* user);
    // Link exceptions waiting for the worker.
    size_t GetPendingCount();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    CDeviceMgr& m_devices; // not owned
    CNVRMgr& m_nvrs; // not owned
    CDecoderMgr& m_decoders; // not owned
    CVoiceIntercom& m_voiceTalk; // not owned

    void HandleException(std::uint32_t type, std::int32_t userId);
    // False when the login belongs to no device, NVR server or decoder.
    bool LogoutOwner(std::int32_t userId);

    ZRT_Mutex m_exceptionLock;
    std::list<std::pair<std::uint32_t, std::int32_t>> m_pending;
    // When the heap freed by the last link losses is given back (worker only; 0: none due).
    std::uint64_t m_u64ReleaseDueMs = 0;
};

} // namespace Vantic
