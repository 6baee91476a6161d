// Adds one NVR server, changes the connection settings of a listed one, or (batch mode)
// adds several NVRs picked in the LAN discovery window with one account. The NVR page
// opens it.
#pragma once

#include "NvrEditCase.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/dscv/DscvDeviceInfo.h"

#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QPointer>

#include <memory>

class CUiContext;
class Ui_AddNvrWidgetClass;

class CAddNvrDialog : public CBaseDialog
{
    Q_OBJECT
public:
    // An empty handle adds an NVR, any other changes that NVR. The context outlives the
    // dialog.
    CAddNvrDialog(CUiContext& context, const Vantic::CHandle<Vantic::CNVR>& hNVR,
                  QWidget* parent = nullptr);
    ~CAddNvrDialog() override;

    void SetAddressAndPort(const QString& address, const QString& port);
    void SetBatchMode();
    void SetDeviceList(const QList<DSCV_DEVICE_INFO>& devices);
    bool IsBatchMode() const { return m_batchMode; }
    // The add or change is waiting on the NVR.
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    const Ui_AddNvrWidgetClass& Form() const { return *m_pForm; }

    // The LAN discovery window for NVRs; the devices chosen in it.
    static QList<DSCV_DEVICE_INFO> ChooseOnlineDevices(CUiContext& context, QWidget* parent);
    // Adds the NVRs on a thread owned by owner (the page), behind a busy view with Cancel
    // over it; the outcome is reported over owner unless the operator cancelled.
    static void StartBatchAdd(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                              const QString& userName, const QString& password, QWidget* owner);
    // Batch adds of the context whose thread has not ended yet.
    static int BatchAddsRunning(CUiContext& context);

public slots:
    void DomainStateChanged(int state);
    void OnAddNVR();
    void OnModifyNVR();
    void DscvSearch();
    void OnBatchAddNVR();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The fields as typed (trimmed); false with the tip shown at the first bad one.
    bool ReadFields(CNvrEditCase::Fields& fields, int ownLsh);
    void ShowProblem(const CNvrEditCase::Problem& problem);
    void FillFromNVR();
    void ReportLoginError(const QString& name, std::uint64_t errorCode);
    void RememberAccount(const QString& userName, const QString& password);
    void TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen);

    CUiContext& m_context; // not owned
    Vantic::CHandle<Vantic::CNVR> m_hNVR;
    // Fixed when the dialog opens: an NVR removed meanwhile must not turn the form into
    // an add.
    const bool m_bModify;
    bool m_batchMode = false;
    QList<DSCV_DEVICE_INFO> m_devices;
    std::unique_ptr<Ui_AddNvrWidgetClass> m_pForm;
};
