#pragma once

#include "ui/RemoteConfigDialogs/HolidayTempModel.h"

#include <QDate>
#include <QString>

// What the holiday editor's controls hold, as the values they stand for: months, days,
// weeks and weekdays from 1, 0 where a list shows no selection.
struct tagHolidayForm {
    bool enabled = false;
    QString name;
    int mode = 0; // 0 by month, 1 by week, 2 by day
    int startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
    int startWeekMonth = 0, startWeek = 0, startWeekday = 0;
    int endWeekMonth = 0, endWeek = 0, endWeekday = 0;
    QDate startDate, endDate;
};

// Checks an edited holiday and builds its entry. The entry keeps the bytes the form does
// not cover (reserved bytes, the date bytes another mode uses).
class CHolidayEdit
{
public:
    enum class Field { None, Name, Dates };
    struct Refusal {
        Field field = Field::None;
        QString text;
        bool Ok() const { return field == Field::None; }
    };

    // The controls' values for a stored entry.
    static tagHolidayForm FormOf(const CHolidayTempModel::Entry& entry);
    // Fills entry from the form unless a check refuses it; entry is untouched then.
    static Refusal Apply(const tagHolidayForm& form, CHolidayTempModel::Entry* entry);
    // Stores the entry in the model; the refusal text when it overlaps another holiday.
    static Refusal Store(CHolidayTempModel* model, int index, const CHolidayTempModel::Entry& entry);
};
