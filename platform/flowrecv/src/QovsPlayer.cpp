// The QOVS_ player calls over the player table.
#include "flowrecv/Flowrecv.h"

#include "CPlayerTable.h"
#include "CSmsPlayer.h"

#include <memory>

using flowrecv::CPlayerTable;
using flowrecv::CSmsPlayer;

namespace {

// Each thread has its own value, so QOVS_GetLastError() has to be called on the thread whose call
// failed. Success does not clear it.
thread_local int t_lastError = QOVS_ERR_NONE;

// Returns -1 so that a call can record its error and leave in one statement.
int Fail(int error)
{
    t_lastError = error;
    return -1;
}

// Records the error itself, so callers return -1 directly on null. The shared pointer keeps the
// player object alive for the whole call, even if another thread ends the player meanwhile.
std::shared_ptr<CSmsPlayer> FindPlayer(int player)
{
    if (!CPlayerTable::Instance().IsOpen()) {
        t_lastError = QOVS_ERR_NOT_INIT;
        return nullptr;
    }
    std::shared_ptr<CSmsPlayer> found = CPlayerTable::Instance().Find(player);
    if (found == nullptr)
        t_lastError = QOVS_ERR_BAD_PLAYER;
    return found;
}

// Serves both QOVS_Stop() and QOVS_Destroy(). It does not ask IsOpen(), so a player that is not
// found gives QOVS_ERR_BAD_PLAYER here, not QOVS_ERR_NOT_INIT.
int EndPlayer(int player)
{
    std::shared_ptr<CSmsPlayer> found = CPlayerTable::Instance().Take(player);
    if (found == nullptr)
        return Fail(QOVS_ERR_BAD_PLAYER);
    found->Stop();
    return 0;
}

} // namespace

extern "C" {

// The unnamed parameters are ignored.
int QOVS_CreatePlayerEx(void*, int, QOVS_DataCallback dataCallback,
                        QOVS_MessageCallback messageCallback, void*)
{
    CPlayerTable& table = CPlayerTable::Instance();
    if (!table.IsOpen())
        return Fail(QOVS_ERR_NOT_INIT);
    auto player = std::make_shared<CSmsPlayer>(table.NextId(), dataCallback, messageCallback);
    const int id = table.Add(player);
    // Add() can still refuse after the check above; its negative id is turned into an error, so a
    // number returned as a player is zero or more.
    return id < 0 ? Fail(QOVS_ERR_NOT_INIT) : id;
}

int QOVS_OpenURLEx(int player, const char* url, void* user)
{
    std::shared_ptr<CSmsPlayer> found = FindPlayer(player);
    if (found == nullptr)
        return -1;
    if (url == nullptr)
        return Fail(QOVS_ERR_BAD_URL);
    int error = QOVS_ERR_NONE;
    return found->Open(url, user, &error) ? 0 : Fail(error);
}

int QOVS_Play(int player)
{
    std::shared_ptr<CSmsPlayer> found = FindPlayer(player);
    if (found == nullptr)
        return -1;
    int error = QOVS_ERR_NONE;
    return found->Play(&error) ? 0 : Fail(error);
}

int QOVS_Stop(int player)
{
    return EndPlayer(player);
}

int QOVS_Destroy(int player)
{
    return EndPlayer(player);
}

int QOVS_GetVideoParams(int player, std::uint32_t* brightness, std::uint32_t* contrast,
                        std::uint32_t* saturation, std::uint32_t* hue)
{
    std::shared_ptr<CSmsPlayer> found = FindPlayer(player);
    if (found == nullptr)
        return -1;
    // All four outputs are required; a single null refuses the call before the player is asked.
    if (brightness == nullptr || contrast == nullptr || saturation == nullptr || hue == nullptr)
        return Fail(QOVS_ERR_STATE);
    int error = QOVS_ERR_NONE;
    // Read into a local array first, so a failure leaves the caller's variables untouched.
    std::uint32_t values[4] = {};
    if (!found->GetVideoParams(values, &error))
        return Fail(error);
    *brightness = values[0];
    *contrast = values[1];
    *saturation = values[2];
    *hue = values[3];
    return 0;
}

int QOVS_SetVideoParams(int player, std::uint32_t brightness, std::uint32_t contrast,
                        std::uint32_t saturation, std::uint32_t hue)
{
    std::shared_ptr<CSmsPlayer> found = FindPlayer(player);
    if (found == nullptr)
        return -1;
    int error = QOVS_ERR_NONE;
    const std::uint32_t values[4] = {brightness, contrast, saturation, hue};
    return found->SetVideoParams(values, &error) ? 0 : Fail(error);
}

int QOVS_GetLastError()
{
    return t_lastError;
}

} // extern "C"
