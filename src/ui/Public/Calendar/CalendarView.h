/*
 * Declares a table view whose signals carry dates to CCalendarWidget, which updates the model from
 * them and then rebuilds the selection from the model.
 */
#pragma once

#include <QDate>
#include <QTableView>

class CCalendarModel;

// The month grid view: turns mouse, wheel and keys into date requests and
// selects a range of days by dragging.
class CCalendarView : public QTableView
{
    Q_OBJECT
public:
    explicit CCalendarView(QWidget* parent = nullptr);

    // NoSelection doubles as the read-only state, so changing the selection mode changes this
    // answer too.
    bool IsReadOnly() const { return selectionMode() == QAbstractItemView::NoSelection; }
    // Opens the protected updateGeometries() to CCalendarWidget, which calls it after a month
    // change.
    void UpdateGeometries() { updateGeometries(); }

signals:
    void showDate(const QDate& date);
    // With force, CCalendarWidget announces the selection even if the date stayed the same.
    void changeDate(const QDate& date, bool changeMonth, bool force = false);
    // Hides the base class signal of the same name.
    void clicked(const QDate& date);
    void editingFinished();
    void focusout();
    void SignalSelectDate(const QDate& begin, const QDate& end);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    CCalendarModel* CalendarModel() const;
    QDate HandleMouseEvent(const QPoint& position) const;

    bool m_validDateClicked = false;
    QModelIndex m_pressIndex;
    QModelIndex m_lastIndex;
    bool m_pressInShownMonth = false;
};
