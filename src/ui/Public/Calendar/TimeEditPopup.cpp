#include "ui/Public/Calendar/TimeEditPopup.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>

CTimeEditPopup::CTimeEditPopup(int section, QWidget* parent) : QFrame(parent)
{
    const bool hours = section == QDateTimeEdit::HourSection;
    if (objectName().isEmpty())
        setObjectName(hours ? "HourTimeEditPopupClass" : "MinuteTimeEditPopupClass");
    setWindowTitle(QStringLiteral("Frame"));
    const QSize size = hours ? QSize(132, 88) : QSize(130, 49);
    const QSize tableSize = hours ? QSize(130, 88) : QSize(130, 49);
    const int rows = hours ? 4 : 2;
    resize(size);
    if (hours)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);
    auto* layout = new QGridLayout(this);
    layout->setObjectName("gridLayout");
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(rows, 6, this);
    m_pTable->setObjectName("tableWidget");
    m_pTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTable->setMinimumSize(tableSize);
    m_pTable->setMaximumSize(tableSize);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setAutoScroll(false);
    m_pTable->setShowGrid(false);
    m_pTable->horizontalHeader()->setVisible(false);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->horizontalHeader()->setDefaultSectionSize(20);
    m_pTable->horizontalHeader()->setMinimumSectionSize(2);
    m_pTable->verticalHeader()->setDefaultSectionSize(19);
    m_pTable->verticalHeader()->setMinimumSectionSize(7);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->verticalHeader()->setHighlightSections(false);
    for (int column = 0; column < 6; ++column)
        m_pTable->setHorizontalHeaderItem(column, new QTableWidgetItem("New Column"));
    for (int row = 0; row < rows; ++row)
        m_pTable->setVerticalHeaderItem(row, new QTableWidgetItem("New Row"));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 6; ++column) {
            const int value = hours ? row * 6 + column : (row * 6 + column) * 5;
            auto* item = new QTableWidgetItem(QString::number(value));
            item->setTextAlignment(Qt::AlignCenter);
            m_pTable->setItem(row, column, item);
        }
    }
    layout->addWidget(m_pTable, 0, 0);
    connect(m_pTable, &QTableWidget::itemPressed, this, &QWidget::hide);
    connect(m_pTable, &QTableWidget::itemPressed, this, &CTimeEditPopup::OnItemPressed);
}

void CTimeEditPopup::OnItemPressed(QTableWidgetItem* item)
{
    emit SignalTimeChanged(item->text().toInt());
}

#include "moc_TimeEditPopup.cpp"
