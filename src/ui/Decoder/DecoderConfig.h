// The remote configuration of one logged-in decoder: eight pages chosen from a list. The
// opener reads the device parameters before the dialog shows (Read); every other page
// reads its records on its first visit, behind the busy view, once.
#pragma once

#include "DecoderConfigLogic.h"

#include "ui/ConfigPages/DeviceUpkeep.h"
#include "ui/ConfigPages/RemoteLogPage.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"

#include "module/Public/Handle.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CDecoderConfigForm;
struct CDecoderConfigUi;
class CPageReadNotice;
class CPagesBuiltOnShow;
template <class Screen, class Form>
struct tagPageTableEntry;
class CRemoteUserPage;
struct tagRemoteUserRules;
class QKeyEvent;
class QModelIndex;
class CUiContext;

namespace Vantic {
class CDecoder;
}

class CDecoderConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CDecoderConfig(CUiContext& context, QWidget* parent = nullptr);
    ~CDecoderConfig() override;

    // What the opener reads on the pool before the dialog is built.
    using Records = CDecoderConfigLogic::Records;
    static std::shared_ptr<Records> ReadOpening(int userId);

    // Takes the decoder's login handle and the opening records, and shows the Status page.
    void ShowDeviceInfo(int userId, const Records& records);

    const CDecoderConfigLogic& Logic() const { return m_logic; }
    CDecoderConfigUi& Form() const;
    // Whether a page's controls are built: the pages but Status and Other are built when
    // first shown.
    bool IsPageBuilt(CDecoderConfigLogic::Page page) const;
    // Builds a page's controls now (showing the page builds them too).
    void BuildPageForm(CDecoderConfigLogic::Page page);
    // Sets up the controls of a page built when it is first shown into form.
    static void SetupPage(CDecoderConfigUi& form, CDecoderConfigLogic::Page page);
    // A page read, a save or the reboot it offers is waiting on the decoder.
    bool IsBusy() const { return m_pCalls->IsBusy(); }
    CDeviceCallQueue& Calls() const { return *m_pCalls; }
    CDeviceUpkeep& Upkeep() const { return *m_pUpkeep; }
    // The notice over a page whose read failed.
    CPageReadNotice* ReadNotice() const { return m_pReadNotice; }
    // The Log page's search: it comes with the page.
    CRemoteLogPage& LogSearch() const { return *m_pLogSearch; }
    QString GetDecoderName() const;
    // The decoder's login now: after it logged in again, the new one; -1 before the opening.
    int UserID() const { return m_pCalls->Login(); }

    // The upkeep's texts, in the words of the decoder's upkeep.
    static tagUpkeepTexts UpkeepTexts();
    // The minor log types of a major type, "All" first; empty outside 0 to 4.
    static LogTypes LogMinorTypes(int major);

public slots:
    void ClickDeviceConfigSlot(int row);
    void ClickSaveBtn();
    void OnClose();
    void GetAlarmIn(int row);
    void GetAlarmOut(int row);
    void GetExceptionType(int row);
    void SetAlarmInState();
    void SetExceptionAlarmOutState();
    void OnShowAlarmInSchedule();
    void OnShowAlarmOutSchedule();
    void ShowAlarmInActionDlg();
    void ShowNTPSettingsDlg();
    void ShowDDNSSettingsDlg();
    void ShowAdvanceSettingsDlg();
    void AddRemoteUser();
    void ModifyRemoteUser();
    void DeleteRemoteUser();
    void OnDoubleClicked(const QModelIndex& index);
    // The upkeep and the Log page.
    void UpgradeDevice() { m_pUpkeep->UpgradeDevice(); }
    void UpdateOnTimer() { m_pUpkeep->UpdateOnTimer(); }
    void RebootDevice() { m_pUpkeep->RebootDevice(); }
    void ResetDevice() { m_pUpkeep->ResetDevice(); }
    void QueryModeChange() { m_pLogSearch->QueryModeChange(); }
    void MainTypeChange() { m_pLogSearch->MainTypeChange(); }
    void QueryRemoteLog() { m_pLogSearch->QueryRemoteLog(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConnectPages();
    void ShowDeviceInfo_Alarm();
    void ShowDeviceInfo_Exception();
    void ShowAlarmInAction(int block);
    void ShowAlarmOutAction(int block);
    void ShowExceptionAction(int kind);
    void SetDeviceInfo_AlarmIn();
    void SetDeviceInfo_AlarmOut();
    void SetDeviceInfo_Exception();
    void ShowScheduleName(CDecoderConfigLogic::Port port);
    void EditSchedule(CDecoderConfigLogic::Port port);
    // The User page's rules for the shared remote user page.
    tagRemoteUserRules UserPageRules();
    // The controls of the loaded pages into the working records.
    void SetDeviceInfo();
    bool CheckValueValid();
    // Saves what changed; after runs once the summary was shown.
    void SaveDeviceInfo(std::function<void()> after);
    void CheckSaveState(const CDecoderConfigLogic::SaveReport& report);
    // Whether the decoder is still known and its login may change parameters (with the
    // refusal shown when not).
    bool MaySave();
    void FinishClose();
    QString LoginUserName() const;
    // The listed decoder that holds the dialog's login now; empty when none does.
    Vantic::CHandle<Vantic::CDecoder> Decoder() const;
    void WriteOperationLog(int type, const QString& content);
    void InitialControls();
    // The pages in one table: their steps and their part of the form's Tab chain.
    using tagPageEntry = tagPageTableEntry<CDecoderConfig, CDecoderConfigUi>;
    static const std::vector<tagPageEntry>& PageEntries();
    void MakePageTable();
    void ShowPageHelpText(CDecoderConfigLogic::Page page);
    void InitialControlsGeneral();
    void InitialControlsNetwork();
    void InitialControlsAlarm();
    void InitialControlsUser();
    void InitialControlsException();
    void InitialControlsLog();
    void CreateLogPage();
    void ConnectNetworkSignals();
    void ConnectAlarmSignals();
    void ConnectUserSignals();
    void ConnectExceptionSignals();
    void ConnectLogSignals();
    // What the opening records decide for a page once it is built.
    void OpenedGeneral();
    void OpenedNetwork();
    void OpenedException();
    void OpenedLog();
    void ShowDeviceInfo_Status();
    // Each page's controls from and into the working records.
    void ShowDeviceInfo_General();
    void SetDeviceInfo_General();
    void ShowDeviceInfo_Network();
    void SetDeviceInfo_Network();
    void ShowDeviceInfo_Other();
    void SetDeviceInfo_Other();
    void ShowDeviceInfo_User();
    void VisitPage(CDecoderConfigLogic::Page page);
    void ShowPage(CDecoderConfigLogic::Page page);
    // The page's read failed: the notice says why over the page, which takes no input.
    void PageUnanswered(CDecoderConfigLogic::Page page, const QString& reason);
    void ReadPageAgain();
    QString DeviceErrorText(std::uint32_t error) const;

    CUiContext& m_context; // not owned
    std::unique_ptr<CDecoderConfigForm> m_pForm;
    std::unique_ptr<CRemoteUserPage> m_pUsers;
    std::unique_ptr<CDecoderConfigLogic::Data> m_pData;
    CDecoderConfigLogic m_logic; // the page mapping over m_pData
    // Set by the User page: whether the login user may add and remove users.
    bool m_administrator = true;
    int m_ownUserEntry = -1;
    CDeviceCallQueue* m_pCalls = nullptr; // child: the dialog's device calls, in order
    // The entries the Alarm and Exception pages show: block indexes and exception kind.
    int m_alarmIn = 0;
    int m_alarmOut = 0;
    int m_exceptionKind = 0;
    bool m_closing = false;
    CDeviceUpkeep* m_pUpkeep = nullptr;     // child: upgrade, reboot, reset
    CRemoteLogPage* m_pLogSearch = nullptr; // child: the Log page's search
    std::unique_ptr<CPagesBuiltOnShow> m_pPages; // the pages, built with the form or on show
    CPageReadNotice* m_pReadNotice = nullptr; // child of the page stack
    QStringList m_readFailures;             // by page: why its read failed, empty if not
};
