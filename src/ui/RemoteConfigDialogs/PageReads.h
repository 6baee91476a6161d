#pragma once

#include <array>
#include <cstddef>

// Which pages of a configuration dialog were read: a page reads its records on its first
// visit only. A page counts as read from the moment its read starts, so a second visit
// while the read runs reads nothing more; the save covers the read pages only.
// A dialog that tells the read's outcome (Answered, Unanswered) saves only the pages whose
// read was answered: a page whose read failed holds nothing of the device's to write, and
// may be read again.
template <std::size_t PageCount>
class CPageReads
{
public:
    bool IsRead(std::size_t page) const { return page < PageCount && m_state[page] != Unvisited; }
    // True once for each page: the caller reads it now.
    bool FirstVisit(std::size_t page)
    {
        if (page >= PageCount || m_state[page] != Unvisited)
            return false;
        m_state[page] = Reading;
        return true;
    }
    // A page that reads nothing of its own, or whose records came with the opening.
    void MarkRead(std::size_t page)
    {
        if (page < PageCount)
            m_state[page] = Answered;
    }
    // The page reads again on its next visit.
    void MarkUnread(std::size_t page)
    {
        if (page < PageCount)
            m_state[page] = Unvisited;
    }
    // The outcome of a page's read.
    void MarkAnswered(std::size_t page) { MarkRead(page); }
    void MarkUnanswered(std::size_t page)
    {
        if (page < PageCount)
            m_state[page] = Unanswered;
    }
    bool HasAnswer(std::size_t page) const { return page < PageCount && m_state[page] == Answered; }
    bool IsUnanswered(std::size_t page) const
    {
        return page < PageCount && m_state[page] == Unanswered;
    }
    void Reset() { m_state.fill(Unvisited); }
    // The pages visited (read, or being read).
    std::array<bool, PageCount> Pages() const
    {
        std::array<bool, PageCount> pages{};
        for (std::size_t page = 0; page < PageCount; ++page)
            pages[page] = m_state[page] != Unvisited;
        return pages;
    }
    // The pages whose read was answered.
    std::array<bool, PageCount> AnsweredPages() const
    {
        std::array<bool, PageCount> pages{};
        for (std::size_t page = 0; page < PageCount; ++page)
            pages[page] = m_state[page] == Answered;
        return pages;
    }

private:
    enum State { Unvisited, Reading, Answered, Unanswered };
    std::array<State, PageCount> m_state{};
};
