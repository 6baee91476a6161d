#include "ui/Public/Calendar/CalendarDateValidator.h"

#include <QKeyEvent>

namespace CalendarTyping {

QString QCalendarDateSectionValidator::HighlightString(const QString& text, int position) const
{
    if (position == 0)
        return "<b>" + text + "</b>";
    const int start = int(text.length()) - position;
    if (start < 0)
        return text;
    return text.left(start) + "<b>" + text.mid(start) + "</b>";
}

// Day section.
QCalendarDateSectionValidator::Section QCalendarDayValidator::handleKey(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_pos = 0;
        return ThisSection;
    }
    if (key == Qt::Key_Up) {
        m_pos = 0;
        ++m_day;
        if (m_day > 31)
            m_day = 1;
        return ThisSection;
    }
    if (key == Qt::Key_Down) {
        m_pos = 0;
        --m_day;
        if (m_day < 1)
            m_day = 31;
        return ThisSection;
    }
    if (key == Qt::Key_Back || key == Qt::Key_Backspace) {
        --m_pos;
        if (m_pos < 0)
            m_pos = 1;
        if (m_pos == 0)
            m_day = m_oldDay;
        else
            m_day = m_day / 10;
        return m_pos == 0 ? PrevSection : ThisSection;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return ThisSection;
    const int digit = key - Qt::Key_0;
    m_day = m_pos == 0 ? digit : (m_day % 10) * 10 + digit;
    if (m_day > 31)
        m_day = 31;
    ++m_pos;
    if (m_pos > 1) {
        m_pos = 0;
        return NextSection;
    }
    return ThisSection;
}

QDate QCalendarDayValidator::applyToDate(const QDate& date) const
{
    int day = qBound(1, m_day, 31);
    day = qMin(day, date.daysInMonth());
    return QDate(date.year(), date.month(), day);
}

void QCalendarDayValidator::setDate(const QDate& date)
{
    m_day = m_oldDay = date.day();
    m_pos = 0;
}

QString QCalendarDayValidator::text() const
{
    return HighlightString(QString::number(m_day).rightJustified(2, '0'), m_pos);
}

QString QCalendarDayValidator::text(const QDate& date, int repeat) const
{
    if (repeat <= 1)
        return QString::number(date.day());
    if (repeat == 2)
        return QString::number(date.day()).rightJustified(2, '0');
    if (repeat == 3)
        return m_locale.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    return m_locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
}

// Month section.
QCalendarDateSectionValidator::Section QCalendarMonthValidator::handleKey(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_pos = 0;
        return ThisSection;
    }
    if (key == Qt::Key_Up) {
        m_pos = 0;
        ++m_month;
        if (m_month > 12)
            m_month = 1;
        return ThisSection;
    }
    if (key == Qt::Key_Down) {
        m_pos = 0;
        --m_month;
        if (m_month < 1)
            m_month = 12;
        return ThisSection;
    }
    if (key == Qt::Key_Back || key == Qt::Key_Backspace) {
        --m_pos;
        if (m_pos < 0)
            m_pos = 1;
        if (m_pos == 0)
            m_month = m_oldMonth;
        else
            m_month = m_month / 10;
        return m_pos == 0 ? PrevSection : ThisSection;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return ThisSection;
    const int digit = key - Qt::Key_0;
    m_month = m_pos == 0 ? digit : (m_month % 10) * 10 + digit;
    if (m_month > 12)
        m_month = 12;
    ++m_pos;
    if (m_pos > 1) {
        m_pos = 0;
        return NextSection;
    }
    return ThisSection;
}

QDate QCalendarMonthValidator::applyToDate(const QDate& date) const
{
    const int month = qBound(1, m_month, 12);
    const QDate first(date.year(), month, 1);
    const int day = qMin(date.day(), first.daysInMonth());
    return QDate(date.year(), month, day);
}

void QCalendarMonthValidator::setDate(const QDate& date)
{
    m_month = m_oldMonth = date.month();
    m_pos = 0;
}

QString QCalendarMonthValidator::text() const
{
    return HighlightString(QString::number(m_month).rightJustified(2, '0'), m_pos);
}

QString QCalendarMonthValidator::text(const QDate& date, int repeat) const
{
    if (repeat <= 1)
        return QString::number(date.month());
    if (repeat == 2)
        return QString::number(date.month()).rightJustified(2, '0');
    if (repeat == 3)
        return m_locale.standaloneMonthName(date.month(), QLocale::ShortFormat);
    return m_locale.standaloneMonthName(date.month(), QLocale::LongFormat);
}

// Year section.
static int PowerOfTen(int exponent)
{
    int value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

QCalendarDateSectionValidator::Section QCalendarYearValidator::handleKey(int key)
{
    if (key == Qt::Key_Right || key == Qt::Key_Left) {
        m_pos = 0;
        return ThisSection;
    }
    if (key == Qt::Key_Up) {
        m_pos = 0;
        ++m_year;
        return ThisSection;
    }
    if (key == Qt::Key_Down) {
        m_pos = 0;
        --m_year;
        return ThisSection;
    }
    if (key == Qt::Key_Back || key == Qt::Key_Backspace) {
        --m_pos;
        if (m_pos < 0)
            m_pos = 3;
        const int p = PowerOfTen(m_pos);
        m_year = (m_oldYear / p) * p + (m_year % (p * 10)) / 10;
        return m_pos == 0 ? PrevSection : ThisSection;
    }
    if (key < Qt::Key_0 || key > Qt::Key_9)
        return ThisSection;
    const int digit = key - Qt::Key_0;
    const int p = PowerOfTen(m_pos);
    m_year = (m_year / (10 * p)) * (10 * p) + (m_year % p) * 10 + digit;
    ++m_pos;
    if (m_pos > 3) {
        m_pos = 0;
        return NextSection;
    }
    return ThisSection;
}

QDate QCalendarYearValidator::applyToDate(const QDate& date) const
{
    const int year = qMax(1, m_year);
    const QDate first(year, date.month(), 1);
    return QDate(year, date.month(), qMin(date.day(), first.daysInMonth()));
}

void QCalendarYearValidator::setDate(const QDate& date)
{
    m_year = m_oldYear = date.year();
    m_pos = 0;
}

QString QCalendarYearValidator::text() const
{
    return HighlightString(QString::number(m_year).rightJustified(4, '0'), m_pos);
}

QString QCalendarYearValidator::text(const QDate& date, int repeat) const
{
    if (repeat < 4)
        return QString::number(date.year() % 100).rightJustified(2, '0');
    return QString::number(date.year());
}

// The whole date.
QCalendarDateValidator::QCalendarDateValidator()
    : m_initialDate(QDate::currentDate()), m_currentDate(m_initialDate)
{
}

QCalendarDateValidator::~QCalendarDateValidator()
{
    Clear();
}

void QCalendarDateValidator::Clear()
{
    qDeleteAll(m_tokens);
    m_tokens.clear();
    m_separators.clear();
    m_currentToken = nullptr;
}

void QCalendarDateValidator::setLocale(const QLocale& locale)
{
    m_yearValidator.m_locale = locale;
    m_monthValidator.m_locale = locale;
    m_dayValidator.m_locale = locale;
}

void QCalendarDateValidator::setFormat(const QString& format)
{
    Clear();
    QString separator;
    bool quoting = false;
    int pos = 0;
    while (pos < format.size()) {
        const QChar character = format.at(pos);
        if (character == '\'') {
            quoting = !quoting;
            ++pos;
            continue;
        }
        QCalendarDateSectionValidator* validator = nullptr;
        if (!quoting) {
            if (character == 'd')
                validator = &m_dayValidator;
            else if (character == 'M')
                validator = &m_monthValidator;
            else if (character == 'y')
                validator = &m_yearValidator;
        }
        if (validator == nullptr) {
            separator += character;
            ++pos;
            continue;
        }
        int repeat = 0;
        while (pos < format.size() && format.at(pos) == character && repeat < 4) {
            ++repeat;
            ++pos;
        }
        m_separators << separator;
        separator.clear();
        m_tokens << new SectionToken{validator, repeat};
    }
    m_separators << separator;
    if (!m_tokens.isEmpty())
        m_currentToken = m_tokens.first();
}

void QCalendarDateValidator::setInitialDate(const QDate& date)
{
    m_yearValidator.setDate(date);
    m_monthValidator.setDate(date);
    m_dayValidator.setDate(date);
    m_initialDate = date;
    m_currentDate = date;
    m_lastSectionMove = QCalendarDateSectionValidator::ThisSection;
}

QString QCalendarDateValidator::currentText() const
{
    QString text;
    for (int i = 0; i < m_tokens.size(); ++i) {
        text += m_separators.value(i);
        const SectionToken* token = m_tokens.at(i);
        text += token == m_currentToken ? token->validator->text()
                                        : token->validator->text(m_currentDate, token->repeat);
    }
    text += m_separators.value(int(m_tokens.size()));
    return text;
}

void QCalendarDateValidator::ToNextToken()
{
    if (m_currentToken == nullptr)
        return;
    const int index = int(m_tokens.indexOf(m_currentToken));
    m_currentToken = m_tokens.at((index + 1) % m_tokens.size());
}

void QCalendarDateValidator::ToPreviousToken()
{
    if (m_currentToken == nullptr)
        return;
    const int index = int(m_tokens.indexOf(m_currentToken));
    m_currentToken = m_tokens.at((index - 1 + int(m_tokens.size())) % int(m_tokens.size()));
}

void QCalendarDateValidator::ApplyToDate()
{
    m_currentDate = m_yearValidator.applyToDate(m_currentDate);
    m_currentDate = m_monthValidator.applyToDate(m_currentDate);
    m_currentDate = m_dayValidator.applyToDate(m_currentDate);
}

void QCalendarDateValidator::handleKeyEvent(QKeyEvent* event)
{
    if (m_currentToken == nullptr)
        return;
    const int key = event->key();
    if (m_lastSectionMove == QCalendarDateSectionValidator::NextSection
        && (key == Qt::Key_Backspace || key == Qt::Key_Back))
        ToPreviousToken();
    if (key == Qt::Key_Right)
        ToNextToken();
    else if (key == Qt::Key_Left)
        ToPreviousToken();
    m_lastSectionMove = m_currentToken->validator->handleKey(key);
    ApplyToDate();
    if (m_lastSectionMove == QCalendarDateSectionValidator::NextSection)
        ToNextToken();
    else if (m_lastSectionMove == QCalendarDateSectionValidator::PrevSection)
        ToPreviousToken();
}

} // namespace CalendarTyping
