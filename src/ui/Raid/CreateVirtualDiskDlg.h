#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Raid/RaidConfig.h"

#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidRecords.h"

#include <QItemSelection>

#include <memory>
#include <vector>

class CRaidMessages;
class CUiContext;
class Ui_CCreateVirtualDiskDlgClass;

// The virtual disks of one array: its spaces, allocated and free; a virtual disk is created
// in a free space and deleted from an allocated one. The caller's virtual-disk and space
// lists are read again in place after each change.
class CCreateVirtualDiskDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    CCreateVirtualDiskDlg(CUiContext& context, int userID, const Vantic::Raid::Array& array,
                          Vantic::Raid::VirtualDiskListBlock& virtualDisks,
                          Vantic::Raid::SpaceListBlock& spaces, const Vantic::RaidAbility* ability,
                          QWidget* parent);
    ~CCreateVirtualDiskDlg() override;

    Ui_CCreateVirtualDiskDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    // The space id the current row shows; -1 without one.
    int GetCurrentSpaceId() const;

public slots:
    void OnDelete();
    void OnCreate();
    void OnListSelectionChanged(const QItemSelection&, const QItemSelection&);

private:
    void RefreshList();
    void RefreshData();
    void UpdateSelection();
    int GetCurrentRow() const;
    QString VirtualDiskName(std::uint16_t id) const;

    std::unique_ptr<Ui_CCreateVirtualDiskDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    Vantic::Raid::Array m_array;
    Vantic::Raid::VirtualDiskListBlock& m_vdBlock; // the caller's
    Vantic::Raid::SpaceListBlock& m_spaceBlock;    // the caller's
    std::vector<Vantic::Raid::VirtualDisk> m_vds;
    std::vector<Vantic::Raid::Space> m_spaces;
    std::vector<int> m_rowSpaces; // the space entry each row shows
};
