/*
 * Follows the registry of shared tree models from its creation to its end: each known number gives
 * a model of the expected class, unknown numbers give null, a free number can be filled once, and
 * deletion empties it. The steps build on one another, so their order matters, and the deletion
 * must come last.
 */
#include "TreeFixture.h"

#include "ui/Tree/DecodeDevModel.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/EmapModel.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/NVRModel.h"
#include "ui/Tree/SMSModel.h"
#include "ui/Tree/UserModel.h"
#include "ui/Public/ComboBox/GroupComboBox.h"

#include <QPointer>

using VanticTest::CTreeTest;

class ModelMgrTest : public CTreeTest
{
};

// The registry is one per UI context, so its whole life is one test.
TEST_F(ModelMgrTest, CreatesEveryModelOnceAndDeletesThemAtTheEnd)
{
    CModelMgr* pRegistry = m_ui.Models();
    // A dynamic_cast gives null for a missing model as well as for one of the wrong class, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<DeviceModel*>(pRegistry->GetModel(MODEL_DEVICE)), nullptr);
    EXPECT_NE(dynamic_cast<CGroupModel*>(pRegistry->GetModel(MODEL_GROUP)), nullptr);
    EXPECT_NE(dynamic_cast<CMainviewGroupModel*>(pRegistry->GetModel(MODEL_MAINVIEW_GROUP)),
              nullptr);
    EXPECT_NE(dynamic_cast<EmapModel*>(pRegistry->GetModel(MODEL_EMAP)), nullptr);
    EXPECT_NE(dynamic_cast<UserModel*>(pRegistry->GetModel(MODEL_USER)), nullptr);
    EXPECT_NE(dynamic_cast<DecodeDevModel*>(pRegistry->GetModel(MODEL_DECODER)), nullptr);
    EXPECT_NE(dynamic_cast<NVRModel*>(pRegistry->GetModel(MODEL_NVR)), nullptr);
    EXPECT_NE(dynamic_cast<SMSModel*>(pRegistry->GetModel(MODEL_SMS)), nullptr);
    EXPECT_NE(dynamic_cast<CEventModel*>(pRegistry->GetModel(MODEL_EVENT)), nullptr);
    // Number 6 is still free at this point; -1 and 13 lie just outside the range of 0 to 12.
    for (int number : {-1, 6, 13})
        EXPECT_EQ(pRegistry->GetModel(number), nullptr) << number;
    // The filled group tree shows the site's group, also in the toolkit's camera chooser.
    EXPECT_EQ(pRegistry->GetModel(MODEL_GROUP)->rowCount(), 1);
    {
        // The chooser lives in its own block, so it is gone before the models it shows are
        // deleted.
        CGroupComboBox chooser(pRegistry->GetModel(MODEL_GROUP));
        EXPECT_EQ(chooser.Model(), pRegistry->GetModel(MODEL_GROUP));
        EXPECT_EQ(chooser.GroupRow(), 0);
        EXPECT_EQ(chooser.CameraRow(), 0);
    }

    // A later registration of 6 is kept; a second one of a taken number is not.
    auto* pBroadcast = new QStandardItemModel;
    pRegistry->AddModel(MODEL_BROADCAST_DEVICE, pBroadcast);
    QStandardItemModel second;
    pRegistry->AddModel(MODEL_BROADCAST_DEVICE, &second);
    EXPECT_EQ(pRegistry->GetModel(MODEL_BROADCAST_DEVICE), pBroadcast);

    // QPointer turns null when its object is destroyed, which proves a real deletion and not
    // merely a forgotten entry.
    QPointer<QStandardItemModel> watched(pBroadcast);
    pRegistry->DeleteAllModels();
    EXPECT_TRUE(watched.isNull());
    for (int number = 0; number <= 12; ++number)
        EXPECT_EQ(pRegistry->GetModel(number), nullptr) << number;
    // A repeated call on the emptied registry must do nothing and not delete any model twice.
    pRegistry->DeleteAllModels();
}
