#pragma once

#include <array>
#include <cstddef>

// Which pages (or tabs) of a configuration screen hold what the device answered. A page reads
// its records on its first visit; it counts as read only once that read answered. While the
// read runs the page is visited (a second visit reads nothing more) but not read: it holds
// nothing of the device's, so it is neither shown as editable nor saved. A read that failed
// or ended unanswered leaves the page unanswered: it holds nothing to save and may be read
// again. An answer for a page whose read is no longer under way (the screen started afresh
// meanwhile) changes nothing.
template <std::size_t PageCount>
class CPageReads
{
public:
    // The page's read answered: its values are the device's, to show, check and save.
    bool IsRead(std::size_t page) const { return In(page) && m_state[page] == Answered; }
    // The page's read was started and has not ended yet.
    bool IsReading(std::size_t page) const { return In(page) && m_state[page] == Reading; }
    bool IsUnanswered(std::size_t page) const
    {
        return In(page) && m_state[page] == Unanswered;
    }
    // The page was visited since the last reset (read, being read or unanswered).
    bool IsVisited(std::size_t page) const { return In(page) && m_state[page] != Unvisited; }

    // True once for each page: the caller reads it now, and the page is being read.
    bool FirstVisit(std::size_t page)
    {
        if (!In(page) || m_state[page] != Unvisited)
            return false;
        m_state[page] = Reading;
        return true;
    }
    // A read of the page starts (again): it is not read until that read answers.
    void MarkReading(std::size_t page)
    {
        if (In(page))
            m_state[page] = Reading;
    }
    // A page that reads nothing of its own, or whose records came with the opening.
    void MarkRead(std::size_t page)
    {
        if (In(page))
            m_state[page] = Answered;
    }
    // The page reads again on its next visit.
    void MarkUnread(std::size_t page)
    {
        if (In(page))
            m_state[page] = Unvisited;
    }
    // The outcome of the page's read under way; false (nothing changes) when none is.
    bool MarkAnswered(std::size_t page) { return End(page, Answered); }
    bool MarkUnanswered(std::size_t page) { return End(page, Unanswered); }
    void Reset() { m_state.fill(Unvisited); }

    // The pages whose read answered: the ones a save covers.
    std::array<bool, PageCount> AnsweredPages() const
    {
        std::array<bool, PageCount> pages{};
        for (std::size_t page = 0; page < PageCount; ++page)
            pages[page] = m_state[page] == Answered;
        return pages;
    }

private:
    enum State { Unvisited, Reading, Answered, Unanswered };
    static bool In(std::size_t page) { return page < PageCount; }
    bool End(std::size_t page, State outcome)
    {
        if (!IsReading(page))
            return false;
        m_state[page] = outcome;
        return true;
    }
    std::array<State, PageCount> m_state{};
};
