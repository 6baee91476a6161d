// "Online Device Monitor": the devices the discovery library finds on the LAN, their
// details, network change and default-password restore, and the choice of devices to
// add. One window exists at a time (every opener runs it modally).
#pragma once

#include "DscvDeviceInfo.h"

#include "ui/Public/Context/UiContext.h"

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QMutex>

class CTableView;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QtDscvItemModel;

class QtDscv : public QMainWindow
{
    Q_OBJECT
public:
    QtDscv(CUiContext& context, int mode, QWidget* parent = nullptr,
           Qt::WindowFlags flags = {});
    ~QtDscv() override;

    // The "Online Device" dialog over the devices of one mode (Dscv::Mode): the devices the
    // operator chose, or none when the dialog was closed.
    static QList<DSCV_DEVICE_INFO> ChooseOnline(CUiContext& context, int mode, QWidget* parent);

    QList<DSCV_DEVICE_INFO> m_selectDevList;

    // Whether the mode's model already holds a device with this serial number.
    bool DeviceIsAdded(const char* serialNumber) const;

    // For the opener's tests and the wizard: the table and its editors.
    CTableView* Table() const { return m_pTable; }
    QtDscvItemModel* TableModel() const { return m_pModel; }
    QList<DSCV_DEVICE_INFO> DiscoveredDevices() const;

signals:
    void CancleBtn_Clicked();
    void SelectDevBtn_Clicked();
    void DeviceOnlineSignal(DSCV_DEVICE_INFO info);
    void DeviceOfflineSignal(QString serialNumber);
    void DeviceUpdateSignal(DSCV_DEVICE_INFO info);

public slots:
    void OnDeviceTableClicked(const QModelIndex& index);
    void OnModifyNetPara();
    void OnDefaultPassword();
    void OnManualUpdate();
    void OnCancel();
    void OnSelectDev();
    void OnDeviceOnline(DSCV_DEVICE_INFO info);
    void OnDeviceOffline(QString serialNumber);
    void OnDeviceUpdate(DSCV_DEVICE_INFO info);
    void SortTable(int section);

private:
    static void OnDiscoveryReport(const DSCV_REPORT* report, void* user);
    void HandleReport(const DSCV_REPORT& report);
    void BuildForm();
    void FillRow(int row, const QString& serial, const QString& address,
                 const QString& description, int port, const QString& startTime);
    void ShowDetails(int row);
    void SetEditorsEnabled(bool enabled);
    void SetNetworkEditorsEnabled(bool enabled);
    int FindRecord(const QString& serial, const QString& address, int port) const;
    void ShowTipAt(QLineEdit* field, const QString& text);

    // Widgets of the form (owned by the window).
    CTableView* m_pTable = nullptr;
    QtDscvItemModel* m_pModel = nullptr;
    QLineEdit* m_pMacEdit = nullptr;
    QLineEdit* m_pSoftwareEdit = nullptr;
    QLineEdit* m_pSerialEdit = nullptr;
    QLineEdit* m_pAddressEdit = nullptr;
    QLineEdit* m_pMaskEdit = nullptr;
    QLineEdit* m_pPortEdit = nullptr;
    QLineEdit* m_pDevicePasswordEdit = nullptr;
    QLineEdit* m_pRestorePasswordEdit = nullptr;
    QPushButton* m_pModifyButton = nullptr;
    QPushButton* m_pRestoreButton = nullptr;

    QList<DSCV_DEVICE_INFO> m_strDeviList;  // under m_listLock
    mutable QMutex m_listLock;
    QPersistentModelIndex m_rememberedIndex;
    // The registry's shared models (not owned).
    QStandardItemModel* m_pDeviceModel = nullptr;
    QStandardItemModel* m_pNvrModel = nullptr;
    QStandardItemModel* m_pDecoderModel = nullptr;
    CUiContext& m_context; // not owned
    int m_mode = 0;
    bool m_started = false;
};
