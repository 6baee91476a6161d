/*
 * Builds a one-cell grid without margins around a single label, so the label fills the widget, and
 * forwards text and alignment to it.
 */
#include "ui/Public/SpeedLabel.h"

#include <QGridLayout>
#include <QLabel>

CSpeedLabel::CSpeedLabel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (objectName().isEmpty())
        setObjectName("CSpeedLabelUi");
    resize(108, 44);
    setWindowTitle(QStringLiteral("Form"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName("gridLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The label is a child, deleted with this widget, so the setters can use it for the object's
    // whole life.
    m_pLabel = new QLabel(this);
    m_pLabel->setObjectName("m_pLabel");
    layout->addWidget(m_pLabel, 0, 0);
}

void CSpeedLabel::SetText(const QString& text)
{
    m_pLabel->setText(text);
}

void CSpeedLabel::SetAlignment(Qt::Alignment alignment)
{
    m_pLabel->setAlignment(alignment);
}

#include "moc_SpeedLabel.cpp"
