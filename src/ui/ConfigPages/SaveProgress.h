// The pages of one save as its work writes them, record after record, shared by the work and
// its dialog. The work asks before each record and sends nothing more once its call ended
// (Cancel, time-out), so what the operator cancelled never leaves; at that end the dialog
// says which pages were written, which one was still with the device and which were never
// sent. The pages a save would write come from a survey: the same save run on a copy, with
// every record noted and none sent.
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class CSaveProgress
{
public:
    enum class Mode { Survey, Send };
    explicit CSaveProgress(Mode mode)
        : m_mode(mode)
    {
    }

    // Worker: the call whose end stops the records (a Send progress); before the first one.
    void Follow(const CDeviceCallToken& call);
    // Worker: the records asked for from now on belong to page.
    void EnterPage(int page);
    // Worker: a record is about to go; false when it must not (a survey, or the call ended).
    bool Begin();
    // Worker: the record that began got its answer.
    void Returned(bool accepted);

    // Where a save stood when its wait ended, against the survey of what it would write.
    struct tagState
    {
        std::vector<int> written;  // pages whose every record was answered, in order
        std::vector<int> refused;  // among them, those the device refused a record of
        int inFlight = -1;         // the page whose record the device had not answered yet
        std::vector<int> notSent;  // pages with records that never left
    };
    tagState StateAgainst(const CSaveProgress& survey) const;
    // The pages the survey found records to write in, in order.
    std::vector<int> Pages() const;

    struct tagTexts
    {
        QString saved;        // "Save successful."
        QString failedPrefix; // "Save failed! Error item:"
        std::function<QString(int)> pageName;
    };
    // What the dialog says after the device's name when a save's wait ended: the pages
    // written and how, the one in flight with the queue's unconfirmed text, and the rest as
    // not sent. A save whose work never began says nothing was sent.
    static QString EndText(DeviceCallEnd end, const CDeviceCallToken& call,
                           const CSaveProgress& progress, const CSaveProgress& survey,
                           const tagTexts& texts);
    // "Not sent: %1." with the names.
    static QString NotSentLine(const QStringList& names);

private:
    const Mode m_mode;
    mutable std::mutex m_lock;
    const CDeviceCallToken* m_pCall = nullptr;
    int m_page = -1;
    int m_inFlight = -1;
    std::vector<int> m_order;       // pages in the order they asked
    std::map<int, int> m_asked;     // records asked for, by page
    std::map<int, int> m_answered;  // records answered, by page
    std::map<int, int> m_refusals;  // records refused, by page
};
