#include "support/TestContexts.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/MainView/MainViewMulit.h"
#include "ui/MainView/MainViewContainer.h"
#include "ui/PTZ/PTZMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/PageMgr.h"

#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QPointer>

#include <string>
#include <thread>
#include <vector>

using namespace VanticTest;

namespace {

std::vector<std::string> g_log;

class CTexts
{
public:
    CTexts() { g_log.push_back("texts built"); }
    ~CTexts() { g_log.push_back("texts gone"); }
};

// Takes its collaborator through the constructor; the context builds it first.
class CPanel
{
public:
    static CPanel* Create(CUiContext& context) { return new CPanel(*context.Get<CTexts>()); }
    explicit CPanel(CTexts& texts)
        : m_texts(texts)
    {
        g_log.push_back("panel built");
    }
    ~CPanel()
    {
        // An older service is still there while a newer one goes.
        g_log.push_back(CUiContext::Current().Find<CTexts>() == &m_texts
                            ? "panel gone, texts there"
                            : "panel gone, texts lost");
    }

private:
    CTexts& m_texts; // not owned
};

class CRegistry : public Vantic::CSingleton<CRegistry>
{
};

} // namespace

TEST(UiContextTest, BuildsCollaboratorsFirstAndDestroysNewestFirst)
{
    g_log.clear();
    {
        CTestContexts contexts;
        EXPECT_EQ(contexts.Ui().Find<CPanel>(), nullptr);
        CPanel* pPanel = contexts.Ui().Get<CPanel>();
        EXPECT_EQ(contexts.Ui().Get<CPanel>(), pPanel);
        EXPECT_EQ(contexts.Ui().Find<CPanel>(), pPanel);
        EXPECT_NE(contexts.Ui().Find<CTexts>(), nullptr);
    }
    const std::vector<std::string> expected = {"texts built", "panel built",
                                               "panel gone, texts there", "texts gone"};
    EXPECT_EQ(g_log, expected);
}

// The forwarders of code not converted yet reach the newest live context; each context
// has services of its own.
TEST(UiContextTest, TheNewestLiveContextIsCurrentAndServesTheForwarders)
{
    CTestContexts outer;
    EXPECT_EQ(&CUiContext::Current(), &outer.Ui());
    CErrorTextMgr* pOuterTexts = CErrorTextMgr::GetInstance();
    CPTZMgr* pOuterPanels = CPTZMgr::GetInstance();
    EXPECT_EQ(pOuterTexts, outer.Ui().ErrorTexts());
    EXPECT_EQ(pOuterPanels, outer.Ui().PTZPanels());
    EXPECT_EQ(CKeyboardWndSelection::GetInstance(), outer.Ui().KeyboardWindow());
    {
        CTestContexts inner;
        EXPECT_EQ(&CUiContext::Current(), &inner.Ui());
        EXPECT_NE(CErrorTextMgr::GetInstance(), pOuterTexts);
        EXPECT_NE(CPTZMgr::GetInstance(), pOuterPanels);
        EXPECT_EQ(CPTZMgr::GetInstance(), inner.Ui().PTZPanels());
        CKeyboardWndSelection::GetInstance()->SetWindow(5);
        EXPECT_EQ(inner.Ui().KeyboardWindow()->GetWindow(), 5);
    }
    EXPECT_EQ(&CUiContext::Current(), &outer.Ui());
    EXPECT_EQ(CErrorTextMgr::GetInstance(), pOuterTexts);
    EXPECT_EQ(CPTZMgr::GetInstance(), pOuterPanels);
    // The inner context's choice went with it.
    EXPECT_EQ(CKeyboardWndSelection::GetInstance()->GetWindow(), -1);
}

TEST(UiContextTest, ModuleManagersComeFromItsOwnModuleContext)
{
    CRegistry* pProcessWide = CRegistry::GetInstance();
    CTestContexts contexts;
    CRegistry* pRegistry = contexts.Ui().Module<CRegistry>();
    EXPECT_EQ(&contexts.Ui().ModuleContext(), &contexts.Module());
    EXPECT_EQ(pRegistry, contexts.Module().Find<CRegistry>());
    EXPECT_EQ(pRegistry, CRegistry::GetInstance());
    EXPECT_NE(pRegistry, pProcessWide);
}

// The notices belong to the GUI thread: never built by a reader, null until the start-up
// builds them, readable from any thread, gone with their context.
TEST(UiContextTest, NoticesAreNullUntilBuiltAndGoWithTheirContext)
{
    QPointer<CBusinessInterfaceMgr> pBusiness;
    {
        CTestContexts contexts;
        EXPECT_EQ(contexts.Ui().Business(), nullptr);
        pBusiness = contexts.Ui().Get<CBusinessInterfaceMgr>();
        ASSERT_FALSE(pBusiness.isNull());
        EXPECT_EQ(contexts.Ui().Get<CBusinessInterfaceMgr>(), pBusiness.data());
        EXPECT_EQ(contexts.Ui().Business(), pBusiness.data());
        CBusinessInterfaceMgr* pSeenByWorker = nullptr;
        std::thread worker([&] { pSeenByWorker = contexts.Ui().Business(); });
        worker.join();
        EXPECT_EQ(pSeenByWorker, pBusiness.data());
    }
    EXPECT_TRUE(pBusiness.isNull());
}

// What the start-up registers on one run's page manager is that run's only: a second
// start in the same process begins with none of it.
TEST(UiContextTest, PageFactoriesAndLiveViewHooksBelongToTheirContext)
{
    int dates = 0;
    {
        CTestContexts first;
        first.Ui().Pages()->RegisterPageFactory(PAGE_EMAP, [] { return nullptr; });
        CPageMgr::tagLiveViewHooks hooks;
        hooks.currentDate = [&dates](const QDate&) { ++dates; };
        first.Ui().Pages()->SetLiveViewHooks(hooks);
        EXPECT_TRUE(CPageMgr::GetInstance()->IsPageAvailable(PAGE_EMAP));
        CPageMgr::GetInstance()->GetLiveViewHooks().currentDate(QDate(2026, 1, 2));
    }
    EXPECT_EQ(dates, 1);
    CTestContexts second;
    EXPECT_FALSE(second.Ui().Pages()->IsPageAvailable(PAGE_EMAP));
    EXPECT_FALSE(second.Ui().Pages()->GetLiveViewHooks().currentDate);
    EXPECT_TRUE(second.Ui().Pages()->IsPageAvailable(PAGE_CONTROL_PANEL));
}
