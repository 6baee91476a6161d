// The sound controller over real decoder ports: one owner at a time, who is told what,
// and the shared volume.
#include "module/MediaCore/Sound/SoundControler.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Observer.h"

#include <framedeck/Framedeck.h>

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace Vantic;

namespace {

// Records the controller's states it is told of, and whether it owned the sound then.
class CSoundWatcher : public CObserver
{
public:
    void Update() override
    {
        CSoundControler* pControler = CSoundControler::GetInstance();
        m_states.push_back(pControler->GetNotifiedState());
        m_ownerWhenTold.push_back(pControler->IsOwner(this));
    }

    std::vector<int> m_states;
    std::vector<bool> m_ownerWhenTold;
};

class SoundControlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RNDR_GetPort(&m_firstPort));
        ASSERT_TRUE(RNDR_GetPort(&m_secondPort));
        m_pControler = CSoundControler::GetInstance();
    }
    void TearDown() override
    {
        m_pControler->CloseSound(&m_first);
        m_pControler->CloseSound(&m_second);
        m_pControler->SetVolume(CSoundControler::kDefaultVolume, nullptr);
        RNDR_FreePort(m_firstPort);
        RNDR_FreePort(m_secondPort);
    }

    int m_firstPort = -1;
    int m_secondPort = -1;
    CSoundWatcher m_first;
    CSoundWatcher m_second;
    CSoundControler* m_pControler = nullptr;
};

} // namespace

TEST_F(SoundControlerTest, ASecondPortTakesTheSoundAndTheFirstOwnerIsToldWhileStillObserving)
{
    ASSERT_TRUE(m_pControler->OpenSound(m_firstPort, &m_first));
    EXPECT_EQ(m_first.m_states, std::vector<int>({CSoundControler::SOUND_STATE_OPENED}));
    EXPECT_TRUE(m_pControler->IsOwner(&m_first));

    ASSERT_TRUE(m_pControler->OpenSound(m_secondPort, &m_second));
    EXPECT_EQ(m_first.m_states, std::vector<int>({CSoundControler::SOUND_STATE_OPENED,
                                                  CSoundControler::SOUND_STATE_CLOSED}));
    EXPECT_EQ(m_second.m_states, std::vector<int>({CSoundControler::SOUND_STATE_OPENED}));
    EXPECT_FALSE(m_pControler->IsOwner(&m_first));
    EXPECT_TRUE(m_pControler->IsOwner(&m_second));
    EXPECT_EQ(m_pControler->GetSoundPort(), m_secondPort);
    // Only the holder's port takes a volume in the library.
    EXPECT_FALSE(RNDR_SetVolume(m_firstPort, 100));
    EXPECT_TRUE(RNDR_SetVolume(m_secondPort, 100));

    // The first owner no longer observes: the second one's close is not its business.
    EXPECT_TRUE(m_pControler->CloseSound(&m_second));
    EXPECT_EQ(m_first.m_states.size(), 2u);
    EXPECT_EQ(m_second.m_states.back(), CSoundControler::SOUND_STATE_CLOSED);
    EXPECT_EQ(m_pControler->GetSoundPort(), -1);
    EXPECT_FALSE(RNDR_SetVolume(m_secondPort, 100));
}

TEST_F(SoundControlerTest, CloseByANonOwnerChangesNothing)
{
    ASSERT_TRUE(m_pControler->OpenSound(m_firstPort, &m_first));
    EXPECT_TRUE(m_pControler->CloseSound(&m_second));
    EXPECT_TRUE(m_pControler->CloseSound(nullptr));
    EXPECT_TRUE(m_pControler->IsOwner(&m_first));
    EXPECT_EQ(m_first.m_states.size(), 1u);
}

TEST_F(SoundControlerTest, RefusedOpensKeepTheirErrors)
{
    struct Case {
        int port;
        CObserver* pOwner;
        int source;
        int number;
    };
    const std::vector<Case> cases = {
        {-1, &m_first, ERROR_LIBRARY_MODULE, 0},
        {m_firstPort, nullptr, ERROR_LIBRARY_MODULE, 0},
        {RNDR_MAX_PORTS + 1, &m_first, ERROR_LIBRARY_FRAMEDECK, RNDR_ERR_PARAMETER},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m_pControler->OpenSound(c.port, c.pOwner)) << c.port;
        EXPECT_EQ(m_pControler->GetErrorSource(), c.source) << c.port;
        EXPECT_EQ(m_pControler->GetErrorNumber(), c.number) << c.port;
    }
    EXPECT_FALSE(m_pControler->IsOwner(&m_first));
    EXPECT_TRUE(m_first.m_states.empty());
}

TEST_F(SoundControlerTest, VolumeChangesReachOthersButNotTheCallerAndFollowTheOwner)
{
    ASSERT_TRUE(m_pControler->OpenSound(m_firstPort, &m_first));
    m_second.Attach(m_pControler); // a volume slider watching the controller
    m_pControler->SetVolume(1000, &m_first);
    EXPECT_EQ(m_pControler->GetVolume(), 1000);
    EXPECT_EQ(m_first.m_states, std::vector<int>({CSoundControler::SOUND_STATE_OPENED}));
    EXPECT_EQ(m_second.m_states, std::vector<int>({CSoundControler::SOUND_STATE_VOLUME}));
    // The caller observes again afterwards.
    m_pControler->SetVolume(2000, &m_second);
    EXPECT_EQ(m_first.m_states.back(), CSoundControler::SOUND_STATE_VOLUME);
    // The same volume again tells no one.
    m_pControler->SetVolume(2000, nullptr);
    EXPECT_EQ(m_first.m_states.size(), 2u);
    EXPECT_EQ(m_second.m_states.size(), 1u);
    m_second.Detach(m_pControler);
    // Without a sound port the volume waits for the next owner.
    ASSERT_TRUE(m_pControler->CloseSound(&m_first));
    m_pControler->SetVolume(3000, nullptr);
    ASSERT_TRUE(m_pControler->OpenSound(m_secondPort, &m_second));
    EXPECT_EQ(m_pControler->GetVolume(), 3000);
}

TEST_F(SoundControlerTest, ObserversAreToldWithTheControllerFree)
{
    // An observer that asks another thread about the controller and waits for the answer,
    // as a window that hands the change to the GUI thread would.
    struct CAskingWatcher : public CObserver
    {
        void Update() override
        {
            auto pAnswered = std::make_shared<std::atomic<bool>>(false);
            std::thread asker([pAnswered] {
                CSoundControler::GetInstance()->GetVolume();
                *pAnswered = true;
            });
            m_answered.push_back(
                VanticTest::WaitUntil([&] { return pAnswered->load(); }, 5000));
            // Not joined: with the lock held here it could not return.
            asker.detach();
        }
        std::vector<bool> m_answered;
    };
    CAskingWatcher watcher;
    watcher.Attach(m_pControler);
    ASSERT_TRUE(m_pControler->OpenSound(m_firstPort, &m_first));
    m_pControler->SetVolume(1234, nullptr);
    ASSERT_TRUE(m_pControler->CloseSound(&m_first));
    watcher.Detach(m_pControler);
    EXPECT_EQ(watcher.m_answered, (std::vector<bool>{true, true, true}));
}
