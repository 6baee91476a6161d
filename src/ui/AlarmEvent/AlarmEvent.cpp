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
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/PageMgr.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

using namespace Vantic;

namespace {

constexpr int kEventDescriptionColumn = 1;
constexpr int kSystemEmailEntry = 3;
const int kAlarmColumnWidths[] = {30, 140, 60, 200, 200, 60, 60};

const char* const kSelectedTabStyle =
    "QToolButton{background-color:rgb(118,118,118);color:white;border:none;}";
const char* const kUnselectedTabStyle =
    "QToolButton{background-color:rgb(79,79,79);color:white;border:none;}";

// The filter groups of the check boxes, in the order of the boxes.
const QList<QList<int>>& FilterGroups()
{
    static const QList<QList<int>> s_groups = {
        {3},
        {2, 6, 9},
        {0},
        {1, 4, 5, 7, 8, 10, 12, 13},
        {800, 801, 802, 803, 901, 902, 903, 904, 905, 906, 907, 908, 909},
    };
    return s_groups;
}

void SetButtonImages(CPushButton* pButton, const QString& image, const QString& hover)
{
    pButton->setStyleSheet(QString("QPushButton{border-image:url(%1);border:none;}"
                                   "QPushButton:hover{border-image:url(%2);}")
                               .arg(image, hover));
}

QToolButton* NewIconButton(const char* name, const QString& icon, const QString& toolTip,
                           QWidget* parent)
{
    auto* pButton = new QToolButton(parent);
    pButton->setObjectName(name);
    pButton->setIcon(QIcon(icon));
    pButton->setToolTip(toolTip);
    pButton->setMaximumSize(22, 22);
    pButton->setStyleSheet("QToolButton{border:1px solid transparent;background:transparent;}");
    return pButton;
}

bool IsDefaultEmail(const tagEmailData& data)
{
    return data.SMTPAddr[0] == 0 && data.SMTPPort == 25 && data.SMTPUserName[0] == 0
           && data.SMTPPwd[0] == 0 && data.EmailFrom[0] == 0 && data.EmailTo[0] == 0
           && !data.IsSSL;
}

} // namespace

CAlarmEvent::CAlarmEvent(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
{
    BuildForm();
    InitView();
    CollapseContent();
    m_pAutoHideTimer = new QTimer(this);

    connect(m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this,
            &CAlarmEvent::OnAutoPreviewBtnClicked);
    connect(m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventBtnClicked);
    for (QCheckBox* pBox : m_filterBoxes)
        connect(pBox, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    connect(m_pView, &CTableView::ClickedBtn, this, &CAlarmEvent::OnClickAction);
    connect(m_pView, &CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    connect(m_pView->header(), &QHeaderView::sectionClicked, this, &CAlarmEvent::OnSortTable);
    connect(m_pBtnShowHideContent, &QPushButton::clicked, this,
            &CAlarmEvent::on_btnShowHideContent_clicked);
    connect(m_pBtnMaxsize, &QPushButton::clicked, this, &CAlarmEvent::on_btnMaxsize_clicked);
    for (QCheckBox* pBox : m_filterBoxes)
        pBox->setChecked(true);
}

CAlarmEvent::~CAlarmEvent() = default;

QCheckBox* CAlarmEvent::GetFilterBox(int group) const
{
    return group >= 0 && group < m_filterBoxes.size() ? m_filterBoxes.at(group) : nullptr;
}

void CAlarmEvent::BuildForm()
{
    setObjectName("CAlarmEventClass");
    setWindowTitle("CAlarmEvent");
    resize(787, 470);
    auto* pGrid = new QGridLayout(this);
    pGrid->setSpacing(0);
    pGrid->setContentsMargins(0, 0, 0, 0);

    m_pFrameUp = new QFrame(this);
    m_pFrameUp->setObjectName("pFrameUp");
    m_pFrameUp->setFixedHeight(FoldedHeight);
    m_pFrameUp->setStyleSheet(
        "QFrame#pFrameUp{border-image:url(:/images/MainView/AlarmInfo.png);}");
    auto* pUp = new QHBoxLayout(m_pFrameUp);
    pUp->setSpacing(6);
    pUp->setContentsMargins(6, 0, 6, 0);
    auto* pTabs = new QHBoxLayout;
    pTabs->setSpacing(2);
    const auto form = [](const char* text) {
        return QCoreApplication::translate("CAlarmEventClass", text);
    };
    m_pBtnAlarm = new QToolButton(m_pFrameUp);
    m_pBtnAlarm->setObjectName("m_pBtnAlarm");
    m_pBtnAlarm->setText(form("Alarm"));
    m_pBtnAlarm->setMinimumSize(80, 24);
    m_pBtnEvents = new QToolButton(m_pFrameUp);
    m_pBtnEvents->setObjectName("m_pBtnEvents");
    m_pBtnEvents->setText(form("Event"));
    m_pBtnEvents->setMinimumSize(80, 24);
    pTabs->addWidget(m_pBtnAlarm);
    pTabs->addWidget(m_pBtnEvents);
    pUp->addLayout(pTabs);
    m_pClearAlarmBtn = NewIconButton("m_pClearAlarmBtn", ":/images/AlarmEvent/AlarmClean.png",
                                     tr("Clear Info"), m_pFrameUp);
    m_pClearAlarmBtn->setText(form("Clear Alarm"));
    m_pAlarmAutoPreviewBtn = NewIconButton("m_pAlarmAutoPreviewBtn",
                                           ":/images/AlarmEvent/Alarm.png",
                                           tr("Open AutoPreview"), m_pFrameUp);
    m_pVoiceBtn = NewIconButton("m_pVoiceBtn", ":/images/public/Volume/CloseSound.png",
                                tr("Open Sound"), m_pFrameUp);
    m_pVoiceBtn->setFixedSize(22, 22);
    m_pInformationLabel = new QLabel(m_pFrameUp);
    m_pInformationLabel->setObjectName("m_pInformationLabel");
    // The line names devices, cameras and inputs as the devices call them.
    m_pInformationLabel->setTextFormat(Qt::PlainText);
    m_pInformationLabel->setMinimumWidth(150);
    m_pInformationLabel->setStyleSheet("color:white;");
    pUp->addWidget(m_pClearAlarmBtn);
    pUp->addWidget(m_pAlarmAutoPreviewBtn);
    pUp->addWidget(m_pVoiceBtn);
    pUp->addWidget(m_pInformationLabel);
    pUp->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pLockBtn = new CPushButton(m_pFrameUp);
    m_pLockBtn->setObjectName("m_pLockBtn");
    m_pLockBtn->setFixedSize(20, 20);
    m_pLockBtn->setToolTip(tr("Auto Hide"));
    SetButtonImages(m_pLockBtn, ":/images/AlarmEvent/ding.png",
                    ":/images/AlarmEvent/ding_hover.png");
    m_pBtnMaxsize = new CPushButton(m_pFrameUp);
    m_pBtnMaxsize->setObjectName("btnMaxsize");
    m_pBtnMaxsize->setFixedSize(18, 20);
    m_pBtnMaxsize->setIconSize(QSize(19, 19));
    m_pBtnMaxsize->setToolTip(tr("Maximize"));
    SetButtonImages(m_pBtnMaxsize, ":/images/title/full-screen.png",
                    ":/images/title/full-screen_hover.png");
    m_pBtnShowHideContent = new CPushButton(m_pFrameUp);
    m_pBtnShowHideContent->setObjectName("btnShowHideContent");
    m_pBtnShowHideContent->setCheckable(true);
    m_pBtnShowHideContent->setFixedSize(20, 20);
    m_pBtnShowHideContent->setIconSize(QSize(20, 20));
    pUp->addWidget(m_pLockBtn);
    pUp->addWidget(m_pBtnMaxsize);
    pUp->addWidget(m_pBtnShowHideContent);
    pGrid->addWidget(m_pFrameUp, 0, 0, 1, 2);

    m_pView = new CTableView(this);
    m_pView->setObjectName("pAlarmView");
    m_pView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pGrid->addWidget(m_pView, 1, 0);
    pGrid->addItem(new QSpacerItem(0, 437, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1,
                   2, 1);

    m_pFrameDown = new QFrame(this);
    m_pFrameDown->setObjectName("pFrameDown");
    m_pFrameDown->setFixedHeight(35);
    m_pFrameDown->setStyleSheet("QFrame#pFrameDown{background:qlineargradient(x1:0,y1:0,x2:0,"
                                "y2:1,stop:0 rgb(219,219,219),stop:1 rgb(155,155,155));}");
    auto* pDown = new QHBoxLayout(m_pFrameDown);
    const struct
    {
        const char* name;
        const char* text;
    } boxes[] = {{"pMotionChBox", QT_TRANSLATE_NOOP("CAlarmEventClass", "Motion")},
                 {"pVideoChBox", QT_TRANSLATE_NOOP("CAlarmEventClass", "Video Abnormal")},
                 {"pInputChBox", QT_TRANSLATE_NOOP("CAlarmEventClass", "Alarm Input")},
                 {"pDeviceChBox", QT_TRANSLATE_NOOP("CAlarmEventClass", "Device Abnormal")},
                 {"m_pOtherChBox", QT_TRANSLATE_NOOP("CAlarmEventClass", "Other Alarm")}};
    for (const auto& box : boxes) {
        auto* pBox = new QCheckBox(form(box.text), m_pFrameDown);
        pBox->setObjectName(box.name);
        pDown->addWidget(pBox);
        m_filterBoxes.append(pBox);
    }
    pDown->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pGrid->addWidget(m_pFrameDown, 2, 0);
}

void CAlarmEvent::InitView()
{
    m_pView->SetHandCursor(true);
    m_pView->setSortingEnabled(true);
    m_pView->setAutoScroll(false);
    m_pView->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_pView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pView, &QWidget::customContextMenuRequested, this,
            &CAlarmEvent::RightMouseResponse);

    m_pAlarmModel = new CAlarmModel(m_context, this);
    m_pAlarmProxy = new QSortFilterProxyModel(this);
    m_pAlarmProxy->setSourceModel(m_pAlarmModel);
    m_pAlarmProxy->setFilterKeyColumn(ALARM_COL_CONTENT);
    m_pAlarmProxy->setFilterRole(AlarmRole::FilterKey);
    m_pAlarmProxy->setSortRole(AlarmRole::IdSortKey);
    m_pAlarmProxy->sort(ALARM_COL_ID, Qt::DescendingOrder);

    m_pEventModel = m_context.Models()->GetModel(MODEL_EVENT);
    m_pEventProxy = new QSortFilterProxyModel(this);
    m_pEventProxy->setSourceModel(m_pEventModel);

    m_bAlarmTab = false; // so that the alarm tab is set up
    SwitchTab(true);

    connect(m_pAlarmModel, &CAlarmModel::SignalOutoPreview, this, &CAlarmEvent::OnAutoPreview);
    connect(m_pAlarmProxy, &QAbstractItemModel::rowsInserted, this,
            &CAlarmEvent::OnAlarmRowInserted);
    connect(m_pEventProxy, &QAbstractItemModel::rowsInserted, this,
            &CAlarmEvent::OnEventRowInserted);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &CAlarmEvent::OnDoubleClicked);
    m_pView->setColumnHidden(ALARM_COL_TVWALL, true);
}

void CAlarmEvent::SwitchTab(bool alarmTab)
{
    if (m_bAlarmTab == alarmTab && m_pView->model() != nullptr)
        return;
    m_bAlarmTab = alarmTab;
    m_pBtnAlarm->setStyleSheet(alarmTab ? kSelectedTabStyle : kUnselectedTabStyle);
    m_pBtnEvents->setStyleSheet(alarmTab ? kUnselectedTabStyle : kSelectedTabStyle);
    if (alarmTab) {
        m_pView->setModel(m_pAlarmProxy);
        for (int column = 0; column < 7; ++column)
            m_pView->setColumnWidth(column, kAlarmColumnWidths[column]);
        m_pView->setColumnHidden(ALARM_COL_TVWALL, true);
        m_pView->sortByColumn(ALARM_COL_ID, Qt::DescendingOrder);
    } else {
        m_pView->setModel(m_pEventProxy);
        m_pView->setColumnWidth(0, 120);
    }
    if (QItemSelectionModel* pSelection = m_pView->selectionModel())
        connect(pSelection, &QItemSelectionModel::selectionChanged, this,
                &CAlarmEvent::OnSelectionChanged, Qt::UniqueConnection);
}

void CAlarmEvent::OnAlarmbtnClicked()
{
    SwitchTab(true);
    if (!m_bMaximized)
        ExpandContent();
}

void CAlarmEvent::OnEventBtnClicked()
{
    SwitchTab(false);
    if (!m_bMaximized)
        ExpandContent();
}

QString CAlarmEvent::FilterPattern() const
{
    QString pattern = "Filter All Alarm.";
    for (int group = 0; group < m_filterBoxes.size(); ++group) {
        if (!m_filterBoxes.at(group)->isChecked())
            continue;
        QStringList keys;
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
    m_pAlarmProxy->setFilterRegularExpression(
        QRegularExpression(QRegularExpression::anchoredPattern(FilterPattern())));
    m_bRefiltering = false;
}

void CAlarmEvent::OnSortTable(int section)
{
    if (!m_bAlarmTab)
        return;
    m_pAlarmProxy->setSortRole(section == ALARM_COL_ID ? AlarmRole::IdSortKey : Qt::DisplayRole);
}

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
        const QModelIndex preview = m_pAlarmProxy->mapToSource(proxyPreview);
        if (!preview.isValid())
            continue;
        if (!preview.data(AlarmRole::IsStart).toBool()) {
            const QString comment = m_pendingComments.TakeComment(KeyOf(preview));
            if (!comment.isEmpty())
                m_pAlarmModel->item(preview.row(), ALARM_COL_NOTATION)->setText(comment);
        }
        SetInformationText(m_pAlarmModel->item(preview.row(), ALARM_COL_CONTENT)->text());
    }
}

void CAlarmEvent::OnEventRowInserted(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(last)
    SetInformationText(m_pEventProxy->index(first, kEventDescriptionColumn, parent).data()
                           .toString());
}

void CAlarmEvent::SetInformationText(const QString& text)
{
    m_pInformationLabel->setText(text);
    m_pInformationLabel->setToolTip(UiToolkit::PlainToolTip(text));
}

void CAlarmEvent::OnSelectionChanged(const QItemSelection& /*selected*/,
                                     const QItemSelection& /*deselected*/)
{
    QItemSelectionModel* pSelection = m_pView->selectionModel();
    if (pSelection == nullptr)
        return;
    auto* pProxy = qobject_cast<QSortFilterProxyModel*>(m_pView->model());
    auto* pSource = pProxy != nullptr ? qobject_cast<QStandardItemModel*>(pProxy->sourceModel())
                                      : nullptr;
    if (pSource == nullptr)
        return;
    for (const QModelIndex& index : pSelection->selectedRows()) {
        const int row = pProxy->mapToSource(index).row();
        for (int column = 0; column < pSource->columnCount(); ++column) {
            if (QStandardItem* pItem = pSource->item(row, column))
                pItem->setForeground(QColor(0, 0, 0, 255));
        }
    }
}

void CAlarmEvent::OnClickAction(const QModelIndex& index)
{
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

void CAlarmEvent::UpdateRight()
{
    ClosePreview();
}

void CAlarmEvent::OnAutoPreview()
{
    if (m_pPreview != nullptr)
        return;
    const QModelIndexList rows = m_pAlarmModel->GetPreviewRows();
    if (!rows.isEmpty())
        OpenPreview(rows.first().data(AlarmRole::AlarmId).toInt());
}

void CAlarmEvent::SendAlarmEmail(const QModelIndex& index)
{
    if (!m_context.Module<CUserMgr>()->HasPermission(PERMISSION_SEND_EMAIL, -1)) {
        m_context.Business()->ShowEventInformation(QObject::tr("No email privilege."), this);
        return;
    }
    CEmailParam* pEmail = m_context.Module<CSystemParamMgr>()->GetEmailParam();
    if (pEmail == nullptr || IsDefaultEmail(*pEmail->GetEmailInfo())) {
        if (ShowQuestionBox(tr("Information"), tr("Do you want to configure email?"), this)
            == QDialog::Accepted)
            m_context.Pages()->OpenSystem(kSystemEmailEntry);
        return;
    }
    QString body;
    for (int column = 0; column < ALARM_COL_COUNT; ++column)
        body += m_pAlarmProxy->index(index.row(), column).data().toString() + "  ";
    const CAlarmEmailHook* pHook = m_context.Find<CAlarmEmailHook>();
    if (pHook != nullptr && pHook->send)
        pHook->send(tr("Alarm"), body, this);
}

void CAlarmEvent::ShowAlarmPicture(const QModelIndex& index)
{
    const int pictureLSH = index.data(AlarmRole::PictureLSH).toInt();
    if (pictureLSH == -1)
        return;
    tagSnapshotFileData data;
    QString path;
    if (m_context.Module<CFileMgr>()->GetSnapshotFile(pictureLSH, data))
        path = UiToolkit::ToQString(data.FilePath);
    if (!path.isEmpty() && QFile::exists(path)) {
        m_context.Business()->Notices().OpenSnapshotViewer(this, path);
        return;
    }
    m_context.Business()->ShowInformation(path + tr(" is not exist."), this);
}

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
    if (isStart && !partnerFound)
        m_pendingComments.SetComment(key, comment);
    else if (!isStart)
        m_pendingComments.RemoveComment(key);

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
    if (!m_context.Module<CUserMgr>()->GetCurrentUser(user))
        user.LSH = -1;
    m_context.Module<CLocalLogMgr>()->UpdateAlarmLogComment(
        UiToolkit::ToStdString(comment), device, key.channelLSH, nvr, decoder, key.alarmTimeSec,
        key.alarmType, user.LSH);
}

void CAlarmEvent::OnClear()
{
    if (m_bAlarmTab) {
        if (m_pAlarmModel->rowCount() == 0)
            return;
        if (ShowQuestionBox(tr("Information"),
                            tr("Are you sure you want to clear alarm information?"), this)
            != QDialog::Accepted)
            return;
        ClosePreview();
        m_pAlarmModel->Clear();
        m_context.Module<CAlarmMgr>()->EndAllAlarms();
        SetInformationText(QString());
        return;
    }
    if (m_pEventModel == nullptr || m_pEventModel->rowCount() == 0)
        return;
    if (ShowQuestionBox(tr("Information"), tr("Are you sure you want to clear event information?"),
                        this)
        != QDialog::Accepted)
        return;
    m_pEventModel->removeRows(0, m_pEventModel->rowCount());
    SetInformationText(QString());
}

void CAlarmEvent::RightMouseResponse(const QPoint& /*position*/)
{
    QMenu menu(this);
    menu.addAction(tr("Clear"), this, &CAlarmEvent::OnClear);
    menu.exec(QCursor::pos());
}

void CAlarmEvent::OnVoiceBtnClicked()
{
    const bool on = !m_pAlarmModel->IsSoundOn();
    m_pAlarmModel->SetSoundOn(on);
    m_pVoiceBtn->setIcon(QIcon(on ? ":/images/public/Volume/OpenSound.png"
                                  : ":/images/public/Volume/CloseSound.png"));
    m_pVoiceBtn->setToolTip(on ? tr("Close Sound") : tr("Open Sound"));
}

void CAlarmEvent::OnAutoPreviewBtnClicked()
{
    const bool on = !m_pAlarmModel->IsAutoPreview();
    m_pAlarmModel->SetAutoPreview(on);
    m_pAlarmAutoPreviewBtn->setIcon(QIcon(on ? ":/images/AlarmEvent/AlarmPreview.png"
                                             : ":/images/AlarmEvent/Alarm.png"));
    m_pAlarmAutoPreviewBtn->setToolTip(on ? tr("Close AutoPreview") : tr("Open AutoPreview"));
}

void CAlarmEvent::OnDoubleClicked(const QModelIndex& index)
{
    if (m_bAlarmTab || !index.isValid())
        return;
    if (index.data(CEventModel::DeviceNoticeRole).toBool())
        m_context.Pages()->ShowPage(PAGE_DEVICE_MANAGEMENT);
}

void CAlarmEvent::CollapseContent()
{
    m_bContentShown = false;
    m_pView->hide();
    m_pFrameDown->hide();
    SetButtonImages(m_pBtnShowHideContent, ":/images/AlarmEvent/show.png",
                    ":/images/AlarmEvent/ShowOn.png");
    m_pBtnShowHideContent->setToolTip(tr("Show"));
    if (!m_bMaximized)
        setFixedHeight(FoldedHeight);
    emit Raise(false);
}

void CAlarmEvent::ExpandContent()
{
    m_bContentShown = true;
    setFixedHeight(UnfoldedHeight);
    m_pView->show();
    m_pFrameDown->show();
    SetButtonImages(m_pBtnShowHideContent, ":/images/AlarmEvent/hide.png",
                    ":/images/AlarmEvent/HideOn.png");
    m_pBtnShowHideContent->setToolTip(tr("Hide"));
    emit Raise(true);
}

void CAlarmEvent::on_btnShowHideContent_clicked()
{
    show();
    m_pBtnMaxsize->show();
    m_pBtnShowHideContent->show();
    if (m_bContentShown)
        CollapseContent();
    else
        ExpandContent();
}

void CAlarmEvent::ApplyMaximized()
{
    m_pBtnMaxsize->hide();
    m_pBtnShowHideContent->hide();
    m_pView->show();
    m_pFrameDown->show();
    // Free the height so that the panel fills its tab; only the maximum is lifted
    // from the docked limits.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_pLockBtn->hide();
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

void CAlarmEvent::OnMaxsizeState()
{
    ApplyMaximized();
    emit ShowMaxSize();
}

void CAlarmEvent::OnCloseTab()
{
    show();
    m_pBtnMaxsize->show();
    m_pBtnShowHideContent->show();
    m_pLockBtn->show();
    m_bMaximized = false;
    CollapseContent();
    SetButtonImages(m_pLockBtn, ":/images/AlarmEvent/ding.png",
                    ":/images/AlarmEvent/ding_hover.png");
}

void CAlarmEvent::OnLock()
{
    if (m_bMaximized) {
        m_bAutoHide = false;
        return;
    }
    m_bAutoHide = !m_bAutoHide;
    if (m_bAutoHide) {
        SetButtonImages(m_pLockBtn, ":/images/AlarmEvent/ding_release.png",
                        ":/images/AlarmEvent/ding_release_hover.png");
        m_pLockBtn->setToolTip(tr("Lock"));
    } else {
        SetButtonImages(m_pLockBtn, ":/images/AlarmEvent/ding.png",
                        ":/images/AlarmEvent/ding_hover.png");
        m_pLockBtn->setToolTip(tr("Auto Hide"));
    }
}

void CAlarmEvent::enterEvent(QEnterEvent* event)
{
    CBaseFrame::enterEvent(event);
    if (m_bMaximized)
        return;
    if (m_pAutoHideTimer->isActive())
        m_pAutoHideTimer->stop();
    if (m_bAutoHide && !m_bContentShown)
        on_btnShowHideContent_clicked();
}

void CAlarmEvent::leaveEvent(QEvent* event)
{
    CBaseFrame::leaveEvent(event);
    if (!m_bMaximized && m_bAutoHide && m_bContentShown)
        m_pAutoHideTimer->start(1000);
}

void CAlarmEvent::OnAutoHide()
{
    if (!m_bMaximized)
        on_btnShowHideContent_clicked();
    m_pAutoHideTimer->stop();
}
