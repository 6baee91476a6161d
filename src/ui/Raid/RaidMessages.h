#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/CapabilitySet/RaidAccess.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class CUiContext;
class QWidget;

// How a RAID dialog tells the operator: successes as information, failures through the
// event list with the device library's error text, and its yes/no questions. It keeps
// the texts it showed, newest last, so a caller (and a test) can tell what was said.
class CRaidMessages
{
public:
    explicit CRaidMessages(CUiContext& context);

    void Information(const QString& text, QWidget* parent);
    void Failure(const QString& text, QWidget* parent);
    // "<message> <error text of the library error>".
    void FailureWithError(const QString& message, std::uint32_t error, QWidget* parent);
    // What an action's result says: the failure with the library's error, or the success
    // and then `then` (the list the action changed, read again).
    std::function<void(Vantic::RaidResult)> Reported(const QString& failure,
                                                     const QString& success, QWidget* parent,
                                                     std::function<void()> then);
    // A read whose wait ended without the device's answer: message and why.
    void Unanswered(const QString& message, DeviceCallEnd end, QWidget* parent);
    // A change whose wait ended (Cancel, time-out): no failure, but whether it left and may
    // still take effect, or never reached the device. An answer that came before the end is
    // the answer: failure (the change's failure words) when the device refused it, success
    // when it took it (none given: a start the device runs on, unfollowed, which may still
    // take effect) and then then().
    void Unconfirmed(DeviceCallEnd end, const CDeviceCallToken& call, QWidget* parent,
                     const QString& failure, const QString& success = QString(),
                     const std::function<void()>& then = {});
    // True when the operator confirmed.
    bool Ask(const QString& caption, const QString& text, QWidget* parent);

    // The question box by default; tests answer in its place.
    using Asker = std::function<bool(const QString& caption, const QString& text)>;
    void SetAsker(Asker asker) { m_asker = std::move(asker); }

    const QStringList& Shown() const { return m_shown; }

private:
    CUiContext& m_context; // not owned
    Asker m_asker;
    QStringList m_shown;
};
