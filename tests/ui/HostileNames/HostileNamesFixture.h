// A site whose device names its cameras with markup ("<img src=c1>Gate", "<b>Yard</b> &
// <i>Hall</i>"), added to the client under a name and in a group that hold markup too, and
// the check that a widget tree shows every such text as the letters it is.
#pragma once

#include "ui/BusinessRelated/BusinessFixture.h"

#include "support/HostileText.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/GroupMgr/Group.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/PlaybackGroupModel.h"

#include <QStringList>

#include <string>
#include <vector>

namespace VanticTest {

// The operator's names for the device and the group hold markup too.
inline const char* const kDeviceName = "<img src=d>DVR & <b>Lobby</b>";
inline const char* const kGroupName = "<img src=g>Hall";
inline const QStringList kTags{"<img", "<b>", "<table>"};

class HostileNamesTest : public CBusinessTest
{
protected:
    static void SetUpTestSuite()
    {
        StartSite(VanticTest::SourceDir() + "/tests/support/site/sites/hostile-names.json");
    }
    void SetUp() override
    {
        CBusinessTest::SetUp();
        ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
        CModelMgr* pModels = m_ui.Models();
        if (pModels->GetModel(MODEL_DEVICE) == nullptr)
            pModels->AddModel(MODEL_DEVICE, new DeviceModel(m_ui));
        if (pModels->GetModel(MODEL_GROUP) == nullptr)
            pModels->AddModel(MODEL_GROUP, new CGroupModel(m_ui));
        if (pModels->GetModel(MODEL_PLAYBACK_GROUP) == nullptr)
            pModels->AddModel(MODEL_PLAYBACK_GROUP, new CPlaybackGroupModel(m_ui));
        m_hDevice = DeviceMgr()->AddByAddress(kDeviceName, "127.0.0.1", Port("DVR-H"), "admin",
                                              "12345", "");
        ASSERT_FALSE(m_hDevice.Empty());
        ASSERT_TRUE(m_hDevice->Login());
        // The device list follows the registry's announcement.
        ASSERT_TRUE(VanticTest::WaitUntil([&] { return Devices()->FindDevice(m_hDevice) >= 0; }));
        m_hGroup = GroupMgr()->AddGroup(kGroupName);
        ASSERT_FALSE(m_hGroup.Empty());
        Groups()->AddGroup(m_hGroup);
        PlaybackGroups()->AddGroup(m_hGroup);
        for (int channel = 1; channel <= 4; ++channel)
            m_streams.push_back(m_hGroup->AddStream(m_hDevice->GetChannelByChannelNo(channel), -1));
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        m_streams.clear();
        CBusinessTest::TearDown();
    }
    static DeviceModel* Devices()
    {
        return dynamic_cast<DeviceModel*>(CModelMgr::GetInstance()->GetModel(MODEL_DEVICE));
    }
    static CGroupModel* Groups()
    {
        return dynamic_cast<CGroupModel*>(CModelMgr::GetInstance()->GetModel(MODEL_GROUP));
    }
    static CPlaybackGroupModel* PlaybackGroups()
    {
        return qobject_cast<CPlaybackGroupModel*>(
            CModelMgr::GetInstance()->GetModel(MODEL_PLAYBACK_GROUP));
    }
    static QString NameOf(const Vantic::CHandle<Vantic::CStream>& hStream)
    {
        return QString::fromLocal8Bit(hStream->GetStreamInfo().Name);
    }
    // Every place under the widget that would draw one of the tags as markup.
    static QStringList Offenders(const QWidget* pWidget)
    {
        QStringList found;
        for (const QString& tag : kTags)
            found << RichTextShowing(pWidget, tag);
        return found;
    }
    // The same, one line each, for a readable failure.
    static std::string OffenderLines(const QWidget* pWidget)
    {
        return Offenders(pWidget).join('\n').toStdString();
    }

    Vantic::CHandle<Vantic::CDevice> m_hDevice;
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
    std::vector<Vantic::CHandle<Vantic::CStream>> m_streams;
};

} // namespace VanticTest
