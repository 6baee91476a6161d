/*
 * Builds the small form for a tag's time and name and decides in done() whether it may close.
 * Callers fill it through SetTimeText and SetTagName, then learn the outcome from the two signals.
 */
#include "ui/Playback/LineEditDialog.h"

#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CLineEditDialog::CLineEditDialog(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
{
    SetTitle(tr("Edit Tag"));
    ShowCloseBtn(true);
    setFixedSize(280, 210);
    auto* pContent = new QWidget;
    auto* pGrid = new QGridLayout(pContent);
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(8);
    const auto label = [pContent](const QString& text) {
        auto* pLabel = new QLabel(text, pContent);
        pLabel->setFixedSize(80, 28);
        return pLabel;
    };
    m_pTimeEdit = new QLineEdit(pContent);
    m_pTimeEdit->setFixedSize(160, 28);
    m_pTimeEdit->setReadOnly(true);
    m_pNameEdit = new QLineEdit(pContent);
    m_pNameEdit->setFixedSize(160, 28);
    m_pNameEdit->setValidator(new CRegExpValidator(40, m_pNameEdit));
    pGrid->addWidget(label(tr("Tag Time:")), 0, 0);
    pGrid->addWidget(m_pTimeEdit, 0, 1);
    pGrid->addWidget(label(tr("Tag Name:")), 1, 0);
    pGrid->addWidget(m_pNameEdit, 1, 1);
    AddContentWidget(pContent);
    m_pNameEdit->setFocus();
}

void CLineEditDialog::SetTimeText(const QString& text)
{
    m_pTimeEdit->setText(text);
}

void CLineEditDialog::SetTagName(const QString& name)
{
    // Kept as given, as done() compares the trimmed input with it. If this is never called, the
    // initial name is empty and every name that is not blank counts as changed.
    m_strInitialName = name;
    m_pNameEdit->setText(name);
}

void CLineEditDialog::done(int result)
{
    // Only acceptance is checked; a cancelled dialog goes straight to closing and sends no name.
    if (result == QDialog::Accepted) {
        const QString name = m_pNameEdit->text().trimmed();
        if (name.isEmpty()) {
            m_pNameEdit->setFocus();
            CToolTip::showText(m_pNameEdit->mapToGlobal(QPoint(0, m_pNameEdit->height())),
                               tr("Tag name cannot be empty."), m_pNameEdit);
            // Returning before the base call keeps the dialog open for another try, and
            // SignalClosed is not sent.
            return;
        }
        if (name != m_strInitialName)
            emit SignalSaveInput(name);
    }
    // Sent after a possible SignalSaveInput, so a receiver gets the new name before it hears of
    // the closing.
    emit SignalClosed();
    CBaseDialog::done(result);
}
