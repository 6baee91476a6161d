// The players of the library by number, opened by InitStreamClientLib and closed (every
// player stopped) by FiniStreamClientLib.
#pragma once

#include <map>
#include <memory>
#include <mutex>

namespace flowrecv {

class CSmsPlayer;

class CPlayerTable
{
public:
    static CPlayerTable& Instance();

    void Open();
    void Close();
    bool IsOpen();

    // The new player's number, -1 when the table is closed.
    int Add(const std::shared_ptr<CSmsPlayer>& player);
    std::shared_ptr<CSmsPlayer> Find(int id);
    std::shared_ptr<CSmsPlayer> Take(int id);
    int NextId();

private:
    CPlayerTable() = default;

    std::mutex m_mutex;
    bool m_open = false;
    int m_nextId = 1;
    std::map<int, std::shared_ptr<CSmsPlayer>> m_players;
};

} // namespace flowrecv
