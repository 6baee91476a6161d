#pragma once

#include "ui/CameraSettingsDialogs/CCDParamLogic.h"
#include "ui/Public/MutiroleDialog.h"

#include <memory>

class CUiContext;

namespace Ui {
class CCDParamClass;
}

// The image parameter panel: one camera's image settings on nine pages (video, white
// balance, exposure, WDR, day/night, gamma, noise reduction, back light, other), offered
// as the camera's capability set says. Save writes what changed; closing asks to save
// unsaved edits and signals what the page must reload or reboot for.
class CCDParam : public CMutiroleDialog
{
    Q_OBJECT
public:
    static constexpr int kPages = 9;

    explicit CCDParam(CUiContext& context, QWidget* parent = nullptr);
    ~CCDParam() override;

    bool Init(int userID, int channel, const QString& deviceName,
              const Vantic::tagCameraParamCapability& capability,
              const Vantic::CCDParamBlock& block);

    Ui::CCDParamClass& Form() { return *m_pForm; }
    CCDParamLogic& Logic() { return *m_pLogic; }
    bool CheckExposureTime() const;

signals:
    void RefreshStreamConfig();
    void LOPChangeReboot();
    void LCChangeReboot();
    void IsNedReboot();

public slots:
    void OnSave();
    void OnBtnDefault();
    void OnListItemChanged(int row);
    void OnExposureTimeChanged(int index);
    void OnIrisModeChanged(int index);
    void OnWDRModeChanged(int index);
    void OnDayNightFilterChanged(int index);
    void OnGammaCorrectionChanged(int index);
    void OnBackLightChanged(int index);
    void OnDNRChanged(int index);
    void DialogCloseSlot() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillPages();
    void ReadPages();
    void ClearLists();
    bool FillVideoPage();
    bool FillWhiteBalancePage();
    bool FillExposurePage();
    bool FillWDRPage();
    bool FillDayNightPage();
    bool FillGammaPage();
    bool FillDNRPage();
    bool FillBackLightPage();
    bool FillOtherPage();
    void ReadVideoPage();
    void ReadWhiteBalancePage();
    void ReadExposurePage();
    void ReadWDRPage();
    void ReadDayNightPage();
    void ReadGammaPage();
    void ReadDNRPage();
    void ReadBackLightPage();
    void ReadOtherPage();

    void ShowExposureTimeTip();
    void SetBusy(bool busy);
    void ShowInformation(const QString& text);
    void OnSaved(bool written, bool powerLineChanged, bool capabilityRead, int capabilityError);
    // offerReboot: the page may ask for the reboot the changes take.
    void FinishClose(bool offerReboot);

    std::unique_ptr<Ui::CCDParamClass> m_pForm;
    CCDParamLogic* m_pLogic = nullptr; // child
    CUiContext& m_context;             // not owned
    bool m_bClosing = false;           // a confirmed closing save is on its way
};
