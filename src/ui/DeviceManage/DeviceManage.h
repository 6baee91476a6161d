// The page that keeps the list of encoding devices: filter by name, add (single or
// from the LAN), modify, remove, the compression settings, firmware upgrade and the
// alarm outputs of a device. Its form (Form/) is the one the NVR and decoder pages build.
#pragma once

#include "ui/DeviceListForm/DeviceManageForm.h"
#include "ui/Shell/BaseFrame.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QItemSelection>
#include <QModelIndex>

#include <functional>

class CUiContext;
class DeviceModel;
class QSortFilterProxyModel;

class CDeviceManage : public CBaseFrame
{
    Q_OBJECT
public:
    static constexpr int kMaxDevices = 256;

    // The context outlives the page.
    explicit CDeviceManage(CUiContext& context, QWidget* parent = nullptr);
    ~CDeviceManage() override;

    int GetPageType() const override;
    void UpdateRight() override;

    void AddDevice(const QString& address, const QString& port);
    // Logs the device in behind the busy view, then imports its cameras.
    void ImportDeviceToGroup(int deviceLsh);
    Vantic::CHandle<Vantic::CGroup> CreateImportGroup(const QString& name);
    bool CanImportToGroup(const Vantic::CHandle<Vantic::CGroup>& hGroup);

    const CDeviceManageClass& Form() const { return ui; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }

public slots:
    void on_m_pAddBtn_clicked();
    void on_m_pRemoveBtn_clicked();
    void on_m_pModifyBtn_clicked();
    void on_m_pConfigBtn_clicked();
    void OnShowDSCV();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);
    void OnClickAction(const QModelIndex& index);
    void OnSearchDev(const QString& text);
    void OnSortTable(int section);
    // The alarm outputs of the current device (the table's context menu).
    void OnShowAlarmOut();

private:
    DeviceModel* Model() const;
    Vantic::CHandle<Vantic::CDevice> CurrentDevice() const;
    Vantic::CHandle<Vantic::CDevice> DeviceOfProxyRow(int row) const;
    void MakeProxyRowCurrent(int row);
    void ShowContextMenu(const QPoint& position);
    // The device's login handle, logging it in first; below 0 with the error shown.
    // Logs the device in behind the busy view; then(userId) once it is logged in, or the
    // failure is shown.
    void LoginHandle(const Vantic::CHandle<Vantic::CDevice>& hDevice,
                     const std::function<void(int userId)>& then);
    void ImportLoggedInDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice, bool foreign);

    CUiContext& m_context; // not owned
    CDeviceManageClass ui;
    QSortFilterProxyModel* m_pProxy = nullptr;  // owned by the page
};
