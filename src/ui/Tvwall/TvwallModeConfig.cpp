/*
 * Shows three radio buttons in a dialog and maps the checked one to an OutputMode value and back,
 * the buttons themselves holding the choice between SetMode, Exec and GetMode.
 */
#include "ui/Tvwall/TvwallModeConfig.h"

#include "ui/Public/BaseDialog.h"

#include "ui_TvwallModeConfig.h"

TvwallModeConfig::TvwallModeConfig(QWidget* parent)
    : QWidget(parent)
    , m_pUi(std::make_unique<Ui::TvwallModeConfigDlg>())
{
    m_pUi->setupUi(this);
    m_pDialog = std::make_unique<CBaseDialog>(nullptr, true, true, true, false, true);
    m_pDialog->resize(340, 240);
    m_pDialog->ShowCloseBtn(true);
    SetModeTexts();
}

TvwallModeConfig::~TvwallModeConfig() = default;

void TvwallModeConfig::SetModeTexts()
{
    m_pUi->m_pRadioBnc->setText(tr("BNC Mode"));
    // Qt shows a doubled ampersand as one character; a single one would mark a shortcut key.
    m_pUi->m_pRadioVga->setText(tr("VGA && HDMI && DVI Mode"));
    m_pUi->m_pRadioMix->setText(tr("Mixed Mode"));
}

void TvwallModeConfig::SetMode(int mode)
{
    switch (mode) {
    case ModeBnc:
        m_pUi->m_pRadioBnc->setChecked(true);
        break;
    case ModeVga:
        m_pUi->m_pRadioVga->setChecked(true);
        break;
    case ModeMixed:
        m_pUi->m_pRadioMix->setChecked(true);
        break;
    default:
        break;
    }
}

int TvwallModeConfig::GetMode() const
{
    if (m_pUi->m_pRadioBnc->isChecked())
        return ModeBnc;
    if (m_pUi->m_pRadioMix->isChecked())
        return ModeMixed;
    if (m_pUi->m_pRadioVga->isChecked())
        return ModeVga;
    // Reached only while none of the three buttons is checked.
    return ModeNone;
}

int TvwallModeConfig::Exec(QWidget* parent)
{
    // This form of setParent replaces the window flags as well, so the dialog and frameless flags
    // have to be given again on each run.
    m_pDialog->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    m_pDialog->AddContentWidget(this);
    m_pDialog->SetTitle(tr("Select Mode"));
    const int result = m_pDialog->exec();
    setParent(nullptr);
    return result;
}
