#include "ui/ConfigPages/SaveSummary.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCallQueue.h"

void ShowSaveSummary(const tagSaveSummary& summary, const tagSaveSummaryTexts& texts,
                     const QString& deviceName, CBusinessInterfaceMgr* pMessages,
                     CDeviceUpkeep& upkeep, QWidget* dialog)
{
    QString question;
    if (!summary.unansweredItems.isEmpty() && pMessages != nullptr)
        pMessages->ShowEventInformation(
            deviceName + " " + summary.unansweredItems + ": "
                + CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut),
            dialog);
    if (summary.failedItems.isEmpty() && summary.unansweredItems.isEmpty()) {
        if (summary.rebootNeeded)
            question = texts.rebootQuestion;
        else if (!summary.rebooting && pMessages != nullptr)
            pMessages->ShowInformation(texts.saved, dialog);
    } else {
        if (pMessages != nullptr && !summary.failedItems.isEmpty())
            pMessages->ShowEventInformation(
                deviceName + " " + texts.failedPrefix + summary.failedItems, dialog);
        if (summary.rebootNeeded)
            question = texts.rebootAfterFailureQuestion.isEmpty()
                           ? texts.rebootQuestion
                           : texts.rebootAfterFailureQuestion;
    }
    if (summary.rebooting) {
        if (pMessages != nullptr)
            pMessages->ShowInformation(texts.rebooting, dialog);
    } else if (!question.isEmpty()) {
        upkeep.OfferReboot(question, texts.reboot);
    }
}
