// The nine pages of the image parameter panel: each fills its controls from the camera's
// capability entry and the page's values as read, and reads its shown controls back into
// the edited values. Hidden controls are never read, so their values stay as they were.
#include "ui/CameraSettingsDialogs/CCDParam.h"

#include "ui_CCDParam.h"

#include "ui/Public/IntValidator.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

using namespace Vantic;

namespace {

// The most entries a device list may put in one box.
constexpr std::size_t kMaxListValues = 256;
// The largest level a one-byte field holds.
constexpr std::uint32_t kMaxByteLevel = 255;

// One entry a list may offer: the stored value and its text (translated unless plain).
struct tagEntry
{
    // The stored code, matched against the numbers in the device's list. It also becomes the row's
    // item data, so a row can be traced back to its code.
    int value;
    // Kept untranslated in the table; the translation is looked up when a row is made, so it
    // follows the translator installed at that time.
    const char* text;
    // True for texts taken as they are, such as X2 or 60HZ.
    bool plain;
};

using Entries = std::initializer_list<tagEntry>;

// Rows and their order come from the device's list, not from here: a list of 2 and 0 gives the
// rows High and Low with data 2 and 0. Shared by the level settings of several pages.
const Entries kLowMiddleHigh = {{0, QT_TRANSLATE_NOOP("CCDParam", "Low"), false},
                                {1, QT_TRANSLATE_NOOP("CCDParam", "Middle"), false},
                                {2, QT_TRANSLATE_NOOP("CCDParam", "High"), false}};
const Entries kDisableEnable = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                {1, QT_TRANSLATE_NOOP("CCDParam", "Enable"), false}};

// The context has to be the CCDParam named in QT_TRANSLATE_NOOP; with another one the lookup finds
// nothing and gives back the source text.
QString EntryText(const tagEntry& entry)
{
    return entry.plain ? QString::fromLatin1(entry.text)
                       : QCoreApplication::translate("CCDParam", entry.text);
}

// Hiding is more than looks here: the read side skips most controls by isHidden(), so showing one
// also means that its value gets stored.
void SetShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* pWidget : widgets)
        pWidget->setVisible(shown);
}

// Enabling is separate from showing: a disabled control stays on the page, and a test with
// isHidden() still lets it be read.
void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* pWidget : widgets)
        pWidget->setEnabled(enabled);
}

// The slider rule: shown with the range and the field's value when the range is given.
bool ApplyRange(QWidget* pLabel, QSlider* pSlider, const AbilityRange& range, int value)
{
    // Set in both cases, so filling again from a set without the range hides what an earlier fill
    // showed. The enabled state is left to the caller.
    SetShown({pLabel, pSlider}, range.present);
    if (!range.present)
        return false;
    // The bounds are cut to what one byte holds: 0 to 1000 becomes 0 to 255. A maximum below the
    // minimum is raised to it, so 10 to 5 gives a slider fixed at 10.
    const int minimum = int(std::min(range.Min, kMaxByteLevel));
    const int maximum = int(std::clamp(range.Max, range.Min, kMaxByteLevel));
    // Filling isn't an edit by the user, so the slider must not report a change.
    const QSignalBlocker blocker(pSlider);
    // Range before value: QSlider clips a value to the range it has at that moment, so the range
    // of an earlier fill could change it.
    pSlider->setRange(minimum, std::max(minimum, maximum));
    pSlider->setValue(value);
    return true;
}

// The list rule: one entry per listed value the table names, the field's value current
// (none when no entry has it). Returns whether the box got entries; shown when it did.
bool ApplyList(QWidget* pLabel, QComboBox* pBox, const std::vector<std::int32_t>& values,
               const Entries& table, int value, bool tips = false)
{
    {
        // Clearing and adding rows moves the current index. The blocker ends with the inner scope,
        // before the value is chosen.
        const QSignalBlocker blocker(pBox);
        pBox->clear();
        // An over-long list is cut, not refused.
        const std::size_t count = std::min(values.size(), kMaxListValues);
        for (std::size_t i = 0; i < count; ++i) {
            // Values the table doesn't name are dropped, so a row number and the position in the
            // device's list can differ. That is why each row carries its value as item data.
            for (const tagEntry& entry : table) {
                if (entry.value != values[i])
                    continue;
                const QString text = EntryText(entry);
                pBox->addItem(text, entry.value);
                if (tips)
                    pBox->setItemData(pBox->count() - 1, text, Qt::ToolTipRole);
                break;
            }
        }
        // Adding to an empty box makes row 0 current. Going back to -1 lets the selection below
        // count as a change even when it picks row 0; otherwise no signal would come for that row.
        pBox->setCurrentIndex(-1);
    }
    // Set with the signal on, so the box's mode slot follows the shown value.
    SelectChoice(pBox, value);
    // Judged by rows, not by the list: a list whose values are all unknown to the table hides the
    // box just as a missing list does.
    const bool filled = pBox->count() > 0;
    if (pLabel != nullptr)
        pLabel->setVisible(filled);
    pBox->setVisible(filled);
    return filled;
}

// Turns an ability that isn't present into an empty list, so the box is emptied and hidden and
// doesn't keep the rows of an earlier fill.
bool ApplyList(QWidget* pLabel, QComboBox* pBox, const AbilityList& list, const Entries& table,
               int value, bool tips = false)
{
    return ApplyList(pLabel, pBox, list.present ? list.values : std::vector<std::int32_t>(),
                     table, value, tips);
}

void ReadSlider(const QSlider* pSlider, std::uint8_t& value)
{
    // isHidden() asks whether the widget itself was hidden, not whether it can be seen now: a
    // slider on a page that isn't in front still counts as shown and is read.
    if (!pSlider->isHidden())
        value = std::uint8_t(pSlider->value());
}

// A setting shown as a slider or, failing that, as a list.
void ReadSliderOrList(const QSlider* pSlider, const QComboBox* pBox, std::uint8_t& value)
{
    // The fill functions show at most one of the two, so asking the slider first can't pass over a
    // choice made in the list.
    if (!pSlider->isHidden())
        value = std::uint8_t(pSlider->value());
    else
        ReadShownChoice(pBox, value);
}

// Counts with the same limit ApplyList uses and gives 0 for an absent list. Pages pick their
// control by this number, before they know whether the table names the values.
std::size_t ListCount(const AbilityList& list)
{
    return list.present ? std::min(list.values.size(), kMaxListValues) : 0;
}

// Exposure times by the device's exposure code: microseconds and the entry's text; the
// three texts that follow the power line frequency come in 50 Hz and 60 Hz forms.
struct tagExposure
{
    // Only finds the row for a code in the device's list; what the block stores is the time.
    int code;
    // Item data of the row, and the number compared with the block's time. It must not be 0, since
    // 0 marks the Customize row.
    std::uint32_t microseconds;
    const char* text50;
    // Null when the text doesn't depend on the power line; text50 then serves for both
    // frequencies.
    const char* text60;
    bool plain;
};
// The frequency picks the text alone: code 5 stores 20000 whether the row reads 1/50 or 1/60.
const tagExposure kExposures[] = {
    {0, 320000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 8(320000us)"), nullptr, false},
    {1, 200000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 5(200000us)"), nullptr, false},
    {2, 160000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 4(160000us)"), nullptr, false},
    {3, 80000, QT_TRANSLATE_NOOP("CCDParam", "Auto * 2(80000us)"), nullptr, false},
    {4, 40000, "1/25(40000us)", "1/30(40000us)", true},
    {5, 20000, "1/50(20000us)", "1/60(20000us)", true},
    {6, 10000, "1/100(10000us)", "1/120(10000us)", true},
    {7, 4000, "1/250(4000us)", nullptr, true},
    {8, 2000, "1/500(2000us)", nullptr, true},
    {9, 1333, "1/750(1333us)", nullptr, true},
    {10, 1000, "1/1000(1000us)", nullptr, true},
    {11, 500, "1/2000(500us)", nullptr, true},
    {12, 250, "1/4000(250us)", nullptr, true},
    {13, 100, "1/10000(100us)", nullptr, true},
    {14, 10, "1/100000(10us)", nullptr, true},
};

} // namespace

// Page 0: brightness, contrast, saturation, hue, sharpness and gain.
bool CCDParam::FillVideoPage()
{
    // Dereferenced without a test, so a fill may run only while the logic has an entry for its
    // channel. The other fill functions rely on the same.
    const CameraParamChannel& entry = *m_pLogic->Entry();
    // Controls start from the block as read, while the matching read function starts from the
    // edited one.
    const tagCCDVideoValues read = m_pLogic->Video(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    // Becomes the return value: whether the page has a setting to offer for this camera.
    bool shown = false;
    // The calls are joined with |= and not ||, because each also hides what the camera lacks and
    // so must run even when something is shown already.
    shown |= ApplyRange(ui.m_pLabelBrightness, ui.m_pSliderBrightness, entry.BrightnessLevel,
                        read.brightness);
    shown |= ApplyRange(ui.m_pLabelContrast, ui.m_pSliderContrast, entry.ContrastLevel,
                        read.contrast);
    shown |= ApplyRange(ui.m_pLabelSaturation, ui.m_pSliderSaturation, entry.SaturationLevel,
                        read.saturation);
    shown |= ApplyRange(ui.m_pLabelHue, ui.m_pSliderHue, entry.HueLevel, read.hue);

    const AbilityValue& sharpness = entry.SharpnessLevel;
    // Sharpness comes as a range or as a list, each with its own label and control. The range is
    // asked first, and each branch hides the pair it doesn't use, so ReadVideoPage finds one at
    // most.
    if (sharpness.range.present) {
        shown |= ApplyRange(ui.m_pLabelSharpness, ui.m_pSliderSharpness, sharpness.range,
                            read.sharpness);
        SetShown({ui.m_pLabelSharpness_2, ui.m_pcomboBoxSharpness}, false);
    } else if (sharpness.list.present) {
        SetShown({ui.m_pLabelSharpness, ui.m_pSliderSharpness}, false);
        // Built once, at the first fill. Codes 2 to 17 carry the texts 1 to 16, so code 5 shows as
        // 4. The entries point at string literals, which live as long as the table.
        static const std::vector<tagEntry> levels = [] {
            std::vector<tagEntry> table = {{0, QT_TRANSLATE_NOOP("CCDParam", "Auto"), true},
                                           {1, QT_TRANSLATE_NOOP("CCDParam", "Manual"), true}};
            static const char* const numbers[] = {"1",  "2",  "3",  "4",  "5",  "6",
                                                  "7",  "8",  "9",  "10", "11", "12",
                                                  "13", "14", "15", "16"};
            for (int i = 0; i < 16; ++i)
                table.push_back({i + 2, numbers[i], true});
            return table;
        }();
        QComboBox* pBox = ui.m_pcomboBoxSharpness;
        {
            // This blocker covers the selection too, so unlike in ApplyList choosing the camera's
            // level sends no signal.
            const QSignalBlocker blocker(pBox);
            pBox->clear();
            const std::size_t count = ListCount(sharpness.list);
            for (std::size_t i = 0; i < count; ++i) {
                for (const tagEntry& level : levels) {
                    if (level.value == sharpness.list.values[i]) {
                        pBox->addItem(QString::fromLatin1(level.text), level.value);
                        break;
                    }
                }
            }
            SelectChoice(pBox, int(read.sharpness));
        }
        // A list without a known code leaves the box empty; label and box are then hidden and
        // don't count for the page.
        const bool filled = pBox->count() > 0;
        SetShown({ui.m_pLabelSharpness_2, pBox}, filled);
        shown |= filled;
    } else {
        SetShown({ui.m_pLabelSharpness, ui.m_pSliderSharpness, ui.m_pLabelSharpness_2,
                  ui.m_pcomboBoxSharpness},
                 false);
    }

    if (ApplyRange(ui.m_pLabelGain, ui.m_pSliderGain, entry.GainLevel, read.gain)) {
        shown = true;
        // Greyed out, not hidden, while the filter is automatic (2). ReadVideoPage therefore tests
        // the filter itself: ReadSlider only asks whether the slider is hidden and would still
        // store the value.
        SetEnabled({ui.m_pLabelGain, ui.m_pSliderGain},
                   m_pLogic->DayNight(ConfigCopy::AsRead).filterType != 2);
    }
    return shown;
}

void CCDParam::ReadVideoPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    // SetVideo writes all six bytes back, so starting from the edited values keeps those whose
    // controls are hidden.
    tagCCDVideoValues values = m_pLogic->Video();
    ReadSlider(ui.m_pSliderBrightness, values.brightness);
    ReadSlider(ui.m_pSliderContrast, values.contrast);
    ReadSlider(ui.m_pSliderSaturation, values.saturation);
    ReadSlider(ui.m_pSliderHue, values.hue);
    ReadSliderOrList(ui.m_pSliderSharpness, ui.m_pcomboBoxSharpness, values.sharpness);
    // On automatic day/night the camera sets the gain itself.
    const QComboBox* pDayNight = ui.m_pComboBoxDayNightFilterMode;
    // Asks the box on the day/night page, not the block, so a filter chosen but not yet saved
    // already counts.
    if (CurrentChoice(pDayNight) != 2)
        ReadSlider(ui.m_pSliderGain, values.gain);
    m_pLogic->SetVideo(values);
}

// Page 1: white balance mode and gains.
bool CCDParam::FillWhiteBalancePage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDWhiteBalanceValues read = m_pLogic->WhiteBalance(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    // The codes mean different things in the two tables: 1 is AWB1 here and Auto in the short one.
    // How many modes the camera lists decides which table names them.
    static const Entries manyModes = {
        {1, QT_TRANSLATE_NOOP("CCDParam", "AWB1"), false},
        {2, QT_TRANSLATE_NOOP("CCDParam", "AWB2"), false},
        {3, QT_TRANSLATE_NOOP("CCDParam", "Auto Ctrl"), false},
        {10, QT_TRANSLATE_NOOP("CCDParam", "Manual"), false},
        {11, QT_TRANSLATE_NOOP("CCDParam", "Auto Trace"), false},
        {12, QT_TRANSLATE_NOOP("CCDParam", "One Push"), false},
        {13, QT_TRANSLATE_NOOP("CCDParam", "Indoor"), false},
        {14, QT_TRANSLATE_NOOP("CCDParam", "Outdoor"), false},
        {15, QT_TRANSLATE_NOOP("CCDParam", "Outdoor Auto"), false},
        {16, QT_TRANSLATE_NOOP("CCDParam", "SodiumLight Auto"), false},
    };
    static const Entries fewModes = {
        {0, QT_TRANSLATE_NOOP("CCDParam", "Manual"), false},
        {1, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false},
        {2, QT_TRANSLATE_NOOP("CCDParam", "Autotrace"), false},
    };
    const AbilityList& modes = entry.WhiteBalance.WhiteBalanceMode;
    const std::size_t count = ListCount(modes);
    const int mode = read.mode;
    bool shown = false;
    // Both boxes are hidden first, since ApplyList touches only the one it fills. The read
    // function asks the long box first, so if that one stayed shown from an earlier fill it would
    // win over the short one.
    SetShown({ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode,
              ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B},
             false);
    // Modes 0, 1 and 2 are three entries and go to the short table; 1, 2, 3 and 10 are four and go
    // to the long one. With an absent or empty list both boxes stay hidden.
    if (count >= 1 && count <= 3) {
        shown = ApplyList(ui.m_pLabelWhiteBalanceMode_B, ui.m_pComboBoxWhiteBalanceMode_B, modes,
                          fewModes, mode, true);
    } else if (count >= 4) {
        shown = ApplyList(ui.m_pLabelWhiteBalanceMode, ui.m_pComboBoxWhiteBalanceMode, modes,
                          manyModes, mode, true);
    }
    // The gains depend on their own ranges alone; the mode neither hides nor disables them here.
    shown |= ApplyRange(ui.m_plabelWhiteBalanceRGain, ui.m_pSliderWhiteBalanceRGain,
                        entry.WhiteBalance.WhiteBalanceModeRGain, read.rGain);
    shown |= ApplyRange(ui.m_plabelWhiteBalanceBGain, ui.m_pSliderWhiteBalanceBGain,
                        entry.WhiteBalance.WhiteBalanceModeBGain, read.bGain);
    return shown;
}

void CCDParam::ReadWhiteBalancePage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDWhiteBalanceValues values = m_pLogic->WhiteBalance();
    if (!ui.m_pComboBoxWhiteBalanceMode->isHidden())
        ReadShownChoice(ui.m_pComboBoxWhiteBalanceMode, values.mode);
    else
        ReadShownChoice(ui.m_pComboBoxWhiteBalanceMode_B, values.mode);
    ReadSlider(ui.m_pSliderWhiteBalanceRGain, values.rGain);
    ReadSlider(ui.m_pSliderWhiteBalanceBGain, values.bGain);
    m_pLogic->SetWhiteBalance(values);
}

// Page 2: exposure time (listed or custom), iris and auto aperture.
bool CCDParam::FillExposurePage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDExposureValues read = m_pLogic->Exposure(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    bool shown = false;
    SetShown({ui.m_pLabelExposureMode, ui.m_pComboBoxExposureMode}, false);

    // The frequency as read: choosing another one on the last page changes these texts only when
    // this page is filled again after a save.
    const bool sixtyHertz = m_pLogic->Other(ConfigCopy::AsRead).powerLineFrequency == 1;
    const std::uint32_t time = read.exposureTime;
    const AbilityList& codes = entry.Exposure.ExposureSet;
    const AbilityRange& custom = entry.Exposure.exposureUSERSET;
    QComboBox* pTimes = ui.m_pComboBoxExposureTime;
    // Row of the listed time that equals the camera's; -1 as long as none is found.
    int matched = -1;
    {
        const QSignalBlocker blocker(pTimes);
        pTimes->clear();
        const std::size_t count = ListCount(codes);
        for (std::size_t i = 0; i < count; ++i) {
            for (const tagExposure& exposure : kExposures) {
                if (exposure.code != codes.values[i])
                    continue;
                const char* text =
                    sixtyHertz && exposure.text60 != nullptr ? exposure.text60 : exposure.text50;
                pTimes->addItem(exposure.plain ? QString::fromLatin1(text)
                                               : QCoreApplication::translate("CCDParam", text),
                                exposure.microseconds);
                // The row was added just before, so its number is count() - 1. The loop index
                // won't do, because unknown codes add no row.
                if (matched < 0 && exposure.microseconds == time)
                    matched = pTimes->count() - 1;
                break;
            }
        }
        // Customize is added last and carries 0, a time that no table row has. The fallback
        // further down relies on it being the last row.
        if (custom.present) {
            pTimes->addItem(tr("Customize"), 0u);
            ui.m_pLineEditExposureTime->setValidator(
                new CIntValidator(int(custom.Min), int(custom.Max), this));
            ui.m_pLineEditExposureTime->setToolTip(
                QString::asprintf("%d - %d", int(custom.Min), int(custom.Max)));
        }
        // Leaves nothing current, so the selection below is a change even for row 0 and sends its
        // signal.
        pTimes->setCurrentIndex(-1);
    }
    // Neither a known code nor a custom range: the setting is left off the page, and
    // ReadExposurePage then keeps the stored time.
    if (pTimes->count() == 0) {
        SetShown({ui.m_pLabelExposureTime, pTimes, ui.m_pLabelExposureTimeUs,
                  ui.m_pLineEditExposureTime},
                 false);
    } else {
        // With codes 7 and 8 and a custom range the rows are 4000, 2000 and Customize. A time of
        // 2000 picks row 1, while 3000 matches nothing and picks row 2, Customize. Without a
        // custom range the fallback is the last listed time.
        pTimes->setCurrentIndex(matched >= 0 ? matched : pTimes->count() - 1);
        // The custom time is edited only while "Customize" is current.
        const bool customShown = CurrentChoice(pTimes) == 0;
        SetShown({ui.m_pLabelExposureTimeUs, ui.m_pLineEditExposureTime}, customShown);
        // Cut at the upper end only: with a maximum of 320000, a time of 500000 is shown as
        // 320000.
        const std::uint32_t shownTime = custom.present && time > custom.Max ? custom.Max : time;
        // Filled in even while hidden, so a number is ready when the user turns to Customize.
        ui.m_pLineEditExposureTime->setText(QString::number(shownTime));
        SetShown({ui.m_pLabelExposureTime, pTimes}, true);
        shown = true;
    }

    // A list that is present but empty is treated like an absent one.
    if (!entry.IrisMode.present || entry.IrisMode.values.empty()) {
        SetShown({ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode}, false);
    } else {
        static const Entries irisModes = {
            {0, QT_TRANSLATE_NOOP("CCDParam", "Auto Iris"), false},
            {1, QT_TRANSLATE_NOOP("CCDParam", "Manual Iris"), false}};
        shown |= ApplyList(ui.m_pLabelIrisMode, ui.m_pComboBoxIrisMode, entry.IrisMode, irisModes,
                           read.irisMode);
    }

    const AbilityRange& aperture = entry.AutoApertureLevel;
    {
        const QSignalBlocker blocker(ui.m_pSliderAutoApertureLevel);
        // Without a range from the camera the slider keeps the one it has. With one, the bounds
        // are cut to a byte and the maximum is kept from falling below the minimum, as in
        // ApplyRange.
        if (aperture.present) {
            const int minimum = int(std::min(aperture.Min, kMaxByteLevel));
            ui.m_pSliderAutoApertureLevel->setRange(
                minimum, std::max(minimum, int(std::min(aperture.Max, kMaxByteLevel))));
        }
        ui.m_pSliderAutoApertureLevel->setValue(read.autoApertureLevel);
    }
    // The level can be edited only with iris mode 0, the auto iris, and a range from the camera.
    const bool apertureEnabled = read.irisMode == 0 && aperture.present;
    // Unlike the sliders that follow ApplyRange, this one stays shown and is only greyed out.
    // isHidden() says nothing about it, so the read function asks isEnabled().
    SetShown({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, true);
    SetEnabled({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, apertureEnabled);
    // A greyed-out aperture slider doesn't count as something the page can offer.
    shown |= apertureEnabled;
    return shown;
}

void CCDParam::ReadExposurePage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDExposureValues values = m_pLogic->Exposure();
    if (!ui.m_pComboBoxExposureTime->isHidden()) {
        const int index = ui.m_pComboBoxExposureTime->currentIndex();
        // 0 stands both for the Customize row and for no current row; in either case the typed
        // text gives the time.
        const std::uint32_t listed =
            index < 0 ? 0 : ui.m_pComboBoxExposureTime->itemData(index).toUInt();
        if (listed != 0) {
            values.exposureTime = listed;
        } else {
            bool number = false;
            const int typed = ui.m_pLineEditExposureTime->text().trimmed().toInt(&number);
            // Text that isn't a whole number becomes 0. CheckExposureTime reads the text by the
            // same rule, so it judges the number that is stored here.
            values.exposureTime = number ? std::uint32_t(typed) : 0u;
        }
    }
    if (!ui.m_pComboBoxIrisMode->isHidden()) {
        // With no current row the edited mode stays.
        if (const ChoiceCode iris = CurrentChoice(ui.m_pComboBoxIrisMode))
            values.irisMode = std::uint8_t(*iris);
        // Brought up to date before the slider is read below, because that read depends on
        // isEnabled().
        SetEnabled({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel},
                   values.irisMode == 0 && entry.AutoApertureLevel.present);
    }
    if (ui.m_pSliderAutoApertureLevel->isEnabled())
        values.autoApertureLevel = std::uint8_t(ui.m_pSliderAutoApertureLevel->value());
    m_pLogic->SetExposure(values);
}

// Tests only a custom time that is on show. With a listed time the line edit is hidden and there
// is nothing to refuse, and the same goes for a channel without an entry.
bool CCDParam::CheckExposureTime() const
{
    const CameraParamChannel* pEntry = m_pLogic->Entry();
    const Ui::CCDParamClass& ui = *m_pForm;
    if (pEntry == nullptr || ui.m_pLineEditExposureTime->isHidden())
        return true;
    bool number = false;
    const int typed = ui.m_pLineEditExposureTime->text().trimmed().toInt(&number);
    const int value = number ? typed : 0;
    const AbilityRange& custom = pEntry->Exposure.exposureUSERSET;
    // Both ends belong to the range: with 10 to 320000, 10 passes and 9 fails. Empty text counts
    // as 0 and fails there too.
    return custom.present && value >= int(custom.Min) && value <= int(custom.Max);
}

void CCDParam::OnExposureTimeChanged(int index)
{
    Ui::CCDParamClass& ui = *m_pForm;
    // Follows the rule of ReadExposurePage: no row, or data 0, means that the typed time is used,
    // so that is when its box has to be on show.
    const bool custom = index < 0 || ui.m_pComboBoxExposureTime->itemData(index).toUInt() == 0;
    SetShown({ui.m_pLabelExposureTimeUs, ui.m_pLineEditExposureTime}, custom);
}

void CCDParam::OnIrisModeChanged(int)
{
    const CameraParamChannel* pEntry = m_pLogic->Entry();
    Ui::CCDParamClass& ui = *m_pForm;
    // No current row counts as mode 0, the auto iris. The entry is tested for null here, which the
    // fill and read functions don't do.
    const bool enabled = pEntry != nullptr && pEntry->AutoApertureLevel.present
                         && CurrentChoice(ui.m_pComboBoxIrisMode).value_or(0) == 0;
    SetEnabled({ui.m_pLabelAutoApertureLevel, ui.m_pSliderAutoApertureLevel}, enabled);
}

// Page 3: WDR mode and levels.
bool CCDParam::FillWDRPage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDWDRValues read = m_pLogic->WDR(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    static const Entries modes = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                  {1, QT_TRANSLATE_NOOP("CCDParam", "Enable"), false},
                                  {2, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false}};
    bool shown = ApplyList(ui.m_pLabelWDR, ui.m_pComboBoxWDRMode, entry.WDR.WDREnabled, modes,
                           read.mode);
    const AbilityValue& level1 = entry.WDR.WDRLevel1;
    // Mode 0 greys the levels out; their values as read are still put in the controls.
    const bool enabled = read.mode != 0;
    // A range wins when the camera gives both a range and a list, so the list is used only without
    // one.
    if (level1.list.present && !level1.range.present) {
        // The slider is hidden either way; the two branches differ only in whether the level
        // counts as shown.
        if (ApplyList(ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, level1.list,
                      kLowMiddleHigh, read.level1)) {
            SetShown({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1}, false);
            shown = true;
        } else {
            SetShown({ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1}, false);
        }
    } else if (level1.range.present) {
        SetShown({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1}, false);
        shown |= ApplyRange(ui.m_pLabelWDRLevel1, ui.m_pSliderWDRLevel1, level1.range,
                            read.level1);
    } else {
        SetShown({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, ui.m_pLabelWDRLevel1,
                  ui.m_pSliderWDRLevel1},
                 false);
    }
    // Covers both forms of the level, so it doesn't matter here which one was picked above.
    SetEnabled({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, ui.m_pLabelWDRLevel1,
                ui.m_pSliderWDRLevel1},
               enabled);
    if (ApplyRange(ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2, entry.WDR.WDRLevel2,
                   read.level2)) {
        shown = true;
        SetEnabled({ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2}, enabled);
    }
    if (ApplyRange(ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast, entry.WDR.WDRContrastLevel,
                   read.contrast)) {
        shown = true;
        SetEnabled({ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast}, enabled);
    }
    return shown;
}

void CCDParam::ReadWDRPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDWDRValues values = m_pLogic->WDR();
    ReadShownChoice(ui.m_pComboBoxWDRMode, values.mode);
    // Tests the mode just taken from the box. With WDR off the edited levels stay as they were, so
    // switching it off doesn't overwrite them.
    if (values.mode != 0) {
        ReadSliderOrList(ui.m_pSliderWDRLevel1, ui.m_pComboBoxWDRLevel1, values.level1);
        ReadSlider(ui.m_pSliderWDRLevel2, values.level2);
        ReadSlider(ui.m_pSliderWDRContrast, values.contrast);
    }
    m_pLogic->SetWDR(values);
}

void CCDParam::OnWDRModeChanged(int)
{
    Ui::CCDParamClass& ui = *m_pForm;
    // No current row counts as off.
    const bool on = CurrentChoice(ui.m_pComboBoxWDRMode).value_or(0) != 0;
    SetEnabled({ui.m_pLabelWDRLevel1_1, ui.m_pComboBoxWDRLevel1, ui.m_pLabelWDRLevel1,
                ui.m_pSliderWDRLevel1, ui.m_pLabelWDRLevel2, ui.m_pSliderWDRLevel2,
                ui.m_pLabelWDRContrast, ui.m_pSliderWDRContrast},
               on);
    // WDR and back light exclude each other.
    if (on && ui.m_pComboBoxBackLightMode->count() > 0)
        ui.m_pComboBoxBackLightMode->setCurrentIndex(0);
    // Locked while WDR is on and released when it goes off; OnBackLightChanged does the same to
    // the WDR box.
    ui.m_pComboBoxBackLightMode->setEnabled(!on);
}

// Page 4: day/night filter.
bool CCDParam::FillDayNightPage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDDayNightValues read = m_pLogic->DayNight(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    static const Entries types = {{0, QT_TRANSLATE_NOOP("CCDParam", "Day"), false},
                                  {1, QT_TRANSLATE_NOOP("CCDParam", "Night"), false},
                                  {2, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false}};
    bool shown = ApplyList(ui.m_pLabelDayNightFilterMode, ui.m_pComboBoxDayNightFilterMode,
                           entry.DayNightFilter.DayNightFilterType, types,
                           read.filterType);
    const SwitchScheduleAbility& schedule = entry.DayNightFilter.SwitchSchedule;
    // A level of up to three values is a list; more values span a slider.
    auto level = [&](const AbilityList& list, QLabel* pSliderLabel, QSlider* pSlider,
                     QLabel* pListLabel, QComboBox* pBox, int value, bool sliderEnabled) {
        // The number of values picks the control: 0, 1 and 2 are three and become Low, Middle and
        // High, while 0 to 100 in steps of 1 are 101 and become a slider from 0 to 100.
        const std::size_t count = ListCount(list);
        if (count == 0) {
            SetShown({pSliderLabel, pSlider, pListLabel, pBox}, false);
        } else if (count <= 3) {
            // If the table names none of the values, ApplyList hides the box, and the level is
            // left without a control.
            const bool filled = ApplyList(pListLabel, pBox, list, kLowMiddleHigh, value);
            SetShown({pSliderLabel, pSlider}, false);
            shown |= filled;
        } else {
            SetShown({pSliderLabel, pSlider}, true);
            SetShown({pListLabel, pBox}, false);
            // The slider's ends are the first and the last counted value, so the list is taken to
            // be ascending. Both are held within a byte and the last not below the first: 10, 20,
            // 30, 300 gives 10 to 255.
            const int first = std::clamp(list.values.front(), 0, int(kMaxByteLevel));
            const int last = std::clamp(list.values[count - 1], first, int(kMaxByteLevel));
            const QSignalBlocker blocker(pSlider);
            pSlider->setRange(first, last);
            pSlider->setValue(value);
            SetEnabled({pSliderLabel, pSlider}, sliderEnabled);
            shown = true;
        }
    };
    // The final false makes the day-to-night slider show its level without letting it be moved.
    // The flag is used in the slider branch alone, so a list of up to three values can still be
    // changed.
    level(schedule.DayToNightFilterLevel, ui.m_pLabelDayToNight, ui.m_pSliderDayToNight,
          ui.m_pLabelDayToNight_1, ui.m_pComboBoxDayToNight, read.dayToNight,
          false);
    level(schedule.NightToDayFilterLevel, ui.m_pLabelNightToDay, ui.m_pSliderNightToDay,
          ui.m_pLabelNightToDay_1, ui.m_pComboBoxNightToDay, read.nightToDay,
          true);

    // The values are codes, not seconds: 3 stands for 10s.
    static const Entries times = {{0, QT_TRANSLATE_NOOP("CCDParam", "2s"), false},
                                  {1, QT_TRANSLATE_NOOP("CCDParam", "3s"), false},
                                  {2, QT_TRANSLATE_NOOP("CCDParam", "5s"), false},
                                  {3, QT_TRANSLATE_NOOP("CCDParam", "10s"), false},
                                  {4, QT_TRANSLATE_NOOP("CCDParam", "15s"), false},
                                  {5, QT_TRANSLATE_NOOP("CCDParam", "30s"), false},
                                  {6, QT_TRANSLATE_NOOP("CCDParam", "45s"), false},
                                  {7, QT_TRANSLATE_NOOP("CCDParam", "60s"), false}};
    const AbilityValue& time = schedule.DayNightFilterTime;
    // A range is taken first. ApplyList sits in the next condition, so it runs only without a
    // range, and a list with no known code falls through to the branch that hides all four
    // widgets.
    if (time.range.present) {
        SetShown({ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime}, false);
        shown |= ApplyRange(ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime,
                            time.range, read.filterTime);
    } else if (time.list.present
               && ApplyList(ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime,
                            time.list, times, read.filterTime)) {
        SetShown({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime}, false);
        shown = true;
    } else {
        SetShown({ui.m_pLabelDayNightFilterTime, ui.m_pSliderDayNightFilterTime,
                  ui.m_pLabelDayNightFilterTime_1, ui.m_pComboBoxDayNightFilterTime},
                 false);
    }
    return shown;
}

void CCDParam::ReadDayNightPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDDayNightValues values = m_pLogic->DayNight();
    ReadShownChoice(ui.m_pComboBoxDayNightFilterMode, values.filterType);
    // Only hiding keeps a slider from being read, so the disabled day-to-night slider is read too
    // and returns what the fill put in it.
    ReadSliderOrList(ui.m_pSliderDayToNight, ui.m_pComboBoxDayToNight, values.dayToNight);
    ReadSliderOrList(ui.m_pSliderNightToDay, ui.m_pComboBoxNightToDay, values.nightToDay);
    ReadSliderOrList(ui.m_pSliderDayNightFilterTime, ui.m_pComboBoxDayNightFilterTime,
                     values.filterTime);
    m_pLogic->SetDayNight(values);
}

void CCDParam::OnDayNightFilterChanged(int)
{
    Ui::CCDParamClass& ui = *m_pForm;
    // Applies the rule of FillVideoPage to the gain on the video page as soon as the filter
    // changes. No current row counts as not automatic.
    SetEnabled({ui.m_pLabelGain, ui.m_pSliderGain},
               CurrentChoice(ui.m_pComboBoxDayNightFilterMode).value_or(0) != 2);
}

// Page 5: gamma correction.
bool CCDParam::FillGammaPage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDGammaValues read = m_pLogic->Gamma(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    bool shown = ApplyList(ui.m_pLabelGammaCorrection, ui.m_pComboBoxGammaCorrection,
                           entry.GammaCorrection.GammaCorrectionEnabled, kDisableEnable,
                           read.enabled);
    if (ApplyRange(ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel,
                   entry.GammaCorrection.GammaCorrectionLevel, read.level)) {
        shown = true;
        // While correction is off the level can be seen but not moved.
        SetEnabled({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
                   read.enabled != 0);
    }
    return shown;
}

void CCDParam::ReadGammaPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDGammaValues values = m_pLogic->Gamma();
    ReadShownChoice(ui.m_pComboBoxGammaCorrection, values.enabled);
    // Uses the setting just read from the box, so switching correction off leaves the edited level
    // as it was.
    if (values.enabled != 0)
        ReadSlider(ui.m_pSliderGammaCorrectionLevel, values.level);
    m_pLogic->SetGamma(values);
}

void CCDParam::OnGammaCorrectionChanged(int)
{
    Ui::CCDParamClass& ui = *m_pForm;
    // The same rule as at the fill, now for the row the user picked; no current row counts as
    // disabled.
    SetEnabled({ui.m_pLabelGammaCorrectionLevel, ui.m_pSliderGammaCorrectionLevel},
               CurrentChoice(ui.m_pComboBoxGammaCorrection).value_or(0) != 0);
}

// Page 6: digital noise reduction: a level in normal mode, two levels in expert mode.
bool CCDParam::FillDNRPage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDDNRValues read = m_pLogic->DNR(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    const DigitalNoiseReductionAbility& dnr = entry.DigitalNoiseReduction;
    static const Entries modes = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                  {1, QT_TRANSLATE_NOOP("CCDParam", "Normal Mode"), false},
                                  {2, QT_TRANSLATE_NOOP("CCDParam", "Expert Mode"), false}};
    bool shown = ApplyList(ui.m_pLabelDNRMode, ui.m_pComboBoxDNRMode,
                           dnr.DigitalNoiseReductionEnable, modes, read.mode);
    const int mode = read.mode;
    const AbilityValue& level = dnr.DigitalNoiseReductionLevel;
    bool levelShown = false;
    // Slider and box each have a label of their own, and the branch that shows one pair hides the
    // other. A list without a known code ends in the last branch, with neither shown.
    if (level.range.present) {
        SetShown({ui.m_pComboBoxDNRLevel, ui.m_pLabelDNRLevel_1}, false);
        levelShown = ApplyRange(ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, level.range,
                                read.level);
    } else if (level.list.present
               && ApplyList(ui.m_pLabelDNRLevel_1, ui.m_pComboBoxDNRLevel, level.list,
                            kLowMiddleHigh, read.level)) {
        SetShown({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel}, false);
        levelShown = true;
    } else {
        SetShown({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1,
                  ui.m_pComboBoxDNRLevel},
                 false);
    }
    if (levelShown) {
        shown = true;
        // Modes 0 and 2 close the level, and modes 0 and 1 close the two expert sliders below. A
        // code outside the table, such as 3, passes both tests and leaves all of them open.
        SetEnabled({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1,
                    ui.m_pComboBoxDNRLevel},
                   mode != 0 && mode != 2);
    }
    const bool expert = mode != 0 && mode != 1;
    if (ApplyRange(ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel,
                   dnr.DigitalNoiseSpectralLevel, read.spectralLevel)) {
        shown = true;
        SetEnabled({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel}, expert);
    }
    if (ApplyRange(ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel,
                   dnr.DigitalNoiseTemporalLevel, read.temporalLevel)) {
        shown = true;
        SetEnabled({ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel}, expert);
    }
    return shown;
}

void CCDParam::ReadDNRPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDDNRValues values = m_pLogic->DNR();
    ReadShownChoice(ui.m_pComboBoxDNRMode, values.mode);
    const int mode = values.mode;
    // Same tests as at the fill: mode 1 stores the level alone, mode 2 the spectral and temporal
    // levels alone, and mode 0 none of them. The levels of a mode that isn't in use stay as
    // edited.
    if (mode != 0 && mode != 2)
        ReadSliderOrList(ui.m_pSliderDNRLevel, ui.m_pComboBoxDNRLevel, values.level);
    if (mode != 0 && mode != 1) {
        ReadSlider(ui.m_pSliderDNRSpeciralLevel, values.spectralLevel);
        ReadSlider(ui.m_pSliderDNRTemporalLevel, values.temporalLevel);
    }
    m_pLogic->SetDNR(values);
}

void CCDParam::OnDNRChanged(int)
{
    Ui::CCDParamClass& ui = *m_pForm;
    const int mode = CurrentChoice(ui.m_pComboBoxDNRMode).value_or(0);
    // A code outside 0 to 2 leaves the enabled state of the levels as it is.
    if (mode < 0 || mode > 2)
        return;
    SetEnabled({ui.m_pLabelDNRLevel, ui.m_pSliderDNRLevel, ui.m_pLabelDNRLevel_1,
                ui.m_pComboBoxDNRLevel},
               mode == 1);
    SetEnabled({ui.m_pLabelDNRSpeciralLevel, ui.m_pSliderDNRSpeciralLevel,
                ui.m_pLabelDNRTemporalLevel, ui.m_pSliderDNRTemporalLevel},
               mode == 2);
}

// Page 7: back light mode (three lists by how many modes the camera has) and level.
bool CCDParam::FillBackLightPage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDBacklightValues read = m_pLogic->Backlight(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    // A code's meaning depends on the table: 1 is Up here but On in the two shorter ones, and 2 is
    // Down here but Auto among three modes.
    static const Entries sixModes = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                     {1, QT_TRANSLATE_NOOP("CCDParam", "Up"), false},
                                     {2, QT_TRANSLATE_NOOP("CCDParam", "Down"), false},
                                     {3, QT_TRANSLATE_NOOP("CCDParam", "Left"), false},
                                     {4, QT_TRANSLATE_NOOP("CCDParam", "Right"), false},
                                     {5, QT_TRANSLATE_NOOP("CCDParam", "Middle"), false},
                                     {6, QT_TRANSLATE_NOOP("CCDParam", "Custom"), false}};
    static const Entries twoModes = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                     {1, QT_TRANSLATE_NOOP("CCDParam", "On"), false}};
    static const Entries threeModes = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                       {1, QT_TRANSLATE_NOOP("CCDParam", "On"), false},
                                       {2, QT_TRANSLATE_NOOP("CCDParam", "Auto"), false}};
    const AbilityList& modes = entry.Backlight.BacklightMode;
    const std::size_t count = ListCount(modes);
    const int mode = read.mode;
    bool shown = false;
    // All three boxes are hidden first, because the branches below fill one at most and the read
    // function takes the first box it finds shown.
    SetShown({ui.m_pComboBoxBackLightMode, ui.m_pComboBoxBackLightMode_Y,
              ui.m_pComboBoxBackLightMode_B},
             false);
    // Counts the device documents are 2, 3 and 6; one mode goes with the two-mode list,
    // four or more with the full one.
    if (count == 0)
        ui.m_pLabelBackLightMode->hide();
    else if (count <= 2)
        shown = ApplyList(ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode_Y, modes,
                          twoModes, mode);
    else if (count == 3)
        shown = ApplyList(ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode_B, modes,
                          threeModes, mode);
    else
        shown = ApplyList(ui.m_pLabelBackLightMode, ui.m_pComboBoxBackLightMode, modes, sixModes,
                          mode);

    const AbilityValue& level = entry.Backlight.BacklightLevel;
    if (level.range.present) {
        // Slider and box share one label here, so only the control that isn't used is hidden; the
        // label goes with the one that is.
        ui.m_pComboBoxBackLightLevel->hide();
        shown |= ApplyRange(ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel, level.range,
                            read.level);
    } else if (level.list.present
               && ApplyList(ui.m_pLabelBackLightLevel, ui.m_pComboBoxBackLightLevel, level.list,
                            kLowMiddleHigh, read.level)) {
        ui.m_pSliderBackLightLevel->hide();
        shown = true;
    } else {
        SetShown({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel,
                  ui.m_pComboBoxBackLightLevel},
                 false);
    }
    return shown;
}

void CCDParam::ReadBackLightPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    tagCCDBacklightValues values = m_pLogic->Backlight();
    // At most one of the three is shown after a fill. With none shown the edited mode stays.
    for (QComboBox* pBox : {ui.m_pComboBoxBackLightMode, ui.m_pComboBoxBackLightMode_Y,
                            ui.m_pComboBoxBackLightMode_B}) {
        if (!pBox->isHidden()) {
            ReadShownChoice(pBox, values.mode);
            break;
        }
    }
    // Read whatever the mode is, unlike the WDR and DNR levels, which are kept while their mode is
    // off.
    ReadSliderOrList(ui.m_pSliderBackLightLevel, ui.m_pComboBoxBackLightLevel, values.level);
    m_pLogic->SetBacklight(values);
}

void CCDParam::OnBackLightChanged(int)
{
    Ui::CCDParamClass& ui = *m_pForm;
    const bool on = CurrentChoice(ui.m_pComboBoxBackLightMode).value_or(0) != 0;
    SetEnabled({ui.m_pLabelBackLightLevel, ui.m_pSliderBackLightLevel,
                ui.m_pComboBoxBackLightLevel},
               on);
    if (on && ui.m_pComboBoxWDRMode->count() > 0)
        ui.m_pComboBoxWDRMode->setCurrentIndex(0);
    ui.m_pComboBoxWDRMode->setEnabled(!on);
}

// Page 8: power line frequency, mirror, zoom, dead pixels, EPTZ, local output, line
// encode and scene. The power line, local output and line encode rows are remembered,
// since changing them takes a reload or a reboot.
bool CCDParam::FillOtherPage()
{
    const CameraParamChannel& entry = *m_pLogic->Entry();
    const tagCCDOtherValues read = m_pLogic->Other(ConfigCopy::AsRead);
    Ui::CCDParamClass& ui = *m_pForm;
    static const Entries powerLine = {{0, "50HZ", true}, {1, "60HZ", true}};
    static const Entries mirror = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                   {1, QT_TRANSLATE_NOOP("CCDParam", "Left-Right"), false},
                                   {2, QT_TRANSLATE_NOOP("CCDParam", "Up-Down"), false},
                                   {3, QT_TRANSLATE_NOOP("CCDParam", "Center"), false}};
    // The value is a code, not the factor: 2 stands for X4.
    static const Entries zoom = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                 {1, "X2", true},
                                 {2, "X4", true}};
    // The codes jump from 2 to 20, so codes and rows differ: a camera listing 0, 20 and 28 gets
    // the rows 0, 1 and 2, and a stored 28 selects row 2.
    static const Entries localOutput = {{0, QT_TRANSLATE_NOOP("CCDParam", "Disable"), false},
                                        {1, QT_TRANSLATE_NOOP("CCDParam", "BNC Output"), false},
                                        {2, QT_TRANSLATE_NOOP("CCDParam", "HDMI Disable"),
                                         false},
                                        {20, "HDMI 720P50", true},
                                        {21, "HDMI 720P60", true},
                                        {22, "HDMI 1080I60", true},
                                        {23, "HDMI 1080I50", true},
                                        {24, "HDMI 1080P24", true},
                                        {25, "HDMI 1080P25", true},
                                        {26, "HDMI 1080P30", true},
                                        {27, "HDMI 1080P50", true},
                                        {28, "HDMI 1080P60", true}};
    static const Entries scene = {{0, QT_TRANSLATE_NOOP("CCDParam", "Outdoor"), false},
                                  {1, QT_TRANSLATE_NOOP("CCDParam", "Indoor"), false}};
    bool shown = false;
    if (ApplyList(ui.m_pLabelPowerLineFrequency, ui.m_pComboBoxPowerLineFrequency,
                  entry.PowerLineFrequencyMode, powerLine, read.powerLineFrequency)) {
        shown = true;
        // Taken after ApplyList has selected the camera's value, so it is the row that means no
        // change; it is -1 when that value has no row.
        m_pLogic->m_nPowerLineRow = ui.m_pComboBoxPowerLineFrequency->currentIndex();
    }
    shown |= ApplyList(ui.m_pLabelMirror, ui.m_pComboBoxMirror, entry.Mirror, mirror,
                       read.mirror);
    shown |= ApplyList(ui.m_pLabelDigitalZoom, ui.m_pComboBoxDigitalZoom, entry.DigitalZoom, zoom,
                       read.digitalZoom);
    shown |= ApplyList(ui.m_pLabelDeadPixelDetect, ui.m_pComboBoxDeadPixelDetect,
                       entry.DeadPixelDetect, kDisableEnable, read.deadPixelDetect);
    shown |= ApplyList(ui.m_pLabelEPTZ, ui.m_pComboBoxEPTZ, entry.EPTZ, kDisableEnable,
                       read.eptz);
    if (ApplyList(ui.m_pLabelLocalOutput, ui.m_pComboBoxLocalOutput, entry.LOCALOUTPUT,
                  localOutput, read.localOutput)) {
        shown = true;
        m_pLogic->m_nLocalOutputRow = ui.m_pComboBoxLocalOutput->currentIndex();
    }
    if (ApplyList(ui.m_pLabelLineEncode, ui.m_pComboBoxModeLineEncode, entry.LINEENCODE,
                  kDisableEnable, read.lineEncode)) {
        shown = true;
        m_pLogic->m_nLineEncodeRow = ui.m_pComboBoxModeLineEncode->currentIndex();
    }
    shown |= ApplyList(ui.m_pLabelSceneMode, ui.m_pComboBoxSceneMode, entry.SceneMode, scene,
                       read.sceneMode);
    // No ability feeds these two, so each fill hides them.
    SetShown({ui.m_pLabelModeTrans, ui.m_pComboBoxModeTrans}, false);
    return shown;
}

void CCDParam::ReadOtherPage()
{
    Ui::CCDParamClass& ui = *m_pForm;
    CCDParamLogic& logic = *m_pLogic;
    tagCCDOtherValues values = logic.Other();
    ReadShownChoice(ui.m_pComboBoxPowerLineFrequency, values.powerLineFrequency);
    ReadShownChoice(ui.m_pComboBoxMirror, values.mirror);
    ReadShownChoice(ui.m_pComboBoxDigitalZoom, values.digitalZoom);
    ReadShownChoice(ui.m_pComboBoxDeadPixelDetect, values.deadPixelDetect);
    ReadShownChoice(ui.m_pComboBoxEPTZ, values.eptz);
    ReadShownChoice(ui.m_pComboBoxLocalOutput, values.localOutput);
    ReadShownChoice(ui.m_pComboBoxModeLineEncode, values.lineEncode);
    ReadShownChoice(ui.m_pComboBoxSceneMode, values.sceneMode);
    logic.SetOther(values);
    // Rows can be compared instead of codes because both come from the same fill: with row 0
    // remembered and row 1 current, the flag is set. Flags are only raised here, so going back to
    // row 0 doesn't clear one; ForgetUnsavedRebootChanges does the clearing.
    if (!ui.m_pComboBoxPowerLineFrequency->isHidden()
        && ui.m_pComboBoxPowerLineFrequency->currentIndex() != logic.m_nPowerLineRow)
        logic.m_bPowerLineChanged = true;
    // A hidden box is passed over, since a fill remembers a row only when the box got entries; the
    // number kept for it may be from an earlier fill.
    if (!ui.m_pComboBoxLocalOutput->isHidden()
        && ui.m_pComboBoxLocalOutput->currentIndex() != logic.m_nLocalOutputRow)
        logic.m_bLocalOutputChanged = true;
    if (!ui.m_pComboBoxModeLineEncode->isHidden()
        && ui.m_pComboBoxModeLineEncode->currentIndex() != logic.m_nLineEncodeRow)
        logic.m_bLineEncodeChanged = true;
}
