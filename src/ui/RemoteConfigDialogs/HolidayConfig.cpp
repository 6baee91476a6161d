#include "ui/RemoteConfigDialogs/HolidayConfig.h"

#include "ui_HolidayConfig.h"

#include "ui/Public/Context/UiContext.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/UiCommon.h"
#include "ui/RemoteConfigDialogs/HolidayEdit.h"

#include <QComboBox>

namespace {

// The holiday lists carry no codes: a month, day or week is the item's position from 1.
// A list with no current item (a value the device holds that the list does not offer)
// keeps the stored value.
int PositionOf(const QComboBox* list, int stored)
{
    return list->currentIndex() >= 0 ? list->currentIndex() + 1 : stored;
}

void SelectValue(QComboBox* list, int value)
{
    list->setCurrentIndex(value >= 1 && value <= list->count() ? value - 1 : -1);
}

} // namespace

CHolidayConfig::CHolidayConfig(CUiContext& context, CHolidayTempModel* model, int index,
                               QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::UiHolidayConfig>())
    , m_pModel(model)
    , m_index(index)
{
    SetTitle(tr("Edit Holiday"));
    ShowCloseBtn(true);
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    m_pForm->m_pLEditHolidayName->setValidator(
        new CRegExpValidator(int(Vantic::HolidayTable::kNameBytes), m_pForm->m_pLEditHolidayName));
    // The dialog is as wide as the week rule's three lists need (long month and day names
    // in some languages), and at least as wide as its form.
    for (QComboBox* pList : content->findChildren<QComboBox*>())
        UiToolkit::WidenToItems(*pList);
    OnSlotCurrentIndexChanged(1);
    const int width = qMax(420, sizeHint().width());
    OnSlotCurrentIndexChanged(0);
    connect(m_pForm->m_pComboBoxMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CHolidayConfig::OnSlotCurrentIndexChanged);
    LoadHoliday();
    // Confirm checks first and closes only when the model takes the entry.
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CHolidayConfig::OnSlotSaveConfig);
    setFixedSize(width, 300);
}

CHolidayConfig::~CHolidayConfig() = default;

void CHolidayConfig::LoadHoliday()
{
    if (m_pModel != nullptr)
        m_entry = m_pModel->GetHoliday(m_index);
    const tagHolidayForm form = CHolidayEdit::FormOf(m_entry);
    Ui::UiHolidayConfig& f = *m_pForm;
    f.m_pLEditHolidayName->setText(form.name);
    f.m_pChkBoxEnableHoliday->setChecked(form.enabled);
    f.m_pComboBoxMode->setCurrentIndex(form.mode <= 2 ? form.mode : -1);
    switch (form.mode) {
    case 0:
        SelectValue(f.m_pStartMonthComboBox, form.startMonth);
        SelectValue(f.m_pStartDayComboBox, form.startDay);
        SelectValue(f.m_pEndMonthComboBox, form.endMonth);
        SelectValue(f.m_pEndDayComboBox, form.endDay);
        break;
    case 1:
        SelectValue(f.m_pStartWeekMonthComboBox, form.startWeekMonth);
        SelectValue(f.m_pStartIndexComboBox, form.startWeek);
        SelectValue(f.m_pStartWeekComboBox, form.startWeekday);
        SelectValue(f.m_pEndWeekMonthComboBox, form.endWeekMonth);
        SelectValue(f.m_pEndIndexComboBox, form.endWeek);
        SelectValue(f.m_pEndWeekComboBox, form.endWeekday);
        break;
    case 2:
        f.m_pStartDateEdit->setDate(form.startDate);
        f.m_pEndDateEdit->setDate(form.endDate);
        break;
    default:
        break;
    }
}

void CHolidayConfig::OnSlotCurrentIndexChanged(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    Ui::UiHolidayConfig& f = *m_pForm;
    const bool byMonth = mode == 0;
    const bool byWeek = mode == 1;
    const bool byDay = mode == 2;
    for (QWidget* pDate : {static_cast<QWidget*>(f.m_pStartDateEdit), static_cast<QWidget*>(f.m_pEndDateEdit)})
        pDate->setVisible(byDay);
    for (QWidget* pList : {f.m_pStartWeekMonthComboBox, f.m_pStartIndexComboBox, f.m_pStartWeekComboBox,
                           f.m_pEndWeekMonthComboBox, f.m_pEndIndexComboBox, f.m_pEndWeekComboBox})
        pList->setVisible(byWeek);
    for (QWidget* pList : {f.m_pStartMonthComboBox, f.m_pStartDayComboBox, f.m_pEndMonthComboBox,
                           f.m_pEndDayComboBox})
        pList->setVisible(byMonth);
}

void CHolidayConfig::OnSlotSaveConfig()
{
    Ui::UiHolidayConfig& f = *m_pForm;
    const tagHolidayForm stored = CHolidayEdit::FormOf(m_entry);
    tagHolidayForm form;
    form.enabled = f.m_pChkBoxEnableHoliday->isChecked();
    form.name = f.m_pLEditHolidayName->text();
    // A mode list without a selection keeps the stored mode.
    form.mode = f.m_pComboBoxMode->currentIndex() >= 0
                    ? f.m_pComboBoxMode->currentIndex()
                    : Vantic::ConfigRecord::U8(m_entry.data(), Vantic::HolidayTable::kMode);
    form.startMonth = PositionOf(f.m_pStartMonthComboBox, stored.startMonth);
    form.startDay = PositionOf(f.m_pStartDayComboBox, stored.startDay);
    form.endMonth = PositionOf(f.m_pEndMonthComboBox, stored.endMonth);
    form.endDay = PositionOf(f.m_pEndDayComboBox, stored.endDay);
    form.startWeekMonth = PositionOf(f.m_pStartWeekMonthComboBox, stored.startWeekMonth);
    form.startWeek = PositionOf(f.m_pStartIndexComboBox, stored.startWeek);
    form.startWeekday = PositionOf(f.m_pStartWeekComboBox, stored.startWeekday);
    form.endWeekMonth = PositionOf(f.m_pEndWeekMonthComboBox, stored.endWeekMonth);
    form.endWeek = PositionOf(f.m_pEndIndexComboBox, stored.endWeek);
    form.endWeekday = PositionOf(f.m_pEndWeekComboBox, stored.endWeekday);
    form.startDate = f.m_pStartDateEdit->date();
    form.endDate = f.m_pEndDateEdit->date();

    CHolidayTempModel::Entry entry = m_entry;
    CHolidayEdit::Refusal refusal = CHolidayEdit::Apply(form, &entry);
    if (refusal.Ok())
        refusal = CHolidayEdit::Store(m_pModel, m_index, entry);
    if (refusal.field == CHolidayEdit::Field::Name) {
        f.m_pLEditHolidayName->setFocus();
        CToolTip::showText(f.m_pLEditHolidayName->mapToGlobal(QPoint(0, 0)), refusal.text,
                           f.m_pLEditHolidayName);
        return;
    }
    if (!refusal.Ok()) {
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->ShowInformation(refusal.text, this);
        return;
    }
    m_entry = entry;
    accept();
}
