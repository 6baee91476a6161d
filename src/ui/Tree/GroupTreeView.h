#pragma once

#include "ui/Tree/MainTreeView.h"

#include <QPoint>

// The group tree of the camera import, TV-wall and playback screens: its own
// multi-selection rules, a drag of a group or camera under a configurable mime
// type, and drops inside the view reported as (child row, group row).
class CGroupTreeView : public CMainTreeView
{
    Q_OBJECT
public:
    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetDragEnabled(bool enabled) { setDragEnabled(enabled); }
    void SetGroupDragEnabled(bool enabled) { m_bGroupDragEnabled = enabled; }
    void SetMultiSelection(bool multiple);
    void SetMimeType(const QString& mimeType) { m_mimeType = mimeType; }
    QString MimeType() const { return m_mimeType; }

    // The drag payload of an item: group row, and for a camera its child row;
    // empty when the model's own formats include the view's mime type.
    QByteArray DragPayload(const QModelIndex& index) const;
    // Where a drop at the point inside the view puts the rows: false for none.
    bool DropTarget(const QPoint& point, int& childRow, int& groupRow) const;

signals:
    void ItemRightClicked(QModelIndex& index);
    void ItemDoubleClicked(QModelIndex& index);
    void SignalDrop(int childRow, int groupRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RememberPress(const QPoint& position, const QModelIndex& pressed);

    QPoint m_ptPress;
    QModelIndex m_pressedIndex;
    bool m_bGroupDragEnabled = true;
    QString m_mimeType = QStringLiteral("Group/Stream");
};
