/*
 * Turns the field's text changes into a filter signal sent only when the text differs from the
 * last one reported. The clear button empties the field and so takes the same path, ending in a
 * signal with an empty text.
 */
#include "ui/Public/FilterLineEdit.h"

#include <QIcon>

CFilterLineEdit::CFilterLineEdit(QWidget* parent) : CFancyLineEdit(parent)
{
    m_lastFilter = text();
    SetButtonPixmap(Right, QIcon(":/images/public/lineEdit/EditClear.png").pixmap(16));
    SetButtonVisible(Right, true);
    setPlaceholderText(tr("Filter"));
    SetButtonToolTip(Right, tr("Clear Text"));
    SetAutoHideButton(Right, true);
    connect(this, &CFancyLineEdit::SignalRightButtonClicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged()
{
    if (text() == m_lastFilter)
        return;
    m_lastFilter = text();
    emit SignalFilterChanged(m_lastFilter);
}

#include "moc_FilterLineEdit.cpp"
