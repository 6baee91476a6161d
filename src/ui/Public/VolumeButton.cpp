#include "ui/Public/VolumeButton.h"

#include "ui/Public/UiCommon.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>

QRect AdjustRectToScreen(QRect rect, QWidget* widget)
{
    rect.moveTopLeft(UiToolkit::ClampToScreen(rect.topLeft()));
    QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr)
        return rect;
    const QRect area = screen->geometry();
    QPoint topLeft = rect.topLeft();
    if (topLeft.x() + rect.width() > area.right())
        topLeft.setX(area.right() - rect.width());
    if (topLeft.y() + rect.height() > area.bottom())
        topLeft.setY(area.bottom() - rect.height());
    return QRect(topLeft, rect.size());
}

CVolumeWidget::CVolumeWidget(QWidget* parent) : QFrame(parent, Qt::Popup)
{
    if (objectName().isEmpty())
        setObjectName("CVolumeWidgetUi");
    setWindowTitle(QStringLiteral("Form"));
    resize(80, 151);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(2, 7, 0, 2);
    m_pVolumeSlider = new QSlider(Qt::Vertical, this);
    m_pVolumeSlider->setObjectName("m_pVolumeSlider");
    m_pVolumeSlider->setRange(0, 65535);
    m_pVolumeSlider->setEnabled(false);
    grid->addWidget(m_pVolumeSlider, 0, 0);
    m_pVolumnBtn = new QToolButton(this);
    m_pVolumnBtn->setObjectName("m_pVolumnBtn");
    m_pVolumnBtn->setMaximumSize(22, 22);
    m_pVolumnBtn->setIconSize(QSize(22, 22));
    m_pVolumnBtn->setText("...");
    grid->addWidget(m_pVolumnBtn, 1, 0);
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(27, 128);
    if (auto* button = qobject_cast<CVolumeButton*>(parent)) {
        connect(m_pVolumeSlider, &QSlider::valueChanged, button,
                &CVolumeButton::SignalVolumeValueChanged);
        connect(m_pVolumnBtn, &QToolButton::clicked, button, &CVolumeButton::OnVolumnBtnClicked);
    }
}

void CVolumeWidget::SetVoiceIcon(const QIcon& icon)
{
    m_pVolumnBtn->setIcon(icon);
}

void CVolumeWidget::SetSliderEnabled(bool enabled)
{
    m_pVolumeSlider->setEnabled(enabled);
}

void CVolumeWidget::SetValue(int value)
{
    m_pVolumeSlider->setValue(value);
}

int CVolumeWidget::GetValue() const
{
    return m_pVolumeSlider->value();
}

void CVolumeWidget::mousePressEvent(QMouseEvent* event)
{
    if (QWidget* owner = parentWidget()) {
        const QRect ownerRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        if (ownerRect.contains(event->globalPosition().toPoint()))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    QFrame::mousePressEvent(event);
}

void CVolumeWidget::resizeEvent(QResizeEvent* event)
{
    setMask(UiToolkit::GetRoundRectRegion(rect(), 2));
    QFrame::resizeEvent(event);
}

CVolumeButton::CVolumeButton(QWidget* parent) : QToolButton(parent)
{
    m_pPopup = new CVolumeWidget(this);
}

void CVolumeButton::SetIcon(const QIcon& icon)
{
    setIcon(icon);
    m_pPopup->SetVoiceIcon(icon);
}

void CVolumeButton::SetVoiceIcon(const QIcon& icon)
{
    m_pPopup->SetVoiceIcon(icon);
}

void CVolumeButton::SetVolume(int volume)
{
    const QSignalBlocker blocker(this);
    m_pPopup->SetValue(volume);
}

int CVolumeButton::GetVolume() const
{
    return m_pPopup->GetValue();
}

void CVolumeButton::SetEnabled(bool opened)
{
    m_voiceOpened = opened;
    m_pPopup->SetSliderEnabled(opened);
}

void CVolumeButton::OnVolumnBtnClicked()
{
    emit SignalVoiceOpened(!m_voiceOpened);
}

void CVolumeButton::ShowVolumeWidget()
{
    SetVolume(m_volumeSource ? m_volumeSource() : 0);
    const QPoint wanted =
        mapToGlobal(QPoint((width() - m_pPopup->width()) / 2, -m_pPopup->height()));
    QRect rect(wanted, m_pPopup->size());
    const QRect adjusted = AdjustRectToScreen(rect, this);
    if (adjusted.topLeft() != rect.topLeft())
        rect.moveTopLeft(adjusted.topLeft());
    m_pPopup->move(rect.topLeft());
    m_pPopup->show();
}

void CVolumeButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    ShowVolumeWidget();
}

void CVolumeButton::hideEvent(QHideEvent* event)
{
    m_pPopup->hide();
    QToolButton::hideEvent(event);
}

#include "moc_VolumeButton.cpp"
