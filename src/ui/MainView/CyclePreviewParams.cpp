/*
 * Translates five slider steps to dwell seconds and two radio buttons to the cycle mode, with no
 * copy of either outside the widgets.
 */
#include "ui/MainView/CyclePreviewParams.h"

#include "ui_CyclePreviewParams.h"

#include "ui/MainView/PopupCloser.h"

namespace {

// Slider steps and their dwell seconds: 20 s, 40 s, 1 min, 3 min, 5 min.
const unsigned int kDwellSeconds[] = {20, 40, 60, 180, 300};

} // namespace

CCyclePreviewParams::CCyclePreviewParams(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::CyclePreviewCtrl>())
{
    m_pUi->setupUi(this);
    m_pUi->m_pRadioMore->setChecked(true);
    SetDwellTime(20);
    SetEnabled(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

CCyclePreviewParams::~CCyclePreviewParams() = default;

void CCyclePreviewParams::SetMoreWindowsCycle(bool moreWindows)
{
    (moreWindows ? m_pUi->m_pRadioMore : m_pUi->m_pRadioSingle)->setChecked(true);
}

bool CCyclePreviewParams::IsMoreWindowsCycle() const
{
    return m_pUi->m_pRadioMore->isChecked();
}

// Picks the last step whose seconds do not exceed the argument: 50 gives step 1 (40 s), 1000 gives
// step 4, and less than 20 stays at step 0.
void CCyclePreviewParams::SetDwellTime(unsigned int seconds)
{
    int step = 0;
    for (int i = 0; i < 5; ++i) {
        if (seconds >= kDwellSeconds[i])
            step = i;
    }
    m_pUi->m_pSliderTime->setValue(step);
}

unsigned int CCyclePreviewParams::GetDwellTime() const
{
    const int step = m_pUi->m_pSliderTime->value();
    // A slider value outside 0 to 3 reads as 300 s, so the table is not indexed past its end.
    return step >= 0 && step < 4 ? kDwellSeconds[step] : kDwellSeconds[4];
}

int CCyclePreviewParams::GetDwellStep() const
{
    return m_pUi->m_pSliderTime->value();
}

// Locks the three option controls, not the frame itself.
void CCyclePreviewParams::SetEnabled(bool enabled)
{
    m_pUi->m_pRadioSingle->setEnabled(enabled);
    m_pUi->m_pRadioMore->setEnabled(enabled);
    m_pUi->m_pSliderTime->setEnabled(enabled);
    // The note says why the options are locked, so it shows only while they are.
    m_pUi->label_7->setVisible(!enabled);
}

bool CCyclePreviewParams::event(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (ClosePopupOnDeactivation(this, event))
            emit SignalPopupClosed();
        // Activation changes end here whether or not the pop-up closed; QFrame does not see them.
        return true;
    }
    return QFrame::event(event);
}
