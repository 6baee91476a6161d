/*
 * Lays out a filter field and a search button in one row without gaps and passes their events on
 * as the widget's own signals. The constructor creates both children, so the other methods use
 * them without null checks. Those methods hand their arguments straight to the field or the
 * button, and the widget keeps no copy of the text.
 */
#include "ui/Public/SearchLineEdit.h"

#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"

#include <QGridLayout>

CSearchLineEdit::CSearchLineEdit(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName("CSearchLineEditUi");
    // The button below is fixed at 23 pixels and the grid has no spacing or margins, so at this
    // width the field gets 311 - 23 = 288.
    resize(311, 23);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(23);
    setMaximumHeight(23);
    setWindowTitle(QStringLiteral("Form"));
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setObjectName("gridLayout");
    m_pGridLayout->setSpacing(0);
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
    m_pFilterLineEdit = new CFilterLineEdit(this);
    m_pFilterLineEdit->setObjectName("m_pFilterLineEdit");
    m_pFilterLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pGridLayout->addWidget(m_pFilterLineEdit, 0, 0);
    m_pSearchBtn = new CPushButton(this);
    m_pSearchBtn->setObjectName("m_pSearchBtn");
    m_pSearchBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pSearchBtn->setMinimumWidth(23);
    m_pSearchBtn->setMaximumWidth(23);
    m_pSearchBtn->setIconSize(QSize(23, 23));
    m_pGridLayout->addWidget(m_pSearchBtn, 0, 1);
    m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    // Signal to signal: listeners need not know the inner field. The click's checked flag is
    // dropped below, as SignalSearch takes no argument.
    connect(m_pFilterLineEdit, &CFilterLineEdit::SignalFilterChanged, this,
            &CSearchLineEdit::SignalFilterChanged);
    connect(m_pSearchBtn, &QPushButton::clicked, this, &CSearchLineEdit::SignalSearch);
}

void CSearchLineEdit::SetPlaceholderText(const QString& text)
{
    m_pFilterLineEdit->setPlaceholderText(text);
}

QString CSearchLineEdit::Text() const
{
    return m_pFilterLineEdit->text();
}

void CSearchLineEdit::SetEditFocus()
{
    m_pFilterLineEdit->setFocus();
}

bool CSearchLineEdit::EditHasFocus() const
{
    return m_pFilterLineEdit->hasFocus();
}

void CSearchLineEdit::SetButtonFocus()
{
    m_pSearchBtn->setFocus();
}

void CSearchLineEdit::SetSelection(int start, int length)
{
    m_pFilterLineEdit->setSelection(start, length);
}

void CSearchLineEdit::SetEditToolTip(const QString& toolTip)
{
    m_pFilterLineEdit->setToolTip(toolTip);
}

void CSearchLineEdit::SetMaxBytes(int limit, QObject* validatorParent)
{
    // The field does not own its validator, so validatorParent must live as long as the limit is
    // to hold. A later call replaces the validator in use.
    m_pFilterLineEdit->setValidator(new CRegExpValidator(limit, validatorParent));
}

#include "moc_SearchLineEdit.cpp"
