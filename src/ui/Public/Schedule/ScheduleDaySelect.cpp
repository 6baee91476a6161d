#include "ui/Public/Schedule/ScheduleDaySelect.h"

#include "ui/Public/PushButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QMouseEvent>

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool withHoliday)
    : QFrame(parent, Qt::Popup)
{
    setObjectName("ScheduleDaySelect");
    setWindowTitle(QStringLiteral("Form"));
    resize(254, 159);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    auto makeBox = [this](const char* name, const QString& text) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(name);
        return box;
    };
    m_pAllChkBox = makeBox("pAllChkBox", tr("All"));
    QCheckBox* monday = makeBox("pMonChkBox", tr("Monday"));
    QCheckBox* friday = makeBox("pFriChkBox", tr("Friday"));
    QCheckBox* tuesday = makeBox("pTueChkBox", tr("Tuesday"));
    QCheckBox* saturday = makeBox("pSatChkBox", tr("Saturday"));
    QCheckBox* wednesday = makeBox("pWedChkBox", tr("Wednesday"));
    QCheckBox* sunday = makeBox("pSunChkBox", tr("Sunday"));
    sunday->setMinimumWidth(92);
    QCheckBox* thursday = makeBox("pThuChkBox", tr("Thursday"));
    QCheckBox* holiday = makeBox("pHolidayChkBox", tr("Holiday"));
    m_pOkBtn = new CPushButton(tr("OK"), this);
    m_pOkBtn->setObjectName("pOkBtn");
    m_pOkBtn->setMaximumWidth(80);
    m_pCancelBtn = new CPushButton(tr("Cancel"), this);
    m_pCancelBtn->setObjectName("pCancelBtn");
    m_pCancelBtn->setMaximumWidth(80);
    grid->addWidget(m_pAllChkBox, 0, 0);
    grid->addWidget(monday, 1, 0);
    grid->addWidget(friday, 1, 1);
    grid->addWidget(tuesday, 2, 0);
    grid->addWidget(saturday, 2, 1);
    grid->addWidget(wednesday, 3, 0);
    grid->addWidget(sunday, 3, 1);
    grid->addWidget(thursday, 4, 0);
    grid->addWidget(holiday, 4, 1);
    grid->addWidget(m_pOkBtn, 5, 0);
    grid->addWidget(m_pCancelBtn, 5, 1);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setObjectName("buttonGroup");
    m_pButtonGroup->setExclusive(false);
    m_pButtonGroup->addButton(monday, 1);
    m_pButtonGroup->addButton(friday, 5);
    m_pButtonGroup->addButton(tuesday, 2);
    m_pButtonGroup->addButton(saturday, 6);
    m_pButtonGroup->addButton(wednesday, 3);
    m_pButtonGroup->addButton(sunday, 7);
    m_pButtonGroup->addButton(thursday, 4);
    if (withHoliday)
        m_pButtonGroup->addButton(holiday, 8);
    else
        holiday->hide();

    connect(m_pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    connect(m_pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QWidget::hide);
}

void ScheduleDaySelect::OnClickOkBtn()
{
    for (QAbstractButton* box : m_pButtonGroup->buttons()) {
        if (box->isChecked())
            emit CheckedDay(m_pButtonGroup->id(box));
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int state)
{
    for (QAbstractButton* box : m_pButtonGroup->buttons())
        box->setChecked(state != 0);
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    if (!geometry().contains(event->globalPosition().toPoint())) {
        setAttribute(Qt::WA_NoMouseReplay);
        hide();
        return;
    }
    QFrame::mousePressEvent(event);
}

#include "moc_ScheduleDaySelect.cpp"
