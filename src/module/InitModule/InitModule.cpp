#include "module/InitModule/InitModule.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/ExceptionMgr/ExceptionMgr.h"
#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "module/PreviewEx/Preview/TimerWorker.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/DebugConfig/DebugConfig.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include <devlink/Devlink.h>
#include <flowrecv/Flowrecv.h>
#include <relaylink/Relaylink.h>
#include <sqlite3.h>
#include <zrt/ZRT_Debug.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantic {

namespace {

// The module managers, built and started top to bottom in the current module
// context and finished bottom to top; the context destroys them in the reverse of
// their building when it goes. A manager joins the module by one entry here. A
// refused start takes each step down with its discard, or its finish where that
// writes nothing.
struct ManagerStep
{
    const char* name;
    void (*build)(CModuleContext&);
    void (*start)(CModuleContext&);
    void (*finish)(CModuleContext&);
    void (*discard)(CModuleContext&) = nullptr;
};

template <class T, auto Start, auto Finish>
constexpr ManagerStep Step(const char* name, void (*discard)(CModuleContext&) = nullptr)
{
    return {name, [](CModuleContext& c) { c.Get<T>(); },
            [](CModuleContext& c) { (c.Get<T>()->*Start)(); },
            [](CModuleContext& c) { (c.Get<T>()->*Finish)(); }, discard};
}

const ManagerStep g_managerSteps[] = {
    Step<CNVRMgr, &CNVRMgr::Load, &CNVRMgr::Unload>("NVR servers"),
    Step<CDeviceMgr, &CDeviceMgr::Load, &CDeviceMgr::Unload>("devices"),
    Step<CSMSMgr, &CSMSMgr::Load, &CSMSMgr::Unload>("stream-media servers"),
    Step<CGroupMgr, &CGroupMgr::Load, &CGroupMgr::Unload>(
        "groups", [](CModuleContext& c) { c.Get<CGroupMgr>()->Discard(); }),
    Step<CDecoderMgr, &CDecoderMgr::LoadDecoders, &CDecoderMgr::ReleaseDecoders>("decoders"),
    Step<CEmapMgr, &CEmapMgr::Load, &CEmapMgr::Unload>("e-maps"),
    Step<CSystemParamMgr, &CSystemParamMgr::Init, &CSystemParamMgr::Fini>("system parameters"),
    Step<CUserMgr, &CUserMgr::Load, &CUserMgr::Unload>("users"),
    Step<CAlarmMgr, &CAlarmMgr::Start, &CAlarmMgr::Stop>("alarm core"),
    Step<CLocalLogMgr, &CLocalLogMgr::Start, &CLocalLogMgr::Stop>("client log"),
    Step<CExceptionMgr, &CExceptionMgr::Start, &CExceptionMgr::Stop>("device exceptions"),
    // A refused start keeps the saved work state as it was; the next start loads it anew.
    // Its thread starts with the first timed job; stopping drops jobs still waiting.
    {"preview timer", [](CModuleContext&) {}, [](CModuleContext&) {},
     [](CModuleContext&) { CTimerWorker::Module().Stop(); }},
    Step<CPreviewMgr, &CPreviewMgr::Start, &CPreviewMgr::Stop>("preview state",
                                                               [](CModuleContext&) {}),
    Step<CSyncTimeMgr, &CSyncTimeMgr::Start, &CSyncTimeMgr::Stop>("time synchronisation"),
    // Last in, first out: the plug-in lets go before the managers it reads unload.
    Step<CScreenhubPlugin, &CScreenhubPlugin::Init, &CScreenhubPlugin::Fini>(
        "display-control plug-in"),
};

void LogBoth(const std::string& text)
{
    ZRT_OutputDebug("%s", text.c_str());
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "%s", text.c_str());
}

std::string Format(const char* format, const char* value)
{
    char line[512] = {};
    std::snprintf(line, sizeof(line), format, value);
    return line;
}

std::string Format(const char* format, int value)
{
    char line[512] = {};
    std::snprintf(line, sizeof(line), format, value);
    return line;
}

void LogSqliteBuild()
{
    LogBoth(Format("[kd] sqlite3 lib version = %s", sqlite3_libversion()));
    LogBoth(Format("[kd] sqlite3 lib version number = %d", sqlite3_libversion_number()));
    // Serialized mode (1) is what the client's threads need; only another mode is news.
    const int threadSafe = sqlite3_threadsafe();
    if (threadSafe == 1) {
        LogBoth("[kd] sqlite3 threading mode = serialized");
    } else {
        const std::string warning = Format(
            "[kd] sqlite3 threading mode = %d, not serialized: database access from several "
            "threads is unsafe",
            threadSafe);
        ZRT_OutputDebug("%s", warning.c_str());
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "%s", warning.c_str());
    }
}

// Which installation and which files this run uses, so a log says what it came from.
void LogWhereFrom()
{
    const std::string databases = GetDataBaseDir();
    LogBoth("[kd] Vantic " VANTIC_VERSION ", application folder " + GetExeDir());
    LogBoth("[kd] databases " + databases + "NetSys.db, " + databases + "ResourceSys.db");
}

template <class Handle, class NameOf>
std::string JoinNames(const std::vector<Handle>& handles, NameOf nameOf)
{
    std::string names;
    for (const Handle& handle : handles)
        names += (names.empty() ? "" : ", ") + std::string(nameOf(handle));
    return names;
}

void LogLoaded(const char* kind, size_t count, const std::string& names)
{
    LogBoth("[kd] loaded " + std::to_string(count) + " " + kind
            + (names.empty() ? std::string() : ": " + names));
}

// What the start built from the databases, so that the log shows it.
void LogLoaded(CModuleContext& context)
{
    std::vector<CHandle<CDevice>> devices;
    context.Get<CDeviceMgr>()->GetAllDevices(devices);
    std::vector<CHandle<CNVR>> nvrs;
    context.Get<CNVRMgr>()->GetAllNVRs(nvrs);
    std::vector<CHandle<CSMS>> servers;
    context.Get<CSMSMgr>()->GetAllSMS(servers);
    std::vector<CHandle<CGroup>> groups;
    context.Get<CGroupMgr>()->GetAllGroups(groups);
    int cameras = 0;
    for (const CHandle<CGroup>& hGroup : groups)
        cameras += hGroup->GetStreamCount();
    std::vector<CHandle<CDecoder>> decoders;
    context.Get<CDecoderMgr>()->GetAllDecoders(decoders);
    std::vector<CHandle<CEmap>> maps;
    context.Get<CEmapMgr>()->GetAllEmaps(maps);
    char line[512] = {};
    std::snprintf(line, sizeof(line),
                  "[kd][InitModule]Loaded %zu devices, %zu NVR servers, %zu stream-media "
                  "servers, %zu groups with %d cameras, %zu decoders, %zu e-maps",
                  devices.size(), nvrs.size(), servers.size(), groups.size(), cameras,
                  decoders.size(), maps.size());
    LogBoth(line);
}

int ReadNetworkPerformance(CModuleContext& context)
{
    CSystemParam* pParam = context.Get<CSystemParamMgr>()->GetSystemParam();
    return pParam != nullptr ? pParam->GetParamInfo()->NetworkPerformance : -1;
}

void SetConnectTimeout(int networkPerformance)
{
    const int timeoutMs = GetConnectTimeoutMs(networkPerformance);
    if (timeoutMs > 0)
        DLK_SetConnectTime(static_cast<uint32_t>(timeoutMs), 0);
}

// What the managers read from the databases, named, until a window lists it.
void LogLoadedResources(CModuleContext& context)
{
    std::vector<CHandle<CDevice>> devices;
    context.Get<CDeviceMgr>()->GetAllDevices(devices);
    LogLoaded("devices", devices.size(), JoinNames(devices, [](const CHandle<CDevice>& h) {
                  return h->GetDeviceInfo()->Name;
              }));
    std::vector<CHandle<CNVR>> nvrs;
    context.Get<CNVRMgr>()->GetAllNVRs(nvrs);
    LogLoaded("NVR servers", nvrs.size(),
              JoinNames(nvrs, [](const CHandle<CNVR>& h) { return h->GetNVRInfo()->Name; }));
    std::vector<CHandle<CDecoder>> decoders;
    context.Get<CDecoderMgr>()->GetAllDecoders(decoders);
    LogLoaded("decoders", decoders.size(), JoinNames(decoders, [](const CHandle<CDecoder>& h) {
                  return h->GetDecoderInfo()->Name;
              }));
    std::vector<CHandle<CGroup>> groups;
    context.Get<CGroupMgr>()->GetAllGroups(groups);
    LogLoaded("groups", groups.size(), JoinNames(groups, [](const CHandle<CGroup>& h) {
                  return h->GetGroupInfo()->Name;
              }));
}

} // namespace

int ApplyConnectTimeout(int networkPerformance)
{
    const int timeoutMs = GetConnectTimeoutMs(networkPerformance);
    if (timeoutMs > 0)
        DLK_SetConnectTime(static_cast<uint32_t>(timeoutMs), 0);
    return timeoutMs;
}

int GetConnectTimeoutMs(int networkPerformance)
{
    switch (networkPerformance) {
    case 0:
        return 3000;
    case 1:
        return 15000;
    case 2:
        return 30000;
    default:
        return -1;
    }
}

void BuildModuleManagers(CModuleContext& context)
{
    for (const ManagerStep& step : g_managerSteps)
        step.build(context);
}

bool IsModuleStarted()
{
    const CModuleRun* pRun = CModuleContext::Current().Find<CModuleRun>();
    return pRun != nullptr && pRun->IsStarted();
}

void InitModule(int logLevel)
{
    CModuleContext& context = CModuleContext::Current();
    if (IsModuleStarted())
        return;

    context.Get<CDebugConfig>();
    if (DLK_Init() == 0)
        throw std::logic_error("Inital devlink failed!");
    fnRelaylink_startup(GetExeDir().c_str());
    if (InitStreamClientLib() == -1) {
        // Nothing that started may keep its threads after a refused start.
        fnRelaylink_shutdown();
        DLK_Cleanup();
        throw std::logic_error("Initial stream clinet failed!");
    }

    std::string logFolder = GetExeDir() + "log/devlink/";
    CreateDirectories(logFolder);
    DLK_SetLogToFile(logLevel, logFolder.c_str(), 1);

    LogWhereFrom();
    LogSqliteBuild();
    context.Get<CErrorMgr>();

    BuildModuleManagers(context);
    const size_t count = sizeof(g_managerSteps) / sizeof(g_managerSteps[0]);
    size_t started = 0;
    try {
        for (; started < count; ++started)
            g_managerSteps[started].start(context);
    } catch (...) {
        // The failing step goes too: what its load built before the error.
        LogBoth(Format("[kd][InitModule]Loading %s failed; the start is undone",
                       g_managerSteps[started].name));
        for (size_t i = started + 1; i > 0; --i) {
            const ManagerStep& step = g_managerSteps[i - 1];
            (step.discard != nullptr ? step.discard : step.finish)(context);
        }
        FiniStreamClientLib();
        fnRelaylink_shutdown();
        DLK_Cleanup();
        throw;
    }

    LogLoaded(context);
    SetConnectTimeout(ReadNetworkPerformance(context));
    LogLoadedResources(context);
    // Built after the managers, so a context dropped while started finishes the
    // module before it destroys them.
    context.Get<CModuleRun>()->SetStarted(true);
}

void FiniModule()
{
    if (CModuleRun* pRun = CModuleContext::Current().Find<CModuleRun>())
        pRun->Finish();
}

std::unique_ptr<CModuleRun> CModuleRun::Create(CModuleContext& context)
{
    return std::make_unique<CModuleRun>(context);
}

CModuleRun::CModuleRun(CModuleContext& context)
    : m_context(context)
{
}

CModuleRun::~CModuleRun()
{
    // The program finishes the module itself; what is left at exit stays as it was.
    if (!m_context.IsProcessContext())
        Finish();
}

void CModuleRun::Finish()
{
    if (!m_bStarted.exchange(false))
        return;
    const size_t count = sizeof(g_managerSteps) / sizeof(g_managerSteps[0]);
    for (size_t i = count; i > 0; --i)
        g_managerSteps[i - 1].finish(m_context);
    FiniStreamClientLib();
    fnRelaylink_shutdown();
    DLK_Cleanup();
}

} // namespace Vantic
