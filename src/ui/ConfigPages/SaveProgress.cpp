#include "ui/ConfigPages/SaveProgress.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

void CSaveProgress::Follow(const CDeviceCallToken& call)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_pCall = &call;
}

void CSaveProgress::EnterPage(int page)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_page = page;
}

bool CSaveProgress::Begin()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (std::find(m_order.begin(), m_order.end(), m_page) == m_order.end())
        m_order.push_back(m_page);
    ++m_asked[m_page];
    // The end's token is set before the dialog reads the state under this lock: a record
    // either began before that reading, and is named in flight, or never goes.
    if (m_mode == Mode::Survey || (m_pCall != nullptr && m_pCall->IsCancelled()))
        return false;
    m_inFlight = m_page;
    return true;
}

void CSaveProgress::Returned(bool accepted)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_inFlight < 0)
        return;
    ++m_answered[m_inFlight];
    if (!accepted)
        ++m_refusals[m_inFlight];
    m_inFlight = -1;
}

std::vector<int> CSaveProgress::Pages() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_order;
}

CSaveProgress::tagState CSaveProgress::StateAgainst(const CSaveProgress& survey) const
{
    std::map<int, int> wanted;
    std::vector<int> pages;
    {
        std::lock_guard<std::mutex> lock(survey.m_lock);
        wanted = survey.m_asked;
        pages = survey.m_order;
    }
    tagState state;
    std::lock_guard<std::mutex> lock(m_lock);
    for (int page : pages) {
        const auto answered = m_answered.find(page);
        const int done = answered != m_answered.end() ? answered->second : 0;
        if (page == m_inFlight) {
            state.inFlight = page;
        } else if (done >= wanted[page]) {
            state.written.push_back(page);
            if (m_refusals.count(page) != 0)
                state.refused.push_back(page);
        } else {
            state.notSent.push_back(page);
        }
    }
    return state;
}

QString CSaveProgress::NotSentLine(const QStringList& names)
{
    return QCoreApplication::translate("CSaveProgress", "Not sent: %1.")
        .arg(names.join(QStringLiteral(", ")));
}

QString CSaveProgress::EndText(DeviceCallEnd end, const CDeviceCallToken& call,
                               const CSaveProgress& progress, const CSaveProgress& survey,
                               const tagTexts& texts)
{
    const auto names = [&texts](const std::vector<int>& pages) {
        QStringList list;
        for (int page : pages)
            list << texts.pageName(page);
        return list;
    };
    if (!call.WorkBegan()) {
        QString text = CDeviceCallQueue::NotSentText(end);
        const std::vector<int> pages = survey.Pages();
        if (!pages.empty())
            text += QLatin1Char(' ') + NotSentLine(names(pages));
        return text;
    }
    const tagState state = progress.StateAgainst(survey);
    QStringList parts;
    std::vector<int> accepted;
    for (int page : state.written) {
        if (std::find(state.refused.begin(), state.refused.end(), page) == state.refused.end())
            accepted.push_back(page);
    }
    if (!accepted.empty())
        parts << names(accepted).join(QStringLiteral(", ")) + QStringLiteral(": ") + texts.saved;
    if (!state.refused.empty())
        parts << texts.failedPrefix + names(state.refused).join(QStringLiteral(", ")) + '.';
    // The page in flight is named only beside others.
    const bool alone = state.written.empty() && state.notSent.empty();
    if (state.inFlight >= 0 && !alone)
        parts << texts.pageName(state.inFlight) + QStringLiteral(": ")
                     + CDeviceCallQueue::UnconfirmedText(end);
    else if (alone)
        parts << CDeviceCallQueue::UnconfirmedText(end);
    if (!state.notSent.empty())
        parts << NotSentLine(names(state.notSent));
    return parts.join(QLatin1Char(' '));
}
