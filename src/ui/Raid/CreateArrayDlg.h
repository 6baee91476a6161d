#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Raid/RaidConfig.h"

#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <memory>
#include <vector>

class CRaidMessages;
class CUiContext;
class QModelIndex;
class Ui_CCreateArrayDlgClass;

// Creates arrays from free disks the operator ticks, at a level (and initialisation) the
// device offers, showing the capacity the device computes for the choice. It stays open
// after a creation, with the disks read again.
class CCreateArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    // The ability may be null; it is the caller's and outlives the dialog.
    CCreateArrayDlg(CUiContext& context, int userID, int levelMask,
                    const Vantic::Raid::DiskListBlock& disks, const Vantic::RaidAbility* ability,
                    QWidget* parent);
    ~CCreateArrayDlg() override;

    Ui_CCreateArrayDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    // The request the form stands for now.
    Vantic::Raid::ArrayOperation BuildArrayParam() const;

public slots:
    void OnOK();
    void OnDiskListDataChanged(const QModelIndex& index);
    void OnRaidTypeChanged(int index);
    void OnUpDateArraySize();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillDialog();
    void RefreshPhysicalDisks();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_CCreateArrayDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    int m_levelMask = 0;
    const Vantic::RaidAbility* m_pAbility = nullptr; // not owned
    std::vector<Vantic::Raid::PhysicalDisk> m_disks;
    bool m_bFilling = false; // the disk list is being rebuilt
    int m_sizeRequest = 0; // only the newest capacity answer is shown
};
