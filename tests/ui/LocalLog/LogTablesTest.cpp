/*
 * Pins the names, codes and order of the log types and their sub-types, which the models offer as
 * list items with the code under Qt::UserRole. The sub-type model rebuilds its rows when
 * OnLogTypeChanged passes a new type, and a combo box attached to it must follow.
 */
#include "ui/LocalLog/LogSubTypeModel.h"
#include "ui/LocalLog/LogTypeModel.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

QStringList Names(const QStandardItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.item(row)->text();
    return names;
}

QList<int> Codes(const QStandardItemModel& model)
{
    QList<int> codes;
    for (int row = 0; row < model.rowCount(); ++row)
        codes << model.item(row)->data(Qt::UserRole).toInt();
    return codes;
}

} // namespace

TEST(LogTables, TheThreeLogsAndTheirSubTypesCarryTheirExactNamesAndCodes)
{
    CLogTypeModel types;
    EXPECT_EQ(Names(types), QStringList({"Alarm Log", "Operation Log", "System Log"}));
    EXPECT_EQ(Codes(types), QList<int>({0, 1, 2}));
    EXPECT_TRUE(CLogTypeModel::GetTypeName(3).isEmpty());

    // A new model already holds the alarm sub-types, without a call to OnLogTypeChanged.
    CLogSubTypeModel subTypes;
    // Alarm log: 801 to 804 have names but are not offered.
    EXPECT_EQ(Codes(subTypes), QList<int>({-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 901, 902,
                                           903, 904, 905, 906, 907, 908, 909}));
    EXPECT_EQ(Names(subTypes).mid(0, 4),
              QStringList({"All", "Sensor Alarm", "HDD Full Alarm", "Video lost Alarm"}));
    // Row and code differ: "All" takes row 0 and the codes 11 and 12 are absent, so row 12 holds
    // code 13 and row 21 holds 909.
    EXPECT_EQ(subTypes.item(12)->text(), "Input/recording resolution mismatch Alarm");
    EXPECT_EQ(subTypes.item(12)->toolTip(), "Input/recording resolution mismatch Alarm");
    EXPECT_EQ(subTypes.item(21)->text(), "People Gathering Alarm");
    EXPECT_EQ(CLogSubTypeModel::GetAlarmSubTypeName(801), "Unknow Alarm");
    EXPECT_EQ(CLogSubTypeModel::GetAlarmSubTypeName(804), "Emergency Alarm");

    subTypes.OnLogTypeChanged(1);
    EXPECT_EQ(subTypes.rowCount(), 21);
    EXPECT_FALSE(Codes(subTypes).contains(7));
    EXPECT_FALSE(Codes(subTypes).contains(17));
    EXPECT_EQ(Names(subTypes).first(), "All");
    EXPECT_EQ(Names(subTypes).last(), "Device Setalarm");
    // The static lookup works without a model and does not depend on which type the model shows.
    EXPECT_EQ(CLogSubTypeModel::GetOperationSubTypeName(6), "Channel Parameters Settings");
    EXPECT_EQ(CLogSubTypeModel::GetOperationSubTypeName(18), "Local Parameters Settings");

    subTypes.OnLogTypeChanged(2);
    EXPECT_EQ(Names(subTypes), QStringList({"All", "User Login", "User Logout", "Lock", "UnLock"}));
    // An unknown type leaves the list empty, without even the "All" entry.
    subTypes.OnLogTypeChanged(3);
    EXPECT_EQ(subTypes.rowCount(), 0);
    EXPECT_TRUE(CLogSubTypeModel::GetSubTypeName(3, 0).isEmpty());
}

TEST(LogTables, RebuildingTheSubTypesPutsTheirComboBackOnAll)
{
    CLogSubTypeModel subTypes;
    QComboBox combo;
    combo.setModel(&subTypes);
    // Row 5 also exists among the 21 operation sub-types, so a combo box that kept its row would
    // show a wrong filter instead of "All".
    combo.setCurrentIndex(5);
    ASSERT_EQ(combo.currentText(), "HDD unFormatted Alarm");
    subTypes.OnLogTypeChanged(1);
    EXPECT_EQ(combo.currentText(), "All");
}
