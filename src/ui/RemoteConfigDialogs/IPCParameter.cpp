/*
 * Runs the dialog that adds an IP channel or changes one, editing a private copy of the channel
 * block. SetInput has to come before FillControls, which takes the block, protocol list and
 * abilities from the stored input. Choosing a channel that can select its network card also queues
 * a read of its adding method. Confirm collects the widgets into a form for CIPChannelEdit::Apply,
 * and the dialog accepts only when nothing is refused. A Confirm pressed during a read is parked
 * and run again by ReadEnded.
 */
#include "ui/RemoteConfigDialogs/IPCParameter.h"

#include "ui_IPCParameter.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "ui/ClientConfig/DeviceDeploymentSettings.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/Public/Utilities/TextUtil.h"


using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// Labels count from one while indexes count from zero: index 0 reads "IP Camera 01".
QString ChannelText(int index)
{
    return QCoreApplication::translate("CIPCParameter", "IP Camera ")
           + QString::asprintf("%02d", index + 1);
}

} // namespace

// The edit object starts with a zeroed block and no channels, so m_pEdit can be dereferenced even
// before SetInput replaces it.
CIPCParameter::CIPCParameter(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::IPCParameter>())
    , m_pEdit(std::make_unique<CIPChannelEdit>(CIPChannelEdit::Block{}, 0))
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(340, 360);
    ShowCloseBtn(true);
    Ui::IPCParameter& f = *m_pForm;
    f.m_plineEditAddr->setValidator(new CRegExpValidator(64, f.m_plineEditAddr));
    f.m_plineEditAddr->setMaxLength(15);
    f.m_plineEditPort->setValidator(new CIntValidator(1, 65535, f.m_plineEditPort));
    f.m_plineEditName->setValidator(new CRegExpValidator(32, f.m_plineEditName));
    f.m_plineEditChannelNO->setValidator(new CIntValidator(1, 64, f.m_plineEditChannelNO));
    f.m_plineEditPass->setText(m_context.Get<CDeviceDeploymentSettings>()->CameraPassword());
    // These rows belong to the server modes and the network card choice. FillControls does not
    // call ShowRows when adding, so the address mode selected first depends on them being hidden
    // here.
    for (QWidget* row : {static_cast<QWidget*>(f.labelServerAddr), static_cast<QWidget*>(f.lineEditServer),
                         static_cast<QWidget*>(f.labelDeviceName), static_cast<QWidget*>(f.lineEditDeviceName),
                         static_cast<QWidget*>(f.labelSerial), static_cast<QWidget*>(f.lineEditSerial),
                         static_cast<QWidget*>(f.labelDevDomain), static_cast<QWidget*>(f.lineEditDevDomain),
                         static_cast<QWidget*>(f.m_plabelNICType), static_cast<QWidget*>(f.m_pcomboBoxNICType)})
        row->hide();
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CIPCParameter::SlotSettings);
    connect(f.m_pcomboBoxMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::ModeChange);
    connect(f.m_pcomboBoxChannel, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::OnChannelChanged);
    connect(f.m_pcomboBoxNICType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCParameter::OnNICTypeChanged);
}

CIPCParameter::~CIPCParameter() = default;

QString CIPCParameter::DdnsServer(int versionType)
{
    return versionType == 0 ? QStringLiteral("www.qxddns.cn") : QStringLiteral("www.qxddns.com");
}

// For a change the index is fixed from here on. For an add it stays -1 until SlotSettings has
// written a channel, so ChannelIndex means nothing before the dialog is accepted.
void CIPCParameter::SetInput(const tagIPCParameterInput& input)
{
    m_input = input;
    CDeviceCallQueue::Of(this).SetLogin(input.userID);
    m_pEdit = std::make_unique<CIPChannelEdit>(input.block, input.maxChannels);
    m_index = input.modify ? input.index : -1;
}

int CIPCParameter::Mode() const
{
    return m_pForm->m_pcomboBoxMode->currentData().toInt();
}

void CIPCParameter::SetRowVisible(QWidget* label, QWidget* field, bool visible)
{
    label->setVisible(visible);
    field->setVisible(visible);
}

void CIPCParameter::ShowRows(int mode)
{
    Ui::IPCParameter& f = *m_pForm;
    SetRowVisible(f.m_plabel_Addr, f.m_plineEditAddr, mode == 0 || mode == 1);
    SetRowVisible(f.labelServerAddr, f.lineEditServer, mode == 2 || mode == 3);
    SetRowVisible(f.labelDeviceName, f.lineEditDeviceName, mode == 2);
    SetRowVisible(f.labelSerial, f.lineEditSerial, mode == 2);
    SetRowVisible(f.labelDevDomain, f.lineEditDevDomain, mode == 3);
}

void CIPCParameter::ShowValues(const tagIPChannelForm& form)
{
    Ui::IPCParameter& f = *m_pForm;
    if (form.mode == 0 || form.mode == 1) {
        f.m_plineEditAddr->setText(form.address);
    } else {
        f.lineEditServer->setText(form.server);
        f.lineEditDeviceName->setText(form.deviceName);
        f.lineEditSerial->setText(form.serial);
        f.lineEditDevDomain->setText(form.devDomain);
    }
    f.m_plineEditPort->setText(form.port);
    f.m_plineEditName->setText(form.user);
    f.m_plineEditPass->setText(form.password);
    f.m_plineEditChannelNO->setText(form.channelNo);
}

// Meant to run once after SetInput, since items are appended to the boxes without clearing them.
// An add lists the free channels and leaves the text fields alone; a change lists its one channel,
// locked, and loads the stored values.
void CIPCParameter::FillControls()
{
    Ui::IPCParameter& f = *m_pForm;
    const bool servers = m_input.typeCode == kTypeWithServers;
    {
        // Adding the first item moves the current index from -1 to 0, which would run ModeChange
        // in the middle of filling.
        const QSignalBlocker block(f.m_pcomboBoxMode);
        f.m_pcomboBoxMode->addItem(tr("IP Address"), 0);
        f.m_pcomboBoxMode->addItem(tr("Domain Name"), 1);
        if (servers) {
            f.m_pcomboBoxMode->addItem(tr("IP Server"), 2);
            f.m_pcomboBoxMode->addItem(tr("QXDDNS"), 3);
        }
    }
    SetRowVisible(f.m_plabelManufacturer, f.m_pcomboBoxManufacturer, !servers);
    const std::uint8_t* protocols = m_input.protocols.data();
    // The count comes from the input block, so it is capped at the entries the block can hold; a
    // larger one would make the loop read past the end.
    const int count = int(std::min<std::uint32_t>(U32(protocols, IPCProtocols::kCount),
                                                   IPCProtocols::kMaxEntries));
    for (int i = 0; i < count; ++i) {
        const std::size_t at = IPCProtocols::kEntries + IPCProtocols::kEntryBytes * std::size_t(i);
        f.m_pcomboBoxManufacturer->addItem(
            ToQString(Text(protocols, at + IPCProtocols::kEntryName, 16).c_str()), i);
        // addItem has already put the row number under Qt::UserRole, and this call replaces it
        // with the protocol number. That number is what SlotSettings reads back and what the
        // findData lookup below matches.
        f.m_pcomboBoxManufacturer->setItemData(i, U32(protocols, at + IPCProtocols::kEntryNumber),
                                               Qt::UserRole);
    }
    if (!m_input.modify) {
        {
            // Signals stay blocked so that the channel handler runs once, through the explicit
            // call below. With no free channel that call gets -1 and just hides the network card
            // row.
            const QSignalBlocker block(f.m_pcomboBoxChannel);
            for (int index : m_pEdit->FreeChannels())
                f.m_pcomboBoxChannel->addItem(ChannelText(index), index);
        }
        f.m_pcomboBoxChannel->setEnabled(true);
        f.m_pcomboBoxManufacturer->setCurrentIndex(0);
        OnChannelChanged(f.m_pcomboBoxChannel->currentIndex());
        return;
    }
    {
        const QSignalBlocker block(f.m_pcomboBoxChannel);
        f.m_pcomboBoxChannel->addItem(ChannelText(m_index), m_index);
    }
    f.m_pcomboBoxChannel->setEnabled(false);
    const int mode = m_pEdit->StoredMode(m_index);
    {
        const QSignalBlocker block(f.m_pcomboBoxMode);
        // Server modes are listed only for the type that offers them. Without them, stored mode 2
        // makes findData return -1 and max picks row 0, the IP address mode; hence the code below
        // asks Mode() again.
        f.m_pcomboBoxMode->setCurrentIndex(std::max(0, f.m_pcomboBoxMode->findData(mode)));
    }
    ShowRows(Mode());
    // The limits must be set before ShowValues, because a QLineEdit cuts text to the maximum
    // length in force: a stored domain name would lose everything after 15 characters.
    f.m_plineEditAddr->setMaxLength(Mode() == 1 ? 64 : 15);
    f.lineEditServer->setMaxLength(Mode() == 3 ? 64 : 16);
    const tagIPChannelForm stored = m_pEdit->Stored(m_index, Mode());
    ShowValues(stored);
    if (!servers) {
        const int device = m_pEdit->DeviceIndexOf(m_index);
        if (device >= 0) {
            const int type = U8(m_pEdit->Data().data(), IPParams::Device(device) + IPDevice::kProtocol);
            const int at = f.m_pcomboBoxManufacturer->findData(type, Qt::UserRole);
            if (at >= 0)
                f.m_pcomboBoxManufacturer->setCurrentIndex(at);
        }
    }
    OnChannelChanged(0);
}

// An add starts each mode from its own default port and a blank or preset address. For a change,
// the address modes reload just the address, the stored server mode reloads all its values, and
// the other server mode gets defaults, with user name and password left as typed.
void CIPCParameter::ModeChange()
{
    Ui::IPCParameter& f = *m_pForm;
    const int mode = Mode();
    ShowRows(mode);
    f.m_plineEditAddr->setMaxLength(mode == 1 ? 64 : 15);
    f.lineEditServer->setMaxLength(mode == 3 ? 64 : 16);
    const QString ddns = DdnsServer(m_context.Languages()->GetVersionType());
    if (!m_input.modify) {
        switch (mode) {
        case 0:
        case 1:
            f.m_plineEditPort->setText(QStringLiteral("8000"));
            f.m_plineEditAddr->clear();
            break;
        case 2:
            f.m_plineEditPort->setText(QStringLiteral("7071"));
            f.lineEditServer->clear();
            break;
        default:
            f.m_plineEditPort->setText(QStringLiteral("80"));
            f.lineEditServer->setText(ddns);
            break;
        }
        return;
    }
    const int stored = m_pEdit->StoredMode(m_index);
    const tagIPChannelForm values = m_pEdit->Stored(m_index, mode);
    if (mode == 0 || mode == 1) {
        f.m_plineEditAddr->setText(values.address);
        return;
    }
    if (mode == stored) {
        ShowValues(values);
        return;
    }
    if (mode == 2) {
        f.lineEditServer->clear();
        f.m_plineEditPort->setText(QStringLiteral("7071"));
        f.lineEditDeviceName->clear();
        f.lineEditSerial->clear();
    } else {
        f.lineEditServer->setText(ddns);
        f.m_plineEditPort->setText(QStringLiteral("80"));
        f.lineEditDevDomain->clear();
    }
}

void CIPCParameter::OnChannelChanged(int index)
{
    Ui::IPCParameter& f = *m_pForm;
    // Cleared first, so that after an early return SlotSettings cannot write a method into the
    // record of a previously chosen channel, which m_pAddMode may still point to.
    m_addModeOffered = false;
    if (!m_input.nicSelect || index < 0) {
        SetRowVisible(f.m_plabelNICType, f.m_pcomboBoxNICType, false);
        return;
    }
    // Abilities are keyed by channel number, not index: with firstChannel 33, the item for index 2
    // looks up channel 35.
    const int number = f.m_pcomboBoxChannel->itemData(index).toInt() + m_input.firstChannel;
    if (m_input.pAbilities == nullptr)
        return;
    const auto found = m_input.pAbilities->find(number);
    if (found == m_input.pAbilities->end())
        return;
    if (!found->second.chanNICConfig.NICSelect) {
        SetRowVisible(f.m_plabelNICType, f.m_pcomboBoxNICType, false);
        return;
    }
    {
        // Names other than the two below get no item. Signals are blocked because clearing and
        // refilling would call OnNICTypeChanged with passing indexes; ShowAddMode applies the
        // final one.
        const QSignalBlocker block(f.m_pcomboBoxNICType);
        f.m_pcomboBoxNICType->clear();
        for (const std::string& name : found->second.chanNICConfig.NICType.options) {
            if (name == "poe0")
                f.m_pcomboBoxNICType->addItem(tr("Plug-and-Play"), 0);
            else if (name == "eth0")
                f.m_pcomboBoxNICType->addItem(tr("Manual"), 1);
        }
    }
    SetRowVisible(f.m_plabelNICType, f.m_pcomboBoxNICType, true);
    m_addModeOffered = true;
    if (m_addModes.count(number) != 0) {
        ShowAddMode(number);
        return;
    }
    // The channel's adding method comes from the device; a failed read leaves it zero.
    m_addModes[number] = AddMode{};
    // The pointer stays valid while records for other channels are added, because std::map does
    // not move its elements. The entry also marks the channel as asked for, so returning to it
    // starts no second read.
    m_pAddMode = &m_addModes[number];
    ShowAddMode(number);
    ++m_reading;
    // The call captures only the channel number and takes the login from the token, so it touches
    // no dialog members. A failed Read clears the record and still arrives through OnResult,
    // without a failure text.
    CDeviceCallQueue::Of(this)
        .Call([number](const CDeviceCallToken& call) {
            AddMode record{};
            if (CDeviceConfigAccess::Read(call.Login(), DeviceRecord::ChannelNic, number, record)
                != 0)
                record.fill(0);
            return record;
        })
        .Beside()
        .OnResult([this, number](const AddMode& record) {
            m_addModes[number] = record;
            ReadEnded(number);
        })
        .OnEnd([this, number](DeviceCallEnd end) {
            ReadEnded(number, CDeviceCallQueue::EndText(end));
        })
        .Start();
}

// The user may have chosen another channel since the read began, so the view is refreshed only if
// this one is still selected. A parked Confirm goes ahead once the last read is in.
void CIPCParameter::ReadEnded(int number, const QString& failure)
{
    --m_reading;
    if (m_pForm->m_pcomboBoxChannel->currentData().toInt() + m_input.firstChannel == number)
        ShowAddMode(number);
    if (m_pConfirmWait == nullptr || m_reading > 0)
        return;
    EndWaitToConfirm();
    // A read without an answer leaves the method unknown: the operator decides again.
    if (!failure.isEmpty()) {
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->ShowInformation(
                tr("The adding method could not be read from the device.") + " " + failure, this);
        return;
    }
    SlotSettings();
}

void CIPCParameter::WaitToConfirm()
{
    if (m_pConfirmWait != nullptr)
        return;
    m_pConfirmWait = OpenBusyView(this, tr("Reading..."), true);
    // Cancel gives up the Confirm, not the read.
    connect(m_pConfirmWait, &QDialog::rejected, this, &CIPCParameter::EndWaitToConfirm);
}

void CIPCParameter::EndWaitToConfirm()
{
    if (m_pConfirmWait == nullptr)
        return;
    ChaseDialog* pView = m_pConfirmWait;
    // Cleared before close(), because closing a dialog can emit rejected, which is connected to
    // this very method; the second entry then finds null and returns.
    m_pConfirmWait = nullptr;
    pView->close();
    pView->deleteLater();
}

// Selecting a different row emits the change signal, which runs OnNICTypeChanged. If the row is
// already right, or the method has no item, no signal comes, so the handler is called directly to
// bring the fields in line.
void CIPCParameter::ShowAddMode(int number)
{
    m_pAddMode = &m_addModes[number];
    QComboBox* box = m_pForm->m_pcomboBoxNICType;
    const int at = box->findData(int(U8(m_pAddMode->data(), ChannelAddMode::kMethod)));
    if (at >= 0 && at != box->currentIndex())
        box->setCurrentIndex(at);
    else
        OnNICTypeChanged(box->currentIndex());
}

void CIPCParameter::OnNICTypeChanged(int index)
{
    if (!m_input.nicSelect)
        return;
    Ui::IPCParameter& f = *m_pForm;
    // Value 0 is Plug-and-Play, which locks the fields below; 1 is Manual, which opens them. An
    // index of -1 also converts to 0 and locks them.
    const bool manual = f.m_pcomboBoxNICType->itemData(index).toInt() != 0;
    for (QWidget* field : {static_cast<QWidget*>(f.m_pcomboBoxMode), static_cast<QWidget*>(f.m_plineEditAddr),
                           static_cast<QWidget*>(f.m_plineEditPort), static_cast<QWidget*>(f.m_plineEditName),
                           static_cast<QWidget*>(f.m_plineEditPass), static_cast<QWidget*>(f.m_plineEditChannelNO),
                           static_cast<QWidget*>(f.m_pcomboBoxManufacturer)})
        field->setEnabled(manual);
}

void CIPCParameter::SlotSettings()
{
    Ui::IPCParameter& f = *m_pForm;
    // The adding method is still on its way: Confirm waits for it.
    if (m_reading > 0) {
        WaitToConfirm();
        return;
    }
    tagIPChannelForm form;
    form.mode = Mode();
    form.address = f.m_plineEditAddr->text();
    form.server = f.lineEditServer->text();
    form.port = f.m_plineEditPort->text();
    form.deviceName = f.lineEditDeviceName->text();
    form.serial = f.lineEditSerial->text();
    form.devDomain = f.lineEditDevDomain->text();
    form.user = f.m_plineEditName->text();
    form.password = f.m_plineEditPass->text();
    form.channelNo = f.m_plineEditChannelNO->text();
    form.protocolType = f.m_pcomboBoxManufacturer->currentData(Qt::UserRole).toInt();

    // An add with no free channel left passes -1, which Apply answers with a notice instead of
    // writing.
    const int index = m_input.modify ? m_index
                      : f.m_pcomboBoxChannel->count() > 0
                          ? f.m_pcomboBoxChannel->currentData().toInt()
                          : -1;
    const CIPChannelEdit::Refusal refusal = m_pEdit->Apply(form, !m_input.modify, index);
    QWidget* field = nullptr;
    switch (refusal.field) {
    case CIPChannelEdit::Field::None:
        break;
    case CIPChannelEdit::Field::Address: field = f.m_plineEditAddr; break;
    case CIPChannelEdit::Field::Port: field = f.m_plineEditPort; break;
    case CIPChannelEdit::Field::User: field = f.m_plineEditName; break;
    case CIPChannelEdit::Field::Password: field = f.m_plineEditPass; break;
    case CIPChannelEdit::Field::ChannelNo: field = f.m_plineEditChannelNO; break;
    case CIPChannelEdit::Field::Serial: field = f.lineEditSerial; break;
    case CIPChannelEdit::Field::DevDomain: field = f.lineEditDevDomain; break;
    case CIPChannelEdit::Field::Notice:
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->ShowInformation(refusal.text, this);
        return;
    }
    if (field != nullptr) {
        if (refusal.field != CIPChannelEdit::Field::DevDomain)
            field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.text, field);
        return;
    }
    // The adding method counts only once the channel is written.
    if (m_input.nicSelect && m_addModeOffered && m_pAddMode != nullptr) {
        // m_pAddMode points into m_addModes, so the edited byte is what CurrentAddMode returns.
        // The flag is raised only for a real difference: with 0 stored and Manual chosen, 1 is
        // written.
        const int method = f.m_pcomboBoxNICType->currentData().toInt();
        if (f.m_pcomboBoxNICType->currentIndex() >= 0
            && method != U8(m_pAddMode->data(), ChannelAddMode::kMethod)) {
            SetU8(m_pAddMode->data(), ChannelAddMode::kMethod, std::uint8_t(method));
            m_addModeChanged = true;
        }
    }
    m_index = index;
    accept();
}
