#pragma once

#include "module/Public/Handle.h"
#include "module/Public/HandleException.h"
#include "ui/BusinessRelated/EventNoticeKind.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/NoticeWindows.h"

#include <QObject>
#include <QDateTime>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <mutex>

#include <QWidget>

class CErrorTextMgr;

// The one road by which UI and worker code tell the operator something: the notice
// at the bottom right of the screen, an event-list row, a snapshot notice, a modal
// message or an error built from an error code. Requests from any thread are
// signals to the manager's own slots, so the widgets are touched on the GUI thread
// only. The UI context owns it; the start-up builds it on the GUI thread.
class CBusinessInterfaceMgr : public QObject
{
    Q_OBJECT
public:
    // Built by its context: `context.Get<CBusinessInterfaceMgr>()`.
    static CBusinessInterfaceMgr* Create(CUiContext& context);
    ~CBusinessInterfaceMgr() override;

    // The answer to an action: the notice and the status strip; nothing for an empty text.
    int ShowInformation(const QString& text, QWidget* parent, bool isPath = false);
    // The same with an event-list row; nothing for an empty text.
    void ShowEventInformation(const QString& text, QWidget* parent, bool deviceFlag = false);
    // A text nobody asked for (a reconnect, a device's news): an event-list row and the
    // notice; the strip shows it once no answer holds it.
    void ShowUnrequestedEventInformation(const QString& text, QWidget* parent,
                                         bool deviceFlag = false);
    // The same for one of a burst of notices (several windows losing their streams at
    // once): while the notice is up, each further text is added as a line of its own,
    // and a text shown already is not repeated.
    void ShowGatheredEventInformation(const QString& text, QWidget* parent);
    // A row at the top of the event list, time-stamped now, of a text nobody asked for;
    // any thread.
    void AddEventListItem(const QString& text, bool deviceFlag = false);
    // Where event-list rows go. The trees' event model registers itself, so this
    // layer needs no tree; an empty sink drops the rows. The sink is called under
    // a lock and must only queue.
    using EventListSink = std::function<void(const QString& text, const QDateTime& time,
                                             bool deviceFlag, EventNoticeKind kind)>;
    void SetEventListSink(EventListSink sink);
    void ShowSnapshotInformation(const QString& picturePath, QWidget* parent);
    // An outcome that posts no notice of its own (a success) ends a failure shown before it:
    // a status line still showing text shows it no longer. Any thread.
    void WithdrawStatus(const QString& text);
    void HideInformation();
    void ShowMessageInfo(const QString& caption, const QString& text, QWidget* parent);
    // The corner windows the notices show in; GUI thread only.
    CNoticeWindows& Notices() { return m_notices; }

    void ShowErrorCode(int errorKind, int errorNumber, const QString& firstText,
                       const QString& secondText, QWidget* parent);
    // "<first> <second> <error text>", an empty text being left out with its blank.
    static QString BuildErrorText(const CErrorTextMgr& texts, int errorKind, int errorNumber,
                                  const QString& firstText, const QString& secondText);

    // Any object that keeps a 64-bit last error (kind in the high half).
    template <class T>
    void ShowObjectError(const T& object, const QString& firstText, const QString& secondText,
                         QWidget* parent)
    {
        const uint64_t code = object.GetErrorCode();
        ShowErrorCode(static_cast<int>(static_cast<uint32_t>(code >> 32)),
                      static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)), firstText,
                      secondText, parent);
    }
    // The same for an error nobody asked for (a stream lost on its own).
    template <class T>
    void ShowUnrequestedObjectError(const T& object, const QString& firstText,
                                    const QString& secondText, QWidget* parent)
    {
        const uint64_t code = object.GetErrorCode();
        ShowUnrequestedEventInformation(
            BuildErrorText(*m_context.ErrorTexts(),
                           static_cast<int>(static_cast<uint32_t>(code >> 32)),
                           static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)),
                           firstText, secondText),
            parent);
    }
    // The same through a handle; nothing when the object is gone.
    template <class T>
    void ShowObjectError(const Vantic::CHandle<T>& hObject, const QString& firstText,
                         const QString& secondText, QWidget* parent)
    {
        if (const std::shared_ptr<T> pObject = hObject.Lock())
            ShowObjectError(*pObject, firstText, secondText, parent);
    }

    // The parent travels guarded: a request queued from a worker thread may be
    // carried out after its widget has gone, and then shows without a parent.
signals:
    void SignalShowInformationAtScreenRightBottom(QString text, QPointer<QWidget> parent,
                                                  bool isPath);
    void SignalHideInformation();
    void SignalShowGatheredInformation(QString text, QPointer<QWidget> parent);
    void SignalShowSnapshotAtScreenRightBottom(QString picturePath, QPointer<QWidget> parent);
    void SignalShowMessageInfo(QString caption, QString text, QPointer<QWidget> parent);
    // The text of every answer, any thread: a status line shows the latest outcome, so a
    // success replaces the failure before it. Connect it queued, after the event-list
    // rows, which reach their model posted.
    void SignalStatusShown(QString text);
    // The status line drops text if it still shows it (connected as SignalStatusShown is).
    void SignalStatusWithdrawn(QString text);

public slots:
    void OnShowInformationAtScreenRightBottom(QString text, QPointer<QWidget> parent,
                                              bool isPath);
    void OnHideInformation();
    void OnShowGatheredInformation(QString text, QPointer<QWidget> parent);
    void OnShowSnapshotAtScreenRightBottom(QString picturePath, QPointer<QWidget> parent);
    void OnSignalShowMessageInfo(QString caption, QString text, QPointer<QWidget> parent);

private:
    explicit CBusinessInterfaceMgr(CUiContext& context);
    void AddEventRow(const QString& text, bool deviceFlag, EventNoticeKind kind);

    CUiContext& m_context; // not owned: the one that owns this
    CNoticeWindows m_notices;
    std::mutex m_sinkMutex; // guards m_eventSink, which any thread calls
    EventListSink m_eventSink;
};
