#pragma once

#include <QDateTime>
#include <QItemSelection>
#include <QWidget>

class CCalendarWidget;
class CListView;
class CTimeEdit;
class CTimeEditPopup;
class QFrame;
class QPushButton;
class QStandardItemModel;

// Where a popup of the given size opens under (or above) an anchor, kept on
// the screen horizontally; both in screen coordinates.
QRect CalcPopupGeometry(const QRect& anchor, QWidget* popup);

// The popup of CDateTimeEdit: calendar, quick-select times, time field, Confirm.
class CComplexCalendarTimePopup : public QWidget
{
    Q_OBJECT
public:
    explicit CComplexCalendarTimePopup(QWidget* parent = nullptr);

    void SetDateRange(const QDate& minimum, const QDate& maximum);
    void SetDateTime(const QDateTime& value);
    // The seven quick-select times around a time of day.
    static QStringList QuickSelectTimes(const QTime& time);

    CCalendarWidget* Calendar() const { return m_pCalendarWidget; }
    CListView* QuickSelectList() const { return m_pListView; }
    QStandardItemModel* QuickSelectModel() const { return m_pQuickModel; }
    CTimeEdit* TimeEditor() const { return m_pTimeEdit; }
    QPushButton* ConfirmButton() const { return m_pConfirmBtn; }
    CTimeEditPopup* HourTable() const { return m_pHourTable; }
    CTimeEditPopup* MinuteTable() const { return m_pMinuteTable; }

signals:
    void SignalNewDateSelected(const QDateTime& dateTime);

public slots:
    void OnClickedTimeEdit();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CTimeEditPopup* ShowTable(CTimeEditPopup*& table, int section);

    CCalendarWidget* m_pCalendarWidget = nullptr;
    QFrame* m_pFrame = nullptr;
    CListView* m_pListView = nullptr;
    CTimeEdit* m_pTimeEdit = nullptr;
    QPushButton* m_pConfirmBtn = nullptr;
    QStandardItemModel* m_pQuickModel = nullptr;
    QDateTime m_openingValue;
    CTimeEditPopup* m_pHourTable = nullptr;
    CTimeEditPopup* m_pMinuteTable = nullptr;
};
