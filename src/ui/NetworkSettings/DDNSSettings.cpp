#include "DDNSSettings.h"
#include "ui_DlgDDNSSettings.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QKeyEvent>

using namespace Vantic;

CDDNSSettings::CDDNSSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgDDNSSettings>())
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(360, 340);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CDDNSSettings::SlotSettings);

    f.m_plineEdit_ServerName->setValidator(new CRegExpValidator(
        static_cast<int>(DdnsRecord::kServerBytes), f.m_plineEdit_ServerName));
    f.m_plineEdit_Domain->setValidator(
        new CRegExpValidator(static_cast<int>(DdnsRecord::kDomainBytes), f.m_plineEdit_Domain));
    f.m_plineEdit_UserName->setValidator(new CRegExpValidator(
        static_cast<int>(DdnsRecord::kUserNameBytes), f.m_plineEdit_UserName));
    f.m_plineEdit_Password->setMaxLength(static_cast<int>(DdnsRecord::kPasswordBytes));

    connect(f.m_pcomboBox_Protocol, &QComboBox::currentIndexChanged, this,
            &CDDNSSettings::GetDDNSIndex);
    connect(f.m_pcheckBox_EnableDDNS, &QCheckBox::stateChanged, this, &CDDNSSettings::SetAllState);
    connect(f.m_pBtnStatus, &QPushButton::clicked, this, &CDDNSSettings::ShowStatus);

    f.m_plabelPort->hide();
    f.m_plineEdit_Port->hide();
    f.m_plineEdit_Port->setEnabled(false);
}

void CDDNSSettings::SetUserID(int userID)
{
    m_userID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
}

CDDNSSettings::~CDDNSSettings() = default;

void CDDNSSettings::SetHostTypeList(const std::vector<std::int32_t>& types)
{
    m_hostTypes = types;
}

void CDDNSSettings::SetBlock(const ConfigBlock<DdnsRecord::kBytes>& block)
{
    m_logic.SetBlock(block);
}

void CDDNSSettings::ShowDDNSInfo()
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    {
        // The list is refilled in one go; the stored type's entry is shown below.
        const QSignalBlocker blocker(f.m_pcomboBox_Protocol);
        f.m_pcomboBox_Protocol->clear();
        for (int type : CDDNSSettingsLogic::OfferedTypes(m_deviceType, m_useHostTypes, m_hostTypes))
            f.m_pcomboBox_Protocol->addItem(tr(CDDNSSettingsLogic::TypeName(type)), type);
        f.m_pcomboBox_Protocol->setCurrentIndex(-1);
    }
    f.m_pcheckBox_EnableDDNS->setChecked(m_logic.Enabled());
    m_currentType = m_logic.StoredType();
    ShowServerEntry(m_currentType);
    const int index = f.m_pcomboBox_Protocol->findData(m_currentType);
    if (index >= 0)
        f.m_pcomboBox_Protocol->setCurrentIndex(index);
    SetControlsEnabled(m_logic.Enabled());
}

void CDDNSSettings::GetDDNSIndex(int index)
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    // No current item: the stored type stays, with its entry.
    m_currentType = index >= 0 ? f.m_pcomboBox_Protocol->itemData(index).toInt()
                               : m_logic.StoredType();
    ShowServerEntry(m_currentType);
    f.m_plineEdit_Domain->setToolTip(QString());
}

void CDDNSSettings::ShowServerEntry(int type)
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    if (type >= 0 && type < static_cast<int>(DdnsRecord::kEntryCount)) {
        const CDDNSSettingsLogic::tagEntry entry = m_logic.Entry(type);
        f.m_plineEdit_ServerName->setText(entry.server);
        f.m_plineEdit_Port->setText(QString::number(entry.port));
        f.m_plineEdit_UserName->setText(entry.userName);
        f.m_plineEdit_Password->setText(entry.password);
        f.m_plineEdit_Domain->setText(entry.domain);
    }
    f.m_pBtnStatus->setVisible(type == CDDNSSettingsLogic::kTypeOwn);
    f.m_pBtnStatus->setEnabled(m_userID >= 0 && !m_statusRunning);
    UpdateTypeFields();
}

void CDDNSSettings::UpdateTypeFields()
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    if (m_currentType < 0 || m_currentType > 3)
        return;
    f.m_plineEdit_ServerName->setEnabled(CDDNSSettingsLogic::EditsServer(m_currentType));
    f.m_plineEdit_Port->setEnabled(false);
    f.m_plineEdit_UserName->setEnabled(true);
    f.m_plineEdit_Password->setEnabled(true);
    f.m_plineEdit_Domain->setEnabled(CDDNSSettingsLogic::EditsDomain(m_currentType));
}

void CDDNSSettings::SetAllState()
{
    SetControlsEnabled(m_pForm->m_pcheckBox_EnableDDNS->isChecked());
}

void CDDNSSettings::SetControlsEnabled(bool enabled)
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    if (enabled) {
        f.m_pcomboBox_Protocol->setEnabled(true);
        UpdateTypeFields();
        return;
    }
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBox_Protocol),
                            static_cast<QWidget*>(f.m_plineEdit_ServerName),
                            static_cast<QWidget*>(f.m_plineEdit_Port),
                            static_cast<QWidget*>(f.m_plineEdit_UserName),
                            static_cast<QWidget*>(f.m_plineEdit_Password),
                            static_cast<QWidget*>(f.m_plineEdit_Domain)})
        widget->setEnabled(false);
}

void CDDNSSettings::SlotSettings()
{
    Ui_DlgDDNSSettings& f = *m_pForm;
    CDDNSSettingsLogic::tagInput input;
    input.enabled = f.m_pcheckBox_EnableDDNS->isChecked();
    const QVariant type = f.m_pcomboBox_Protocol->currentData();
    input.type = type.isValid() ? type.toInt() : -1;
    input.entry.server = f.m_plineEdit_ServerName->text();
    input.entry.userName = f.m_plineEdit_UserName->text();
    input.entry.password = f.m_plineEdit_Password->text();
    input.entry.domain = f.m_plineEdit_Domain->text();
    const CDDNSSettingsLogic::tagRefusal refusal = m_logic.Confirm(input);
    if (refusal.refused) {
        QLineEdit* pField = f.m_plineEdit_ServerName;
        pField->setFocus();
        CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
        return;
    }
    accept();
}

void CDDNSSettings::ShowStatus()
{
    if (m_userID < 0 || m_statusRunning)
        return;
    struct tagStatusRead
    {
        int result = -1;
        ConfigBlock<DdnsRecord::kBytes> block{};
    };
    m_statusRunning = true;
    m_pForm->m_pBtnStatus->setEnabled(false);
    CDeviceCallQueue::Of(this).Call(
            [](const CDeviceCallToken& call) {
                tagStatusRead read;
                read.result = CDeviceConfigAccess::Read(call.Login(), DeviceRecord::DDNS, 0,
                                                        read.block);
                return read;
            })
        .OnResult([this](const tagStatusRead& read) {
            m_statusRunning = false;
            m_pForm->m_pBtnStatus->setEnabled(true);
            const QString caption = tr("VelmarDDNS");
            if (read.result != 0)
                ShowMessageBox(caption, tr("Failed to read the DDNS status."), this);
            else if (CDDNSSettingsLogic::UpdateDone(read.block))
                ShowMessageBox(caption, tr("Update Success!"), this);
            else
                ShowMessageBox(caption, tr("DDNS is updating!"), this);
        })
        .OnEnd([this](DeviceCallEnd end) {
            // Cancel or time-out.
            m_statusRunning = false;
            m_pForm->m_pBtnStatus->setEnabled(true);
            if (end == DeviceCallEnd::TimedOut)
                ShowMessageBox(tr("VelmarDDNS"),
                               CDeviceCallQueue::WithEndText(tr("Failed to read the DDNS status."),
                                                             end),
                               this);
        })
        .Busy(tr("Reading the DDNS status..."))
        .BusyAtOnce()
        .Start();
}

void CDDNSSettings::keyPressEvent(QKeyEvent* event)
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
