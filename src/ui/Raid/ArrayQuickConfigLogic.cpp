#include "ArrayQuickConfigLogic.h"

#include <QCoreApplication>

namespace {

QString QuickTr(const char* text)
{
    return QCoreApplication::translate("CArrayQuickConfigDlg", text);
}

} // namespace

QString CArrayQuickConfigLogic::CheckName(const QString& trimmedName)
{
    return trimmedName.isEmpty()
               ? QuickTr(QT_TRANSLATE_NOOP("CArrayQuickConfigDlg", "Name cannot be empty."))
               : QString();
}

void CArrayQuickConfigLogic::Started(std::int64_t)
{
    m_running = true;
    m_failingSinceMs = -1;
}

CArrayQuickConfigLogic::Step CArrayQuickConfigLogic::OnPoll(bool queried, std::uint32_t state,
                                                            std::int64_t nowMs)
{
    Step step;
    if (!queried) {
        if (m_failingSinceMs < 0)
            m_failingSinceMs = nowMs;
        if (nowMs - m_failingSinceMs < kQueryFailureLimitMs) {
            step.status = QuickTr(QT_TRANSLATE_NOOP("CArrayQuickConfigDlg",
                                      "Device is quick-creating array now..."));
            step.progress = -1; // the bar keeps what it shows
            return step;
        }
        state = 500; // the device stopped answering: the creation counts as failed
    } else {
        m_failingSinceMs = -1;
    }
    if (state < 100) {
        step.status = QuickTr(QT_TRANSLATE_NOOP("CArrayQuickConfigDlg",
                                  "Device is quick-creating array now..."));
        step.progress = static_cast<int>(state);
        return step;
    }
    m_running = false;
    step.ended = true;
    step.progress = 0;
    if (state == 100) {
        step.status = QuickTr(QT_TRANSLATE_NOOP("CArrayQuickConfigDlg",
                                  "Quick create array successfully."));
        step.message = Message::Information;
        step.messageText = step.status;
    } else if (state == 400) {
        step.status = QuickTr(QT_TRANSLATE_NOOP("CArrayQuickConfigDlg",
                                  "Quick create array abnormally."));
        step.message = Message::FailureWithError;
        step.messageText = step.status;
    } else {
        step.status = QuickTr(QT_TRANSLATE_NOOP("CArrayQuickConfigDlg",
                                  "Failed to quick create array."));
        step.message = Message::Failure;
        step.messageText = step.status;
    }
    return step;
}
