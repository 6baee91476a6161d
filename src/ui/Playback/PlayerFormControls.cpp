#include "ui/Playback/PlayerFormControls.h"

#include "ui/PlayFrame/PlayWndFrame.h"
#include "ui/Playback/PlayerForm.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/VolumeButton.h"

#include <QDebug>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

// The zoom button shows its hover face while zoom is on (see the style sheet).
void SetZoomLook(QWidget* pButton, bool on)
{
    pButton->setProperty("on", on);
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
}

} // namespace

CPlayerFormControls::CPlayerFormControls(CBaseDialog& dialog, CPlayerForm& form,
                                         SPlayerCalls calls)
    : m_dialog(dialog)
    , m_form(form)
    , m_calls(std::move(calls))
{
}

void CPlayerFormControls::OnVolumeChanged(int value)
{
    qDebug() << QString("[kd]CBasePlayWnd::OnVolumeChanged %1").arg(value);
    m_calls.setVolume(static_cast<uint16_t>(std::clamp(value, 0, 65535)));
    const QSignalBlocker blocker(m_form.m_pBtnToCloseSound);
    m_form.m_pBtnToCloseSound->SetVolume(value);
}

bool CPlayerFormControls::OpenSound()
{
    if (!m_calls.playSound())
        return false;
    m_form.m_pBtnToCloseSound->ShowVolumeWidget();
    return true;
}

void CPlayerFormControls::OnCloseVoiceClicked(bool close)
{
    if (!close)
        m_calls.stopSound();
    m_form.m_pBtnToOpenSound->ShowVolumeWidget();
}

void CPlayerFormControls::ToggleZoom()
{
    if (m_bZoomOn) {
        ZoomOff();
        return;
    }
    SetZoomLook(m_form.m_pBtnZoom, true);
    m_form.m_pFramePlayWnd->SetZoomCursor(true);
    m_bZoomOn = true;
}

void CPlayerFormControls::ZoomOff()
{
    SetZoomLook(m_form.m_pBtnZoom, false);
    m_bZoomOn = false;
    m_calls.setDisplayRegion(0, 0, 0, 0);
    m_form.m_pFramePlayWnd->SetZoomCursor(false);
}

void CPlayerFormControls::ApplyZoomRegion()
{
    if (!m_bZoomOn)
        return;
    const tagZoomPoints points = m_form.m_pFramePlayWnd->GetZoomPoints();
    m_calls.setDisplayRegion(float(points.start.x()), float(points.start.y()),
                             float(points.end.x()), float(points.end.y()));
}

// The chosen size's button is disabled, which the style sheet shows lit.
void CPlayerFormControls::OnCifBtnClicked()
{
    m_dialog.CifButton()->setEnabled(false);
    m_dialog.FourCifButton()->setEnabled(true);
    SetVideoSize(0);
}

void CPlayerFormControls::On4CifBtnClicked()
{
    m_dialog.CifButton()->setEnabled(true);
    m_dialog.FourCifButton()->setEnabled(false);
    SetVideoSize(1);
}

void CPlayerFormControls::SetVideoSize(int size)
{
    if (size == 0) {
        m_form.m_pFramePlayWnd->setMinimumSize(352, 288);
        m_dialog.resize(360, 408);
    } else if (size == 1) {
        m_form.m_pFramePlayWnd->setMinimumSize(704, 576);
        m_dialog.resize(712, 696);
    }
}
