#pragma once

#include "ui/Public/BaseDialog.h"

class CComboBox;
class CUiContext;
class QCheckBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog through which a person becomes the current user: log-in at start,
// user switch, unlock, and the registration of the first super user while no
// user exists. It logs the changes and tells the open pages about them.
class CUserLoginDialog : public CBaseDialog
{
    Q_OBJECT
public:
    enum Mode
    {
        MODE_LOGIN = 0,
        MODE_SWITCH = 1,
        MODE_UNLOCK = 2,
    };

    // The context outlives the dialog.
    CUserLoginDialog(CUiContext& context, int mode, QWidget* parent);
    ~CUserLoginDialog() override;

    int GetMode() const { return m_nMode; }
    bool IsRegistration() const { return m_bRegistration; }
    CComboBox* GetUserCombo() const { return m_pUserComboBox; }
    QLineEdit* GetAdminNameEdit() const { return m_pEditUserName; }
    QLineEdit* GetPasswordEdit() const { return m_pPassword; }
    QLineEdit* GetVerifyPasswordEdit() const { return m_pVerPassword; }
    QCheckBox* GetAutoLoginCheck() const { return m_pChkAutoLogin; }
    QPushButton* GetLoginButton() const { return m_pLoginBtn; }
    QPushButton* GetCancelButton() const { return m_pCancelBtn; }
    // The text of the last failed check, empty after a success.
    QString GetLastError() const { return m_strLastError; }

signals:
    void SignalIsLock(bool locked);

public slots:
    void OnLogin();
    void OnCancle();
    void OnCurrentUserChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpForm();
    void ChooseLayout();
    void SetRegistrationLayout();
    void SetLoginLayout();
    void FillUsers();
    void SelectLastLoginUser();
    bool CheckRegistration();
    bool CheckLogin();
    // A stored user name longer than the name box takes, that the typed or chosen one cuts.
    QString LongerStoredName(const QString& typed) const;
    // Stops busy pages after asking; false when the operator declined.
    bool StopBusyPages();
    void Fail(QWidget* pWidget, const QString& text);

    CUiContext& m_context; // not owned
    int m_nMode = MODE_LOGIN;
    bool m_bRegistration = false;
    bool m_bAutoLogin = false;
    QCompleter* m_pCompleter = nullptr;  // owned
    QString m_strLastError;

    QWidget* m_pForm = nullptr;
    QLabel* m_pLabelTip = nullptr;
    QLabel* m_pLabelName = nullptr;
    CComboBox* m_pUserComboBox = nullptr;
    QLabel* m_pLabelAdminName = nullptr;
    QLineEdit* m_pEditUserName = nullptr;
    QLabel* m_pPasswordLabel = nullptr;
    QLineEdit* m_pPassword = nullptr;
    QLabel* m_pVerPasswordLabel = nullptr;
    QLineEdit* m_pVerPassword = nullptr;
    QCheckBox* m_pChkAutoLogin = nullptr;
    QPushButton* m_pLoginBtn = nullptr;
    QPushButton* m_pCancelBtn = nullptr;
};
