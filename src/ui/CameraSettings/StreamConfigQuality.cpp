// The Quality tab of the camera settings page: stream resolutions, picture quality,
// daily file sizes and audio, shown from the compression records and written back.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/CapabilitySet/AccessCameraAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QDebug>

#include <algorithm>

using namespace Vantic;

namespace {

// Shows the compression records in the tab's controls and gathers the controls back into them
// through m_pLogic, which does the device traffic. What is visible depends on the device type, the
// audio ability and the resolution lists, so showing first settles the rows, then fills the lists,
// and only then selects the stored values. Saving runs SavePageQuality before SaveQualityTab, as
// the latter sends what the logic holds. For one device type the access camera's record goes out
// separately, and its success, reported to OnSetAccessCameraInfo, starts a second save of the
// other records.
constexpr std::uint16_t kTypeCodeNoAudioRows = 2301;

// Fills a list; none leaves it as it is.
void FillResolutions(QComboBox* pCombo,
                     const std::optional<std::vector<tagResolutionItem>>& items)
{
    if (!items)
        return;
    // An empty vector, unlike none, does clear the list.
    pCombo->clear();
    for (const tagResolutionItem& item : *items)
        pCombo->addItem(item.text, item.code);
}

// Gives one decimal place: 12.34 is shown as 12.3G.
QString FileSizeText(float sizeGB)
{
    return QString::asprintf("%3.1fG", double(sizeGB));
}

} // namespace

// Switches visibility only; whether the rows are enabled depends on the event check box and is set
// by the caller.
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
    // The tab's controls are filled only once the tab has been built.
    if (!IsTabBuilt(TAB_QUALITY))
        return;
    CStreamConfigForm& ui = *m_pForm;
    const tagQualityValues values = m_pLogic->Quality();
    const std::uint16_t typeCode = m_pLogic->DeviceTypeCode();
    const CDeviceTypeAbility& types = *m_context.Module<CDeviceTypeAbility>();
    const AudioVideoCompressInfoAbility& ability = m_pLogic->LoadResult().compressInfo;

    // The order main, sub, event matches the indices of values.streams and lists.resolutions;
    // SavePageQuality relies on the same order.
    const struct {
        CRankButton* pRank;
        QComboBox* pCombo;
    } streams[] = {{ui.m_pRankBtnMain, ui.m_pcomboBox_Mainstream},
                   {ui.m_pRankBtnSub, ui.m_pcomboBox_Substream},
                   {ui.m_pRankBtnEvent, ui.m_pcomboBox_Eventstream}};
    for (std::size_t stream = 0; stream < std::size(streams); ++stream) {
        // Type 0 enables the rank button and type 1 disables it; with other values the button
        // keeps its present state.
        const int bitrateType = values.streams[stream].bitrateType;
        if (bitrateType <= 1)
            streams[stream].pRank->setEnabled(bitrateType == 0);
    }

    // Audio rows.
    const bool audioPresent = ability.present && ability.AudioCompressInfo.present;
    const auto showAudioHeader = [&](bool visible) {
        ui.m_plabelCamInfo_4->setVisible(visible);
        ui.frame_17->setVisible(visible);
    };
    if (audioPresent) {
        const VoiceTalkChannelList& talk = ability.AudioCompressInfo.VoiceTalk;
        // The emptiness check has to come before front(), which is undefined on an empty vector.
        // Only the first talk channel is consulted.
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
            // The names are marked for translation here and translated by tr() when added. The
            // codes are not contiguous, so the item data, not the list position, must be used as
            // the value.
            const struct {
                const char* name;
                int code;
            } encodings[] = {{QT_TRANSLATE_NOOP("CStreamConfig", "OggVorbis"), 0},
                             {QT_TRANSLATE_NOOP("CStreamConfig", "G711_U"), 1},
                             {QT_TRANSLATE_NOOP("CStreamConfig", "G711_A"), 2},
                             {QT_TRANSLATE_NOOP("CStreamConfig", "G726"), 6}};
            // Only encodings the device lists are offered: codes 1 and 6 give G711_U and G726, in
            // this table's order. A device code that the table lacks gets no item.
            for (const auto& encoding : encodings) {
                if (offers(encoding.code))
                    ui.m_pcomboBox_AudioEncType->addItem(tr(encoding.name), encoding.code);
            }
            SelectChoice(ui.m_pcomboBox_AudioEncType, values.audioEncode);
        } else {
            ui.m_plabel_AudioEncType->hide();
            ui.m_pcomboBox_AudioEncType->hide();
        }
        const bool input = m_pLogic->WritesAudioInput();
        showAudioHeader(input);
        ui.m_plabel_AudioInputType->setVisible(input);
        ui.m_pcomboBox_AudioInputType->setVisible(input);
        if (input)
            SelectChoice(ui.m_pcomboBox_AudioInputType, values.audioInput);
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
    // The text comes from the records, so it is shown literally; automatic detection could take
    // parts of it for markup.
    ui.m_labelCameraInfo->setTextFormat(Qt::PlainText);
    if (accessCamera)
        ui.m_labelCameraInfo->setText(values.cameraInfo);
    // Has to follow the audio block above, which may have shown the input row for this type.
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
        SelectChoice(ui.m_pcomboBox_InterfaceType, values.interfaceType);

    // Resolution lists: the capability document, the fixed lists, or the ability table.
    const tagQualityLists lists = m_pLogic->QualityLists();
    // The lists are filled before any current item is chosen, as a selection can only find items
    // already present. A stream without a list of its own keeps the items it has.
    for (std::size_t stream = 0; stream < std::size(streams); ++stream)
        FillResolutions(streams[stream].pCombo, lists.resolutions[stream]);
    const bool eventRows = lists.eventRows;
    ShowEventStreamRows(eventRows);
    if (eventRows) {
        // Types with advanced record parameters get no check box, and their event rows count as
        // switched on.
        const bool boxShown = !types.SupportsAdvancedRecordParams(typeCode);
        ui.m_pEventCheckBox->setVisible(boxShown);
        // A value the records do not hold counts as unchecked.
        const bool checked = !boxShown || values.eventParams.value_or(false);
        ui.m_pEventCheckBox->setChecked(checked);
        // The form follows changes only; the first show sets the rows itself.
        for (QWidget* pWidget : std::initializer_list<QWidget*>{
                 ui.label_17, ui.m_pcomboBox_Eventstream, ui.m_pBtnAdvEventStreamCfg, ui.label_2,
                 ui.label_15, ui.m_label_Eventstream, ui.m_pRankBtnEvent})
            pWidget->setEnabled(checked);
    }

    // Current items.
    SelectChoice(ui.m_pcomboBox_Mainstream, values.streams[0].resolution);
    SelectChoice(ui.m_pcomboBox_Substream, values.streams[1].resolution);
    // findData gives -1 for a resolution the list does not offer, so a missing and an unlisted
    // value take the same fallback.
    const int eventIndex = values.streams[2].resolution
                               ? ui.m_pcomboBox_Eventstream->findData(*values.streams[2].resolution)
                               : -1;
    if (eventIndex >= 0) {
        ui.m_pcomboBox_Eventstream->setCurrentIndex(eventIndex);
    } else {
        // The event list falls back to its first item, in both copies, so the prompt
        // does not count it as an edit.
        const int first = ui.m_pcomboBox_Eventstream->count() > 0
                              ? ui.m_pcomboBox_Eventstream->itemData(0).toInt()
                              : 0;
        m_pLogic->TakeShownEventResolution(first);
        ui.m_pcomboBox_Eventstream->setCurrentIndex(ui.m_pcomboBox_Eventstream->count() > 0 ? 0
                                                                                          : -1);
    }

    // Ranks: the as-read copy takes the quality an unchanged rank writes back.
    m_pLogic->TakeShownRanks();
    for (std::size_t stream = 0; stream < std::size(streams); ++stream)
        streams[stream].pRank->SetRank(uint(values.streams[stream].rank));
    // Reads the values anew: those fetched at the top predate the event fallback and the shown
    // ranks.
    UpdateBitrateLabels();
}

// Takes the sizes from the logic's records, not from the controls, so a changed control shows here
// only after its value has reached the logic.
void CStreamConfig::UpdateBitrateLabels()
{
    const tagQualityValues values = m_pLogic->Quality();
    m_pForm->m_label_Mainstream->setText(FileSizeText(values.streams[0].dailySizeGB));
    m_pForm->m_label_Substream->setText(FileSizeText(values.streams[1].dailySizeGB));
    m_pForm->m_label_Eventstream->setText(FileSizeText(values.streams[2].dailySizeGB));
}

// Fields left unset in the values are not changed by the save. The event box is tested with
// isHidden, not isVisible: a box on a tab that is not in front is invisible but not hidden, and
// its state must still be gathered.
bool CStreamConfig::SavePageQuality()
{
    CStreamConfigForm& ui = *m_pForm;
    const std::uint16_t typeCode = m_pLogic->DeviceTypeCode();
    const CDeviceTypeAbility& types = *m_context.Module<CDeviceTypeAbility>();
    tagQualityValues values;
    // Hidden fields keep what the device holds.
    if (!ui.m_pEventCheckBox->isHidden() && !types.SupportsAdvancedRecordParams(typeCode))
        values.eventParams = ui.m_pEventCheckBox->isChecked();
    // The interface type is gathered under the same condition that shows its list.
    if (types.IsTypeCode205(typeCode))
        values.interfaceType = CurrentChoice(ui.m_pcomboBox_InterfaceType);
    // A list with no current item keeps the stored value.
    const struct {
        QComboBox* pCombo;
        CRankButton* pRank;
    } streams[] = {{ui.m_pcomboBox_Mainstream, ui.m_pRankBtnMain},
                   {ui.m_pcomboBox_Substream, ui.m_pRankBtnSub},
                   {ui.m_pcomboBox_Eventstream, ui.m_pRankBtnEvent}};
    // The rank is always passed on, while the resolution may be none when its list has no current
    // item.
    for (std::size_t stream = 0; stream < std::size(streams); ++stream) {
        values.streams[stream].resolution = CurrentChoice(streams[stream].pCombo);
        values.streams[stream].rank = int(streams[stream].pRank->GetRank());
    }
    values.audioEncode = CurrentChoice(ui.m_pcomboBox_AudioEncType);
    values.audioInput = CurrentChoice(ui.m_pcomboBox_AudioInputType);
    m_pLogic->SetQuality(values);
    return true;
}

void CStreamConfig::OnBtnSaveQuality()
{
    // The stream may have gone or dropped offline since the tab was shown, so this is tested at
    // the click.
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(TAB_QUALITY))
        return;
    // Gathers the controls first; SaveQualityTab does not look at them, apart from disabling the
    // button.
    SavePageQuality();
    SaveQualityTab();
}

// Sends the records as the logic holds them, so the caller must have stored the page's values
// before.
void CStreamConfig::SaveQualityTab()
{
    RecheckCopyTargets(TAB_QUALITY);
    m_pForm->m_pbtnQalitySave->setEnabled(false);
    // The access camera takes its record at its own pace; the other records go at once.
    if (m_context.Module<CDeviceTypeAbility>()->IsTypeCode205(m_pLogic->DeviceTypeCode()))
        m_pLogic->SendAccessCameraInfo();
    m_pLogic->SaveQuality();
}

// Receives the progress of SendAccessCameraInfo. Only success leads to further writes; the other
// states just inform the operator, and unknown ones are ignored. The message object may be null,
// which drops the message but not the save.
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
        // Calls SaveQuality directly and not SaveQualityTab, which would send the access camera's
        // record again and so bring this handler back in a circle.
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

// Ends a save started by either path.
void CStreamConfig::OnQualitySaved(bool saved, bool reboot, const QString& cameraName)
{
    // Comes before the branches, so the button is usable again after a failure too.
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
