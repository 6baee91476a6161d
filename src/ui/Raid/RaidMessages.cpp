/*
 * Shows a RAID dialog's outcomes through the business interface and records the texts. The outcome
 * methods end in Information or Failure, which append to one list and then show the text if there
 * is a business interface. Finished calls are sorted by their result, ended waits by the fate of
 * the call. Questions take a path of their own and leave no record.
 */
#include "RaidMessages.h"

#include "RaidConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"

#include <QDialog>

CRaidMessages::CRaidMessages(CUiContext& context)
    : m_context(context)
{
}

void CRaidMessages::Information(const QString& text, QWidget* parent)
{
    // Recorded before the interface is looked up, so Shown() has the text even when Business() is
    // null.
    m_shown << text;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(text, parent, false);
}

void CRaidMessages::Failure(const QString& text, QWidget* parent)
{
    m_shown << text;
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowEventInformation(text, parent, false);
}

void CRaidMessages::FailureWithError(const QString& message, std::uint32_t error, QWidget* parent)
{
    // Unlike Business(), ErrorTexts() must not be null here, as it is dereferenced at once.
    Failure(CRaidConfig::FailureText(*m_context.ErrorTexts(), message, error), parent);
}

std::function<void(Vantic::RaidResult)> CRaidMessages::Reported(const QString& failure,
                                                                const QString& success,
                                                                QWidget* parent,
                                                                std::function<void()> then)
{
    // The callback holds this and parent as plain pointers, so both must live until it has run.
    // then must not be empty, because the success path calls it without a test.
    return [this, failure, success, parent, then = std::move(then)](Vantic::RaidResult result) {
        if (result.unanswered) {
            Failure(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut), parent);
            return;
        }
        if (!result.ok) {
            FailureWithError(failure, result.error, parent);
            return;
        }
        Information(success, parent);
        then();
    };
}

void CRaidMessages::Unanswered(const QString& message, DeviceCallEnd end, QWidget* parent)
{
    Failure(message + QLatin1Char(' ') + CDeviceCallQueue::EndText(end), parent);
}

void CRaidMessages::Unconfirmed(DeviceCallEnd end, const CDeviceCallToken& call, QWidget* parent,
                                const QString& failure, const QString& success,
                                const std::function<void()>& then)
{
    switch (CDeviceWriteEnd::ActionFate(call)) {
    case Vantic::DeviceWriteFate::Refused:
        Failure(failure, parent);
        return;
    case Vantic::DeviceWriteFate::Answered:
        Information(success.isEmpty() ? CDeviceCallQueue::UnconfirmedText(end, call) : success,
                    parent);
        if (then)
            then();
        return;
    default:
        // then is not called here or on a refusal, so a dialog that passes accept() stays open.
        Failure(CDeviceWriteEnd::ActionText(end, call, QString(), QString()), parent);
        return;
    }
}

bool CRaidMessages::Ask(const QString& caption, const QString& text, QWidget* parent)
{
    if (m_asker)
        return m_asker(caption, text);
    return ShowQuestionBox(caption, text, parent) == QDialog::Accepted;
}
