#include "FTPSettings.h"
#include "ui_DlgFTPSettings.h"

#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QIntValidator>
#include <QKeyEvent>

using namespace Vantic;

CFTPSettings::CFTPSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgFTPSettings>())
{
    Ui_DlgFTPSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(340, 355);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CFTPSettings::SlotSettings);

    m_mainPage = {f.m_pcheckBox_Enable, f.m_plineEdit_Server, f.m_plineEdit_Port,
                  f.m_plineEdit_Username, f.m_plineEdit_Password, f.m_pRootCBox,
                  f.m_pLevelOneCBox, f.m_pLevelTwoCBox};
    m_secondPage = {f.m_pcheckBox_SecondEnable, f.m_plineEdit_SecondServer,
                    f.m_plineEdit_SecondPort, f.m_plineEdit_SecondUsername,
                    f.m_plineEdit_SecondPassword, f.m_pSecondRootCBox,
                    f.m_pSecondLevelOneCBox, f.m_pSecondLevelTwoCBox};
    SetUpPage(m_mainPage);
    SetUpPage(m_secondPage);

    connect(f.m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CFTPSettings::SetAllState);
    connect(f.m_pRootCBox, &QComboBox::currentIndexChanged, this,
            &CFTPSettings::OnSlotCurrentIndexChanged);
    connect(f.m_pcheckBox_SecondEnable, &QCheckBox::stateChanged, this,
            &CFTPSettings::OnSetSecondState);
    connect(f.m_pSecondRootCBox, &QComboBox::currentIndexChanged, this,
            &CFTPSettings::OnSlotSecondIndexChanged);
    f.FTPtabWidget->setCurrentIndex(0);
}

CFTPSettings::~CFTPSettings() = default;

void CFTPSettings::SetUpPage(const tagPageForm& page)
{
    page.pServer->setValidator(
        new CRegExpValidator(static_cast<int>(FtpRecord::kServerBytes), page.pServer));
    page.pUser->setValidator(
        new CRegExpValidator(static_cast<int>(FtpRecord::kUserNameBytes), page.pUser));
    page.pPassword->setMaxLength(static_cast<int>(FtpRecord::kPasswordBytes));
    page.pPort->setValidator(new QIntValidator(0, 65535, page.pPort));
    page.pPort->setToolTip(tr("FTP port ranges from 0 to 65535."));
    page.pRoot->addItem(tr("Save In Root Directory"), 0);
    page.pRoot->addItem(tr("Enable Top Directory"), 1);
    page.pRoot->addItem(tr("Enable Sub Two Directory"), 2);
    page.pTop->addItem(tr("Enable Device Name"), 1);
    page.pTop->addItem(tr("Enable Device Number"), 2);
    page.pTop->addItem(tr("Enable Device Ip"), 3);
    page.pSub->addItem(tr("Enable Channel Name"), 1);
    page.pSub->addItem(tr("Enable Channel Number"), 2);
}

void CFTPSettings::ShowPage(const tagPageForm& page, const CFTPSettingsLogic::Block& block)
{
    const bool enabled = CFTPSettingsLogic::Enabled(block);
    page.pEnable->setChecked(enabled);
    page.pServer->setText(CFTPSettingsLogic::Server(block));
    page.pUser->setText(CFTPSettingsLogic::UserName(block));
    page.pPassword->setText(CFTPSettingsLogic::Password(block));
    page.pPort->setText(QString::number(CFTPSettingsLogic::Port(block)));
    SetFieldsEnabled(page, enabled);
    const int mode = CFTPSettingsLogic::DirMode(block);
    if (mode >= 0 && mode <= 2) {
        page.pRoot->setCurrentIndex(mode);
        FollowRoot(page, mode);
    }
    page.pTop->setCurrentIndex(qMin(CFTPSettingsLogic::TopIndex(block), 2));
    page.pSub->setCurrentIndex(qMin(CFTPSettingsLogic::SubIndex(block), 1));
}

void CFTPSettings::ShowFtpInfo()
{
    ShowPage(m_mainPage, m_main);
    if (m_hasSecond)
        ShowPage(m_secondPage, m_second);
    else
        m_pForm->FTPtabWidget->setTabEnabled(1, false);
}

void CFTPSettings::SetFieldsEnabled(const tagPageForm& page, bool enabled)
{
    for (QWidget* widget : {static_cast<QWidget*>(page.pServer), static_cast<QWidget*>(page.pPort),
                            static_cast<QWidget*>(page.pUser),
                            static_cast<QWidget*>(page.pPassword),
                            static_cast<QWidget*>(page.pRoot)})
        widget->setEnabled(enabled);
}

void CFTPSettings::SetMainFieldsEnabled(bool enabled)
{
    SetFieldsEnabled(m_mainPage, enabled);
}

void CFTPSettings::SetSecondFieldsEnabled(bool enabled)
{
    SetFieldsEnabled(m_secondPage, enabled);
}

void CFTPSettings::FollowEnable(const tagPageForm& page)
{
    const bool on = page.pEnable->isChecked();
    SetFieldsEnabled(page, on);
    // The naming lists follow the switch only while the directory mode offers them.
    if (on) {
        FollowRoot(page, page.pRoot->currentIndex());
    } else {
        page.pTop->setEnabled(false);
        page.pSub->setEnabled(false);
    }
}

void CFTPSettings::FollowRoot(const tagPageForm& page, int index)
{
    if (index < 0 || index > 2)
        return;
    page.pTop->setEnabled(index >= 1);
    page.pSub->setEnabled(index == 2);
}

void CFTPSettings::SetAllState()
{
    FollowEnable(m_mainPage);
}

void CFTPSettings::OnSetSecondState()
{
    FollowEnable(m_secondPage);
}

void CFTPSettings::OnSlotCurrentIndexChanged(int index)
{
    FollowRoot(m_mainPage, index);
}

void CFTPSettings::OnSlotSecondIndexChanged(int index)
{
    FollowRoot(m_secondPage, index);
}

CFTPSettingsLogic::tagPage CFTPSettings::Input(const tagPageForm& page)
{
    CFTPSettingsLogic::tagPage input;
    input.enabled = page.pEnable->isChecked();
    input.server = page.pServer->text();
    input.port = page.pPort->text();
    input.userName = page.pUser->text();
    input.password = page.pPassword->text();
    const auto offered = [](const QComboBox* box) {
        return box->isEnabled() ? box->currentIndex() : -1;
    };
    input.dirMode = offered(page.pRoot);
    input.topNaming = offered(page.pTop);
    input.subNaming = offered(page.pSub);
    return input;
}

bool CFTPSettings::Accepts(const tagPageForm& page, int tab)
{
    const CFTPSettingsLogic::tagRefusal refusal = CFTPSettingsLogic::Check(Input(page));
    if (refusal.field == CFTPSettingsLogic::FIELD_NONE)
        return true;
    m_pForm->FTPtabWidget->setCurrentIndex(tab);
    QLineEdit* pField = refusal.field == CFTPSettingsLogic::FIELD_SERVER  ? page.pServer
                        : refusal.field == CFTPSettingsLogic::FIELD_USER  ? page.pUser
                        : refusal.field == CFTPSettingsLogic::FIELD_PORT  ? page.pPort
                                                                          : page.pPassword;
    if (refusal.focus)
        pField->setFocus();
    CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
    return false;
}

void CFTPSettings::SlotSettings()
{
    if (!Accepts(m_mainPage, 0))
        return;
    if (m_hasSecond && !Accepts(m_secondPage, 1))
        return;
    m_main = CFTPSettingsLogic::Store(m_main, Input(m_mainPage));
    // A device without a second server keeps its second block as it came.
    if (m_hasSecond)
        m_second = CFTPSettingsLogic::Store(m_second, Input(m_secondPage));
    accept();
}

void CFTPSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
