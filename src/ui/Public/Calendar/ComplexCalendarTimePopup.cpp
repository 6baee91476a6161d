#include "ui/Public/Calendar/ComplexCalendarTimePopup.h"

#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/Calendar/TimeEdit.h"
#include "ui/Public/Calendar/TimeEditPopup.h"
#include "ui/Public/ListView.h"

#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

QRect CalcPopupGeometry(const QRect& anchor, QWidget* popup)
{
    if (popup->layout() != nullptr)
        popup->layout()->activate();
    QRect rect(anchor.bottomLeft(), popup->size());
    QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return rect;
    const QRect area = screen->geometry();
    if (area.bottom() >= anchor.bottom() + rect.height())
        rect.moveTop(anchor.bottom());
    else if (anchor.top() - rect.height() >= area.top())
        rect.moveTop(anchor.top() - rect.height());
    int x = qMax(anchor.left(), area.left());
    if (x + rect.width() > area.right())
        x = area.right() - rect.width();
    rect.moveLeft(x);
    return rect;
}

CComplexCalendarTimePopup::CComplexCalendarTimePopup(QWidget* parent) : QWidget(parent, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    if (objectName().isEmpty())
        setObjectName("CComplexCalendarTimePopupClass");
    setWindowTitle(QStringLiteral("CComplexCalendarTimePopup"));
    resize(237, 218);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout_2");
    grid->setSpacing(6);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(5, 5, 5, 5);
    m_pCalendarWidget = new CCalendarWidget(this);
    m_pCalendarWidget->setObjectName("m_pCalendarWidget");
    grid->addWidget(m_pCalendarWidget, 0, 0);

    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName("frame");
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    auto* frameGrid = new QGridLayout(m_pFrame);
    frameGrid->setObjectName("gridLayout");
    frameGrid->setSpacing(6);
    frameGrid->setContentsMargins(3, 0, 4, 2);
    auto* column = new QVBoxLayout();
    column->setObjectName("verticalLayout");
    column->setSpacing(0);
    auto* label = new QLabel(tr("Quick select"), m_pFrame);
    label->setObjectName("label");
    label->setMinimumHeight(23);
    label->setIndent(4);
    column->addWidget(label);
    m_pListView = new CListView(m_pFrame);
    m_pListView->setObjectName("m_pListView");
    m_pListView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(m_pListView);
    column->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* timeRow = new QHBoxLayout();
    timeRow->setObjectName("horizontalLayout");
    timeRow->setSpacing(6);
    m_pTimeEdit = new CTimeEdit(m_pFrame);
    m_pTimeEdit->setObjectName("m_pTimeEdit");
    m_pTimeEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pTimeEdit->setMinimumWidth(120);
    timeRow->addWidget(m_pTimeEdit);
    column->addLayout(timeRow);
    frameGrid->addLayout(column, 0, 0);
    grid->addWidget(m_pFrame, 0, 1);

    auto* bottomRow = new QHBoxLayout();
    bottomRow->setObjectName("horizontalLayout_3");
    bottomRow->setSpacing(6);
    bottomRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pConfirmBtn = new QPushButton(tr("Confirm"), this);
    m_pConfirmBtn->setObjectName("m_pConfirmBtn");
    m_pConfirmBtn->setMinimumWidth(85);
    bottomRow->addWidget(m_pConfirmBtn);
    grid->addLayout(bottomRow, 1, 0, 1, 2);

    m_pQuickModel = new QStandardItemModel(this);
    m_pListView->setModel(m_pQuickModel);
    connect(m_pCalendarWidget, &CCalendarWidget::CurrentPageChanged, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pCalendarWidget, &CCalendarWidget::clicked, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pListView, &QListView::clicked, this,
            &CComplexCalendarTimePopup::OnHidePopupTimeWnd);
    connect(m_pListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CComplexCalendarTimePopup::OnSelectionChanged);
    connect(m_pTimeEdit, &CTimeEdit::SignalClicked, this,
            &CComplexCalendarTimePopup::OnClickedTimeEdit);
    connect(m_pConfirmBtn, &QPushButton::clicked, this,
            &CComplexCalendarTimePopup::OnClickedConfirmBtn);
}

void CComplexCalendarTimePopup::SetDateRange(const QDate& minimum, const QDate& maximum)
{
    m_pCalendarWidget->SetDateRange(minimum, maximum);
}

QStringList CComplexCalendarTimePopup::QuickSelectTimes(const QTime& time)
{
    const int minute = time.minute() + 15;
    QTime rounded;
    if (minute <= 30)
        rounded = QTime(time.hour(), 0, time.second());
    else if (minute < 60)
        rounded = QTime(time.hour(), 30, time.second());
    else
        rounded = QTime(time.hour() + 1, 0, time.second());
    // Past 23:45 the next full hour is no valid time and counts as midnight.
    const int roundedMinutes = rounded.isValid() ? rounded.hour() * 60 + rounded.minute() : 0;
    const int startMinutes = roundedMinutes <= 90 ? 0 : roundedMinutes - 90;
    QStringList times;
    for (int i = 0; i < 7; ++i) {
        const int minutes = (startMinutes + 30 * i) % (24 * 60);
        times << QTime(minutes / 60, minutes % 60).toString("hh:mm");
    }
    return times;
}

void CComplexCalendarTimePopup::SetDateTime(const QDateTime& value)
{
    m_openingValue = value;
    m_pCalendarWidget->SetSelectedDate(value.date());
    m_pTimeEdit->setTime(value.time());
    m_pQuickModel->clear();
    for (const QString& text : QuickSelectTimes(value.time())) {
        auto* item = new QStandardItem(text);
        item->setEditable(false);
        m_pQuickModel->appendRow(item);
    }
}

void CComplexCalendarTimePopup::OnSelectionChanged(const QItemSelection& selected,
                                                   const QItemSelection& deselected)
{
    Q_UNUSED(deselected);
    const QModelIndexList indexes = selected.indexes();
    if (indexes.isEmpty())
        return;
    const QTime picked = QTime::fromString(indexes.first().data().toString(), "hh:mm");
    const QTime current = m_pTimeEdit->time();
    m_pTimeEdit->setTime(QTime(picked.hour(), picked.minute(), current.second()));
}

CTimeEditPopup* CComplexCalendarTimePopup::ShowTable(CTimeEditPopup*& table, int section)
{
    if (table == nullptr) {
        table = new CTimeEditPopup(section, m_pFrame);
        const QRect editGeometry = m_pTimeEdit->geometry();
        table->move(editGeometry.topRight() - QPoint(table->width(), table->height()));
        connect(table, &CTimeEditPopup::SignalTimeChanged, m_pTimeEdit, &CTimeEdit::OnChangeTime);
    }
    table->raise();
    table->show();
    return table;
}

void CComplexCalendarTimePopup::OnClickedTimeEdit()
{
    switch (m_pTimeEdit->sectionAt(m_pTimeEdit->currentSectionIndex())) {
    case QDateTimeEdit::HourSection:
        if (m_pMinuteTable != nullptr)
            m_pMinuteTable->hide();
        ShowTable(m_pHourTable, QDateTimeEdit::HourSection);
        break;
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
        if (m_pHourTable != nullptr)
            m_pHourTable->hide();
        ShowTable(m_pMinuteTable, QDateTimeEdit::MinuteSection);
        break;
    default:
        OnHidePopupTimeWnd();
        break;
    }
}

void CComplexCalendarTimePopup::OnClickedConfirmBtn()
{
    close();
    const QDateTime chosen(m_pCalendarWidget->SelectedDate(), m_pTimeEdit->time());
    if (chosen != m_openingValue)
        emit SignalNewDateSelected(chosen);
}

void CComplexCalendarTimePopup::OnHidePopupTimeWnd()
{
    if (m_pHourTable != nullptr)
        m_pHourTable->hide();
    if (m_pMinuteTable != nullptr)
        m_pMinuteTable->hide();
}

void CComplexCalendarTimePopup::mousePressEvent(QMouseEvent* event)
{
    if (auto* editor = qobject_cast<QDateTimeEdit*>(parentWidget())) {
        QStyleOptionComboBox option;
        option.initFrom(editor);
        QRect arrow = editor->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxArrow, editor);
        arrow.moveTo(editor->mapToGlobal(arrow.topLeft()));
        const QPoint global = event->globalPosition().toPoint();
        if (arrow.contains(global) || geometry().contains(global))
            setAttribute(Qt::WA_NoMouseReplay);
    }
    OnHidePopupTimeWnd();
    QWidget::mousePressEvent(event);
}

void CComplexCalendarTimePopup::hideEvent(QHideEvent* event)
{
    OnHidePopupTimeWnd();
    QWidget::hideEvent(event);
}

#include "moc_ComplexCalendarTimePopup.cpp"
