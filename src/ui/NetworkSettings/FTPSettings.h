#pragma once

#include "ui/NetworkSettings/FTPSettingsLogic.h"
#include "ui/Public/BaseDialog.h"

#include <memory>

class CUiContext;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Ui_DlgFTPSettings;

// The FTP servers a device uploads to: the main one and, for some device types, a second
// one, each in the dialog's own copy of its 108-byte block. The opener fills both blocks
// and the second-server flag, calls ShowFtpInfo and takes the blocks back when exec()
// returns Accepted; the dialog never calls the device.
class CFTPSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CFTPSettings(CUiContext& context, QWidget* parent);
    ~CFTPSettings() override;

    void SetMainBlock(const Vantic::CFTPSettingsLogic::Block& block) { m_main = block; }
    void SetSecondBlock(const Vantic::CFTPSettingsLogic::Block& block) { m_second = block; }
    void SetSecondServer(bool hasSecond) { m_hasSecond = hasSecond; }
    const Vantic::CFTPSettingsLogic::Block& MainBlock() const { return m_main; }
    const Vantic::CFTPSettingsLogic::Block& SecondBlock() const { return m_second; }
    void ShowFtpInfo();

    void SetMainFieldsEnabled(bool enabled);
    void SetSecondFieldsEnabled(bool enabled);

    Ui_DlgFTPSettings& Form() { return *m_pForm; }

public slots:
    void SetAllState();
    void OnSetSecondState();
    void SlotSettings();
    void OnSlotCurrentIndexChanged(int index);
    void OnSlotSecondIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One tab's controls.
    struct tagPageForm
    {
        QCheckBox* pEnable = nullptr;
        QLineEdit* pServer = nullptr;
        QLineEdit* pPort = nullptr;
        QLineEdit* pUser = nullptr;
        QLineEdit* pPassword = nullptr;
        QComboBox* pRoot = nullptr;
        QComboBox* pTop = nullptr;
        QComboBox* pSub = nullptr;
    };
    void SetUpPage(const tagPageForm& page);
    void ShowPage(const tagPageForm& page, const Vantic::CFTPSettingsLogic::Block& block);
    static void SetFieldsEnabled(const tagPageForm& page, bool enabled);
    static void FollowEnable(const tagPageForm& page);
    static void FollowRoot(const tagPageForm& page, int index);
    static Vantic::CFTPSettingsLogic::tagPage Input(const tagPageForm& page);
    // Shows a refusal on its page; false when the page was refused.
    bool Accepts(const tagPageForm& page, int tab);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui_DlgFTPSettings> m_pForm;
    tagPageForm m_mainPage;
    tagPageForm m_secondPage;
    Vantic::CFTPSettingsLogic::Block m_main{};
    Vantic::CFTPSettingsLogic::Block m_second{};
    bool m_hasSecond = false;
};
