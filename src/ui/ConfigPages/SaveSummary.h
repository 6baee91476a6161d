// The one summary a configuration dialog shows after a save: the failed items after the
// device's name (in the notices and the event list), the items the device did not answer
// (they may still take effect), or the success, and the reboot some changes need, offered
// once.
#pragma once

#include "ui/ConfigPages/DeviceUpkeep.h"

#include <QString>

class CBusinessInterfaceMgr;
class QWidget;

struct tagSaveSummary
{
    QString failedItems;   // empty: everything was written
    bool rebootNeeded = false;
    bool rebooting = false; // the device reboots on its own already
    // The items the device did not answer: told as changes that may still take effect,
    // never under the failure words.
    QString unansweredItems;
};

struct tagSaveSummaryTexts
{
    QString saved;           // "Save successful."
    QString failedPrefix;    // "Save failed! Error item:"
    QString rebootQuestion;  // after a save that wrote everything
    QString rebootAfterFailureQuestion; // after one that did not (empty: the same question)
    QString rebooting;       // the device reboots on its own
    tagRebootTexts reboot;
};

// Shows the summary over dialog and offers the reboot through upkeep.
void ShowSaveSummary(const tagSaveSummary& summary, const tagSaveSummaryTexts& texts,
                     const QString& deviceName, CBusinessInterfaceMgr* pMessages,
                     CDeviceUpkeep& upkeep, QWidget* dialog);
