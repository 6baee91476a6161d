#include "ui/Playback/TimeSliderFilterPopup.h"

#include "ui/Public/PushButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpacerItem>

CTimeSliderFilterPopup::CTimeSliderFilterPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
{
    auto* pGrid = new QGridLayout(this);
    m_pFormLayout = new QFormLayout();
    m_pFormLayout->setContentsMargins(9, 9, 9, 9);
    m_pFormLayout->setSpacing(6);
    pGrid->addLayout(m_pFormLayout, 0, 0);

    m_pAllBox = new QCheckBox(tr("All"), this);
    m_pAllBox->setTristate(true);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllBox);
    connect(m_pAllBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnStateChanged);

    auto* pButtons = new QHBoxLayout();
    pButtons->setObjectName("horizontalLayout");
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pOkBtn = new CPushButton(tr("OK"), this);
    m_pOkBtn->setMinimumWidth(80);
    m_pCancelBtn = new CPushButton(tr("Cancel"), this);
    m_pCancelBtn->setMinimumWidth(80);
    pButtons->addWidget(m_pOkBtn);
    pButtons->addWidget(m_pCancelBtn);
    pGrid->addLayout(pButtons, 1, 0);
    connect(m_pOkBtn, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickOkBtn);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &CTimeSliderFilterPopup::OnClickCancelBtn);
}

void CTimeSliderFilterPopup::AddFilterItem(const QIcon& icon, const QString& text, int value)
{
    QString shown = text;
    const int ampersand = shown.indexOf('&');
    if (ampersand >= 0)
        shown.insert(ampersand, '&');
    auto* pBox = new QCheckBox(shown, this);
    connect(pBox, &QCheckBox::stateChanged, this, &CTimeSliderFilterPopup::OnFilterStateChanged);
    pBox->setIcon(icon);
    pBox->setChecked(true);
    // Two columns from row 1; the "All" box has row 0 to itself.
    const int n = m_pFormLayout->count() + 1;
    m_pFormLayout->setWidget(n / 2, n % 2 == 0 ? QFormLayout::LabelRole : QFormLayout::FieldRole,
                             pBox);
    m_items.insert(pBox, value);
    m_appliedFilter.append(value);
}

void CTimeSliderFilterPopup::ClearFilterItems()
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        m_pFormLayout->removeWidget(it.key());
        delete it.key();
    }
    m_items.clear();
    m_appliedFilter.clear();
}

bool CTimeSliderFilterPopup::IsEmpty() const
{
    return m_pFormLayout->count() < 2;
}

void CTimeSliderFilterPopup::OnClickOkBtn()
{
    QList<int> filter;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (it.key()->isChecked())
            filter.append(it.value());
    m_appliedFilter = filter;
    emit SignalFilter(filter);
    hide();
}

void CTimeSliderFilterPopup::OnClickCancelBtn()
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
        if (m_appliedFilter.contains(it.value()))
            it.key()->setChecked(true);
    hide();
}

void CTimeSliderFilterPopup::OnStateChanged(int state)
{
    // A click after unchecked lands on partly checked; from the user it means "all".
    if (state == Qt::PartiallyChecked) {
        m_pAllBox->setCheckState(Qt::Checked);
        return;
    }
    for (QCheckBox* pBox : m_items.keys()) {
        const QSignalBlocker blocker(pBox);
        pBox->setCheckState(static_cast<Qt::CheckState>(state));
    }
}

void CTimeSliderFilterPopup::OnFilterStateChanged()
{
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (QCheckBox* pBox : m_items.keys()) {
        if (pBox->isChecked())
            anyChecked = true;
        else
            anyUnchecked = true;
    }
    const QSignalBlocker blocker(m_pAllBox);
    m_pAllBox->setCheckState(!anyUnchecked ? Qt::Checked
                             : anyChecked  ? Qt::PartiallyChecked
                                           : Qt::Unchecked);
}

void CTimeSliderFilterPopup::mousePressEvent(QMouseEvent* event)
{
    if (!geometry().contains(event->globalPosition().toPoint())) {
        setAttribute(Qt::WA_NoMouseReplay);
        OnClickCancelBtn();
    }
    // A press inside but not on a child is swallowed.
}
