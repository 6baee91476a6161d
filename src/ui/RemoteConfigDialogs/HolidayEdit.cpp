#include "ui/RemoteConfigDialogs/HolidayEdit.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// Name refusals in the editor's context, date refusals in the general one.
const char* const kNameEmpty = QT_TRANSLATE_NOOP("CHolidayConfig", "Holiday name cannot be empty.");
const char* const kNameSymbol =
    QT_TRANSLATE_NOOP("CHolidayConfig", "Holiday name cannot contain the following symbol (').");
const char* const kNameTooLong = QT_TRANSLATE_NOOP("CHolidayConfig", "Holiday name is too long.");
const char* const kDateError = QT_TRANSLATE_NOOP("QObject", "Holiday date error!");
const char* const kDateOrder =
    QT_TRANSLATE_NOOP("QObject", "The start time should be earlier than  end time.");
const char* const kOverlap = QT_TRANSLATE_NOOP("QObject", "The time cross.");

QString NameText(const char* text)
{
    return QCoreApplication::translate("CHolidayConfig", text);
}

QString GeneralText(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

tagHolidayForm CHolidayEdit::FormOf(const CHolidayTempModel::Entry& entry)
{
    const std::uint8_t* data = entry.data();
    const std::size_t date = HolidayTable::kDate;
    tagHolidayForm form;
    form.enabled = U8(data, HolidayTable::kEnable) != 0;
    form.name = ToQString(Text(data, HolidayTable::kName, HolidayTable::kNameBytes).c_str(),
                          TEXT_ENCODING_LANGUAGE);
    form.mode = U8(data, HolidayTable::kMode);
    switch (form.mode) {
    case 0:
        form.startMonth = U8(data, date);
        form.startDay = U8(data, date + 1);
        form.endMonth = U8(data, date + 2);
        form.endDay = U8(data, date + 3);
        break;
    case 1:
        form.startWeekMonth = U8(data, date);
        form.startWeek = U8(data, date + 1);
        form.startWeekday = U8(data, date + 2);
        form.endWeekMonth = U8(data, date + 3);
        form.endWeek = U8(data, date + 4);
        form.endWeekday = U8(data, date + 5);
        break;
    case 2:
        form.startDate = QDate(U16(data, date), U8(data, date + 2), U8(data, date + 3));
        form.endDate = QDate(U16(data, date + 4), U8(data, date + 6), U8(data, date + 7));
        break;
    default:
        break;
    }
    return form;
}

CHolidayEdit::Refusal CHolidayEdit::Apply(const tagHolidayForm& form,
                                          CHolidayTempModel::Entry* entry)
{
    const QString name = form.name.trimmed();
    if (name.isEmpty())
        return {Field::Name, NameText(kNameEmpty)};
    if (name.contains(QLatin1Char('%')) || !HasNoIllegalChars(name))
        return {Field::Name, NameText(kNameSymbol)};
    const QByteArray nameBytes = ToByteArray(name, TEXT_ENCODING_LANGUAGE);
    if (nameBytes.size() > int(HolidayTable::kNameBytes))
        return {Field::Name, NameText(kNameTooLong)};

    CHolidayTempModel::Entry edited = *entry;
    std::uint8_t* data = edited.data();
    const std::size_t date = HolidayTable::kDate;
    const QString dateError = GeneralText(kDateError);
    const QString orderError = GeneralText(kDateOrder);
    switch (form.mode) {
    case 0:
        if (!IsValidMonthDay(form.startMonth, form.startDay)
            || !IsValidMonthDay(form.endMonth, form.endDay))
            return {Field::Dates, dateError};
        if (form.endMonth < form.startMonth
            || (form.endMonth == form.startMonth && form.endDay < form.startDay))
            return {Field::Dates, orderError};
        SetU8(data, date, std::uint8_t(form.startMonth));
        SetU8(data, date + 1, std::uint8_t(form.startDay));
        SetU8(data, date + 2, std::uint8_t(form.endMonth));
        SetU8(data, date + 3, std::uint8_t(form.endDay));
        break;
    case 1:
        // The weekdays are not compared: the same week may end on an earlier weekday.
        if (form.endWeekMonth < form.startWeekMonth
            || (form.endWeekMonth == form.startWeekMonth && form.endWeek < form.startWeek))
            return {Field::Dates, dateError};
        SetU8(data, date, std::uint8_t(form.startWeekMonth));
        SetU8(data, date + 1, std::uint8_t(form.startWeek));
        SetU8(data, date + 2, std::uint8_t(form.startWeekday));
        SetU8(data, date + 3, std::uint8_t(form.endWeekMonth));
        SetU8(data, date + 4, std::uint8_t(form.endWeek));
        SetU8(data, date + 5, std::uint8_t(form.endWeekday));
        break;
    case 2:
        if (form.startDate > form.endDate)
            return {Field::Dates, orderError};
        SetU16(data, date, std::uint16_t(form.startDate.year()));
        SetU8(data, date + 2, std::uint8_t(form.startDate.month()));
        SetU8(data, date + 3, std::uint8_t(form.startDate.day()));
        SetU16(data, date + 4, std::uint16_t(form.endDate.year()));
        SetU8(data, date + 6, std::uint8_t(form.endDate.month()));
        SetU8(data, date + 7, std::uint8_t(form.endDate.day()));
        break;
    default:
        break;
    }
    SetText(data, HolidayTable::kName, HolidayTable::kNameBytes,
            std::string(nameBytes.constData(), std::size_t(nameBytes.size())));
    SetU8(data, HolidayTable::kMode, std::uint8_t(form.mode));
    SetU8(data, HolidayTable::kEnable, form.enabled ? 1 : 0);
    *entry = edited;
    return {};
}

CHolidayEdit::Refusal CHolidayEdit::Store(CHolidayTempModel* model, int index,
                                          const CHolidayTempModel::Entry& entry)
{
    if (model == nullptr || !model->SetHoliday(index, entry))
        return {Field::Dates, GeneralText(kOverlap)};
    return {};
}
