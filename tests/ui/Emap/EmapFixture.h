// The simulated site's DVR logged in, a group "Lobby" with its four analog cameras and a
// group "Yard" with the zero channel, and a map picture of our own;
// the shared models are built on first use, after the maps a test adds first.
#pragma once

#include "../../module/InfoMgr/DeviceMgr/ResourceFixture.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "support/TestEnvironment.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/EmapModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"

#include <QImage>
#include <QTemporaryDir>

#include <vector>

namespace VanticTest {

class CEmapTest : public CResourceTest
{
protected:
    static void SetUpTestSuite() { StartSite(SourceDir() + "/tests/ui/Tree/tree-site.json"); }
    void SetUp() override
    {
        CResourceTest::SetUp();
        m_ui.Get<CBusinessInterfaceMgr>();
        UserMgr()->Load();
        UserMgr()->RegisterSuperUser("root", "rootpw");
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        m_hDevice = AddSiteDevice("DVR-1");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        m_hDevice->GetChannels(m_channels);
        ASSERT_GE(m_channels.size(), 5u);
        m_hLobby = GroupMgr()->AddGroup("Lobby");
        for (int i = 0; i < 4; ++i)
            m_hLobby->AddStream(m_channels[i], -1);
        m_hYard = GroupMgr()->AddGroup("Yard");
        m_hYard->AddStream(m_channels[4], -1);
        m_picture = MakePicture("plan.png", 1600, 1000);
    }
    void TearDown() override
    {
        m_ui.Models()->DeleteAllModels();
        Vantic::CSingleton<Vantic::CEmapMgr>::GetInstance()->Unload();
        CResourceTest::TearDown();
    }

    QString MakePicture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = m_dir.filePath(name);
        image.save(path);
        return path;
    }
    static Vantic::CEmapMgr* Emaps() { return Vantic::CSingleton<Vantic::CEmapMgr>::GetInstance(); }
    EmapModel* Model() { return qobject_cast<EmapModel*>(m_ui.Models()->GetModel(MODEL_EMAP)); }
    std::vector<Vantic::CHandle<Vantic::CStream>> Streams(const Vantic::CHandle<Vantic::CGroup>& hGroup)
    {
        std::vector<Vantic::CHandle<Vantic::CStream>> streams;
        hGroup->GetStreams(streams);
        return streams;
    }
    // A locked (view-mode) map of the group with a hot spot per given camera, at (x, 100 * i).
    Vantic::CHandle<Vantic::CEmap> AddMap(const Vantic::CHandle<Vantic::CGroup>& hGroup,
                                          const QStringList& hotSpotNames)
    {
        Vantic::CHandle<Vantic::CEmap> hEmap =
            Emaps()->CreateEmap(hGroup, m_picture.toStdString());
        hEmap->SetLockScale(true);
        const std::vector<Vantic::CHandle<Vantic::CStream>> streams = Streams(hGroup);
        for (int i = 0; i < hotSpotNames.size() && i < int(streams.size()); ++i) {
            Vantic::CHandle<Vantic::CHotSpot> hHotSpot = hEmap->AddHotSpot(streams[i]);
            hHotSpot->SetName(hotSpotNames[i].toStdString());
            hHotSpot->SetPosition(200 + 100 * i, 100 * (i + 1));
        }
        return hEmap;
    }

    CUiContext& Ui() { return m_ui; }
    CUiContext m_ui{m_context.Context()};
    QTemporaryDir m_dir;
    QString m_picture;
    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    std::vector<Vantic::CHandle<Vantic::CChannel>> m_channels;
    Vantic::CHandle<Vantic::CGroup> m_hLobby;
    Vantic::CHandle<Vantic::CGroup> m_hYard;
};

} // namespace VanticTest
