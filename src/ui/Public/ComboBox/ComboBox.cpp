#include "ui/Public/ComboBox/ComboBox.h"

#include "ui/Public/UiCommon.h"

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::editTextChanged, this, &CComboBox::OnTextChanged);
    connect(this, &QComboBox::currentTextChanged, this, &CComboBox::OnTextChanged);
}

void CComboBox::OnTextChanged(const QString& text)
{
    setToolTip(UiToolkit::PlainToolTip(text));
}

void CComboBox::AddItemWithTip(const QString& text, const QString& toolTip,
                               const QVariant& userData)
{
    addItem(text, userData);
    setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

void CComboBox::mousePressEvent(QMouseEvent* event)
{
    QComboBox::mousePressEvent(event);
}

#include "moc_ComboBox.cpp"
