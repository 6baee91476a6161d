/*
 * Keeps the players in one process-wide map behind a mutex. NextId hands out numbers, and Add
 * files a player under the number it already carries, provided the table is open. Find shares
 * ownership with the caller, while Take also removes the entry, so of two callers taking the same
 * number only one gets the player.
 */
#include "CPlayerTable.h"

#include "CSmsPlayer.h"

#include <vector>

namespace flowrecv {

CPlayerTable& CPlayerTable::Instance()
{
    static CPlayerTable table;
    return table;
}

void CPlayerTable::Open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = true;
}

void CPlayerTable::Close()
{
    std::map<int, std::shared_ptr<CSmsPlayer>> players;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = false;
        // Closing and emptying under one lock means no Add can slip a player in that would miss
        // its Stop.
        players.swap(m_players);
    }
    // Outside the lock: a stop waits for the player's thread, whose callbacks may call in.
    for (auto& entry : players)
        entry.second->Stop();
}

bool CPlayerTable::IsOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

int CPlayerTable::NextId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int id = m_nextId;
    // After 2147483647 the numbers restart at 1, so they stay positive.
    m_nextId = m_nextId == 0x7FFFFFFF ? 1 : m_nextId + 1;
    return id;
}

int CPlayerTable::Add(const std::shared_ptr<CSmsPlayer>& player)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open)
        return -1;
    // A number still in use is refused with -1, and the existing player stays.
    return m_players.emplace(player->Id(), player).second ? player->Id() : -1;
}

std::shared_ptr<CSmsPlayer> CPlayerTable::Find(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(id);
    return it != m_players.end() ? it->second : nullptr;
}

std::shared_ptr<CSmsPlayer> CPlayerTable::Take(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_players.find(id);
    if (it == m_players.end())
        return nullptr;
    std::shared_ptr<CSmsPlayer> player = it->second;
    m_players.erase(it);
    return player;
}

} // namespace flowrecv
