#pragma once

#include "ui/ConfigPages/DeviceUpkeep.h"
#include "ui/ConfigPages/DiskFormatRun.h"
#include "ui/ConfigPages/RemoteFilePage.h"
#include "ui/ConfigPages/RemoteLogPage.h"
#include "ui/DeviceConfig/DeviceConfigData.h"
#include "ui/DeviceConfig/DeviceConfigLogic.h"
#include "ui/DeviceConfig/DeviceConfigSaver.h"
#include "ui/RemoteConfigDialogs/PageReads.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Progress.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"

#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CBusinessInterfaceMgr;
class CErrorTextMgr;
class CUiContext;
struct CDeviceConfigForm;
class CHolidayTempModel;
class CRemoteUserPage;
struct tagRemoteUserRules;
class CPageReadNotice;
class CPagesBuiltOnShow;
template <class Screen, class Form>
struct tagPageTableEntry;
class CPicturePlayWnd;
class CRemotePlayWnd;
class ChaseDialog;
#include "ui/Public/Table/TreeViewItem.h"
class QAbstractButton;
class QComboBox;
class QTimer;
class CTableView;
class RemoteFileSearchThread;
class RemoteLogSearchThread;
class RemoteSnapshotSearchThread;

namespace Vantic {
class CDevice;
class CDeviceMgr;
class CDeviceTypeAbility;
class CLocalLogMgr;
class CPictureSearch;
class CSystemParamMgr;
class CUserMgr;
} // namespace Vantic

// The services the dialog uses; none of it is owned.
struct tagDeviceConfigServices
{
    Vantic::CDeviceMgr* pDeviceMgr = nullptr;
    Vantic::CUserMgr* pUserMgr = nullptr;
    Vantic::CLocalLogMgr* pLogMgr = nullptr;
    Vantic::CSystemParamMgr* pSystemParams = nullptr;
    Vantic::CDeviceTypeAbility* pTypes = nullptr;
    CBusinessInterfaceMgr* pMessages = nullptr; // may be null: no notices then
    CErrorTextMgr* pErrorTexts = nullptr;

    // A UI context's own, which outlive the dialog.
    static tagDeviceConfigServices FromContext(CUiContext& context);
};

// The remote configuration of one logged-in encoding device: fifteen pages of its settings
// read on their first visit, saved when changed, its searches and its upkeep. Every device
// call runs on the device-call runner: the window keeps painting while a device is slow;
// while a call runs the dialog takes no input, and a busy view offers Cancel.
class CDeviceConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CDeviceConfig(CUiContext& context, int userID, QWidget* parent);
    ~CDeviceConfig() override;

    // Reads what the dialog opens with behind a busy view over parent, then builds the
    // dialog and shows it window-modal; "Login failed!" when the device cannot be read or
    // the wait was cancelled. The dialog deletes itself when closed. onAccepted runs when
    // it closes having written settings to the device (the dialog has no Confirm: a save
    // that the device took is what it accepts).
    static void Open(CUiContext& context, int userID, QWidget* parent,
                     std::function<void()> onAccepted = {});

    // Reads the user table, the opening records and the capabilities (busy view over
    // waitParent, or over the dialog) and prepares the pages; done(true) when the dialog can
    // be shown, done(false) when the device cannot be read or the wait was cancelled.
    void ShowDeviceInfo(QWidget* waitParent, std::function<void(bool)> done);

    QString GetDeviceName() const;
    // The device's login the dialog uses: after the device logged in again, the new one.
    int UserID() const;
    CDeviceConfigForm& Form() { return m_form; }
    Vantic::tagDeviceConfigData& Data() { return *m_pData; }
    Vantic::CDeviceConfigLogic& Logic() { return m_logic; }
    // The page was read and the device answered: it is shown, checked and saved.
    bool IsPageRead(Vantic::DeviceConfigPage page) const
    {
        return m_pageReads.IsRead(std::size_t(page));
    }
    // Why a visited page could not be read (empty when it was, or is not visited yet).
    QString PageReadFailure(Vantic::DeviceConfigPage page) const
    {
        return m_readFailures[std::size_t(page)];
    }
    CPageReadNotice* ReadNotice() const { return m_pReadNotice; }
    // Whether a device call of the dialog is running or waiting (tests wait for it to end).
    bool IsBusy() const { return m_pCalls->IsBusy(); }
    // Whether the Files page's picture search runs.
    bool IsSearchingPictures() const;
    CDeviceCallQueue& Calls() const { return *m_pCalls; }
    // The last save's report (tests and the benchmark).
    const Vantic::tagSaveReport& LastSaveReport() const { return m_lastReport; }
    // Whether a page's controls are built: the larger pages are built when first shown.
    bool IsPageBuilt(Vantic::DeviceConfigPage page) const;
    // Builds a page's controls now (showing the page builds them too).
    void BuildPageForm(Vantic::DeviceConfigPage page);
    // Sets up a page's controls that are built when it is first shown into form.
    static void SetupPage(CDeviceConfigForm& form, Vantic::DeviceConfigPage page);
    CHolidayTempModel* HolidayModel() const { return m_pHolidayModel; }
    CRemotePlayWnd* RemotePlayer() const { return m_pRemotePlayWnd; }
    CPicturePlayWnd* PictureViewer() const { return m_pPicturePlayWnd; }
    // The searches and the format run come with their pages: null before the page is built.
    RemoteFileSearchThread* FileSearchThread() const
    {
        return m_pFilePage != nullptr ? m_pFilePage->SearchThread() : nullptr;
    }
    RemoteLogSearchThread* LogSearchThread() const
    {
        return m_pLogPage != nullptr ? m_pLogPage->SearchThread() : nullptr;
    }
    int FormatRunning() const { return m_pFormat != nullptr && m_pFormat->IsRunning() ? 1 : 0; }
    int UpgradeHandle() const { return m_pUpkeep->UpgradeHandle(); }
    CDeviceUpkeep& Upkeep() const { return *m_pUpkeep; }
    CDiskFormatRun& FormatRun() const { return *m_pFormat; }
    // The minor log types of a major type, "All" first; empty outside 0 to 4.
    static LogTypes LogMinorTypes(int major);
    // What the dialog does to its form before it reads the device: the pages into their
    // stack, a page list as wide as its names, what no device shows taken out.
    static void PrepareForm(CDeviceConfigForm& form);
    // The HDD page's table: its titles, each column at least as wide as its title.
    static void SetupHDDTable(CTableView& table);
    // The disks in the HDD page's table as a device of this type shows them; a column
    // widens to its texts.
    static void ShowDisks(CTableView& table, const Vantic::tagDiskList& disks,
                          std::uint16_t type);
    // The storage modes the device offers, by their codes.
    static void FillStorageModes(QComboBox& list, bool groups, bool quota, bool drawFrame);
    // The holiday table's columns, as wide as their titles and texts need.
    static void SetHolidayColumns(CTableView& view);

    // Shows the flow tests' last samples; asked for by name from the device library's
    // thread, so nothing built there is read on the GUI thread outside the sinks' mutexes.
    Q_INVOKABLE void ShowFlowSamples();

signals:
    void SetProgressChanged(ProgressInfo info);
    void StopChase();

public slots:
    // Navigation and pages.
    void ClickDeviceConfigSlot(int row);
    bool ChangePagetoGeneral();
    bool ChangePagetoChannel();
    bool ChangePagetoNetwork();
    bool ChangePagetoAlarm();
    bool ChangePagetoUser();
    bool ChangePagetoHDD();
    bool ChangePagetoException();
    bool ChangePagetoFiles();
    bool ChangePagetoLog();
    bool ChangePagetoHoliday();
    bool ChangePagetoOther();
    bool ChangePagetoZeroChannel();
    bool ChangePagetoResourceUsage();
    bool ChangePagetoATM();
    void OnClose();

    // Saving.
    void ClickSaveBtn();
    void SetDeviceInfo();
    bool CheckValueValid();

    // Maintenance.
    void RebootDevice() { m_pUpkeep->RebootDevice(); }
    void ResetDevice() { m_pUpkeep->ResetDevice(); }
    void ImportRemoteCfgFile();
    void ExportRemoteCfgFile();
    void UpgradeDevice() { m_pUpkeep->UpgradeDevice(); }
    void UpdateOnTimer() { m_pUpkeep->UpdateOnTimer(); }
    void OnRemoteControlSet();

    // Status and resource usage.
    void UpdateResourceUsage();

    // General.
    void ShowDeviceInfo_General();
    void SetDeviceInfo_General();

    // Channels.
    void ShowDeviceInfo_Channel();
    void SetAnalogChannel();
    void SlotAnalogSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void SlotDigitalSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void AddIPC();
    void ModifyIPC();
    void DeleteIPC();
    void OnShowIPCConfig();
    void OnShowIPCPasswordCfg();
    void OnRefreshCamera();
    void OnShowCustomProCfg();

    // Network.
    void ShowDeviceInfo_Network();
    void OnSlotNewWorkModeChanged(int index);
    void SetDeviceInfo_Network();
    void ShowNTPSettingsDlg();
    void ShowEmailSettingsDlg();
    void ShowPPPOESettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowWifiSettingsDlg();
    void OnShowFtpSettingsDlg();
    void OnShowSnmpSettingsDlg();
    void OnShowUPnPSettingsDlg();
    void OnShowBonjourDlg();
    void OnShowSocksDlg();
    void OnShowQosDlg();
    void OnShowHTTPSDlg();
    void ShowAdvanceSettingsDlg();
    void ShowDSTSettingsDlg();
    void OnEnableDSTChecked(int state);

    // Alarm.
    void ShowDeviceInfo_Alarm();
    void GetAlarmIn(int index);
    void GetAlarmOut(int index);
    void OnAlarmTypeChanged(int index);
    void OnWirelessChanged(int index);
    void OnAlarmState();
    void SetAlarmInState();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void ShowAlarmInActionDlg();
    void OnActionSet();
    void OnBtnEditTempAlarm();
    void SetDeviceInfo_Alarm();

    // User.
    void ShowDeviceInfo_User();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(const QModelIndex& index);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

    // HDD and formatting.
    void ShowHDDStorageMode();
    void ShowDeviceInfo_HDD();
    void OnShowStorageMode(int index);
    void EnableHDDButton(const QModelIndex& index);
    void ModifyHDD();
    void ShowHDDGroupDlg();
    void OnQuotaBtnClick();
    void OnShowDrawFrameQuota();
    void NFSConfig();
    void OnESATAminiSASConfig();
    void DeviceLogBackup();
    void OnRaidConfigBtnClick();
    void OnRaidEnabled();
    void OnDeleteHDD();
    void SetDeviceInfo_HDD();
    void FormatHDD();
    void FormatOnTimer();

    // Exception.
    void ShowDeviceInfo_Exception();
    void GetExceptionType(int index);
    void SetExceptionAlarmOutState();
    void SetDeviceInfo_Exception();

    // Files.
    void ShowDeviceInfo_File();
    void OnRecordFileRadioClick();
    void OnSnapshotFileRadioClick();
    void QueryRemoteFile() { m_pFilePage->QueryRemoteFile(); }
    void OnCancelFindFile() { m_pFilePage->CancelSearch(); }
    void OnSnapshotSearchClick();
    void OnSetSnapshotInfo(const QList<CTreeViewItem*>& items, int delivered, int total);
    void OnSnapshotSearchException(int code);
    void OnCancelSearchSnapshot();
    void OnRecordFileListClick(const QModelIndex& index);
    void OnSnapshotListClick(const QModelIndex& index);
    void OnClickNextPicture();
    void OnClickBeforePicture();
    void BackupFile();
    void OnExportPicture();

    // Log.
    void ShowDeviceInfo_Log();
    void QueryModeChange() { m_pLogPage->QueryModeChange(); }
    void MainTypeChange() { m_pLogPage->MainTypeChange(); }
    void QueryRemoteLog() { m_pLogPage->QueryRemoteLog(); }
    void OnCancelFindLog() { m_pLogPage->CancelSearch(); }
    void OnClickRemoteLogBackup();
    void OnBackUp(const QString& path);
    void OnWriteOver(int result);

    // Holiday.
    void OnSlotClickAction(const QModelIndex& index);

    // Other (serial ports).
    void ShowDeviceInfo_Other();
    void ShowRS232Info(int iCOM);
    void COMChange();
    void COMWorkModeChange();
    void SetDeviceInfo_Other();

    // Zero channel.
    void ShowDeviceInfo_Zero();
    void SetDeviceInfo_Zero();
    void ZeroChannelSet();

    // ATM.
    void ShowDeviceInfo_ATM();
    void OnSetATMEnable();
    void OnInputModeChanged(int mode);
    void SetATMType(int mode);
    void OnATMTypeChanged(const QString& text);
    void OnClickPacketSet();
    void OnClickTransactionSet();
    void OnClickChannelSet();
    void SetDeviceInfo_ATM();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // ---- the spine (DeviceConfig.cpp) ----
    void InitialMembers();
    // The pages the configuration dialogs share: upkeep, files, log and the disk format.
    void BuildPages();
    tagSearchPageHost SearchPageHost();
    // The Files and Log pages' searches and the HDD page's format run, made with their pages.
    void CreateFilePage();
    void CreateLogPage();
    void CreateFormatRun();
    void ConnectSignals();
    void ConnectNetworkSignals();
    void ConnectAlarmSignals();
    void ConnectChannelsSignals();
    void ConnectExceptionSignals();
    void ConnectZeroChannelSignals();
    void ConnectAtmSignals();
    void ConnectHddSignals();
    void ConnectFilesSignals();
    void ConnectLogSignals();
    // The pages in one table: their steps and their part of the form's Tab chain.
    using tagPageEntry = tagPageTableEntry<CDeviceConfig, CDeviceConfigForm>;
    static const std::vector<tagPageEntry>& PageEntries();
    void MakePageTable();
    // What the opening records decide for a page once it is built.
    void OpenedGeneral();
    void OpenedChannels();
    void OpenedNetwork();
    void OpenedAlarm();
    void OpenedHdd();
    void OpenedException();
    // What the opening records decide for the page list, the bottom bar and the pages.
    void PrepareOpenedPages();
    bool FirstVisit(Vantic::DeviceConfigPage page);
    // Reads a page's records on a copy of the data; show runs once the device answered with
    // the page's own records, otherwise the page says why it holds nothing.
    using PageRead = std::function<void(int userID, Vantic::tagDeviceConfigData&)>;
    void VisitPage(Vantic::DeviceConfigPage page, PageRead read, std::function<void()> show);
    void PageAnswered(Vantic::DeviceConfigPage page);
    void PageUnanswered(Vantic::DeviceConfigPage page, const QString& reason);
    // The notice over the current page, and the Save button, by its read.
    void UpdateReadNotice();
    void ReadPageAgain();
    // The device library's text for error (empty for none it knows).
    QString DeviceErrorText(std::uint32_t error) const;
    // A copy of the data for a call's work to read into or write from.
    using DataPtr = std::shared_ptr<Vantic::tagDeviceConfigData>;
    DataPtr DataCopy() const;
    std::optional<Vantic::tagDeviceData> DeviceInfo() const;
    void ShowInformation(const QString& text);
    void ShowEventInformation(const QString& text);
    void WriteOperationLog(int code, const QString& content);
    // The login account's entry in the working user table, or -1.
    int LoginAccountEntry() const;
    bool LoginMayChangeParameters() const;
    void SaveDeviceInfo(std::function<void()> after);
    void CheckSaveState(const Vantic::tagSaveReport& report);
    // What a channel save could not write: the cameras' passwords and addresses, the channels.
    // channels: a refused IP-channel write is announced here too (a save of the Channels
    // page alone, without the summary).
    void ShowChannelSaveFailures(const Vantic::tagSaveReport& report, bool channels);
    void StopSearchesAndClose();
    void ReleaseWorkers();
    void FieldError(QWidget* field, const QString& text, int row, bool (CDeviceConfig::*page)());
    Vantic::tagSavePlan SavePlan() const;
    // Shows a page of the stack.
    void ShowPage(int row);

    // ---- control set-up (DeviceConfigControls.cpp) ----
    void InitialControls();
    void InitialControlsStatus();
    void InitialControlsGeneral();
    void InitialControlsNetwork();
    void InitialControlsAlarm();
    void InitialControlsException();
    void InitialControlsFiles();
    void InitialControlsLog();
    void InitialControlsOther();
    void InitialControlsHDD();
    void InitialControlsUser();
    void InitialControlsChannels();
    void InitialControlsZeroChannel();
    void InitialControlsATM();
    void InitialControlsHelpTexts();
    void ShowPageHelpText(Vantic::DeviceConfigPage page);
    void FillLogMajorTypes();

    // ---- Status, resource usage and maintenance (DeviceConfigStatus.cpp) ----
    void ShowDeviceInfo_Status();
    void StartNetworkFlowTests();
    void StopNetworkFlowTest();
    void ShowDeviceInfo_Usage();

    // ---- page helpers ----
    bool IsDeviceAddressIPv6() const;
    Vantic::tagNetworkValues CollectNetwork();
    void ShowSecondNicControls(bool show);
    void ShowAlarmInAction();
    void ShowAlarmOutAction();
    void StoreAlarmIn();
    void StoreAlarmOut();
    void ShowAuxAlarmSingle();
    void SetAuxAlarmSingle();
    void ShowScheduleName(bool input);
    void EditSchedule(bool input);
    // Places a window the dialog opens over the dialog's middle.
    void CenterOver(QWidget& window) const;
    void ShowExceptionAction();
    void StoreExceptionAction();
    void ShowFileKindChoice(bool show);
    void FillFileChannels();
    void FinishFormat(const CDiskFormatRun::tagOutcome& outcome);
    void RefreshDisksAfterFormat();
    void SaveChannelsNow(std::function<void()> after);
    // What the end of the Channels page's own save calls its parts.
    static CDeviceWriteEnd::tagTexts ChannelSaveEndTexts();
    // After a save whose end was unknown, once its work on saved returned: the queued camera
    // records the device took leave the queues; the rest stay for the next save.
    void DropQueuedTaken(const std::shared_ptr<const Vantic::tagQueuedRecords>& pBefore,
                         const std::shared_ptr<const Vantic::tagDeviceConfigData>& pSaved);
    // Reads the saved pages of pages again after a change whose end is unknown (a save or a
    // reset the device did not answer), once that has left the device. After a save the
    // fields keep what they show; after a reset they show what the device holds.
    enum class Shown { AsTyped, FromDevice };
    void ReadPagesAgain(const std::array<bool, Vantic::DEVICE_PAGE_COUNT>& pages, Shown shown);
    void ShowPageValues(Vantic::DeviceConfigPage page);
    // The User page's rules for the shared remote user page.
    tagRemoteUserRules UserPageRules();

    // The generated form; only this library's sources (and tests) include its header.
    std::unique_ptr<CDeviceConfigForm> m_pForm;
    CDeviceConfigForm& m_form;
    CUiContext& m_context; // not owned
    tagDeviceConfigServices m_services;
    // The device the dialog configures, followed through its logins.
    std::weak_ptr<Vantic::CDevice> m_pDevice;
    std::unique_ptr<Vantic::tagDeviceConfigData> m_pData;
    // The page mapping over m_pData.
    Vantic::CDeviceConfigLogic m_logic;
    CPageReads<Vantic::DEVICE_PAGE_COUNT> m_pageReads;
    std::unique_ptr<CPagesBuiltOnShow> m_pPages; // the pages, built with the form or on show
    std::array<QString, Vantic::DEVICE_PAGE_COUNT> m_readFailures;
    CPageReadNotice* m_pReadNotice = nullptr; // child of the page stack
    Vantic::tagSaveReport m_lastReport;
    bool m_bClosing = false;
    bool m_bWroteSettings = false;     // a save in this opening changed the device
    std::function<void()> m_onAccepted; // Open's hook, run once when it closes after one

    // The dialog's device calls, in order, behind the busy view (a child).
    CDeviceCallQueue* m_pCalls = nullptr;
    CDeviceUpkeep* m_pUpkeep = nullptr;     // child: reboot, factory reset, upgrade
    // Made when their pages are built.
    CRemoteFilePage* m_pFilePage = nullptr; // child: the Files page's record search
    CRemoteLogPage* m_pLogPage = nullptr;   // child: the Log page's search
    CDiskFormatRun* m_pFormat = nullptr;    // child: the HDD page's format run

    // Status page: the flow tests' handles and their event sinks.
    // Where a flow test's samples go: the last one kept here, and the target's
    // ShowFlowSamples asked for while it is set.
    struct tagFlowSink
    {
        std::mutex mutex;
        QObject* target = nullptr; // null while no dialog wants samples
        std::uint32_t sendKbps = 0;
        std::uint32_t receiveKbps = 0;
        bool sampled = false;
    };
    // What the opening read gave: the data, and the flow tests it started.
    struct tagOpening
    {
        std::shared_ptr<Vantic::tagDeviceConfigData> pData;
        bool bRead = false;
        int readError = 0; // the device library's number when the read failed with one
        std::optional<DeviceCallEnd> end; // the wait ended before the device answered
        std::array<int, 2> flows{-1, -1};
        std::array<std::shared_ptr<tagFlowSink>, 2> sinks;
    };
    using OpeningPtr = std::shared_ptr<tagOpening>;
    // Reads the opening records on calls (busy view over busyParent), on deviceLane too when
    // calls is not on it; done gets the result, unread (bRead false, with the reason) when the
    // device could not be read or the wait ended first.
    static void ReadOpening(const Vantic::CDeviceTypeAbility& types, int userID,
                            CDeviceCallQueue& calls, QWidget* busyParent,
                            std::shared_ptr<CDeviceCallLane> deviceLane,
                            std::function<void(OpeningPtr)> done);
    // The lane of the device logged in as userID.
    static std::shared_ptr<CDeviceCallLane> DeviceLaneOf(CUiContext& context, int userID);
    static void StopFlows(const OpeningPtr& pOpening);
    // Takes the opening's data and flow tests and prepares the pages.
    void TakeOpening(const OpeningPtr& pOpening);
    int m_flowHandles[2] = {-1, -1};
    std::shared_ptr<tagFlowSink> m_flowSinks[2];
    QTimer* m_pUsageTimer = nullptr; // child
    bool m_bUsagePolling = false;

    // Network page.
    bool m_bRtspOffered = false;
    bool m_bSecondNicShown = false;
    bool m_bMtuApplies = false;

    // Alarm page.
    int m_shownAlarmIn = 0;
    int m_shownAlarmOut = 0;
    int m_shownAuxKind = 1;
    int m_shownWireless = 0;
    bool m_bHolidayEnabled = false;

    // User page.
    bool m_bFullManagement = true;
    int m_ownUserEntry = -1;
    bool m_bGuestMode = false;

    // Exception page.
    int m_shownException = 0;
    int m_localOutputRows = 0;
    int m_ipOutputRows = 0;

    // HDD page and formatting.
    // The numbers the running format formats (the page reads them again afterwards).
    std::vector<int> m_formatNumbers;

    // Other page.
    int m_currentSerialPort = 0;

    // Files and Log pages.
    bool m_bSnapshotMode = false;
    int m_currentPictureRow = 0;
    int m_pictureCount = 0;
    std::shared_ptr<Vantic::CPictureSearch> m_pPictureSearch; // shared with the viewer
    std::unique_ptr<CRemoteUserPage> m_pUsers;
    std::unique_ptr<RemoteSnapshotSearchThread> m_pSnapshotThread;
    QPointer<CProgress> m_pProgress;
    CRemotePlayWnd* m_pRemotePlayWnd = nullptr;   // child
    CPicturePlayWnd* m_pPicturePlayWnd = nullptr; // child
    QPointer<ChaseDialog> m_pWriteBusy;

    // Holiday page.
    CHolidayTempModel* m_pHolidayModel = nullptr; // child
};
