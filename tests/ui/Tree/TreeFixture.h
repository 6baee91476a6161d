// A temporary application folder and the simulated site for the resource-tree
// suites, with helpers that change the resources from a worker thread, as the
// device-login threads do.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace VanticTest {

// Runs the change on its own thread, so every notification starts off the GUI thread.
inline void OnWorkerThread(const std::function<void()>& change)
{
    std::thread worker(change);
    worker.join();
}

// Checks the model's consistency on every signal it sends, failing the test.
inline std::unique_ptr<QAbstractItemModelTester> TestModel(QAbstractItemModel* pModel)
{
    return std::make_unique<QAbstractItemModelTester>(
        pModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

inline QStringList ChildTexts(const QStandardItemModel* pModel, int groupRow)
{
    QStringList texts;
    const QModelIndex parent = pModel->index(groupRow, 0);
    for (int row = 0; row < pModel->rowCount(parent); ++row)
        texts << pModel->index(row, 0, parent).data().toString();
    return texts;
}

// The site's DVR logged in, and a group "Lobby" holding its first two cameras.
class CTreeTest : public CResourceTest
{
protected:
    // The shared site, with new firmware offered by the DVR.
    static void SetUpTestSuite() { StartSite(SourceDir() + "/tests/ui/Tree/tree-site.json"); }
    void SetUp() override
    {
        CResourceTest::SetUp();
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_hDevice->GetChannels(m_channels);
        ASSERT_GE(m_channels.size(), 5u);
        m_hGroup = GroupMgr()->AddGroup("Lobby");
        m_hGroup->AddStream(m_channels[0], -1);
        m_hGroup->AddStream(m_channels[1], -1);
    }
    void TearDown() override
    {
        Vantic::CSingleton<Vantic::CEmapMgr>::GetInstance()->Unload();
        CResourceTest::TearDown();
    }

    // The UI context the models and views under test are built in; goes before the
    // module context it stands on.
    CUiContext m_ui{m_context.Context()};
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    std::vector<Vantic::CHandle<Vantic::CChannel>> m_channels;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
};

} // namespace VanticTest
