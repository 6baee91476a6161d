#pragma once

#include "support/TestContexts.h"

#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/DragFrameMgr.h"
#include "ui/Shell/PageMgr.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

// A page of a given type that may refuse to close and counts the shell's calls.
class CTestPage : public CBaseFrame
{
public:
    CTestPage(CUiContext& context, int pageType)
        : CBaseFrame(context)
        , m_nPageType(pageType)
    {
    }
    int GetPageType() const override { return m_nPageType; }
    bool CanClose() override { return m_bCanClose; }
    bool IsIdle() override { return m_bIdle; }
    void OnPageShow() override { ++m_nShown; }
    void OnUserLogout() override { m_calls << "logout"; }
    void UpdateRight() override { m_calls << "right"; }
    void StopWork() override { m_calls << "stop"; }
    void ReleasePage() override { m_calls << "release"; }

    int m_nPageType = 0;
    bool m_bCanClose = true;
    bool m_bIdle = true;
    int m_nShown = 0;
    QStringList m_calls;
};

// Every test starts with no page, no page window and window numbers from 0.
class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_contexts.Ui().Pages()->DeleteAllPages();
        m_contexts.Ui().Pages()->ResetWindowIds();
        m_contexts.Ui().Get<CDragFrameMgr>()->ClearViews();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        m_contexts.Ui().Pages()->DeleteAllPages();
        m_contexts.Ui().Get<CDragFrameMgr>()->ReleaseFrames();
        m_contexts.Ui().Pages()->ResetWindowIds();
    }

    // Built before the pages and windows of the test, so they go first.
    VanticTest::CTestContexts m_contexts;
};
