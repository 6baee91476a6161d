/*
 * Joins a date model, a grid view, a navigation bar and a text navigator into one calendar. The
 * model holds the selected date, the range, the limits and the shown month; input from the view,
 * the buttons or the navigator ends in slots that work on the model and then redraw labels,
 * buttons and selection from it. Selected date and shown page are separate: paging moves the
 * view's current index without choosing a date. The selection is kept per cell, so UpdateSelection
 * has to rebuild it whenever cells come to stand for other dates.
 */
#include "ui/Public/Calendar/CalendarWidget.h"

#include "ui/Public/Calendar/CalendarDelegate.h"
#include "ui/Public/Calendar/CalendarModel.h"
#include "ui/Public/Calendar/CalendarTextNavigator.h"
#include "ui/Public/Calendar/CalendarView.h"
#include "ui/Public/UiCommon.h"

#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QFontMetrics>
#include <QHBoxLayout>

#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The order of construction matters: model before view, setModel before the selection model is
// fetched, and all three before CreateNavigationBar, which reads the shown month and moves the
// current index.
CCalendarWidget::CCalendarWidget(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setObjectName("CCalendarWidget");
    setLocale(UiToolkit::ClientLocale());

    auto* layoutV = new QVBoxLayout(this);
    auto* frameBack = new QFrame(this);
    frameBack->setObjectName("pFrameBack");
    auto* grid = new QGridLayout(frameBack);

    m_pModel = new CCalendarModel(frameBack);
    QTextCharFormat weekend;
    weekend.setForeground(QBrush(Qt::red));
    m_pModel->m_dayFormats.insert(Qt::Saturday, weekend);
    m_pModel->m_dayFormats.insert(Qt::Sunday, weekend);

    m_pView = new CCalendarView(frameBack);
    m_pView->setObjectName("qt_calendar_calendarview");
    m_pView->setModel(m_pModel);
    m_pModel->SetView(m_pView);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pView->horizontalHeader()->setMinimumSectionSize(10);
    m_pView->horizontalHeader()->setDefaultSectionSize(25);
    for (int section = 0; section <= 7; ++section)
        m_pView->horizontalHeader()->resizeSection(section, 25);
    m_pView->horizontalHeader()->setSectionsClickable(false);
    m_pView->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pView->verticalHeader()->setSectionsClickable(false);
    // setModel gave the view a new selection model, so it is fetched afterwards. Another setModel
    // call would replace it and leave this pointer on the old one.
    m_pSelectionModel = m_pView->selectionModel();

    CreateNavigationBar();
    m_pView->setFrameStyle(QFrame::NoFrame);
    m_pDelegate = new CCalendarDelegate(this);
    m_pView->setItemDelegate(m_pDelegate);
    // CreateNavigationBar ends in ShowMonth, which returns early if the model already shows that
    // month. These two calls mark the selected date and fill the labels in that case.
    UpdateSelection();
    UpdateNavigationBar();

    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the calendar goes to the grid, so keys arrive where the navigator's event
    // filter is installed.
    setFocusProxy(m_pView);
    m_pView->setMouseTracking(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    connect(m_pModel, &CCalendarModel::SignalDateChanged, this,
            &CCalendarWidget::SignalDateChanged);
    connect(m_pView, &CCalendarView::showDate, this, &CCalendarWidget::OnShowDate);
    connect(m_pView, &CCalendarView::changeDate, this,
            qOverload<const QDate&, bool, bool>(&CCalendarWidget::OnChangeDate));
    connect(m_pView, &CCalendarView::clicked, this, &CCalendarWidget::clicked);
    connect(m_pView, &CCalendarView::editingFinished, this, &CCalendarWidget::OnEditingFinished);
    connect(m_pView, &CCalendarView::SignalSelectDate, this, &CCalendarWidget::OnSlotSelectDate);
    connect(m_pPrevMonth, &QToolButton::clicked, this, &CCalendarWidget::OnPrevMonthClicked);
    connect(m_pNextMonth, &QToolButton::clicked, this, &CCalendarWidget::OnNextMonthClicked);
    connect(m_pPrevYear, &QToolButton::clicked, this, &CCalendarWidget::OnPrevYearClicked);
    connect(m_pNextYear, &QToolButton::clicked, this, &CCalendarWidget::OnNextYearClicked);

    grid->addWidget(m_pView, 0, 0, 1, 1);
    grid->setContentsMargins(4, 0, 4, 2);
    layoutV->setSpacing(0);
    layoutV->setContentsMargins(0, 0, 0, 0);
    layoutV->addWidget(m_pNavBarBackground);
    layoutV->addWidget(frameBack);

    // Has to exist before SetDateEditEnabled, which attaches it to the grid. m_dateEditEnabled
    // starts as false, so the call below passes its own no-change check.
    m_pNavigator = new CCalendarTextNavigator(this);
    SetDateEditEnabled(true);
    SetVerticalHeaderFormat(NoVerticalHeader);
    SetHorizontalHeaderFormat(SingleLetterDayNames);
    setFixedSize(183, 200);
    setMask(UiToolkit::RoundTopCornersRegion(QRect(0, 0, 187, 200), 2));
    SetSelectionMode(SingleSelection);
    m_pModel->SetShowOtherMonthDays(true);
}

CCalendarWidget::~CCalendarWidget() = default;

void CCalendarWidget::CreateNavigationBar()
{
    m_pNavBarBackground = new QWidget(this);
    m_pNavBarBackground->setObjectName("qt_calendar_navigationbar");
    m_pNavBarBackground->setAutoFillBackground(true);
    m_pNavBarBackground->setFixedHeight(26);
    auto makeButton = [this](const char* name, const char* icon) {
        auto* button = new QToolButton(m_pNavBarBackground);
        if (name != nullptr)
            button->setObjectName(name);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
        button->setIcon(QIcon(icon));
        return button;
    };
    m_pPrevMonth = makeButton("qt_calendar_prevmonth", ":/images/public/Calendar/CalendarPre.png");
    m_pNextMonth = makeButton("qt_calendar_nextmonth", ":/images/public/Calendar/CalendarNext.png");
    m_pPrevYear = makeButton(nullptr, ":/images/public/Calendar/CalendarPre.png");
    m_pNextYear = makeButton(nullptr, ":/images/public/Calendar/CalendarNext.png");
    QFont boldFont = font();
    boldFont.setBold(true);
    m_pMonthLabel = new QLabel(m_pNavBarBackground);
    m_pMonthLabel->setObjectName("qt_calendar_m_monthlabel");
    m_pMonthLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_pMonthLabel->setFont(boldFont);
    m_pYearLabel = new QLabel(m_pNavBarBackground);
    m_pYearLabel->setObjectName("qt_calendar_m_yearlabel");
    // Four digits in the bold font, whatever the font's size.
    m_pYearLabel->setFixedWidth(std::max(30, QFontMetrics(boldFont).horizontalAdvance("0000") + 4));
    m_pYearLabel->setAlignment(Qt::AlignCenter);
    m_pYearLabel->setFont(boldFont);
    auto* layout = new QHBoxLayout(m_pNavBarBackground);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPrevMonth);
    layout->addWidget(m_pMonthLabel);
    layout->addWidget(m_pNextMonth);
    layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(m_pPrevYear);
    layout->addWidget(m_pYearLabel);
    layout->addWidget(m_pNextYear);
    UpdateButtonIcons();
    UpdateCurrentPage(m_pModel->GetDate());
}

// The standalone form is the month name used without a day, which differs in some languages.
// adjustSize fits the label to the new name at once.
void CCalendarWidget::UpdateNavigationBar()
{
    m_pMonthLabel->setText(
        locale().standaloneMonthName(m_pModel->ShownMonth(), QLocale::LongFormat));
    m_pMonthLabel->adjustSize();
    m_pYearLabel->setText(QString::number(m_pModel->ShownYear()));
}

// Sets the enabled state; the icons stay as created. An invalid limit has year and month 0, so it
// matches no shown month. With a minimum of January 2024 and March 2024 shown, both back buttons
// stay enabled, and the year button lands on January 2024 because UpdateCurrentPage clamps.
void CCalendarWidget::UpdateButtonIcons()
{
    const QDate minimum = m_pModel->MinimumDate();
    const QDate maximum = m_pModel->MaximumDate();
    const int year = m_pModel->ShownYear();
    const int month = m_pModel->ShownMonth();
    const bool atMinimum = minimum.year() == year && minimum.month() == month;
    const bool atMaximum = maximum.year() == year && maximum.month() == month;
    m_pPrevMonth->setEnabled(!atMinimum);
    m_pPrevYear->setEnabled(!atMinimum);
    m_pNextMonth->setEnabled(!atMaximum);
    m_pNextYear->setEnabled(!atMaximum);
}

// The model goes first because the steps after it read the new month from there.
// CurrentPageChanged is sent before the selection and the buttons are refreshed, so a directly
// connected handler still finds them in their old state.
void CCalendarWidget::ShowMonth(int year, int month)
{
    if (m_pModel->ShownYear() == year && m_pModel->ShownMonth() == month)
        return;
    m_pModel->ShowMonth(year, month);
    UpdateNavigationBar();
    emit CurrentPageChanged(year, month);
    m_pView->UpdateGeometries();
    UpdateSelection();
    UpdateButtonIcons();
}

// Brings the page of a date into view without selecting it. The date is first clamped to the valid
// limits: with a minimum of 10 March, going back from 5 April gives 5 March, which becomes 10
// March, so March is still shown.
void CCalendarWidget::UpdateCurrentPage(const QDate& date)
{
    QDate shown = date;
    if (m_pModel->MinimumDate().isValid() && shown < m_pModel->MinimumDate())
        shown = m_pModel->MinimumDate();
    if (m_pModel->MaximumDate().isValid() && shown > m_pModel->MaximumDate())
        shown = m_pModel->MaximumDate();
    ShowMonth(shown.year(), shown.month());
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(shown, &row, &column);
    if (row != -1 && column != -1)
        m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column),
                                           QItemSelectionModel::NoUpdate);
}

// The date under the view's current index, which can differ from the selected date after paging.
// If that cell has no valid date, the first of the shown month stands in, so callers can do date
// arithmetic on the result.
QDate CCalendarWidget::CurrentPageDate() const
{
    const QModelIndex index = m_pView->currentIndex();
    QDate date = m_pModel->DateForCell(index.row(), index.column());
    if (!date.isValid())
        date = QDate(m_pModel->ShownYear(), m_pModel->ShownMonth(), 1);
    return date;
}

// Clearing also drops the current index, which each setCurrentIndex below sets again. In
// MultiSelection an invalid begin or end leaves nothing selected; the other modes, NoSelection
// included, mark the model's selected date.
void CCalendarWidget::UpdateSelection()
{
    m_pSelectionModel->clear();
    if (GetSelectionMode() == MultiSelection) {
        const QDate begin = m_pModel->RangeBegin();
        const QDate end = m_pModel->RangeEnd();
        if (!begin.isValid() || !end.isValid())
            return;
        // Both ends belong to the range: 3 to 5 May adds three cells and leaves the current index
        // on the 5th, if all are in the grid. An end before the beginning selects nothing.
        for (QDate date = begin; date <= end; date = date.addDays(1)) {
            int row = -1;
            int column = -1;
            m_pModel->CellForDate(date, &row, &column);
            if (row != -1 && column != -1)
                m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column),
                                                   QItemSelectionModel::Select);
        }
        return;
    }
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(m_pModel->GetDate(), &row, &column);
    if (row != -1 && column != -1)
        m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column),
                                           QItemSelectionModel::SelectCurrent);
}

// Attaches or detaches typed date entry. The no-change check matters: connecting twice would
// deliver each dateChanged twice.
void CCalendarWidget::SetNavigatorEnabled(bool enabled)
{
    if (enabled == m_navigatorEnabled)
        return;
    m_navigatorEnabled = enabled;
    if (enabled) {
        m_pNavigator->SetWidget(this);
        connect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this,
                qOverload<const QDate&>(&CCalendarWidget::OnChangeDate));
        connect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this,
                &CCalendarWidget::OnEditingFinished);
        m_pView->installEventFilter(m_pNavigator);
    } else {
        m_pNavigator->SetWidget(nullptr);
        disconnect(m_pNavigator, &CCalendarTextNavigator::dateChanged, this, nullptr);
        disconnect(m_pNavigator, &CCalendarTextNavigator::editingFinished, this, nullptr);
        m_pView->removeEventFilter(m_pNavigator);
    }
}

void CCalendarWidget::UpdateView()
{
    // Columns come and go with the week numbers; every one stays 25 pixels wide.
    for (int section = 0; section < m_pModel->columnCount(); ++section)
        m_pView->horizontalHeader()->resizeSection(section, 25);
    m_pView->viewport()->update();
    m_pView->updateGeometry();
}

QDate CCalendarWidget::SelectedDate() const
{
    return m_pModel->GetDate();
}

QDate CCalendarWidget::MinimumDate() const
{
    return m_pModel->MinimumDate();
}

// An invalid date is ignored rather than read as no limit. The model may move its selected date to
// fit the new limit, so the date is compared before and after, and SelectionChanged is sent only
// if it moved.
void CCalendarWidget::SetMinimumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->MinimumDate())
        return;
    const QDate old = m_pModel->GetDate();
    m_pModel->SetMinimumDate(date);
    UpdateButtonIcons();
    const QDate current = m_pModel->GetDate();
    if (current != old) {
        // UpdateCurrentPage refreshes the selection only when the month changes, so a move within
        // the shown month needs this call.
        UpdateSelection();
        UpdateCurrentPage(current);
        m_pNavigator->SetDate(current);
        emit SelectionChanged();
    }
}

QDate CCalendarWidget::MaximumDate() const
{
    return m_pModel->MaximumDate();
}

void CCalendarWidget::SetMaximumDate(const QDate& date)
{
    if (!date.isValid() || date == m_pModel->MaximumDate())
        return;
    const QDate old = m_pModel->GetDate();
    m_pModel->SetMaximumDate(date);
    UpdateButtonIcons();
    const QDate current = m_pModel->GetDate();
    if (current != old) {
        UpdateSelection();
        UpdateCurrentPage(current);
        m_pNavigator->SetDate(current);
        emit SelectionChanged();
    }
}

// Applies both limits in one step, so a selected date that has to move is reported once, not once
// per limit. If either date is invalid, neither limit changes.
void CCalendarWidget::SetDateRange(const QDate& minDate, const QDate& maxDate)
{
    if (!minDate.isValid() || !maxDate.isValid())
        return;
    if (minDate == m_pModel->MinimumDate() && maxDate == m_pModel->MaximumDate())
        return;
    const QDate old = m_pModel->GetDate();
    m_pModel->SetRange(minDate, maxDate);
    UpdateButtonIcons();
    const QDate current = m_pModel->GetDate();
    if (current != old) {
        UpdateSelection();
        UpdateCurrentPage(current);
        m_pNavigator->SetDate(current);
        emit SelectionChanged();
    }
}

Qt::DayOfWeek CCalendarWidget::FirstDayOfWeek() const
{
    return m_pModel->FirstColumnDay();
}

void CCalendarWidget::SetFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_pModel->FirstColumnDay())
        return;
    m_pModel->SetFirstColumnDay(day);
    UpdateSelection();
}

bool CCalendarWidget::IsGridVisible() const
{
    return m_pView->showGrid();
}

void CCalendarWidget::SetGridVisible(bool bShow)
{
    m_pView->setShowGrid(bShow);
    UpdateView();
}

// The view is the one place where the mode is stored. Modes with no counterpart here, such as
// ExtendedSelection, read as SingleSelection.
CCalendarWidget::SelectionMode CCalendarWidget::GetSelectionMode() const
{
    switch (m_pView->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return NoSelection;
    case QAbstractItemView::MultiSelection:
        return MultiSelection;
    default:
        return SingleSelection;
    }
}

// The view's mode is set first because UpdateSelection reads it back through GetSelectionMode.
// NoSelection also switches off typed dates, whatever m_dateEditEnabled says; leaving it restores
// them if the flag is set.
void CCalendarWidget::SetSelectionMode(SelectionMode mode)
{
    const QAbstractItemView::SelectionMode viewMode =
        mode == NoSelection      ? QAbstractItemView::NoSelection
        : mode == MultiSelection ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection;
    m_pView->setSelectionMode(viewMode);
    SetNavigatorEnabled(m_dateEditEnabled && mode != NoSelection);
    UpdateSelection();
}

CCalendarWidget::HorizontalHeaderFormat CCalendarWidget::GetHorizontalHeaderFormat() const
{
    return HorizontalHeaderFormat(m_pModel->HeaderFormat());
}

void CCalendarWidget::SetHorizontalHeaderFormat(HorizontalHeaderFormat format)
{
    if (int(format) == m_pModel->HeaderFormat())
        return;
    m_pModel->SetHeaderFormat(int(format));
    UpdateView();
}

CCalendarWidget::VerticalHeaderFormat CCalendarWidget::GetVerticalHeaderFormat() const
{
    return m_pModel->WeekNumbersShown() ? ISOWeekNumbers : NoVerticalHeader;
}

void CCalendarWidget::SetVerticalHeaderFormat(VerticalHeaderFormat format)
{
    if (format == GetVerticalHeaderFormat())
        return;
    m_pModel->SetWeekNumbersShown(format == ISOWeekNumbers);
    UpdateView();
}

void CCalendarWidget::SetDateEditEnabled(bool enabled)
{
    if (enabled == m_dateEditEnabled)
        return;
    m_dateEditEnabled = enabled;
    SetNavigatorEnabled(enabled && GetSelectionMode() != NoSelection);
}

int CCalendarWidget::DateEditAcceptDelay() const
{
    return m_pNavigator->DateEditAcceptDelay();
}

void CCalendarWidget::SetDateEditAcceptDelay(int delayMs)
{
    m_pNavigator->SetDateEditAcceptDelay(delayMs);
}

// Duplicates are kept: a date added twice under one kind takes two removals.
void CCalendarWidget::AddMarkedDate(const QDate& date, int kind)
{
    m_markedDates[kind].append(date);
    updateCell(date);
}

void CCalendarWidget::ClearMarkedDates(int kind)
{
    m_markedDates.remove(kind);
    m_pView->viewport()->update();
}

// Removes one entry, from the lowest kind that holds the date. A date marked under kinds 1 and 3
// loses 1 on the first call and then counts as 3.
void CCalendarWidget::RemoveMarkedDate(const QDate& date)
{
    for (auto it = m_markedDates.begin(); it != m_markedDates.end(); ++it) {
        if (it.value().removeOne(date)) {
            updateCell(date);
            return;
        }
    }
}

// QMap iterates in key order, so the lowest kind wins for a date marked more than once. -1 means
// unmarked and therefore can't serve as a kind.
int CCalendarWidget::GetMarkKind(const QDate& date) const
{
    for (auto it = m_markedDates.cbegin(); it != m_markedDates.cend(); ++it) {
        if (it.value().contains(date))
            return it.key();
    }
    return -1;
}

bool CCalendarWidget::IsDateMarked(const QDate& date) const
{
    return GetMarkKind(date) != -1;
}

QColor CCalendarWidget::GetMarkColor(int kind) const
{
    // Kinds other than 0 to 3 are never used; they get the same colour.
    Q_UNUSED(kind);
    return QColor(250, 90, 55, 255);
}

// Stores the range and makes its first day the selected date, both before the redraw that reads
// them. Unlike OnSlotSelectDate, it does not emit SignalSelectDate. The whole range is marked in
// MultiSelection; other modes mark the selected date.
void CCalendarWidget::SetSelectedRange(const QDate& begin, const QDate& end)
{
    if (!begin.isValid() || !end.isValid())
        return;
    if (begin == m_pModel->RangeBegin() && end == m_pModel->RangeEnd())
        return;
    m_pModel->SetSelectRange(begin, end);
    m_pModel->SetDate(begin);
    UpdateSelection();
    UpdateCurrentPage(m_pModel->GetDate());
}

void CCalendarWidget::GetSelectedRange(QDate& begin, QDate& end) const
{
    begin = m_pModel->RangeBegin();
    end = m_pModel->RangeEnd();
}

int CCalendarWidget::YearShown() const
{
    return m_pModel->ShownYear();
}

int CCalendarWidget::MonthShown() const
{
    return m_pModel->ShownMonth();
}

QTextCharFormat CCalendarWidget::HeaderTextFormat() const
{
    return m_pModel->m_headerFormat;
}

void CCalendarWidget::SetHeaderTextFormat(const QTextCharFormat& format)
{
    m_pModel->m_headerFormat = format;
    UpdateView();
}

QTextCharFormat CCalendarWidget::WeekdayTextFormat(Qt::DayOfWeek day) const
{
    return m_pModel->m_dayFormats.value(day);
}

void CCalendarWidget::SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format)
{
    m_pModel->m_dayFormats[day] = format;
    UpdateView();
}

QMap<QDate, QTextCharFormat> CCalendarWidget::DateTextFormat() const
{
    return m_pModel->m_dateFormats;
}

QTextCharFormat CCalendarWidget::DateTextFormat(const QDate& date) const
{
    return m_pModel->m_dateFormats.value(date);
}

// A null date stands for all dates and removes each stored format, whatever format is passed.
void CCalendarWidget::SetDateTextFormat(const QDate& date, const QTextCharFormat& format)
{
    if (date.isNull())
        m_pModel->m_dateFormats.clear();
    else
        m_pModel->m_dateFormats[date] = format;
    UpdateView();
}

// Repaints one day. While hidden, nothing is needed because showing the widget paints it in full,
// and a date outside the shown grid has no cell to repaint.
void CCalendarWidget::updateCell(const QDate& date)
{
    if (!date.isValid()) {
        qWarning("CCalendarWidget::updateCell: Invalid date");
        return;
    }
    if (!isVisible())
        return;
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(date, &row, &column);
    if (row == -1 || column == -1)
        return;
    m_pView->viewport()->update(m_pView->visualRect(m_pModel->index(row, column)));
}

void CCalendarWidget::updateCells()
{
    if (isVisible())
        m_pView->viewport()->update();
}

// The delegate paints first, so the mark lies on top. The mark is a triangle in the bottom right
// corner with sides a third of the shorter edge: a 25 x 22 cell at 0,0 gives a side of 7 and the
// points (24,21), (24,14) and (17,21).
void CCalendarWidget::PaintCell(QPainter* painter, const QRect& rect, const QDate& date) const
{
    m_pDelegate->PaintCell(painter, rect, date);
    const int kind = GetMarkKind(date);
    if (kind == -1)
        return;
    const int side = qMin(rect.width(), rect.height()) / 3;
    QPainterPath path;
    path.moveTo(rect.right(), rect.bottom());
    path.lineTo(rect.right(), rect.bottom() - side);
    path.lineTo(rect.right() - side, rect.bottom());
    path.closeSubpath();
    painter->fillPath(path, QBrush(GetMarkColor(kind)));
}

void CCalendarWidget::SetSelectedDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // Both parts are needed: if the user has paged away, choosing the already selected date again
    // still brings its month back.
    if (date == m_pModel->GetDate() && date == CurrentPageDate())
        return;
    m_pModel->SetDate(date);
    UpdateSelection();
    UpdateCurrentPage(m_pModel->GetDate());
    emit SelectionChanged();
}

// Shows a month and keeps the day of the current cell, shortened to fit: from the 31st, February
// 2023 gets the 28th. The selected date isn't set. An impossible year or month is ignored.
void CCalendarWidget::SetCurrentPage(int iYear, int iMonth)
{
    const QDate first(iYear, iMonth, 1);
    if (!first.isValid())
        return;
    // Has to be read before ShowMonth, which changes what the current cell stands for.
    const int day = qMin(CurrentPageDate().day(), first.daysInMonth());
    ShowMonth(iYear, iMonth);
    int row = -1;
    int column = -1;
    m_pModel->CellForDate(QDate(iYear, iMonth, day), &row, &column);
    if (row != -1 && column != -1)
        m_pSelectionModel->setCurrentIndex(m_pModel->index(row, column),
                                           QItemSelectionModel::NoUpdate);
}

void CCalendarWidget::SetNavigationBarVisible(bool bVisible)
{
    m_navigationBarVisible = bVisible;
    m_pNavBarBackground->setVisible(bVisible);
    updateGeometry();
}

void CCalendarWidget::ShowNextMonth()
{
    const int year = m_pModel->ShownYear();
    const int month = m_pModel->ShownMonth();
    SetCurrentPage(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1);
}

void CCalendarWidget::ShowPreviousMonth()
{
    const int year = m_pModel->ShownYear();
    const int month = m_pModel->ShownMonth();
    SetCurrentPage(month == 1 ? year - 1 : year, month == 1 ? 12 : month - 1);
}

void CCalendarWidget::ShowNextYear()
{
    SetCurrentPage(m_pModel->ShownYear() + 1, m_pModel->ShownMonth());
}

void CCalendarWidget::ShowPreviousYear()
{
    SetCurrentPage(m_pModel->ShownYear() - 1, m_pModel->ShownMonth());
}

void CCalendarWidget::ShowSelectedDate()
{
    const QDate date = m_pModel->GetDate();
    SetCurrentPage(date.year(), date.month());
}

void CCalendarWidget::ShowToDay()
{
    const QDate today = QDate::currentDate();
    SetCurrentPage(today.year(), today.month());
}

// Asks for the real pointer position instead of relying on the event, so LeaveCalendar is sent
// only when the pointer is outside the rectangle.
void CCalendarWidget::OnCallJudgePos()
{
    if (!rect().contains(mapFromGlobal(QCursor::pos())))
        emit LeaveCalendar();
}

void CCalendarWidget::OnShowDate(const QDate& date)
{
    UpdateCurrentPage(date);
}

void CCalendarWidget::OnChangeDate(const QDate& date)
{
    OnChangeDate(date, true, false);
}

// Compares what the model holds before and after, so a date the model adjusted is handled by its
// real result. With 5 May selected, setting 5 May again sends no SelectionChanged unless
// bChangeDate is true.
void CCalendarWidget::OnChangeDate(const QDate& date, bool changeMonth, bool bChangeDate)
{
    const QDate old = m_pModel->GetDate();
    m_pModel->SetDate(date);
    const QDate current = m_pModel->GetDate();
    if (changeMonth)
        ShowMonth(current.year(), current.month());
    if (old != current || bChangeDate) {
        // Also needed after ShowMonth, which does nothing if the month is already shown.
        UpdateSelection();
        m_pNavigator->SetDate(current);
        emit SelectionChanged();
    }
}

// The range is stored before the signal, so a handler can read it with GetSelectedRange; the grid
// is marked after directly connected handlers return.
void CCalendarWidget::OnSlotSelectDate(const QDate& dtBegin, const QDate& dtEnd)
{
    m_pModel->SetSelectRange(dtBegin, dtEnd);
    emit SignalSelectDate(dtBegin, dtEnd);
    UpdateSelection();
}

void CCalendarWidget::OnEditingFinished()
{
    emit activated(m_pModel->GetDate());
}

// The step starts at the current cell's date, not the selected one. addMonths shortens the day if
// needed, so 31 March goes to the last day of February; OnShowDate then applies the limits.
void CCalendarWidget::OnPrevMonthClicked()
{
    OnShowDate(CurrentPageDate().addMonths(-1));
}

void CCalendarWidget::OnNextMonthClicked()
{
    OnShowDate(CurrentPageDate().addMonths(1));
}

void CCalendarWidget::OnPrevYearClicked()
{
    OnShowDate(CurrentPageDate().addYears(-1));
}

void CCalendarWidget::OnNextYearClicked()
{
    OnShowDate(CurrentPageDate().addYears(1));
}

// Leave is checked at once. After Show the check waits 100 ms, which catches a calendar opened
// away from the pointer, where no Leave event would come. The timer is bound to this widget and
// does not fire after its destruction.
bool CCalendarWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        OnCallJudgePos();
    else if (event->type() == QEvent::Show)
        QTimer::singleShot(100, this, &CCalendarWidget::OnCallJudgePos);
    return QWidget::event(event);
}

#include "moc_CalendarWidget.cpp"
