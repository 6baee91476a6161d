// Adds one encoding device, changes the connection settings of a device already
// added, or (batch mode) adds several devices picked in the LAN discovery window.
// The device page and the camera import page open it.
#pragma once

#include "DeviceEditCase.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/dscv/DscvDeviceInfo.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace Ui {
class AddDVRWidgetClass;
}

class CAddDvrDialog : public CBaseDialog
{
    Q_OBJECT
public:
    CAddDvrDialog(CUiContext& context, const Vantic::CHandle<Vantic::CDevice>& hDevice,
                  QWidget* parent = nullptr);
    ~CAddDvrDialog() override;

    void SetDeviceAddress(const QString& address, const QString& port);
    void EnterBatchMode();
    void SetDiscoveredDevices(const QList<DSCV_DEVICE_INFO>& devices);
    int GetAddedDeviceLsh() const { return m_addedDeviceLsh; }
    bool IsImportToGroup() const;
    bool IsBatchMode() const { return m_batchMode; }
    bool IsDeviceIdLogin() const { return m_deviceIdLogin != 0; }
    // The add or modify is waiting on the device.
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    // The LAN discovery window for encoding devices; the devices chosen in it.
    static QList<DSCV_DEVICE_INFO> ChooseOnlineDevices(CUiContext& context, QWidget* parent);
    // Adds the devices on a thread owned by owner (the page), behind a busy view over it;
    // the outcome is reported over owner.
    static void StartBatchAdd(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                              const QString& userName, const QString& password, bool importToGroup,
                              QWidget* owner);
    // Batch adds of the context whose thread has not ended yet (a cancelled one runs on
    // to its end).
    static int BatchAddsRunning(CUiContext& context);
    static void ReportAddEnd(CUiContext& context, const QStringList& failedEntries,
                             bool limitReached, QWidget* parent);
    static void ReportImportEnd(CUiContext& context, const QStringList& importFailures,
                                QWidget* parent);

public slots:
    void DomainStateChanged(int state);
    void ThirdPartyIPCStateChanged(int state);
    void OnAddDVR();
    void OnModifyDVR();
    void OnDscvSearch();
    void OnBatchAddDVR();
    void OnPrivateDomainChanged(bool checked);
    void OnLoginTypeChanged(bool checked);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Fields
    {
        QString name;
        QString address;
        unsigned short port = 0;
        QString userName;
        QString password;
        QString idText;
        int channelCount = 0;
    };

    void BuildForm();
    void SetLimits();
    void FillProtocols();
    void FillFromDevice();
    // The field checks of the add and the modify flow; false with the tip shown.
    bool ReadFields(Fields& fields);
    int CurrentProtocol() const;
    QString WithDdnsSuffix(const QString& address) const;
    // The use case's fields of the form, with the route the form chose.
    CDeviceEditCase::Fields CaseFields(const Fields& fields) const;
    // Once the device has answered.
    void OnAdded(const Fields& fields, const CDeviceEditCase::AddOutcome& added);
    void OnModified(const Fields& fields, const CDeviceEditCase::ModifyOutcome& modified);
    // The device answered and refused the user name or password.
    static bool IsAccountRefusal(uint64_t errorCode);
    // Tells the two login refusals worth telling.
    void ReportLoginRefusal(const Vantic::CHandle<Vantic::CDevice>& hDevice) const;
    void RememberAccount(const QString& userName, const QString& password);
    // Accepted with one device: fills the fields; with several: batch mode.
    void TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen);

    CUiContext& m_context; // not owned
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    // Fixed when the dialog opens: a device removed meanwhile leaves the handle empty, and
    // its modify form must not turn into an add.
    const bool m_bModify;
    int m_addedDeviceLsh = -1;
    bool m_batchMode = false;
    QList<DSCV_DEVICE_INFO> m_discovered;
    QMap<int, int> m_protocols;  // combo index -> protocol number
    int m_deviceIdLogin = 0;

    std::unique_ptr<Ui::AddDVRWidgetClass> m_pForm; // its widgets: the content frame's
};
