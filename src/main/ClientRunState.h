#pragma once

#include "ui/ClientConfig/ClientConfigMgr.h"
#include "ui/LoginDevice/LoginDevice.h"

#include <memory>

class CRecordScheduleStore;
class CSplashScreen;
namespace Vantic {
class CAlarmAppLog;
}

// What one run of the client keeps between its start-up steps and its shut-down. Built
// after the UI context; dropped after the application's shut-down steps and before the
// UI services, so a second run in the same process starts from nothing.
class CClientRunState
{
public:
    CClientRunState();
    ~CClientRunState();
    CClientRunState(const CClientRunState&) = delete;
    CClientRunState& operator=(const CClientRunState&) = delete;

    // "Setup.xml", read in the application's constructor.
    ClientConfigMgr m_config;
    // Shown by the start-up steps until the main window is up.
    std::unique_ptr<CSplashScreen> m_pSplash;
    // The three login threads, from their start to the shut-down.
    LoginThreadSet m_loginThreads;
    // The shared models were built and are deleted at the UI's release.
    bool m_bModelsCreated = false;
    // The application's alarm-log listener: registered after the module start, removed
    // before the module layer finishes.
    std::unique_ptr<Vantic::CAlarmAppLog> m_pAlarmLog;
    // The schedule editor's templates, from the module start to its finish.
    std::unique_ptr<CRecordScheduleStore> m_pScheduleStore;
    // The operator has been told that the disk is full, and not yet that it has room again.
    bool m_bDiskFullTold = false;
};
