#pragma once

#include <QWidget>

#include <memory>

class CBaseDialog;

namespace Ui {
class TvwallModeConfigDlg;
}

// Which decoder outputs the TV wall's decoder tree offers: 1 BNC, 2 VGA, HDMI and DVI,
// 3 all of them; shown in a standard dialog titled "Select Mode".
class TvwallModeConfig : public QWidget
{
    Q_OBJECT
public:
    enum OutputMode
    {
        ModeNone = 0,
        ModeBnc = 1,
        ModeVga = 2,
        ModeMixed = 3,
    };

    explicit TvwallModeConfig(QWidget* parent = nullptr);
    ~TvwallModeConfig() override;

    // Other values change nothing.
    void SetMode(int mode);
    int GetMode() const;
    // 1 confirmed, 0 cancelled or closed.
    int Exec(QWidget* parent);
    CBaseDialog* GetDialog() const { return m_pDialog.get(); }

private:
    void SetModeTexts();

    std::unique_ptr<Ui::TvwallModeConfigDlg> m_pUi;
    // Owned. Exec gives it the caller's window as parent and puts the selector into it
    // for the run only, so neither ever deletes the other.
    std::unique_ptr<CBaseDialog> m_pDialog;
};
