// The first-run wizard follows the device and group models with its forward button.
#include "DeviceManageFixture.h"

#include "ui/DeviceManage/GuideDialog.h"
#include "ui/ImportView/ImportGroupWidget.h"
#include "ui/Public/PushButton.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"

#include <QFile>
#include <QSignalSpy>

using namespace VanticTest;

namespace {

using GuideDialogTest = CDeviceManageTest;

TEST_F(GuideDialogTest, ForwardFollowsDevicesGroupsAndCameras)
{
    CGuideDialog guide(m_ui);
    CPushButton* pNext = guide.ConfirmButton();
    EXPECT_EQ(guide.CurrentPage(), CGuideDialog::PageWelcome);
    EXPECT_EQ(pNext->text(), "Entering Guide");
    EXPECT_TRUE(pNext->isEnabled());
    EXPECT_FALSE(guide.LeftButton()->isVisibleTo(&guide));

    pNext->click();
    EXPECT_EQ(guide.CurrentPage(), CGuideDialog::PageDevices);
    EXPECT_EQ(pNext->text(), "Next");
    EXPECT_FALSE(pNext->isEnabled());
    Vantic::CHandle<Vantic::CDevice> hDevice = ListDevice("Gate", "IPC-1");
    EXPECT_TRUE(pNext->isEnabled());
    DeviceMgr()->DeleteDevice(Devices()->GetDevice(0));
    EXPECT_FALSE(pNext->isEnabled());
    hDevice = ListDevice("Gate", "IPC-1");

    pNext->click();
    EXPECT_EQ(guide.CurrentPage(), CGuideDialog::PageGroups);
    EXPECT_TRUE(guide.LeftButton()->isVisibleTo(&guide));
    EXPECT_FALSE(pNext->isEnabled());
    Vantic::CHandle<Vantic::CGroup> hGroup = guide.GroupPage()->CreateGroup("Yard");
    ASSERT_FALSE(hGroup.Empty());
    EXPECT_TRUE(pNext->isEnabled());

    pNext->click();
    EXPECT_EQ(guide.CurrentPage(), CGuideDialog::PageImport);
    EXPECT_FALSE(pNext->isEnabled());
    ASSERT_TRUE(hDevice->Login());
    std::vector<Vantic::CHandle<Vantic::CChannel>> channels;
    hDevice->GetOnlineChannels(channels);
    ASSERT_FALSE(channels.empty());
    ASSERT_FALSE(hGroup->AddStream(channels.front(), -1).Empty());
    EXPECT_TRUE(WaitUntil([&]() { return pNext->isEnabled(); }));

    pNext->click();
    EXPECT_EQ(guide.CurrentPage(), CGuideDialog::PageSuccess);
    EXPECT_EQ(pNext->text(), "Finished");
    EXPECT_FALSE(guide.CancelButton()->isVisibleTo(&guide));
    QSignalSpy accepted(&guide, &QDialog::accepted);
    pNext->click();
    EXPECT_EQ(accepted.count(), 1);
}

} // namespace

namespace {

TEST(DeviceScreensImages, EveryImageTheScreensNameIsPresent)
{
    for (const char* name :
         {"button/tool_btn_add.png", "button/Modify.png", "button/ModifySmall.png",
          "button/Remove.png", "button/config.png", "button/Fresh.png", "button/tool_btn_gap.png",
          "public/background_gray.png", "public/Schedule/Remove.png", "Import/GroupList/group.png",
          "Import/Expand.png", "Import/Expand_hover.png", "Import/Expand_down.png",
          "Import/Fold.png", "Import/Fold_hover.png", "Import/Fold_down.png", "Loading.gif",
          "Guide/GuideBg.png", "Guide/GuideDevice.png", "Guide/GuideGroup.png",
          "Guide/GuideImport.png", "Guide/GuideSuccess.png", "Guide/GuideArrow.png",
          "Guide/GuideArrowDis.png", "Guide/GuideFir.png", "Guide/GuideSec.png",
          "Guide/GuideSecDis.png", "Guide/GuideThr.png", "Guide/GuideThrDis.png",
          "Guide/GuideFor.png", "Guide/GuideForDis.png", "public/CheckBox/checkbox.png",
          "public/CheckBox/uncheckbox.png", "public/lineEdit/SearchEdit.png"})
        EXPECT_TRUE(QFile::exists(QString(":/images/") + name)) << name;
}

} // namespace
