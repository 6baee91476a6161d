/*
 * Declares a dialog that keeps its own copy of an array and the decoded disk list, so OnOK works
 * on the state given when it was opened.
 */
#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Raid/RaidConfig.h"

#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <memory>
#include <vector>

class CRaidMessages;
class CUiContext;
class Ui_CRebuildArrayDlgClass;

// Rebuilds a degraded array onto one free disk the operator picks.
class CRebuildArrayDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    CRebuildArrayDlg(CUiContext& context, int userID, const Vantic::Raid::Array& array,
                     const Vantic::Raid::DiskListBlock& disks, QWidget* parent);
    // Defined in the .cpp, where the types behind the unique_ptr members are complete.
    ~CRebuildArrayDlg() override;

    Ui_CRebuildArrayDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui_CRebuildArrayDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    Vantic::Raid::Array m_array;
    // The combo box items store positions in this list, so it must keep its order after the
    // constructor.
    std::vector<Vantic::Raid::PhysicalDisk> m_disks;
};
