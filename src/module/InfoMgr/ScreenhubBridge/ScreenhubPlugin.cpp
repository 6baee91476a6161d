#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubCallbacks.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubRecords.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/Utilities/AppFolder.h"

#include <zrt/ZRT_Library.h>

#include <QFile>

namespace Vantic {

std::string CScreenhubPlugin::GetLibraryPath()
{
    return QFile::encodeName(GetApplicationFolder()).toStdString() + SCREENHUB_LIBRARY_NAME;
}

void* CScreenhubPlugin::Resolve(const char* entry)
{
    ZRT_HANDLE library = m_library.load(std::memory_order_acquire);
    if (library == nullptr) {
        ZRT_Guard guard(m_loadLock);
        library = m_library.load(std::memory_order_relaxed);
        if (library == nullptr) {
            const std::string path = GetLibraryPath();
            library = ZRT_LoadLibrary(path.c_str());
            if (library == nullptr) {
                // Running without the plug-in is normal; say so once.
                if (!m_bLoadFailureLogged) {
                    m_bLoadFailureLogged = true;
                    VANTIC_LOG(LOG_LEVEL_INF, "[sh][CScreenhubPlugin::Resolve]No plug-in (%s): %s",
                               path.c_str(), ZRT_GetLibraryError());
                }
                return nullptr;
            }
            // Never unloaded: the plug-in's pages and threads live as long as the process.
            m_library.store(library, std::memory_order_release);
            VANTIC_LOG(LOG_LEVEL_INF, "[sh][CScreenhubPlugin::Resolve]Plug-in %s loaded",
                       path.c_str());
        }
    }
    return ZRT_GetProcAddress(library, entry);
}

template <class Callback>
void CScreenhubPlugin::Register(const char* entry, Callback callback)
{
    if (auto pRegister = Find<SCREENHUB_RegisterEntry<Callback>>(entry))
        pRegister(callback);
}

void CScreenhubPlugin::Init()
{
    if (auto pInit = Find<SCREENHUB_InitEntry>("SCREENHUB_Init")) {
        m_connection.handle = nullptr;
        try {
            m_connection.handle = GetResourceSysDatabase()->GetHandle();
        } catch (const CError& error) {
            // The plug-in starts without its database and finds no decoders.
            VANTIC_LOG(LOG_LEVEL_ERR, "[sh][CScreenhubPlugin::Init]ResourceSys.db: %s",
                       error.what());
        }
        pInit(&m_connection);
        std::vector<tagDecoderData> decoders;
        GetAllDecoders(decoders);
        VANTIC_LOG(LOG_LEVEL_INF, "[sh][CScreenhubPlugin::Init]The plug-in holds %d decoder(s)",
                   static_cast<int>(decoders.size()));
    }
    Register<SCREENHUB_FindSMSCallBack>("SCREENHUB_SetFindSMSCallBack",
                                        &CScreenhubCallbacks::FindSMS);
    Register<SCREENHUB_FindGroupCallBack>("SCREENHUB_SetFindGroupCallBack",
                                          &CScreenhubCallbacks::FindGroup);
    Register<SCREENHUB_GetStreamCallBack>("SCREENHUB_SetGetStreamCallBack",
                                          &CScreenhubCallbacks::GetStream);
    Register<SCREENHUB_FindStreamCallBack>("SCREENHUB_SetFindStreamCallBack",
                                           &CScreenhubCallbacks::FindStream);
    Register<SCREENHUB_FindGroupAndStreamCallBack>("SCREENHUB_SetFindGroupAndStreamCallBack",
                                                   &CScreenhubCallbacks::FindGroupAndStream);
    Register<SCREENHUB_GetAllGroupsCallBack>("SCREENHUB_SetGetAllGroupsCallBack",
                                             &CScreenhubCallbacks::GetAllGroups);
    Register<SCREENHUB_GetChannelByStreamCallBack>("SCREENHUB_SetGetChannelByStreamCallBack",
                                                   &CScreenhubCallbacks::GetChannelByStream);
    Register<SCREENHUB_FindDeviceAndChannelCallBack>(
        "SCREENHUB_SetFindDeviceAndChannelCallBack", &CScreenhubCallbacks::FindDeviceAndChannel);
    Register<SCREENHUB_FindStreamByDevCallBack>("SCREENHUB_SetFindStreamByDevCallBack",
                                                &CScreenhubCallbacks::FindStreamByDev);
    Register<SCREENHUB_GetStreamHandleCallBack>("SCREENHUB_SetGetStreamHandleCallBack",
                                                &CScreenhubCallbacks::GetStreamHandle);
    Register<SCREENHUB_AddOperationLogCallBack>("SCREENHUB_SetAddOperationLogCallBack",
                                                &CScreenhubCallbacks::AddOperationLog);
    Register<SCREENHUB_GetSystemParamDataCallBack>("SCREENHUB_SetGetSystemParamDataCallBack",
                                                   &CScreenhubCallbacks::GetSystemParamData);

    // Streams added to or removed from groups reach the plug-in as they happen.
    m_groupMgr.SetGroupChangeHandler(
        [this](int operation, int kind, int lsh) { UpdateGroup(operation, kind, lsh); });
}

void CScreenhubPlugin::Fini()
{
    m_groupMgr.SetGroupChangeHandler(nullptr);
    if (auto pRelease = Find<SCREENHUB_ReleaseEntry>("ReleaseScreenhub"))
        pRelease();
    m_connection.handle = nullptr;
}

void CScreenhubPlugin::SetLanguage(int language)
{
    if (auto pSet = Find<SCREENHUB_SetTranslatorEntry>("SCREENHUB_SetTranslator"))
        pSet(language);
}

QWidget* CScreenhubPlugin::CreatePage(const char* entry)
{
    auto pCreate = Find<SCREENHUB_CreatePageEntry>(entry);
    return pCreate != nullptr ? static_cast<QWidget*>(pCreate()) : nullptr;
}

QWidget* CScreenhubPlugin::CreateScreenhub()
{
    return CreatePage("CreateScreenhub");
}

QWidget* CScreenhubPlugin::CreateDevManage()
{
    return CreatePage("CreateDevManage");
}

QWidget* CScreenhubPlugin::CreateScreenManage()
{
    return CreatePage("CreateScreenManage");
}

void CScreenhubPlugin::PassFlag(const char* entry, bool flag)
{
    if (auto pSet = Find<SCREENHUB_SetFlagEntry>(entry))
        pSet(flag);
}

void CScreenhubPlugin::SetTVWallRight(bool granted)
{
    PassFlag("SetTVWallRight", granted);
}

void CScreenhubPlugin::SetDecoderManageright(bool granted)
{
    PassFlag("SetDecoderManageright", granted);
}

void CScreenhubPlugin::SetScreenManageRight(bool granted)
{
    PassFlag("SetScreenManageRight", granted);
}

void CScreenhubPlugin::SupportScreenCtrl(bool support)
{
    PassFlag("SCREENHUB_SupportScreenCtrl", support);
}

bool CScreenhubPlugin::UpdateGroup(int operation, int kind, int lsh)
{
    auto pUpdate = Find<SCREENHUB_UpdateGroupEntry>("UpdateGroup");
    return pUpdate != nullptr ? pUpdate(operation, kind, lsh) : true;
}

unsigned char CScreenhubPlugin::MonitorAlarmShow(int streamLSH)
{
    auto pShow = Find<SCREENHUB_MonitorAlarmShowEntry>("SCREENHUB_MonitorAlarmShow");
    return pShow != nullptr ? pShow(streamLSH) : 0;
}

void CScreenhubPlugin::GetAllDecoders(std::vector<tagDecoderData>& decoders)
{
    auto pGetAll = Find<SCREENHUB_GetAllDecodersEntry>("SCREENHUB_GetAllDecoders");
    if (pGetAll == nullptr)
        return;
    std::vector<SCREENHUB_DECODER_RECORD> records;
    pGetAll(records);
    decoders.reserve(decoders.size() + records.size());
    for (const SCREENHUB_DECODER_RECORD& record : records) {
        decoders.emplace_back();
        FillClientRecord(record, decoders.back());
    }
}

int CScreenhubPlugin::SetGuardDecoder(const std::string& name, bool arm)
{
    auto pSet = Find<SCREENHUB_SetGuardDecoderEntry>("SCREENHUB_SetGuardDecoder");
    return pSet != nullptr ? pSet(name, arm) : 0;
}

void CScreenhubPlugin::GetFactoryType(std::map<int, std::string>& types)
{
    if (auto pGet = Find<SCREENHUB_GetFactoryTypeEntry>("SCREENHUB_GetFactoryType"))
        pGet(types);
}

void CScreenhubPlugin::StartDecoderPatrol()
{
    if (auto pStart = Find<SCREENHUB_StartDecoderPatrolEntry>("SCREENHUB_StartDecoderPatrol"))
        pStart();
}

int CScreenhubPlugin::SetPatrolFlag(bool flag)
{
    auto pSet = Find<SCREENHUB_SetPatrolFlagEntry>("SCREENHUB_SetPatrolFlag");
    return pSet != nullptr ? pSet(flag) : 0;
}

bool CScreenhubPlugin::FindDecoderBySN(const std::string& serial, tagDecoderData& decoder)
{
    auto pFind = Find<SCREENHUB_FindDecoderBySNEntry>("SCREENHUB_FindeDecoderBySN");
    SCREENHUB_DECODER_RECORD record;
    if (pFind == nullptr || !pFind(serial, record))
        return false;
    FillClientRecord(record, decoder);
    return true;
}

bool CScreenhubPlugin::FindDecoderByLsh(int lsh, tagDecoderData& decoder)
{
    auto pFind = Find<SCREENHUB_FindDecoderByLshEntry>("SCREENHUB_FindeDecoderByLsh");
    SCREENHUB_DECODER_RECORD record;
    if (pFind == nullptr || !pFind(lsh, record))
        return false;
    FillClientRecord(record, decoder);
    return true;
}

std::unique_ptr<CScreenhubPlugin> CScreenhubPlugin::Create(CModuleContext& context)
{
    return std::make_unique<CScreenhubPlugin>(*context.Get<CGroupMgr>());
}

CScreenhubPlugin::CScreenhubPlugin(CGroupMgr& groupMgr)
    : m_groupMgr(groupMgr)
{
}

CScreenhubPlugin::~CScreenhubPlugin()
{
    // The group manager outlives the plug-in: no change may reach it once gone.
    m_groupMgr.SetGroupChangeHandler(nullptr);
}

} // namespace Vantic
