#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/SystemOption/SystemOptionLogic.h"
#include "ui/SystemOption/SystemOptionServices.h"

#include <memory>

class QSoundEffect;
namespace Ui {
class CSystemOptionWidget;
}

// "System Option": the client's own settings on four pages (General, File, Alarm Sound,
// Email), loaded when it opens, saved by Save, put back to the factory values by Default,
// with the test mail sent off the GUI thread. Modal; closing with changes offers to save.
class CSystemOptionWidget : public CBaseDialog
{
    Q_OBJECT
public:
    CSystemOptionWidget(const tagSystemOptionServices& services, QWidget* parent);
    ~CSystemOptionWidget() override;

    Ui::CSystemOptionWidget* Form() const { return m_pUi.get(); }
    CSystemOptionLogic& Logic() { return *m_pLogic; }
    // The working copy as the widgets show it.
    tagSystemOptionValues ReadWidgets() const;
    bool IsParamModified() const;
    bool CheckEmailInput();
    void InitSystemParam();
    void InitEmailParam();
    // The text of the last tip an input check showed; empty after a save went through.
    QString LastTip() const { return m_strLastTip; }
    bool IsTestMailRunning() const { return m_bTestMailRunning; }

signals:
    void SignalDisplayScaleChanged();

public slots:
    void OnClickSytemOption(int page);
    void OnShowSystemOption(int page);
    void OnDisplayScaleChanged();
    void OnSave();
    void OnDefault();
    void OnClose();
    void OnBtnMotionClicked();
    void OnBtnVideoClicked();
    void OnBtnAlarmClicked();
    void OnBtnDeviceClicked();
    void OnBtnTestEmailClicked();
    void OnChkAutoSyncTime();
    void AutoSwitchStateChanged(int state);
    void OnAutoLoginChanged(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // False when an input check stopped the save.
    bool SaveAll();
    void ApplyEffects(const CSystemOptionLogic::tagOutcome& outcome);
    QString EffectTexts(const CSystemOptionLogic::tagOutcome& outcome) const;
    void ShowTip(QWidget* pField, const QString& text);
    void ShowEmailPage();
    void PlaySound(const QString& chosen);
    void FillDescriptions();
    bool HasRight(int right) const;
    void WriteOperationLog();
    void ResetPathBox(class CPathComboBox* pBox, const QString& path, int pathType);

    tagSystemOptionServices m_services;
    std::unique_ptr<Ui::CSystemOptionWidget> m_pUi;
    std::unique_ptr<CSystemOptionLogic> m_pLogic;
    bool m_bClosing = false;
    bool m_bTestMailRunning = false;
    QString m_strLastTip;
    QSoundEffect* m_pSound = nullptr; // child
};
