// The texts the camera settings page shows, on each of its tabs, are in the English
// catalogue, in the contexts the page and its form translate them in.
#include "StreamConfigFixture.h"

#include "support/CatalogueTexts.h"

#include <QComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

namespace VanticTest {
namespace {

TEST_F(StreamConfigTest, EveryTabShowsOnlyCataloguedTexts)
{
    std::unique_ptr<CStreamConfig> pPage = OpenPage();
    CStreamConfigForm& ui = pPage->Form();
    // The page's contexts and those of the toolkit's widgets on it.
    const QStringList contexts{
        "CStreamConfigClass",         "CStreamConfigQualityPage", "CStreamConfigSchedulePage",
        "CStreamConfigDisplayPage",   "CStreamConfigMotionPage",  "CStreamConfigCoverPage",
        "CStreamConfigVideoLossPage", "CStreamConfigPtzPage",     "CStreamConfigConnectionPage",
        "CStreamConfig",              "CStreamConfigLogic",       "CSearchLineEdit",
        "CLocationViewWidget",        "CRankButton"};
    for (QToolButton* pTab : {ui.btnPicture, ui.btnQuality, ui.btnShedule, ui.btnOSD,
                              ui.btnMotion, ui.btnCover, ui.btnVideoLoss, ui.btnPTZ,
                              ui.btnConnection, ui.btnPrivacy, ui.btnHostDevice}) {
        ShowTab(*pPage, pTab);
        // A list's tool tip is its current entry (a camera, a value of the device's tables);
        // the stream sizes and the sensitivity show numbers. A tab's controls exist once shown.
        QList<const QWidget*> values;
        for (const QComboBox* pList : pPage->findChildren<QComboBox*>())
            values << pList;
        for (const QWidget* pValue : std::initializer_list<const QWidget*>{
                 ui.m_label_Mainstream, ui.m_label_Substream, ui.m_label_Eventstream,
                 ui.m_plabel_Sensitivity})
            if (pValue != nullptr)
                values << pValue;
        EXPECT_EQ(UncataloguedTexts(pPage.get(), contexts, values).join("; ").toStdString(), "")
            << pTab->objectName().toStdString();
    }
}

// Each page's explanation: the sentences as written for the page, one green paragraph each,
// the second set off by 6 pixels, every sentence in the catalogue.
TEST_F(StreamConfigTest, EachPageExplainsItselfInItsOwnSentences)
{
    CStreamConfig page(m_ui);
    CStreamConfigForm& ui = page.Form();
    BuildTabs(page);
    const struct {
        QLabel* pLabel;
        QStringList sentences;
    } infos[] = {
        {ui.m_pPictureSettingsInfoLabel,
         {"Configure video parameters ", "(e.g., brightness, hue, contrast, saturation, etc.)."}},
        {ui.m_pQualityInfoLabel,
         {"Configure image quality, resolution and other parameters for the video."}},
        {ui.m_pScheduleInfoLabel, {"Configure record schedule."}},
        {ui.m_pDisplayInfoLabel,
         {"Configure display parameters, including OSD, privacy mask, etc."}},
        {ui.m_pMotionInfoLabel,
         {"Configure motion detection parameters ",
          "(e.g., arming schedule, alarm triggered actions, detecting area, etc.)."}},
        {ui.m_pTamperingInfoLabel,
         {"Configure video tampering parameters ",
          "(e.g., arming schedule, alarm triggered actions, detecting area, etc.)."}},
        {ui.m_pVideoLossInfoLabel,
         {"Configure video loss detection parameters ",
          "(e.g., arming time, alarm triggered actions, etc.)."}},
        {ui.m_pPtzInfoLabel,
         {"Configure PTZ parameters (e.g., baud rate, protocol, PTZ address, etc.)."}},
        {ui.m_pConnectInfoLabel,
         {"Configure connection parameters ",
          "(e.g., protocol, stream type, enable/disable stream media server, etc.)."}},
    };
    for (const auto& info : infos) {
        const std::string name = info.pLabel->objectName().toStdString();
        EXPECT_EQ(info.pLabel->textFormat(), Qt::RichText) << name;
        EXPECT_TRUE(UncataloguedStrings(info.sentences, {"CStreamConfig"}).isEmpty()) << name;
        QTextDocument document;
        document.setHtml(info.pLabel->text());
        QStringList shown;
        int paragraph = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            shown << block.text();
            const QTextCharFormat format = block.begin().fragment().charFormat();
            EXPECT_EQ(format.foreground().color(), QColor("#467735")) << name;
            EXPECT_EQ(format.fontPointSize(), 10.0) << name;
            EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Arial"}) << name;
            const double margin = paragraph++ == 0 ? 0.0 : 6.0;
            EXPECT_EQ(block.blockFormat().topMargin(), margin) << name;
            EXPECT_EQ(block.blockFormat().bottomMargin(), margin) << name;
        }
        EXPECT_EQ(shown, info.sentences) << name;
    }
}

} // namespace
} // namespace VanticTest
