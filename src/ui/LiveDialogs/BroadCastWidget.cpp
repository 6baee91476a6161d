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

namespace {
QPointer<CBroadCastWidget> g_broadcastDialog;
} // namespace

CBroadCastWidget::CBroadCastWidget(QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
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

    CModelMgr* pRegistry = CModelMgr::GetInstance();
    m_pModel = qobject_cast<DeviceBroadCastModel*>(pRegistry->GetModel(MODEL_BROADCAST_DEVICE));
    if (m_pModel == nullptr) {
        m_pModel = new DeviceBroadCastModel(nullptr);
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

CBroadCastWidget* CBroadCastWidget::ShowDialog(QWidget* parent)
{
    if (g_broadcastDialog == nullptr)
        g_broadcastDialog = new CBroadCastWidget(parent);
    g_broadcastDialog->show();
    g_broadcastDialog->raise();
    g_broadcastDialog->activateWindow();
    return g_broadcastDialog;
}

void CBroadCastWidget::OnBeginBroadCastThread()
{
    qRegisterMetaType<QMap<unsigned int, int>>("QMap<unsigned int, int>");
    // The run owns itself: it ends on its own or on Cancel, also when the dialog goes.
    auto* pThread = new CBroadCastThread(m_pModel);
    DeviceBroadCastModel* pModel = m_pModel;
    connect(pThread, &CBroadCastThread::SignalBroadcastEnd, pModel,
            [pModel](const QMap<unsigned int, int>& broadcastMap) {
                pModel->EndRun(broadcastMap);
            });
    connect(pThread, &CBroadCastThread::SignalBroadcastEnd, this,
            &CBroadCastWidget::OnBroadcastEnd);
    connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    QPointer<ChaseDialog> busy = OpenBusyView(parentWidget() != nullptr ? parentWidget() : this,
                                              tr("Processing..."), true);
    if (busy != nullptr) {
        connect(pThread, &CBroadCastThread::SignalOver, busy, &QObject::deleteLater);
        connect(busy, &QDialog::rejected, pThread, &CBroadCastThread::OnStopThread,
                Qt::DirectConnection);
    }
    pThread->start(QThread::InheritPriority);
}

void CBroadCastWidget::OnBroadcastEnd(const QMap<unsigned int, int>& /*broadcastMap*/,
                                      const QStringList& messages, bool started)
{
    QString text = messages.join(QLatin1Char('\n'));
    if (text.isEmpty())
        text = started ? tr("Start broadcast succeed.") : tr("Stop broadcast succeed.");
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowInformation(text, nullptr);
}
