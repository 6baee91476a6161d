/*
 * Builds a three-row form in code and hands its values out as numbers or text. The number readers
 * form a chain: the preset number asks for the speed, and the speed asks for the time, so a caller
 * that tests GetPresetNo for -1 has tested both boxes. SetPresetModel comes before
 * SelectPresetName, which searches the names it loaded.
 */
#include "ui/PTZ/PTZAddPatrolPath.h"

#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/IntSpinBox.h"

#include <QGridLayout>
#include <QLabel>

CPTZAddPatrolPath::CPTZAddPatrolPath(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CPTZAddPatrolPath"));
    resize(296, 140);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    m_pComboPreset = new CComboBox(this);
    m_pComboPreset->setObjectName(QStringLiteral("m_pComboPreset"));
    m_pEditTime = new CIntSpinBox(this);
    m_pEditTime->setObjectName(QStringLiteral("m_pEditTime"));
    m_pEditTime->setRange(1, 30);
    m_pEditTime->setToolTip(tr("Patrol time ranges from 1 to 30."));
    m_pEditSpeed = new CIntSpinBox(this);
    m_pEditSpeed->setObjectName(QStringLiteral("m_pEditSpeed"));
    m_pEditSpeed->setRange(1, 40);
    m_pEditSpeed->setToolTip(tr("Patrol speed ranges from 1 to 40."));
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    const std::pair<QString, QWidget*> rows[] = {{tr("Preset:"), m_pComboPreset},
                                                 {tr("Patrol Time:"), m_pEditTime},
                                                 {tr("Patrol Speed:"), m_pEditSpeed}};
    int row = 1;
    for (const auto& [label, field] : rows) {
        field->setMinimumWidth(130);
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    // row leaves the loop as 4, so this spacer sits just below the last field and, with the one in
    // row 0, centres the rows vertically.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    setFocusProxy(m_pEditTime);
}

void CPTZAddPatrolPath::SetPresetModel(QAbstractItemModel* model)
{
    m_pComboPreset->setModel(model);
    m_pComboPreset->setModelColumn(1);
    m_pComboPreset->setCurrentIndex(0);
}

bool CPTZAddPatrolPath::SelectPresetName(const QString& name)
{
    // "Gate 1" does not match "gate 1". Without a match the current choice stays as it was.
    const int index = m_pComboPreset->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    m_pComboPreset->setCurrentIndex(index);
    return true;
}

void CPTZAddPatrolPath::SetValues(int time, int speed)
{
    // The spin boxes hold values to their ranges: a time of 45 becomes 30 and a speed of 0 becomes
    // 1.
    m_pEditTime->setValue(time);
    m_pEditSpeed->setValue(speed);
}

QString CPTZAddPatrolPath::GetTimeText() const { return m_pEditTime->cleanText(); }
QString CPTZAddPatrolPath::GetSpeedText() const { return m_pEditSpeed->cleanText(); }

int CPTZAddPatrolPath::GetTime() const
{
    // The text is tested because value() still gives a number when the box has been cleared.
    return GetTimeText().isEmpty() ? -1 : m_pEditTime->value();
}

int CPTZAddPatrolPath::GetSpeed() const
{
    return GetTimeText().isEmpty() || GetSpeedText().isEmpty() ? -1 : m_pEditSpeed->value();
}

int CPTZAddPatrolPath::GetPresetNo() const
{
    // Index 0 reads as preset 1. With nothing selected the index is -1 and the result 0, distinct
    // from the -1 of an empty box.
    return GetSpeed() < 0 ? -1 : m_pComboPreset->currentIndex() + 1;
}

QString CPTZAddPatrolPath::GetPresetName() const { return m_pComboPreset->currentText(); }
