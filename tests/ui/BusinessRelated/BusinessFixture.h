// The site and resource model of the UI-services suites, with the event list
// registered, the system parameters loaded, the client users, and a UI context of the
// test's own with its business-interface manager.
#pragma once

#include "module/PreviewEx/PreviewFixture.h"

#include "support/EventLoopGapProbe.h"
#include "support/UiProbes.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/InformationDlg.h"
#include "ui/Public/MessageBox.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/UserMgr/UserMgr.h"

#include <QTextBrowser>

namespace VanticTest {

class CBusinessTest : public CPreviewSiteTest
{
protected:
    void SetUp() override
    {
        CPreviewSiteTest::SetUp();
        // The start-up builds it on the GUI thread; so does the test.
        ASSERT_NE(m_ui.Get<CBusinessInterfaceMgr>(), nullptr);
        // The registry builds its models on first use; the event list is registered.
        CModelMgr* pModels = m_ui.Models();
        if (pModels->GetModel(MODEL_EVENT) == nullptr)
            pModels->AddModel(MODEL_EVENT, new CEventModel(m_ui));
        m_pEvents = qobject_cast<CEventModel*>(pModels->GetModel(MODEL_EVENT));
        ASSERT_NE(m_pEvents, nullptr);
        UserMgr()->Load();
        m_pSuper = UserMgr()->RegisterSuperUser("root", "rootpw");
        m_pOperator = UserMgr()->AddUser("operator", "operatorpw", Vantic::USER_DATA::Operator);
        ASSERT_NE(m_pSuper, nullptr);
        ASSERT_NE(m_pOperator, nullptr);
    }
    void TearDown() override
    {
        VanticTest::HideNotices();
        QCoreApplication::processEvents();
        // What the test's windows left on the device-call pool (a retired search, the stop
        // of a talk) ends before the module it calls goes, as at the client's end.
        VanticTest::SettleDeviceCalls(30000);
        m_ui.Models()->DeleteAllModels();
        m_pEvents = nullptr;
        CPreviewSiteTest::TearDown();
    }

    CBusinessInterfaceMgr* Business() { return m_ui.Business(); }
    // The test's UI context, over its module context and current while the test runs.
    CUiContext& Ui() { return m_ui; }

    // Event-list rows, newest first, once the posted rows have arrived.
    QStringList EventTexts(int expectedRows)
    {
        WaitUntil([&]() { return m_pEvents->rowCount() >= expectedRows; }, 3000);
        QCoreApplication::processEvents();
        QStringList texts;
        for (int row = 0; row < m_pEvents->rowCount(); ++row)
            texts << m_pEvents->index(row, 1).data(Qt::ToolTipRole).toString();
        return texts;
    }
    static QString NoticeText() { return VanticTest::NoticeText(); }

    CUiContext m_ui{m_context.Context()}; // after the module context, so it goes first
    CEventModel* m_pEvents = nullptr;
    Vantic::CUser* m_pSuper = nullptr;
    Vantic::CUser* m_pOperator = nullptr;
};

} // namespace VanticTest
