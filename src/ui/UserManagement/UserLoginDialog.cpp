/*
 * Makes a person the current user at start-up, on a user switch or on an unlock, and registers the
 * first super user while none is stored. The constructor builds one form holding the widgets for
 * all of these, and ChooseLayout hides what the case does not need. OnLogin runs either the
 * registration or the login check, which report problems through Fail and accept the dialog
 * themselves. A login that changes the user keeps a fixed order: password check, pages told of the
 * logout, the user manager's login, log entries, then the new rights for plugin and pages.
 */
#include "ui/UserManagement/UserLoginDialog.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/DataProcess/UserDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Security/SecretWipe.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ScreenLock.h"
#include "ui/Public/TitleWidget.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/UiCommon.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Shell/PageMgr.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCompleter>
#include <QDateTime>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

#include <vector>

using namespace Vantic;

namespace {

// Counted in UTF-8 bytes, not characters: a name of six 3-byte characters has 18 bytes and is over
// the limit, although it looks short.
constexpr int kNameAndPasswordBytes = 16;

// The values are passed to the system log as plain numbers, so renumbering them would change what
// entries already written mean.
enum SystemLogType
{
    SYSTEM_LOG_LOGIN = 0,
    SYSTEM_LOG_LOGOUT = 1,
    SYSTEM_LOG_LOCK = 2,
    SYSTEM_LOG_UNLOCK = 3,
};

// The typed password's bytes, held only while they are checked and wiped afterwards.
std::string PasswordBytes(const QString& password)
{
    // The size is passed along, so the copy does not depend on a terminator. The temporary array
    // is wiped here, while the returned string is the caller's to wipe, which is why the callers
    // in this file put it straight into a CWipedText.
    QByteArray utf8 = password.toUtf8();
    std::string bytes(utf8.constData(), static_cast<size_t>(utf8.size()));
    Vantic::WipeSecret(utf8);
    return bytes;
}

// userLsh is the key of the user the entry belongs to, or -1 when nobody is logged in.
void WriteSystemLog(CLocalLogMgr& log, SystemLogType type, const QString& text, int userLsh)
{
    log.InsertSystemLog(QDateTime::currentSecsSinceEpoch(), type, UiToolkit::ToStdString(text),
                        userLsh);
}

// Gives -1 when there is no current user, so a log entry can still be written.
int CurrentUserLsh(CUserMgr& users)
{
    USER_DATA user;
    return users.GetCurrentUser(user) ? user.LSH : -1;
}

// Asks the user manager whether the typed password is that user's; the
// dialog itself never sees a stored password or hash.
bool CheckUserPassword(CUser* pUser, const QString& password)
{
    // A null user counts as a failed check. The wiped copy lives until the function returns, thus
    // through the whole comparison.
    const Vantic::CWipedText typed(PasswordBytes(password));
    return pUser != nullptr && CUserDataProcess::VerifyPassword(*pUser->GetUserInfo(), typed.Get());
}

// Reads the stored setting afresh on each call; a missing parameter record counts as switched off.
bool StoredAutoLogin(CSystemParamMgr& params)
{
    const CSystemParam* pParam = params.GetSystemParam();
    return pParam != nullptr && pParam->GetParamInfo()->IsAutoLogin;
}

} // namespace

CUserLoginDialog::CUserLoginDialog(CUiContext& context, int mode, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
    , m_nMode(mode)
{
    SetUpForm();
    connect(m_pLoginBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnLogin);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &CUserLoginDialog::OnCancle);
    // Connected before ChooseLayout, because preselecting the last user there has to reach
    // OnCurrentUserChanged, which enables or disables the automatic login box for that user.
    connect(m_pUserComboBox, &QComboBox::currentIndexChanged, this,
            &CUserLoginDialog::OnCurrentUserChanged);
    // Neither a switch nor an unlock can be escaped through the window.
    SetCloseBtnCloses(m_nMode == MODE_LOGIN);
    ChooseLayout();
    // The one window a locked client lets through; the lock forgets it when it goes.
    if (m_nMode == MODE_UNLOCK)
        m_context.Get<CScreenLock>()->SetUnlockDialog(this);
    // Read after ChooseLayout: preselecting a user there resets the box to m_bAutoLogin, which is
    // still false at that time. Setting the box here puts the stored value in place.
    m_bAutoLogin = StoredAutoLogin(*m_context.Module<CSystemParamMgr>());
    m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

CUserLoginDialog::~CUserLoginDialog()
{
    // The completer is created without a parent, so Qt's object tree does not delete it.
    delete m_pCompleter;
}

// Creates the widgets of every layout once. The name box in row 1 and the super user edit in row 2
// are alternatives, of which the chosen layout hides one.
void CUserLoginDialog::SetUpForm()
{
    m_pForm = new QWidget(this);
    m_pForm->setObjectName("UserLoginWidget");
    auto* pOuter = new QGridLayout(m_pForm);
    pOuter->setContentsMargins(20, 10, 20, 15);
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(6);
    pGrid->setVerticalSpacing(8);
    pOuter->addLayout(pGrid, 0, 0);

    m_pLabelTip = new QLabel(tr("Please create a super user for login."), m_pForm);
    m_pLabelTip->setObjectName("m_pLabelTip");
    QFont tipFont = m_pLabelTip->font();
    tipFont.setPointSize(10);
    m_pLabelTip->setFont(tipFont);
    // A translation longer than the fixed-size dialog is wide goes on to a second line.
    m_pLabelTip->setWordWrap(true);
    m_pLabelTip->setMinimumHeight(20);
    pGrid->addWidget(m_pLabelTip, 0, 0, 1, 5);

    const auto makeLabel = [this](const QString& text, const char* name) {
        auto* pLabel = new QLabel(text, m_pForm);
        pLabel->setObjectName(name);
        pLabel->setMinimumSize(130, 20);
        return pLabel;
    };
    m_pLabelName = makeLabel(tr("User Name:"), "m_pLabelName");
    m_pUserComboBox = new CComboBox(m_pForm);
    m_pUserComboBox->setObjectName("pUserComboBox");
    m_pUserComboBox->setEditable(true);
    m_pUserComboBox->setMinimumSize(200, 22);
    m_pLabelName->setBuddy(m_pUserComboBox);
    pGrid->addWidget(m_pLabelName, 1, 0);
    pGrid->addWidget(m_pUserComboBox, 1, 1, 1, 3);

    m_pLabelAdminName = makeLabel(tr("Super User:"), "m_pLabelAdminName");
    m_pEditUserName = new QLineEdit(m_pForm);
    m_pEditUserName->setObjectName("m_pEditUserName");
    pGrid->addWidget(m_pLabelAdminName, 2, 0);
    pGrid->addWidget(m_pEditUserName, 2, 1, 1, 3);

    m_pPasswordLabel = makeLabel(tr("Password:"), "label_2");
    m_pPassword = new QLineEdit(m_pForm);
    m_pPassword->setObjectName("pPassword");
    m_pPassword->setEchoMode(QLineEdit::Password);
    pGrid->addWidget(m_pPasswordLabel, 3, 0);
    pGrid->addWidget(m_pPassword, 3, 1, 1, 3);
    pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 4);

    m_pVerPasswordLabel = makeLabel(tr("Verification:"), "pVerPasswordLabel");
    m_pVerPassword = new QLineEdit(m_pForm);
    m_pVerPassword->setObjectName("pVerPassword");
    m_pVerPassword->setEchoMode(QLineEdit::Password);
    pGrid->addWidget(m_pVerPasswordLabel, 4, 0);
    pGrid->addWidget(m_pVerPassword, 4, 1, 1, 3);

    m_pChkAutoLogin = new QCheckBox(tr("Automatic Login"), m_pForm);
    m_pChkAutoLogin->setObjectName("m_pChkAutoLogin");
    pGrid->addWidget(m_pChkAutoLogin, 5, 1, 1, 3);

    m_pLoginBtn = new QPushButton(tr("Login"), m_pForm);
    m_pLoginBtn->setObjectName("pLoginBtn");
    m_pCancelBtn = new QPushButton(tr("Cancel"), m_pForm);
    m_pCancelBtn->setObjectName("pCacelBtn");
    for (QPushButton* pButton : {m_pLoginBtn, m_pCancelBtn})
        pButton->setMinimumSize(90, 24);
    pGrid->addWidget(m_pLoginBtn, 9, 2);
    pGrid->addWidget(m_pCancelBtn, 9, 3);

    // One chain serves every layout, since Qt passes over hidden widgets when the focus moves by
    // Tab.
    setTabOrder(m_pUserComboBox, m_pEditUserName);
    setTabOrder(m_pEditUserName, m_pPassword);
    setTabOrder(m_pPassword, m_pVerPassword);
    setTabOrder(m_pVerPassword, m_pChkAutoLogin);
    setTabOrder(m_pChkAutoLogin, m_pLoginBtn);
    setTabOrder(m_pLoginBtn, m_pCancelBtn);

    // The line edit exists only while the box is editable, so this has to follow
    // setEditable(true). Each validator is a child of the widget it serves and is deleted with it.
    m_pUserComboBox->lineEdit()->setValidator(
        new CRegExpValidator(kNameAndPasswordBytes, m_pUserComboBox));
    for (QLineEdit* pEdit : {m_pEditUserName, m_pPassword, m_pVerPassword})
        pEdit->setValidator(new CRegExpValidator(kNameAndPasswordBytes, pEdit));
    AddContentWidget(m_pForm);
}

// An empty user list leads to registration whatever the mode is, because there is nobody who could
// log in, switch or unlock.
void CUserLoginDialog::ChooseLayout()
{
    std::vector<CUser*> users;
    m_context.Module<CUserMgr>()->GetAllUsers(users);
    m_bRegistration = users.empty();
    if (m_bRegistration)
        SetRegistrationLayout();
    else
        SetLoginLayout();
}

// The verification field stays visible here, and the name is typed into the plain edit instead of
// the user box.
void CUserLoginDialog::SetRegistrationLayout()
{
    const QString title = tr("Register Administrator");
    SetTitle(title);
    setWindowTitle(title);
    setFixedSize(350, 240);
    m_pLabelName->hide();
    m_pUserComboBox->hide();
    m_pEditUserName->raise();
    m_pLoginBtn->setText(tr("Register"));
}

// The mode adjustments come before FillUsers and SelectLastLoginUser, which both depend on the
// mode or on whether the box is editable.
void CUserLoginDialog::SetLoginLayout()
{
    const QString title = tr("Login");
    SetTitle(title);
    setWindowTitle(title);
    setFixedSize(350, 230);
    m_pUserComboBox->clear();
    m_pUserComboBox->setFocus();
    // Only the text goes; the label stays in the grid with its minimum height.
    m_pLabelTip->clear();
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pVerPasswordLabel),
                             static_cast<QWidget*>(m_pVerPassword),
                             static_cast<QWidget*>(m_pLabelAdminName),
                             static_cast<QWidget*>(m_pEditUserName)})
        pWidget->hide();
    if (m_nMode == MODE_UNLOCK) {
        m_pChkAutoLogin->hide();
        SetTitle(tr("Unlock"));
        setFixedHeight(210);
        // Building the dialog in unlock mode is what records the lock, so each such dialog adds
        // one entry. The locking user is still the current user here and is the one named in it.
        WriteSystemLog(*m_context.Module<CLocalLogMgr>(), SYSTEM_LOG_LOCK, tr("User Lock"),
                       CurrentUserLsh(*m_context.Module<CUserMgr>()));
        // Names can then be picked but not typed, so the list from FillUsers decides who can be
        // chosen for the unlock. It also removes the line edit, which later code must not expect
        // in this mode.
        m_pUserComboBox->setEditable(false);
    } else {
        m_pChkAutoLogin->show();
        m_pCancelBtn->show();
        if (m_nMode == MODE_SWITCH)
            SetTitle(tr("User Switch"));
    }
    FillUsers();
    SelectLastLoginUser();
}

// Fills the box for the mode and leaves nothing selected; SelectLastLoginUser makes the choice
// afterwards.
void CUserLoginDialog::FillUsers()
{
    std::vector<CUser*> users;
    m_context.Module<CUserMgr>()->GetAllUsers(users);
    // Qt makes the first item added to an empty box the current one. Without the blocker,
    // OnCurrentUserChanged would run for that passing choice. It lasts until the function returns,
    // on the early return too.
    const QSignalBlocker blocker(m_pUserComboBox);
    if (m_nMode == MODE_UNLOCK) {
        // Only the locking user or a super user may unlock.
        USER_DATA current;
        const bool hasCurrent = m_context.Module<CUserMgr>()->GetCurrentUser(current);
        for (CUser* pUser : users) {
            const USER_DATA* pData = pUser->GetUserInfo();
            const bool isCurrent = hasCurrent && pData->LSH == current.LSH;
            const bool isSuper = pData->Type == USER_DATA::SuperAdmin;
            // With operator 7 as the locking user, the list holds 7 and every super user. With
            // super user 3 as the locking user, it holds 3 alone, because other super users are
            // added only when the current user is not one.
            if (isCurrent || (isSuper && current.Type != USER_DATA::SuperAdmin))
                m_pUserComboBox->AddItemWithTip(UiToolkit::ToQString(pData->Name), QString());
        }
        m_pUserComboBox->setCurrentIndex(-1);
        return;
    }
    QStringList names;
    for (CUser* pUser : users) {
        const QString name = UiToolkit::ToQString(pUser->GetUserInfo()->Name);
        // The user's local settings right travels with the item; OnCurrentUserChanged reads it
        // back to decide whether automatic login may be changed.
        m_pUserComboBox->AddItemWithTip(name, QString(),
                                        pUser->HasPermission(PERMISSION_LOCAL_SETTINGS, -1));
        names << name;
    }
    m_pUserComboBox->setCurrentIndex(-1);
    // Null at the first fill, where delete does nothing; on a later fill the old completer goes
    // before its successor is set.
    delete m_pCompleter;
    m_pCompleter = new QCompleter(names);
    m_pCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_pUserComboBox->setCompleter(m_pCompleter);
}

void CUserLoginDialog::SelectLastLoginUser()
{
    // Without a last login user the box stays unselected, as FillUsers left it.
    CUser* pLast = m_context.Module<CUserMgr>()->GetLastLoginUser();
    if (pLast == nullptr)
        return;
    // Case counts, so with both "Bob" and "bob" stored, the one who really logged in last is
    // selected.
    const int index = m_pUserComboBox->findText(UiToolkit::ToQString(pLast->GetUserInfo()->Name),
                                                Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_pUserComboBox->setCurrentIndex(index);
    // The last user can be absent from the list; the name box is then left blank rather than
    // showing a leftover text.
    if (index < 0 && m_pUserComboBox->isEditable())
        m_pUserComboBox->clearEditText();
}

void CUserLoginDialog::OnCurrentUserChanged(int index)
{
    // With no selection the index is -1 and the item data is invalid, which reads as false, so the
    // box is disabled.
    m_pChkAutoLogin->setEnabled(m_pUserComboBox->itemData(index).toBool());
    // A tick set for the previously chosen user is dropped: with a stored value of true, unticking
    // the box and then picking another user shows it ticked again.
    m_pChkAutoLogin->setChecked(m_bAutoLogin);
}

// Keeps the text for GetLastError and shows it as a tip at the top left corner of the widget at
// fault.
void CUserLoginDialog::Fail(QWidget* pWidget, const QString& text)
{
    m_strLastError = text;
    CToolTip::showText(pWidget->mapToGlobal(QPoint(0, 0)), text, pWidget);
}

// Accepts the dialog itself on success. On failure it stays open with the focus on the field to
// correct.
bool CUserLoginDialog::CheckRegistration()
{
    // Surrounding blanks do not belong to the name, so a name of blanks alone is refused as empty.
    // The password is taken as typed.
    const QString name = m_pEditUserName->text().trimmed();
    if (name.isEmpty()) {
        m_pEditUserName->setFocus();
        Fail(m_pEditUserName, tr("Please register super user."));
        return false;
    }
    m_pPassword->setFocus();
    if (m_pVerPassword->text() != m_pPassword->text()) {
        Fail(m_pVerPassword, tr("Password you typed do not match."));
        m_pVerPassword->setFocus();
        return false;
    }
    const Vantic::CWipedText typed(PasswordBytes(m_pPassword->text()));
    CUser* pUser = m_context.Module<CUserMgr>()->RegisterSuperUser(UiToolkit::ToStdString(name),
                                                              typed.Get());
    if (pUser == nullptr) {
        Fail(m_pEditUserName, tr("Failed to register the super user."));
        return false;
    }
    // The registration is logged as the new user's login. The pages are not notified on this path.
    WriteSystemLog(*m_context.Module<CLocalLogMgr>(), SYSTEM_LOG_LOGIN, tr("User Login"),
                   pUser->GetUserInfo()->LSH);
    accept();
    return true;
}

bool CUserLoginDialog::StopBusyPages()
{
    // The busy pages are collected first, so the operator is asked once for all of them and
    // nothing is stopped before the answer.
    QList<CBaseFrame*> busy;
    for (CBaseFrame* pPage : m_context.Pages()->GetPages()) {
        if (!pPage->IsIdle())
            busy << pPage;
    }
    if (busy.isEmpty())
        return true;
    if (ShowQuestionBox(tr("Information"),
                        tr("There is some camera at preview or playback, do you want to stop it."),
                        this)
        != QDialog::Accepted)
        return false;
    for (CBaseFrame* pPage : busy)
        pPage->StopWork();
    return true;
}

// Called after a name was not found, to explain a cut name. With "abcdefghijklmnopqrst" stored (20
// bytes) and "abcdefghijklmnop" typed (16 bytes), the stored name starts with the typed one and is
// returned. The typed text must not be empty, as every name starts with an empty text; CheckLogin
// refuses that earlier.
QString CUserLoginDialog::LongerStoredName(const QString& typed) const
{
    // The name box keeps to the bytes a name may have: a longer stored name reaches it cut.
    const QString chosen = m_pUserComboBox->currentIndex() >= 0
                               ? m_pUserComboBox->itemText(m_pUserComboBox->currentIndex())
                               : QString();
    std::vector<CUser*> users;
    m_context.Module<CUserMgr>()->GetAllUsers(users);
    for (CUser* pUser : users) {
        const QString stored = UiToolkit::ToQString(pUser->GetUserInfo()->Name);
        // Names within the limit are skipped, since the box can hold them whole. The first match
        // in the user manager's order is returned.
        if (stored.toUtf8().size() > kNameAndPasswordBytes
            && (stored == chosen || stored.startsWith(typed)))
            return stored;
    }
    return QString();
}

// The checks that can fail without consequences come first, so a wrong name or password leaves the
// pages, the log and the current user untouched.
bool CUserLoginDialog::CheckLogin()
{
    const QString name = m_pUserComboBox->currentText().trimmed();
    const QString password = m_pPassword->text();
    if (name.isEmpty()) {
        m_pUserComboBox->setFocus();
        Fail(m_pUserComboBox, tr("User name cannot be empty."));
        return false;
    }
    CUserMgr* pUsers = m_context.Module<CUserMgr>();
    CUser* pUser = pUsers->GetUserByName(UiToolkit::ToStdString(name));
    if (pUser == nullptr) {
        const QString longer = LongerStoredName(name);
        if (!longer.isEmpty()) {
            Fail(m_pUserComboBox,
                 tr("The user name \"%1\" is longer than the %2 bytes a user name may have (it "
                    "comes from an older or imported database), so the login does not take it. "
                    "A super user can give it a shorter name in User Management.")
                     .arg(longer)
                     .arg(kNameAndPasswordBytes));
            return false;
        }
        Fail(m_pUserComboBox, tr("User does not exist."));
        return false;
    }
    // Checked ahead of Login, because the steps in between already stop busy pages and tell pages
    // of a logout.
    if (!CheckUserPassword(pUser, password)) {
        m_pPassword->clear();
        m_pPassword->setFocus();
        Fail(m_pPassword, tr("Password is incorrect."));
        return false;
    }
    const int userLsh = pUser->GetUserInfo()->LSH;
    USER_DATA current;
    // Copied before Login replaces the current user; the logout entry of a switch still needs the
    // old key.
    const bool hasCurrent = pUsers->GetCurrentUser(current);
    const bool isCurrent = hasCurrent && current.LSH == userLsh;
    // Switching to oneself still takes the password, but then changes nothing: no page is stopped
    // or notified and no log entry is written.
    if (m_nMode == MODE_SWITCH && isCurrent) {
        accept();
        return true;
    }
    // Asked only once the password has proved right. If the operator declines, the old user stays
    // and the dialog remains open.
    if (m_nMode == MODE_SWITCH && !StopBusyPages())
        return false;
    // Unlocking by the locking user changes nobody.
    const bool notifyPages = !(m_nMode == MODE_UNLOCK && isCurrent);
    const QList<CBaseFrame*> pages = m_context.Pages()->GetPages();
    // If user 7 locked the client and unlocks it, the pages hear nothing. If super user 3 unlocks
    // it instead, the current user changes and they go through logout and new rights.
    if (notifyPages) {
        for (CBaseFrame* pPage : pages)
            pPage->OnUserLogout();
    }
    const Vantic::CWipedText typed(PasswordBytes(password));
    if (!pUsers->Login(UiToolkit::ToStdString(name), typed.Get())) {
        // The old user stays; the pages get its rights back.
        if (notifyPages) {
            for (CBaseFrame* pPage : pages)
                pPage->UpdateRight();
        }
        Fail(m_pUserComboBox, tr("Login failed."));
        return false;
    }
    CLocalLogMgr& log = *m_context.Module<CLocalLogMgr>();
    switch (m_nMode) {
    case MODE_LOGIN:
        WriteSystemLog(log, SYSTEM_LOG_LOGIN, tr("User Login"), userLsh);
        break;
    case MODE_SWITCH:
        // A switch leaves two entries, the logout under the old user's key and the login under the
        // new one's.
        WriteSystemLog(log, SYSTEM_LOG_LOGOUT, tr("User Logout"), hasCurrent ? current.LSH : -1);
        WriteSystemLog(log, SYSTEM_LOG_LOGIN, tr("User Login"), userLsh);
        break;
    default:
        WriteSystemLog(log, SYSTEM_LOG_UNLOCK, tr("User Unlock"), userLsh);
        break;
    }
    if (notifyPages) {
        // These rights are read after Login, so they are those of the new user.
        CScreenhubPlugin* pPlugin = m_context.Module<CScreenhubPlugin>();
        pPlugin->SetDecoderManageright(pUsers->HasPermission(PERMISSION_DECODER_MANAGEMENT, -1));
        pPlugin->SetTVWallRight(pUsers->HasPermission(PERMISSION_OPERATE_TVWALL, -1));
        pPlugin->SetScreenManageRight(pUsers->HasPermission(PERMISSION_TVWALL_CONFIG, -1));
        for (CBaseFrame* pPage : pages)
            pPage->UpdateRight();
    }
    accept();
    return true;
}

void CUserLoginDialog::OnLogin()
{
    std::vector<CUser*> users;
    m_context.Module<CUserMgr>()->GetAllUsers(users);
    // The user list is asked again instead of relying on m_bRegistration, so the check fits the
    // users stored at this moment.
    const bool ok = users.empty() ? CheckRegistration() : CheckLogin();
    if (!ok)
        return;
    m_strLastError.clear();
    // The setting is written only when the box differs from the stored value, and never by an
    // unlock, where the box is hidden.
    if (m_nMode == MODE_UNLOCK
        || m_pChkAutoLogin->isChecked() == StoredAutoLogin(*m_context.Module<CSystemParamMgr>()))
        return;
    if (CSystemParam* pParam = m_context.Module<CSystemParamMgr>()->GetSystemParam()) {
        pParam->SetIsAutoLogin(m_pChkAutoLogin->isChecked());
        pParam->Save();
    }
}

// Cancelling an unlock does not let anyone in: the typed password is cleared and the signal
// reports the client as locked.
void CUserLoginDialog::OnCancle()
{
    if (m_nMode != MODE_UNLOCK) {
        reject();
        return;
    }
    m_pPassword->clear();
    // Closed first: once the client is locked, the dialog's own close would be dropped.
    reject();
    emit SignalIsLock(true);
}

void CUserLoginDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Handled completely here, so the base class does not act on the same key press as well.
        OnLogin();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

void CUserLoginDialog::closeEvent(QCloseEvent* event)
{
    // Covers close requests that do not come through the title bar button, which the constructor
    // already switches off for these modes.
    if (m_nMode != MODE_LOGIN) {
        event->ignore();
        return;
    }
    CBaseDialog::closeEvent(event);
}
