#include "ui/RemoteConfigDialogs/PageReadNotice.h"

#include "ui/Public/PushButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

#include <algorithm>

CPageReadNotice::CPageReadNotice(QWidget* stack, const QString& readAgainText)
    : QFrame(stack)
    , m_pStack(stack)
{
    setObjectName(QStringLiteral("PageReadNotice"));
    // It stands over the page's own texts: opaque, and framed so it reads as a notice.
    setAttribute(Qt::WA_StyledBackground, true);
    // Its text takes the notice's colour, whatever the dialog gives its own labels.
    setStyleSheet(QStringLiteral("#PageReadNotice { background-color: #f6eed2;"
                                 " border: 1px solid #c8a848; }"
                                 " #PageReadNotice QLabel { background: transparent;"
                                 " border: none; }"));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(10, 6, 10, 6);
    m_pText = new QLabel(this);
    // The reason may quote the device: never read as rich text.
    m_pText->setTextFormat(Qt::PlainText);
    m_pText->setWordWrap(true);
    pLayout->addWidget(m_pText, 1);
    m_pReadAgain = new CPushButton(readAgainText, this);
    m_pReadAgain->setObjectName(QStringLiteral("m_pReadAgainBtn"));
    pLayout->addWidget(m_pReadAgain, 0, Qt::AlignVCenter);
    connect(m_pReadAgain, &QPushButton::clicked, this, &CPageReadNotice::SignalReadAgain);
    if (stack != nullptr)
        stack->installEventFilter(this);
    hide();
}

void CPageReadNotice::ShowOver(QWidget* page, const QString& text)
{
    if (page != nullptr)
        page->setEnabled(false);
    m_pText->setText(text);
    FitToStack();
    show();
    raise();
}

void CPageReadNotice::Release(QWidget* page)
{
    if (page != nullptr)
        page->setEnabled(true);
    hide();
}

QString CPageReadNotice::Text() const
{
    return isVisible() ? m_pText->text() : QString();
}

void CPageReadNotice::Follow(const QStringList& failures, QWidget* pSave)
{
    auto* pStack = qobject_cast<QStackedWidget*>(m_pStack.data());
    if (pStack == nullptr)
        return;
    const int current = pStack->currentIndex();
    for (int page = 0; page < pStack->count() && page < failures.size(); ++page) {
        if (page != current)
            pStack->widget(page)->setEnabled(failures[page].isEmpty());
    }
    const QString failure = current >= 0 && current < failures.size() ? failures[current]
                                                                        : QString();
    if (failure.isEmpty())
        Release(pStack->currentWidget());
    else
        ShowOver(pStack->currentWidget(), failure);
    // Saving from a page that holds nothing of the device's would look like saving it.
    if (pSave != nullptr)
        pSave->setEnabled(failure.isEmpty());
}

bool CPageReadNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pStack && event->type() == QEvent::Resize && isVisible())
        FitToStack();
    return QFrame::eventFilter(watched, event);
}

void CPageReadNotice::FitToStack()
{
    if (m_pStack == nullptr)
        return;
    const int margin = 8;
    const int width = std::max(0, m_pStack->width() - 2 * margin);
    const int height = std::max(sizeHint().height(), heightForWidth(width));
    setGeometry(margin, margin, width, height);
}
