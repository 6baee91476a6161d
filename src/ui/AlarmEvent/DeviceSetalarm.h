#pragma once

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Context/UiContext.h"

#include <QPointer>

class CTableView;
class QStandardItemModel;
class QTabWidget;

// "Device Setalarm": one tab each for devices, NVR servers and decoders, a
// check box per object checked while it is armed; Confirm arms what was newly
// checked and disarms what was unchecked.
class CDeviceSetalarm : public CBaseDialog
{
    Q_OBJECT
public:
    enum { DecoderLSHRole = 143 };

    CDeviceSetalarm(CUiContext& context, QWidget* parent);
    ~CDeviceSetalarm() override;

    QStandardItemModel* DvrModel() const { return m_pDvrModel; }
    QStandardItemModel* NvrModel() const { return m_pNvrModel; }
    QStandardItemModel* DecoderModel() const { return m_pDecoderModel; }
    // The arming and disarming of a confirm are still on their way.
    bool IsApplying() const { return CDeviceCallQueue::IsBusyFor(this); }

public slots:
    void OnClickOk();

private:
    void BuildModels();
    void LoadArmedStates();
    QWidget* AddTab(const QString& title, QStandardItemModel* pModel, CTableView*& pView);

    QStandardItemModel* m_pDvrModel = nullptr;     // owned
    QStandardItemModel* m_pNvrModel = nullptr;     // owned
    QStandardItemModel* m_pDecoderModel = nullptr; // owned
    QTabWidget* m_pTabWidget = nullptr;            // child
    CTableView* m_pDvrView = nullptr;              // child
    CTableView* m_pNvrView = nullptr;              // child
    CTableView* m_pDecoderView = nullptr;          // child
    bool m_bHasDeviceModel = false;
    bool m_bHasNvrModel = false;
    CUiContext& m_context;            // not owned
};
