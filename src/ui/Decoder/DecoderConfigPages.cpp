// The decoder configuration's pages, each page's controls from and into the working
// records, and the dialogs its pages open (schedules, alarm linkage, users, NTP, DDNS, DNS
// and alarm host). None of them talks to the decoder: changes stay in the working records
// until a save.
#include "DecoderConfig.h"

#include "DecoderConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/UiCommon.h"
#include "ui/RemoteConfigDialogs/DeviceScheduleConvert.h"
#include "ui/NetworkSettings/DDNSSettings.h"
#include "ui/NetworkSettings/NTPSettings.h"
#include "ui/NetworkSettings/NetAdvanceSettings.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/AlarmAction.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"
#include "ui/ConfigPages/RemoteUserPage.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <QSignalBlocker>

#include <cstring>

using Logic = CDecoderConfigLogic;
using Page = Logic::Page;
using Port = Logic::Port;
using Vantic::CurrentChoice;
using Vantic::SelectChoice;

namespace {

// Goes both to ScheduleTemplateNames and to ScheduleWidget. The two must get the same kind, or the
// name shown on the page could come from other templates than those the editor offers.
constexpr int kScheduleKind = 258;

} // namespace

void CDecoderConfig::ConnectPages()
{
    connect(CloseButton(), &QPushButton::clicked, this, &CDecoderConfig::OnClose);
    // Closing is left to OnClose, connected above, and not to the button itself.
    SetCloseBtnCloses(false);
    connect(Form().m_pSaveBtn, &QPushButton::clicked, this, &CDecoderConfig::ClickSaveBtn);
}

// A decoder without a number shows an empty field. That empty text reaches the record only if the
// field is enabled when SetDeviceInfo_General collects the page.
void CDecoderConfig::ShowDeviceInfo_General()
{
    CDecoderConfigUi& ui = Form();
    const Logic::GeneralValues values = m_logic.General();
    ui.m_plineEdit_DeviceName->setText(values.name);
    ui.m_plineEdit_DeviceNumber->setText(values.number.value_or(QString()));
}

void CDecoderConfig::SetDeviceInfo_General()
{
    CDecoderConfigUi& ui = Form();
    Logic::GeneralValues values;
    values.name = ui.m_plineEdit_DeviceName->text();
    // A locked field keeps the decoder's value.
    if (ui.m_plineEdit_DeviceNumber->isEnabled())
        values.number = ui.m_plineEdit_DeviceNumber->text();
    // With the number field disabled, values.number has no value and SetGeneral keeps the stored
    // number; an enabled but empty field hands over an empty text instead.
    m_logic.SetGeneral(values);
}

void CDecoderConfig::ShowDeviceInfo_Network()
{
    CDecoderConfigUi& ui = Form();
    const Logic::NetworkValues network = m_logic.Network();
    // The hiding also matters for the way back: SetDeviceInfo_Network takes a hidden box as no
    // value. For device type 201 the box is hidden, obtainAuto stays empty and the stored setting
    // is kept. Nothing here shows the box again.
    if (!network.obtainAutoOffered || m_logic.IsMultiInterface())
        ui.m_pcheckBox_ObtainAuto->hide();
    SelectChoice(ui.m_pcomboBox_NICType, network.nicType);
    ui.m_plineEdit_IPAddress->setText(network.address);
    // A missing value shows as unticked.
    ui.m_pcheckBox_ObtainAuto->setChecked(network.obtainAuto.value_or(false));
    ui.m_plineEdit_DevicePort->setText(network.port);
    ui.m_plineEdit_Mask->setText(network.mask);
    ui.m_plineEdit_Gateway->setText(network.gateway);
    ui.m_plineEdit_MAC->setText(network.mac);
}

void CDecoderConfig::SetDeviceInfo_Network()
{
    CDecoderConfigUi& ui = Form();
    Logic::NetworkValues values;
    // A disabled list gives no value, so the stored interface type stays.
    if (ui.m_pcomboBox_NICType->isEnabled())
        values.nicType = CurrentChoice(ui.m_pcomboBox_NICType);
    values.address = ui.m_plineEdit_IPAddress->text();
    // isHidden asks whether the box itself was hidden. isVisible would not do: it is also false
    // while another page is in front, and a change made here would then be lost when the values
    // are collected.
    if (!ui.m_pcheckBox_ObtainAuto->isHidden())
        values.obtainAuto = ui.m_pcheckBox_ObtainAuto->isChecked();
    values.port = ui.m_plineEdit_DevicePort->text();
    values.mask = ui.m_plineEdit_Mask->text();
    values.gateway = ui.m_plineEdit_Gateway->text();
    // The MAC address is left out, as it is shown only. This call also carries the DNS servers and
    // alarm host from the advanced dialog into the network record, so it is needed even when no
    // field on the page was touched.
    m_logic.SetNetwork(values);
}

void CDecoderConfig::ShowDeviceInfo_Other()
{
    CDecoderConfigUi& ui = Form();
    const Logic::SerialValues serial = m_logic.Serial();
    SelectChoice(ui.m_pcomboBox_bps, serial.baudRate);
    SelectChoice(ui.m_pcomboBox_Databits, serial.dataBits);
    SelectChoice(ui.m_pcomboBox_Stopbits, serial.stopBits);
    SelectChoice(ui.m_pcomboBox_Parity, serial.parity);
    SelectChoice(ui.m_pcomboBox_FlowControl, serial.flowControl);
    SelectChoice(ui.m_pcomboBox_Model, serial.workingMode);
}

// A list without a current entry gives no value, and SetSerial keeps the stored code for it.
void CDecoderConfig::SetDeviceInfo_Other()
{
    CDecoderConfigUi& ui = Form();
    Logic::SerialValues values;
    values.baudRate = CurrentChoice(ui.m_pcomboBox_bps);
    values.dataBits = CurrentChoice(ui.m_pcomboBox_Databits);
    values.stopBits = CurrentChoice(ui.m_pcomboBox_Stopbits);
    values.parity = CurrentChoice(ui.m_pcomboBox_Parity);
    values.flowControl = CurrentChoice(ui.m_pcomboBox_FlowControl);
    values.workingMode = CurrentChoice(ui.m_pcomboBox_Model);
    m_logic.SetSerial(values);
}

// ---- Alarm ----

void CDecoderConfig::ShowDeviceInfo_Alarm()
{
    CDecoderConfigUi& ui = Form();
    {
        // Filling the lists is no switching of entries.
        const QSignalBlocker blockIn(ui.m_pcomboBox_AlarmIn);
        // Without the blockers, clear() and the first addItem() would each change the current
        // index and run GetAlarmIn or GetAlarmOut, which write the fields still on screen into the
        // records before showing the next entry.
        const QSignalBlocker blockOut(ui.m_pcomboBox_AlarmOut);
        ui.m_pcomboBox_AlarmIn->clear();
        // Each item carries its block number, since rows and blocks differ: with four local inputs
        // listed and IP entry 0 after them, row 4 stands for block 32.
        for (const CDecoderConfigLogic::PortEntry& entry : m_logic.AlarmInputs())
            ui.m_pcomboBox_AlarmIn->addItem(entry.label, entry.block);
        ui.m_pcomboBox_AlarmOut->clear();
        for (const CDecoderConfigLogic::PortEntry& entry : m_logic.AlarmOutputs())
            ui.m_pcomboBox_AlarmOut->addItem(entry.label, entry.block);
        // Set by hand so that the first entry is chosen whenever there is one; -1 leaves an empty
        // list without a choice.
        ui.m_pcomboBox_AlarmIn->setCurrentIndex(ui.m_pcomboBox_AlarmIn->count() > 0 ? 0 : -1);
        ui.m_pcomboBox_AlarmOut->setCurrentIndex(ui.m_pcomboBox_AlarmOut->count() > 0 ? 0 : -1);
    }
    // The signals were blocked, so the chosen blocks are taken over here. Both members must be set
    // before the two calls below, which find the schedule through them. An empty list falls back
    // to block 0.
    m_alarmIn = CurrentChoice(ui.m_pcomboBox_AlarmIn).value_or(0);
    m_alarmOut = CurrentChoice(ui.m_pcomboBox_AlarmOut).value_or(0);
    ShowAlarmInAction(m_alarmIn);
    ShowAlarmOutAction(m_alarmOut);
    // Without its records the page has nothing to edit.
    ui.m_pcomboBox_AlarmIn->setEnabled(m_logic.Blocks().alarmInputs.valid);
    ui.m_pcomboBox_AlarmOut->setEnabled(m_logic.Blocks().alarmOutputs.valid);
}

// Fills the input's fields from the working record. The caller sets m_alarmIn to the same block
// first, because ShowScheduleName goes by the member and not by this argument.
void CDecoderConfig::ShowAlarmInAction(int block)
{
    if (block < 0)
        return;
    CDecoderConfigUi& ui = Form();
    const CDecoderConfigLogic::AlarmInValues values = m_logic.AlarmIn(block);
    ui.m_plineEdit_AlarmInIP->setText(values.source);
    ui.m_plineEdit_AlarmInName->setText(values.name);
    SelectChoice(ui.m_pcomboBox_AlarmInStatus, values.type);
    ui.m_pcheckBox_AlarmInEnable->setChecked(values.enabled);
    // Called directly, because setChecked sends no signal when the box already had that state, and
    // the two controls would keep the state of the former entry.
    SetAlarmInState();
    ShowScheduleName(Port::Input);
}

// As for inputs, m_alarmOut must already be this block, or the schedule name would belong to
// another output.
void CDecoderConfig::ShowAlarmOutAction(int block)
{
    if (block < 0)
        return;
    CDecoderConfigUi& ui = Form();
    const CDecoderConfigLogic::AlarmOutValues values = m_logic.AlarmOut(block);
    ui.m_plineEdit_AlarmOutIP->setText(values.source);
    SelectChoice(ui.m_pcomboBox_AlarmOutDelay, values.delay);
    ShowScheduleName(Port::Output);
}

void CDecoderConfig::SetDeviceInfo_AlarmIn()
{
    CDecoderConfigUi& ui = Form();
    Logic::AlarmInValues values;
    values.name = ui.m_plineEdit_AlarmInName->text();
    values.type = CurrentChoice(ui.m_pcomboBox_AlarmInStatus);
    values.enabled = ui.m_pcheckBox_AlarmInEnable->isChecked();
    // Stores under m_alarmIn and not under the list's current row: when GetAlarmIn calls this, the
    // list has already moved on while the fields still show the former input. The schedule and the
    // linkage are not collected here, as their dialogs store them directly.
    m_logic.SetAlarmIn(m_alarmIn, values);
}

void CDecoderConfig::SetDeviceInfo_AlarmOut()
{
    Logic::AlarmOutValues values;
    values.delay = CurrentChoice(Form().m_pcomboBox_AlarmOutDelay);
    // A delay list without a current entry leaves the stored delay alone.
    m_logic.SetAlarmOut(m_alarmOut, values);
}

void CDecoderConfig::GetAlarmIn(int row)
{
    // Before the page is read, its fields hold nothing from the decoder, and storing them would
    // put empty values into the records.
    if (!m_logic.IsPageRead(Page::DECODER_PAGE_ALARM))
        return;
    // The order matters: store, switch, show. Going from block 0 to block 33, the fields go into
    // block 0, m_alarmIn becomes 33, then block 33 is shown. Switching first would write input 0's
    // name into block 33.
    SetDeviceInfo_AlarmIn();
    // Row -1, sent when the list loses its current entry, has no item data and gives block 0.
    m_alarmIn = Form().m_pcomboBox_AlarmIn->itemData(row).isValid()
                    ? Form().m_pcomboBox_AlarmIn->itemData(row).toInt()
                    : 0;
    ShowAlarmInAction(m_alarmIn);
}

void CDecoderConfig::GetAlarmOut(int row)
{
    if (!m_logic.IsPageRead(Page::DECODER_PAGE_ALARM))
        return;
    // Same order as for inputs: the shown delay belongs to the former output and must be stored
    // before m_alarmOut changes.
    SetDeviceInfo_AlarmOut();
    m_alarmOut = Form().m_pcomboBox_AlarmOut->itemData(row).isValid()
                     ? Form().m_pcomboBox_AlarmOut->itemData(row).toInt()
                     : 0;
    ShowAlarmOutAction(m_alarmOut);
}

// Only locks or frees the two controls. A disabled input keeps its schedule and linkage in the
// record, so ticking the box again brings back the same settings.
void CDecoderConfig::SetAlarmInState()
{
    CDecoderConfigUi& ui = Form();
    const bool on = ui.m_pcheckBox_AlarmInEnable->isChecked();
    ui.m_pComboboxAlarmInSchedule->setEnabled(on);
    ui.m_ppushButton_AlarmInActionSet->setEnabled(on);
}

void CDecoderConfig::ShowScheduleName(Port port)
{
    const int block = port == Port::Input ? m_alarmIn : m_alarmOut;
    // The template's name as the editor shows it (the operator may have renamed it).
    ScheduleTemplateNames names(m_context.ScheduleTemplates(), kScheduleKind);
    // The segment limit is set before NameOf is asked, and EditSchedule gives its editor the same
    // limit for the same device types. The two places must stay alike, so that page and editor
    // judge a schedule by the same rule. Without the ability module the default limit stays.
    const auto* pTypes = m_context.Module<Vantic::CDeviceTypeAbility>();
    if (pTypes != nullptr && pTypes->IsIPCType(m_logic.DeviceType()))
        names.SetMaxSegmentCount(4);
    // The name is worked out from the schedule in the working record, so it also fits a schedule
    // that was just read from the decoder.
    const QString name = names.NameOf(m_logic.AlarmSchedule(port, block));
    QComboBox* pField = port == Port::Input
                            ? static_cast<QComboBox*>(Form().m_pComboboxAlarmInSchedule)
                            : static_cast<QComboBox*>(Form().m_pComboboxAlarmOutSchedule);
    // The field holds a single item, the name, and is never read back: the schedule itself lives
    // in the record.
    pField->clear();
    pField->addItem(name);
    // A template's name can be the operator's own text, and Qt draws a tooltip that looks like
    // markup as rich text, hence the conversion.
    pField->setToolTip(UiToolkit::PlainToolTip(name));
}

void CDecoderConfig::EditSchedule(Port port)
{
    const bool read = port == Port::Input ? m_logic.Blocks().alarmInputs.valid
                                          : m_logic.Blocks().alarmOutputs.valid;
    // A port set that was never read is never written either, so an edit made here would be lost.
    if (!read)
        return;
    const int block = port == Port::Input ? m_alarmIn : m_alarmOut;
    ScheduleWidget editor(m_context.ScheduleTemplates(), kScheduleKind, this);
    const auto* pTypes = m_context.Module<Vantic::CDeviceTypeAbility>();
    if (pTypes != nullptr && pTypes->IsIPCType(m_logic.DeviceType()))
        editor.SetMaxSegmentCount(4);
    editor.SetSchedule(m_logic.AlarmSchedule(port, block));
    // Cancelling leaves both the record and the shown name as they were.
    if (editor.exec() != QDialog::Accepted)
        return;
    // The schedule goes straight into the working record. SetDeviceInfo_AlarmIn and
    // SetDeviceInfo_AlarmOut do not collect it, so leaving this out would drop the edit.
    m_logic.SetAlarmSchedule(port, block, editor.GetSchedule());
    const QString name = editor.GetCheckedTemplateName();
    QComboBox* pField = port == Port::Input
                            ? static_cast<QComboBox*>(Form().m_pComboboxAlarmInSchedule)
                            : static_cast<QComboBox*>(Form().m_pComboboxAlarmOutSchedule);
    pField->clear();
    pField->addItem(name);
    pField->setToolTip(UiToolkit::PlainToolTip(name));
}

void CDecoderConfig::OnShowAlarmInSchedule()
{
    EditSchedule(Port::Input);
}

void CDecoderConfig::OnShowAlarmOutSchedule()
{
    EditSchedule(Port::Output);
}

void CDecoderConfig::ShowAlarmInActionDlg()
{
    if (!m_logic.Blocks().alarmInputs.valid)
        return;
    // The dialog edits the record as the page shows it.
    SetDeviceInfo_AlarmIn();
    // Two of the sources are plain pointers into the working records, which Blocks() returns by
    // reference. The records must therefore not be replaced or resized while the dialog runs. A
    // table that is missing leaves its pointer at the default.
    CAlarmActionEdit::Sources sources;
    sources.analogCount = m_logic.AnalogCount();
    if (!m_logic.Blocks().alarmOutputs.work.ipTable.empty())
        sources.ipAlarmOut = m_logic.Blocks().alarmOutputs.work.ipTable.data();
    sources.outputExists = m_logic.OutputsPresent();
    // A decoder keeps only the older IP-channel record: its links name the IP cameras.
    if (m_logic.Blocks().ipParameters.valid)
        sources.ipParamsV31 = m_logic.Blocks().ipParameters.work.data();
    CAlarmAction dialog(this);
    dialog.SetTitle(tr("Alarm In Action Settings"));
    // The dialog gets a copy of the input's block. Cancelling drops the linkage edits, but the
    // page's own fields, stored just above, stay in the working record.
    dialog.SetAlarmAction(m_logic.AlarmInRecord(m_alarmIn), sources, m_logic.DeviceType(), false,
                          CAlarmAction::DecoderLayout::On);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The whole block is put back. The page's fields were stored before the copy was made, so this
    // does not bring back an older name, type or enable state.
    m_logic.SetAlarmInRecord(m_alarmIn, dialog.GetAlarmAction());
}

// ---- Exception ----

void CDecoderConfig::ShowDeviceInfo_Exception()
{
    CDecoderConfigUi& ui = Form();
    CTableView* pOutputs = ui.m_pAnalogTreeView;
    pOutputs->ClearAll();
    // Only existing outputs get a row, so a row's number says nothing about its flag: IP output 0
    // has flag 32 wherever it is listed.
    for (const CDecoderConfigLogic::OutputRow& output : m_logic.ExceptionOutputs()) {
        const int row = pOutputs->AppendRow();
        if (row < 0)
            continue;
        pOutputs->SetItemText(row, 0, output.label);
        pOutputs->SetItemCheckState(row, 0, false);
        // Each row keeps the flag it stands for.
        pOutputs->SetItemData(row, 0, output.flag, Qt::UserRole);
    }
    {
        // The list is set back to its first kind without running GetExceptionType, which would
        // first store the boxes on screen under the kind shown before.
        const QSignalBlocker block(ui.m_pcomboBox_ExceptionType);
        ui.m_pcomboBox_ExceptionType->setCurrentIndex(0);
    }
    // With the signal blocked, the kind has to be taken over here; 0 stands in when the list has
    // no current entry.
    m_exceptionKind = CurrentChoice(ui.m_pcomboBox_ExceptionType).value_or(0);
    ShowExceptionAction(m_exceptionKind);
    ui.m_pcomboBox_ExceptionType->setEnabled(m_logic.Blocks().exceptions.valid);
}

void CDecoderConfig::ShowExceptionAction(int kind)
{
    CDecoderConfigUi& ui = Form();
    const CDecoderConfigLogic::ExceptionValues values = m_logic.Exception(kind);
    // For kinds 2 and 3 the box is locked but still shows the stored bit. SetDeviceInfo_Exception
    // reads it all the same, so the bit goes back as it came.
    ui.m_pExceptioncheckBox_Upcenter->setEnabled(kind != 2 && kind != 3);
    ui.m_pExceptioncheckBox_Audio->setChecked(values.audio);
    ui.m_pExceptioncheckBox_Alarmout->setChecked(values.alarmOut);
    ui.m_pExceptioncheckBox_Upcenter->setChecked(values.upload);
    // Needed as a direct call, since a box that keeps its state sends no signal.
    SetExceptionAlarmOutState();
    CTableView* pOutputs = ui.m_pAnalogTreeView;
    // Ticks are set by each row's flag, not by its number. The range is tested before linked is
    // indexed, so a flag outside 0 to 95 just leaves its row unticked.
    for (int row = 0; row < pOutputs->RowCount(); ++row) {
        const int flag = pOutputs->GetItemData(row, 0, Qt::UserRole).toInt();
        pOutputs->SetItemCheckState(
            row, 0,
            flag >= 0 && flag < Logic::kOutputs && values.linked[std::size_t(flag)].value_or(false));
    }
}

void CDecoderConfig::SetDeviceInfo_Exception()
{
    CDecoderConfigUi& ui = Form();
    Logic::ExceptionValues values;
    values.audio = ui.m_pExceptioncheckBox_Audio->isChecked();
    values.upload = ui.m_pExceptioncheckBox_Upcenter->isChecked();
    values.alarmOut = ui.m_pExceptioncheckBox_Alarmout->isChecked();
    CTableView* pOutputs = ui.m_pAnalogTreeView;
    // Hidden outputs (a decoder of several interfaces) are not the operator's to change.
    if (!pOutputs->isHidden()) {
        // Only listed outputs get a value. The others stay empty in linked, and SetException keeps
        // their stored links; giving them false would clear links the operator cannot see. While
        // the list is hidden, this holds for all 96.
        for (int row = 0; row < pOutputs->RowCount(); ++row) {
            const int flag = pOutputs->GetItemData(row, 0, Qt::UserRole).toInt();
            if (flag >= 0 && flag < Logic::kOutputs)
                values.linked[std::size_t(flag)] =
                    pOutputs->GetItemData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
        }
    }
    // Stored under m_exceptionKind, the kind the boxes belong to, which may no longer be the one
    // chosen in the list.
    m_logic.SetException(m_exceptionKind, values);
}

void CDecoderConfig::GetExceptionType(int)
{
    if (!m_logic.IsPageRead(Page::DECODER_PAGE_EXCEPTION))
        return;
    // Stores under the former kind first, and only then takes the new one and shows it. Reversed,
    // the boxes of one kind would overwrite another.
    SetDeviceInfo_Exception();
    m_exceptionKind = CurrentChoice(Form().m_pcomboBox_ExceptionType).value_or(0);
    ShowExceptionAction(m_exceptionKind);
}

// Unticking the alarm output only locks the list. Its ticks stay, and SetDeviceInfo_Exception
// still stores them, as it tests whether the list is hidden and not whether it is enabled.
void CDecoderConfig::SetExceptionAlarmOutState()
{
    Form().m_pAnalogTreeView->setEnabled(Form().m_pExceptioncheckBox_Alarmout->isChecked());
}

// ---- Users ----

void CDecoderConfig::ShowDeviceInfo_User()
{
    CDecoderConfigUi& ui = Form();
    // A table never read is never written: it offers nothing to edit.
    if (!m_logic.UsersEditable()) {
        for (QWidget* pButton : {static_cast<QWidget*>(ui.m_pUserAddBtn),
                                 static_cast<QWidget*>(ui.m_pUserModifyBtn),
                                 static_cast<QWidget*>(ui.m_pUserRemoveBtn)})
            pButton->setEnabled(false);
    }
    // Lock() gives null when the decoder object is gone. The list, m_administrator and
    // m_ownUserEntry then stay as they were; the buttons of a table never read are already off.
    if (Decoder().Lock() == nullptr)
        return;
    const Logic::UserList users = m_logic.Users(LoginUserName());
    // Kept for the rules below, which look at both members each time they are asked.
    m_administrator = users.administrator;
    m_ownUserEntry = users.ownEntry;
    // The Modify button stays as it is for anybody else, since the own entry may still be changed.
    if (!users.administrator) {
        ui.m_pUserAddBtn->setEnabled(false);
        ui.m_pUserRemoveBtn->setEnabled(false);
    }
    // Only entry numbers are handed over. The texts come from the rules' row function, which reads
    // the working table, so a row can be drawn anew after an edit.
    std::vector<int> entries;
    for (const Logic::UserRow& user : users.rows)
        entries.push_back(user.entry);
    m_pUsers->ShowRows(entries);
}

// Gives the shared user page what is special to the decoder. The functions capture this, so they
// may not be used after the dialog is gone, and they read the records and rights when called, not
// when the rules are made.
tagRemoteUserRules CDecoderConfig::UserPageRules()
{
    tagRemoteUserRules rules;
    rules.row = [this](int entry, bool) {
        const CDecoderConfigLogic::UserRow user = m_logic.UserRowOf(entry);
        return tagRemoteUserRow{entry, user.name, user.level, user.address, user.mac};
    };
    // A table never read offers nothing to edit.
    rules.mayAdd = [this] { return m_logic.UsersEditable() && m_administrator; };
    rules.freeEntry = [this] { return m_logic.FreeUserEntry(); };
    // Returns the entry to edit and the mode, with entry -1 when nothing can be modified. For an
    // administrator, a selected ordinary entry 5 gives 5 and Modify, while an administrator's
    // entry gives ModifyAdministrator. Anybody else gets the own entry in mode ModifyOwn,
    // whichever row is selected.
    rules.modifyTarget = [this](const tagRemoteUserSelection& selected) -> std::pair<int, int> {
        if (!m_logic.UsersEditable() || selected.row < 0)
            return {-1, CRemoteUserEdit::Modify};
        if (!m_administrator)
            return {m_ownUserEntry, CRemoteUserEdit::ModifyOwn};
        return {selected.entry, m_logic.IsAdministratorEntry(selected.entry)
                                    ? CRemoteUserEdit::ModifyAdministrator
                                    : CRemoteUserEdit::Modify};
    };
    rules.mayRemove = [this] { return m_logic.UsersEditable() && m_administrator; };
    rules.entryToRemove = [](const tagRemoteUserSelection& selected) { return selected.entry; };
    // An administrator's entry is refused even to another administrator.
    rules.removalRefused = [this](int entry) { return m_logic.IsAdministratorEntry(entry); };
    rules.edit = [this](int mode, int entry) {
        tagRemoteUserEditor editor;
        editor.title = tr("User Parameters");
        editor.table = m_logic.Blocks().users.work;
        // A new user has no stored entry, so in Add mode the editor's entry keeps its default.
        if (mode != CRemoteUserEdit::Add)
            editor.entry = m_logic.UserEntryAt(entry);
        editor.deviceType = m_logic.DeviceType();
        editor.analogCount = m_logic.AnalogCount();
        if (m_logic.Blocks().ipParameters.valid)
            editor.pIPParamsV31 = m_logic.Blocks().ipParameters.work.data();
        editor.mode = mode;
        // The level of a new user can be chosen only if the decoder reports levels at all.
        if (mode == CRemoteUserEdit::Add)
            editor.typeSelectable = m_logic.UserLevelsReported();
        return EditRemoteUser(m_context, this, editor);
    };
    // Changes the working table only; the decoder gets it with the next save.
    rules.store = [this](int entry, const CRemoteUserEdit::Entry& bytes) {
        m_logic.SetUserEntry(entry, bytes);
    };
    rules.remove = [this](int entry) { m_logic.DeleteUserEntry(entry); };
    rules.inform = [this](const QString& text) {
        m_context.Business()->ShowInformation(text, this);
    };
    rules.deleteTitle = tr("Delete User");
    rules.deleteQuestion = tr("Are you sure you want to delete this user?");
    return rules;
}

void CDecoderConfig::AddRemoteUser()
{
    m_pUsers->Add();
}

void CDecoderConfig::ModifyRemoteUser()
{
    m_pUsers->Modify();
}

// The clicked index is not used: Modify works on the page's own selection, and modifyTarget
// decides the entry and mode.
void CDecoderConfig::OnDoubleClicked(const QModelIndex&)
{
    ModifyRemoteUser();
}

void CDecoderConfig::DeleteRemoteUser()
{
    m_pUsers->Delete();
}

// ---- The network services ----

void CDecoderConfig::ShowNTPSettingsDlg()
{
    // A record that was never read is never written, so the dialog would offer settings that go
    // nowhere.
    if (!m_logic.Blocks().ntp.valid)
        return;
    CNTPSettings dialog(m_context, this);
    dialog.SetTitle(tr("NTP Settings"));
    // The block is set before ShowNTPInfo, which has nothing of the decoder to show until then.
    dialog.SetBlock(m_logic.Blocks().ntp.work);
    dialog.ShowNTPInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetNtp(dialog.Block());
}

void CDecoderConfig::ShowDDNSSettingsDlg()
{
    if (!m_logic.Blocks().ddns.valid)
        return;
    CDDNSSettings dialog(m_context, this);
    dialog.SetTitle(tr("DDNS Settings"));
    // Type and block both go in before ShowDDNSInfo fills the dialog.
    dialog.SetDeviceType(m_logic.DeviceType());
    dialog.SetBlock(m_logic.Blocks().ddns.work);
    dialog.ShowDDNSInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetDdns(dialog.Block());
}

void CDecoderConfig::ShowAdvanceSettingsDlg()
{
    // The DNS servers and alarm host belong to the network record, so its validity decides here;
    // netAdvance holds default values until that record is read.
    if (!m_logic.Blocks().network.valid)
        return;
    CNetAdvanceSettings dialog(m_context, UserID(), this);
    dialog.SetTitle(tr("Advanced Settings"));
    dialog.SetBlock(m_logic.NetAdvance());
    dialog.ShowNetAdvanceInfo();
    // Accepting changes only the separate netAdvance block. It reaches the network record when
    // SetDeviceInfo_Network next calls SetNetwork, so that call must come before a save or a
    // comparison of the records.
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetNetAdvance(dialog.Block());
}
