#include "DecoderFixture.h"

#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"
#include "module/InfoMgr/DecoderMgr/DisplayResolutionTable.h"
#include "module/Public/ErrorCode.h"

#include <QJsonArray>
#include <QJsonObject>

#include <string>

using namespace Vantic;
using VanticTest::CDecoderTest;
using VanticTest::FollowStates;

namespace {

uint64_t DecoderError(int library, int number)
{
    return MakeErrorCode(ERROR_MODULE_INFOMGR, library, number);
}

struct tagOutputLayout
{
    std::vector<int> numbers;
    std::vector<int> types;
    std::vector<std::string> names;
};

tagOutputLayout LayoutOf(const CHandle<CDecoder>& hDecoder)
{
    std::vector<CHandle<CDecOutput>> outputs;
    hDecoder->GetOutputs(outputs);
    tagOutputLayout layout;
    for (const CHandle<CDecOutput>& hOutput : outputs) {
        layout.numbers.push_back(hOutput->GetDecOutputInfo()->OutputNo);
        layout.types.push_back(hOutput->GetDecOutputInfo()->OutputType);
        layout.names.push_back(hOutput->GetDecOutputInfo()->Name);
    }
    return layout;
}

tagDecoderData StoredRow(int lsh)
{
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::Select(rows);
    for (const tagDecoderData& row : rows) {
        if (row.LSH == lsh)
            return row;
    }
    return tagDecoderData();
}

} // namespace

class DecoderLoginTest : public CDecoderTest
{
};

TEST_F(DecoderLoginTest, EachKindLogsInWithItsOutputsAndDecodeChannels)
{
    struct tagCase
    {
        const char* device;
        int kind;
        std::vector<int> numbers;
        std::vector<int> types;
        std::vector<std::string> names;
        int decodeChannels;
        int startDecodeChannel;
    };
    const std::vector<tagCase> cases = {
        {"DEC-28", DECODER_KIND_28, {1, 2, 9, 10, 11, 12, 25}, {1, 1, 0, 0, 0, 0, 2},
         {"01", "02", "01", "02", "03", "04", "01"}, 4, 1},
        {"DEC-27-4", DECODER_KIND_27_FOUR_BNC, {1, 2, 9, 10, 11, 12}, {1, 1, 0, 0, 0, 0},
         {"01", "02", "01", "02", "03", "04"}, 8, 1},
        {"DEC-27-1", DECODER_KIND_27_ONE_BNC, {9}, {0}, {"01"}, 4, 1},
        {"DEC-27-8", DECODER_KIND_27_EIGHT_BNC, {1, 9, 10, 11, 12, 13, 14, 15, 16},
         {1, 0, 0, 0, 0, 0, 0, 0, 0}, {"01", "01", "02", "03", "04", "05", "06", "07", "08"},
         16, 1},
        // Two BNC outputs fit no kind of type 27: the kind stays unclassified.
        {"DEC-27-2", DECODER_KIND_NONE, {9, 10}, {0, 0}, {"01", "02"}, 2, 1},
        {"DEC-29", DECODER_KIND_29_ONE_BNC, {1, 9, 29}, {1, 0, 3}, {"01", "01", "01"}, 4, 1},
        {"DEC-201", DECODER_KIND_MULTI_INTERFACE, {1, 2, 3, 4}, {0, 0, 4, 4},
         {"01", "02", "01", "02"}, 10, 1},
        // Answers neither ability: as many BNC outputs and decode channels as channels.
        {"DEC-20", DECODER_KIND_NONE, {9, 10}, {0, 0}, {"01", "02"}, 2, 3},
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(c.device);
        CHandle<CDecoder> hDecoder = AddSiteDecoder(c.device);
        ASSERT_FALSE(hDecoder.Empty());
        ASSERT_TRUE(hDecoder->Login()) << hDecoder->GetErrorCode();
        EXPECT_EQ(hDecoder->GetDecoderKind(), c.kind);
        const tagOutputLayout layout = LayoutOf(hDecoder);
        EXPECT_EQ(layout.numbers, c.numbers);
        EXPECT_EQ(layout.types, c.types);
        EXPECT_EQ(layout.names, c.names);
        EXPECT_EQ(hDecoder->GetDecChanCount(), c.decodeChannels);
        EXPECT_EQ(hDecoder->GetStartDecChannel(), c.startDecodeChannel);

        std::vector<tagDecoderOutputData> rows;
        CDecoderOutputDataProcess::SelectByDecoderLSH(rows, hDecoder->GetDecoderInfo()->LSH);
        EXPECT_EQ(rows.size(), c.numbers.size());
        const tagDecoderData stored = StoredRow(hDecoder->GetDecoderInfo()->LSH);
        EXPECT_EQ(stored.BNCOutputNum + stored.VGAOutputNum + stored.HDMIOutputNum
                      + stored.DVIOutputNum,
                  static_cast<int>(c.numbers.size()));
        EXPECT_STREQ(stored.Identifier, hDecoder->GetDecoderInfo()->Identifier);
    }
}

TEST_F(DecoderLoginTest, CapabilitiesComeFromTheAbilityRecord)
{
    CHandle<CDecoder> hDecoder = AddSiteDecoder("DEC-29");
    ASSERT_TRUE(hDecoder->Login());
    // The simulator flags every third resolution index.
    EXPECT_EQ(hDecoder->GetOutput(0)->GetResolutionList(), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_TRUE(hDecoder->GetOutput(1)->GetResolutionList().empty());
    EXPECT_EQ(hDecoder->GetOutput(2)->GetResolutionList(), (std::vector<int>{24, 27, 30, 33}));
    EXPECT_EQ(hDecoder->GetOutput(0)->GetDivisions(), (std::vector<int>{1, 4, 9, 16}));

    CHandle<CDecoder> hMulti = AddSiteDecoder("DEC-201");
    ASSERT_TRUE(hMulti->Login());
    CHandle<CDecOutput> hBnc = hMulti->GetOutput(1);
    EXPECT_EQ(hBnc->GetDecChannelList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(hBnc->GetPreferredDecChannel(), 1);
    EXPECT_TRUE(hBnc->GetResolutionList().empty());
    CHandle<CDecOutput> hDisplay = hMulti->GetOutput(3);
    EXPECT_EQ(hDisplay->GetDecChannelList(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    // Output 1 of an entry with first channel 2, 8 channels and 2 outputs.
    EXPECT_EQ(hDisplay->GetPreferredDecChannel(), 6);
    EXPECT_EQ(hMulti->GetOutput(2)->GetPreferredDecChannel(), 2);
    EXPECT_EQ(hDisplay->GetResolutionList(),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(hDisplay->GetInterfaceList(), (std::vector<int>{1, 4}));
    EXPECT_EQ(hDisplay->GetResolutions(DISPLAY_INTERFACE_HDMI), (std::vector<int>{10}));
}

TEST_F(DecoderLoginTest, EachOutputTakesItsOwnDivisionsResolutionsAndInterfaces)
{
    struct tagOutputCase
    {
        int outputNo;
        std::vector<int> divisions;
        std::vector<int> resolutions;
        std::vector<int> interfaces;
    };
    struct tagCase
    {
        const char* device;
        std::vector<tagOutputCase> outputs;
    };
    const std::vector<tagCase> cases = {
        // VGA 1 and 2, BNC 9 and 10 (one shared list), HDMI 25, DVI 29 (the decoder's
        // list); each display kind takes the flags of its own index range.
        {"DEC-28-CUSTOM",
         {{1, {1, 4, 9}, {2, 6}, {}},
          {2, {4}, {2, 6}, {}},
          {9, {1, 4}, {}, {}},
          {10, {1, 4}, {}, {}},
          {25, {1, 4, 16}, {13}, {}},
          {29, {1, 6}, {25}, {}}}},
        // One BNC entry, then a display entry whose second output has no list of its own.
        {"DEC-201-CUSTOM",
         {{1, {1, 4}, {}, {}},
          {2, {1, 4, 9, 16}, {1, 13, 25, 37}, {2, 8, 16}},
          {3, {1, 4, 9, 16}, {1, 13, 25, 37}, {2, 8, 16}}}},
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(c.device);
        CHandle<CDecoder> hDecoder = AddSiteDecoder(c.device);
        ASSERT_TRUE(hDecoder->Login()) << hDecoder->GetErrorCode();
        ASSERT_EQ(hDecoder->GetOutputCount(), static_cast<int>(c.outputs.size()));
        for (int i = 0; i < hDecoder->GetOutputCount(); ++i) {
            const tagOutputCase& expected = c.outputs[static_cast<size_t>(i)];
            CHandle<CDecOutput> hOutput = hDecoder->GetOutput(i);
            SCOPED_TRACE(expected.outputNo);
            EXPECT_EQ(hOutput->GetDecOutputInfo()->OutputNo, expected.outputNo);
            EXPECT_EQ(hOutput->GetDivisions(), expected.divisions);
            EXPECT_EQ(hOutput->GetResolutionList(), expected.resolutions);
            EXPECT_EQ(hOutput->GetInterfaceList(), expected.interfaces);
        }
    }

    // The divisions are kept with the outputs: a reload offers the same before any login.
    CHandle<CDecoder> hDecoder = Mgr()->GetDecoderByName("DEC-28-CUSTOM");
    const int lsh = hDecoder->GetDecoderInfo()->LSH;
    Mgr()->ReleaseDecoders();
    Mgr()->LoadDecoders();
    hDecoder = Mgr()->GetDecoderByLSH(lsh);
    ASSERT_EQ(hDecoder->GetOutputCount(), 6);
    EXPECT_EQ(hDecoder->GetOutput(4)->GetDivisions(), (std::vector<int>{1, 4, 16}));
    EXPECT_TRUE(hDecoder->GetOutput(4)->GetResolutionList().empty());

    // A division is set only where the output offers it, and is stored.
    CHandle<CDecOutput> hSecondVga = hDecoder->GetOutput(1);
    hSecondVga->SetDivideType(4);
    hSecondVga->SetDivideType(9);
    EXPECT_EQ(hSecondVga->GetDecOutputInfo()->DivideType, 4);
    std::vector<tagDecoderOutputData> rows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rows, lsh);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].DivideType, 4);
}

TEST_F(DecoderLoginTest, IPServerLoginAsksTheServerByNameOrSerial)
{
    struct tagCase
    {
        const char* name;
        const char* serial;
        const char* device;
    };
    // The IP server knows a decoder by its name or by its serial number.
    const tagCase cases[] = {
        {"DEC-29", "", "DEC-29"},
        {"Wall left", "TDEC0028", "DEC-28"},
    };
    for (const tagCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHandle<CDecoder> hDecoder = Mgr()->AddDecoderByIPServer(
            c.name, Port(c.device), "admin", "12345", "127.0.0.1", c.serial);
        ASSERT_FALSE(hDecoder.Empty());
        EXPECT_STREQ(hDecoder->GetDecoderInfo()->Address, "");
        ASSERT_TRUE(hDecoder->Login()) << hDecoder->GetErrorCode();
        EXPECT_STREQ(hDecoder->GetDecoderInfo()->Address, Site().Address());
        EXPECT_GT(hDecoder->GetOutputCount(), 0);
        EXPECT_STREQ(StoredRow(hDecoder->GetDecoderInfo()->LSH).Address, Site().Address());
    }

    // Neither known: the server's refusal, and no login.
    CHandle<CDecoder> hUnknown = Mgr()->AddDecoderByIPServer(
        "Nobody", Port("DEC-29"), "admin", "12345", "127.0.0.1", "NOSUCHSERIAL");
    EXPECT_FALSE(hUnknown->Login());
    EXPECT_EQ(hUnknown->GetErrorCode(),
              DecoderError(ERROR_LIBRARY_DEVLINK, static_cast<int>(DLK_ERR_RESOLVE)));
    EXPECT_FALSE(hUnknown->IsLogin());
}

TEST_F(DecoderLoginTest, LoginAndLogoutNotifyOnlyOnChange)
{
    CHandle<CDecoder> hDecoder = AddSiteDecoder("DEC-28");
    auto states = FollowStates(hDecoder);

    hDecoder->Logout();
    EXPECT_EQ(states->Take(), (std::vector<int>{DECODER_STATE_LOGOUT_BEGIN}));

    ASSERT_TRUE(hDecoder->Login());
    CHandle<CDecOutput> hOutput = hDecoder->GetOutput(0);
    std::vector<CHandle<CDecChannel>> channels;
    hDecoder->GetDecChannels(channels);
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_TRUE(hOutput->IsLogin());
    EXPECT_EQ(states->Take(), (std::vector<int>{DECODER_STATE_LOGIN}));

    EXPECT_TRUE(hDecoder->Login());
    EXPECT_TRUE(states->Take().empty());

    auto outputStates = FollowStates(hOutput);
    hDecoder->Logout();
    EXPECT_EQ(states->Take(),
              (std::vector<int>{DECODER_STATE_LOGOUT_BEGIN, DECODER_STATE_LOGOUT}));
    EXPECT_EQ(outputStates->Take(), (std::vector<int>{DEC_OUTPUT_STATE_LOGOUT}));
    EXPECT_FALSE(hDecoder->IsLogin());
    EXPECT_EQ(hDecoder->GetUserID(), -1);
    // Decode channels go with the login; outputs stay.
    EXPECT_TRUE(channels[0].Empty());
    EXPECT_EQ(hDecoder->GetDecChanCount(), 0);
    EXPECT_EQ(hDecoder->GetStartDecChannel(), 0);
    EXPECT_FALSE(hOutput.Empty());
    EXPECT_FALSE(hOutput->IsLogin());
}

TEST_F(DecoderLoginTest, LoginAllDecodersFailsWhenAnyLoginFails)
{
    // The refused decoder comes first: the good last login must not hide it.
    CHandle<CDecoder> hWrong =
        Mgr()->AddDecoder("Wrong", "127.0.0.1", Port("DEC-29"), "admin", "nope");
    CHandle<CDecoder> hGood = AddSiteDecoder("DEC-28");
    ASSERT_FALSE(hWrong.Empty());
    ASSERT_FALSE(hGood.Empty());
    EXPECT_FALSE(Mgr()->LoginAllDecoders());
    EXPECT_TRUE(hGood->IsLogin());

    Mgr()->DeleteDecoder(hWrong);
    EXPECT_TRUE(Mgr()->LoginAllDecoders());
}

TEST_F(DecoderLoginTest, RefusalsLeaveTheirErrorCodes)
{
    auto loginsOf = [](const char* device) {
        const QJsonArray devices = Site().Simulator().Status().value("devices").toArray();
        for (const QJsonValue& entry : devices) {
            if (entry.toObject().value("name").toString() == QLatin1String(device))
                return entry.toObject().value("logins").toInt();
        }
        return -1;
    };
    // Type 30 with the decoder ability record, and without any: both are refused and
    // their logins ended.
    for (const char* device : {"DEC-28-AS-30", "DEC-30"}) {
        SCOPED_TRACE(device);
        CHandle<CDecoder> hNotDecoder = AddSiteDecoder(device);
        EXPECT_FALSE(hNotDecoder->Login());
        EXPECT_EQ(hNotDecoder->GetErrorCode(),
                  DecoderError(ERROR_LIBRARY_MODULE, DECODER_ERROR_NOT_DECODER));
        EXPECT_FALSE(hNotDecoder->IsLogin());
        EXPECT_EQ(hNotDecoder->GetOutputCount(), 0);
        EXPECT_TRUE(VanticTest::WaitUntil([&] { return loginsOf(device) == 0; }));
    }

    CHandle<CDecoder> hFirst = AddSiteDecoder("DEC-28");
    ASSERT_TRUE(hFirst->Login());
    // The same device under another address text reports the same serial number.
    CHandle<CDecoder> hSecond =
        Mgr()->AddDecoder("Again", "localhost", Port("DEC-28"), "admin", "12345");
    ASSERT_FALSE(hSecond.Empty());
    EXPECT_FALSE(hSecond->Login());
    EXPECT_EQ(hSecond->GetErrorCode(), DecoderError(ERROR_LIBRARY_MODULE, DECODER_ERROR_EXISTS));
    EXPECT_FALSE(hSecond->IsLogin());

    CHandle<CDecoder> hWrongPassword =
        Mgr()->AddDecoder("Wrong", "127.0.0.1", Port("DEC-29"), "admin", "nope");
    EXPECT_FALSE(hWrongPassword->Login());
    EXPECT_EQ(hWrongPassword->GetErrorCode(),
              DecoderError(ERROR_LIBRARY_DEVLINK, static_cast<int>(DLK_ERR_PASSWORD)));

    CHandle<CDecoder> hNoName = Mgr()->AddDecoderByDomain("Nowhere", "no-such-host.invalid", 8000,
                                                          "admin", "12345");
    ASSERT_FALSE(hNoName.Empty());
    EXPECT_FALSE(hNoName->Login());
    EXPECT_EQ(hNoName->GetErrorCode(), DecoderError(ERROR_LIBRARY_MODULE, DECODER_ERROR_DNS));
}

TEST_F(DecoderLoginTest, OutputsSurviveAReloadAndAreRebuiltOnlyWhenCountsChange)
{
    CHandle<CDecoder> hDecoder = AddSiteDecoder("DEC-28");
    ASSERT_TRUE(hDecoder->Login());
    const int lsh = hDecoder->GetDecoderInfo()->LSH;
    hDecoder->GetOutput(0)->SetPosition(10, 20);
    const int firstOutputLSH = hDecoder->GetOutput(0)->GetDecOutputInfo()->LSH;

    Mgr()->ReleaseDecoders();
    EXPECT_TRUE(hDecoder.Empty());
    Mgr()->LoadDecoders();
    CHandle<CDecoder> hLoaded = Mgr()->GetDecoderByLSH(lsh);
    ASSERT_FALSE(hLoaded.Empty());
    ASSERT_EQ(hLoaded->GetOutputCount(), 7);
    EXPECT_FALSE(hLoaded->GetOutput(0)->IsLogin());
    EXPECT_EQ(hLoaded->GetOutput(0)->GetDecOutputInfo()->XPos, 10);

    // Same serial and counts: the same outputs, now logged in.
    ASSERT_TRUE(hLoaded->Login());
    EXPECT_EQ(hLoaded->GetOutput(0)->GetDecOutputInfo()->LSH, firstOutputLSH);
    EXPECT_TRUE(hLoaded->GetOutput(0)->IsLogin());
    hLoaded->Logout();

    // Rows that do not add up to the stored counts: no outputs until the next login.
    CDecoderOutputDataProcess::Delete(firstOutputLSH);
    Mgr()->ReleaseDecoders();
    Mgr()->LoadDecoders();
    hLoaded = Mgr()->GetDecoderByLSH(lsh);
    EXPECT_EQ(hLoaded->GetOutputCount(), 0);
    EXPECT_EQ(StoredRow(lsh).VGAOutputNum, 0);
    std::vector<tagDecoderOutputData> rows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rows, lsh);
    EXPECT_TRUE(rows.empty());
    ASSERT_TRUE(hLoaded->Login());
    EXPECT_EQ(hLoaded->GetOutputCount(), 7);
}

TEST_F(DecoderLoginTest, ManagerRefusesDuplicatesAndFindsDecoders)
{
    CHandle<CDecoder> hDecoder = AddSiteDecoder("DEC-28");
    ASSERT_FALSE(hDecoder.Empty());
    EXPECT_TRUE(Mgr()->AddDecoder("DEC-28", "10.0.0.1", 8000, "admin", "1").Empty());
    EXPECT_TRUE(Mgr()->AddDecoder("Other", "127.0.0.1", Port("DEC-28"), "admin", "1").Empty());
    EXPECT_TRUE(Mgr()->AddDecoder("Other", "10.0.0.1", 8000, "", "1").Empty());
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::Select(rows);
    EXPECT_EQ(rows.size(), 1u);

    ASSERT_TRUE(hDecoder->Login());
    EXPECT_EQ(Mgr()->GetDecoderByUserID(hDecoder->GetUserID()), hDecoder);
    EXPECT_EQ(Mgr()->GetDecoderBySerial("TDEC0028"), hDecoder);
    EXPECT_EQ(Mgr()->GetDecoderByName("DEC-28"), hDecoder);
    EXPECT_EQ(Mgr()->GetDecoderByAddress("127.0.0.1", Port("DEC-28")), hDecoder);
    EXPECT_TRUE(Mgr()->GetDecoderByAddress("", Port("DEC-28")).Empty());
    EXPECT_EQ(Mgr()->IndexOfDecoder(hDecoder), 0);

    // A logged-in decoder is not modified.
    EXPECT_FALSE(hDecoder->ModifyByAddress("New", "10.0.0.2", 8000, "admin", "12345"));
    EXPECT_STREQ(hDecoder->GetDecoderInfo()->Name, "DEC-28");
    hDecoder->Logout();
    CHandle<CDecoder> hOther = AddSiteDecoder("DEC-29");
    EXPECT_FALSE(hDecoder->ModifyByAddress("DEC-29", "10.0.0.2", 8000, "admin", "12345"));
    EXPECT_TRUE(hDecoder->ModifyByAddress("New", "10.0.0.2", 8000, "admin", "12345"));
    EXPECT_STREQ(StoredRow(hDecoder->GetDecoderInfo()->LSH).Name, "New");

    // Deleting empties every copy of the handle and the row.
    CHandle<CDecoder> hCopy = hOther;
    Mgr()->DeleteDecoder(hOther);
    EXPECT_TRUE(hCopy.Empty());
    rows.clear();
    CDecoderDataProcess::Select(rows);
    EXPECT_EQ(rows.size(), 1u);
    Mgr()->DeleteAllDecoders();
    EXPECT_TRUE(hDecoder.Empty());
    rows.clear();
    CDecoderDataProcess::Select(rows);
    EXPECT_TRUE(rows.empty());
}
