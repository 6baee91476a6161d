#include "ui/ClientConfig/ErrorTextMgr.h"

#include "module/Public/ErrorCode.h"
#include "module/Public/Singleton.h"

#include <gtest/gtest.h>

#include <QString>

using namespace Vantic;

namespace {

CErrorTextMgr* Texts()
{
    return CErrorTextMgr::GetInstance();
}

struct MessageCase
{
    int module;
    int library;
    int32_t number;
    const char* expected;
};

} // namespace

TEST(ErrorTextTest, MessagesByModuleLibraryAndNumber)
{
    const MessageCase cases[] = {
        {2, 0, 65793, "Error code is 65793. Device not logged in."},
        {4, 1, 7, "Error code is 7. (Failed to connect to the device.)"},
        // No row in the device-library table: the sentence alone, no "()".
        {4, 1, 51, "Error code is 51."},
        {3, 5, 3, "Error code is 3."},
        {5, 0, 1, "Error code is 1."},
        {7, 0, 1, "Error code is 1."},
        {9, 0, 1, "Error code is 1."},
        {10, 0, 1, "Error code is 1."},
        // The database table serves module 1 and library 4 under any module.
        {1, 0, 65538, "Error code is 65538. Import the databse field!"},
        {3, 4, 65538, "Error code is 65538. Import the databse field!"},
        // Negative numbers print unsigned.
        {3, 8, -10, "Error code is 4294967286. The disk is full."},
        {4, 1, -1, "Error code is 4294967295."},
        {3, 2, 2, "Error code is 2."},
        {3, 2, 7, "Error code is 7. (The number of registration connections or the number of  "
                  "preview connections exceeds the maximum number of SDK supports.)"},
        {2, 3, 203, "Error code is 203. (The database is locked.)"},
        {3, 0, 48, "Error code is 48. DVR device is offline."},
        // A search that reached its limits says which.
        {3, 0, 27, "Error code is 27. The device did not finish the search in time."},
        {3, 0, 28, "Error code is 28. The search stopped at the most entries the client takes."},
        {3, 0, 29, "Error code is 29."},
        {4, 0, 33, "Error code is 33. Device does not have picture capability set."},
        {4, 0, 15, "Error code is 15."},
        {6, 0, 3, "Error code is 3. Send email failed."},
        {2, 0, 0x90102, "Error code is 590082. Delete the download/clip file failed!"},
        {2, 0, 0x10109, "Error code is 65801."},
        {2, 10, 7, "Error code is 7."},
        {2, 0xFFFF, 7, "Error code is 7."},
    };
    for (const MessageCase& c : cases) {
        const uint32_t kind = static_cast<uint32_t>(MakeErrorKind(c.module, c.library));
        EXPECT_EQ(Texts()->GetErrorText(kind, c.number), QString::fromUtf8(c.expected))
            << "module " << c.module << " library " << c.library << " number " << c.number;
    }
}

TEST(ErrorTextTest, DeviceLibraryRowsAreExactlyTheListedNumbers)
{
    auto hasRow = [](int number) {
        return (number >= 1 && number <= 50) || (number >= 52 && number <= 64) || number == 66
               || (number >= 69 && number <= 83) || number == 87 || number == 90
               || (number >= 200 && number <= 240) || number == 401;
    };
    int rows = 0;
    for (int number = -5; number <= 450; ++number) {
        const QString text = Texts()->GetDeviceLibErrorText(number);
        EXPECT_EQ(!text.isEmpty(), hasRow(number)) << number;
        if (!text.isEmpty()) {
            ++rows;
            EXPECT_TRUE(text.startsWith('(') && text.endsWith(')')) << number;
        }
    }
    EXPECT_EQ(rows, 123);
    EXPECT_EQ(Texts()->GetDeviceLibErrorText(2), Texts()->GetDeviceLibErrorText(13));
    EXPECT_EQ(Texts()->GetDeviceLibErrorText(236), Texts()->GetDeviceLibErrorText(238));
    EXPECT_EQ(Texts()->GetDeviceLibErrorText(31),
              "(Device is doing voice talk  with other client software.)");
    // The library's one number for a device error it does not know.
    EXPECT_EQ(Texts()->GetDeviceLibErrorText(90),
              "(The device reported an error unknown to the client.)");
}

TEST(ErrorTextTest, UserInterfaceCodesAndSummaries)
{
    EXPECT_EQ(Texts()->GetUIErrorText(1), "This name already exist.");
    EXPECT_EQ(Texts()->GetUIErrorText(1001), "Can not get enable decode channel!");
    EXPECT_TRUE(Texts()->GetUIErrorText(0).isEmpty());
    EXPECT_TRUE(Texts()->GetUIErrorText(4).isEmpty());
    EXPECT_EQ(Texts()->GetModuleSummary(5), "Some errors occur in Tvwall module");
    EXPECT_TRUE(Texts()->GetModuleSummary(7).isEmpty());
}
