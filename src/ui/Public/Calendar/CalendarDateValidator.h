#pragma once

#include <QDate>
#include <QLocale>
#include <QStringList>

class QKeyEvent;

// Typed date entry of the calendar: the short date format split into day,
// month and year sections, each turning keys into its part of the date.
namespace CalendarTyping {

class QCalendarDateSectionValidator
{
public:
    enum Section { NextSection = 0, ThisSection = 1, PrevSection = 2 };

    virtual ~QCalendarDateSectionValidator() = default;
    virtual Section handleKey(int key) = 0;
    virtual QDate applyToDate(const QDate& date) const = 0;
    virtual void setDate(const QDate& date) = 0;
    virtual QString text(const QDate& date, int repeat) const = 0;
    virtual QString text() const = 0;

    QLocale m_locale;

protected:
    QString HighlightString(const QString& text, int position) const;
};

class QCalendarDayValidator : public QCalendarDateSectionValidator
{
public:
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text(const QDate& date, int repeat) const override;
    QString text() const override;

    int m_pos = 0;
    int m_day = 1;
    int m_oldDay = 1;
};

class QCalendarMonthValidator : public QCalendarDateSectionValidator
{
public:
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text(const QDate& date, int repeat) const override;
    QString text() const override;

    int m_pos = 0;
    int m_month = 1;
    int m_oldMonth = 1;
};

class QCalendarYearValidator : public QCalendarDateSectionValidator
{
public:
    Section handleKey(int key) override;
    QDate applyToDate(const QDate& date) const override;
    void setDate(const QDate& date) override;
    QString text(const QDate& date, int repeat) const override;
    QString text() const override;

    int m_pos = 0;
    int m_year = 2000;
    int m_oldYear = 2000;
};

struct SectionToken
{
    QCalendarDateSectionValidator* validator = nullptr;
    int repeat = 1;
};

class QCalendarDateValidator
{
public:
    QCalendarDateValidator();
    ~QCalendarDateValidator();
    QCalendarDateValidator(const QCalendarDateValidator&) = delete;
    QCalendarDateValidator& operator=(const QCalendarDateValidator&) = delete;

    void setLocale(const QLocale& locale);
    void setFormat(const QString& format);
    void setInitialDate(const QDate& date);
    QString currentText() const;
    QDate currentDate() const { return m_currentDate; }
    void handleKeyEvent(QKeyEvent* event);

private:
    void ToNextToken();
    void ToPreviousToken();
    void ApplyToDate();
    void Clear();

    QStringList m_separators;
    QList<SectionToken*> m_tokens;
    QCalendarYearValidator m_yearValidator;
    QCalendarMonthValidator m_monthValidator;
    QCalendarDayValidator m_dayValidator;
    SectionToken* m_currentToken = nullptr;
    QDate m_initialDate;
    QDate m_currentDate;
    QCalendarDateSectionValidator::Section m_lastSectionMove =
        QCalendarDateSectionValidator::ThisSection;
};

} // namespace CalendarTyping
