/*
 * Checks the list models for decoders, NVRs and stream media servers against the registries that
 * feed them. Resources are added, logged in or deleted through a registry, and the tests then read
 * rows, roles and lookups from the model. A change made on the test's own thread shows at once,
 * while one made on a worker needs WaitUntil, which lets the queued update arrive.
 */
#include "TreeFixture.h"

#include "ui/Tree/DecodeDevModel.h"
#include "ui/Tree/NVRComboBoxModel.h"
#include "ui/Tree/NVRModel.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/SMSModel.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

using namespace Vantic;
using VanticTest::OnWorkerThread;
using VanticTest::TestModel;
using VanticTest::WaitUntil;

class ServerModelsTest : public VanticTest::CTreeTest
{
protected:
    // The decoder registry is a singleton that outlives a single test, so it is emptied here,
    // before the base class takes down the rest. A decoder left behind would break the exact row
    // counts of a later test.
    void TearDown() override
    {
        CSingleton<CDecoderMgr>::GetInstance()->ReleaseDecoders();
        CTreeTest::TearDown();
    }
    static CDecoderMgr* Decoders() { return CSingleton<CDecoderMgr>::GetInstance(); }
};

TEST_F(ServerModelsTest, DecodersAreListedOnceAndFollowTheirLogins)
{
    const CHandle<CDecoder> hDecoder =
        Decoders()->AddDecoder("DEC-28", "127.0.0.1", Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hDecoder.Empty());
    DecodeDevModel model(m_ui);
    auto tester = TestModel(&model);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Serial");

    // The toggle value is read before the login so that any later difference proves the row was
    // refreshed. The serial is checked after that wait, since the login runs on another thread.
    const QVariant before = model.index(0, 0).data(ResourceModel::ChangeToggleRole);
    OnWorkerThread([&]() { hDecoder->Login(); });
    ASSERT_TRUE(WaitUntil([&]() {
        return model.index(0, 0).data(ResourceModel::ChangeToggleRole) != before;
    }));
    EXPECT_EQ(model.index(0, 2).data().toString(), "TDEC0028");

    // A decoder by domain name keeps its address as its own sort key.
    const CHandle<CDecoder> hByDomain =
        Decoders()->AddDecoderByDomain("By name", "dec.example", 8000, "admin", "12345");
    // The registry announced it on this thread: its row is there at once.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 1).data(ResourceModel::IpSortRole).toString(), "dec.example");
    tagServerLoginInfo info;
    EXPECT_TRUE(model.GetDecoderLoginInfo(1, info));
    EXPECT_EQ(info.Password, "12345");
    // With two decoders the valid rows are 0 and 1, so row 2 is the first one past the end.
    EXPECT_FALSE(model.GetDecoderLoginInfo(2, info));

    // Deleted on a worker: the row follows, queued.
    OnWorkerThread([&]() { Decoders()->DeleteDecoder(hByDomain); });
    EXPECT_TRUE(hByDomain.Empty());
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 1; }));
    EXPECT_EQ(model.GetDecoder(0), hDecoder);
}

TEST_F(ServerModelsTest, NvrListAndItsNameListStayInStep)
{
    NVRModel model(m_ui);
    auto tester = TestModel(&model);
    CNVRComboBoxModel names;
    EXPECT_FALSE(names.SetSourceModel(nullptr));
    ASSERT_TRUE(names.SetSourceModel(&model));
    for (int i = 0; i < 4; ++i) {
        const std::string name = std::string("NVR ") + char('A' + i);
        const std::string address = "10.1.20." + std::to_string(3 + i);
        const CHandle<CNVR> hNVR = NVRMgr()->AddNVR(name, address, 8000, "admin", "12345");
        ASSERT_FALSE(hNVR.Empty());
        ASSERT_EQ(model.GetNVRCount(), i + 1);
    }
    ASSERT_EQ(names.rowCount(), 4);
    EXPECT_EQ(model.GetNVRCount(), 4);
    EXPECT_EQ(names.index(3, 0).data().toString(), "NVR D");
    EXPECT_EQ(model.index(0, 1).data(ResourceModel::IpSortRole).toString(), "010.001.020.003");
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "NVR Serial");

    // Three rows at once leave the name list too.
    model.removeRows(0, 3);
    EXPECT_EQ(names.rowCount(), 1);

    // Every NVR taken out of the registry: an empty model.
    NVRModel fresh(m_ui);
    EXPECT_EQ(fresh.rowCount(), 4);
    NVRMgr()->DeleteAll();
    EXPECT_EQ(fresh.rowCount(), 0);
    EXPECT_TRUE(fresh.GetNVR(0).Empty());
    EXPECT_TRUE(fresh.GetNVRByIndex(QModelIndex()).Empty());
}

TEST_F(ServerModelsTest, StreamMediaServersByRow)
{
    SMSModel model(m_ui);
    auto tester = TestModel(&model);
    // Counts are taken relative to the rows already present, so the new server's row is the old
    // row count.
    const int rows = model.rowCount();
    const CHandle<CSMS> hSMS = SMSMgr()->AddSMS("SMS-A", "192.168.1.5", 554);
    ASSERT_FALSE(hSMS.Empty());
    model.AddSMS(hSMS);
    model.AddSMS(CHandle<CSMS>());
    ASSERT_EQ(model.rowCount(), rows + 1);
    EXPECT_EQ(model.index(rows, 0).data(SMSModel::LshRole).toInt(), hSMS->GetSMSInfo()->LSH);
    EXPECT_EQ(model.index(rows, 1).data(ResourceModel::IpSortRole).toString(), "192.168.001.005");
    EXPECT_TRUE(model.UpdateSMS(hSMS));
    // SMS-B is known to the registry but was never added to this model, so there is no row to
    // update.
    EXPECT_FALSE(model.UpdateSMS(SMSMgr()->AddSMS("SMS-B", "10.0.0.9", 554)));
    EXPECT_TRUE(model.GetSMS(-1).Empty());
    EXPECT_TRUE(model.GetSMS(model.rowCount()).Empty());
    // Removing the row also deletes the server itself, which is why the handle held here turns
    // empty.
    EXPECT_TRUE(model.RemoveSMS(rows));
    EXPECT_TRUE(hSMS.Empty());
    EXPECT_FALSE(model.RemoveSMS(model.rowCount()));
}
