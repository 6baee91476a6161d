#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStandardItemModel>

// The device's 32 holidays as a table (index, name, status, start, end, edit button). It
// holds the working table that edits change and the copy the device last confirmed; the
// dialog that owns it reads and writes the device and hands the table in and out.
class CUiContext;

class CHolidayTempModel : public QStandardItemModel
{
    Q_DECLARE_TR_FUNCTIONS(CHolidayTempModel)
public:
    using Table = Vantic::ConfigBlock<Vantic::HolidayTable::kBytes>;
    using Entry = Vantic::ConfigBlock<Vantic::HolidayTable::kEntryBytes>;
    static constexpr int kEditColumn = 5;

    CHolidayTempModel(CUiContext& context, int userID, QObject* parent);

    // The table the device gave: both copies take it and the rows are filled. A table that
    // could not be read leaves the model without rows.
    void SetTable(const Table& table, bool read);
    const Table& WorkingTable() const { return m_working; }
    const Table& Snapshot() const { return m_snapshot; }
    bool IsRead() const { return m_read; }
    bool Changed() const { return m_read && m_working != m_snapshot; }
    // After the device took the working table.
    void TakeWritten(const Table& written);

    Entry GetHoliday(int index) const;
    // Stores an entry unless it overlaps another enabled entry of its mode; false then.
    bool SetHoliday(int index, const Entry& entry);
    bool IsTimeCross(int index, const Entry& entry) const;
    void FillRows();

    static QString MonthDayText(const QLocale& locale, int month, int day);
    static QString WeekIndexText(int week);

private:
    QString StartText(const std::uint8_t* entry, const QLocale& locale) const;
    QString EndText(const std::uint8_t* entry, const QLocale& locale) const;

    CUiContext& m_context; // not owned
    int m_userID = -1;
    Table m_working{};
    Table m_snapshot{};
    bool m_read = false;
};
