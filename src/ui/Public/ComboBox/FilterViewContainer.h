/*
 * Declares a popup widget that owns the item view it is given and relays its signals, so users of
 * the popup need not reconnect when the view is swapped.
 */
#pragma once

#include <QModelIndex>
#include <QWidget>

class CLocationViewWidget;
class QAbstractItemView;
class QBoxLayout;

// The popup of a location combo box: a search box over an item view.
class CFilterViewContainer : public QWidget
{
    Q_OBJECT
public:
    CFilterViewContainer(QAbstractItemView* view, bool showSearch, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = {});

    // Takes ownership and deletes the previous view, so pointers to that one end here; null is
    // ignored.
    void SetView(QAbstractItemView* view);
    QAbstractItemView* View() const { return m_pView; }
    CLocationViewWidget* SearchBox() const { return m_pSearch; }

signals:
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractItemView* m_pView = nullptr;
    bool m_showSearch = false;
    QBoxLayout* m_pLayout = nullptr;
    CLocationViewWidget* m_pSearch = nullptr;
};
