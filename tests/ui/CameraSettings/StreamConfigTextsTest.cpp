// The texts the camera settings page shows, on each of its tabs, are in the English
// catalogue, in the contexts the page and its form translate them in.
#include "StreamConfigFixture.h"

#include "support/CatalogueTexts.h"

#include <QComboBox>
#include <QToolButton>

namespace VanticTest {
namespace {

TEST_F(StreamConfigTest, EveryTabShowsOnlyCataloguedTexts)
{
    std::unique_ptr<CStreamConfig> pPage = OpenPage();
    Ui::CStreamConfigClass& ui = pPage->Form();
    // The page's contexts and those of the toolkit's widgets on it.
    const QStringList contexts{"CStreamConfigClass", "CStreamConfig", "CStreamConfigLogic",
                               "CSearchLineEdit", "CLocationViewWidget", "CRankButton"};
    // A list's tool tip is its current entry (a camera, a value of the device's tables); the
    // stream sizes and the sensitivity show numbers.
    QList<const QWidget*> values;
    for (const QComboBox* pList : pPage->findChildren<QComboBox*>())
        values << pList;
    values << ui.m_label_Mainstream << ui.m_label_Substream << ui.m_label_Eventstream
           << ui.m_plabel_Sensitivity;
    for (QToolButton* pTab : {ui.btnPicture, ui.btnQuality, ui.btnShedule, ui.btnOSD,
                              ui.btnMotion, ui.btnCover, ui.btnVideoLoss, ui.btnPTZ,
                              ui.btnConnection, ui.btnPrivacy, ui.btnHostDevice}) {
        ShowTab(*pPage, pTab);
        EXPECT_EQ(UncataloguedTexts(pPage.get(), contexts, values).join("; ").toStdString(), "")
            << pTab->objectName().toStdString();
    }
}

} // namespace
} // namespace VanticTest
