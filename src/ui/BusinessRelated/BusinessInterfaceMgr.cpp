/*
 * Turns requests for operator messages into signals that the manager's own slots carry out, by
 * handing them to m_notices or opening a message box. The connections are of Qt's automatic kind:
 * an emit from another thread is queued to the thread this object lives in, one from that same
 * thread runs the slot at once. Event-list rows go another way, as AddEventRow calls the
 * registered sink directly, on the caller's thread and under m_sinkMutex. Answers also emit
 * SignalStatusShown; unrequested texts do not, and their row carries EventNoticeKind::Unrequested
 * instead.
 */
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"

#include "module/MediaCore/PreviewInformation.h"

#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Context/UiContext.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <mutex>

CBusinessInterfaceMgr* CBusinessInterfaceMgr::Create(CUiContext& context)
{
    return new CBusinessInterfaceMgr(context);
}

namespace {

// The media engine's notices (a relayed connection's time limit) go to the information box
// of the newest manager until it goes; they come from its threads, and ShowInformation
// queues them.
void ServePreviewInformation(CBusinessInterfaceMgr* pMgr)
{
    // The lambda holds the bare pointer, so the handler must not outlive the manager. The pointer
    // given as the last argument is the one the destructor passes to
    // ResetPreviewInformationHandler.
    Vantic::SetPreviewInformationHandler(
        [pMgr](const std::string& text) {
            // The relay notice is recognised by its exact text and replaced with a translated
            // sentence; another text is shown as it came, read as UTF-8.
            const QString shown =
                text == Vantic::kRelayNotice
                    ? CBusinessInterfaceMgr::tr("Current connection is connected via relay, "
                                                "the connection will be disconnected in 10min.")
                    : QString::fromStdString(text);
            pMgr->ShowInformation(shown, nullptr);
        },
        pMgr);
}

} // namespace

CBusinessInterfaceMgr::CBusinessInterfaceMgr(CUiContext& context)
    : m_context(context)
{
    // A queued call copies its arguments through Qt's meta-type system, which looks the type up by
    // name. The name must therefore match the spelling in the signals, or an emit from a worker
    // thread could not be queued.
    qRegisterMetaType<QPointer<QWidget>>("QPointer<QWidget>");
    connect(this, &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalHideInformation, this,
            &CBusinessInterfaceMgr::OnHideInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowGatheredInformation, this,
            &CBusinessInterfaceMgr::OnShowGatheredInformation);
    connect(this, &CBusinessInterfaceMgr::SignalShowSnapshotAtScreenRightBottom, this,
            &CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom);
    connect(this, &CBusinessInterfaceMgr::SignalShowMessageInfo, this,
            &CBusinessInterfaceMgr::OnSignalShowMessageInfo);
    // The notice window is built while the client is idle after its start, not at the
    // first failure it reports.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        QTimer::singleShot(0, this, [this] { m_notices.PrepareInformationWindow(); });
    // Comes after the connections, because a notice may arrive from another thread as soon as the
    // handler is set, and its signal needs a slot by then.
    ServePreviewInformation(this);
}

CBusinessInterfaceMgr::~CBusinessInterfaceMgr()
{
    // Done in the destructor's body, while the members still exist, since the handler's lambda
    // calls into this object.
    Vantic::ResetPreviewInformationHandler(this);
}



// Two signals go out for one text, the first for the corner notice and the second for the status
// strip. The result is 0 for an empty text as well, so it does not tell the caller whether
// anything was shown.
int CBusinessInterfaceMgr::ShowInformation(const QString& text, QWidget* parent, bool isPath)
{
    if (text.isEmpty())
        return 0;
    emit SignalShowInformationAtScreenRightBottom(text, parent, isPath);
    emit SignalStatusShown(text);
    return 0;
}

void CBusinessInterfaceMgr::WithdrawStatus(const QString& text)
{
    if (!text.isEmpty())
        emit SignalStatusWithdrawn(text);
}

void CBusinessInterfaceMgr::ShowEventInformation(const QString& text, QWidget* parent,
                                                 bool deviceFlag)
{
    if (text.isEmpty())
        return;
    // The row is handed to the sink before ShowInformation emits SignalStatusShown; a receiver
    // that queues both then meets the row first.
    AddEventRow(text, deviceFlag, EventNoticeKind::Answer);
    ShowInformation(text, parent, false);
}

void CBusinessInterfaceMgr::ShowUnrequestedEventInformation(const QString& text, QWidget* parent,
                                                            bool deviceFlag)
{
    if (text.isEmpty())
        return;
    // The row brings it to the strip.
    AddEventRow(text, deviceFlag, EventNoticeKind::Unrequested);
    emit SignalShowInformationAtScreenRightBottom(text, parent, false);
}

void CBusinessInterfaceMgr::ShowGatheredEventInformation(const QString& text, QWidget* parent)
{
    if (text.isEmpty())
        return;
    AddEventRow(text, false, EventNoticeKind::Unrequested);
    emit SignalShowGatheredInformation(text, parent);
}

void CBusinessInterfaceMgr::AddEventListItem(const QString& text, bool deviceFlag)
{
    AddEventRow(text, deviceFlag, EventNoticeKind::Unrequested);
}

void CBusinessInterfaceMgr::AddEventRow(const QString& text, bool deviceFlag, EventNoticeKind kind)
{
    if (text.isEmpty())
        return;
    // Called under the lock so that a model being deleted is never reached.
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    // Without a sink the row is dropped. The time is taken at the call, so a row that waits in a
    // queue still carries the moment it was asked for.
    if (m_eventSink)
        m_eventSink(text, QDateTime::currentDateTime(), deviceFlag, kind);
}

void CBusinessInterfaceMgr::SetEventListSink(EventListSink sink)
{
    // Shares the lock with AddEventRow: once this returns, no call into the former sink is running
    // or can begin, and its owner may go. The mutex is not recursive, so a sink that called back
    // into this method or AddEventRow would deadlock.
    std::lock_guard<std::mutex> lock(m_sinkMutex);
    m_eventSink = std::move(sink);
}

void CBusinessInterfaceMgr::ShowSnapshotInformation(const QString& picturePath, QWidget* parent)
{
    if (!picturePath.isEmpty())
        emit SignalShowSnapshotAtScreenRightBottom(picturePath, parent);
}

void CBusinessInterfaceMgr::HideInformation()
{
    emit SignalHideInformation();
}

void CBusinessInterfaceMgr::ShowMessageInfo(const QString& caption, const QString& text,
                                            QWidget* parent)
{
    emit SignalShowMessageInfo(caption, text, parent);
}

void CBusinessInterfaceMgr::ShowErrorCode(int errorKind, int errorNumber, const QString& firstText,
                                          const QString& secondText, QWidget* parent)
{
    ShowEventInformation(
        BuildErrorText(*m_context.ErrorTexts(), errorKind, errorNumber, firstText, secondText),
        parent, false);
}

QString CBusinessInterfaceMgr::BuildErrorText(const CErrorTextMgr& texts, int errorKind,
                                              int errorNumber, const QString& firstText,
                                              const QString& secondText)
{
    // Each prefix brings its own trailing blank: "Door" with an empty second text and the error
    // text "Timeout" gives "Door Timeout".
    QString text;
    if (!firstText.isEmpty())
        text += firstText + ' ';
    if (!secondText.isEmpty())
        text += secondText + ' ';
    // The kind goes back to unsigned for the lookup. A high half of 0x80000001 turns negative as
    // the int that ShowObjectError passes, and this cast restores the same 32 bits.
    text += texts.GetErrorText(
        static_cast<uint32_t>(errorKind), errorNumber);
    return text;
}

void CBusinessInterfaceMgr::OnShowInformationAtScreenRightBottom(QString text,
                                                                QPointer<QWidget> parent,
                                                                bool isPath)
{
    m_notices.ShowInformation(text, parent, isPath);
}

void CBusinessInterfaceMgr::OnShowGatheredInformation(QString text, QPointer<QWidget> parent)
{
    m_notices.ShowGatheredInformation(text, parent);
}

void CBusinessInterfaceMgr::OnHideInformation()
{
    m_notices.HideInformation();
}

void CBusinessInterfaceMgr::OnShowSnapshotAtScreenRightBottom(QString picturePath,
                                                              QPointer<QWidget> parent)
{
    m_notices.ShowSnapshot(picturePath, parent);
}

void CBusinessInterfaceMgr::OnSignalShowMessageInfo(QString caption, QString text,
                                                    QPointer<QWidget> parent)
{
    ShowMessageBox(caption, text, parent, false);
}
