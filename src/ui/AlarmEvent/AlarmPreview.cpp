/*
 * Shows the live picture of the camera behind one alarm and lets the user step through the other
 * alarms that have a camera. Everything goes through OnUpdateState: the constructor, SetAlarmId,
 * the two step buttons and the model's update signal all end there. It sets the buttons, finds the
 * alarm's row by m_nAlarmId, searches the groups for a stream of that camera and passes it to
 * StartStreamPreview, which checks the right, changes the stream and logs it. Rows are read afresh
 * from the model each time, since they can come and go while the window is open.
 */
#include "ui/AlarmEvent/AlarmPreview.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmRoles.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/Public/UiCommon.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Vantic;

namespace {

constexpr int kLogStartPreview = 200;
constexpr int kLogStopPreview = 201;

} // namespace

CAlarmPreview::CAlarmPreview(CUiContext& context, int alarmId, CAlarmModel* pModel, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_context(context)
    , m_nAlarmId(alarmId)
    , m_pModel(pModel)
    , m_pPreview(std::make_unique<CPreviewStream>())
{
    // Closing deletes the object, so it has to be created with new, and a plain pointer kept to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(453, 460);
    SetTitle(tr("Preview"));
    ShowCloseBtn(true);
    BuildForm();
    m_pPreviewFrame->setFocus();
    connect(m_pPreBtn, &QPushButton::clicked, this, &CAlarmPreview::OnPreBtnClicked);
    connect(m_pNextBtn, &QPushButton::clicked, this, &CAlarmPreview::OnNextBtnClicked);
    connect(m_pExitBtn, &QPushButton::clicked, this, &CBaseDialog::OnCloseBtnClicked);
    if (m_pModel != nullptr)
        connect(m_pModel, &CAlarmModel::SignalUpdateAlarm, this, &CAlarmPreview::OnUpdateState);
    // Comes last because it uses the buttons, labels and frame made in BuildForm, and may already
    // start the picture.
    OnUpdateState();
}

CAlarmPreview::~CAlarmPreview()
{
    // Covers a window destroyed without a close event, for example along with its parent. No log
    // entry is written on this path; closeEvent does that.
    if (m_pPreview->IsPreviewing())
        m_pPreview->StopPreview();
}

void CAlarmPreview::BuildForm()
{
    auto* pForm = new QWidget;
    pForm->setObjectName("CAlarmPreviewClass");
    auto* pGrid = new QGridLayout(pForm);
    m_pPreviewFrame = new QFrame(pForm);
    m_pPreviewFrame->setObjectName("m_pPreviewFrame");
    m_pPreviewFrame->setMinimumHeight(294);
    m_pPreviewFrame->setFocusPolicy(Qt::StrongFocus);
    // Gives the frame a native window of its own, whose handle StartStreamPreview passes on as the
    // place to draw the video.
    m_pPreviewFrame->setAttribute(Qt::WA_NativeWindow);
    pGrid->addWidget(m_pPreviewFrame, 0, 0, 1, 2);
    auto* pAddr = new QLabel(
        QCoreApplication::translate("CAlarmPreviewClass", "Alarm Address:"), pForm);
    pAddr->setObjectName("m_pAddrLable");
    pAddr->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pInfoLable = new QLabel(pForm);
    m_pInfoLable->setObjectName("m_pInfoLable");
    // The alarm's address names the device, camera or input, as the device calls them.
    m_pInfoLable->setTextFormat(Qt::PlainText);
    auto* pTypeName = new QLabel(
        QCoreApplication::translate("CAlarmPreviewClass", "Alarm Type:"), pForm);
    pTypeName->setObjectName("m_pTnameLable");
    m_pTypeLable = new QLabel(pForm);
    m_pTypeLable->setObjectName("m_pTypeLable");
    m_pTypeLable->setTextFormat(Qt::PlainText);
    pGrid->addWidget(pAddr, 1, 0);
    pGrid->addWidget(m_pInfoLable, 1, 1);
    pGrid->addWidget(pTypeName, 2, 0);
    pGrid->addWidget(m_pTypeLable, 2, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(8);
    pButtons->addStretch();
    m_pPreBtn = new QPushButton(
        QCoreApplication::translate("CAlarmPreviewClass", "previous"), pForm);
    m_pPreBtn->setObjectName("m_pPreBtn");
    m_pNextBtn = new QPushButton(
        QCoreApplication::translate("CAlarmPreviewClass", "Next"), pForm);
    m_pNextBtn->setObjectName("m_pNextBtn");
    m_pExitBtn = new QPushButton(
        QCoreApplication::translate("CAlarmPreviewClass", "Exit"), pForm);
    m_pExitBtn->setObjectName("m_pExitBtn");
    for (QPushButton* pButton : {m_pPreBtn, m_pNextBtn, m_pExitBtn}) {
        pButton->setMinimumWidth(80);
        pButtons->addWidget(pButton);
    }
    pGrid->addLayout(pButtons, 3, 0, 1, 2);
    AddContentWidget(pForm);
}

// The IDs keep the model's ascending order, on which the step buttons rely.
QList<int> CAlarmPreview::PreviewIds() const
{
    QList<int> ids;
    if (m_pModel == nullptr)
        return ids;
    for (const QModelIndex& index : m_pModel->GetPreviewRows())
        ids.append(index.data(AlarmRole::AlarmId).toInt());
    return ids;
}

void CAlarmPreview::SetAlarmId(int alarmId)
{
    m_nAlarmId = alarmId;
    OnUpdateState();
}

void CAlarmPreview::OnUpdateState()
{
    // An alarm ID of 0 means no alarm is chosen. A picture already running goes on.
    if (m_pModel == nullptr || m_nAlarmId == 0) {
        m_pPreBtn->setEnabled(false);
        m_pNextBtn->setEnabled(false);
        m_nAlarmId = 0;
        return;
    }
    const QModelIndexList rows = m_pModel->GetPreviewRows();
    // m_nAlarmId is kept here, unlike above, so a later update can still match it.
    if (rows.isEmpty()) {
        m_pPreBtn->setEnabled(false);
        m_pNextBtn->setEnabled(false);
        return;
    }
    // The rows ascend by ID, so comparing with both ends is enough, even if the shown alarm has
    // left the list. With IDs 3, 7 and 9, alarm 3 has only a next one and alarm 7 has both; with 7
    // and 9 left, alarm 5 has only a next one.
    m_pPreBtn->setEnabled(rows.first().data(AlarmRole::AlarmId).toInt() < m_nAlarmId);
    m_pNextBtn->setEnabled(m_nAlarmId < rows.last().data(AlarmRole::AlarmId).toInt());
    for (const QModelIndex& index : rows) {
        if (index.data(AlarmRole::AlarmId).toInt() != m_nAlarmId)
            continue;
        const int channelLSH = int(index.data(AlarmRole::ChannelLSH).toUInt());
        const QString detail = index.data(AlarmRole::Detail).toString();
        const QString typeName = index.data(AlarmRole::TypeName).toString();
        // An alarm row names a channel, but the preview needs a stream, and streams are reached
        // through their groups. The first stream with a matching channel wins, so a camera placed
        // in several groups is opened once.
        std::vector<CHandle<CGroup>> groups;
        m_context.Module<CGroupMgr>()->GetAllGroups(groups);
        for (CHandle<CGroup>& hGroup : groups) {
            // The list holds handles, not owners: a group, stream or channel may be gone by now,
            // and is then passed over.
            const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
            if (pGroup == nullptr)
                continue;
            std::vector<CHandle<CStream>> streams;
            pGroup->GetStreams(streams);
            for (CHandle<CStream>& hStream : streams) {
                const std::shared_ptr<CStream> pStream = hStream.Lock();
                const std::shared_ptr<CChannel> pChannel =
                    pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
                if (pChannel == nullptr || pChannel->GetChannelInfo()->LSH != channelLSH)
                    continue;
                StartStreamPreview(hStream);
                // The texts follow the alarm even when the call above returned early because the
                // same camera is already playing.
                SetAlarmTexts(detail, typeName);
                return;
            }
        }
        // The alarm is listed but no group has a stream for its camera; picture and texts stay as
        // they were.
        return;
    }
}

void CAlarmPreview::SetAlarmTexts(const QString& detail, const QString& typeName)
{
    m_pInfoLable->setText(detail);
    m_pInfoLable->setToolTip(UiToolkit::PlainToolTip(detail));
    m_pTypeLable->setText(typeName);
}

// The content is the untranslated text, marked with QT_TRANSLATE_NOOP at the callers so that
// translation tools find it, and translated here on writing. A stream that no longer exists leaves
// no entry.
void CAlarmPreview::LogPreview(const CHandle<CStream>& hStream, int logType, const char* content,
                               int userLSH)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (pStream == nullptr)
        return;
    const tagStreamData data = pStream->GetStreamInfo();
    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, data.GroupLSH, data.LSH, QDateTime::currentSecsSinceEpoch(), logType,
        UiToolkit::ToStdString(QCoreApplication::translate("Vantic", content)), userLSH, false, -1,
        false, -1);
}

void CAlarmPreview::StartStreamPreview(const CHandle<CStream>& hStream)
{
    USER_DATA user;
    // With no current user the log entries carry -1 as the user.
    if (!m_context.Module<CUserMgr>()->GetCurrentUser(user))
        user.LSH = -1;
    const bool previewing = m_pPreview->IsPreviewing();
    // Taken before SetStream replaces it, because the stop entry below has to name the former
    // stream.
    const CHandle<CStream> hOld = m_pPreview->GetStream();
    // OnUpdateState runs at every update signal of the model. Without this test each new alarm
    // would restart the running picture and add a stop and a start entry to the log.
    if (previewing && hOld == hStream)
        return;
    // Asked before anything changes, so a refusal leaves the former stream playing.
    if (!CheckCameraRight(m_context, PERMISSION_PREVIEW, hStream, this, RIGHT_NOTIFY))
        return;
    m_pPreview->SetStream(hStream);
    if (previewing)
        LogPreview(hOld, kLogStopPreview, QT_TRANSLATE_NOOP("Vantic", "Stop Preview"), user.LSH);
    // A failed start writes no start entry, though the stop of the former stream has been logged
    // by then.
    if (!m_pPreview->StartPreview(m_pPreviewFrame->winId()))
        return;
    LogPreview(hStream, kLogStartPreview, QT_TRANSLATE_NOOP("Vantic", "Start Preview"), user.LSH);
}

void CAlarmPreview::OnPreBtnClicked()
{
    const QList<int> ids = PreviewIds();
    if (ids.isEmpty())
        return;
    // With IDs 3, 7 and 9, alarm 7 steps back to 3, and 3 stays where it is. An alarm no longer in
    // the list has no position, so the step goes to the highest ID, 9.
    const int position = ids.indexOf(m_nAlarmId);
    if (position < 0)
        m_nAlarmId = ids.last();
    else if (position > 0)
        m_nAlarmId = ids.at(position - 1);
    OnUpdateState();
}

void CAlarmPreview::OnNextBtnClicked()
{
    const QList<int> ids = PreviewIds();
    if (ids.isEmpty())
        return;
    // Mirrors the step back: from 7 to 9, 9 stays, and an alarm no longer listed leads to the
    // lowest ID, 3.
    const int position = ids.indexOf(m_nAlarmId);
    if (position < 0)
        m_nAlarmId = ids.first();
    else if (position + 1 < ids.size())
        m_nAlarmId = ids.at(position + 1);
    OnUpdateState();
}

void CAlarmPreview::closeEvent(QCloseEvent* event)
{
    USER_DATA user;
    if (!m_context.Module<CUserMgr>()->GetCurrentUser(user))
        user.LSH = -1;
    // The entry is written first, while the preview still holds the stream it names. Stopping
    // here, ahead of the base class, means the picture has ended before the window is deleted.
    if (m_pPreview->IsPreviewing()) {
        LogPreview(m_pPreview->GetStream(), kLogStopPreview,
                   QT_TRANSLATE_NOOP("Vantic", "Stop Preview"), user.LSH);
        m_pPreview->StopPreview();
    }
    CBaseDialog::closeEvent(event);
}
