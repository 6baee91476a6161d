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
class Ui_CMigrateArrayDlgClass;

// Migrates an array to another level onto added free disks.
class CMigrateArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    // targets: the levels the device lets an array of this level migrate to.
    CMigrateArrayDlg(CUiContext& context, int userID, const Vantic::Raid::Array& array,
                     const Vantic::Raid::DiskListBlock& disks, std::vector<int> targets,
                     const Vantic::RaidAbility* ability, QWidget* parent);
    ~CMigrateArrayDlg() override;

    Ui_CMigrateArrayDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    // The request the form stands for now; no disks when none is ticked.
    Vantic::Raid::ArrayOperation BuildRequest() const;

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui_CMigrateArrayDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    Vantic::Raid::Array m_array;
    std::vector<Vantic::Raid::PhysicalDisk> m_disks;
};
