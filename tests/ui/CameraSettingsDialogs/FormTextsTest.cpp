// The texts the camera dialogs show are in the English catalogue, in the contexts their
// forms and classes translate them in.
#include "../DeviceManage/DeviceManageFixture.h"

#include "support/CatalogueTexts.h"

#include "ui/CameraSettingsDialogs/AdvancedRecordCfg.h"
#include "ui/CameraSettingsDialogs/AdvancedResolutionCfg.h"
#include "ui/CameraSettingsDialogs/AdvancedSnapshotCfg.h"
#include "ui/CameraSettingsDialogs/CCDParam.h"
#include "ui/CameraSettingsDialogs/SmartDevCfg.h"
#include "ui/CameraSettingsDialogs/StreamCfgCopy.h"

#include <QComboBox>

using namespace VanticTest;

namespace {

using CameraDialogTextsTest = CDeviceManageTest;

// The dialog's own contexts, with those of the dialog frame and the toolkit's rank buttons. A
// list's tool tip is its current entry, from the device's tables, so lists are left out.
std::string Uncatalogued(QWidget* pDialog, QStringList contexts)
{
    contexts << "CBaseDialogClass" << "CBaseDialog" << "CRankButton";
    const QList<QComboBox*> lists = pDialog->findChildren<QComboBox*>();
    return UncataloguedTexts(pDialog, contexts, {lists.begin(), lists.end()})
        .join("; ")
        .toStdString();
}

TEST_F(CameraDialogTextsTest, EveryDialogShowsOnlyCataloguedTexts)
{
    AdvancedRecordCfg record(m_ui);
    EXPECT_EQ(Uncatalogued(&record, {"AdvancedRecordCfgClass", "AdvancedRecordCfg"}), "");
    AdvancedResolutionCfg resolution(m_ui);
    EXPECT_EQ(Uncatalogued(&resolution, {"AdvancedResolutionCfgClass", "AdvancedResolutionCfg"}),
              "");
    AdvancedSnapshotCfg snapshot(m_ui);
    EXPECT_EQ(Uncatalogued(&snapshot, {"AdvancedSnapshotCfgClass", "AdvancedSnapshotCfg"}), "");
    QWidget owner;
    CCDParam picture(m_ui, &owner);
    EXPECT_EQ(Uncatalogued(&picture, {"CCDParamClass", "CCDParam"}), "");
    CSmartDevCfg smart(m_ui);
    EXPECT_EQ(Uncatalogued(&smart, {"CSmartDevCfg"}), "");
    StreamCfgCopy copy(m_ui);
    EXPECT_EQ(Uncatalogued(&copy, {"StreamCfgCopyDlg", "StreamCfgCopy"}), "");
}

} // namespace
