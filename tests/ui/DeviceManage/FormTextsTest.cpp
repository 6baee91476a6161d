// The texts the device screens' forms show are in the English catalogue, in the contexts
// the forms translate them in.
#include "DeviceManageFixture.h"

#include "support/CatalogueTexts.h"

#include "ui/DeviceManage/DeviceManage.h"
#include "ui/DeviceManage/GuideDialog.h"
#include "ui/ImportRelated/AddDvrDialog.h"
#include "ui/ImportView/ImportDevTree.h"
#include "ui/ImportView/ImportGroupWidget.h"
#include "ui/ImportView/ImportStream.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace VanticTest;

namespace {

using FormTextsTest = CDeviceManageTest;

std::string Listed(const QStringList& texts)
{
    return texts.join("; ").toStdString();
}

TEST_F(FormTextsTest, PagesAndWizardShowOnlyCataloguedTexts)
{
    CDeviceManage devices(m_ui);
    EXPECT_EQ(Listed(UncataloguedTexts(&devices, {"CDeviceManageClass", "CDeviceManage"})), "");

    // The device filter's tool tip is its current row, "All" of the combo model.
    CImportStream import(m_ui);
    EXPECT_EQ(Listed(UncataloguedTexts(&import,
                                       {"CImportStreamClass", "CImportStream",
                                        "CImportComboBoxModel"},
                                       {import.DeviceTree(), import.GroupWidget()})),
              "");

    CGuideDialog guide(m_ui);
    QWidget* pForm = guide.findChild<QWidget*>("CGuideDialogClass");
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Listed(UncataloguedTexts(pForm, {"CGuideDialogClass"},
                                       {guide.DevicePage(), guide.GroupPage(),
                                        guide.ImportPage()})),
              "");
}

// The dialog relabels its fields with the login route: every label it can show is
// collected, in add mode and in modify mode.
TEST_F(FormTextsTest, AddDeviceDialogShowsOnlyCataloguedTextsOnEveryRoute)
{
    const QStringList contexts = {"AddDVRWidgetClass", "CAddDvrDialog"};
    CAddDvrDialog add(m_ui, Vantic::CHandle<Vantic::CDevice>());
    QWidget* pForm = add.findChild<QWidget*>("AddDVRWidgetClass");
    ASSERT_NE(pForm, nullptr);
    QStringList missing = UncataloguedTexts(pForm, contexts);
    add.findChild<QRadioButton*>("m_pRadioBtnIP")->click();
    missing << UncataloguedTexts(pForm, contexts);
    add.findChild<QCheckBox*>("m_pCheckDNS")->setChecked(true);
    for (const char* route : {"m_pRadioBtnIPServer", "m_pRadioBtnUvDDNS"}) {
        add.findChild<QRadioButton*>(route)->click();
        missing << UncataloguedTexts(pForm, contexts);
    }
    EXPECT_EQ(add.findChild<QLabel*>("m_pLabelDevName")->text(), "Device Domain Name:");

    CAddDvrDialog modify(m_ui, ListDevice("Gate", "IPC-1"));
    missing << UncataloguedTexts(modify.findChild<QWidget*>("AddDVRWidgetClass"), contexts);
    missing.removeDuplicates();
    EXPECT_EQ(Listed(missing), "");
}

} // namespace
