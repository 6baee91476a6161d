// Adds one decoder, changes one, or (batch mode) adds several decoders picked in the LAN
// discovery window with one account. The decoder list page opens it modally.
#pragma once

#include "DecoderEditCase.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/dscv/DscvDeviceInfo.h"

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace Ui {
class AddDecoderWidget;
}

class CAddDecoderDialog : public CBaseDialog
{
    Q_OBJECT
public:
    // An empty handle adds a decoder; a decoder's handle modifies it.
    CAddDecoderDialog(CUiContext& context, const Vantic::CHandle<Vantic::CDecoder>& hDecoder,
                      QWidget* parent = nullptr);
    ~CAddDecoderDialog() override;

    void SetAddressAndPort(const QString& address, const QString& port);
    void SetBatchMode();
    void SetDeviceList(const QList<DSCV_DEVICE_INFO>& devices);
    bool IsBatchMode() const { return m_batchMode; }
    // The add or modify is waiting on the decoder.
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }
    const Ui::AddDecoderWidget& Form() const { return *m_pForm; }

    // The LAN discovery window for decoders; the devices chosen in it.
    static QList<DSCV_DEVICE_INFO> ChooseOnlineDecoders(CUiContext& context, QWidget* parent);
    // Adds the devices on a thread owned by owner, behind a busy view over it; the
    // outcome is reported over owner. Returns the thread (it deletes itself when done).
    static QThread* StartBatchAdd(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                                  const QString& userName, const QString& password,
                                  QWidget* owner);
    // The batch's outcome: success, or the failed addresses (and the limit) together.
    static void ReportAddEnd(CUiContext& context, const QStringList& failedEntries,
                             bool limitReached, QWidget* parent);

public slots:
    void DomainStateChanged(int state);
    void OnAddDecoder();
    void OnModifyDecoder();
    void DscvSearch();
    void OnBatchAddDecoder();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    CDecoderEditCase::Fields ReadFields() const;
    // False with the field's tip shown.
    bool Passes(const CDecoderEditCase::Refusal& refusal);
    QWidget* FieldWidget(CDecoderEditCase::Field field) const;
    int ListedDecoders() const;
    void RememberAccount(const QString& userName, const QString& password);
    void OnAdded(const CDecoderEditCase::Fields& fields,
                 const CDecoderEditCase::AddOutcome& added);
    void OnModified(const CDecoderEditCase::Fields& fields,
                    const CDecoderEditCase::ModifyOutcome& modified);
    void TakeDiscovered(const QList<DSCV_DEVICE_INFO>& chosen);

    CUiContext& m_context; // not owned
    Vantic::CHandle<Vantic::CDecoder> m_hDecoder;
    // Fixed when the dialog opens: a decoder removed meanwhile must not turn the modify
    // form into an add.
    const bool m_bModify;
    bool m_batchMode = false;
    QList<DSCV_DEVICE_INFO> m_devices;
    Ui::AddDecoderWidget* m_pForm = nullptr; // owned
};
