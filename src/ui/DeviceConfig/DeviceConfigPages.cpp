// The General, Channels, Zero-channel, Other (serial ports), ATM and Holiday pages: what
// each shows from its working copies and what its collector stores back.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/DeviceConfig/DeviceConfigReader.h"
#include "ui/DeviceConfig/DeviceConfigSaver.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"
#include "ui/RemoteConfigDialogs/AtmFrameEdit.h"
#include "ui/RemoteConfigDialogs/HolidayConfig.h"
#include "ui/RemoteConfigDialogs/HolidayTempModel.h"
#include "ui/RemoteConfigDialogs/PacketSet.h"
#include "ui/RemoteConfigDialogs/TransactionSet.h"
#include "ui/RemoteConfigDialogs/TriggerSet.h"

#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QListWidget>

#include <algorithm>
#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

// The width of two is a minimum and short numbers are padded with zeros: with the prefix "Camera
// ", 3 gives "Camera 03", while 100 would still print in full.
QString Numbered(const QString& prefix, int number)
{
    return prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// A page's help text, its first line and a second one, as the dialog shows them.
QString HelpText(const QString& first, const QString& second)
{
    // Both texts go in through one arg() call, which fills the two markers in a single pass, so a
    // percent marker inside the first text is not replaced by the second. Escaping keeps
    // characters such as < and & in a translation from being read as markup.
    return QStringLiteral("<html><body><p style=\"margin:0px;\"><span style=\" "
                          "font-family:'Arial'; font-size:10pt; color:#467735;\">%1</span></p>"
                          "<p style=\"margin-top:6px; margin-bottom:6px;\"><span style=\" "
                          "font-family:'Arial'; font-size:10pt; color:#467735;\">%2</span></p>"
                          "</body></html>")
        .arg(first.toHtmlEscaped(), second.toHtmlEscaped());
}

} // namespace

// ---- General ----

void CDeviceConfig::ShowDeviceInfo_General()
{
    CDeviceConfigForm& f = m_form;
    const tagGeneralLayout layout = m_logic.GeneralLayout();
    const tagGeneralValues values = m_logic.General();
    f.m_plineEdit_DeviceName->setText(values.name);
    f.m_plineEdit_DeviceNumber->setText(values.number);
    SelectChoice(f.m_pcomboBox_RecordReplace, values.overwrite);
    f.m_pcheckBox_IPCPlug->setVisible(layout.ipcPlug);
    // The switch is an optional value: when the logic gives none, the box keeps the state it had.
    if (layout.ipcPlug && values.ipcPlug)
        f.m_pcheckBox_IPCPlug->setChecked(*values.ipcPlug);
    // The scale controls are only hidden. They are still filled below, because
    // SetDeviceInfo_General reads both boxes back whether they are visible or not.
    if (!layout.scale) {
        f.m_pcomboBox_MainScale->hide();
        f.label_4->hide();
        f.m_pcomboBox_SubScale->hide();
        f.label_6->hide();
    }
    SelectChoice(f.m_pcomboBox_MainScale, values.mainScale);
    SelectChoice(f.m_pcomboBox_SubScale, values.subScale);
    f.m_pcheckBox_SynchronousIPC->setVisible(layout.syncIPC);
    if (layout.syncIPC)
        f.m_pcheckBox_SynchronousIPC->setChecked(values.syncIPC);
    if (layout.menuOutput) {
        QComboBox* box = f.m_pcomboBox_MenuOutPutMode;
        // The list is rebuilt at each show, so showing the page again does not double its entries.
        // It has to be filled before SelectChoice can find the stored mode in it.
        box->clear();
        for (const auto& [text, code] : layout.menuOutputs)
            box->addItem(tr(text), code);
        SelectChoice(box, values.menuOutput);
    }
    f.m_plabel_MenuOutPutMode->setVisible(layout.menuOutput);
    f.m_pcomboBox_MenuOutPutMode->setVisible(layout.menuOutput);
}

// Gathers the controls into a fresh value set and hands it to the logic in one call. Hidden
// controls are collected like visible ones, so what the show step put into them is what goes back.
void CDeviceConfig::SetDeviceInfo_General()
{
    CDeviceConfigForm& f = m_form;
    tagGeneralValues values;
    values.name = f.m_plineEdit_DeviceName->text();
    values.number = f.m_plineEdit_DeviceNumber->text();
    values.overwrite = CurrentChoice(f.m_pcomboBox_RecordReplace);
    values.mainScale = CurrentChoice(f.m_pcomboBox_MainScale);
    values.subScale = CurrentChoice(f.m_pcomboBox_SubScale);
    values.syncIPC = f.m_pcheckBox_SynchronousIPC->isChecked();
    values.ipcPlug = f.m_pcheckBox_IPCPlug->isChecked();
    values.menuOutput = CurrentChoice(f.m_pcomboBox_MenuOutPutMode);
    m_logic.SetGeneral(values);
}

// ---- Channels ----

void CDeviceConfig::ShowDeviceInfo_Channel()
{
    CDeviceConfigForm& f = m_form;
    f.m_pAnalogView->clear();
    f.m_pDigitalView->clear();
    f.m_pProManageBtn->setVisible(m_logic.CustomProtocolsOffered());
    // A device that gives only the older record: its cameras, greyed, and no edit that
    // nothing could save (the switches and the online states are not in that record).
    const bool editable = m_logic.ChannelsEditable();
    f.m_pAnalogView->setEnabled(editable);
    f.m_pDigitalView->setEnabled(editable);
    f.m_pDigitalAddBtn->setEnabled(editable);
    f.m_pRefreshBtn->setEnabled(editable);
    f.m_pChannelInfoLabel->setText(HelpText(
        tr("Configure channel parameters of a device "),
        editable ? QString()
                 : tr("The device gives only its older channel settings: its cameras are "
                      "shown, but cannot be changed here.")));
    const std::vector<bool> analog = m_logic.AnalogChannels();
    // The caption counts from 1 but the entry's user data from 0: "Camera 03" carries 2. The
    // handlers below work from that data and never parse the caption.
    for (int i = 0; i < int(analog.size()); ++i) {
        const QString text = Numbered(tr("Camera "), i + 1);
        auto* pItem = new QListWidgetItem(text, f.m_pAnalogView);
        pItem->setIcon(QIcon(analog[std::size_t(i)] ? ":/images/DeviceConfig/Analog_Channel.png"
                                                    : ":/images/DeviceConfig/Analog_Channel_disable.png"));
        pItem->setSizeHint(QSize(60, 80));
        pItem->setToolTip(text);
        pItem->setData(Qt::UserRole, i);
    }
    // An IP entry carries its channel index because its row may differ from it. With indexes 0, 1
    // and 2 listed, deleting index 1 leaves index 2 in row 1.
    for (const tagIPChannelItem& channel : m_logic.IPChannels()) {
        auto* pItem = new QListWidgetItem(Numbered(tr("IP Camera "), channel.index + 1), f.m_pDigitalView);
        // Without the newer record there is no online state to judge by, so the ordinary icon is
        // used instead of marking each camera as offline.
        pItem->setIcon(QIcon(channel.online || !editable
                                 ? ":/images/DeviceConfig/Digital_Channel.png"
                                 : ":/images/DeviceConfig/Digital_Channel_disable.png"));
        pItem->setData(Qt::UserRole, channel.index);
    }
    f.m_pAnalogView->setCurrentRow(0);
    f.m_pDigitalView->setCurrentRow(0);
    // This comes after the rows are selected because the selection handlers enable these buttons
    // for a selected entry. Disabling them earlier could be undone by that selection.
    if (!editable) {
        for (QWidget* pButton : {static_cast<QWidget*>(f.m_pAnalogChannelBtn),
                                 static_cast<QWidget*>(f.m_pDigitalModifyBtn),
                                 static_cast<QWidget*>(f.m_pDigitalRemBtn),
                                 static_cast<QWidget*>(f.m_pIPCNetCfgBtn),
                                 static_cast<QWidget*>(f.m_pIPCPasswordCfgBtn)})
            pButton->setEnabled(false);
    }
}

namespace {

// The analog channel a list entry stands for, and whether it is on; -1 outside the channels.
std::pair<int, bool> AnalogEntry(const CDeviceConfigLogic& logic, const QListWidgetItem* pItem)
{
    const int index = pItem->data(Qt::UserRole).toInt();
    const std::vector<bool> analog = logic.AnalogChannels();
    // The bound is the logic's present channel count, not the list's length. With 4 channels the
    // valid indexes are 0 to 3, and 4 gives -1, on which SetAnalogChannel does nothing.
    if (index < 0 || index >= int(analog.size()))
        return {-1, false};
    return {index, analog[std::size_t(index)]};
}

} // namespace

// The button's caption names what a click would do, so a channel that is on shows "Disable". With
// nothing selected the button is greyed and keeps its last caption.
void CDeviceConfig::SlotAnalogSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    const QList<QListWidgetItem*> selected = m_form.m_pAnalogView->selectedItems();
    m_form.m_pAnalogChannelBtn->setEnabled(!selected.isEmpty());
    if (selected.isEmpty())
        return;
    const bool enabled = AnalogEntry(m_logic, selected.first()).second;
    m_form.m_pAnalogChannelBtn->setText(enabled ? tr("Disable") : tr("Enable"));
}

// Flips the selected channel in the working copies only; nothing is sent to the device here.
void CDeviceConfig::SetAnalogChannel()
{
    const QList<QListWidgetItem*> selected = m_form.m_pAnalogView->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem* pItem = selected.first();
    const auto [index, enabled] = AnalogEntry(m_logic, pItem);
    if (index < 0)
        return;
    const bool enable = !enabled;
    m_logic.SetAnalogChannel(index, enable);
    // The icon and caption are changed by hand because the selection stays where it is, so
    // SlotAnalogSelectionChanged has no reason to run and refresh them.
    pItem->setIcon(QIcon(enable ? ":/images/DeviceConfig/Analog_Channel.png"
                                : ":/images/DeviceConfig/Analog_Channel_disable.png"));
    m_form.m_pAnalogChannelBtn->setText(enable ? tr("Disable") : tr("Enable"));
}

void CDeviceConfig::SlotDigitalSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    CDeviceConfigForm& f = m_form;
    const QList<QListWidgetItem*> selected = f.m_pDigitalView->selectedItems();
    const bool any = !selected.isEmpty();
    f.m_pDigitalModifyBtn->setEnabled(any);
    f.m_pDigitalRemBtn->setEnabled(any);
    // An index of -1 stands for no selection, so the logic can be asked in either case. The tests
    // of "any" below keep the buttons off then.
    const tagIPChannelChoice choice =
        m_logic.IPChannelChoice(any ? selected.first()->data(Qt::UserRole).toInt() : -1);
    const std::uint16_t type = m_pData->TypeCode();
    // For a device type without the feature the button is left untouched, so this handler cannot
    // switch it on. Where the type has it, only a camera the logic marks as the device's own
    // enables it.
    if (m_pData->Types().SupportsIPCNetCfg(type))
        f.m_pIPCNetCfgBtn->setEnabled(any && choice.ownCamera);
    if (m_pData->Types().SupportsIPCPasswordCfg(type))
        f.m_pIPCPasswordCfgBtn->setEnabled(any && choice.ownCamera);
    // This check only narrows: the remove button was enabled above for any selected entry and is
    // taken back for one that must stay. It therefore has to follow that line.
    if (any && !choice.removable)
        f.m_pDigitalRemBtn->setEnabled(false);
}

// Removes the selected IP camera after a confirmation: first from the working copies, then from
// the list, then from the Files page's channel boxes. The removal reaches the device with a later
// save.
void CDeviceConfig::DeleteIPC()
{
    CDeviceConfigForm& f = m_form;
    const QList<QListWidgetItem*> selected = f.m_pDigitalView->selectedItems();
    if (selected.isEmpty())
        return;
    if (ShowQuestionBox(tr("Delete Channel"), tr("Are you sure you want to delete channel?"), this)
        != QDialog::Accepted)
        return;
    QListWidgetItem* pItem = selected.first();
    const int index = pItem->data(Qt::UserRole).toInt();
    if (!CDeviceConfigLogic::IsIPChannelIndex(index))
        return;
    m_logic.RemoveIPChannel(index);
    const int row = f.m_pDigitalView->row(pItem);
    // takeItem gives up the list's ownership of the entry, so it must be deleted here. The row is
    // looked up beforehand, while the entry is still in the list.
    delete f.m_pDigitalView->takeItem(row);
    // The Files page's boxes are touched only once that page has been read.
    if (IsPageRead(DEVICE_PAGE_FILES)) {
        // The boxes hold channel numbers counted from 0, while firstDigitalChannel counts from 1.
        // With a first digital channel of 33, index 2 gives 33 - 1 + 2 = 34.
        const int value = m_pData->firstDigitalChannel - 1 + index;
        // The file table is checked before the entry is removed, since removing the current entry
        // makes the box move on to another value and the match would be lost.
        if (f.m_pcomboBoxChannel->currentData().toInt() == value)
            f.m_pFileTableView->ClearAll();
        for (QComboBox* box : {static_cast<QComboBox*>(f.m_pcomboBoxChannel),
                               static_cast<QComboBox*>(f.m_pSnapshotChannelCmb)}) {
            const int at = box->findData(value);
            if (at >= 0)
                box->removeItem(at);
        }
    }
    // The selection moves to the entry above the deleted one: after row 3 it is row 2. After row 0
    // it is the new first row, and an emptied list simply has no selection.
    f.m_pDigitalView->setCurrentRow(row > 0 ? row - 1 : 0);
}

// Writes the channel page at once, apart from the dialog's general save. The device work runs on a
// copy of the data and fills a report. On a result the copy is merged back and the report shown;
// on any other end the outcome is named and the page is read again. "after" may be empty and runs
// only on a result.
void CDeviceConfig::SaveChannelsNow(std::function<void()> after)
{
    auto pReport = std::make_shared<tagSaveReport>();
    // The copy and the report are shared pointers captured by value, so they outlive this method
    // for as long as a callback still needs them. The work never touches m_pData itself.
    const DataPtr pCopy = DataCopy();
    // The queued records are noted before the call starts, because the save changes pCopy as it
    // goes. DropQueuedTaken later needs both the state before and the state after.
    auto pQueued = std::make_shared<const tagQueuedRecords>(*pCopy);
    // The parts the save will write, for what an end names as not sent.
    const std::shared_ptr<Vantic::CDeviceWriteGate> pSurvey = CDeviceWriteEnd::Survey([&] {
        // The survey runs the same save routine on a data copy of its own, with login -1 and a
        // throwaway report, so neither pCopy nor pReport is changed by it.
        tagSaveReport ignored;
        CDeviceConfigSaver::SaveChannelsAndReread(-1, *DataCopy(), ignored);
    });
    m_pCalls
        ->Call([pReport, pCopy](const CDeviceCallToken& call) {
            CDeviceConfigSaver::SaveChannelsAndReread(call.Login(), *pCopy, *pReport);
        })
        .Busy(tr("Saving..."))
        .OnResult([this, pReport, after, pCopy] {
            // The saved copy is merged first, so that the messages and the "after" step below
            // already work with the state after the save.
            TakeSaved(*m_pData, *pCopy);
            const tagSaveReport& report = *pReport;
            // The report carries its log texts untranslated. They are translated here, under the
            // "QObject" context, when they are written to the log.
            for (const tagOperationLogEntry& entry : report.logs)
                WriteOperationLog(entry.code, QCoreApplication::translate("QObject", entry.text));
            ShowChannelSaveFailures(report, true);
            if (report.rebooting)
                ShowInformation(tr("Save settings successful. Device is rebooting now..."));
            if (after)
                after();
        })
        // What went, what may still take effect and what was not sent; the parts not sent
        // stay queued and edited for the next save.
        .OnEnd([this, pSurvey, pQueued, pCopy](DeviceCallEnd end, const CDeviceCallToken& call) {
            ShowEventInformation(GetDeviceName() + " "
                                 + CDeviceWriteEnd::Text(end, call, pSurvey.get(),
                                                         ChannelSaveEndTexts()));
            // If the work never began, nothing reached the device, so the queued parts and the
            // shown page still stand as they were.
            if (!call.WorkBegan())
                return;
            // The drop is queued ahead of the re-read, so the records the device has already taken
            // are dealt with before the page is refreshed. Only the Channels page is asked for
            // again.
            DropQueuedTaken(pQueued, pCopy);
            std::array<bool, DEVICE_PAGE_COUNT> channels{};
            channels[DEVICE_PAGE_CHANNELS] = true;
            ReadPagesAgain(channels, Shown::AsTyped);
        })
        .Start();
}

// Clears from the working data the queued records that an interrupted save had already delivered.
// pSaved must be the copy that save worked on, and it is not looked at before the result step, as
// the save may still be changing it until then.
void CDeviceConfig::DropQueuedTaken(const std::shared_ptr<const tagQueuedRecords>& pBefore,
                                    const std::shared_ptr<const tagDeviceConfigData>& pSaved)
{
    // Behind the save's work on the lane: its copy holds what the device took by then.
    m_pCalls->Call([] {})
        .InBackground()
        .OnResult([this, pBefore, pSaved] { DropTakenQueued(*m_pData, *pBefore, *pSaved); })
        .Start();
}

// Builds the wording for the end of a channel save. The item names are translated with their
// trailing space, which is part of the source text, and trimmed afterwards.
CDeviceWriteEnd::tagTexts CDeviceConfig::ChannelSaveEndTexts()
{
    CDeviceWriteEnd::tagTexts texts;
    texts.written = tr("Save successful.");
    texts.refused = tr("Save failed! Error item:");
    // The items a refusal names, without the space the summary puts after each.
    texts.sectionName = [](int part) {
        // The Channels case and any value outside the listed ones leave the switch and end at the
        // name "Channels" below, so a part always gets a name.
        switch (ChannelSavePart(part)) {
        case ChannelSavePart::Passwords:
            return tr("IPC Password ").trimmed();
        case ChannelSavePart::Addresses:
            return tr("IPC NetConfig ").trimmed();
        case ChannelSavePart::Channels:
            break;
        }
        return tr("Channels ").trimmed();
    };
    return texts;
}

// The page is redrawn only after the save has given a result, so it shows the copies as taken
// back. An interrupted save does not run this redraw; its own end handler reads the page again.
void CDeviceConfig::OnRefreshCamera()
{
    SaveChannelsNow([this] { ShowDeviceInfo_Channel(); });
}

// ---- Zero channel ----

void CDeviceConfig::ShowDeviceInfo_Zero()
{
    CDeviceConfigForm& f = m_form;
    const tagZeroChannelValues values = m_logic.ZeroChannel();
    SelectChoice(f.m_pcomboBox_zero_coding, values.encoding);
    SelectChoice(f.m_pcomboBox_zero_bitrate, values.bitrate);
    SelectChoice(f.m_pcomboBox_zero_rate, values.frameRate);
    SelectChoice(f.m_pcomboBox_zero_mode, values.mode);
    SelectChoice(f.m_pcomboBox_zero_dwelltime, values.dwellTime);
}

// Mirrors ShowDeviceInfo_Zero control by control. A setting added to one of the two has to be
// added to the other, or it would be shown and not stored, or stored from a control never filled.
void CDeviceConfig::SetDeviceInfo_Zero()
{
    CDeviceConfigForm& f = m_form;
    tagZeroChannelValues values;
    values.encoding = CurrentChoice(f.m_pcomboBox_zero_coding);
    values.bitrate = CurrentChoice(f.m_pcomboBox_zero_bitrate);
    values.frameRate = CurrentChoice(f.m_pcomboBox_zero_rate);
    values.mode = CurrentChoice(f.m_pcomboBox_zero_mode);
    values.dwellTime = CurrentChoice(f.m_pcomboBox_zero_dwelltime);
    m_logic.SetZeroChannel(values);
}

// ---- Other: serial ports ----

void CDeviceConfig::ShowDeviceInfo_Other()
{
    CDeviceConfigForm& f = m_form;
    // The remote controls are visible for type code 31 alone and hidden for other types.
    const bool remote = m_pData->TypeCode() == 31;
    for (QWidget* widget : {static_cast<QWidget*>(f.plabelRemoteSet),
                            static_cast<QWidget*>(f.plineRemoteSet),
                            static_cast<QWidget*>(f.m_plabel_RemoteSet),
                            static_cast<QWidget*>(f.m_pBtnSet)})
        widget->setVisible(remote);
    // The serial settings stay off screen; their values still travel.
    const int serialTab = f.m_pTabWidgetOther->indexOf(f.tab_8);
    // indexOf gives -1 once the tab is gone, so a second show skips this. removeTab does not
    // delete the tab's widget, so the controls on it still exist for ShowRS232Info to fill and
    // SetDeviceInfo_Other to read.
    if (serialTab >= 0)
        f.m_pTabWidgetOther->removeTab(serialTab);
    // With signals blocked, moving to the first port cannot start COMChange, which would store the
    // controls' present contents before they have been filled for this device.
    const QSignalBlocker block(f.m_pcomboBox_COM);
    f.m_pcomboBox_COM->setCurrentIndex(0);
    // m_currentSerialPort names the port whose values the controls hold. SetDeviceInfo_Other
    // stores to it, so it must change together with each refill.
    m_currentSerialPort = 0;
    ShowRS232Info(0);
}

// Fills the line controls from one port's working values. It does not set m_currentSerialPort; the
// caller does that just before.
void CDeviceConfig::ShowRS232Info(int iCOM)
{
    if (!CDeviceConfigLogic::IsSerialPort(iCOM))
        return;
    CDeviceConfigForm& f = m_form;
    const tagSerialPortValues values = m_logic.SerialPort(iCOM);
    SelectChoice(f.m_pcomboBox_bps, values.baud);
    SelectChoice(f.m_pcomboBox_Databits, values.dataBits);
    SelectChoice(f.m_pcomboBox_Stopbits, values.stopBits);
    SelectChoice(f.m_pcomboBox_Parity, values.parity);
    SelectChoice(f.m_pcomboBox_FlowControl, values.flowControl);
    {
        const QSignalBlocker block(f.m_pcomboBox_Model);
        SelectChoice(f.m_pcomboBox_Model, values.mode);
    }
    // Mode 3 greys the five line settings and any other mode enables them. It is done here because
    // the blocked signal above keeps COMWorkModeChange from running.
    const bool lineSettings = values.mode != 3;
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBox_bps),
                            static_cast<QWidget*>(f.m_pcomboBox_Databits),
                            static_cast<QWidget*>(f.m_pcomboBox_Stopbits),
                            static_cast<QWidget*>(f.m_pcomboBox_Parity),
                            static_cast<QWidget*>(f.m_pcomboBox_FlowControl)})
        widget->setEnabled(lineSettings);
}

// Switches the shown port without losing edits. Going from port 0 to port 1, the controls are
// first stored to port 0, then m_currentSerialPort becomes 1, and only then are the controls
// refilled from port 1.
void CDeviceConfig::COMChange()
{
    // Before the page has been read the controls hold nothing of the device's, and storing them
    // would overwrite the working values.
    if (!IsPageRead(DEVICE_PAGE_OTHER))
        return;
    SetDeviceInfo_Other();
    const int port = m_form.m_pcomboBox_COM->currentData().toInt();
    // A choice that is not a port leaves both m_currentSerialPort and the controls on the old
    // port, so the two still agree.
    if (!CDeviceConfigLogic::IsSerialPort(port))
        return;
    m_currentSerialPort = port;
    ShowRS232Info(port);
}

// Applies the same mode 3 rule as ShowRS232Info when the user changes the mode. The two must be
// kept alike.
void CDeviceConfig::COMWorkModeChange()
{
    const bool lineSettings = m_form.m_pcomboBox_Model->currentData().toInt() != 3;
    CDeviceConfigForm& f = m_form;
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBox_bps),
                            static_cast<QWidget*>(f.m_pcomboBox_Databits),
                            static_cast<QWidget*>(f.m_pcomboBox_Stopbits),
                            static_cast<QWidget*>(f.m_pcomboBox_Parity),
                            static_cast<QWidget*>(f.m_pcomboBox_FlowControl)})
        widget->setEnabled(lineSettings);
}

// Stores to m_currentSerialPort and not to the port the box shows: when COMChange calls this, the
// box already names the new port while the controls still hold the old one's values.
void CDeviceConfig::SetDeviceInfo_Other()
{
    CDeviceConfigForm& f = m_form;
    tagSerialPortValues values;
    values.baud = CurrentChoice(f.m_pcomboBox_bps);
    values.dataBits = CurrentChoice(f.m_pcomboBox_Databits);
    values.stopBits = CurrentChoice(f.m_pcomboBox_Stopbits);
    values.parity = CurrentChoice(f.m_pcomboBox_Parity);
    values.flowControl = CurrentChoice(f.m_pcomboBox_FlowControl);
    values.mode = CurrentChoice(f.m_pcomboBox_Model);
    m_logic.SetSerialPort(m_currentSerialPort, values);
}

// ---- ATM ----

void CDeviceConfig::ShowDeviceInfo_ATM()
{
    CDeviceConfigForm& f = m_form;
    const tagAtmValues values = m_logic.Atm();
    f.m_pcomboBox_ATM_Num->clear();
    f.m_pcomboBox_ATM_Num->addItem(QStringLiteral("ATM1"));
    f.m_pcomboBox_ATM_Num->setCurrentIndex(0);
    f.m_pcomboBox_ATM_Num->setEnabled(false);
    {
        // Both signals are held while the switch and the mode are set, so the dependent fields are
        // not worked out from a half-filled page. The direct OnSetATMEnable call afterwards does
        // it once.
        const QSignalBlocker blockBox(f.m_pcheckBox_EnableATM);
        const QSignalBlocker blockMode(f.m_pcomboBox_InputMode);
        f.m_pcheckBox_EnableATM->setChecked(values.enabled);
        f.m_pcomboBox_InputMode->setCurrentIndex(values.inputMode);
    }
    OnSetATMEnable();
}

// Greys or enables the ATM controls by the switch. Switched off, it returns early and leaves the
// texts and the type list as they are; switched on, it goes through OnInputModeChanged to
// SetATMType and OnATMTypeChanged, which settle the rest.
void CDeviceConfig::OnSetATMEnable()
{
    CDeviceConfigForm& f = m_form;
    const bool on = f.m_pcheckBox_EnableATM->isChecked();
    f.m_pcomboBox_InputMode->setEnabled(on);
    f.m_pcomboBox_ATM_Type->setEnabled(on);
    if (!on) {
        f.m_plineEdit_IP->setEnabled(false);
        f.m_plineEdit_Port->setEnabled(false);
        for (QWidget* button : {static_cast<QWidget*>(f.m_pButton_Packet_Set),
                                static_cast<QWidget*>(f.m_pButton_Transaction_Set),
                                static_cast<QWidget*>(f.m_pButton_Channel_Set)})
            button->setEnabled(false);
        return;
    }
    const int mode = f.m_pcomboBox_InputMode->currentIndex();
    // Rows 0 to 2 pass through and anything else becomes 3, including -1 for no current row.
    OnInputModeChanged(mode >= 0 && mode <= 2 ? mode : 3);
}

// Fills the one field the mode uses: the address for 0, the port for 1 and neither for other
// modes. The texts come from the working record, so unsaved typing in either field is replaced
// when the mode changes.
void CDeviceConfig::OnInputModeChanged(int mode)
{
    if (!IsPageRead(DEVICE_PAGE_ATM))
        return;
    CDeviceConfigForm& f = m_form;
    const tagAtmValues values = m_logic.Atm();
    f.m_plineEdit_IP->clear();
    f.m_plineEdit_Port->clear();
    f.m_plineEdit_IP->setEnabled(false);
    f.m_plineEdit_Port->setEnabled(false);
    if (mode == 0) {
        f.m_plineEdit_IP->setText(values.address);
        // The field follows the enable switch because this method can also run while ATM is
        // switched off.
        f.m_plineEdit_IP->setEnabled(f.m_pcheckBox_EnableATM->isChecked());
    } else if (mode == 1) {
        f.m_plineEdit_Port->setText(values.port);
        f.m_plineEdit_Port->setEnabled(f.m_pcheckBox_EnableATM->isChecked());
    }
    SetATMType(mode >= 0 && mode <= 2 ? mode : 3);
}

// Refills the protocol list for a mode and selects the stored protocol. The row is worked out from
// the same vector that filled the box, so the two orders match; an empty list gets -1.
void CDeviceConfig::SetATMType(int mode)
{
    QComboBox* box = m_form.m_pcomboBox_ATM_Type;
    const std::vector<tagAtmProtocol> protocols = m_logic.AtmProtocols(mode);
    box->clear();
    for (const tagAtmProtocol& protocol : protocols)
        box->addItem(protocol.name, protocol.code);
    box->setCurrentIndex(box->count() > 0 ? m_logic.AtmStoredProtocolRow(mode, protocols) : -1);
    // Called directly so that the analysis buttons are settled even if the refill ends on the same
    // text or on none.
    OnATMTypeChanged(box->currentText());
}

// The match is on the displayed text, so the custom protocol's name in the list must equal the
// translation of "Customize" used here.
void CDeviceConfig::OnATMTypeChanged(const QString& text)
{
    // Packet and field rules are edited only for a custom protocol.
    const bool customized = text == tr("Customize") && m_form.m_pcheckBox_EnableATM->isChecked()
                            && m_pData->atm.valid;
    m_form.m_pButton_Packet_Set->setEnabled(customized);
    m_form.m_pButton_Transaction_Set->setEnabled(customized);
    m_form.m_pButton_Channel_Set->setEnabled(customized);
}

// The three analysis dialogs edit pieces of the working record; the page's save writes it.
void CDeviceConfig::OnClickPacketSet()
{
    if (!m_pData->atm.valid)
        return;
    CPacketSet dialog(m_context, this);
    dialog.SetPacket(m_logic.AtmIdent(), m_logic.AtmFilter());
    dialog.SetTitle(tr("Packet Analysis"));
    dialog.ShowPacketInfo();
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The identification and filter blocks are stored together and only on acceptance; a cancelled
    // dialog leaves the working record alone.
    m_logic.SetAtmPacket(dialog.Edit().IdentBlock(), dialog.Edit().FilterBlock());
}

void CDeviceConfig::OnClickTransactionSet()
{
    if (!m_pData->atm.valid)
        return;
    CTransactionSet dialog(m_context, this);
    dialog.SetRules(m_logic.AtmRules());
    dialog.SetTitle(tr("Trading information Analysis"));
    dialog.ShowTransactionInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetAtmRules(dialog.Edit().RulesBlock());
}

void CDeviceConfig::OnClickChannelSet()
{
    if (!m_pData->atm.valid)
        return;
    CTriggerSet dialog(m_context, this);
    // The trigger dialog also gets the analog channel count and the first channel number, which
    // the block itself does not supply.
    dialog.SetTrigger(m_logic.AtmTrigger(), m_logic.AnalogChannelCount(), m_logic.FirstChannelNumber());
    dialog.SetTitle(tr("Trigger Channel"));
    dialog.ShowTriggerInfo();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetAtmTrigger(dialog.Edit().TriggerBlock());
}

// The input mode is stored as the box's row, just as ShowDeviceInfo_ATM selects it by row, so the
// order of the box's entries is part of the stored meaning.
void CDeviceConfig::SetDeviceInfo_ATM()
{
    CDeviceConfigForm& f = m_form;
    m_logic.SetAtm(f.m_pcheckBox_EnableATM->isChecked(), f.m_pcomboBox_InputMode->currentIndex(),
                   f.m_plineEdit_IP->text(), f.m_plineEdit_Port->text(),
                   CurrentChoice(f.m_pcomboBox_ATM_Type));
}

// ---- Holiday ----

void CDeviceConfig::OnSlotClickAction(const QModelIndex& index)
{
    // The editor works on a row of the model, so the model must exist, must have been read, and
    // must still have that row.
    if (m_pHolidayModel == nullptr || !m_pHolidayModel->IsRead() || !index.isValid()
        || index.row() < 0 || index.row() >= m_pHolidayModel->rowCount())
        return;
    // The edited entry stays in the model until the configuration is saved.
    CHolidayConfig editor(m_context, m_pHolidayModel, index.row(), this);
    if (editor.exec() == QDialog::Accepted)
        SetHolidayColumns(*m_form.m_pHolidayTreeView);
}
