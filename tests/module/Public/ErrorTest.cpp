#include "module/Public/BaseErrorCode.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/SimpleErrorCode.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Vantic;

TEST(ErrorCodeTest, PacksModuleLibraryAndNumber)
{
    EXPECT_EQ(MakeErrorKind(2, 1), 0x00020001);
    const uint64_t code = MakeErrorCode(2, 1, 7);
    EXPECT_EQ(code >> 32, 0x00020001u);
    EXPECT_EQ(code & 0xFFFFFFFFu, 7u);

    CBaseErrorCode holder;
    int kind = -1;
    int number = -1;
    holder.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(number, 0);

    holder.SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, 7);
    EXPECT_EQ(holder.GetErrorCode(), code);
    holder.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, 0x00020001);
    EXPECT_EQ(number, 7);

    // A number of -1 must not spill into the kind.
    holder.SetError(ERROR_MODULE_PREVIEW, ERROR_LIBRARY_DEVLINK, -1);
    holder.SplitErrorCode(kind, number);
    EXPECT_EQ(kind, 0x00040001);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(holder.GetErrorCode() & 0xFFFFFFFFu, 0xFFFFFFFFu);

    CSimpleErrorCode simple;
    EXPECT_EQ(simple.GetErrorLibrary(), 0);
    simple.SetErrorCode(ERROR_LIBRARY_FRAMEDECK, 12);
    EXPECT_EQ(simple.GetErrorLibrary(), 5);
    EXPECT_EQ(simple.GetErrorNumber(), 12);
}

TEST(ErrorTest, CarriesBothLevelsAndTheMessage)
{
    const CError error(3, "database disk image is malformed", 11);
    const CError copy(error);
    EXPECT_EQ(copy.GetLevel1(), 3);
    EXPECT_EQ(copy.GetLevel2(), 11);
    EXPECT_STREQ(copy.GetErrorMessage(), "database disk image is malformed");
    EXPECT_STREQ(copy.what(), "database disk image is malformed");
}

namespace {

class CTestHandler : public CErrorImpl
{
public:
    CTestHandler(std::vector<CTestHandler*>& calls, bool answer)
        : m_calls(calls)
        , m_bAnswer(answer)
    {
    }
    bool HandleError(CError* pError) override
    {
        m_calls.push_back(this);
        m_pLastError = pError;
        if (m_onHandle)
            m_onHandle();
        return m_bAnswer;
    }

    std::vector<CTestHandler*>& m_calls;
    bool m_bAnswer = false;
    CError* m_pLastError = nullptr;
    std::function<void()> m_onHandle;
};

// Leaves the process-wide manager without the test's handlers.
class ErrorMgrTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (CErrorImpl* pHandler : m_registered)
            CErrorMgr::GetInstance()->RemoveHandler(pHandler);
    }
    void Register(CErrorImpl* pHandler)
    {
        ASSERT_TRUE(CErrorMgr::GetInstance()->AddHandler(pHandler));
        m_registered.push_back(pHandler);
    }

    std::vector<CErrorImpl*> m_registered;
    std::vector<CTestHandler*> m_calls;
};

} // namespace

TEST_F(ErrorMgrTest, NewestHandlerFirstAndEveryHandlerAsked)
{
    CErrorMgr* pMgr = CErrorMgr::GetInstance();
    CError error(2, "value", 0);
    EXPECT_FALSE(pMgr->HandleError(&error));

    CTestHandler first(m_calls, true);
    CTestHandler second(m_calls, false);
    Register(&first);
    Register(&second);
    EXPECT_FALSE(pMgr->AddHandler(nullptr));
    EXPECT_FALSE(pMgr->AddHandler(&first));

    EXPECT_TRUE(pMgr->HandleError(&error));
    EXPECT_EQ(m_calls, (std::vector<CTestHandler*>{&second, &first}));
    EXPECT_EQ(first.m_pLastError, &error);
}

TEST_F(ErrorMgrTest, RemovalQueuedInsideAHandlerSkipsThatHandler)
{
    CErrorMgr* pMgr = CErrorMgr::GetInstance();
    CTestHandler oldest(m_calls, false);
    CTestHandler middle(m_calls, false);
    CTestHandler newest(m_calls, false);
    Register(&oldest);
    Register(&middle);
    Register(&newest);
    // The newest queues the oldest (later in the walk) and itself.
    newest.m_onHandle = [&] {
        pMgr->RemoveHandlerLater(&oldest);
        pMgr->RemoveHandlerLater(&newest);
    };

    CError error(4, "data", 0);
    pMgr->HandleError(&error);
    EXPECT_EQ(m_calls, (std::vector<CTestHandler*>{&newest, &middle}));

    m_calls.clear();
    pMgr->HandleError(&error);
    EXPECT_EQ(m_calls, (std::vector<CTestHandler*>{&middle}));
}
