#pragma once

#include "module/Alarm/Core/AlarmMgrMessageListener.h"
#include "module/Public/Observer.h"
#include "ui/BusinessRelated/EventNoticeKind.h"

#include <QDateTime>
#include <QEvent>
#include <QStandardItemModel>

class CUiContext;

// One message on its way to the event list, posted to the model.
class CErrorEvent : public QEvent
{
public:
    CErrorEvent(const QDateTime& time, const QString& text, bool isDeviceNotice,
                EventNoticeKind kind = EventNoticeKind::Unrequested);
    ~CErrorEvent() override = default;

    QDateTime GetTime() const { return m_time; }
    QString GetText() const { return m_text; }
    bool IsDeviceNotice() const { return m_bDeviceNotice != 0; }
    EventNoticeKind GetKind() const { return m_kind; }

private:
    QDateTime m_time;
    QString m_text;
    unsigned char m_bDeviceNotice = 0;
    EventNoticeKind m_kind = EventNoticeKind::Unrequested;
};

// The client's event list: time-stamped red messages, newest first, at most
// 1000. Any thread adds a message; rows change only on the GUI thread.
class CEventModel : public QStandardItemModel,
                    public Vantic::CObserver,
                    public Vantic::CAlarmMgrMessageListener
{
    Q_OBJECT
public:
    // AnswerRole is true on the rows of answers to the operator's own actions.
    enum { MaxRows = 1000, DeviceNoticeRole = 42, AnswerRole = 43 };

    // The context outlives the model.
    explicit CEventModel(CUiContext& context, QObject* parent = nullptr);
    ~CEventModel() override;

    // Any thread; the row is added later on the GUI thread, in posting order.
    void AddEventMessage(const QString& text, const QDateTime& time, bool isDeviceNotice,
                         EventNoticeKind kind = EventNoticeKind::Unrequested);

    // The alarm core's troubles, on its threads.
    void OnMessage(const std::string& message) override;
    // The clock synchronisation's results, on its thread.
    void Update() override;

protected:
    void customEvent(QEvent* event) override;

private:
    CUiContext& m_context; // not owned
};
