#pragma once

#include "module/Public/Singleton.h"

#include <map>
#include <mutex>

namespace Vantic {

class CPlaybackLocal;

// Which local file player holds which decoder port, for the decoder's display callback.
class CLocalPlayPortTable : public CSingleton<CLocalPlayPortTable>
{
    friend class CSingleton<CLocalPlayPortTable>;

public:
    void Add(int port, CPlaybackLocal* pPlayer);
    void Remove(int port);
    // nullptr when no player holds the port.
    CPlaybackLocal* Find(int port);

private:
    CLocalPlayPortTable() = default;
    ~CLocalPlayPortTable() = default;

    std::mutex m_lock;
    std::map<int, CPlaybackLocal*> m_players;
};

} // namespace Vantic
