/*
 * Drives the alarm and event panel: one table view shows either the alarm model or the event
 * model, each through its own sort and filter proxy. New rows reach the panel through the proxies'
 * rowsInserted signals and go on to the status strip, which writes the information label. Clicks
 * on alarm cells open the preview, send a mail or show a picture, and edited comments go to the
 * local log. The rest handles the panel's size: folded, unfolded, maximized in a tab, or folding
 * by itself when the mouse leaves. View indexes belong to a proxy and must be mapped before they
 * address source items.
 */
#include "ui/AlarmEvent/AlarmEvent.h"

#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/EmailParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/AlarmRoles.h"
#include "ui/AlarmEvent/StatusStrip.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ScreenLock.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/PageMgr.h"
#include "ui_AlarmEvent.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <iterator>

using namespace Vantic;

namespace {

constexpr int kEventDescriptionColumn = 1;
constexpr int kSystemEmailEntry = 3;
// Indexed by alarm column; SetAlarmColumns applies them from column 0 on.
const int kAlarmColumnWidths[] = {30, 140, 60, 200, 200, 60, 60};


// The filter groups of the check boxes, in the order of the boxes.
const QList<QList<int>>& FilterGroups()
{
    // FilterPattern looks up a group by the index of its check box, so there must be a group for
    // every entry of m_filterBoxes, in the same order.
    static const QList<QList<int>> s_groups = {
        {3},
        {2, 6, 9},
        {0},
        {1, 4, 5, 7, 8, 10, 12, 13},
        {800, 801, 802, 803, 901, 902, 903, 904, 905, 906, 907, 908, 909},
    };
    return s_groups;
}

// The tab buttons, the lock and the fold button show their state through a property the
// style sheet selects on.
void SetLookProperty(QWidget* pWidget, const char* name, bool value)
{
    pWidget->setProperty(name, value);
    // Changing a property does not make Qt evaluate the style sheet's property selectors again;
    // unpolishing and polishing the widget does.
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
}

// True only while every setting still has its initial value. One difference, such as port 465
// instead of 25, already counts as configured.
bool IsDefaultEmail(const tagEmailData& data)
{
    return data.SMTPAddr[0] == 0 && data.SMTPPort == 25 && data.SMTPUserName[0] == 0
           && data.SMTPPwd[0] == 0 && data.EmailFrom[0] == 0 && data.EmailTo[0] == 0
           && !data.IsSSL;
}

} // namespace

// The order matters: BuildForm creates the widgets and fills m_filterBoxes, InitView needs the
// widgets and creates the models and proxies, and the slots connected afterwards use both.
CAlarmEvent::CAlarmEvent(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CAlarmEventClass>())
{
    BuildForm();
    InitView();
    CollapseContent();
    m_pAutoHideTimer = new QTimer(this);

    connect(m_pForm->m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_pForm->m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_pForm->m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this,
            &CAlarmEvent::OnAutoPreviewBtnClicked);
    connect(m_pForm->m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_pForm->m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventBtnClicked);
    for (QCheckBox* pBox : m_filterBoxes)
        connect(pBox, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    connect(m_pForm->pAlarmView, &CTableView::ClickedBtn, this, &CAlarmEvent::OnClickAction);
    connect(m_pForm->pAlarmView, &CTableView::SignalEditingFinished, this,
            &CAlarmEvent::OnEditingFinished);
    connect(m_pForm->m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    connect(m_pForm->pAlarmView->header(), &QHeaderView::sectionClicked, this,
            &CAlarmEvent::OnSortTable);
    // Done after the connections, so that ticking a box runs OnStateChanged and sets the proxy's
    // filter.
    for (QCheckBox* pBox : m_filterBoxes)
        pBox->setChecked(true);
}

CAlarmEvent::~CAlarmEvent() = default;

CTableView* CAlarmEvent::GetView() const
{
    return m_pForm->pAlarmView;
}

QLabel* CAlarmEvent::GetInformationLabel() const
{
    return m_pForm->m_pInformationLabel;
}

QToolButton* CAlarmEvent::GetVoiceButton() const
{
    return m_pForm->m_pVoiceBtn;
}

QToolButton* CAlarmEvent::GetAutoPreviewButton() const
{
    return m_pForm->m_pAlarmAutoPreviewBtn;
}

// Gives null for an index outside the filter groups.
QCheckBox* CAlarmEvent::GetFilterBox(int group) const
{
    return group >= 0 && group < m_filterBoxes.size() ? m_filterBoxes.at(group) : nullptr;
}

void CAlarmEvent::BuildForm()
{
    Ui::CAlarmEventClass& ui = *m_pForm;
    // setupUi also connects slots by name: on_btnShowHideContent_clicked and on_btnMaxsize_clicked
    // have no connect call here, so renaming the slot or its button silently breaks the link.
    ui.setupUi(this);
    ui.m_pClearAlarmBtn->setToolTip(tr("Clear Info"));
    ui.m_pAlarmAutoPreviewBtn->setToolTip(tr("Open AutoPreview"));
    ui.m_pVoiceBtn->setToolTip(tr("Open Sound"));
    ui.m_pLockBtn->setToolTip(tr("Auto Hide"));
    SetLookProperty(ui.m_pLockBtn, "autoHide", false);
    ui.btnMaxsize->setToolTip(tr("Maximize"));
    // The order must match FilterGroups: the position in this list selects the alarm types.
    m_filterBoxes = {ui.pMotionChBox, ui.pVideoChBox, ui.pInputChBox, ui.pDeviceChBox,
                     ui.m_pOtherChBox};
}

void CAlarmEvent::InitView()
{
    m_pForm->pAlarmView->SetHandCursor(true);
    m_pForm->pAlarmView->setSortingEnabled(true);
    m_pForm->pAlarmView->setAutoScroll(false);
    m_pForm->pAlarmView->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_pForm->pAlarmView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pForm->pAlarmView, &QWidget::customContextMenuRequested, this,
            &CAlarmEvent::RightMouseResponse);

    m_pAlarmModel = new CAlarmModel(m_context, this);
    m_pAlarmProxy = new QSortFilterProxyModel(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    // The filter reads a key stored under its own role in the content cell, not the text shown
    // there, so translated or reworded contents do not affect it.
    m_pAlarmProxy->setFilterKeyColumn(ALARM_COL_CONTENT);
    m_pAlarmProxy->setFilterRole(AlarmRole::FilterKey);
    m_pAlarmProxy->setSortRole(AlarmRole::IdSortKey);
    m_pAlarmProxy->sort(ALARM_COL_ID, Qt::DescendingOrder);

    // The strip decides which text is current and hands it to this callback, so the label is set
    // in one place, SetInformationText.
    m_pStrip = new CStatusStrip([this](const QString& text) { SetInformationText(text); }, this);
    m_pEventModel = m_context.Models()->GetModel(MODEL_EVENT);
    m_pEventProxy = new QSortFilterProxyModel(this);
    m_pEventProxy->setSourceModel(m_pEventModel);

    m_bAlarmTab = false; // so that the alarm tab is set up
    SwitchTab(true);

    connect(m_pAlarmModel, &CAlarmModel::SignalOutoPreview, this, &CAlarmEvent::OnAutoPreview);
    // A preview that came up while the client was locked opens at the unlock.
    connect(m_context.Get<CScreenLock>(), &CScreenLock::SignalLockChanged, this,
            [this](bool locked) {
                if (!locked && m_bPreviewWaiting)
                    OnAutoPreview();
            });
    // Connected to the proxy and not to the model: an alarm hidden by the filter inserts no proxy
    // row and so does not change the label.
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this,
            &CAlarmEvent::OnAlarmRowInserted);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this,
            &CAlarmEvent::OnEventRowInserted);
    // Queued like the event rows, so the strip ends on the latest outcome.
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business()) {
        connect(pBusiness, &CBusinessInterfaceMgr::SignalStatusShown, m_pStrip,
                &CStatusStrip::ShowAnswer, Qt::QueuedConnection);
        connect(pBusiness, &CBusinessInterfaceMgr::SignalStatusWithdrawn, m_pStrip,
                &CStatusStrip::Withdraw, Qt::QueuedConnection);
    }
    connect(m_pForm->pAlarmView, &QAbstractItemView::doubleClicked, this,
            &CAlarmEvent::OnDoubleClicked);
    m_pForm->pAlarmView->setColumnHidden(ALARM_COL_TVWALL, true);
}

void CAlarmEvent::SetAlarmColumns(CTableView& view)
{
    for (int column = 0; column < int(std::size(kAlarmColumnWidths)); ++column)
        view.setColumnWidth(column, kAlarmColumnWidths[column]);
    view.header()->setTextElideMode(Qt::ElideRight);
    view.setColumnHidden(ALARM_COL_TVWALL, true);
}

// Puts the chosen proxy into the shared view. The early return also asks for a model, so that the
// first call is not skipped when the flag already matches.
void CAlarmEvent::SwitchTab(bool alarmTab)
{
    if (m_bAlarmTab == alarmTab && m_pForm->pAlarmView->model() != nullptr)
        return;
    m_bAlarmTab = alarmTab;
    SetLookProperty(m_pForm->m_pBtnAlarm, "selected", alarmTab);
    SetLookProperty(m_pForm->m_pBtnEvents, "selected", !alarmTab);
    if (alarmTab) {
        m_pForm->pAlarmView->setModel(m_pAlarmProxy);
        // Widths and the hidden column belong to the header sections of the model in place, so
        // they are set again after every setModel.
        SetAlarmColumns(*m_pForm->pAlarmView);
        m_pForm->pAlarmView->sortByColumn(ALARM_COL_ID, Qt::DescendingOrder);
    } else {
        m_pForm->pAlarmView->setModel(m_pEventProxy);
        m_pForm->pAlarmView->setColumnWidth(0, 120);
    }
    // setModel gives the view a new selection model, so the connection is made again on each
    // switch. UniqueConnection keeps it from doubling if the selection model is the same.
    if (QItemSelectionModel* pSelection = m_pForm->pAlarmView->selectionModel())
        connect(pSelection, &QItemSelectionModel::selectionChanged, this,
                &CAlarmEvent::OnSelectionChanged, Qt::UniqueConnection);
}

void CAlarmEvent::OnAlarmbtnClicked()
{
    SwitchTab(true);
    // A maximized panel already shows its content, and ExpandContent would pin it to the docked
    // height.
    if (!m_bMaximized)
        ExpandContent();
}

void CAlarmEvent::OnEventBtnClicked()
{
    SwitchTab(false);
    if (!m_bMaximized)
        ExpandContent();
}

// Builds the alternatives for the ticked boxes. With only the first box ticked the result is
// "Filter All Alarm.|Filter003"; with none ticked just the leading text remains, and no key of the
// form "Filter003" matches it.
QString CAlarmEvent::FilterPattern() const
{
    QString pattern = "Filter All Alarm.";
    for (int group = 0; group < m_filterBoxes.size(); ++group) {
        if (!m_filterBoxes.at(group)->isChecked())
            continue;
        QStringList keys;
        // Padded with zeros to three digits, so type 3 gives "Filter003" and type 801 gives
        // "Filter801". The model's keys must have the same form.
        for (int type : FilterGroups().at(group))
            keys << QString("Filter%1").arg(type, 3, 10, QChar('0'));
        pattern += '|' + keys.join('|');
    }
    return pattern;
}

void CAlarmEvent::OnStateChanged(int /*state*/)
{
    // Whole keys only: "Filter001" must not also match "Filter0010".
    m_bRefiltering = true;
    // The proxy inserts the rows that become visible during this call, so the flag has to cover
    // exactly this step for OnAlarmRowInserted to tell them from new alarms.
    m_pAlarmProxy->setFilterRegularExpression(
        QRegularExpression(QRegularExpression::anchoredPattern(FilterPattern())));
    m_bRefiltering = false;
}

void CAlarmEvent::OnSortTable(int section)
{
    // The sort role set below belongs to the alarm proxy; clicks on the event table's header do
    // not concern it.
    if (!m_bAlarmTab)
        return;
    // The ID column has a sort key of its own because text order would put "10" before "9". Other
    // columns sort by what they show.
    m_pAlarmProxy->setSortRole(section == ALARM_COL_ID ? int(AlarmRole::IdSortKey)
                                                       : int(Qt::DisplayRole));
}

// Builds the key under which a start row's comment is kept until the end row arrives. All five
// values come from roles of the preview cell, so callers must pass a cell of that column.
tagAlarmCommentKey CAlarmEvent::KeyOf(const QModelIndex& previewCell)
{
    tagAlarmCommentKey key;
    key.alarmType = previewCell.data(AlarmRole::AlarmType).toInt();
    key.sourceKind = previewCell.data(AlarmRole::SourceKind).toInt();
    key.deviceLSH = int(previewCell.data(AlarmRole::DeviceLSH).toUInt());
    key.channelLSH = int(previewCell.data(AlarmRole::ChannelLSH).toUInt());
    key.alarmTimeSec = previewCell.data(AlarmRole::AlarmTime).toLongLong();
    return key;
}

void CAlarmEvent::OnAlarmRowInserted(const QModelIndex& parent, int first, int last)
{
    // Older rows shown again by a ticked filter box neither take the label nor a comment.
    if (m_bRefiltering)
        return;
    for (int row = first; row <= last; ++row) {
        const QModelIndex proxyPreview = m_pAlarmProxy->index(row, ALARM_COL_PREVIEW, parent);
        // The items are addressed by model row below, and the proxy's row differs from it as soon
        // as the table is sorted or filtered.
        const QModelIndex preview = m_pAlarmProxy->mapToSource(proxyPreview);
        if (!preview.isValid())
            continue;
        // An end row takes over the comment typed on its start row before the end was known.
        // Taking it here pairs with SetComment in OnEditingFinished.
        if (!preview.data(AlarmRole::IsStart).toBool()) {
            const QString comment = m_pendingComments.TakeComment(KeyOf(preview));
            if (!comment.isEmpty())
                m_pAlarmModel->item(preview.row(), ALARM_COL_NOTATION)->setText(comment);
        }
        m_pStrip->ShowUnrequested(m_pAlarmModel->item(preview.row(), ALARM_COL_CONTENT)->text());
    }
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(last)
    // An answer's row reaches the strip with its answer; the others as texts nobody asked for.
    const QModelIndex description = m_pEventProxy->index(first, kEventDescriptionColumn, parent);
    if (!description.data(CEventModel::AnswerRole).toBool())
        m_pStrip->ShowUnrequested(description.data().toString());
}

void CAlarmEvent::SetInformationText(const QString& text)
{
    m_pForm->m_pInformationLabel->setText(text);
    m_pForm->m_pInformationLabel->setToolTip(UiToolkit::PlainToolTip(text));
}

// Turns the text of selected rows black, which clears any other colour the model gave them. It
// works on the whole current selection, so the arguments are not needed.
void CAlarmEvent::OnSelectionChanged(const QItemSelection& /*selected*/,
                                     const QItemSelection& /*deselected*/)
{
    QItemSelectionModel* pSelection = m_pForm->pAlarmView->selectionModel();
    if (pSelection == nullptr)
        return;
    // Both tabs show a proxy over a standard item model, so this one path serves either; anything
    // else fails a cast and is left alone.
    auto* pProxy = qobject_cast<QSortFilterProxyModel*>(m_pForm->pAlarmView->model());
    auto* pSource = pProxy != nullptr ? qobject_cast<QStandardItemModel*>(pProxy->sourceModel())
                                      : nullptr;
    if (pSource == nullptr)
        return;
    for (const QModelIndex& index : pSelection->selectedRows()) {
        const int row = pProxy->mapToSource(index).row();
        for (int column = 0; column < pSource->columnCount(); ++column) {
            // A cell that was never filled has no item.
            if (QStandardItem* pItem = pSource->item(row, column))
                pItem->setForeground(QColor(0, 0, 0, 255));
        }
    }
}

void CAlarmEvent::OnClickAction(const QModelIndex& index)
{
    // The column numbers below are those of the alarm table; the same numbers mean something else
    // on the event tab.
    if (!m_bAlarmTab || !index.isValid())
        return;
    switch (index.column()) {
    case ALARM_COL_PREVIEW:
        OpenPreview(index.data(AlarmRole::AlarmId).toInt());
        break;
    case ALARM_COL_EMAIL:
        SendAlarmEmail(index);
        break;
    case ALARM_COL_PICTURE:
        ShowAlarmPicture(index);
        break;
    default:
        break;
    }
}

// Keeps to one preview window: if there is one, it is switched to the new alarm and shown again.
void CAlarmEvent::OpenPreview(int alarmId)
{
    if (m_pPreview != nullptr) {
        m_pPreview->SetAlarmId(alarmId);
    } else {
        m_pPreview = new CAlarmPreview(m_context, alarmId, m_pAlarmModel, this);
    }
    m_pPreview->show();
}

void CAlarmEvent::ClosePreview()
{
    if (m_pPreview != nullptr)
        m_pPreview->close();
}

void CAlarmEvent::OnUserLogout()
{
    // The previous user's outcome is not the new user's status.
    m_pStrip->Clear();
}

void CAlarmEvent::UpdateRight()
{
    // A preview opened under the earlier rights does not stay open when they change.
    ClosePreview();
}

void CAlarmEvent::OnAutoPreview()
{
    // Over a locked client it would cover the unlock dialog and take no input.
    m_bPreviewWaiting = m_context.Get<CScreenLock>()->IsLocked();
    // A preview that already exists keeps its alarm; an automatic one does not replace what the
    // user is looking at.
    if (m_pPreview != nullptr || m_bPreviewWaiting)
        return;
    const QModelIndexList rows = m_pAlarmModel->GetPreviewRows();
    if (!rows.isEmpty())
        OpenPreview(rows.first().data(AlarmRole::AlarmId).toInt());
}

// Checks the permission first, then the mail settings, and only then builds the text. Each failed
// check ends the action with a message or a question.
void CAlarmEvent::SendAlarmEmail(const QModelIndex& index)
{
    if (!m_context.Module<CUserMgr>()->HasPermission(PERMISSION_SEND_EMAIL, -1)) {
        m_context.Business()->ShowEventInformation(QObject::tr("No email privilege."), this);
        return;
    }
    CEmailParam* pEmail = m_context.Module<CSystemParamMgr>()->GetEmailParam();
    if (pEmail == nullptr || IsDefaultEmail(*pEmail->GetEmailInfo())) {
        // Accepting only opens the settings page; the mail is not sent afterwards, and the user
        // has to click the cell again.
        if (ShowQuestionBox(tr("Information"), tr("Do you want to configure email?"), this)
            == QDialog::Accepted)
            m_context.Pages()->OpenSystem(kSystemEmailEntry);
        return;
    }
    QString body;
    // The index comes from the view, so the cells are read through the proxy. The loop covers
    // hidden columns too.
    for (int column = 0; column < ALARM_COL_COUNT; ++column)
        body += m_pAlarmProxy->index(index.row(), column).data().toString() + "  ";
    // The hook is optional; without one, or with an empty function, nothing is sent.
    const CAlarmEmailHook* pHook = m_context.Find<CAlarmEmailHook>();
    if (pHook != nullptr && pHook->send)
        pHook->send(tr("Alarm"), body, this);
}

void CAlarmEvent::ShowAlarmPicture(const QModelIndex& index)
{
    // -1 marks an alarm without a picture, and the click does nothing.
    const int pictureLSH = index.data(AlarmRole::PictureLSH).toInt();
    if (pictureLSH == -1)
        return;
    tagSnapshotFileData data;
    QString path;
    if (m_context.Module<CFileMgr>()->GetSnapshotFile(pictureLSH, data))
        path = UiToolkit::ToQString(data.FilePath);
    // The record can outlive its file, so the path is checked on disk before the viewer opens. A
    // missing record leaves the path empty and ends in the same message.
    if (!path.isEmpty() && QFile::exists(path)) {
        m_context.Business()->Notices().OpenSnapshotViewer(this, path);
        return;
    }
    m_context.Business()->ShowInformation(path + tr(" is not exist."), this);
}

// Spreads an edited comment to three places: the other row of the same alarm, the store of pending
// comments, and the local log.
void CAlarmEvent::OnEditingFinished(const QModelIndex& index)
{
    if (!m_bAlarmTab || !index.isValid())
        return;
    const QModelIndex source = m_pAlarmProxy->mapToSource(index);
    if (!source.isValid() || source.column() != ALARM_COL_NOTATION)
        return;
    const int row = source.row();
    const QString comment = m_pAlarmModel->item(row, ALARM_COL_NOTATION)->text();
    const QString alarmId = m_pAlarmModel->item(row, ALARM_COL_ID)->text();
    bool partnerFound = false;
    // The start and end rows of an alarm share its ID, so the first other row with that ID is the
    // partner and the search stops there.
    for (int other = 0; other < m_pAlarmModel->rowCount(); ++other) {
        if (other == row || m_pAlarmModel->item(other, ALARM_COL_ID)->text() != alarmId)
            continue;
        m_pAlarmModel->item(other, ALARM_COL_NOTATION)->setText(comment);
        partnerFound = true;
        break;
    }
    const QModelIndex preview = m_pAlarmModel->index(row, ALARM_COL_PREVIEW);
    const tagAlarmCommentKey key = KeyOf(preview);
    const bool isStart = preview.data(AlarmRole::IsStart).toBool();
    // A start row without a partner leaves its comment for the end row still to come. If the
    // partner exists, it has just received the text and nothing needs to wait. An edit on the end
    // row drops a waiting comment, which would be out of date.
    if (isStart && !partnerFound)
        m_pendingComments.SetComment(key, comment);
    else if (!isStart)
        m_pendingComments.RemoveComment(key);

    // The log update takes three separate source numbers, of which at most one is set. An NVR
    // alarm with deviceLSH 7 passes device -1, nvr 7 and decoder -1; an unknown source kind leaves
    // all three at -1.
    int device = -1;
    int nvr = -1;
    int decoder = -1;
    switch (key.sourceKind) {
    case ALARM_SOURCE_DEVICE:
        device = key.deviceLSH;
        break;
    case ALARM_SOURCE_NVR:
        nvr = key.deviceLSH;
        break;
    case ALARM_SOURCE_DECODER:
        decoder = key.deviceLSH;
        break;
    default:
        break;
    }
    USER_DATA user;
    // With no current user the update carries -1 as the user number.
    if (!m_context.Module<CUserMgr>()->GetCurrentUser(user))
        user.LSH = -1;
    m_context.Module<CLocalLogMgr>()->UpdateAlarmLogComment(
        UiToolkit::ToStdString(comment), device, key.channelLSH, nvr, decoder, key.alarmTimeSec,
        key.alarmType, user.LSH);
}

// Clears only the tab on display, and asks first. An empty table returns before the question.
void CAlarmEvent::OnClear()
{
    if (m_bAlarmTab) {
        if (m_pAlarmModel->rowCount() == 0)
            return;
        if (ShowQuestionBox(tr("Information"),
                            tr("Are you sure you want to clear alarm information?"), this)
            != QDialog::Accepted)
            return;
        // The preview was given the alarm model, so it is closed before the rows it shows are
        // removed.
        ClosePreview();
        m_pAlarmModel->Clear();
        m_context.Module<CAlarmMgr>()->EndAllAlarms();
        m_pStrip->Clear();
        return;
    }
    // Unlike the alarm model, this one is fetched from the model manager and may be null. Its rows
    // are also gone for any other view that shows the same model.
    if (m_pEventModel == nullptr || m_pEventModel->rowCount() == 0)
        return;
    if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to clear event information?"),
                        this)
        != QDialog::Accepted)
        return;
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    m_pStrip->Clear();
}

void CAlarmEvent::RightMouseResponse(const QPoint& /*position*/)
{
    QMenu menu(this);
    menu.addAction(tr("Clear"), this, &CAlarmEvent::OnClear);
    // The menu opens at the cursor's screen position, so the view-relative position in the
    // argument needs no conversion.
    menu.exec(QCursor::pos());
}

void CAlarmEvent::OnVoiceBtnClicked()
{
    // The model holds the setting and the button only mirrors it. The icon shows the present
    // state, while the tooltip names what the next click does; the preview button below follows
    // the same scheme.
    const bool on = !m_pAlarmModel->IsSoundOn();
    m_pAlarmModel->SetSoundOn(on);
    m_pForm->m_pVoiceBtn->setIcon(QIcon(on ? ":/images/public/Volume/OpenSound.png"
                                  : ":/images/public/Volume/CloseSound.png"));
    m_pForm->m_pVoiceBtn->setToolTip(on ? tr("Close Sound") : tr("Open Sound"));
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    const bool on = !m_pAlarmModel->IsAutoPreview();
    m_pAlarmModel->SetAutoPreview(on);
    m_pForm->m_pAlarmAutoPreviewBtn->setIcon(QIcon(on ? ":/images/AlarmEvent/AlarmPreview.png"
                                             : ":/images/AlarmEvent/Alarm.png"));
    m_pForm->m_pAlarmAutoPreviewBtn->setToolTip(on ? tr("Close AutoPreview")
                                                   : tr("Open AutoPreview"));
}

void CAlarmEvent::OnDoubleClicked(const QModelIndex& index)
{
    // Double clicks matter only on the event tab, and there only for rows marked as device
    // notices.
    if (m_bAlarmTab || !index.isValid())
        return;
    if (index.data(CEventModel::DeviceNoticeRole).toBool())
        m_context.Pages()->ShowPage(PAGE_DEVICE_MANAGEMENT);
}

// Hides the table and the lower frame, leaving a bar of FoldedHeight.
void CAlarmEvent::CollapseContent()
{
    m_bContentShown = false;
    m_pForm->pAlarmView->hide();
    m_pForm->pFrameDown->hide();
    SetLookProperty(m_pForm->btnShowHideContent, "contentShown", false);
    m_pForm->btnShowHideContent->setToolTip(tr("Show"));
    // A maximized panel keeps its free height; fixing it here would shrink it inside its tab.
    if (!m_bMaximized)
        setFixedHeight(FoldedHeight);
    emit Raise(false);
}

// Always fixes the docked height, so it must not run while the panel is maximized. The tab buttons
// and the mouse and timer handlers check this first, and ApplyMaximized hides the fold button.
void CAlarmEvent::ExpandContent()
{
    m_bContentShown = true;
    setFixedHeight(UnfoldedHeight);
    m_pForm->pAlarmView->show();
    m_pForm->pFrameDown->show();
    SetLookProperty(m_pForm->btnShowHideContent, "contentShown", true);
    m_pForm->btnShowHideContent->setToolTip(tr("Hide"));
    emit Raise(true);
}

// A plain toggle, used by the button and also by enterEvent and OnAutoHide. Those two must check
// the present state themselves, or the panel moves the wrong way.
void CAlarmEvent::on_btnShowHideContent_clicked()
{
    show();
    m_pForm->btnMaxsize->show();
    m_pForm->btnShowHideContent->show();
    if (m_bContentShown)
        CollapseContent();
    else
        ExpandContent();
}

// Common to both ways into the maximized state: shows the content and removes the controls that
// make sense only for the docked panel.
void CAlarmEvent::ApplyMaximized()
{
    m_pForm->btnMaxsize->hide();
    m_pForm->btnShowHideContent->hide();
    m_pForm->pAlarmView->show();
    m_pForm->pFrameDown->show();
    // Free the height so that the panel fills its tab; only the maximum is lifted
    // from the docked limits.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_pForm->m_pLockBtn->hide();
    // The lock button is hidden in a tab, so folding by itself is switched off with it; otherwise
    // the user could not stop it.
    m_bAutoHide = false;
    m_bMaximized = true;
}

void CAlarmEvent::on_btnMaxsize_clicked()
{
    m_bContentShown = false;
    ApplyMaximized();
    emit ShowAlarmToTab(PageType);
    emit ShowMaxSize();
}

// Takes the same layout as the maximize button but does not emit ShowAlarmToTab, for a caller that
// needs only the state.
void CAlarmEvent::OnMaxsizeState()
{
    ApplyMaximized();
    emit ShowMaxSize();
}

void CAlarmEvent::OnCloseTab()
{
    show();
    m_pForm->btnMaxsize->show();
    m_pForm->btnShowHideContent->show();
    m_pForm->m_pLockBtn->show();
    // Must come before CollapseContent, which sets the folded height only when the panel is not
    // maximized. In the other order the height limits would stay lifted.
    m_bMaximized = false;
    CollapseContent();
    // ApplyMaximized switched automatic folding off, so the button's look is brought back in line
    // with the flag.
    SetLookProperty(m_pForm->m_pLockBtn, "autoHide", false);
}

// Switches automatic folding on or off. The flag is only read when the mouse enters or leaves, so
// a click by itself does not fold the panel.
void CAlarmEvent::OnLock()
{
    if (m_bMaximized) {
        m_bAutoHide = false;
        return;
    }
    m_bAutoHide = !m_bAutoHide;
    if (m_bAutoHide) {
        SetLookProperty(m_pForm->m_pLockBtn, "autoHide", true);
        m_pForm->m_pLockBtn->setToolTip(tr("Lock"));
    } else {
        SetLookProperty(m_pForm->m_pLockBtn, "autoHide", false);
        m_pForm->m_pLockBtn->setToolTip(tr("Auto Hide"));
    }
}

void CAlarmEvent::enterEvent(QEnterEvent* event)
{
    CBaseFrame::enterEvent(event);
    if (m_bMaximized)
        return;
    // Coming back within the second cancels the pending fold.
    if (m_pAutoHideTimer->isActive())
        m_pAutoHideTimer->stop();
    // The check for hidden content is needed because the call toggles: an open panel would close
    // under the mouse.
    if (m_bAutoHide && !m_bContentShown)
        on_btnShowHideContent_clicked();
}

void CAlarmEvent::leaveEvent(QEvent* event)
{
    CBaseFrame::leaveEvent(event);
    // The second of delay keeps the panel open when the mouse only slips over its edge. The timer
    // runs only for shown content, so its toggle folds the panel.
    if (!m_bMaximized && m_bAutoHide && m_bContentShown)
        m_pAutoHideTimer->start(1000);
}

void CAlarmEvent::OnAutoHide()
{
    if (!m_bMaximized)
        on_btnShowHideContent_clicked();
    // The timer repeats by default. Left running, it would fire again a second later and unfold
    // the panel.
    m_pAutoHideTimer->stop();
}
