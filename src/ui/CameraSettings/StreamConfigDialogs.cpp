// The camera settings page's buttons that open the camera's own dialogs.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/CameraSettingsDialogs/CameraDialogOpeners.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"

namespace Q = Vantic::CameraQuality;

void CStreamConfig::InitialDialogButtons()
{
    auto target = [this] {
        const tagStreamLoad& load = m_pLogic->LoadResult();
        return tagCameraDialogTarget{load.userID, load.channel, load.deviceName};
    };
    connect(m_pForm->m_pBtnCCDParam, &QPushButton::clicked, this, [this, target] {
        CameraDialogOpeners::OpenCCDParam(m_context, this, m_pForm->m_pBtnCCDParam, target(), {},
                                          [this] { m_pLogic->RefreshVideoEffect(); });
    });
    connect(m_pForm->m_pBtnSmartDevCfg, &QPushButton::clicked, this, [this] {
        if (m_pLogic->LoadResult().userID < 0)
            return;
        CameraDialogOpeners::OpenSmartDevCfg(m_context, this, m_pLogic->Stream());
    });
    // Each stream's Advanced button edits the page's compression record; the Quality
    // save writes it.
    const struct {
        QPushButton* pButton;
        QComboBox* pResolutions;
        std::size_t entry;
    } streams[] = {{m_pForm->m_pBtnAdvMainStreamCfg, m_pForm->m_pcomboBox_Mainstream, Q::kMainStream},
                   {m_pForm->m_pBtnAdvSubStreamCfg, m_pForm->m_pcomboBox_Substream, Q::kSubStream},
                   {m_pForm->m_pBtnAdvEventStreamCfg, m_pForm->m_pcomboBox_Eventstream,
                    Q::kEventStream}};
    for (int kind = 0; kind < 3; ++kind) {
        const auto stream = streams[kind];
        connect(stream.pButton, &QPushButton::clicked, this, [this, target, stream, kind] {
            Vantic::ConfigBlock<116>& compression = m_pLogic->Quality().compression;
            // The dialog sees the resolution the tab shows.
            if (stream.pResolutions->currentIndex() >= 0)
                compression[stream.entry + Q::kResolution] =
                    std::uint8_t(stream.pResolutions->currentData().toUInt());
            const CameraDialogOpeners::tagAdvancedEncodingInput input{
                kind, &m_pLogic->Ability(), m_pLogic->DeviceTypeCode(),
                &m_pLogic->LoadResult().compressInfo};
            if (CameraDialogOpeners::OpenAdvancedEncoding(m_context, this, target(), input,
                                                          compression))
                UpdateBitrateLabels();
        });
    }
}
