/*
 * Maps a decoder port to its player under one lock, so a callback that knows just the port can
 * reach the object; the pointers are not owned.
 */
#include "module/MediaCore/PlaybackLocal/LocalPlayPortTable.h"

namespace Vantic {

void CLocalPlayPortTable::Add(int port, CPlaybackLocal* pPlayer)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_players[port] = pPlayer;
}

void CLocalPlayPortTable::Remove(int port)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_players.erase(port);
}

CPlaybackLocal* CLocalPlayPortTable::Find(int port)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_players.find(port);
    return it != m_players.end() ? it->second : nullptr;
}

} // namespace Vantic
