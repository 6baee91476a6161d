#pragma once

#include "ui/Public/Table/TreeView.h"

// The bare tree a location combo box starts with.
class CComboBoxTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CComboBoxTreeView(QWidget* parent = nullptr);
};
