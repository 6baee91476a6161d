/*
 * Builds the header strip of a group as a horizontal row: info button, name, stretching spacer,
 * added buttons, expand button. Clicks, double clicks and pointer moves leave as signals, and the
 * click and double-click signals carry the serial given at construction so that one receiver can
 * serve several strips. The strip holds no expanded state: a click on the expand button is only
 * reported, and whoever handles it calls SetExpanded to change the arrow.
 */
#include "ui/Public/TitleBar.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/UiCommon.h"

#include <QHBoxLayout>
#include <QLabel>

CTitleBar::CTitleBar(const QString& name, uint serial, QWidget* parent)
    : QFrame(parent), m_serial(serial)
{
    setObjectName("CTitleBar");
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);
    m_pInfoButton = new CPushButton(this);
    m_pInfoButton->setObjectName("m_pExInfoButton");
    m_pInfoButton->setFixedSize(24, 24);
    m_pLayout->addWidget(m_pInfoButton);
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setObjectName("label");
    // Group names come from the operator or a device: plain text only.
    m_pNameLabel->setTextFormat(Qt::PlainText);
    m_pNameLabel->setText(name);
    m_pNameLabel->setToolTip(UiToolkit::PlainToolTip(name));
    m_pLayout->addWidget(m_pNameLabel);
    // The spacer takes the spare width, which pushes whatever follows it to the right edge.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pExpandButton = new CPushButton(this);
    m_pExpandButton->setFixedSize(22, 22);
    m_pLayout->addWidget(m_pExpandButton);
    // Sets the first icon and tool tip, so it has to follow the creation of m_pExpandButton, which
    // SetExpanded uses unchecked.
    SetExpanded(true);
    m_pNameLabel->show();
    connect(m_pInfoButton, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    connect(m_pInfoButton, &CPushButton::SignalMouseLeave, this, &CTitleBar::SignalHideExInfo);
    connect(m_pExpandButton, &QPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);
}

void CTitleBar::AddButton(int id, const QString& text, const QString& toolTip, const QIcon& icon)
{
    auto* button = new CPushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    if (!toolTip.isEmpty())
        button->setToolTip(toolTip);
    // Inserting at the expand button's position keeps that button last and the added ones in call
    // order. With info, name and spacer at 0 to 2, the first button takes 3 and the second takes
    // 4.
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pExpandButton), button);
    m_buttons.insert(id, button);
    connect(button, &QPushButton::clicked, this, [this, button]() {
        // The id is looked up from the button at click time; 0 is reported if the map has no entry
        // for it.
        emit SignalBtnClicked(m_buttons.key(button, 0), m_serial);
    });
}

void CTitleBar::SetButtonEnabled(int id, bool enabled)
{
    // An unknown id yields a null pointer from the map, so the call then does nothing.
    if (CPushButton* button = m_buttons.value(id))
        button->setEnabled(enabled);
}

void CTitleBar::SetExpanded(bool expanded)
{
    m_pExpandButton->setIcon(QIcon(expanded ? ":/images/public/TreeView/TreeArrowUp.png"
                                            : ":/images/public/TreeView/TreeArrowDown.png"));
    m_pExpandButton->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CTitleBar::OnBtnClicked()
{
    emit SignalBtnClicked(0, m_serial);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    emit SignalDbClicked(m_serial);
}

void CTitleBar::enterEvent(QEnterEvent* event)
{
    emit SignalEnter();
    QFrame::enterEvent(event);
}

void CTitleBar::leaveEvent(QEvent* event)
{
    emit SignalLeave();
    QFrame::leaveEvent(event);
}

#include "moc_TitleBar.cpp"
