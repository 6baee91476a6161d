#pragma once

#include <array>
#include <cstddef>

// Which pages of a configuration dialog were read: a page reads its records on its first
// visit only. A page counts as read from the moment its read starts, so a second visit
// while the read runs reads nothing more; the save covers the read pages only.
template <std::size_t PageCount>
class CPageReads
{
public:
    bool IsRead(std::size_t page) const { return page < PageCount && m_read[page]; }
    // True once for each page: the caller reads it now.
    bool FirstVisit(std::size_t page)
    {
        if (page >= PageCount || m_read[page])
            return false;
        m_read[page] = true;
        return true;
    }
    // A page that reads nothing of its own, or whose records came with the opening.
    void MarkRead(std::size_t page)
    {
        if (page < PageCount)
            m_read[page] = true;
    }
    // The page reads again on its next visit.
    void MarkUnread(std::size_t page)
    {
        if (page < PageCount)
            m_read[page] = false;
    }
    void Reset() { m_read.fill(false); }
    const std::array<bool, PageCount>& Pages() const { return m_read; }

private:
    std::array<bool, PageCount> m_read{};
};
