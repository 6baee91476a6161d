/*
 * Builds one checkable table per kind of object, marks each row with its present arming state, and
 * on Confirm sends just the differences to the devices. BuildModels fills the rows and
 * LoadArmedStates marks them by row number, so both rely on the order of the tree models and of
 * the decoder list. A row keeps its loaded state under Qt::UserRole in column 1 and the operator's
 * wish as the check state in column 0; OnClickOk compares the two. The calls run in the
 * background, and their results are logged or reported before the dialog closes.
 */
#include "ui/AlarmEvent/DeviceSetalarm.h"

#include "ui/BusinessRelated/BusyDeviceWork.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/HandleException.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/NVRModel.h"
#include "ui/Public/UiCommon.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QStandardItemModel>
#include <QTabWidget>

#include <vector>

using namespace Vantic;

namespace {

// Type numbers for the operation log. Devices and decoders have a pair each; NVRs have none,
// because their changes are not logged.
enum ArmLogType {
    LOG_DEVICE_ARMED = 2100,
    LOG_DEVICE_UNARMED = 2101,
    LOG_DECODER_ARMED = 2102,
    LOG_DECODER_UNARMED = 2103
};

// The model has no parent, so the caller owns it; the dialog's destructor deletes all three.
QStandardItemModel* NewModel()
{
    auto* pModel = new QStandardItemModel(0, 2);
    pModel->setHorizontalHeaderLabels(
        {CDeviceSetalarm::tr("All"), CDeviceSetalarm::tr("Status of Guard")});
    for (int column = 0; column < 2; ++column)
        pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                              Qt::TextAlignmentRole);
    pModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    return pModel;
}

// The model takes over both items. Until SetArmedState runs, the box is unchecked and WasArmed
// gives false, so an unmarked row counts as unchanged.
void AppendRow(QStandardItemModel* pModel, const QString& name)
{
    auto* pName = new QStandardItem(name);
    pName->setCheckable(true);
    pName->setEditable(false);
    auto* pState = new QStandardItem;
    pState->setEditable(false);
    pModel->appendRow({pName, pState});
}

// Writes the remembered state and the check box together, so a freshly loaded row shows no
// difference to OnClickOk.
void SetArmedState(QStandardItemModel* pModel, int row, bool armed)
{
    QStandardItem* pState = pModel->item(row, 1);
    pState->setIcon(QIcon(armed ? ":/images/AlarmEvent/Alarm.png"
                                : ":/images/AlarmEvent/AlarmClean.png"));
    pState->setToolTip(armed ? CDeviceSetalarm::tr("On Guard") : CDeviceSetalarm::tr("Off Guard"));
    pState->setData(armed, Qt::UserRole);
    pModel->item(row, 0)->setCheckState(armed ? Qt::Checked : Qt::Unchecked);
}

// The state as loaded, not as checked now. A cell without data converts to false.
bool WasArmed(const QStandardItemModel* pModel, int row)
{
    return pModel->item(row, 1)->data(Qt::UserRole).toBool();
}

bool IsChecked(const QStandardItemModel* pModel, int row)
{
    return pModel->item(row, 0)->checkState() == Qt::Checked;
}

// The content has to be marked for translation in the "Vantic" context, since it is looked up
// there before it is written.
void LogArming(CUiContext& context, int targetLSH, int logType, const char* content, int userLSH)
{
    context.Module<CLocalLogMgr>()->InsertOperationLog(
        targetLSH, -1, -1, QDateTime::currentSecsSinceEpoch(), logType,
        UiToolkit::ToStdString(QCoreApplication::translate("Vantic", content)), userLSH, false, -1,
        false, -1);
}

} // namespace

CDeviceSetalarm::CDeviceSetalarm(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
{
    SetTitle(tr("Device Setalarm"));
    ShowCloseBtn(true);
    // Has to come before the tabs, which hand these models to their views, and before
    // LoadArmedStates, which needs the rows and the two flags set here.
    BuildModels();

    m_pTabWidget = new QTabWidget;
    m_pTabWidget->setObjectName("m_pTabWidget");
    m_pTabWidget->setTabPosition(QTabWidget::North);
    m_pTabWidget->setTabShape(QTabWidget::Rounded);
    m_pTabWidget->addTab(AddTab("DVR", m_pDvrModel, m_pDvrView), tr("DVR"));
    m_pTabWidget->addTab(AddTab("NVR", m_pNvrModel, m_pNvrView), tr("NVR"));
    m_pTabWidget->addTab(AddTab("Decoder", m_pDecoderModel, m_pDecoderView), tr("Decoder"));
    AddContentWidget(m_pTabWidget);
    if (QLayout* pLayout = GetContentFrame()->layout())
        pLayout->setContentsMargins(6, 6, 6, 6);
    setFixedSize(500, 400);

    // Confirm applies the changes instead of the base dialog's plain accept.
    ConfirmButton()->disconnect(SIGNAL(clicked(bool)));
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CDeviceSetalarm::OnClickOk);
    LoadArmedStates();
}

CDeviceSetalarm::~CDeviceSetalarm()
{
    // The views go with the dialog; detach them before their models go.
    for (CTableView* pView : {m_pDvrView, m_pNvrView, m_pDecoderView})
        pView->setModel(nullptr);
    delete m_pDvrModel;
    delete m_pNvrModel;
    delete m_pDecoderModel;
}

// Returns the page for the tab widget, which takes it over, and stores the view in the caller's
// member through the reference.
QWidget* CDeviceSetalarm::AddTab(const QString& name, QStandardItemModel* pModel,
                                 CTableView*& pView)
{
    auto* pPage = new QWidget;
    pPage->setObjectName(name);
    auto* pLayout = new QGridLayout(pPage);
    pLayout->setContentsMargins(2, 2, 0, 0);
    pView = new CTableView(pPage);
    pView->setModel(pModel);
    pView->setColumnWidth(0, 300);
    pLayout->addWidget(pView, 0, 0);
    return pPage;
}

// The steps are nested: without a device model all three lists stay empty, and without an NVR
// model the NVR and decoder lists do. The two flags record how far this got, and LoadArmedStates
// and OnClickOk stop at the same points.
void CDeviceSetalarm::BuildModels()
{
    m_pDvrModel = NewModel();
    m_pNvrModel = NewModel();
    m_pDecoderModel = NewModel();
    CModelMgr* pModels = m_context.Models();
    auto* pDevices = dynamic_cast<DeviceModel*>(pModels->GetModel(MODEL_DEVICE));
    m_bHasDeviceModel = pDevices != nullptr;
    if (!m_bHasDeviceModel)
        return;
    for (int row = 0; row < pDevices->rowCount(); ++row)
        AppendRow(m_pDvrModel, pDevices->index(row, 0).data().toString());
    auto* pNvrs = dynamic_cast<NVRModel*>(pModels->GetModel(MODEL_NVR));
    m_bHasNvrModel = pNvrs != nullptr;
    if (!m_bHasNvrModel)
        return;
    for (int row = 0; row < pNvrs->rowCount(); ++row)
        AppendRow(m_pNvrModel, pNvrs->index(row, 0).data().toString());
    std::vector<tagDecoderData> decoders;
    m_context.Module<CScreenhubPlugin>()->GetAllDecoders(decoders);
    for (const tagDecoderData& decoder : decoders) {
        AppendRow(m_pDecoderModel, UiToolkit::ToQString(decoder.Name));
        // The key travels with the name cell, so OnClickOk can log a decoder without fetching the
        // list again.
        m_pDecoderModel->item(m_pDecoderModel->rowCount() - 1, 0)
            ->setData(decoder.LSH, DecoderLSHRole);
    }
}

void CDeviceSetalarm::LoadArmedStates()
{
    if (!m_bHasDeviceModel)
        return;
    CAlarmMgr* pAlarms = m_context.Module<CAlarmMgr>();
    auto* pDevices = dynamic_cast<DeviceModel*>(m_context.Models()->GetModel(MODEL_DEVICE));
    for (int row = 0; row < m_pDvrModel->rowCount(); ++row)
        SetArmedState(m_pDvrModel, row, pAlarms->IsDeviceArmed(pDevices->GetDevice(row)));
    if (!m_bHasNvrModel)
        return;
    auto* pNvrs = dynamic_cast<NVRModel*>(m_context.Models()->GetModel(MODEL_NVR));
    for (int row = 0; row < m_pNvrModel->rowCount(); ++row)
        SetArmedState(m_pNvrModel, row, pAlarms->IsNVRArmed(pNvrs->GetNVR(row)));
    // The decoders are fetched a second time, so their number may differ from the rows. The loop
    // stops at the shorter one: with 5 rows and 3 decoders, rows 0 to 2 are marked and the others
    // stay as appended.
    std::vector<tagDecoderData> decoders;
    m_context.Module<CScreenhubPlugin>()->GetAllDecoders(decoders);
    for (int row = 0; row < m_pDecoderModel->rowCount() && row < int(decoders.size()); ++row)
        SetArmedState(m_pDecoderModel, row, decoders[size_t(row)].RuntimeE != 0);
}

void CDeviceSetalarm::OnClickOk()
{
    // A second click while the first confirm is still running must not send the same changes
    // again.
    if (IsApplying())
        return;
    // Without a device model no list was filled, so there is nothing to apply and Confirm just
    // closes.
    if (!m_bHasDeviceModel) {
        accept();
        return;
    }
    // What changed, read off the lists here; arming and disarming wait on the devices,
    // so they run on the pool behind the busy view, and the log follows their answers.
    struct Change
    {
        // A change has one target: a device, an NVR or a decoder. The worker tests in that order
        // and treats a change with two empty handles as a decoder.
        CHandle<CDevice> hDevice;
        CHandle<CNVR> hNvr;
        QString decoderName;
        // -1 marks a change that is not for a decoder; the logging step uses this to choose the
        // log type.
        int decoderLSH = -1;
        bool arm = false;
    };
    QList<Change> changes;
    CModelMgr* pModels = m_context.Models();
    auto* pDevices = dynamic_cast<DeviceModel*>(pModels->GetModel(MODEL_DEVICE));
    for (int row = 0; row < m_pDvrModel->rowCount() && pDevices != nullptr; ++row) {
        // The box is the wish and WasArmed the starting point. A row loaded as armed and then
        // unchecked gives false against true, so a change with arm = false is queued; equal values
        // are skipped.
        const bool checked = IsChecked(m_pDvrModel, row);
        if (checked == WasArmed(m_pDvrModel, row))
            continue;
        const CHandle<CDevice> hDevice = pDevices->GetDevice(row);
        // An empty handle must not get into the list, because the worker would take it for a
        // decoder without a name.
        if (!hDevice.Empty())
            changes << Change{hDevice, {}, QString(), -1, checked};
    }
    const bool nvrsToo = m_bHasNvrModel;
    if (nvrsToo) {
        auto* pNvrs = dynamic_cast<NVRModel*>(pModels->GetModel(MODEL_NVR));
        for (int row = 0; row < m_pNvrModel->rowCount() && pNvrs != nullptr; ++row) {
            const bool checked = IsChecked(m_pNvrModel, row);
            if (checked == WasArmed(m_pNvrModel, row))
                continue;
            const CHandle<CNVR> hNvr = pNvrs->GetNVR(row);
            if (!hNvr.Empty())
                changes << Change{{}, hNvr, QString(), -1, checked};
        }
        // Decoders hang on the NVR flag as well, since BuildModels lists them after the NVRs and
        // stops early without that model.
        for (int row = 0; row < m_pDecoderModel->rowCount(); ++row) {
            const bool checked = IsChecked(m_pDecoderModel, row);
            if (checked == WasArmed(m_pDecoderModel, row))
                continue;
            changes << Change{{},
                              {},
                              m_pDecoderModel->item(row, 0)->text(),
                              m_pDecoderModel->item(row, 0)->data(DecoderLSHRole).toInt(),
                              checked};
        }
    }
    // The work gets the context pointer and a copy of the changes but neither the dialog nor its
    // models, because those belong to the GUI thread.
    RunBehindBusyDialog(this, [pContext = &m_context, changes] {
            // For each change: the key to log it under (-1: gone), or the failure text.
            QList<QPair<int, QString>> outcomes;
            CAlarmMgr* pAlarms = pContext->Module<CAlarmMgr>();
            for (const Change& change : changes) {
                // Stays -1 for an NVR too, so the result step writes no log entry for it.
                int lsh = -1;
                QString failure;
                if (!change.hDevice.Empty()) {
                    if (change.arm)
                        pAlarms->ArmDevice(change.hDevice);
                    else
                        pAlarms->DisarmDevice(change.hDevice);
                    // Gone in the meantime: nothing to log.
                    if (const std::shared_ptr<CDevice> pDevice = change.hDevice.Lock())
                        lsh = pDevice->GetDeviceInfo()->LSH;
                } else if (!change.hNvr.Empty()) {
                    if (change.arm)
                        pAlarms->ArmNVR(change.hNvr);
                    else
                        pAlarms->DisarmNVR(change.hNvr);
                } else if (pContext->Module<CScreenhubPlugin>()->SetGuardDecoder(
                               UiToolkit::ToStdString(change.decoderName), change.arm)
                           == 0) {
                    // A return value of 0 counts as a failure here, and lsh stays -1: the change
                    // is reported by decoder name instead of being logged.
                    failure = (change.arm ? CDeviceSetalarm::tr("%1: arming failed")
                                          : CDeviceSetalarm::tr("%1: disarming failed"))
                                  .arg(change.decoderName);
                } else {
                    lsh = change.decoderLSH;
                }
                // Exactly one entry per change and in the same order, because the result step
                // pairs the two lists by index.
                outcomes << qMakePair(lsh, failure);
            }
            return outcomes;
        })
        .OnResult([this, changes](const QList<QPair<int, QString>>& outcomes) {
            // Fetched once for the whole batch, so its entries carry the same user.
            USER_DATA user;
            m_context.Module<CUserMgr>()->GetCurrentUser(user);
            QStringList failures;
            for (int i = 0; i < changes.size() && i < outcomes.size(); ++i) {
                const Change& change = changes[i];
                const int lsh = outcomes[i].first;
                if (!outcomes[i].second.isEmpty())
                    failures << outcomes[i].second;
                if (lsh < 0 || !change.hNvr.Empty())
                    continue;
                // With decoderLSH -1 the entry gets type 2100 or 2101; with a decoder key such as
                // 7 it gets 2102 or 2103.
                const bool device = change.decoderLSH < 0;
                if (change.arm)
                    LogArming(m_context, lsh, device ? LOG_DEVICE_ARMED : LOG_DECODER_ARMED,
                              QT_TRANSLATE_NOOP("Vantic", "Set Armed"), user.LSH);
                else
                    LogArming(m_context, lsh, device ? LOG_DEVICE_UNARMED : LOG_DECODER_UNARMED,
                              QT_TRANSLATE_NOOP("Vantic", "Set Unarmed"), user.LSH);
            }
            // The failures are joined into one event message, one line each. If there is no event
            // model they are dropped without a message.
            if (!failures.isEmpty()) {
                if (auto* pEvents = dynamic_cast<CEventModel*>(
                        m_context.Models()->GetModel(MODEL_EVENT)))
                    pEvents->AddEventMessage(failures.join('\n'), QDateTime::currentDateTime(),
                                             false);
            }
            // The dialog closes even when some decoders failed; the operator finds those in the
            // event list.
            accept();
        })
        // A wait that ended unanswered leaves the dialog open: nothing is logged for arming
        // that nobody saw end.
        .Start();
}
