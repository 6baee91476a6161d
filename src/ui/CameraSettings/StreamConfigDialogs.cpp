// The camera settings page's buttons that open the camera's own dialogs.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/CameraSettingsDialogs/AdvancedRecordCfg.h"
#include "ui/CameraSettingsDialogs/AdvancedResolutionCfg.h"
#include "ui/CameraSettingsDialogs/AdvancedSnapshotCfg.h"
#include "ui/CameraSettingsDialogs/CCDParam.h"
#include "ui/CameraSettingsDialogs/CameraDialogOpeners.h"
#include "ui/CameraSettingsDialogs/StreamCfgCopy.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Tree/GroupModel.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QPointer>

#include <algorithm>

using namespace Vantic;

namespace {

// The copy dialog's kind for each tab with a "Copy to ..." button.
int CopyKind(int tab)
{
    // The default -1 marks a tab without a copy dialog, and ClickedCopytoBtn returns on it before
    // it touches any list.
    switch (tab) {
    case TAB_QUALITY:
        return 0;
    case TAB_SCHEDULE:
        return 1;
    case TAB_DISPLAY:
        return 2;
    case TAB_PTZ:
        return 3;
    case TAB_CONNECTION:
        return StreamCfgCopy::kConnectionCopy;
    default:
        return -1;
    }
}

// Looks up the stream behind each row of one group. Rows whose handle comes back empty are left
// out, so the result can be shorter than the rows and its positions need not match theirs. A null
// model gives an empty list.
std::vector<CHandle<CStream>> StreamsOfRows(const CGroupModel* pModel, int groupRow,
                                            const std::vector<unsigned>& rows)
{
    std::vector<CHandle<CStream>> streams;
    if (pModel == nullptr)
        return streams;
    for (const unsigned row : rows) {
        CHandle<CStream> hStream = pModel->GetStream(groupRow, int(row));
        if (!hStream.Empty())
            streams.push_back(hStream);
    }
    return streams;
}

} // namespace

void CStreamConfig::InitialDialogButtons()
{
    // An opening whose read answers after the operator chose another camera opens nothing.
    auto shownNow = [this] {
        // The page pointer is tested first: once the page is destroyed the QPointer reads null and
        // m_pLogic is not touched. The stream is captured when shownNow() is called, so it must be
        // called at the click and not when the button is connected.
        return [page = QPointer<CStreamConfig>(this), hStream = m_pLogic->Stream()] {
            return page != nullptr && page->m_pLogic->Stream() == hStream;
        };
    };
    // Evaluated at the click, so the dialog gets the user ID, channel and name of the camera
    // loaded by then.
    auto target = [this] {
        const tagStreamLoad& load = m_pLogic->LoadResult();
        return tagCameraDialogTarget{m_pLogic->UserID(), load.channel, load.deviceName};
    };
    connect(m_pForm->m_pBtnCCDParam, &QPushButton::clicked, this, [this, target, shownNow] {
        // The panel says, while it closes, what its saved changes need of the page.
        const auto connectPanel = [this](CCDParam& panel) {
            connect(&panel, &CCDParam::RefreshStreamConfig, this,
                    &CStreamConfig::OnRefreshStreamConfig);
            connect(&panel, &CCDParam::LOPChangeReboot, this, &CStreamConfig::OnLOPChangeReboot);
            connect(&panel, &CCDParam::LCChangeReboot, this, &CStreamConfig::OnLCChangeReboot);
            connect(&panel, &CCDParam::IsNedReboot, this, &CStreamConfig::RebootDevice);
        };
        // The opener receives connectPanel as a callback, so the panel's signals are wired to the
        // page without the page holding the panel itself. The lambda passed after it refreshes the
        // logic's video effect.
        CameraDialogOpeners::OpenCCDParam(m_context, m_pLogic->Calls(), this,
                                          m_pForm->m_pBtnCCDParam, target(),
                                          connectPanel, [this] { m_pLogic->RefreshVideoEffect(); },
                                          shownNow());
    });
    connect(m_pForm->m_pBtnSmartDevCfg, &QPushButton::clicked, this, [this, shownNow] {
        // The right is checked before the opener is called, so without it no call goes out to the
        // device.
        if (!HasDeviceConfigRight())
            return;
        CameraDialogOpeners::OpenSmartDevCfg(m_context, m_pLogic->Calls(), this,
                                             m_pLogic->Stream(), {}, shownNow());
    });
}

void CStreamConfig::InitialQualityDialogButtons()
{
    auto target = [this] {
        const tagStreamLoad& load = m_pLogic->LoadResult();
        return tagCameraDialogTarget{m_pLogic->UserID(), load.channel, load.deviceName};
    };
    // Each stream's Advanced button edits the stream's encoding; the Quality save writes it.
    const struct {
        QPushButton* pButton;
        QComboBox* pResolutions;
    } streams[] = {{m_pForm->m_pBtnAdvMainStreamCfg, m_pForm->m_pcomboBox_Mainstream},
                   {m_pForm->m_pBtnAdvSubStreamCfg, m_pForm->m_pcomboBox_Substream},
                   {m_pForm->m_pBtnAdvEventStreamCfg, m_pForm->m_pcomboBox_Eventstream}};
    for (int kind = 0; kind < 3; ++kind) {
        // Copied because the array is local and gone by the time a button is clicked; the handler
        // keeps its own pair of pointers.
        const auto stream = streams[kind];
        // A combo without a selection has index -1; the logic then keeps the resolution it already
        // holds.
        connect(stream.pButton, &QPushButton::clicked, this, [this, target, stream, kind] {
            // The dialog sees the resolution the tab shows.
            if (stream.pResolutions->currentIndex() >= 0)
                m_pLogic->SetStreamResolution(kind, stream.pResolutions->currentData().toInt());
            CameraDialogOpeners::tagAdvancedEncodingInput input;
            // The kind is the button's position in the array above: 0 main, 1 sub, 2 event. The
            // same number selects the stream in SetStreamResolution, StreamLimits and
            // StreamEncoding, so the array must keep its order.
            input.streamKind = kind;
            // The main stream's encoding goes along whichever stream is edited.
            input.mainEntry = m_pLogic->StreamEncoding(ADVANCED_STREAM_MAIN);
            input.abilityBitrates = m_pLogic->AbilityBitrates();
            input.abilityFrameRates = m_pLogic->AbilityFrameRates();
            input.readLimits = m_pLogic->StreamLimits(kind);
            input.typeCode = m_pLogic->DeviceTypeCode();
            // This and pCalls point into the logic and are not copies, so they are good just for
            // the time the dialog runs.
            input.pCompressInfo = &m_pLogic->LoadResult().compressInfo;
            input.pCalls = &m_pLogic->Calls();
            // A copy, read after the shown resolution was stored. The dialog changes the copy, and
            // it goes back to the logic on acceptance; a cancel leaves the encoding alone, though
            // the resolution stored above stays.
            AdvancedResolutionCfg::StreamEntry entry = m_pLogic->StreamEncoding(kind);
            if (CameraDialogOpeners::OpenAdvancedEncoding(m_context, this, target(), input,
                                                          entry)) {
                m_pLogic->SetStreamEncoding(kind, entry);
                UpdateBitrateLabels();
            }
        });
    }

}

void CStreamConfig::ConnectCopyButton(QPushButton* pButton, int tab)
{
    // The tab number is captured by value, so one handler serves every copy button.
    connect(pButton, &QPushButton::clicked, this, [this, tab] { ClickedCopytoBtn(tab); });
}

void CStreamConfig::ClickedCopytoBtn(int tab)
{
    const int kind = CopyKind(tab);
    CGroupModel* pModel = GroupModel();
    // Tabs count from 1 and m_copyRows from 0, hence tab - 1 as the index below. The checks come
    // before the clearing, so a click that cannot open the dialog keeps the earlier choice.
    if (kind < 0 || pModel == nullptr || m_pLogic->Stream().Empty())
        return;
    // A new choice replaces the old one, also when the dialog is cancelled.
    m_copyRows[std::size_t(tab - 1)].clear();
    m_pLogic->SetCopyTargets(tab, {});
    StreamCfgCopy dialog(m_context, this);
    dialog.SetTitle(tr("Copy to"));
    dialog.FillCameras(pModel, pModel->index(m_nGroupRow, 0), m_nStreamRow, kind);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The rows are turned into streams for the logic before they are moved into m_copyRows, as the
    // local list must not be read after the move. The rows serve the later recheck, the streams
    // the save.
    std::vector<unsigned> rows = dialog.GetCheckedRows();
    m_pLogic->SetCopyTargets(tab, StreamsOfRows(pModel, m_nGroupRow, rows));
    m_copyRows[std::size_t(tab - 1)] = std::move(rows);
}

void CStreamConfig::RecheckCopyTargets(int tab)
{
    if (tab < 1 || tab > kStreamConfigTabs)
        return;
    // A reference into m_copyRows: the changes below alter the page's stored choice directly.
    std::vector<unsigned>& rows = m_copyRows[std::size_t(tab - 1)];
    // The logic drops its list once a save used it, or when another camera loads: the
    // rows go with it. A save that wrote nothing keeps both, and its retry checks again.
    const std::vector<CHandle<CStream>>& kept = m_pLogic->CopyTargets(tab);
    if (kept.empty()) {
        rows.clear();
        return;
    }
    if (rows.empty())
        return;
    // Keeps the rows whose stream is still in the logic's list. With rows 2, 5 and 7 and only the
    // stream of row 5 kept, row 5 remains. Without a model each row yields an empty handle, which
    // StreamsOfRows never puts in the list.
    const CGroupModel* pModel = GroupModel();
    // A save that ended unanswered keeps only the cameras the device did not take whole.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [&](unsigned row) {
                                  const CHandle<CStream> hStream =
                                      pModel != nullptr ? pModel->GetStream(m_nGroupRow, int(row))
                                                        : CHandle<CStream>();
                                  return std::find(kept.begin(), kept.end(), hStream)
                                         == kept.end();
                              }),
               rows.end());
    QStringList refused;
    // Rights can change between the choice and the save, so the rows are checked again. The
    // refused cameras come back as names for the message, and the logic gets the shorter list
    // before the caller starts its save.
    rows = StreamCfgCopy::RecheckTargets(m_context, pModel, m_nGroupRow, rows, &refused);
    m_pLogic->SetCopyTargets(tab, StreamsOfRows(pModel, m_nGroupRow, rows));
    if (!refused.isEmpty())
        ShowMessageBox(tr("Error"),
                       tr("No permission to configure, not copied to: %1").arg(refused.join(' ')),
                       this);
}

void CStreamConfig::OnBtnAdvRecordCfgClick()
{
    const tagStreamLoad& load = m_pLogic->LoadResult();
    AdvancedRecordCfg dialog(m_context, this);
    dialog.SetTitle(tr("Advanced Settings"));
    // Type code and values are filled in before the dialog is shown, and the edited values are
    // read back from the same m_values after acceptance.
    dialog.m_typeCode = m_pLogic->DeviceTypeCode();
    dialog.m_values = m_pLogic->AdvancedRecord();
    // One device type gets its own pre-record list; other types keep the list the dialog was built
    // with.
    if (dialog.m_typeCode == AdvancedRecordCfg::kShortPreRecordType)
        dialog.ResetPreRecordList();
    dialog.ShowRecordParams(load.redundancyRecord);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The tab's Save writes them.
    m_pLogic->SetAdvancedRecord(dialog.m_values);
}

void CStreamConfig::OnBtnAdvSnapshotCfgClick()
{
    const int userID = m_pLogic->UserID();
    // A negative user ID ends the click before a dialog is built.
    if (userID < 0)
        return;
    const std::uint16_t type = m_pLogic->DeviceTypeCode();
    const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
    // Without the ability module the timing part counts as not supported.
    const bool timing = pTypes != nullptr && pTypes->SupportsAdvancedSnapshot(type);
    // Types 30 and 31 pass false here, other types true, whatever the timing flag says.
    const bool resolution = type != 30 && type != 31;
    AdvancedSnapshotCfg dialog(m_context, this);
    dialog.FollowCallsOf(m_pLogic->Calls());
    dialog.SetTitle(tr("Advanced Settings"));
    // The picture capture goes in as values and returns through GetSnapshotParams. The JPEG
    // capture goes in by address, so the dialog refers to the logic's own record.
    dialog.SetSnapshotParams(userID, m_pLogic->Channel(), m_pLogic->PictureCapture(),
                             &m_pLogic->JpegCapture(), timing, resolution);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached on acceptance; the values go into the logic here and are not sent to the camera by
    // this method.
    AdvancedSnapshotCfg::CaptureValues values;
    dialog.GetSnapshotParams(values);
    m_pLogic->SetPictureCapture(values);
}
