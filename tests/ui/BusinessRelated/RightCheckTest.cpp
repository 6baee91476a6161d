#include "BusinessFixture.h"

#include "ui/BusinessRelated/RightCheck.h"

using namespace Vantic;
using VanticTest::CBusinessTest;

namespace {

class RightCheckTest : public CBusinessTest
{
protected:
    void SetUp() override
    {
        CBusinessTest::SetUp();
        m_hGroup = GroupMgr()->AddGroup("Hall");
        CHandle<CDevice> hDevice = AddSiteDevice("DVR-1");
        ASSERT_TRUE(hDevice->Login());
        for (int channelNo : {1, 2, 3})
            m_streams.push_back(m_hGroup->AddStream(hDevice->GetChannelByChannelNo(channelNo), -1));
        for (const CHandle<CStream>& hStream : m_streams)
            ASSERT_FALSE(hStream.Empty());
    }
    int StreamLSH(int index) { return m_streams[size_t(index)]->GetStreamInfo().LSH; }
    QString StreamName(int index)
    {
        return QString::fromUtf8(m_streams[size_t(index)]->GetStreamInfo().Name);
    }
    void LoginOperator() { ASSERT_TRUE(UserMgr()->Login("operator", "operatorpw")); }

    CHandle<CGroup> m_hGroup;
    std::vector<CHandle<CStream>> m_streams;
};

} // namespace

TEST_F(RightCheckTest, CameraRightsWithAndWithoutTheGrant)
{
    LoginOperator();
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_PREVIEW, StreamLSH(0)));

    EXPECT_TRUE(CheckCameraRight(Ui(), PERMISSION_PREVIEW, m_streams[0], nullptr, RIGHT_NOTIFY));
    EXPECT_TRUE(HasCameraRight(Ui(), PERMISSION_PREVIEW, m_streams[0]));
    // Silent in any mode but the notifying one.
    EXPECT_FALSE(CheckCameraRight(Ui(), PERMISSION_PREVIEW, m_streams[1], nullptr, 0));
    EXPECT_FALSE(HasCameraRight(Ui(), PERMISSION_PLAYBACK, m_streams[0]));
    EXPECT_EQ(EventTexts(0), QStringList());

    struct Case
    {
        int rightId;
        const char* message;
    };
    const Case cases[] = {
        {PERMISSION_PREVIEW, "No preview privilege."},
        {PERMISSION_PLAYBACK, "No remote playback privilege."},
        {PERMISSION_BACKUP_RECORD, "No local record file backup privilege."},
    };
    int rows = 0;
    for (const Case& c : cases) {
        EXPECT_FALSE(CheckCameraRight(Ui(), c.rightId, m_streams[1], nullptr, RIGHT_NOTIFY));
        EXPECT_EQ(EventTexts(++rows).front(), StreamName(1) + " " + c.message);
    }
    EXPECT_EQ(NoticeText(), StreamName(1) + " No local record file backup privilege.");
}

TEST_F(RightCheckTest, SuperAdministratorPassesEveryCheck)
{
    ASSERT_TRUE(UserMgr()->Login("root", "rootpw"));
    EXPECT_TRUE(CheckCameraRight(Ui(), PERMISSION_SNAPSHOT, m_streams[2], nullptr, RIGHT_NOTIFY));
    EXPECT_TRUE(CheckGroupPreviewRight(Ui(), m_hGroup, nullptr));
    EXPECT_TRUE(CheckUserRight(Ui(), PERMISSION_EMAP_CONFIG, nullptr));
}

TEST_F(RightCheckTest, GroupPreviewStopsAtTheFirstRefusal)
{
    LoginOperator();
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_PREVIEW, StreamLSH(0)));
    ASSERT_TRUE(m_pOperator->Grant(PERMISSION_PREVIEW, StreamLSH(2)));
    EXPECT_FALSE(CheckGroupPreviewRight(Ui(), m_hGroup, nullptr));
    EXPECT_EQ(EventTexts(1), QStringList{"Some camera don't have preview privilege."});

    EXPECT_TRUE(CheckGroupPreviewRight(Ui(), GroupMgr()->AddGroup("Empty"), nullptr));
    EXPECT_TRUE(CheckStreamPreviewRight(Ui(), m_streams[2], nullptr));
    EXPECT_FALSE(CheckStreamPreviewRight(Ui(), m_streams[1], nullptr));
    EXPECT_EQ(EventTexts(2).front(), "Camera don't have preview privilege.");
}

TEST_F(RightCheckTest, UserRightsAndEmptyHandles)
{
    LoginOperator();
    EXPECT_FALSE(HasUserRight(Ui(), PERMISSION_EMAP_CONFIG));
    EXPECT_EQ(EventTexts(0), QStringList());
    EXPECT_FALSE(CheckUserRight(Ui(), PERMISSION_EMAP_CONFIG, nullptr));
    EXPECT_EQ(EventTexts(1), QStringList{"No Emap config privilege."});

    const CHandle<CStream> hEmpty;
    EXPECT_FALSE(CheckCameraRight(Ui(), PERMISSION_PREVIEW, hEmpty, nullptr, RIGHT_NOTIFY));
    EXPECT_FALSE(HasCameraRight(Ui(), PERMISSION_PREVIEW, hEmpty));
    EXPECT_FALSE(CheckStreamPreviewRight(Ui(), hEmpty, nullptr));
    EXPECT_FALSE(CheckGroupPreviewRight(Ui(), CHandle<CGroup>(), nullptr));
    EXPECT_EQ(EventTexts(1).size(), 1);

    // Nobody logged in: no right at all.
    UserMgr()->Unload();
    UserMgr()->Load();
    EXPECT_FALSE(HasCameraRight(Ui(), PERMISSION_PREVIEW, m_streams[0]));
}
