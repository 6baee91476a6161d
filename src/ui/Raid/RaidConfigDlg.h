#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Raid/RaidConfig.h"
#include "ui/Raid/RaidConfigLogic.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"

#include <QItemSelection>

#include <functional>
#include <memory>

class CRaidMessages;
class CTableView;
class CUiContext;
class QLabel;
class QTimer;
class Ui_CRaidConfigDlgClass;

// A device's RAID: its physical disks, arrays and virtual disks on three tabs, and the
// RAID adapter with its firmware upgrade on the fourth. Every action takes effect on the
// device at once; Confirm and Cancel only close the dialog, and only while no rescan,
// unplug or upgrade runs. Reports of a rescan or unplug come from the device library's
// thread and reach the dialog queued, never after it is gone.
class CRaidConfigDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    CRaidConfigDlg(CUiContext& context, int userID, QWidget* parent);
    ~CRaidConfigDlg() override;

    // The owner's ability (it outlives the dialog) and the error with which reading it
    // failed; then the adapter's level mask, then InitByAbility.
    void SetRaidAbility(const Vantic::RaidAbility* ability, int abilityError);
    void SetRaidLevelMask(int mask);
    void InitByAbility(bool hideInterfaceType);

    Ui_CRaidConfigDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    const CRaidConfigLogic& Logic() const { return m_logic; }
    // Device calls on their way.
    bool IsBusy() const { return m_pCalls->IsBusy(); }
    CDeviceCallQueue& Calls() const { return *m_pCalls; }

    // How a sub-dialog is run (tests replace it); the default runs it modally.
    using DialogRunner = std::function<int(QDialog& dialog)>;
    void SetDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

signals:
    void RescanInfo(long state);
    void UnplugSavelyInfo(long state);

public slots:
    void OnClose();
    void OnTabWidgetChanged(int index);
    void OnQuickConfigClick();
    void OnCreateArrayClick();
    void OnSetSpareClick();
    void OnPhysicalDiskSelectionChanged(const QItemSelection&, const QItemSelection&);
    void OnRescan();
    void OnRescanInfo(long state);
    void OnDeleteArray();
    void OnRebuildArray();
    void OnMigrateArray();
    void OnCreateVirtualDisk();
    void OnArraySelectionChanged(const QItemSelection&, const QItemSelection&);
    void OnUnplugSavely();
    void OnUnplugSavelyInfo(long state);
    void OnFixVirtualDisk();
    void OnDeleteVirtualDisk();
    void OnVirtualDiskSelectionChanged(const QItemSelection&, const QItemSelection&);
    void OnAutoRebuildStateChanged();
    void OnUpgradeClick();
    void OnUpgradeTimer();

protected:
    void reject() override;

private:
    class CStateRelay;
    enum Page { PageDisks = 0, PageArrays = 1, PageVirtualDisks = 2, PageAdapter = 3 };

    void InitTables();
    void InitAdapterPage();
    void ApplyRaidAbility();
    void RefreshPhysicalDisks(std::function<void()> then = {});
    void RefreshArrays();
    void RefreshVirtualDisks();
    void RefreshAdapter();
    void ReadArrayList(std::function<void(bool)> then);
    void ReadPhysicalDiskList(std::function<void(bool)> then);
    // A rescan or an unplug: its states come through the relay, and its watch stays until
    // the next one of its kind replaces it or the dialog goes.
    using WatchStart = std::function<std::shared_ptr<Vantic::CRaidAccess::CStateWatch>(
        int userID, Vantic::CRaidAccess::StateSink sink)>;
    void StartStateWatch(bool rescan, WatchStart start);
    // A state of one: its text on the label and, once it says so, its tab's list read again
    // (the tab usable only when the read succeeded).
    using ListRead = void (CRaidConfigDlg::*)(std::function<void(bool)>);
    using ListRows = std::vector<QStringList> (CRaidConfigLogic::*)() const;
    void ShowWatchState(const CRaidConfigLogic::StateReport& report, QLabel* pLabel,
                        CTableView* pList, QWidget* pTab, ListRead read, ListRows rows);
    void ShowTable(CTableView* pTable, const std::vector<QStringList>& rows);
    void UpdatePhysicalDiskButtons();
    void UpdateArrayButtons();
    void UpdateVirtualDiskButtons();
    void SetPageButtonsEnabled(Page page, bool enabled);
    void ShowAdapterInfo();
    int CurrentRow(CTableView* pTable) const;
    void SetClosingEnabled(bool enabled);
    // The end of a call that did not answer.
    std::function<void(DeviceCallEnd)> Unanswered();
    // The end of a change the dialog sent: what became of it.
    // The end of a change (see CRaidMessages::Unconfirmed): failure and success are the
    // change's own words for an answer that came before the end.
    // The device refused the auto-rebuild switch: the box and the record go back.
    void TakeBackAutoRebuild(const Vantic::Raid::AdapterBlock& before, bool on);
    DeviceCallEndHandler Unconfirmed(const QString& failure, const QString& success = QString(),
                                     std::function<void()> then = {});
    // Runs a sub-dialog made on the heap and deletes it after. This dialog may go while the
    // sub-dialog is up (its own parent goes), and takes the sub-dialog with it: kGone then,
    // and the caller touches nothing of this dialog any more.
    static constexpr int kGone = -1;
    int RunDialog(QDialog* pDialog);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CRaidConfigDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    CRaidConfigLogic m_logic;
    int m_abilityError = 0;
    bool m_hideInterfaceType = false;
    CDeviceCallQueue* m_pCalls = nullptr; // child: the dialog's device calls, in order
    std::shared_ptr<CStateRelay> m_pRelay; // shared with the library's report thread
    std::shared_ptr<Vantic::CRaidAccess::CStateWatch> m_pRescanWatch;
    std::shared_ptr<Vantic::CRaidAccess::CStateWatch> m_pUnplugWatch;
    Vantic::Raid::AdapterBlock m_adapter{};
    std::vector<int> m_raidModes;
    int m_upgradeHandle = -1;
    bool m_bUpgradePolling = false;
    QTimer* m_pUpgradeTimer = nullptr; // owned (child)
    DialogRunner m_runDialog;
};
