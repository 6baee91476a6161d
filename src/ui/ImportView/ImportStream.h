// The camera import page: devices as picture tiles on the left, the camera groups on
// the right, and imports of the selected cameras, of one device's or of all devices'
// cameras into a group within the group limits.
#pragma once

#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QStringList>

#include <memory>

namespace Ui {
class CImportStreamClass;
}

class CFilterComboBox;
class CImportComboBoxModel;
class CImportDevTree;
class CImportGroupWidget;
class CUiContext;

class CImportStream : public CBaseFrame
{
    Q_OBJECT
public:
    // The context outlives the page.
    explicit CImportStream(CUiContext& context, QWidget* parent = nullptr);
    ~CImportStream() override;

    int GetPageType() const override;
    void UpdateRight() override;
    void ReleasePage() override;

    CImportDevTree* DeviceTree() const { return m_pDeviceTree; }
    CImportGroupWidget* GroupWidget() const { return m_pImportGroupWidget; }
    CFilterComboBox* DeviceCombo() const;

signals:
    void SignalImportOneSucceed();

public slots:
    void comboxChangeDev(int index);
    void OnAddDeviceBtnClicked();
    void OnImportSelectBtnClicked();
    void OnImportAllBtnClicked();
    void OnDeviceTreeModify(uint deviceLsh);
    void OnDeviceTreeRemove(uint deviceLsh);
    void OnDeviceTreeFresh(uint deviceLsh);
    void OnDeviceTreeImportToGroup(uint deviceLsh);
    void OnDeviceTreeRemoteConfig(uint deviceLsh);
    void OnExpandAll();
    void OnFoldAll();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class NothingNew { Selection, Device };

    // The form, with the two trees that take the context placed into its columns.
    void BuildForm();
    // The group the imports go to, with the camera row that "Import Select" follows.
    bool TargetGroup(Vantic::CHandle<Vantic::CGroup>& hGroup, int& anchorRow, int& groupRow);
    bool IsImportLimitReached(const Vantic::CHandle<Vantic::CGroup>& hGroup);
    bool CountExistingChannel(const Vantic::CHandle<Vantic::CGroup>& hGroup,
                              const Vantic::CHandle<Vantic::CChannel>& hChannel);
    bool ImportDeviceChannels(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                              const Vantic::CHandle<Vantic::CGroup>& hGroup);
    // Logs the device in behind the busy view (unless it is foreign), then imports.
    void ImportDeviceToGroup(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    void ImportLoggedInDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    QString ChannelText(const Vantic::CHandle<Vantic::CChannel>& hChannel) const;
    // One message for the run; true when it was a success.
    bool Report(const Vantic::CHandle<Vantic::CGroup>& hGroup, bool limitReached, int taken,
                NothingNew nothingNew);
    static void ImportChannelsOf(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                                 std::vector<Vantic::CHandle<Vantic::CChannel>>& channels);

    std::unique_ptr<CImportComboBoxModel> m_pComboModel;
    int m_filterIndex = 0;
    QStringList m_failedChannels;
    int m_existingCount = 0;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CImportStreamClass> m_pForm; // its widgets: the page's
    CImportDevTree* m_pDeviceTree = nullptr;          // a child of the page
    CImportGroupWidget* m_pImportGroupWidget = nullptr; // a child of the page
};
