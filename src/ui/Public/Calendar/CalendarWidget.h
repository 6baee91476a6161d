/*
 * Declares the calendar widget that client code talks to; the grid, the model and the navigator
 * sit behind it. Setters and public slots write to the model or the view and refresh the grid, and
 * the signals report the results. Three things are tracked apart from each other: the selected
 * date, the month on display, and a begin-to-end range that is marked in MultiSelection. Marked
 * dates are kept by the widget itself, not by the model.
 */
#pragma once

#include <QDate>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>

class CCalendarDelegate;
class CCalendarModel;
class CCalendarTextNavigator;
class CCalendarView;
class QItemSelectionModel;
class QLabel;
class QToolButton;

// The client's month calendar: navigation bar over a 7 x 7 grid, marked days
// and drag-selected ranges.
class CCalendarWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate SelectedDate READ SelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate MinimumDate READ MinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate MaximumDate READ MaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek FirstDayOfWeek READ FirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(bool gridVisible READ IsGridVisible WRITE SetGridVisible)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(HorizontalHeaderFormat GetHorizontalHeaderFormat READ GetHorizontalHeaderFormat
                   WRITE SetHorizontalHeaderFormat)
    Q_PROPERTY(VerticalHeaderFormat GetVerticalHeaderFormat READ GetVerticalHeaderFormat
                   WRITE SetVerticalHeaderFormat)
    Q_PROPERTY(bool headerVisible READ IsNavigationBarVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool navigationBarVisible READ IsNavigationBarVisible WRITE SetNavigationBarVisible)
    Q_PROPERTY(bool dateEditEnabled READ IsDateEditEnabled WRITE SetDateEditEnabled)
    Q_PROPERTY(int DateEditAcceptDelay READ DateEditAcceptDelay WRITE SetDateEditAcceptDelay)
public:
    // The numbers are handed to the model as plain ints and cast back in the getter, so both sides
    // have to agree on them.
    enum HorizontalHeaderFormat {
        NoHorizontalHeader = 0,
        SingleLetterDayNames = 1,
        ShortDayNames = 2,
        LongDayNames = 3
    };
    Q_ENUM(HorizontalHeaderFormat)
    enum VerticalHeaderFormat { NoVerticalHeader = 0, ISOWeekNumbers = 1 };
    Q_ENUM(VerticalHeaderFormat)
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)

    explicit CCalendarWidget(QWidget* parent = nullptr);
    ~CCalendarWidget() override;

    QDate SelectedDate() const;
    QDate MinimumDate() const;
    void SetMinimumDate(const QDate& date);
    QDate MaximumDate() const;
    void SetMaximumDate(const QDate& date);
    Qt::DayOfWeek FirstDayOfWeek() const;
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    bool IsGridVisible() const;
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetHorizontalHeaderFormat(HorizontalHeaderFormat format);
    VerticalHeaderFormat GetVerticalHeaderFormat() const;
    void SetVerticalHeaderFormat(VerticalHeaderFormat format);
    // Reports the stored setting, not isVisible(), which would be false while a parent is hidden.
    bool IsNavigationBarVisible() const { return m_navigationBarVisible; }
    bool IsDateEditEnabled() const { return m_dateEditEnabled; }
    void SetDateEditEnabled(bool enabled);
    int DateEditAcceptDelay() const;
    void SetDateEditAcceptDelay(int delayMs);

    // The kind groups dates, so that ClearMarkedDates can drop a whole group at once.
    void AddMarkedDate(const QDate& date, int kind);
    void ClearMarkedDates(int kind);
    void RemoveMarkedDate(const QDate& date);
    int GetMarkKind(const QDate& date) const;
    bool IsDateMarked(const QDate& date) const;
    QColor GetMarkColor(int kind) const;
    void SetSelectedRange(const QDate& begin, const QDate& end);
    void GetSelectedRange(QDate& begin, QDate& end) const;
    int YearShown() const;
    int MonthShown() const;

    QTextCharFormat HeaderTextFormat() const;
    void SetHeaderTextFormat(const QTextCharFormat& format);
    QTextCharFormat WeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);
    QMap<QDate, QTextCharFormat> DateTextFormat() const;
    QTextCharFormat DateTextFormat(const QDate& date) const;
    void SetDateTextFormat(const QDate& date, const QTextCharFormat& format);

    void updateCell(const QDate& date);
    void updateCells();
    // Virtual so that a subclass can draw a day its own way; calling this version first keeps the
    // standard look and the mark.
    virtual void PaintCell(QPainter* painter, const QRect& rect, const QDate& date) const;

    // These accessors hand out the live inner objects. Changes made through them bypass the
    // refresh done in the setters.
    CCalendarModel* Model() const { return m_pModel; }
    CCalendarView* View() const { return m_pView; }
    CCalendarTextNavigator* Navigator() const { return m_pNavigator; }
    QToolButton* PrevMonthButton() const { return m_pPrevMonth; }
    QToolButton* NextMonthButton() const { return m_pNextMonth; }
    QToolButton* PrevYearButton() const { return m_pPrevYear; }
    QToolButton* NextYearButton() const { return m_pNextYear; }
    QLabel* MonthLabel() const { return m_pMonthLabel; }
    QLabel* YearLabel() const { return m_pYearLabel; }

signals:
    // Sent when the selected date changes, and also when the same date is chosen again after
    // paging away or with force.
    void SelectionChanged();
    void clicked(const QDate& date);
    // Carries the model's selected date when editing in the grid or the navigator is finished.
    void activated(const QDate& date);
    // Forwarded straight from the model.
    void SignalDateChanged(const QDate& dt);
    void SignalSelectDate(const QDate& dtBegin, const QDate& dtEnd);
    // Sent by ShowMonth when the page really changes, whether by the user or by code.
    void CurrentPageChanged(int iYear, int iMonth);
    // Sent when a check finds the pointer outside the calendar; that can also happen shortly after
    // showing, without the pointer having been inside.
    void LeaveCalendar();

public slots:
    void SetSelectedDate(const QDate& date);
    void SetDateRange(const QDate& minDate, const QDate& maxDate);
    void SetCurrentPage(int iYear, int iMonth);
    void SetGridVisible(bool bShow);
    void SetNavigationBarVisible(bool bVisible);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();
    void ShowSelectedDate();
    void ShowToDay();
    void OnCallJudgePos();
    // Pages to the date within the limits; the selected date stays.
    void OnShowDate(const QDate& date);
    void OnChangeDate(const QDate& date);
    // bChangeDate forces the refresh and SelectionChanged even if the date is the same.
    void OnChangeDate(const QDate& date, bool changeMonth, bool bChangeDate = false);
    void OnSlotSelectDate(const QDate& dtBegin, const QDate& dtEnd);
    void OnEditingFinished();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();

protected:
    bool event(QEvent* event) override;

private:
    void CreateNavigationBar();
    void UpdateNavigationBar();
    void UpdateButtonIcons();
    void UpdateCurrentPage(const QDate& date);
    void ShowMonth(int year, int month);
    QDate CurrentPageDate() const;
    void UpdateSelection();
    void SetNavigatorEnabled(bool enabled);
    void UpdateView();

    // The key is the mark kind; a date may stand under several kinds.
    QMap<int, QList<QDate>> m_markedDates;
    CCalendarModel* m_pModel = nullptr;
    CCalendarView* m_pView = nullptr;
    CCalendarDelegate* m_pDelegate = nullptr;
    // The view's own selection model, fetched in the constructor and not created here.
    QItemSelectionModel* m_pSelectionModel = nullptr;
    CCalendarTextNavigator* m_pNavigator = nullptr;
    // What the caller asked for; it survives a stay in NoSelection.
    bool m_dateEditEnabled = false;
    // Whether the navigator is attached right now, which takes the setting above and a mode other
    // than NoSelection.
    bool m_navigatorEnabled = false;
    QToolButton* m_pNextMonth = nullptr;
    QToolButton* m_pPrevMonth = nullptr;
    QLabel* m_pMonthLabel = nullptr;
    QToolButton* m_pNextYear = nullptr;
    QToolButton* m_pPrevYear = nullptr;
    QLabel* m_pYearLabel = nullptr;
    QWidget* m_pNavBarBackground = nullptr;
    bool m_navigationBarVisible = true;
};
