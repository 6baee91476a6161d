#pragma once

#include "ui/NvrServer/NvrConfigLogic.h"
#include "ui/Public/BaseDialog.h"

#include <QModelIndex>

#include <memory>
#include <vector>

class CGroupModel;
class CUiContext;
class GroupComboModel;
class Ui_NVRChannel;

// Adds IP channels for the client's cameras: the cameras of one group the NVR does not
// record yet, ticked and turned into entries of the dialog's own copy of the NVR's
// IP-channel block. It never talks to the NVR; the page saves the block.
class CNVRChannel : public CBaseDialog
{
    Q_OBJECT
public:
    CNVRChannel(CUiContext& context, QWidget* parent);
    ~CNVRChannel() override;

    void SetData(const Vantic::tagNvrConfigData& data) { m_data = data; }
    const Vantic::tagNvrConfigData& Data() const { return m_data; }
    // The dialog's copy of the IP-channel block, with the cameras it added.
    const Vantic::NvrIPChannels& IPChannels() const { return m_logic.IPChannels(); }
    // The entries filled on Confirm, in order.
    const std::vector<int>& FilledEntries() const { return m_filled; }

    void RefreshCameraList();
    void FillCameraTable(CGroupModel* pModel, const QModelIndex& group);
    std::vector<int> GetCheckedCameraRows() const;
    Ui_NVRChannel& Form() { return *m_pForm; }

public slots:
    void GroupComboSelected(int index);
    void SlotSettings();

private:
    CGroupModel* Groups() const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_NVRChannel> m_pForm;
    GroupComboModel* m_pComboModel = nullptr; // child
    Vantic::tagNvrConfigData m_data;
    Vantic::CNvrConfigLogic m_logic{m_data};
    int m_groupRow = -1;
    std::vector<int> m_filled;
};
