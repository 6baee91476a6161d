#pragma once

#include "ui/ConfigPages/DeviceUpkeep.h"
#include "ui/ConfigPages/DiskFormatRun.h"
#include "ui/ConfigPages/RemoteFilePage.h"
#include "ui/ConfigPages/RemoteLogPage.h"
#include "ui/NvrServer/NvrConfigLogic.h"
#include "ui/RemoteConfigDialogs/PageReads.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Progress.h"
#include "ui/Public/Table/TreeViewItem.h"

#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CUiContext;
class CBusinessInterfaceMgr;
class CPageReadNotice;
class CPagesBuiltOnShow;
template <class Screen, class Form>
struct tagPageTableEntry;
class ChaseDialog;
class QLineEdit;
class QTimer;
struct CNvrConfigForm;
class CRemotePlayWnd;
class CRemoteUserPage;
struct tagRemoteUserRules;
class RemoteFileSearchThread;
class RemoteLogSearchThread;

namespace Vantic {
class CNVR;
class CNVRMgr;
}

// The remote configuration of one logged-in NVR server: its pages read on their first
// visit, the changed blocks written on Save, reboot and factory reset. Every NVR call runs
// on the device-call runner: the window keeps painting while the NVR is slow; while a call
// runs the dialog takes no input, and a busy view offers Cancel.
class CNVRConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CNVRConfig(CUiContext& context, int userID, QWidget* parent);
    ~CNVRConfig() override;

    // Logs the NVR listed under nvrLsh in when it is not, reads its opening records behind a
    // busy view over parent, then shows the dialog window-modal; "Login failed!" when the
    // NVR is gone, cannot be reached or read, or the wait was cancelled.
    static void Open(CUiContext& context, int nvrLsh, QWidget* parent);

    // Reads the opening records (busy view over waitParent, or over the dialog) and shows the
    // Status page; done(true) when the dialog can be shown.
    void ShowDeviceInfo(QWidget* waitParent, std::function<void(bool)> done);

    QString GetNVRName() const;
    // The NVR's login now: after it logged in again, the new one.
    int UserID() const;
    CNvrConfigForm& Form() { return m_form; }
    Vantic::tagNvrConfigData& Data() { return *m_pData; }
    Vantic::CNvrConfigLogic& Logic() { return m_logic; }
    // The page's read answered: its values are the NVR's.
    bool IsPageRead(Vantic::NvrConfigPage page) const { return m_pageReads.IsRead(std::size_t(page)); }
    // The notice over a page whose read failed.
    CPageReadNotice* ReadNotice() const { return m_pReadNotice; }
    // Whether an NVR call of the dialog is running or waiting (tests wait for it to end).
    bool IsBusy() const { return m_pCalls->IsBusy(); }
    // NVR calls the dialog has started (tests count the reads of a page).
    int CallsStarted() const { return m_pCalls->Started(); }
    CDeviceCallQueue& Calls() const { return *m_pCalls; }

public slots:
    void ClickDeviceConfigSlot(int row);
    bool ChangePagetoGeneral();
    bool ChangePagetoChannel();
    bool ChangePagetoSchedule();
    bool ChangePagetoNetwork();
    bool ChangePagetoUser();
    bool ChangePagetoHDD();
    bool ChangePagetoException();
    bool ChangePagetoFiles();
    bool ChangePagetoLog();

    void ClickSaveBtn();
    void SetDeviceInfo();
    bool CheckValueValid();
    void OnClose();
    void RebootDevice() { m_pUpkeep->RebootDevice(); }
    void ResetDevice() { m_pUpkeep->ResetDevice(); }

    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(const QModelIndex& index);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    void GetExceptionType(int index);
    void SlotDigitalSelectionChanged(const QItemSelection& selected,
                                     const QItemSelection& deselected);
    void DeleteIPC();
    void AddIPC();
    void GetChannelSchedule();
    void OnShowRecordTempNVR();
    void ClickedCopytoBtn();

    void QueryRemoteFile() { m_pFilePage->QueryRemoteFile(); }
    void OnCancelFindFile() { m_pFilePage->CancelSearch(); }
    void OnRecordFileListClick(const QModelIndex& index);

    void QueryModeChange() { m_pLogPage->QueryModeChange(); }
    void MainTypeChange() { m_pLogPage->MainTypeChange(); }
    void QueryRemoteLog() { m_pLogPage->QueryRemoteLog(); }
    void OnCancelFindLog() { m_pLogPage->CancelSearch(); }

    void FormatHDD();
    void FormatOnTimer();

    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();

signals:
    void SetProgressChanged(ProgressInfo info);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reboot and factory reset; the pages the configuration dialogs share (files, log and
    // the disk format) come with their pages.
    void BuildPages();
    void CreateFilePage();
    void CreateLogPage();
    void CreateFormatRun();
    void TakeOpening(const Vantic::tagNvrConfigData& data);
    // The pages in one table: their steps and their part of the form's Tab chain.
    using tagPageEntry = tagPageTableEntry<CNVRConfig, CNvrConfigForm>;
    static const std::vector<tagPageEntry>& PageEntries();
    void MakePageTable();
    void ShowPageHelpText(Vantic::NvrConfigPage page);
    void InitialControlsStatus();
    void InitialControlsGeneral();
    void InitialControlsNetwork();
    void InitialControlsChannels();
    void InitialControlsUser();
    void InitialControlsSchedule();
    void InitialControlsException();
    void InitialControlsFiles();
    void InitialControlsLog();
    void InitialControlsHDD();
    void InitialMembers();
    void ConnectSignals();
    void ConnectChannelsSignals();
    void ConnectScheduleSignals();
    void ConnectNetworkSignals();
    void ConnectUserSignals();
    void ConnectHddSignals();
    void ConnectExceptionSignals();
    void ConnectFilesSignals();
    void ConnectLogSignals();
    // Reads a page's blocks on the first visit and shows the page; later visits only show.
    // A page whose read failed shows the notice with the reason until Read Again.
    void VisitPage(Vantic::NvrConfigPage page, void (*read)(int, Vantic::tagNvrConfigData&),
                   void (CNVRConfig::*show)());
    void PageAnswered(Vantic::NvrConfigPage page);
    void PageUnanswered(Vantic::NvrConfigPage page, const QString& reason);
    void ReadPageAgain();
    QString DeviceErrorText(std::uint32_t error) const;

    void ShowDeviceInfo_Status();
    void ShowDeviceInfo_General();
    void ShowDeviceInfo_Network();
    void SetDeviceInfo_General();
    void SetDeviceInfo_Network();
    void ShowDeviceInfo_User();
    void ShowDeviceInfo_HDD();
    void ShowDeviceInfo_Exception();
    void ShowDeviceInfo_Channel();
    void ShowDeviceInfo_File();
    void FillLogMajorTypes();
    // Stops the searches; a thread still running goes once it has ended.
    void ReleaseSearches();
    QString GetIPCListSelectItemInfo() const;
    // Binds the client's cameras that an IP channel records to the NVR, and unbinds those
    // bound to it that no channel records any more.
    void LinkChannels();
    void WriteChannelLog();
    void ShowDeviceInfo_Schedule();
    // The schedule record of the channel combo's current item (0 when it has none).
    int CurrentScheduleRecord() const;
    void ShowChannelSchedule();
    void ShowExceptionAction(int type);
    void SetDeviceInfo_Exception();
    void FinishFormat(const CDiskFormatRun::tagOutcome& outcome);
    void RefreshHDDInfo(const std::vector<int>& numbers);
    // The User page's rules for the shared remote user page.
    tagRemoteUserRules UserPageRules();

    // The checks of Save that come before the value check; false when one failed (shown).
    bool CheckSaveAllowed();
    // Collects, writes the changed blocks and reports; after runs once the report is done.
    void SaveDeviceInfo(std::function<void()> after);
    // The copies last read of the saved pages, read again behind a save whose end is unknown.
    void ReadSavedPagesAgain(const Vantic::NvrPagesRead& read);
    void CheckSaveState();
    void FieldError(QLineEdit* field, const QString& text, int row);
    std::string LoginUserName() const;
    // The listed NVR that holds the dialog's login now; empty when none does.
    Vantic::CHandle<Vantic::CNVR> Nvr() const;
    void ShowInformation(const QString& text);
    void ShowEventInformation(const QString& text);

    std::unique_ptr<CNvrConfigForm> m_pForm;
    CNvrConfigForm& m_form;
    CUiContext& m_context;                    // not owned
    Vantic::CNVRMgr* m_pNVRMgr = nullptr;      // not owned
    CBusinessInterfaceMgr* m_pMessages = nullptr; // not owned; may be null
    std::unique_ptr<Vantic::tagNvrConfigData> m_pData;
    Vantic::CNvrConfigLogic m_logic; // the page mapping over m_pData
    std::unique_ptr<CRemoteUserPage> m_pUsers;
    CPageReads<Vantic::NVR_PAGE_COUNT> m_pageReads;
    CPageReadNotice* m_pReadNotice = nullptr; // child of the page stack
    QStringList m_readFailures;               // by page: why its read failed, empty if not
    bool m_bClosing = false;

    CDeviceCallQueue* m_pCalls = nullptr;   // child: the dialog's NVR calls, in order
    CDeviceUpkeep* m_pUpkeep = nullptr;     // child: reboot and factory reset
    CRemoteFilePage* m_pFilePage = nullptr; // child: the Files page's search
    CRemoteLogPage* m_pLogPage = nullptr;   // child: the Log page's search
    CDiskFormatRun* m_pFormat = nullptr;    // child: the HDD page's format run
    std::unique_ptr<CPagesBuiltOnShow> m_pPages; // the pages, built with the form or on show

    // User page: whether the logged-in NVR user manages every user, and that user's entry.
    bool m_bUserAdministrator = true;
    int m_ownUserEntry = -1;

    // Schedule page: the 1-based channel whose schedule it shows, -1 before.
    int m_currentScheduleChannel = -1;

    // Files page: the player.
    CRemotePlayWnd* m_pRemotePlayWnd = nullptr; // child

    // Exception page: the exception type shown.
    int m_currentExceptionType = 2;

    // HDD page: the disks of the running format.
    std::vector<int> m_formatDisks;

public:
    bool IsFormatting() const { return m_pFormat != nullptr && m_pFormat->IsRunning(); }
    // Whether a page's controls are built: every page but Status is built when first shown.
    bool IsPageBuilt(Vantic::NvrConfigPage page) const;
    // Sets up the controls of a page built when it is first shown into form.
    static void SetupPage(CNvrConfigForm& form, Vantic::NvrConfigPage page);
    // The searches come with their pages: null before the page is built.
    RemoteFileSearchThread* FileSearchThread() const
    {
        return m_pFilePage != nullptr ? m_pFilePage->SearchThread() : nullptr;
    }
    RemoteLogSearchThread* LogSearchThread() const
    {
        return m_pLogPage != nullptr ? m_pLogPage->SearchThread() : nullptr;
    }
    CRemotePlayWnd* RemotePlayer() const { return m_pRemotePlayWnd; }
};
