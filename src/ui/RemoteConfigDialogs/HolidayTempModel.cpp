#include "ui/RemoteConfigDialogs/HolidayTempModel.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/UiCommon.h"

#include "ui/Public/Table/ItemRoles.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QIcon>

#include <cstring>
#include <tuple>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The calendar order of an entry's start or end in its mode; empty for a week rule.
std::tuple<int, int, int> DateKey(const std::uint8_t* entry, bool end)
{
    const std::uint8_t mode = U8(entry, HolidayTable::kMode);
    const std::size_t date = HolidayTable::kDate;
    if (mode == 0)
        return {0, U8(entry, date + (end ? 2 : 0)), U8(entry, date + (end ? 3 : 1))};
    return {U16(entry, date + (end ? 4 : 0)), U8(entry, date + (end ? 6 : 2)),
            U8(entry, date + (end ? 7 : 3))};
}

} // namespace

CHolidayTempModel::CHolidayTempModel(CUiContext& context, int userID, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
    , m_userID(userID)
{
}

void CHolidayTempModel::SetTable(const Table& table, bool read)
{
    m_read = read;
    m_working = read ? table : Table{};
    m_snapshot = m_working;
    clear();
    if (read)
        FillRows();
}

void CHolidayTempModel::TakeWritten(const Table& written)
{
    m_snapshot = written;
}

CHolidayTempModel::Entry CHolidayTempModel::GetHoliday(int index) const
{
    Entry entry{};
    if (index >= 0 && index < HolidayTable::kEntryCount)
        std::memcpy(entry.data(), m_working.data() + HolidayTable::Entry(index), entry.size());
    return entry;
}

bool CHolidayTempModel::SetHoliday(int index, const Entry& entry)
{
    if (index < 0 || index >= HolidayTable::kEntryCount || IsTimeCross(index, entry))
        return false;
    std::memcpy(m_working.data() + HolidayTable::Entry(index), entry.data(), entry.size());
    FillRows();
    return true;
}

bool CHolidayTempModel::IsTimeCross(int index, const Entry& entry) const
{
    const std::uint8_t* added = entry.data();
    const std::uint8_t mode = U8(added, HolidayTable::kMode);
    // Disabled entries and week rules never overlap.
    if (U8(added, HolidayTable::kEnable) == 0 || mode == 1)
        return false;
    const auto start = DateKey(added, false);
    const auto end = DateKey(added, true);
    for (int other = 0; other < HolidayTable::kEntryCount; ++other) {
        const std::uint8_t* stored = m_working.data() + HolidayTable::Entry(other);
        if (other == index || U8(stored, HolidayTable::kEnable) == 0
            || U8(stored, HolidayTable::kMode) != mode)
            continue;
        const auto otherStart = DateKey(stored, false);
        const auto otherEnd = DateKey(stored, true);
        if ((otherStart <= start && start <= otherEnd) || (otherStart <= end && end <= otherEnd)
            || (start <= otherStart && end >= otherEnd))
            return true;
    }
    return false;
}

QString CHolidayTempModel::MonthDayText(const QLocale& locale, int month, int day)
{
    if (locale.language() == QLocale::Chinese)
        return QString::number(month) + tr("month") + QLatin1Char(' ') + QString::number(day)
               + tr("Day2");
    const bool validMonth = month >= 1 && month <= 12;
    if (locale.language() == QLocale::English)
        return QString::number(day) + QLatin1Char('.')
               + (validMonth ? locale.standaloneMonthName(month, QLocale::ShortFormat) : QString());
    return (validMonth ? locale.standaloneMonthName(month, QLocale::LongFormat) : QString())
           + QLatin1Char(' ') + QString::number(day);
}

QString CHolidayTempModel::WeekIndexText(int week)
{
    switch (week) {
    case 1:
        return tr(" First Week ");
    case 2:
        return tr(" Second Week ");
    case 3:
        return tr(" Third Week ");
    case 4:
        return tr(" Fourth Week ");
    case 5:
        return tr(" The Last Week ");
    default:
        return QString();
    }
}

QString CHolidayTempModel::StartText(const std::uint8_t* entry, const QLocale& locale) const
{
    const std::size_t date = HolidayTable::kDate;
    switch (U8(entry, HolidayTable::kMode)) {
    case 0:
        return MonthDayText(locale, U8(entry, date), U8(entry, date + 1));
    case 1: {
        const int month = U8(entry, date);
        const int weekday = U8(entry, date + 2);
        return (month >= 1 && month <= 12 ? locale.standaloneMonthName(month) : QString())
               + WeekIndexText(U8(entry, date + 1))
               + (weekday >= 1 && weekday <= 7 ? locale.standaloneDayName(weekday) : QString());
    }
    case 2:
        return QString("%1-%2-%3").arg(U16(entry, date)).arg(U8(entry, date + 2)).arg(U8(entry, date + 3));
    default:
        return QString();
    }
}

QString CHolidayTempModel::EndText(const std::uint8_t* entry, const QLocale& locale) const
{
    const std::size_t date = HolidayTable::kDate;
    switch (U8(entry, HolidayTable::kMode)) {
    case 0:
        return MonthDayText(locale, U8(entry, date + 2), U8(entry, date + 3));
    case 1: {
        const int month = U8(entry, date + 3);
        const int weekday = U8(entry, date + 5);
        return (month >= 1 && month <= 12 ? locale.standaloneMonthName(month) : QString())
               + WeekIndexText(U8(entry, date + 4))
               + (weekday >= 1 && weekday <= 7 ? locale.standaloneDayName(weekday) : QString());
    }
    case 2:
        return QString("%1-%2-%3").arg(U16(entry, date + 4)).arg(U8(entry, date + 6)).arg(U8(entry, date + 7));
    default:
        return QString();
    }
}

void CHolidayTempModel::FillRows()
{
    const QLocale locale = UiToolkit::ClientLocale();
    setColumnCount(6);
    setHorizontalHeaderLabels({tr("Index"), tr("Holiday Name"), tr("Status"), tr("Start Date"),
                               tr("End Date"), tr("Edit")});
    setRowCount(HolidayTable::kEntryCount);
    const QIcon editIcon(":/images/MainView/PTZ/modify.png");
    for (int row = 0; row < HolidayTable::kEntryCount; ++row) {
        const std::uint8_t* entry = m_working.data() + HolidayTable::Entry(row);
        const QString name = ToQString(
            Text(entry, HolidayTable::kName, HolidayTable::kNameBytes).c_str(), TEXT_ENCODING_LANGUAGE);
        const QString texts[5] = {QString::number(row + 1), name,
                                  U8(entry, HolidayTable::kEnable) != 0 ? tr("Open") : tr("Close"),
                                  StartText(entry, locale), EndText(entry, locale)};
        for (int column = 0; column < 5; ++column) {
            auto* pItem = new QStandardItem(texts[column]);
            pItem->setEditable(false);
            pItem->setToolTip(UiToolkit::PlainToolTip(texts[column]));
            setItem(row, column, pItem);
        }
        auto* pEdit = new QStandardItem();
        pEdit->setEditable(false);
        pEdit->setIcon(editIcon);
        pEdit->setData(1, ItemRole::ButtonCellRole);
        setItem(row, kEditColumn, pEdit);
    }
}
