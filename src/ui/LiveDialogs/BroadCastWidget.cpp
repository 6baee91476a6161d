/*
 * Builds the dialog around the shared broadcast model and runs its header clicks. A click on the
 * header goes to the model, which collects the rows to change and signals back;
 * OnBeginBroadCastThread then starts a worker and a busy dialog. When the worker ends, the model
 * takes over its map and OnBroadcastEnd shows the result.
 */
#include "ui/LiveDialogs/BroadCastWidget.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/LiveDialogs/BroadCastThread.h"
#include "ui/LiveDialogs/DeviceBroadCastModel.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/Table/HeaderView.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/ModelMgr.h"

#include <QPointer>
#include <QVBoxLayout>

CBroadCastWidget::CBroadCastWidget(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
{
    SetTitle(tr("Broadcast"));
    ShowCloseBtn(true);
    resize(320, 400);

    auto* pContent = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pContent);
    pLayout->setContentsMargins(6, 6, 6, 6);
    m_pTable = new CTableView(pContent);
    m_pTable->setObjectName(QStringLiteral("m_pTableView"));
    pLayout->addWidget(m_pTable);
    AddContentWidget(pContent);

    // A later dialog finds the registered model with its ticks and broadcasts; a new one gets no
    // parent, so it does not go with the dialog.
    CModelMgr* pRegistry = m_context.Models();
    m_pModel = qobject_cast<DeviceBroadCastModel*>(pRegistry->GetModel(MODEL_BROADCAST_DEVICE));
    if (m_pModel == nullptr) {
        m_pModel = new DeviceBroadCastModel(m_context, nullptr);
        pRegistry->AddModel(MODEL_BROADCAST_DEVICE, m_pModel);
    }
    // The dialog that exists runs the header clicks; it goes with its connection.
    connect(m_pModel, &DeviceBroadCastModel::SignalBeginThread, this,
            &CBroadCastWidget::OnBeginBroadCastThread);
    m_pModel->SetMessageParent(parent != nullptr ? parent->window() : nullptr);
    m_pTable->setModel(m_pModel);
    m_pTable->setRootIsDecorated(false);
    m_pTable->Header()->SetAutoCheck(false);
    connect(m_pTable->Header(), &CHeaderView::SignalHeadClicked, m_pModel,
            &DeviceBroadCastModel::OnHeadClicked);
    m_pTable->Header()->OnUpdateCheckState();
}

CBroadCastWidget::~CBroadCastWidget() = default;

CBroadCastWidget* CBroadCastWidget::ShowDialog(CUiContext& context,
                                               QPointer<CBroadCastWidget>& dialog, QWidget* parent)
{
    if (dialog == nullptr)
        dialog = new CBroadCastWidget(context, parent);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

void CBroadCastWidget::OnBeginBroadCastThread()
{
    // The map crosses from the worker as a queued signal argument, which needs a type known to
    // Qt's meta system.
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    // The run owns itself: it ends on its own or on Cancel, also when the dialog goes.
    auto* pThread = new CBroadCastThread(m_context, m_pModel);
    DeviceBroadCastModel* pModel = m_pModel;
    // The model is the context, so the map arrives even when the dialog is gone. Connected before
    // the dialog's slot, it takes the map over before the result is shown.
    connect(pThread, &CBroadCastThread::SignalBroadcastEnd, pModel,
            [pModel](const QMap<unsigned int, int>& broadcastMap) {
                pModel->EndRun(broadcastMap);
            });
    connect(pThread, &CBroadCastThread::SignalBroadcastEnd, this,
            &CBroadCastWidget::OnBroadcastEnd);
    // Nothing else keeps the pointer, so the thread object is freed here once run() has returned.
    connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    QPointer<ChaseDialog> busy = OpenBusyView(parentWidget() != nullptr ? parentWidget() : this,
                                              tr("Processing..."), true);
    if (busy != nullptr) {
        connect(pThread, &CBroadCastThread::SignalOver, busy, &QObject::deleteLater);
        // The slot just sets an atomic flag, so it can run inside the cancel itself; the worker
        // reads the flag before its next row.
        connect(busy, &QDialog::rejected, pThread, &CBroadCastThread::OnStopThread,
                Qt::DirectConnection);
    }
    // Started last, so a run that ends at once still finds its receivers connected.
    pThread->start(QThread::InheritPriority);
}

void CBroadCastWidget::OnBroadcastEnd(const QMap<unsigned int, int>& /*broadcastMap*/,
                                      const QStringList& messages, bool started)
{
    // Failures replace the success text: with one device started and one refused, just the refusal
    // is shown.
    QString text = messages.join(QLatin1Char('\n'));
    if (text.isEmpty())
        text = started ? tr("Start broadcast succeed.") : tr("Stop broadcast succeed.");
    if (CBusinessInterfaceMgr* pMgr = m_context.Business())
        pMgr->ShowInformation(text, nullptr);
}
