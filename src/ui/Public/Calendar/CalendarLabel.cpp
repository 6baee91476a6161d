#include "ui/Public/Calendar/CalendarLabel.h"

#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/UiCommon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

CCalendarLabel::CCalendarLabel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setLocale(UiToolkit::ClientLocale());
    m_date = QDate::currentDate();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CCalendarLabel::updateDate);
    m_background = QPixmap(":/images/public/calendar-background.png");
    setFixedSize(100, 50);
    m_pCalendar = new CCalendarWidget(this);
    m_pCalendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    connect(m_pCalendar, &CCalendarWidget::LeaveCalendar, this, &CCalendarLabel::HideCalender);
    connect(m_pCalendar, &CCalendarWidget::SignalDateChanged, this, &CCalendarLabel::setDate);
    connect(m_pCalendar, &CCalendarWidget::clicked, this, &CCalendarLabel::clicked);
}

void CCalendarLabel::updateDate()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime endOfDay(now.date(), QTime(23, 59, 59));
    m_pTimer->start(int(now.msecsTo(endOfDay)) + 2000);
    Render();
}

void CCalendarLabel::HideCalender()
{
    m_pCalendar->hide();
}

void CCalendarLabel::setDate(const QDate& date)
{
    m_date = date;
    Render();
}

void CCalendarLabel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = width() - 15;
    const int h = height() - 12;
    const int c = w / 3;
    const int r = h / 6;
    m_monthRect = QRect(5, 12, 2 * c, 3 * r);
    m_weekdayRect = QRect(5, 12 + m_monthRect.height(), 2 * c, 3 * r);
    m_dayRect = QRect(m_monthRect.width() + 10, 9, c, 4 * r);
    m_yearRect = QRect(m_monthRect.width() + 10, 9 + m_dayRect.height(), c, 2 * r);
    Render();
}

namespace {

// Draws text in the largest bold size up to pointSize that fits the rectangle, so a
// long month name or a four-digit year is never cut.
void DrawFitted(QPainter& painter, const QRect& rect, int pointSize, const QString& text)
{
    QFont textFont;
    textFont.setBold(true);
    for (; pointSize > 6; --pointSize) {
        textFont.setPointSize(pointSize);
        const QFontMetrics metrics(textFont);
        if (metrics.horizontalAdvance(text) <= rect.width() && metrics.height() <= rect.height())
            break;
    }
    textFont.setPointSize(pointSize);
    painter.setFont(textFont);
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace

void CCalendarLabel::Render()
{
    m_picture = QPixmap(size());
    m_picture.fill(QColor(52, 51, 52));
    QPainter painter(&m_picture);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawPixmap(m_picture.rect(), m_background);
    painter.save();
    painter.setPen(QColor(72, 96, 21));
    DrawFitted(painter, m_monthRect, 14,
               locale().standaloneMonthName(m_date.month(), QLocale::ShortFormat));
    painter.setPen(Qt::black);
    DrawFitted(painter, m_weekdayRect, 12,
               locale().standaloneDayName(m_date.dayOfWeek(), QLocale::ShortFormat));
    DrawFitted(painter, m_yearRect, 10, QString::number(m_date.year()));
    DrawFitted(painter, m_dayRect, 20, QString::number(m_date.day()));
    painter.restore();
    update();
}

void CCalendarLabel::enterEvent(QEnterEvent* event)
{
    QFrame::enterEvent(event);
    if (!m_popupOnEnter)
        return;
    const QPoint p = mapToGlobal(rect().bottomLeft());
    m_pCalendar->move(p.x() - 1, p.y() - m_pCalendar->height() + 1);
    m_pCalendar->show();
}

void CCalendarLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

#include "moc_CalendarLabel.cpp"
