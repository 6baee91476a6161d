// The remote configuration's logic without its window: reading and saving against the
// simulated device, the disk groups, the schedules, the holiday table, the log texts and
// the log file.
#include "DeviceConfigFixture.h"
#include "NetworkAsShown.h"

#include "ui/DeviceConfig/DeviceConfigLogic.h"
#include "ui/DeviceConfig/DeviceConfigReader.h"
#include "ui/DeviceConfig/DeviceConfigSaver.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"
#include "support/TestContexts.h"
#include "support/TestEnvironment.h"
#include "ui/RemoteConfigDialogs/HolidayTempModel.h"
#include "ui/RemoteConfigDialogs/RemoteLogTrans.h"
#include "ui/RemoteConfigDialogs/RemoteUserEdit.h"
#include "ui/RemoteConfigDialogs/RemoteLogWriteThread.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"

#include <QStandardItemModel>
#include <QTemporaryDir>

#include <functional>
#include <tuple>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

class DeviceConfigLogicTest : public CDeviceConfigTest
{
protected:
    // The recorder's data as the dialog holds it after visiting the given page.
    std::unique_ptr<tagDeviceConfigData> VisitPage(int userID, void (*read)(int, tagDeviceConfigData&))
    {
        auto pData = std::make_unique<tagDeviceConfigData>(Types());
        EXPECT_EQ(CDeviceConfigReader::ReadOpening(userID, *pData), 0);
        read(userID, *pData);
        return pData;
    }
    static tagSavePlan Plan(DeviceConfigPage page)
    {
        tagSavePlan plan;
        plan.visited[std::size_t(page)] = true;
        return plan;
    }
};

TEST_F(DeviceConfigLogicTest, QuotasAreWrittenEntryByEntryAndARefusalIsRetried)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    auto pData = VisitPage(userID, &CDeviceConfigReader::ReadHDD);
    ASSERT_TRUE(CDeviceConfigReader::HasDiskQuota(*pData));
    // Camera 2 and the second IP camera (channel 34).
    for (int slot : {1, 33}) {
        ASSERT_TRUE(pData->quotas[std::size_t(slot)].valid) << slot;
        SetU32(pData->quotas[std::size_t(slot)].W(), 4, 0x55);
    }
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "set:1279", DLK_ERR_NO_RIGHT, 1));
    const tagSaveReport refused = CDeviceConfigSaver::Save(userID, *pData, Plan(DEVICE_PAGE_HDD));
    EXPECT_EQ(refused.writes, 2);
    EXPECT_EQ(refused.results.quota, -1);
    EXPECT_TRUE(refused.logs.empty());
    // The refused entry is tried again, with the one the device took.
    const tagSaveReport retried = CDeviceConfigSaver::Save(userID, *pData, Plan(DEVICE_PAGE_HDD));
    EXPECT_EQ(retried.writes, 2);
    EXPECT_EQ(retried.results.quota, 0);
    ASSERT_EQ(retried.logs.size(), 1u);
    EXPECT_STREQ(retried.logs[0].text, "HDD Quota Configuration");
    EXPECT_EQ(U32(Raw<160>(1278, 34).data(), 4), 0x55u);
    EXPECT_EQ(CDeviceConfigSaver::Save(userID, *pData, Plan(DEVICE_PAGE_HDD)).writes, 0);
}

TEST_F(DeviceConfigLogicTest, AlarmOutputFamilyKeepsItsReadCopiesUntilEveryOutputWasTaken)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    auto pData = std::make_unique<tagDeviceConfigData>(Types());
    ASSERT_EQ(CDeviceConfigReader::ReadOpening(userID, *pData), 0);
    CDeviceConfigReader::ReadAlarm(userID, *pData);
    SetU32(pData->alarmOut[0].W(), AlarmOutBlock::kDelay, 5);
    SetU32(pData->alarmOut[1].W(), AlarmOutBlock::kDelay, 6);
    // Outputs the device does not have are never sent.
    SetU32(pData->alarmOut[7].W(), AlarmOutBlock::kDelay, 6);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "set:1027", DLK_ERR_NO_RIGHT, 1));
    const tagSaveReport first = CDeviceConfigSaver::Save(userID, *pData, Plan(DEVICE_PAGE_ALARM));
    EXPECT_EQ(first.results.alarmOut, -1);
    EXPECT_TRUE(first.logs.empty());
    const tagSaveReport second = CDeviceConfigSaver::Save(userID, *pData, Plan(DEVICE_PAGE_ALARM));
    EXPECT_EQ(second.results.alarmOut, 0);
    EXPECT_EQ(U32(Raw<AlarmOutBlock::kBytes>(1026, 0).data(), AlarmOutBlock::kDelay), 5u);
    EXPECT_EQ(U32(Raw<AlarmOutBlock::kBytes>(1026, 1).data(), AlarmOutBlock::kDelay), 6u);
}

TEST_F(DeviceConfigLogicTest, ARereadKeepsTheReadCopyWhenItFails)
{
    const int userID = LoginSite("NVR-C");
    ASSERT_GE(userID, 0);
    tagDeviceConfigData data(Types());
    ASSERT_EQ(CDeviceConfigReader::ReadOpening(userID, data), 0);
    SetU8(data.ipParams.W(), IPParams::kAnalogEnable, 7);
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-C", "get:1062", DLK_ERR_NO_RIGHT, 1));
    EXPECT_FALSE(CDeviceConfigReader::RereadIPChannels(userID, data));
    EXPECT_TRUE(data.ipParams.Changed());
    EXPECT_TRUE(CDeviceConfigReader::RereadIPChannels(userID, data));
    EXPECT_FALSE(data.ipParams.Changed());
}

// The disks read again after a change on the device (invalid disks deleted, the RAID
// dialog): a refused read leaves an edit not yet saved to the next save.
TEST_F(DeviceConfigLogicTest, AFailedDiskRereadKeepsTheUnsavedEdit)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    auto pData = VisitPage(userID, &CDeviceConfigReader::ReadHDD);
    ASSERT_TRUE(pData->disks.valid);
    const ConfigBlock<DiskTable::kBytes> asRead = pData->disks.read;
    const std::uint8_t attribute = U8(pData->disks.W(), DiskTable::Entry(0) + DiskTable::kAttribute);
    SetU8(pData->disks.W(), DiskTable::Entry(0) + DiskTable::kAttribute, attribute == 1 ? 2 : 1);
    ASSERT_TRUE(pData->disks.Changed());
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1054", DLK_ERR_NO_RIGHT, 1));
    CDeviceConfigReader::RereadDisks(userID, *pData);
    EXPECT_TRUE(pData->disks.Changed());
    EXPECT_EQ(pData->disks.read, asRead);
    // Answered, the device's table is the as-read copy again.
    CDeviceConfigReader::RereadDisks(userID, *pData);
    EXPECT_FALSE(pData->disks.Changed());
}

TEST_F(DeviceConfigLogicTest, ARefusedNetworkRecordIsNoSourceForTheOtherPortRecords)
{
    // A two-port recorder that refuses its network record but gives the one of each port.
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-H", "get:1000", DLK_ERR_NO_RIGHT, -1));
    auto pData = VisitPage(userID, &CDeviceConfigReader::ReadNetwork);
    CDeviceConfigReader::ReadGeneral(userID, *pData);
    ASSERT_FALSE(pData->net.valid);
    ASSERT_TRUE(pData->multiNet.valid);
    EXPECT_EQ(pData->pageReadErrors[DEVICE_PAGE_NETWORK], 0u);
    const auto ports = Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork);
    ASSERT_EQ(IPv4(ports.data(), MultiNetRecord::Entry(0) + NicEntry::kDns1), "8.8.8.8");

    // The General page renamed, the Network page shown and collected as it came.
    CDeviceConfigLogic logic(*pData);
    tagGeneralValues general = logic.General();
    general.name = "Lobby-Main";
    logic.SetGeneral(general);
    const tagWorkModeView view = logic.WorkModeView(logic.DeviceWorkMode());
    ASSERT_EQ(view.mode, 2);
    logic.SetNetwork(NetworkAsShown(logic, view));

    tagSavePlan plan = Plan(DEVICE_PAGE_GENERAL);
    plan.visited[DEVICE_PAGE_NETWORK] = true;
    const int portWrites = Calls("DVR-H", "set:1162");
    const tagSaveReport report = CDeviceConfigSaver::Save(userID, *pData, plan);
    EXPECT_EQ(report.writes, 1);
    EXPECT_EQ(report.results.network, 0);
    EXPECT_FALSE(report.rebootNeeded);
    EXPECT_EQ(Calls("DVR-H", "set:1162"), portWrites);
    EXPECT_EQ(Stored<MultiNetRecord::kBytes>(DeviceRecord::MultiNetwork), ports);
    EXPECT_EQ(Text(Stored<DeviceParams::kBytes>(DeviceRecord::DeviceParameters).data(),
                   DeviceParams::kName, 32),
              "Lobby-Main");
}

TEST_F(DeviceConfigLogicTest, ARefusedChannelSaveKeepsTheEditsForTheNextTry)
{
    const int userID = LoginSite("NVR-C");
    ASSERT_GE(userID, 0);
    tagDeviceConfigData data(Types());
    ASSERT_EQ(CDeviceConfigReader::ReadOpening(userID, data), 0);
    // The first camera moves to another port.
    SetU16(data.ipParams.W(), IPParams::Device(0) + IPDevice::kPort, 8123);
    const auto edited = data.ipParams.work;
    ASSERT_TRUE(data.ipParams.Changed());
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-C", "set:1063", DLK_ERR_NO_RIGHT, 1));
    const int reads = Calls("NVR-C", "get:1062");
    tagSaveReport refused;
    CDeviceConfigSaver::SaveChannelsAndReread(userID, data, refused);
    EXPECT_TRUE(refused.ipChannelsFailed);
    EXPECT_EQ(Calls("NVR-C", "get:1062"), reads);
    EXPECT_EQ(data.ipParams.work, edited);
    EXPECT_TRUE(data.ipParams.Changed());

    // Taken on the next try, then read back.
    tagSaveReport taken;
    CDeviceConfigSaver::SaveChannelsAndReread(userID, data, taken);
    EXPECT_FALSE(taken.ipChannelsFailed);
    EXPECT_EQ(Calls("NVR-C", "get:1062"), reads + 1);
    EXPECT_FALSE(data.ipParams.Changed());
    EXPECT_EQ(U16(data.ipParams.W(), IPParams::Device(0) + IPDevice::kPort), 8123);
}

TEST_F(DeviceConfigLogicTest, AnAlarmScheduleTakenFromAStoredTemplateFindsItAgain)
{
    CRecordScheduleStore store(m_context.Context());
    // The alarm block's day and business-day templates, as the shipped database holds them.
    for (int number : {44, 45}) {
        IScheduleTemplate* pTemplate = store.GetTemplate(number);
        ASSERT_NE(pTemplate, nullptr);
        ScheduleMap chosen;
        for (int day = 0; day < 7; ++day) {
            std::vector<tagScheduleTimeSpan> spans;
            pTemplate->GetDay(spans, day);
            for (const tagScheduleTimeSpan& span : spans)
                chosen[day].push_back(ScheduleGrid::SpanToSegment(span));
        }
        // Written to the device, read back on reopening.
        ConfigBlock<AlarmInBlock::kBytes> block{};
        CDeviceScheduleConvert::FromEditor(chosen, block.data(), AlarmInBlock::kSchedule, nullptr, 0);
        const ScheduleMap reread =
            CDeviceScheduleConvert::ToEditor(block.data(), AlarmInBlock::kSchedule, nullptr, 0);
        EXPECT_EQ(store.FindTemplate(ScheduleGrid::ScheduleToSpans(reread), 44, 11, 0), number);
    }
}

TEST_F(DeviceConfigLogicTest, ARecorderWithoutTheNewerChannelRecordListsItsCamerasFromTheOlder)
{
    const int userID = LoginSite("NVR-C");
    ASSERT_GE(userID, 0);
    // The older record as the recorder holds it: cameras behind links 1 and 3.
    ConfigBlock<IPParamsV31::kBytes> older{};
    for (int link : {0, 2})
        SetU8(older.data(), IPParamsV31::kLinks + IPParamsV31::kLinkBytes * std::size_t(link)
                                + IPParamsV31::kLinkDevice,
              std::uint8_t(link + 1));
    ASSERT_NE(DLK_SetDVRConfig(userID, 1061, 0, older.data(), std::uint32_t(older.size())), 0);
    ASSERT_TRUE(Site().Simulator().SetFault("NVR-C", "get:1062", DLK_ERR_NOT_SUPPORTED, -1));
    tagDeviceConfigData data(Types());
    ASSERT_EQ(CDeviceConfigReader::ReadOpening(userID, data), 0);
    EXPECT_FALSE(data.ipParamsRead);
    ASSERT_TRUE(data.ipParamsV31Read);
    QStringList rows;
    for (const CRemoteUserEdit::Channel& channel : CRemoteUserEdit::Channels(0, nullptr, data.ipParamsV31.data()))
        rows << channel.text + "=" + QString::number(channel.index);
    EXPECT_EQ(rows, QStringList({"IP Camera 01=32", "IP Camera 03=34"}));

    // A device that gives the newer record is not asked for the older one.
    Site().Simulator().ClearFaults("NVR-C");
    const int reads = Calls("NVR-C", "get:1060");
    tagDeviceConfigData newer(Types());
    ASSERT_EQ(CDeviceConfigReader::ReadOpening(userID, newer), 0);
    EXPECT_TRUE(newer.ipParamsRead);
    EXPECT_FALSE(newer.ipParamsV31Read);
    EXPECT_EQ(Calls("NVR-C", "get:1060"), reads);
}

// A page read again beside the operator's edits (after a save whose end was unknown): every
// record the device answered gives only its as-read copy, the working copy the operator
// edited (in the page or a service dialog) stays; read to show what the device holds (after
// a reset), both copies are the device's.
TEST_F(DeviceConfigLogicTest, APageReadAgainBesideTheEditsReplacesOnlyTheCopiesAsRead)
{
    struct Record
    {
        const char* name;
        DeviceConfigPage page;
        // The record's working copy, its copy as read and whether it was read.
        std::function<std::tuple<std::uint8_t*, std::uint8_t*, bool*>(tagDeviceConfigData&)>
            copies;
    };
    const auto pairOf = [](auto member) {
        return [member](tagDeviceConfigData& data) {
            auto& pair = member(data);
            return std::make_tuple(pair.work.data(), pair.read.data(), &pair.valid);
        };
    };
    using D = tagDeviceConfigData;
    const Record records[] = {
        {"device parameters", DEVICE_PAGE_GENERAL, pairOf([](D& d) -> auto& { return d.deviceParams; })},
        {"scale", DEVICE_PAGE_GENERAL, pairOf([](D& d) -> auto& { return d.scale; })},
        {"IP channels", DEVICE_PAGE_CHANNELS, pairOf([](D& d) -> auto& { return d.ipParams; })},
        {"network", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.net; })},
        {"PPPoE", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.pppoe; })},
        {"e-mail", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.email; })},
        {"NTP", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.ntp; })},
        {"DDNS", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.ddns; })},
        {"FTP", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.ftp; })},
        {"UPnP", DEVICE_PAGE_NETWORK, pairOf([](D& d) -> auto& { return d.upnp; })},
        {"alarm input", DEVICE_PAGE_ALARM, pairOf([](D& d) -> auto& { return d.alarmIn[3]; })},
        {"alarm input schedule", DEVICE_PAGE_ALARM,
         pairOf([](D& d) -> auto& { return d.alarmInHoliday[3]; })},
        {"users", DEVICE_PAGE_USER, pairOf([](D& d) -> auto& { return d.users; })},
        {"network disks", DEVICE_PAGE_HDD, pairOf([](D& d) -> auto& { return d.netDisks; })},
        {"disk groups", DEVICE_PAGE_HDD, pairOf([](D& d) -> auto& { return d.diskGroups; })},
        {"quota", DEVICE_PAGE_HDD, pairOf([](D& d) -> auto& { return d.quotas[5]; })},
        {"exceptions", DEVICE_PAGE_EXCEPTION, pairOf([](D& d) -> auto& { return d.exceptions; })},
    };
    struct Read
    {
        PageCopies copies;
        bool answered; // the device gave the record at the read
        std::uint8_t work;
        std::uint8_t read;
    };
    const Read reads[] = {
        {PageCopies::AsReadOnly, true, 0xE1, 0x0D},
        {PageCopies::AsReadOnly, false, 0xE1, 0x01},
        {PageCopies::Both, true, 0x0D, 0x0D},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.name);
        for (const Read& read : reads) {
            tagDeviceConfigData dialog(Types());
            tagDeviceConfigData device(Types());
            auto [edited, asRead, wasRead] = r.copies(dialog);
            *wasRead = true;
            edited[0] = 0xE1; // the operator's edit
            asRead[0] = 0x01;
            auto [held, heldRead, answered] = r.copies(device);
            *answered = read.answered;
            held[0] = 0x0D; // what the device holds
            heldRead[0] = 0x0D;
            TakePageReadAgain(dialog, device, r.page, read.copies);
            EXPECT_EQ(edited[0], read.work) << int(read.copies) << read.answered;
            EXPECT_EQ(asRead[0], read.read) << int(read.copies) << read.answered;
        }
    }
}

TEST(DeviceConfigDiskGroups, GroupsFollowTheDisksSortedWithinSixteenSlots)
{
    ConfigBlock<DiskTable::kBytes> disks{};
    ConfigBlock<DiskGroupTable::kBytes> groups{};
    const auto setDisk = [&disks](int entry, std::uint32_t group) {
        SetU32(disks.data(), DiskTable::Entry(entry) + DiskTable::kNumber, std::uint32_t(entry));
        SetU32(disks.data(), DiskTable::Entry(entry) + DiskTable::kGroup, group);
    };
    const auto slot = [&groups](int index) {
        return U32(groups.data(), DiskGroupTable::Slot(index) + DiskGroupTable::kNumber);
    };
    SetU32(disks.data(), DiskTable::kCount, 3);
    setDisk(0, 2);
    setDisk(1, 2);
    setDisk(2, 5);
    SetU32(groups.data(), DiskGroupTable::Slot(0) + DiskGroupTable::kNumber, 5);
    SetU8(groups.data(), DiskGroupTable::Slot(0) + DiskGroupTable::kChannels, 1);
    SetU32(groups.data(), DiskGroupTable::Slot(3) + DiskGroupTable::kNumber, 9); // no disk
    UpdateDiskGroups(disks, groups);
    EXPECT_EQ(slot(0), 2u);
    EXPECT_EQ(slot(1), 5u);
    EXPECT_EQ(slot(2), 0u);
    EXPECT_EQ(U32(groups.data(), DiskGroupTable::kCount), 2u);
    // Slot 5's channel switches moved with it.
    EXPECT_EQ(U8(groups.data(), DiskGroupTable::Slot(1) + DiskGroupTable::kChannels), 1);
    EXPECT_EQ(U8(groups.data(), DiskGroupTable::Slot(0) + DiskGroupTable::kChannels), 0);

    // Sixteen groups in use: a seventeenth has no slot.
    SetU32(disks.data(), DiskTable::kCount, 17);
    for (int entry = 0; entry < 17; ++entry)
        setDisk(entry, std::uint32_t(entry + 1));
    UpdateDiskGroups(disks, groups);
    EXPECT_EQ(U32(groups.data(), DiskGroupTable::kCount), 16u);
    for (int index = 0; index < 16; ++index)
        EXPECT_EQ(slot(index), std::uint32_t(index + 1));
}

TEST(DeviceConfigSchedule, TheEndOfTheDayTravelsAs2359AndComesBackAs24)
{
    ConfigBlock<AlarmInBlock::kBytes> block{};
    CDeviceScheduleConvert::SetAllDay(block.data(), AlarmInBlock::kSchedule);
    ConfigBlock<HolidayBlock::kBytes> holiday{};
    holiday[HolidayBlock::kSegments] = 9;
    holiday[HolidayBlock::kSegments + 2] = 17;
    holiday[HolidayBlock::kSegments + 3] = 30;
    const ScheduleMap schedule = CDeviceScheduleConvert::ToEditor(
        block.data(), AlarmInBlock::kSchedule, holiday.data(), HolidayBlock::kSegments);
    ASSERT_EQ(schedule.size(), 8u);
    EXPECT_EQ(schedule.at(0).size(), 8u);
    EXPECT_EQ(schedule.at(0)[0].GetStartTime(), QTime(0, 0));
    EXPECT_EQ(schedule.at(0)[0].GetEndTime(), QTime(23, 59, 59));
    EXPECT_EQ(schedule.at(7)[0].GetEndTime(), QTime(17, 30));

    ConfigBlock<AlarmInBlock::kBytes> back{};
    ConfigBlock<HolidayBlock::kBytes> holidayBack{};
    CDeviceScheduleConvert::FromEditor(schedule, back.data(), AlarmInBlock::kSchedule,
                                       holidayBack.data(), HolidayBlock::kSegments);
    EXPECT_EQ(back, block);
    EXPECT_EQ(holidayBack, holiday);
    // More than eight segments a day: the first eight are kept.
    ScheduleMap busy;
    for (int hour = 0; hour < 10; ++hour)
        busy[1].emplace_back(QTime(hour, 0), QTime(hour, 30), 7);
    CDeviceScheduleConvert::FromEditor(busy, back.data(), AlarmInBlock::kSchedule, nullptr, 0);
    EXPECT_EQ(back[AlarmInBlock::kSchedule + Schedule::kDayBytes + 7 * 4], 7);
    EXPECT_EQ(back[AlarmInBlock::kSchedule + 2 * Schedule::kDayBytes], 0);
}

TEST(DeviceConfigHoliday, AnEnabledHolidayMayNotOverlapAnotherOfItsKind)
{
    VanticTest::CTestContexts contexts;
    CHolidayTempModel model(contexts.Ui(), -1, nullptr);
    CHolidayTempModel::Table table{};
    const auto byDay = [](int year, int month, int from, int to) {
        CHolidayTempModel::Entry entry{};
        SetU8(entry.data(), HolidayTable::kEnable, 1);
        SetU8(entry.data(), HolidayTable::kMode, 2);
        SetU16(entry.data(), HolidayTable::kDate, std::uint16_t(year));
        SetU8(entry.data(), HolidayTable::kDate + 2, std::uint8_t(month));
        SetU8(entry.data(), HolidayTable::kDate + 3, std::uint8_t(from));
        SetU16(entry.data(), HolidayTable::kDate + 4, std::uint16_t(year));
        SetU8(entry.data(), HolidayTable::kDate + 6, std::uint8_t(month));
        SetU8(entry.data(), HolidayTable::kDate + 7, std::uint8_t(to));
        return entry;
    };
    model.SetTable(table, true);
    ASSERT_TRUE(model.SetHoliday(0, byDay(2024, 12, 24, 26)));
    EXPECT_FALSE(model.SetHoliday(1, byDay(2024, 12, 26, 31)));
    EXPECT_TRUE(model.SetHoliday(1, byDay(2024, 12, 27, 31)));
    // An entry may move within its own days.
    EXPECT_TRUE(model.SetHoliday(0, byDay(2024, 12, 23, 26)));
    EXPECT_TRUE(model.Changed());
    EXPECT_EQ(model.rowCount(), HolidayTable::kEntryCount);
}

TEST(DeviceConfigLogTexts, TypesHaveTheirTextsAndUnknownCodesNone)
{
    const CRemoteLogTrans texts;
    EXPECT_EQ(texts.GetMajorTypeText(3), "Operation");
    EXPECT_EQ(texts.GetMinorTypeText(4, 162), "SMART Information");
    EXPECT_EQ(texts.GetMinorTypeText(3, 112), "Remote Login");
    EXPECT_EQ(texts.GetMinorTypeText(2, 44), QString());
    EXPECT_EQ(texts.GetTimeText(2024, 3, 9, 7, 5, 0), "2024-03-09 07:05:00");
}

TEST(DeviceConfigLogFile, RowsAreCopiedAtTheStartAndAFileThatCannotBeMadeIsReported)
{
    QStandardItemModel model(2, 9);
    model.setData(model.index(0, 1), "2024-03-09 07:05:00");
    model.setData(model.index(1, 8), "Disk <1> & more");
    QTemporaryDir folder;
    CRemoteLogWriteThread writer;
    // The results as the test's thread takes them: a QSignalSpy would record them on the
    // writer's thread, beside the test reading its list.
    QObject context;
    QList<int> results;
    const auto follow = [&context, &results](CRemoteLogWriteThread& thread) {
        QObject::connect(&thread, &CRemoteLogWriteThread::SendWriteOver, &context,
                         [&results](int result) { results.append(result); });
    };
    follow(writer);
    writer.SetParam(folder.filePath("log.xml"), &model);
    model.removeRows(0, 2); // the table may change meanwhile
    writer.start();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return results.size() == 1; }, 5000));
    EXPECT_EQ(results.at(0), CRemoteLogWriteThread::Written);
    QFile file(folder.filePath("log.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    EXPECT_EQ(xml.count("<Log>"), 2);
    EXPECT_TRUE(xml.contains("Disk &lt;1&gt; &amp; more"));
    writer.wait();

    CRemoteLogWriteThread nowhere;
    follow(nowhere);
    nowhere.SetParam(folder.filePath("missing/folder/log.xml"), &model);
    nowhere.start();
    ASSERT_TRUE(VanticTest::WaitUntil([&] { return results.size() == 2; }, 5000));
    EXPECT_EQ(results.at(1), CRemoteLogWriteThread::OpenFailed);
    nowhere.wait();
}

} // namespace
