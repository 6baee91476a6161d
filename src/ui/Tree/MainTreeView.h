#pragma once

#include "ui/Public/Table/TreeView.h"

class QMimeData;

// The base of the camera trees: no header, indentation or row lines, painted by
// the tree delegate, rows of one height so thousands of cameras scroll fast.
class CMainTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CMainTreeView(QWidget* parent = nullptr);

    // The drag payload of a row: the group row, and for a camera its child row.
    static QByteArray RowPayload(const QModelIndex& index);

protected:
    // The table's press handling, then the left-button press point is kept and
    // the row under the mouse made current; returns that row.
    QModelIndex PressRow(QMouseEvent* event, QPoint& leftPressPoint);
    // Runs a move drag owned by the view; tests replace it to look at the payload.
    virtual void RunDrag(QMimeData* pMimeData, const QPixmap& pixmap);
};
