#include "ui/CameraSettingsDialogs/AdvancedSnapshotCfg.h"

#include "ui_AdvancedSnapshotCfg.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <algorithm>

using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

constexpr std::uint32_t kDefaultListInterval = 2;

uint RankOfQuality(int quality)
{
    return quality == 1 ? 2u : quality == 2 ? 1u : 3u;
}

std::uint16_t QualityOfRank(uint rank)
{
    return rank == 1 ? 2 : rank == 2 ? 1 : 0;
}

bool OffersOff(const AbilityValue& interval)
{
    const std::vector<std::int32_t>& options = interval.list.values;
    return std::find(options.begin(), options.end(), 0) != options.end();
}

void ShowWidgets(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* pWidget : widgets)
        pWidget->setVisible(shown);
}

} // namespace

AdvancedSnapshotCfg::AdvancedSnapshotCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::AdvancedSnapshotCfgClass>())
    , m_context(context)
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(350, 380);
    ShowCloseBtn(true);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &AdvancedSnapshotCfg::SlotSettings);
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    connect(ui.m_pCheckBoxContinuous, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnContinuousStateChanged);
    connect(ui.m_pCheckBoxEvent, &QCheckBox::stateChanged, this,
            &AdvancedSnapshotCfg::OnEventStateChanged);
    for (QComboBox* pList : {static_cast<QComboBox*>(ui.m_pTimeIntervalCmb),
                             static_cast<QComboBox*>(ui.m_pEventIntervalCmb)}) {
        for (int seconds = 1; seconds <= 5; ++seconds)
            pList->addItem(tr("%1s").arg(seconds), seconds);
    }
}

AdvancedSnapshotCfg::~AdvancedSnapshotCfg()
{
    m_pAbility = nullptr;
}

bool AdvancedSnapshotCfg::CapabilityValid() const
{
    return m_pAbility != nullptr && m_pAbility->present;
}

void AdvancedSnapshotCfg::FollowCallsOf(const CDeviceCallQueue& opener)
{
    CDeviceCallQueue::Of(this).FollowLoginOf(opener);
    m_bFollowsOpener = true;
}

void AdvancedSnapshotCfg::SetSnapshotParams(int userID, int channel, const CaptureValues& values,
                                            const JpegCaptureAbility* pAbility, bool timing,
                                            bool resolution)
{
    if (!m_bFollowsOpener)
        CDeviceCallQueue::Of(this).SetLogin(userID);
    m_nChannel = channel;
    m_values = values;
    m_pAbility = pAbility;
    m_bTiming = timing;
    m_bResolution = resolution;
    ShowSnapshotParams();
}

void AdvancedSnapshotCfg::SetTimingEnabled(bool enabled)
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    for (QWidget* pWidget :
         std::initializer_list<QWidget*>{ui.m_pTimeResolutionCmb, ui.m_pTimeQualityRank,
                                         ui.m_pTimeIntervalCmb, ui.m_plineEditInterval_Continuous})
        pWidget->setEnabled(enabled);
}

void AdvancedSnapshotCfg::SetEventEnabled(bool enabled)
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             ui.m_pEventResolutionCmb, ui.m_pEventQualityRank, ui.m_pEventIntervalCmb,
             ui.m_plineEditInterval_Event, ui.m_plineEditCount})
        pWidget->setEnabled(enabled);
}

void AdvancedSnapshotCfg::OnContinuousStateChanged(int state)
{
    if (state == Qt::Checked || state == Qt::Unchecked)
        SetTimingEnabled(state == Qt::Checked);
}

void AdvancedSnapshotCfg::OnEventStateChanged(int state)
{
    if (state == Qt::Checked || state == Qt::Unchecked)
        SetEventEnabled(state == Qt::Checked);
}

void AdvancedSnapshotCfg::ShowSnapshotParams()
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    ShowWidgets({ui.m_plabel_Interval_Editline, ui.m_plineEditInterval_Continuous,
              ui.m_label_Continuous_ms, ui.m_plabel_EventInterval_Lineedit,
              ui.m_plineEditInterval_Event, ui.m_plabel_Event_ms},
             false);
    if (!m_bTiming) {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.m_pTimeResolutionCmb, ui.m_pTimeQualityRank, ui.m_pTimeIntervalCmb})
            pWidget->setEnabled(false);
    }
    const bool valid = CapabilityValid();
    const TimingCapAbility* pTiming = valid ? &m_pAbility->SchedCapture.TimingCap : nullptr;
    const EventCapAbility* pEvent = valid ? &m_pAbility->SchedCapture.EventCap : nullptr;
    m_bTimingBoxShown = pTiming != nullptr && OffersOff(pTiming->interval);
    m_bEventBoxShown = pEvent != nullptr && OffersOff(pEvent->interval);
    ui.m_pCheckBoxContinuous->setVisible(m_bTimingBoxShown);
    ui.m_plabelContinuous->setVisible(!m_bTimingBoxShown);
    ui.m_pCheckBoxEvent->setVisible(m_bEventBoxShown);
    ui.m_plabelEvent->setVisible(!m_bEventBoxShown);

    // Equal bounds: the fixed list of seconds; different bounds: a field over the range.
    auto intervalMode = [this](const AbilityValue& interval, const std::string& unit,
                               tagRange* pRange, QWidget* pListLabel, QWidget* pList,
                               QWidget* pFieldLabel, QLineEdit* pField, QLabel* pUnit) {
        pRange->minimum = int(interval.range.Min);
        pRange->maximum = int(interval.range.Max);
        const bool field = pRange->minimum != pRange->maximum;
        if (field) {
            ShowWidgets({pListLabel, pList}, false);
            ShowWidgets({pFieldLabel, pField, pUnit}, true);
            pField->setValidator(new CIntValidator(0, pRange->maximum, this));
            pField->setToolTip(
                tr("Interval ranges from %1 to %2.").arg(pRange->minimum).arg(pRange->maximum));
            pUnit->setText(QString::fromLocal8Bit(unit.c_str()));
        }
        return field;
    };
    if (valid) {
        m_bTimingField = intervalMode(pTiming->interval, pTiming->intervalUnit, &m_timingRange,
                                      ui.m_plabel_Interval_Combo, ui.m_pTimeIntervalCmb,
                                      ui.m_plabel_Interval_Editline,
                                      ui.m_plineEditInterval_Continuous, ui.m_label_Continuous_ms);
        m_bEventField = intervalMode(pEvent->interval, pEvent->intervalUnit, &m_eventRange,
                                     ui.m_plabel_EventInterval_Combo, ui.m_pEventIntervalCmb,
                                     ui.m_plabel_EventInterval_Lineedit,
                                     ui.m_plineEditInterval_Event, ui.m_plabel_Event_ms);
    }
    if (valid && pEvent->capTimes.present) {
        ShowWidgets({ui.m_plabelCount, ui.m_plineEditCount}, true);
        m_countRange = {int(pEvent->capTimes.Min), int(pEvent->capTimes.Max)};
        ui.m_plineEditCount->setValidator(
            new CIntValidator(m_countRange.minimum, m_countRange.maximum, this));
        ui.m_plineEditCount->setToolTip(
            tr("Count ranges from %1 to %2.").arg(m_countRange.minimum).arg(m_countRange.maximum));
    } else {
        ShowWidgets({ui.m_plabelCount, ui.m_plineEditCount}, false);
    }

    if (valid && pTiming->present) {
        FillResolutions({});
        ShowValues();
        return;
    }
    // No capability: the device's picture sizes, read off the GUI thread.
    m_bReading = true;
    ConfirmButton()->setEnabled(false);
    const int channel = m_nChannel;
    CDeviceCallQueue::Of(this).Call(
            [channel](const CDeviceCallToken& call) {
                return Q::ReadCapturePictureSizes(call.Login(), channel);
            })
        .OnResult([this](Q::AbilityOptions sizes) {
            FillResolutions(sizes);
            ShowValues();
        })
        .OnEnd([this](DeviceCallEnd) {
            FillResolutions({});
            ShowValues();
        })
        .Start();
}

void AdvancedSnapshotCfg::FillResolutions(const Q::AbilityOptions& deviceSizes)
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    QComboBox* lists[] = {ui.m_pTimeResolutionCmb, ui.m_pEventResolutionCmb};
    for (QComboBox* pList : lists)
        pList->clear();
    if (CapabilityValid() && m_pAbility->SchedCapture.TimingCap.present) {
        // Names from the device are shown as plain text.
        for (const ResolutionEntryAbility& entry : m_pAbility->SchedCapture.TimingCap.resolutions)
            ui.m_pTimeResolutionCmb->addItem(QString::fromLocal8Bit(entry.resolutionName.c_str()),
                                             entry.index);
        for (const ResolutionEntryAbility& entry : m_pAbility->SchedCapture.EventCap.resolutions)
            ui.m_pEventResolutionCmb->addItem(QString::fromLocal8Bit(entry.resolutionName.c_str()),
                                              entry.index);
        return;
    }
    for (const Q::AbilityOption& node : deviceSizes) {
        for (QComboBox* pList : lists)
            pList->addItem(QString::fromLocal8Bit(node.text.c_str()), int(node.value));
    }
    if (ui.m_pTimeResolutionCmb->count() > 0)
        return;
    for (QComboBox* pList : lists) {
        pList->addItem("QCIF", 1);
        pList->addItem("CIF", 0);
        pList->addItem("4CIF", 2);
    }
}

void AdvancedSnapshotCfg::ShowValues()
{
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    m_bReading = false;
    ConfirmButton()->setEnabled(true);
    auto showPart = [&](const CameraRecord::tagCaptureSettings& part, QComboBox* pResolutions,
                        QWidget* pResolutionLabel, CRankButton* pRank, bool field,
                        QCheckBox* pBox, QLineEdit* pField, QComboBox* pList, bool event) {
        if (m_bResolution)
            SelectChoice(pResolutions, part.resolution);
        else
            ShowWidgets({pResolutions, pResolutionLabel}, false);
        pRank->SetRank(RankOfQuality(part.quality));
        const std::uint32_t interval = part.interval;
        if (field) {
            const bool on = interval != 0;
            pBox->setChecked(on);
            // The box's slot follows; set the state also when it did not change.
            if (event)
                SetEventEnabled(on);
            else
                SetTimingEnabled(on);
            if (on)
                pField->setText(QString::number(interval));
        } else {
            SelectChoice(pList, interval <= 5 ? int(interval) : int(kDefaultListInterval));
        }
    };
    showPart(m_values.timing, ui.m_pTimeResolutionCmb,
             ui.label, ui.m_pTimeQualityRank, m_bTimingField, ui.m_pCheckBoxContinuous,
             ui.m_plineEditInterval_Continuous, ui.m_pTimeIntervalCmb, false);
    if (!m_bTiming && !m_bTimingField) {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.m_pTimeResolutionCmb, ui.m_pTimeQualityRank, ui.m_pTimeIntervalCmb})
            pWidget->setEnabled(false);
    }
    showPart(m_values.event, ui.m_pEventResolutionCmb, ui.label_3,
             ui.m_pEventQualityRank, m_bEventField, ui.m_pCheckBoxEvent,
             ui.m_plineEditInterval_Event, ui.m_pEventIntervalCmb, true);
    ui.m_plineEditCount->setText(QString::number(m_values.eventCount));
    emit SignalParamsShown();
}

bool AdvancedSnapshotCfg::ReadInterval(bool fieldMode, QLineEdit* pField, QComboBox* pList,
                                       const tagRange& range, std::uint32_t* pInterval)
{
    if (!fieldMode) {
        // A list with no current item keeps the stored interval.
        if (const ChoiceCode seconds = CurrentChoice(pList))
            *pInterval = std::uint32_t(*seconds);
        return true;
    }
    const int typed = pField->text().trimmed().toInt();
    if (typed < range.minimum || typed > range.maximum) {
        pField->setFocus();
        CToolTip::showText(pField->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)),
                           tr("Interval ranges from %1 to %2.").arg(range.minimum).arg(range.maximum),
                           nullptr);
        return false;
    }
    *pInterval = std::uint32_t(typed);
    return true;
}

void AdvancedSnapshotCfg::SlotSettings()
{
    if (m_bReading)
        return;
    Ui::AdvancedSnapshotCfgClass& ui = *m_pForm;
    CaptureValues values = m_values;
    // A list with no current item keeps the stored value.
    auto storeResolution = [&](QComboBox* pList, std::uint16_t& resolution) {
        if (!m_bResolution)
            return;
        if (const ChoiceCode code = CurrentChoice(pList))
            resolution = std::uint16_t(*code);
    };
    auto storePart = [&](bool boxShown, QCheckBox* pBox, bool field, QLineEdit* pField,
                         QComboBox* pList, const tagRange& range, std::uint32_t& interval) {
        if (boxShown && !pBox->isChecked()) {
            interval = 0;
            return true;
        }
        return ReadInterval(field, pField, pList, range, &interval);
    };
    storeResolution(ui.m_pTimeResolutionCmb, values.timing.resolution);
    values.timing.quality = QualityOfRank(ui.m_pTimeQualityRank->GetRank());
    if (!storePart(m_bTimingBoxShown, ui.m_pCheckBoxContinuous, m_bTimingField,
                   ui.m_plineEditInterval_Continuous, ui.m_pTimeIntervalCmb, m_timingRange,
                   values.timing.interval))
        return;
    storeResolution(ui.m_pEventResolutionCmb, values.event.resolution);
    values.event.quality = QualityOfRank(ui.m_pEventQualityRank->GetRank());
    if (!storePart(m_bEventBoxShown, ui.m_pCheckBoxEvent, m_bEventField,
                   ui.m_plineEditInterval_Event, ui.m_pEventIntervalCmb, m_eventRange,
                   values.event.interval))
        return;
    if (m_bEventBoxShown && !ui.m_plineEditCount->isHidden()) {
        const int count = ui.m_plineEditCount->text().trimmed().toInt();
        if (count < m_countRange.minimum || count > m_countRange.maximum) {
            ui.m_plineEditCount->setFocus();
            CToolTip::showText(
                ui.m_plineEditCount->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)),
                tr("Count ranges from %1 to %2.").arg(m_countRange.minimum).arg(m_countRange.maximum),
                nullptr);
            return;
        }
        values.eventCount = std::uint8_t(count);
    }
    m_values = values;
    accept();
}
