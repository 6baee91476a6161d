#pragma once

#include <QHeaderView>
#include <QStyleOption>
#include <QPointer>

// The header of CTableView, with a tri-state check box in section 0 that
// follows column 0 of the top-level rows.
class CHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    CHeaderView(Qt::Orientation orientation, QWidget* parentView);

    // Whether a click on the box also sets every row (a dialog that decides itself turns it off).
    void SetAutoCheck(bool autoCheck) { m_checkRowsOnClick = autoCheck; }
    void setModel(QAbstractItemModel* model) override;
    QRect CheckBoxRect() const { return m_checkBoxRect; }
    // The width a section needs to show its whole text, beside the check box where it has one.
    int WholeTextWidth(int logicalIndex) const;

signals:
    void SignalCheckStateChanged(int state);
    void SignalHeadClicked(int state);

public slots:
    void OnDataChanged(const QModelIndex& index);
    void OnUpdateCheckState();

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // A view that sets an elide mode on its header gets titles too long for their sections
    // elided; by default they are drawn whole and cut at the section's edge.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVariant HeaderCheckState() const;
    void ConnectDataChanged(QAbstractItemModel* model);

    mutable QRect m_checkBoxRect;
    QWidget* m_pParentView = nullptr;
    bool m_checkRowsOnClick = true;
    QMetaObject::Connection m_dataChangedConnection;
    QMetaObject::Connection m_rowsRemovedConnection;
    QMetaObject::Connection m_rowsInsertedConnection;
};
