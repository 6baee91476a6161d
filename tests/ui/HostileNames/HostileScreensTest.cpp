// Device text reaches more than the lists: the remote configuration's pages and its backup
// dialog, the RAID dialogs, the user dialog's camera tree, the e-map's hot spots and hot
// zones, and the TV wall's monitors. Each is filled from the simulated device, whose names,
// holiday, log, backup disk and RAID array hold markup, and the whole widget tree is checked:
// a field added later that bypasses the plain-text path fails here.
#include "HostileNamesFixture.h"

#include "ui/DeviceManage/DeviceManageFixture.h"

#include "module/InfoMgr/CapabilitySet/RaidAbility.h"
#include "module/InfoMgr/CapabilitySet/RaidAccess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "ui/CameraSettings/StreamConfig.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapAddHotspot.h"
#include "ui/Emap/HotRegionNode.h"
#include "ui/Emap/EMapNode.h"
#include "ui/Raid/CreateVirtualDiskDlg.h"
#include "ui/Raid/MigrateArrayDlg.h"
#include "ui/Raid/RaidConfigDlg.h"
#include "ui/Raid/RebuildArrayDlg.h"
#include "ui/Raid/SetSpareDlg.h"
#include "ui/RemoteConfigDialogs/RemoteBackup.h"
#include "ui/RemoteConfigDialogs/RemoteLogSearchThread.h"
#include "ui/Tree/EmapModel.h"
#include "ui/Tvwall/Monitor.h"
#include "ui/Tvwall/TvwallSceneReal.h"
#include "ui/UserManagement/UserConfig.h"
#include "ui/UserManagement/UserPerModel.h"
#include "ui/UserManagement/UserPerTargetModel.h"
#include "ui/UserManagement/UserServices.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QListWidget>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace Vantic;
using namespace VanticTest;

namespace {

// What the simulated device holds besides its camera names.
const char* const kHolidayName = "<b>Feast</b><img src=h>";
const char* const kArrayName = "<img src=r>A1";
const char* const kFirstCamera = "<img src=c1>Gate";

class HostileScreensTest : public HostileNamesTest
{
protected:
    int UserID() { return m_hDevice->GetUserID(); }
    static QString CellText(const QAbstractItemModel* pModel, int row, int column)
    {
        return pModel->index(row, column).data().toString();
    }
    static QStringList ColumnTexts(const QAbstractItemModel* pModel, int column)
    {
        QStringList texts;
        for (int row = 0; row < pModel->rowCount(); ++row)
            texts << CellText(pModel, row, column);
        return texts;
    }
};

} // namespace

// Every page of the remote configuration read and shown, the log searched: the holiday
// names and the log's descriptions (which name the cameras) keep their letters.
TEST_F(HostileScreensTest, TheRemoteConfigurationShowsTheDevicesTextAsItIs)
{
    CModalDriver driver; // pages that tell something on their first visit
    auto pDialog = std::make_unique<CDeviceConfig>(m_ui, UserID(), nullptr);
    int read = -1;
    pDialog->ShowDeviceInfo(nullptr, [&read](bool ok) { read = ok ? 1 : 0; });
    ASSERT_TRUE(WaitUntil([&] { return read >= 0; }, 20000));
    ASSERT_EQ(read, 1);
    pDialog->show();
    auto* pPages = pDialog->findChild<QListWidget*>("m_pListWidget");
    ASSERT_NE(pPages, nullptr);
    for (int page = 0; page < pPages->count(); ++page) {
        pPages->setCurrentRow(page);
        ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }, 20000)) << page;
    }

    pPages->setCurrentRow(DEVICE_PAGE_HOLIDAY);
    auto* pHolidays = pDialog->findChild<QAbstractItemView*>("m_pHolidayTreeView");
    ASSERT_NE(pHolidays, nullptr);
    EXPECT_EQ(CellText(pHolidays->model(), 0, 1), kHolidayName);

    pPages->setCurrentRow(DEVICE_PAGE_LOG);
    auto* pLog = pDialog->findChild<QAbstractItemView*>("m_pLogTreeView");
    ASSERT_NE(pLog, nullptr);
    pDialog->QueryRemoteLog();
    ASSERT_TRUE(WaitUntil([&] {
        return !pDialog->IsBusy() && !pDialog->LogSearchThread()->isRunning()
               && pLog->model()->rowCount() > 0;
    }, 20000));
    EXPECT_TRUE(ColumnTexts(pLog->model(), 8).join('|').contains(kFirstCamera));

    EXPECT_EQ(OffenderLines(pDialog.get()), "");
}

TEST_F(HostileScreensTest, TheBackupDialogShowsTheDevicesDiskName)
{
    CRemoteBackup dialog(m_ui, nullptr);
    dialog.SetFileBackupParam(UserID(), 10, {});
    dialog.SetBackupMode(true);
    dialog.show();
    auto* pDisks = dialog.findChild<QComboBox*>("m_pcomboBoxDisk");
    ASSERT_NE(pDisks, nullptr);
    // After the choice to make, the device's disks.
    ASSERT_TRUE(WaitUntil([&] { return pDisks->count() > 1; }, 20000));
    QStringList disks;
    for (int i = 0; i < pDisks->count(); ++i)
        disks << pDisks->itemText(i);
    EXPECT_TRUE(disks.join('|').contains("<b>USB</b>")) << disks.join('|').toStdString();
    EXPECT_EQ(OffenderLines(&dialog), "");
}

// The camera settings read the camera from the device: its text overlay keeps its letters
// on every tab.
TEST_F(HostileScreensTest, TheCameraSettingsShowTheDevicesText)
{
    CModalDriver driver;
    CStreamConfig page(m_ui);
    // Every answer the page waits for has come and been shown.
    const auto settled = [&page] {
        QCoreApplication::processEvents();
        return RunningDeviceCalls(&page) == 0;
    };
    page.OnPageShow();
    page.show();
    ASSERT_TRUE(WaitUntil(settled, 30000));
    for (const char* tab : {"btnPicture", "btnQuality", "btnShedule", "btnOSD", "btnMotion",
                            "btnCover", "btnVideoLoss", "btnPTZ", "btnConnection"}) {
        auto* pTab = page.findChild<QToolButton*>(tab);
        ASSERT_NE(pTab, nullptr) << tab;
        if (!pTab->isVisible() || !pTab->isEnabled())
            continue;
        pTab->click();
        ASSERT_TRUE(WaitUntil(settled, 30000)) << tab;
        if (pTab->objectName() == QLatin1String("btnOSD")) {
            auto* pOverlays = page.findChild<CTableView*>("m_ptableWidgetString");
            ASSERT_NE(pOverlays, nullptr);
            ASSERT_TRUE(WaitUntil([&] {
                QCoreApplication::processEvents();
                return !pOverlays->GetItemText(0, 0).isEmpty();
            }, 30000));
            EXPECT_EQ(pOverlays->GetItemText(0, 0), "<b>Over</b><img src=o>");
        }
        EXPECT_EQ(OffenderLines(&page), "") << tab;
    }
}

// The array's name from the device in the RAID window and in each of its array dialogs.
TEST_F(HostileScreensTest, TheRaidDialogsShowTheArraysName)
{
    Raid::ArrayListBlock arrayBlock{};
    Raid::DiskListBlock diskBlock{};
    Raid::VirtualDiskListBlock virtualDisks{};
    ASSERT_TRUE(CRaidAccess::ReadArrays(UserID(), arrayBlock).ok);
    ASSERT_TRUE(CRaidAccess::ReadDisks(UserID(), diskBlock).ok);
    ASSERT_TRUE(CRaidAccess::ReadVirtualDisks(UserID(), virtualDisks).ok);
    const std::vector<Raid::Array> arrays = Raid::DecodeArrays(arrayBlock);
    ASSERT_FALSE(arrays.empty());
    ASSERT_EQ(CRaidConfig::NameText(arrays[0].name), kArrayName);
    Raid::SpaceListBlock spaces{};
    ASSERT_TRUE(CRaidAccess::ReadSpaces(UserID(), arrays[0].id, spaces).ok);

    const RaidAbility ability{"<RAID><MaxArrayCount><Value>8</Value></MaxArrayCount>"
                              "<MaxCreateVdCount><Value>4</Value></MaxCreateVdCount>"
                              "<RaidMode><Range>1,2,5</Range></RaidMode></RAID>"};
    CRaidConfigDlg window(m_ui, UserID(), nullptr);
    window.SetRaidAbility(&ability, 0);
    window.SetRaidLevelMask(0x1FF);
    window.InitByAbility(false);
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return !window.IsBusy(); }, 20000));

    CMigrateArrayDlg migrate(m_ui, UserID(), arrays[0], diskBlock, {}, nullptr, nullptr);
    CRebuildArrayDlg rebuild(m_ui, UserID(), arrays[0], diskBlock, nullptr);
    CCreateVirtualDiskDlg virtualDisk(m_ui, UserID(), arrays[0], virtualDisks, spaces, nullptr,
                                      nullptr);
    CSetSpareDlg spare(m_ui, UserID(), 2, arrayBlock, nullptr, nullptr);
    const std::pair<const char*, QWidget*> dialogs[] = {{"raid window", &window},
                                                        {"migrate", &migrate},
                                                        {"rebuild", &rebuild},
                                                        {"virtual disk", &virtualDisk},
                                                        {"spare", &spare}};
    for (const auto& [what, pDialog] : dialogs) {
        pDialog->show();
        EXPECT_EQ(OffenderLines(pDialog), "") << what;
    }
}

TEST_F(HostileScreensTest, TheUserDialogsCameraTreeShowsTheNames)
{
    CUserConfig dialog(tagUserServices::FromContext(m_ui), nullptr, nullptr);
    dialog.show();
    auto* pPermissions = dialog.findChild<QTreeView*>("m_pLeftTreeView");
    ASSERT_NE(pPermissions, nullptr);
    // Each permission row shows its own tree of targets: groups and cameras, or devices.
    int treesShown = 0;
    for (int row = 0; row < dialog.PermissionModel()->rowCount(); ++row) {
        pPermissions->setCurrentIndex(dialog.PermissionModel()->index(row, 0));
        for (QTreeView* pTree : dialog.findChildren<QTreeView*>())
            pTree->expandAll();
        treesShown += dialog.TargetModel()->rowCount() > 0 ? 1 : 0;
        EXPECT_EQ(OffenderLines(&dialog), "") << row;
    }
    EXPECT_GT(treesShown, 0);
}

// Hot spots and hot zones on a map are named after their camera and their map, and so are
// the cameras the hot-spot dialog offers.
TEST_F(HostileScreensTest, TheMapsHotSpotsAndZonesShowTheNames)
{
    QGraphicsScene scene;
    QGraphicsView view(&scene);
    QPixmap picture(400, 300);
    picture.fill(Qt::white);
    auto* pMap = new CEMapNode(picture);
    scene.addItem(pMap);
    auto* pCamera = new CCameraNode(&view, pMap);
    pCamera->SetName(NameOf(m_streams[0]));
    auto* pZone = new CHotRegionNode(&view, pMap);
    pZone->SetName(kGroupName);
    view.show();
    EXPECT_EQ(OffenderLines(&view), "");

    // The dialog that places a hot spot offers the group's cameras by name.
    auto* pModel = qobject_cast<EmapModel*>(m_ui.Models()->GetModel(MODEL_EMAP));
    ASSERT_NE(pModel, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return pModel->GetGroupIndex(m_hGroup).isValid(); }));
    CEMapAddHotspot dialog(m_ui, nullptr);
    ASSERT_TRUE(dialog.InitCameraTable(pModel, pModel->GetGroupIndex(m_hGroup), QModelIndex()));
    dialog.show();
    EXPECT_EQ(dialog.TableModel()->index(0, 0).data().toString(), NameOf(m_streams[0]));
    EXPECT_EQ(OffenderLines(&dialog), "");
}

// A monitor takes its decoder output's name, and a renamed output renames it.
TEST_F(HostileScreensTest, TheTvWallsMonitorsShowTheOutputsName)
{
    TvwallSceneReal wall;
    wall.resize(1600, 900);
    auto info = std::make_unique<MonitorInfo>();
    info->SetMonitorNo(101);
    info->SetDecoderIndex(0);
    info->SetRect(MonitorRect(10, 10, 300, 300));
    info->SetWindowCount(1);
    info->SetName(NameOf(m_streams[1]).toStdString());
    ASSERT_TRUE(wall.AddMonitor(info));
    wall.show();
    EXPECT_EQ(OffenderLines(&wall), "");
    wall.SetMonitorName(101, NameOf(m_streams[3]));
    ASSERT_NE(wall.FindMonitor(101), nullptr);
    EXPECT_EQ(wall.FindMonitor(101)->GetName(), NameOf(m_streams[3]));
    EXPECT_EQ(OffenderLines(&wall), "");
}
