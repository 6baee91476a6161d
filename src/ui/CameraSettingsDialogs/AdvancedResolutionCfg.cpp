#include "ui/CameraSettingsDialogs/AdvancedResolutionCfg.h"

#include "ui_AdvancedResolutionCfg.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QKeyEvent>

#include <algorithm>

using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

constexpr int kSelfDefine = -1;


const char* const kFrameRateTexts[] = {QT_TRANSLATE_NOOP("AdvancedResolutionCfg", "Full Frame"),
                                       "1/16", "1/8", "1/4", "1/2", "1",  "2",  "4",  "6",
                                       "8",    "10",  "12",  "16",  "20", "15", "18", "22"};
// All frame-rate codes by frames per second.
const int kFrameRatesByFrames[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16};

bool Contains(const AbilityList& list, int value)
{
    return list.present
           && std::find(list.values.begin(), list.values.end(), value) != list.values.end();
}

} // namespace

AdvancedResolutionCfg::AdvancedResolutionCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::AdvancedResolutionCfgClass>())
    , m_context(context)
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(355, 400);
    ShowCloseBtn(true);
    // Confirm accepts only through the checks.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &AdvancedResolutionCfg::SlotSettings);

    Ui::AdvancedResolutionCfgClass& ui = *m_pForm;
    ui.m_pcomboBox_StreamType->addItem(tr("Video"), 0);
    ui.m_pcomboBox_StreamType->addItem(tr("Video & Audio"), 1);
    ui.m_pcomboBox_BitrateType->addItem(tr("Variable"), 0);
    ui.m_pcomboBox_BitrateType->addItem(tr("Constant"), 1);
    ui.m_pBitrateLabel_2->hide();
    ui.m_plineEdit_IFrame->setValidator(new CIntValidator(1, 400, this));
    ui.m_plineEdit_IFrame->setToolTip(tr("I frame interval ranges from 1 to 400."));
    ui.m_plineEdit_customise->setValidator(new CIntValidator(0, 16384, this));
    ui.m_plineEdit_customise->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    connect(ui.m_pcomboBox_VideoEncType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::OnVideoEncTypeChange);
    connect(ui.m_pcomboBox_MaxBitrate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::MaxBitrateChange);
    connect(ui.m_pcomboBox_BitrateType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AdvancedResolutionCfg::OnBitrateTypeChange);
    for (QWidget* pWidget : {static_cast<QWidget*>(ui.m_pTransDrawnFrameChk),
                             static_cast<QWidget*>(ui.label_5), static_cast<QWidget*>(ui.m_pcomboBox_FrameType),
                             static_cast<QWidget*>(ui.label_6), static_cast<QWidget*>(ui.m_plineEdit_IFrame)})
        pWidget->hide();
}

AdvancedResolutionCfg::~AdvancedResolutionCfg() = default;

QString AdvancedResolutionCfg::BitrateCodeText(std::uint32_t code)
{
    const std::uint32_t kbps = Q::ListedBitrateKbps(code);
    return kbps == 0 ? QString() : tr("%1Kbps").arg(kbps);
}

std::uint32_t AdvancedResolutionCfg::BitrateCodeToKbps(std::uint32_t code)
{
    return Q::ListedBitrateKbps(code);
}

bool AdvancedResolutionCfg::IsCustomDescription(const QString& text)
{
    return text.contains("self", Qt::CaseInsensitive) || text.contains("def", Qt::CaseInsensitive)
           || text.contains("Custom", Qt::CaseInsensitive);
}

void AdvancedResolutionCfg::ShowDrawnFrameOption(bool shown)
{
    m_bDrawnFrame = shown;
    m_pForm->m_pTransDrawnFrameChk->setVisible(shown);
    setFixedSize(382, shown ? 342 : 322);
}

const VideoChannelAbility* AdvancedResolutionCfg::ChannelEntry() const
{
    if (m_pCompressInfo == nullptr || m_pCompressInfo->VideoCompressInfo.channels.empty())
        return nullptr;
    return &m_pCompressInfo->VideoCompressInfo.channels.front();
}

const VideoStreamAbility* AdvancedResolutionCfg::StreamPart() const
{
    const VideoChannelAbility* pEntry = ChannelEntry();
    if (pEntry == nullptr)
        return nullptr;
    switch (m_nStreamKind) {
    case ADVANCED_STREAM_SUB:
        return pEntry->SubChannelList.empty() ? nullptr : &pEntry->SubChannelList.front();
    case ADVANCED_STREAM_EVENT:
        return &pEntry->EventChannel;
    default:
        return &pEntry->MainChannel;
    }
}

bool AdvancedResolutionCfg::HasResolutionFrameRates() const
{
    const VideoChannelAbility* pEntry = ChannelEntry();
    if (pEntry == nullptr)
        return false;
    const int resolution = m_mainEntry.resolution;
    for (const VideoResolutionAbility& entry : pEntry->MainChannel.VideoResolutionList) {
        if (entry.Index == resolution && !entry.VideoFrameRate.empty())
            return true;
    }
    return false;
}

bool AdvancedResolutionCfg::HasResolutionBitrateList() const
{
    const VideoChannelAbility* pEntry = ChannelEntry();
    if (pEntry == nullptr)
        return false;
    const int resolution = m_mainEntry.resolution;
    for (const VideoResolutionAbility& entry : pEntry->MainChannel.VideoResolutionList) {
        if (entry.Index == resolution)
            return !entry.VideoBitrate.range.present && entry.VideoBitrate.list.present;
    }
    return false;
}

bool AdvancedResolutionCfg::HasChannelBitrateList() const
{
    const VideoChannelAbility* pEntry = ChannelEntry();
    return pEntry != nullptr && !pEntry->MainChannel.VideoBitrate.range.present
           && pEntry->MainChannel.VideoBitrate.list.present;
}

std::vector<std::int32_t> AdvancedResolutionCfg::GetResolutionFrameRates() const
{
    const VideoStreamAbility* pPart = StreamPart();
    if (pPart == nullptr)
        return {};
    const int resolution = m_entry.resolution;
    for (const VideoResolutionAbility& entry : pPart->VideoResolutionList) {
        if (entry.Index == resolution && !entry.VideoFrameRate.empty())
            return entry.VideoFrameRate;
    }
    return {};
}

void AdvancedResolutionCfg::FillComplexity()
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pForm;
    const VideoStreamAbility* pPart = StreamPart();
    const bool shown = m_nStreamKind != ADVANCED_STREAM_EVENT && pPart != nullptr
                       && pPart->VideoEncodeEfficiency.present
                       && m_entry.HasVideoEncoding();
    ui.m_plabel_VideoEncComplexity->setVisible(shown);
    ui.m_pcomboBox_VideoEncComplexity->setVisible(shown);
    if (!shown)
        return;
    const struct {
        int value;
        const char* text;
    } levels[] = {{0, QT_TR_NOOP("Low")}, {1, QT_TR_NOOP("Middle")}, {2, QT_TR_NOOP("High")}};
    for (const auto& level : levels) {
        if (Contains(pPart->VideoEncodeEfficiency, level.value))
            ui.m_pcomboBox_VideoEncComplexity->addItem(tr(level.text), level.value);
    }
}

void AdvancedResolutionCfg::FillDefaultBitrates()
{
    for (std::uint32_t code : Q::ListedBitrateCodes())
        m_pForm->m_pcomboBox_MaxBitrate->addItem(BitrateCodeText(code), int(code));
    m_pForm->m_pcomboBox_MaxBitrate->addItem(tr("self-define"), kSelfDefine);
}

void AdvancedResolutionCfg::FillBitrates()
{
    QComboBox* pBox = m_pForm->m_pcomboBox_MaxBitrate;
    FillDefaultBitrates();
    if (m_abilityBitrates) {
        pBox->clear();
        for (const Q::AbilityOption& node : *m_abilityBitrates) {
            const QString description = QString::fromLocal8Bit(node.text.c_str());
            pBox->addItem(IsCustomDescription(description) ? tr("self-define")
                                                           : BitrateCodeText(node.value),
                          int(node.value));
        }
    }
    if (m_pCompressInfo == nullptr || !m_pCompressInfo->present
        || !m_pCompressInfo->VideoCompressInfo.present)
        return;
    pBox->clear();
    const VideoChannelAbility* pEntry = ChannelEntry();
    const int resolution = m_mainEntry.resolution;
    const VideoResolutionAbility* pResolution = nullptr;
    if (pEntry != nullptr) {
        for (const VideoResolutionAbility& entry : pEntry->MainChannel.VideoResolutionList) {
            if (entry.Index == resolution) {
                pResolution = &entry;
                break;
            }
        }
    }
    auto addRange = [&](std::uint32_t minimum, std::uint32_t maximum) {
        for (std::uint32_t code : Q::ListedBitrateCodes()) {
            const std::uint32_t kbps = Q::ListedBitrateKbps(code);
            if (kbps >= minimum && kbps <= maximum)
                pBox->addItem(BitrateCodeText(code), int(code));
        }
        pBox->addItem(tr("self-define"), kSelfDefine);
        m_pForm->m_plineEdit_customise->setValidator(
            new CIntValidator(0, int(std::min<std::uint32_t>(maximum, 16384)), this));
        m_pForm->m_plineEdit_customise->setToolTip(
            tr("Max bitrate ranges from %1 to %2.").arg(minimum).arg(maximum));
    };
    if (HasResolutionFrameRates() && HasResolutionBitrateList()) {
        for (const std::int32_t code : pResolution->VideoBitrate.list.values)
            pBox->addItem(BitrateCodeText(std::uint32_t(code)), code);
    } else if (HasResolutionFrameRates()) {
        const AbilityRange& range = pResolution != nullptr ? pResolution->VideoBitrate.range
                                                           : AbilityRange();
        addRange(range.Min, range.Max);
        // The custom field offers 0 up to the resolution's maximum.
        m_pForm->m_plineEdit_customise->setValidator(
            new CIntValidator(0, int(std::min<std::uint32_t>(range.Max, 16384)), this));
    } else if (HasChannelBitrateList()) {
        std::vector<std::int32_t> codes = pEntry->MainChannel.VideoBitrate.list.values;
        std::sort(codes.begin(), codes.end());
        for (const std::int32_t code : codes)
            pBox->addItem(BitrateCodeText(std::uint32_t(code)), code);
    } else {
        const AbilityRange range =
            pEntry != nullptr ? pEntry->MainChannel.VideoBitrate.range : AbilityRange();
        addRange(range.Min, range.Max);
        m_pForm->m_plineEdit_customise->setValidator(new CIntValidator(
            int(std::min<std::uint32_t>(range.Min, 16384)),
            int(std::min<std::uint32_t>(range.Max, 16384)), this));
    }
}

void AdvancedResolutionCfg::AddFrameRates(const std::vector<std::int32_t>& codes)
{
    QComboBox* pBox = m_pForm->m_pcomboBox_FrameRate;
    if (codes.empty()) {
        for (const int code : kFrameRatesByFrames)
            pBox->addItem(code == 0 ? tr(kFrameRateTexts[0]) : QString(kFrameRateTexts[code]),
                          code);
        return;
    }
    for (const std::int32_t code : codes) {
        if (code < 0 || code > 16)
            continue;
        pBox->addItem(code == 0 ? tr(kFrameRateTexts[0]) : QString(kFrameRateTexts[code]), code);
    }
}

void AdvancedResolutionCfg::FillFrameRates(const std::optional<Options>& limits)
{
    const VideoChannelAbility* pEntry = ChannelEntry();
    if (pEntry != nullptr && HasResolutionFrameRates()) {
        AddFrameRates(GetResolutionFrameRates());
        return;
    }
    if (pEntry != nullptr && pEntry->MainChannel.VideoFrameRate.present) {
        std::vector<std::int32_t> codes = pEntry->MainChannel.VideoFrameRate.values;
        if (codes.empty())
            return;
        AddFrameRates(codes);
        return;
    }
    if (!limits)
        return;
    QComboBox* pBox = m_pForm->m_pcomboBox_FrameRate;
    pBox->clear();
    for (const Q::AbilityOption& node : *limits) {
        // The description is the device's text: shown plain.
        pBox->addItem(node.value == 0 ? tr(kFrameRateTexts[0])
                                      : QString::fromLocal8Bit(node.text.c_str()),
                      int(node.value));
    }
}

void AdvancedResolutionCfg::InitStreamParams()
{
    FillComplexity();
    FillBitrates();
    // The limits for the stream's settings as they stand; the general ability otherwise.
    const std::function<Q::tagStreamLimits()> readLimits = m_readLimits;
    const std::optional<Options> fallback = m_abilityFrameRates;
    m_bReading = true;
    ConfirmButton()->setEnabled(false);
    CDeviceCallQueue::Of(this).Call(
            [readLimits](const CDeviceCallToken&) {
                return readLimits ? readLimits() : Q::tagStreamLimits();
            })
        .OnResult([this, fallback](Q::tagStreamLimits limits) {
            FillFrameRates(limits.answered ? limits.frameRates : fallback);
            ShowStream();
        })
        .OnEnd([this, fallback](DeviceCallEnd) {
            FillFrameRates(fallback);
            ShowStream();
        })
        .Start();
}

void AdvancedResolutionCfg::ShowStream()
{
    Ui::AdvancedResolutionCfgClass& ui = *m_pForm;
    const StreamEntry& entry = m_entry;
    int encodingCount = 0;
    int encodingToSelect = -1;
    const std::uint32_t bitrate = entry.bitrate;
    auto showBitrate = [&](bool firstWhenUnmatched) {
        if (Q::IsCustomBitrate(bitrate)) {
            ui.m_plineEdit_customise->setText(QString::number(Q::CustomBitrateKbps(bitrate)));
            SelectChoice(ui.m_pcomboBox_MaxBitrate, kSelfDefine);
            return;
        }
        const int index = ui.m_pcomboBox_MaxBitrate->findData(int(bitrate));
        ui.m_pcomboBox_MaxBitrate->setCurrentIndex(index < 0 && firstWhenUnmatched ? 0 : index);
    };
    if (m_nStreamKind != ADVANCED_STREAM_EVENT) {
        const VideoStreamAbility* pPart = StreamPart();
        SelectChoice(ui.m_pcomboBox_StreamType, entry.streamType);
        SelectChoice(ui.m_pcomboBox_BitrateType, entry.bitrateType);
        showBitrate(false);
        SelectChoice(ui.m_pcomboBox_FrameRate, int(entry.frameRate));
        if (m_pCompressInfo != nullptr && m_pCompressInfo->present) {
            if (pPart != nullptr && pPart->IntervalBPFrame.present) {
                const struct {
                    int value;
                    const char* text;
                } types[] = {{0, QT_TR_NOOP("BBP")}, {1, QT_TR_NOOP("BP")}, {2, QT_TR_NOOP("P")}};
                for (const auto& type : types) {
                    if (Contains(pPart->IntervalBPFrame, type.value))
                        ui.m_pcomboBox_FrameType->addItem(tr(type.text), type.value);
                }
            } else {
                ui.label_5->hide();
                ui.m_pcomboBox_FrameType->hide();
            }
        } else {
            ui.m_pcomboBox_FrameType->addItem("BBP", 0);
            ui.m_pcomboBox_FrameType->addItem("P", 2);
        }
        SelectChoice(ui.m_pcomboBox_FrameType, entry.frameType);
        ui.m_plineEdit_IFrame->setText(QString::number(entry.iFrameInterval));
        ui.m_pcomboBox_VideoEncType->clear();
        if (m_pCompressInfo != nullptr && m_pCompressInfo->VideoCompressInfo.present
            && pPart != nullptr && pPart->VideoEncodeType.present) {
            const struct {
                int value;
                const char* text;
            } types[] = {{0, QT_TR_NOOP("QOV_H264")},
                         {1, QT_TR_NOOP("STD_H264")},
                         {2, QT_TR_NOOP("STD_MPEG4")},
                         {7, QT_TR_NOOP("M_JPEG")}};
            for (const auto& type : types) {
                if (Contains(pPart->VideoEncodeType, type.value)) {
                    ui.m_pcomboBox_VideoEncType->addItem(tr(type.text), type.value);
                    ++encodingCount;
                }
            }
            encodingToSelect = entry.videoEncoding;
        }
        SelectChoice(ui.m_pcomboBox_VideoEncComplexity, entry.complexity);
    } else {
        ui.m_plabel_VideoEncComplexity->hide();
        ui.m_pcomboBox_VideoEncComplexity->hide();
        const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
        if (pTypes != nullptr && pTypes->SupportsAdvancedRecordParams(m_typeCode)) {
            SelectChoice(ui.m_pcomboBox_StreamType, entry.streamType);
        } else {
            // Without its own stream type the event stream follows the main stream.
            SelectChoice(ui.m_pcomboBox_StreamType, m_mainEntry.streamType);
            ui.m_pcomboBox_StreamType->setEnabled(false);
        }
        SelectChoice(ui.m_pcomboBox_BitrateType, entry.bitrateType);
        showBitrate(true);
        SelectChoice(ui.m_pcomboBox_FrameRate, int(entry.frameRate));
        ui.m_pcomboBox_FrameType->addItem("BBP", 0);
        ui.m_pcomboBox_FrameType->addItem("P", 2);
        SelectChoice(ui.m_pcomboBox_FrameType, entry.frameType);
        ui.m_pcomboBox_FrameType->setEnabled(false);
        const int interval = entry.iFrameInterval;
        ui.m_plineEdit_IFrame->setText(QString::number(interval == 0 ? 100 : interval));
        ui.m_plineEdit_IFrame->setEnabled(false);
    }
    if (encodingCount > 0) {
        m_bEncodingList = true;
        if (encodingToSelect >= 0)
            SelectChoice(ui.m_pcomboBox_VideoEncType, encodingToSelect);
    } else {
        m_bEncodingList = false;
        ui.label_7->hide();
        ui.m_pcomboBox_VideoEncType->hide();
    }
    m_bReading = false;
    ConfirmButton()->setEnabled(true);
    emit SignalParamsShown();
}

void AdvancedResolutionCfg::MaxBitrateChange(int index)
{
    const bool custom = index >= 0
                        && m_pForm->m_pcomboBox_MaxBitrate->itemData(index).toInt() < 0;
    m_pForm->m_plineEdit_customise->setVisible(custom);
    m_pForm->label_kbps->setVisible(custom);
}

void AdvancedResolutionCfg::OnBitrateTypeChange(int index)
{
    const int value = index < 0 ? 0 : m_pForm->m_pcomboBox_BitrateType->itemData(index).toInt();
    m_pForm->m_pBitrateLabel->setText(value != 0 ? tr("Bitrate:") : tr("Max Bitrate:"));
}

void AdvancedResolutionCfg::OnVideoEncTypeChange(int index)
{
    const bool h264 =
        index >= 0 && m_pForm->m_pcomboBox_VideoEncType->itemData(index).toInt() == 1;
    m_pForm->m_plabel_VideoEncComplexity->setEnabled(h264);
    m_pForm->m_pcomboBox_VideoEncComplexity->setEnabled(h264);
}

void AdvancedResolutionCfg::ShowTip(QWidget* pField, const QString& text)
{
    pField->setFocus();
    CToolTip::showText(pField->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)), text,
                       nullptr);
}

void AdvancedResolutionCfg::SlotSettings()
{
    if (m_bReading)
        return;
    Ui::AdvancedResolutionCfgClass& ui = *m_pForm;
    // The interval is checked and written only while the operator can see and edit it:
    // a hidden field that holds a stored 0 must not lock the dialog.
    const QString interval = ui.m_plineEdit_IFrame->text().trimmed();
    const bool intervalEdited =
        !ui.m_plineEdit_IFrame->isHidden() && ui.m_plineEdit_IFrame->isEnabled();
    if (intervalEdited && interval.isEmpty()) {
        ShowTip(ui.m_plineEdit_IFrame, tr("I frame interval cannot be empty."));
        return;
    }
    if (intervalEdited && interval.toInt() == 0) {
        ShowTip(ui.m_plineEdit_IFrame, tr("I frame interval ranges from 1 to 400."));
        return;
    }
    const ChoiceCode maxBitrate = CurrentChoice(ui.m_pcomboBox_MaxBitrate);
    const bool bitrateChosen = maxBitrate.has_value();
    std::uint32_t bitrate = std::uint32_t(maxBitrate.value_or(0));
    if (bitrateChosen && *maxBitrate < 0) {
        const QString custom = ui.m_plineEdit_customise->text().trimmed();
        if (custom.isEmpty()) {
            ShowTip(ui.m_plineEdit_customise, tr("Max bit rate cannot be empty."));
            return;
        }
        const int kbps = custom.toInt();
        if (kbps < 32 || kbps > 16384) {
            ShowTip(ui.m_plineEdit_customise, tr("Max bit rate ranges from 32 to 16384."));
            return;
        }
        bitrate = Q::CustomBitrate(std::uint32_t(kbps));
    }
    // A list with no current item, or one the form hides, keeps the stored value.
    StreamEntry entry = m_entry;
    ReadShownChoice(ui.m_pcomboBox_StreamType, entry.streamType);
    ReadShownChoice(ui.m_pcomboBox_BitrateType, entry.bitrateType);
    if (bitrateChosen)
        entry.bitrate = bitrate;
    ReadShownChoice(ui.m_pcomboBox_FrameRate, entry.frameRate);
    if (m_nStreamKind != ADVANCED_STREAM_EVENT) {
        ReadShownChoice(ui.m_pcomboBox_FrameType, entry.frameType);
        if (intervalEdited)
            entry.iFrameInterval = std::uint16_t(interval.toUInt());
        const bool encodingShown =
            m_nStreamKind == ADVANCED_STREAM_SUB || !ui.m_pcomboBox_VideoEncType->isHidden();
        const ChoiceCode encoding = CurrentChoice(ui.m_pcomboBox_VideoEncType);
        if (entry.HasVideoEncoding() && m_bEncodingList && encodingShown && encoding)
            entry.videoEncoding = std::uint8_t(*encoding);
        ReadShownChoice(ui.m_pcomboBox_VideoEncComplexity, entry.complexity);
    }
    m_entry = entry;
    accept();
}

void AdvancedResolutionCfg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Select) {
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
