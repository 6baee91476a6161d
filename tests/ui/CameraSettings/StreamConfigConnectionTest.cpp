// The Connection tab: the camera entry's transport and stream, saved in the client's own
// records and copied to another camera, and the save prompt.
#include "StreamConfigFixture.h"

namespace {

using namespace VanticTest;
using namespace Vantic;

using StreamConnectionTest = StreamConfigTest;

TEST_F(StreamConnectionTest, SettingsGoToTheCameraEntriesAndTheCopies)
{
    m_streams[0]->SetProtocol(2); // kept by the entry, offered by no item
    m_streams[0]->SetStreamType(0);
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnConnection);
    EXPECT_EQ(ui.m_pcomboBox_Connection_Protocal->currentIndex(), -1);
    EXPECT_EQ(ui.m_pcomboBox_Connection_Stream->currentData().toInt(), 0);
    EXPECT_FALSE(ui.m_pcheckBox_Connection_UseSMS->isVisibleTo(&page));

    // A list without a current item keeps the entry's value: nothing to ask.
    QStringList questions;
    {
        CModalDriver driver(Answer(true, &questions));
        ShowTab(page, ui.btnPicture);
    }
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(m_streams[0]->GetStreamInfo().Protocol, 2);

    ShowTab(page, ui.btnConnection);
    ui.m_pcomboBox_Connection_Protocal->setCurrentIndex(
        ui.m_pcomboBox_Connection_Protocal->findData(1));
    ui.m_pcomboBox_Connection_Stream->setCurrentIndex(
        ui.m_pcomboBox_Connection_Stream->findData(1));
    page.Logic().SetCopyTargets(TAB_CONNECTION, {m_streams[1]});
    ui.m_pbtnConnectionSave->click();
    EXPECT_EQ(NoticeText(), "Save successful. It will take effect after reconnecting.");
    for (const int camera : {0, 1}) {
        const tagStreamData stream = m_streams[std::size_t(camera)]->GetStreamInfo();
        EXPECT_EQ(stream.Protocol, 1) << camera;
        EXPECT_EQ(stream.StreamType, 1) << camera;
        EXPECT_EQ(stream.SMSLSH, -1) << camera;
    }
    EXPECT_NE(m_streams[2]->GetStreamInfo().Protocol, 1);
    EXPECT_FALSE(page.Logic().IsTabModified(TAB_CONNECTION));
}

} // namespace
