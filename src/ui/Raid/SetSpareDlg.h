/*
 * Declares a dialog that turns one disk and a choice among the given arrays into a spare request,
 * keeping its own decoded array list.
 */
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
class QRadioButton;
class Ui_CSetSpareDlgClass;

// Makes a free disk a global spare or the spare of one array.
class CSetSpareDlg : public CBaseDialog, public CRaidConfig
{
    Q_OBJECT
public:
    CSetSpareDlg(CUiContext& context, int userID, std::uint16_t disk,
                 const Vantic::Raid::ArrayListBlock& arrays, const Vantic::RaidAbility* ability,
                 QWidget* parent);
    // Defined in the .cpp, because the form and message types are incomplete here.
    ~CSetSpareDlg() override;

    Ui_CSetSpareDlgClass& Form() { return *m_pForm; }
    CRaidMessages& Messages() { return *m_pMessages; }
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    // index must be 0 to 7, the buttons the constructor enters; it is not checked.
    QRadioButton* ArrayButton(int index) const { return m_arrayButtons[static_cast<std::size_t>(index)]; }

public slots:
    void OnOK();

private:
    std::unique_ptr<Ui_CSetSpareDlgClass> m_pForm;
    std::unique_ptr<CRaidMessages> m_pMessages;
    std::uint16_t m_disk = 0;
    // Entry i belongs to button i, so both lists must keep their order.
    std::vector<Vantic::Raid::Array> m_arrays;
    std::vector<QRadioButton*> m_arrayButtons; // the form's, in order
};
