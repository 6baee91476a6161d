/*
 * Implements the tip window: it sizes itself to its text, places itself near a point within one
 * screen, and closes by itself. Two timers end its life, a long expiry set by the text length and
 * a short delay after the pointer leaves; both lead to closeTip. An event filter on the
 * application supplies the leave and window activation events. No pointer to the current tip is
 * stored: it is found by searching the top-level widgets.
 */
#include "ui/Public/ToolLabel.h"

#include "ui/Public/ToolTip.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTimerEvent>
#include <QTextDocument>
#include <QWindow>

namespace {

// The tip window is a window of its own, so the application's windows hold it.
CToolLabel* FindLabel(const QWidget* pExcept)
{
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        auto* pLabel = qobject_cast<CToolLabel*>(pWindow);
        if (pLabel != nullptr && pLabel != pExcept)
            return pLabel;
    }
    return nullptr;
}

} // namespace

CToolLabel* CToolLabel::Current()
{
    return FindLabel(nullptr);
}

// A tip points at a control and never takes a click meant for what lies under it.
CToolLabel::CToolLabel(const QString& text, QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // At most one tip window exists at a time.
    delete FindLabel(this);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(CToolTip::palette());
    ensurePolished();
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setFrameStyle(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft);
    setIndent(1);
    // Watching the application, not one widget, lets the tip notice the pointer leaving whichever
    // widget it was over.
    qApp->installEventFilter(this);
    // The style gives opacity as 0 to 255, while the window wants 0.0 to 1.0.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
    setMouseTracking(true);
    updateTip(text);
}

CToolLabel::~CToolLabel() = default;

void CToolLabel::setVisible(bool visible)
{
    QLabel::setVisible(visible);
    // Qt's X11 window loses the empty input region it was made with when it is shown: it is
    // set again, so that a click reaches what lies under the tip.
    QWindow* pWindow = windowHandle();
    if (!visible || pWindow == nullptr)
        return;
    // The flag is already set since construction, so it is cleared first to make the second call a
    // real change.
    pWindow->setFlag(Qt::WindowTransparentForInput, false);
    pWindow->setFlag(Qt::WindowTransparentForInput, true);
}

void CToolLabel::updateTip(const QString& text)
{
    // Rich text may wrap; plain text keeps its own line breaks.
    setWordWrap(Qt::mightBeRichText(text));
    setText(text);
    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        extra.setHeight(1);
    // The size hint depends on the text and wrapping set above, so the resize has to follow them.
    resize(sizeHint() + extra);
    restartExpiry();
}

void CToolLabel::restartExpiry()
{
    m_expiryTimer.start(CToolTip::ExpiryMs(text()), this);
    // A new text cancels a pending hide, otherwise it could vanish within 300 ms of appearing.
    m_hideTimer.stop();
}

void CToolLabel::hideTipLater()
{
    // Further leave events do not prolong a running countdown: the tip goes 300 ms after the
    // first.
    if (!m_hideTimer.isActive())
        m_hideTimer.start(300, this);
}

void CToolLabel::closeTip()
{
    close();
    // Deletion is deferred because closeTip runs inside this object's own event handlers. Until
    // then Current() can still find the hidden label, which is why CToolTip also checks
    // visibility.
    deleteLater();
}

void CToolLabel::setTipRect(QWidget* widget, const QRect& rect)
{
    if (!rect.isNull() && widget == nullptr) {
        qWarning("CToolTip::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_pTipWidget = widget;
    m_tipRect = rect;
}

int CToolLabel::tipScreen(const QPoint& pos, QWidget* widget)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (screen == nullptr && widget != nullptr)
        screen = widget->screen();
    const int index = screens.indexOf(screen);
    // A point outside the screens with no widget to ask gives index -1, which is turned into the
    // first screen.
    return index < 0 ? 0 : index;
}

void CToolLabel::placeAt(const QPoint& pos, QWidget* widget)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return;
    const QRect screen = screens.value(tipScreen(pos, widget), screens.first())->geometry();
    // The tip starts 2 right of and 21 below the point. On a 1920 x 1080 screen, a 200 x 30 tip
    // for (1900, 1070) starts at (1902, 1091), overflows both ways and flips to (1698, 1037), left
    // of and above the point.
    QPoint p = pos + QPoint(2, 21);
    if (p.x() + width() > screen.x() + screen.width())
        p.rx() -= 4 + width();
    if (p.y() + height() > screen.y() + screen.height())
        p.ry() -= 24 + height();
    if (p.y() < screen.y())
        p.setY(screen.y());
    // The left edge is checked after the right one, so a tip wider than the screen keeps its
    // beginning visible.
    if (p.x() + width() > screen.x() + screen.width())
        p.setX(screen.x() + screen.width() - width());
    if (p.x() < screen.x())
        p.setX(screen.x());
    if (p.y() + height() > screen.y() + screen.height())
        p.setY(screen.y() + screen.height() - height());
    move(p);
}

bool CToolLabel::needsUpdate(const QPoint& pos, const QString& text, QWidget* widget) const
{
    // pos is in the coordinates of the tip's rectangle, that is, of its widget. With a null
    // rectangle the same text on the same widget leaves the tip where it is.
    return text != this->text() || widget != m_pTipWidget.data()
           || (!m_tipRect.isNull() && !m_tipRect.contains(pos));
}

bool CToolLabel::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::Leave:
        // A tip that opens under the pointer (a refused click's message) takes the pointer
        // from the widget below: that leave is the tip's own coming, not the pointer going.
        if (!isVisible() || !geometry().contains(QCursor::pos()))
            hideTipLater();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        closeTip();
        break;
    default:
        break;
    }
    // The filter only observes; returning false lets the event go on to its receiver.
    return false;
}

void CToolLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hideTimer.timerId()
        || event->timerId() == m_expiryTimer.timerId()) {
        m_hideTimer.stop();
        m_expiryTimer.stop();
        closeTip();
    }
}

void CToolLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_tipRect.isNull()) {
        QPoint pos = event->globalPosition().toPoint();
        // m_tipRect is kept in the widget's coordinates, so the global position is converted
        // before the test.
        if (m_pTipWidget)
            pos = m_pTipWidget->mapFromGlobal(pos);
        if (!m_tipRect.contains(pos))
            hideTipLater();
    }
    QLabel::mouseMoveEvent(event);
}

void CToolLabel::paintEvent(QPaintEvent* event)
{
    QStylePainter painter(this);
    painter.setPen(Qt::red);
    QStyleOptionFrame option;
    option.initFrom(this);
    painter.drawPrimitive(QStyle::PE_PanelTipLabel, option);
    painter.end();
    QLabel::paintEvent(event);
}

void CToolLabel::resizeEvent(QResizeEvent* event)
{
    QStyleHintReturnMask mask;
    QStyleOption option;
    option.initFrom(this);
    // A style may give tips a shape other than a rectangle; the mask depends on the size and is
    // renewed at each resize.
    if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask))
        setMask(mask.region);
    QLabel::resizeEvent(event);
}

#include "moc_ToolLabel.cpp"
