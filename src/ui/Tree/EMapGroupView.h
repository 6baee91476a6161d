#pragma once

#include "ui/Tree/MainTreeView.h"

#include <QPoint>

class CUiContext;

// The camera tree of the e-map page: a camera not yet on any map, whose group's
// map is not locked, is dragged onto the shown map under "Group/StreamMap".
class CEMapGroupView : public CMainTreeView
{
    Q_OBJECT
public:
    // The context outlives the view.
    explicit CEMapGroupView(CUiContext& context, QWidget* parent = nullptr);

    // The payload of a camera that may be dragged; empty for anything else.
    QByteArray DragPayload(const QModelIndex& index) const;

signals:
    void PressedSig(QModelIndex index);
    void ItemRightClicked(QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CUiContext& m_context; // not owned
    QPoint m_ptPress;
};
