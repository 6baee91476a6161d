/*
 * Turns key presses meant for a calendar into a typed date. The event filter opens a small frame
 * on the first printable key, passes keys to a date validator and shows its text. Enter or a pause
 * in typing applies the date, while Escape drops it. Frame, label and validator are created
 * together and removed together, so a non-null m_pDateFrame marks an entry in progress.
 */
#include "ui/Public/Calendar/CalendarTextNavigator.h"

#include "ui/Public/Calendar/CalendarDateValidator.h"
#include "ui/Public/Calendar/CalendarWidget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

CCalendarTextNavigator::CCalendarTextNavigator(QObject* parent) : QObject(parent) {}

CCalendarTextNavigator::~CCalendarTextNavigator()
{
    // The validator is created without a parent, so it has to be deleted by hand; the frame
    // belongs to m_pWidget.
    delete m_pDateValidator;
}

QString CCalendarTextNavigator::FrameText() const
{
    return m_pDateText != nullptr ? m_pDateText->text() : QString();
}

void CCalendarTextNavigator::CreateDateLabel()
{
    // Further keys of the same entry keep the existing validator and the text it has gathered.
    if (m_pDateFrame != nullptr)
        return;
    m_pDateFrame = new QFrame(m_pWidget);
    auto* layout = new QVBoxLayout(m_pDateFrame);
    m_pDateText = new QLabel(m_pDateFrame);
    layout->addWidget(m_pDateText);
    m_pDateFrame->setFrameShadow(QFrame::Plain);
    m_pDateFrame->setFrameShape(QFrame::Box);
    m_pDateValidator = new CalendarTyping::QCalendarDateValidator();
    m_pDateValidator->setLocale(m_pWidget->locale());
    m_pDateValidator->setFormat(m_pWidget->locale().dateFormat(QLocale::ShortFormat));
    m_pDateValidator->setInitialDate(m_date);
    m_pDateFrame->setAutoFillBackground(true);
    m_pDateFrame->setBackgroundRole(QPalette::Window);
}

void CCalendarTextNavigator::UpdateDateLabel()
{
    if (m_pDateFrame == nullptr)
        return;
    // Starting the timer again on each key makes the delay count from the last key, not the first.
    m_acceptTimer.start(m_acceptDelayMs, this);
    m_pDateText->setText(m_pDateValidator->currentText());
    const QSize hint = m_pDateFrame->sizeHint();
    // Centres the frame at its preferred size: a hint 80 wide in a widget 200 wide starts at x =
    // 60.
    m_pDateFrame->setGeometry((m_pWidget->width() - hint.width()) / 2,
                              (m_pWidget->height() - hint.height()) / 2, hint.width(),
                              hint.height());
    QPalette palette = m_pDateFrame->palette();
    palette.setBrush(QPalette::Window, m_pDateFrame->window()->palette().brush(QPalette::Window));
    m_pDateFrame->setPalette(palette);
    m_pDateFrame->raise();
    m_pDateFrame->show();
}

void CCalendarTextNavigator::ApplyDate()
{
    const QDate date = m_pDateValidator->currentDate();
    if (m_date == date)
        return;
    m_date = date;
    emit dateChanged(date);
}

void CCalendarTextNavigator::RemoveDateLabel()
{
    m_acceptTimer.stop();
    if (m_pDateFrame != nullptr) {
        m_pDateFrame->hide();
        // Deletion is deferred to the event loop, and the label goes with the frame as its child.
        // Clearing the pointers lets the next key start a new entry.
        m_pDateFrame->deleteLater();
    }
    delete m_pDateValidator;
    m_pDateValidator = nullptr;
    m_pDateFrame = nullptr;
    m_pDateText = nullptr;
}

bool CCalendarTextNavigator::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pWidget != nullptr
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QString text = keyEvent->text();
        // With no entry open, keys without printable text, such as arrows and Enter, pass through
        // to the calendar. Once the frame is open, other key events are consumed too, so the grid
        // does not move during typing.
        if ((!text.isEmpty() && text.at(0).isPrint()) || m_pDateFrame != nullptr) {
            switch (keyEvent->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Select:
                // The date is applied before editingFinished, so listeners already have the new
                // value, and the validator is deleted last because ApplyDate reads it.
                if (m_pDateValidator != nullptr)
                    ApplyDate();
                emit editingFinished();
                RemoveDateLabel();
                break;
            case Qt::Key_Escape:
                RemoveDateLabel();
                break;
            default:
                if (event->type() == QEvent::KeyPress) {
                    CreateDateLabel();
                    m_pDateValidator->handleKeyEvent(keyEvent);
                    UpdateDateLabel();
                }
                break;
            }
            keyEvent->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CCalendarTextNavigator::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_acceptTimer.timerId()) {
        if (m_pDateValidator != nullptr)
            ApplyDate();
        // Stops the repeating timer as well. A timeout applies the date but does not emit
        // editingFinished.
        RemoveDateLabel();
    }
}

#include "moc_CalendarTextNavigator.cpp"
