#pragma once

#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/Public/Singleton.h"

#include <screenhub/Screenhub.h>
#include <zrt/ZRT_Mutex.h>
#include <zrt/ZRT_Types.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace Vantic {

class CGroupMgr;

// The client's one bridge to the display-control plug-in, loaded at run time
// from the application folder. Every call looks its entry up by name; when the
// library or the entry is missing the call does nothing and answers the fixed
// value given with it, so the client runs on without the plug-in.
class CScreenhubPlugin : public CSingleton<CScreenhubPlugin>
{
public:
    static std::unique_ptr<CScreenhubPlugin> Create(CModuleContext& context);
    explicit CScreenhubPlugin(CGroupMgr& groupMgr);
    ~CScreenhubPlugin();
    // Module start: hands the plug-in the resource database and registers the
    // callbacks, then passes group changes on. Module finish undoes it.
    void Init();
    void Fini();

    void SetLanguage(int language);

    // The plug-in's pages; null when it offers none.
    QWidget* CreateScreenhub();
    QWidget* CreateDevManage();
    QWidget* CreateScreenManage();
    void SetTVWallRight(bool granted);
    void SetDecoderManageright(bool granted);
    void SetScreenManageRight(bool granted);
    void SupportScreenCtrl(bool support);

    // operation 1 added, 2 changed, 3 deleted; kind 3 group, 4 stream. True when missing.
    bool UpdateGroup(int operation, int kind, int lsh);
    // 0 when missing.
    unsigned char MonitorAlarmShow(int streamLSH);
    // Appends the plug-in's decoders; nothing when missing.
    void GetAllDecoders(std::vector<tagDecoderData>& decoders);
    // 0 when missing.
    int SetGuardDecoder(const std::string& name, bool arm);
    // Protocol number to display name; untouched when missing.
    void GetFactoryType(std::map<int, std::string>& types);
    void StartDecoderPatrol();
    // 0 when missing.
    int SetPatrolFlag(bool flag);
    // False, and the record untouched, when missing or not found.
    bool FindDecoderBySN(const std::string& serial, tagDecoderData& decoder);
    bool FindDecoderByLsh(int lsh, tagDecoderData& decoder);
    // Whether the decoder login thread starts the plug-in's patrol; always set.
    bool IsPatrolEnabled() const { return m_bPatrolEnabled; }

    // The names the page factory, the alarm intake and the login thread use.
    QWidget* CreateTVWallPage() { return CreateScreenhub(); }
    QWidget* CreateDecoderPage() { return CreateDevManage(); }
    QWidget* CreateScreenPage() { return CreateScreenManage(); }
    bool FindDecoderBySerial(const std::string& serial, tagDecoderData& decoder)
    {
        return FindDecoderBySN(serial, decoder);
    }
    bool GetPatrolFlag() const { return IsPatrolEnabled(); }

    // The plug-in's file: SCREENHUB_LIBRARY_NAME in the application folder.
    static std::string GetLibraryPath();

private:
    CGroupMgr& m_groupMgr; // not owned

    // The entry, or null; the first successful lookup loads the library for good.
    void* Resolve(const char* entry);
    template <class Entry>
    Entry Find(const char* entry)
    {
        return reinterpret_cast<Entry>(Resolve(entry));
    }
    template <class Callback>
    void Register(const char* entry, Callback callback);
    QWidget* CreatePage(const char* entry);
    void PassFlag(const char* entry, bool flag);

    const bool m_bPatrolEnabled = true;
    std::atomic<ZRT_HANDLE> m_library{nullptr};
    ZRT_Mutex m_loadLock;
    bool m_bLoadFailureLogged = false;
    // What the plug-in receives at its start; it copies the handle.
    SCREENHUB_CONNECTION m_connection;
};

} // namespace Vantic
