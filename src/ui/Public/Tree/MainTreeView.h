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

protected:
    // Runs a move drag owned by the view; tests replace it to look at the payload.
    virtual void RunDrag(QMimeData* pMimeData, const QPixmap& pixmap);
};
