// The Quality tab of the camera settings page: stream resolutions, picture quality,
// daily file sizes and audio, shown from the compression records and written back.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"

#include "module/InfoMgr/CapabilitySet/AccessCameraAccess.h"
#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/Utilities/TextUtil.h"


#include <QDebug>

#include <algorithm>

using namespace Vantic;
namespace Q = Vantic::CameraQuality;

namespace {

constexpr std::uint16_t kTypeCodeNoAudioRows = 2301;

// Selects the item whose code is code; none when no item has it.
void SelectCode(QComboBox* pCombo, int code)
{
    pCombo->setCurrentIndex(pCombo->findData(code));
}

// The current item's code as a byte; 0 without a current item.
std::uint8_t CurrentCode(const QComboBox* pCombo)
{
    return pCombo->currentIndex() < 0 ? 0
                                      : static_cast<std::uint8_t>(pCombo->currentData().toUInt());
}

QString DeviceText(const std::string& text)
{
    return ToQString(text.c_str(), TEXT_ENCODING_LANGUAGE);
}

void FillResolutions(QComboBox* pCombo, const std::vector<VideoResolutionAbility>& entries,
                     bool pal)
{
    pCombo->clear();
    for (const VideoResolutionAbility& entry : entries) {
        // An entry without its index offers nothing; the others keep their own codes.
        if (entry.Index != -1)
            pCombo->addItem(DeviceText(Q::ResolutionText(entry.Name, pal)), entry.Index);
    }
}

void FillFixed(QComboBox* pCombo, const std::vector<int>& codes, bool pal)
{
    pCombo->clear();
    for (int code : codes)
        pCombo->addItem(QString::fromStdString(Q::ResolutionText(Q::ResolutionKey(code), pal)),
                        code);
}

QString FileSizeText(std::uint32_t kbps)
{
    return QString::asprintf("%3.1fG", double(Q::FileSizePerDay(kbps)));
}

} // namespace

void CStreamConfig::ShowEventStreamRows(bool visible)
{
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pForm->m_pEventCheckBox, m_pForm->label_17, m_pForm->label_2, m_pForm->label_15,
             m_pForm->m_pRankBtnEvent, m_pForm->m_pcomboBox_Eventstream,
             m_pForm->m_pBtnAdvEventStreamCfg, m_pForm->m_label_Eventstream})
        pWidget->setVisible(visible);
}

void CStreamConfig::ShowStreamInfo_Quality()
{
    Ui::CStreamConfigClass& ui = *m_pForm;
    tagQualityBlocks& blocks = m_pLogic->Quality();
    std::uint8_t* compression = blocks.compression.data();
    const std::uint16_t typeCode = m_pLogic->DeviceTypeCode();
    const CDeviceTypeAbility& types = *m_context.Module<CDeviceTypeAbility>();
    const AudioVideoCompressInfoAbility& ability = m_pLogic->LoadResult().compressInfo;

    const struct {
        std::size_t stream;
        CRankButton* pRank;
        QComboBox* pCombo;
    } streams[] = {{Q::kMainStream, ui.m_pRankBtnMain, ui.m_pcomboBox_Mainstream},
                   {Q::kSubStream, ui.m_pRankBtnSub, ui.m_pcomboBox_Substream},
                   {Q::kEventStream, ui.m_pRankBtnEvent, ui.m_pcomboBox_Eventstream}};
    for (const auto& entry : streams) {
        const std::uint8_t bitrateType = compression[entry.stream + Q::kBitrateType];
        if (bitrateType <= 1)
            entry.pRank->setEnabled(bitrateType == 0);
    }

    // Audio rows.
    const bool audioPresent = ability.present && ability.AudioCompressInfo.present;
    const auto showAudioHeader = [&](bool visible) {
        ui.m_plabelCamInfo_4->setVisible(visible);
        ui.frame_17->setVisible(visible);
    };
    if (audioPresent) {
        const VoiceTalkChannelList& talk = ability.AudioCompressInfo.VoiceTalk;
        const bool encodes = talk.present && !talk.entries.empty()
                             && !talk.entries.front().VoiceTalkEncodeType.values.empty();
        if (encodes) {
            showAudioHeader(true);
            const bool shown = typeCode != kTypeCodeNoAudioRows;
            ui.m_plabel_AudioEncType->setVisible(shown);
            ui.m_pcomboBox_AudioEncType->setVisible(shown);
            const std::vector<std::int32_t>& codes =
                talk.entries.front().VoiceTalkEncodeType.values;
            const auto offers = [&](int code) {
                return std::find(codes.begin(), codes.end(), code) != codes.end();
            };
            ui.m_pcomboBox_AudioEncType->clear();
            const struct {
                const char* name;
                int code;
            } encodings[] = {{QT_TRANSLATE_NOOP("CStreamConfig", "OggVorbis"), 0},
                             {QT_TRANSLATE_NOOP("CStreamConfig", "G711_U"), 1},
                             {QT_TRANSLATE_NOOP("CStreamConfig", "G711_A"), 2},
                             {QT_TRANSLATE_NOOP("CStreamConfig", "G726"), 6}};
            for (const auto& encoding : encodings) {
                if (offers(encoding.code))
                    ui.m_pcomboBox_AudioEncType->addItem(tr(encoding.name), encoding.code);
            }
            SelectCode(ui.m_pcomboBox_AudioEncType, blocks.audioEncode[Q::kAudioCodeByte]);
        } else {
            ui.m_plabel_AudioEncType->hide();
            ui.m_pcomboBox_AudioEncType->hide();
        }
        const bool input = m_pLogic->WritesAudioInput();
        showAudioHeader(input);
        ui.m_plabel_AudioInputType->setVisible(input);
        ui.m_pcomboBox_AudioInputType->setVisible(input);
        if (input)
            SelectCode(ui.m_pcomboBox_AudioInputType, blocks.audioInput[Q::kAudioCodeByte]);
    } else {
        showAudioHeader(false);
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.m_plabel_AudioEncType, ui.m_pcomboBox_AudioEncType,
                 ui.m_plabel_AudioInputType, ui.m_pcomboBox_AudioInputType})
            pWidget->hide();
    }

    // Camera information and interface type of access cameras.
    const bool accessCamera = types.SupportsAccessCamera(typeCode);
    ui.m_plabelCamInfo->setVisible(accessCamera);
    ui.m_labelCameraInfo->setVisible(accessCamera);
    ui.m_labelCameraInfo->setTextFormat(Qt::PlainText);
    if (accessCamera)
        ui.m_labelCameraInfo->setText(DeviceText(ConfigRecord::Text(
            blocks.accessCameraInfo.data(), Q::kAccessInfoText, Q::kAccessInfoTextBytes)));
    if (typeCode == kTypeCodeNoAudioRows) {
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.m_plabel_AudioEncType, ui.m_pcomboBox_AudioEncType,
                 ui.m_plabel_AudioInputType, ui.m_pcomboBox_AudioInputType})
            pWidget->hide();
    }
    const bool interfaceType = types.IsTypeCode205(typeCode);
    ui.m_plabelInterfaceType->setVisible(interfaceType);
    ui.m_pcomboBox_InterfaceType->setVisible(interfaceType);
    if (interfaceType)
        SelectCode(ui.m_pcomboBox_InterfaceType, blocks.accessCameraInfo[Q::kAccessInterface]);

    // Resolution lists: the capability document, the fixed lists, or the ability table.
    const bool pal = m_pLogic->IsPal();
    bool eventRows = true;
    const VideoCompressInfoAbility& video = ability.VideoCompressInfo;
    if (video.present) {
        const VideoChannelAbility* pChannel =
            video.channels.empty() ? nullptr : &video.channels.front();
        ui.m_pcomboBox_Mainstream->clear();
        ui.m_pcomboBox_Substream->clear();
        if (pChannel != nullptr) {
            FillResolutions(ui.m_pcomboBox_Mainstream, pChannel->MainChannel.VideoResolutionList,
                            pal);
            if (!pChannel->SubChannelList.empty())
                FillResolutions(ui.m_pcomboBox_Substream,
                                pChannel->SubChannelList.front().VideoResolutionList, pal);
        }
        eventRows = pChannel != nullptr && pChannel->EventChannel.present;
        if (eventRows)
            FillResolutions(ui.m_pcomboBox_Eventstream,
                            pChannel->EventChannel.VideoResolutionList, pal);
    } else if (!m_pLogic->ResolutionsFromAbility()) {
        const Q::FixedResolutions lists =
            Q::FixedResolutionLists(m_pLogic->Channel(), m_pLogic->DeviceChannelCount(), typeCode);
        FillFixed(ui.m_pcomboBox_Mainstream, lists.main, pal);
        FillFixed(ui.m_pcomboBox_Substream, lists.sub, pal);
        FillFixed(ui.m_pcomboBox_Eventstream, lists.main, pal);
    } else {
        for (const Q::AbilityEntry& entry : Q::AbilityEntries(m_pLogic->Ability().data())) {
            QComboBox* pCombo = entry.type == Q::ABILITY_MAIN_RESOLUTIONS  ? ui.m_pcomboBox_Mainstream
                                : entry.type == Q::ABILITY_SUB_RESOLUTIONS ? ui.m_pcomboBox_Substream
                                : entry.type == Q::ABILITY_EVENT_RESOLUTIONS
                                    ? ui.m_pcomboBox_Eventstream
                                    : nullptr;
            if (pCombo == nullptr)
                continue;
            pCombo->clear();
            for (const Q::AbilityOption& option : entry.options)
                pCombo->addItem(DeviceText(Q::ResolutionText(option.text, pal)),
                                int(option.value));
        }
    }
    ShowEventStreamRows(eventRows);
    if (eventRows) {
        const bool boxShown = !types.SupportsAdvancedRecordParams(typeCode);
        ui.m_pEventCheckBox->setVisible(boxShown);
        const bool checked = !boxShown
                             || (compression[Q::kEventStream + Q::kStreamType] & Q::kEventParamBit);
        ui.m_pEventCheckBox->setChecked(checked);
        // The form follows changes only; the first show sets the rows itself.
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.label_17, ui.m_pcomboBox_Eventstream, ui.m_pBtnAdvEventStreamCfg, ui.label_2,
                 ui.label_15, ui.m_label_Eventstream, ui.m_pRankBtnEvent})
            pWidget->setEnabled(checked);
    }

    // Current items.
    SelectCode(ui.m_pcomboBox_Mainstream, compression[Q::kMainStream + Q::kResolution]);
    SelectCode(ui.m_pcomboBox_Substream, compression[Q::kSubStream + Q::kResolution]);
    const int eventIndex =
        ui.m_pcomboBox_Eventstream->findData(int(compression[Q::kEventStream + Q::kResolution]));
    if (eventIndex >= 0) {
        ui.m_pcomboBox_Eventstream->setCurrentIndex(eventIndex);
    } else {
        // The event list falls back to its first item, in both copies, so the prompt
        // does not count it as an edit.
        const std::uint8_t first =
            ui.m_pcomboBox_Eventstream->count() > 0
                ? static_cast<std::uint8_t>(ui.m_pcomboBox_Eventstream->itemData(0).toInt())
                : 0;
        compression[Q::kEventStream + Q::kResolution] = first;
        m_pLogic->SetQualityReadByte(Q::kEventStream + Q::kResolution, first);
        ui.m_pcomboBox_Eventstream->setCurrentIndex(ui.m_pcomboBox_Eventstream->count() > 0 ? 0
                                                                                          : -1);
    }

    // Ranks: the as-read copy takes the quality an unchanged rank writes back.
    for (const auto& entry : streams) {
        const Q::Rank rank = Q::RankOfQuality(compression[entry.stream + Q::kPicQuality]);
        m_pLogic->SetQualityReadByte(entry.stream + Q::kPicQuality, Q::QualityOfRank(rank));
        entry.pRank->SetRank(rank);
    }
    UpdateBitrateLabels();
}

void CStreamConfig::UpdateBitrateLabels()
{
    const std::uint8_t* compression = m_pLogic->Quality().compression.data();
    const auto kbpsOf = [&](std::size_t stream) {
        return CRemoteCfgApi::BitrateCodeToKbps(ConfigRecord::U32(compression, stream + Q::kBitrate));
    };
    std::uint32_t eventKbps = kbpsOf(Q::kEventStream);
    if (eventKbps == 0) {
        for (const Q::AbilityEntry& entry : Q::AbilityEntries(m_pLogic->Ability().data())) {
            if (entry.type == Q::ABILITY_BITRATES && !entry.options.empty())
                eventKbps = CRemoteCfgApi::BitrateCodeToKbps(entry.options.front().value);
        }
    }
    m_pForm->m_label_Mainstream->setText(FileSizeText(kbpsOf(Q::kMainStream)));
    m_pForm->m_label_Substream->setText(FileSizeText(kbpsOf(Q::kSubStream)));
    m_pForm->m_label_Eventstream->setText(FileSizeText(eventKbps));
}

bool CStreamConfig::SavePageQuality()
{
    Ui::CStreamConfigClass& ui = *m_pForm;
    tagQualityBlocks& blocks = m_pLogic->Quality();
    std::uint8_t* compression = blocks.compression.data();
    const std::uint16_t typeCode = m_pLogic->DeviceTypeCode();
    const CDeviceTypeAbility& types = *m_context.Module<CDeviceTypeAbility>();
    // Hidden fields keep what the device holds.
    if (!ui.m_pEventCheckBox->isHidden() && !types.SupportsAdvancedRecordParams(typeCode)) {
        std::uint8_t& flags = compression[Q::kEventStream + Q::kStreamType];
        flags = ui.m_pEventCheckBox->isChecked() ? (flags | Q::kEventParamBit)
                                                 : (flags & ~Q::kEventParamBit);
    }
    if (types.IsTypeCode205(typeCode) && ui.m_pcomboBox_InterfaceType->currentIndex() >= 0)
        blocks.accessCameraInfo[Q::kAccessInterface] = CurrentCode(ui.m_pcomboBox_InterfaceType);
    // A list with no current item keeps the stored value.
    const struct {
        std::size_t stream;
        QComboBox* pCombo;
        CRankButton* pRank;
    } streams[] = {{Q::kMainStream, ui.m_pcomboBox_Mainstream, ui.m_pRankBtnMain},
                   {Q::kSubStream, ui.m_pcomboBox_Substream, ui.m_pRankBtnSub},
                   {Q::kEventStream, ui.m_pcomboBox_Eventstream, ui.m_pRankBtnEvent}};
    for (const auto& entry : streams) {
        if (entry.pCombo->currentIndex() >= 0)
            compression[entry.stream + Q::kResolution] = CurrentCode(entry.pCombo);
        compression[entry.stream + Q::kPicQuality] = Q::QualityOfRank(int(entry.pRank->GetRank()));
    }
    if (m_pLogic->WritesAudioEncode() && ui.m_pcomboBox_AudioEncType->currentIndex() >= 0)
        blocks.audioEncode[Q::kAudioCodeByte] = CurrentCode(ui.m_pcomboBox_AudioEncType);
    if (m_pLogic->WritesAudioInput() && ui.m_pcomboBox_AudioInputType->currentIndex() >= 0)
        blocks.audioInput[Q::kAudioCodeByte] = CurrentCode(ui.m_pcomboBox_AudioInputType);
    return true;
}

void CStreamConfig::OnBtnSaveQuality()
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(TAB_QUALITY))
        return;
    SavePageQuality();
    SaveQualityTab();
}

void CStreamConfig::SaveQualityTab()
{
    RecheckCopyTargets(TAB_QUALITY);
    m_pForm->m_pbtnQalitySave->setEnabled(false);
    // The access camera takes its record at its own pace; the other records go at once.
    if (m_context.Module<CDeviceTypeAbility>()->IsTypeCode205(m_pLogic->DeviceTypeCode()))
        m_pLogic->SendAccessCameraInfo();
    m_pLogic->SaveQuality();
}

void CStreamConfig::OnSetAccessCameraInfo(long state)
{
    CBusinessInterfaceMgr* pMessages = m_context.Business();
    switch (state) {
    case CAccessCameraAccess::Succeeded:
        if (pMessages != nullptr)
            pMessages->ShowInformation(tr("Set access camera info succeed."), this);
        qDebug() << "---EC--- SET_CAMERA_TYPE_SUCCESS";
        // The camera came up anew: the records go again, then the tab shows its values.
        m_pForm->m_pbtnQalitySave->setEnabled(false);
        m_pLogic->SaveQuality(QualitySaveKind::RewriteAndReread);
        break;
    case CAccessCameraAccess::Failed:
        if (pMessages != nullptr)
            pMessages->ShowInformation(tr("Set access camera info failed."), this);
        qDebug() << "---EC--- SET_CAMERA_TYPE_FAIL";
        break;
    case CAccessCameraAccess::Processing:
        if (pMessages != nullptr)
            pMessages->ShowInformation(tr("Setting access camera info..."), this);
        qDebug() << "---EC--- SET_CAMERA_TYPE_PROCESSING";
        break;
    default:
        break;
    }
}

void CStreamConfig::OnQualitySaved(bool saved, bool reboot, const QString& cameraName)
{
    m_pForm->m_pbtnQalitySave->setEnabled(true);
    if (saved) {
        if (CBusinessInterfaceMgr* pMessages = m_context.Business())
            pMessages->ShowInformation(
                reboot ? tr("Save successful. The parameters will take effect after rebooting "
                              "device.")
                       : tr("Save successful."),
                this);
        return;
    }
    ShowMessageBox(tr("Error"), tr("Save failed! Failed Camera:") + cameraName + " ", this);
}
