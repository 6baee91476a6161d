#include "ui/Public/ComboBox/ComboBoxTreeView.h"

#include <QHeaderView>

CComboBoxTreeView::CComboBoxTreeView(QWidget* parent) : CTreeView(parent)
{
    setRootIsDecorated(false);
    SetRowLineVisible(false);
    header()->hide();
}

#include "moc_ComboBoxTreeView.cpp"
