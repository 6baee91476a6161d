// The site and resource model of the UI-services suites, with the event list
// registered, the system parameters loaded, the client users and the
// business-interface manager.
#pragma once

#include "module/PreviewEx/PreviewFixture.h"

#include "support/UiProbes.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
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
    static void SetUpTestSuite()
    {
        CPreviewSiteTest::SetUpTestSuite();
        // The application creates it once; so does the suite.
        if (CBusinessInterfaceMgr::GetInstance() == nullptr)
            CBusinessInterfaceMgr::CreateInstance();
    }
    void SetUp() override
    {
        CPreviewSiteTest::SetUp();
        // The registry builds its models on first use; after an earlier test deleted
        // them, the event list is registered anew.
        CModelMgr* pModels = CModelMgr::GetInstance();
        if (pModels->GetModel(MODEL_EVENT) == nullptr)
            pModels->AddModel(MODEL_EVENT, new CEventModel());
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
        ::HideInformation();
        QCoreApplication::processEvents();
        CModelMgr::GetInstance()->DeleteAllModels();
        m_pEvents = nullptr;
        CPreviewSiteTest::TearDown();
    }

    static CBusinessInterfaceMgr* Business() { return CBusinessInterfaceMgr::GetInstance(); }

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

    CEventModel* m_pEvents = nullptr;
    Vantic::CUser* m_pSuper = nullptr;
    Vantic::CUser* m_pOperator = nullptr;
};

} // namespace VanticTest
