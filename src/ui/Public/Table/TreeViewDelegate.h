#pragma once

#include "ui/Public/Table/TableDelegate.h"

// The cell delegate of the resource trees: row images, the open/closed arrow
// of top-level rows and up to two status pixmaps at the right of child rows.
class CTreeViewDelegate : public CTableDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
