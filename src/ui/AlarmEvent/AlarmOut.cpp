/*
 * Builds the alarm output dialog and turns ticks in its list into switches on the device. States
 * arrive through ShowStates, which lists the outputs present and records the output number behind
 * each row. A changed box comes back through the model's dataChanged signal to
 * OnCheckedDataChanged, which checks the right and hands the switch to the target; the outcome
 * returns in OnSwitched. Two flags tell the user's clicks from the code's own changes: m_bReady is
 * set only while a complete list stands, and m_bReverting while a box is put back. SetDevice has
 * to come before FollowDevice and ShowAlarmOut, which use what it stored.
 */
#include "ui/AlarmEvent/AlarmOut.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

CAlarmOut::CAlarmOut(QWidget* parent)
    : CBaseDialog(parent, true, true, false, false, true)
{
    m_pTarget = new CAlarmOutTarget(this);
    connect(m_pTarget, &CAlarmOutTarget::SignalStatesRead, this, &CAlarmOut::ShowStates);
    connect(m_pTarget, &CAlarmOutTarget::SignalSwitched, this, &CAlarmOut::OnSwitched);
    BuildForm();
    setFixedSize(360, 400);
    ShowCloseBtn(true);
    // Its opener names no caption: the form's heading names the window.
    SetTitle(QCoreApplication::translate("DlgAlarmOut", "Alarm Output Control"));
    // m_pModel exists only after BuildForm, so this connection has to follow it. Only the top left
    // cell of a change is looked at, which is enough because each click changes one box.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex&) {
                OnCheckedDataChanged(topLeft);
            });
}

CAlarmOut::~CAlarmOut() = default;

void CAlarmOut::BuildForm()
{
    // The form has no parent here; AddContentWidget takes it into the dialog at the end.
    auto* pForm = new QWidget;
    pForm->setObjectName("DlgAlarmOut");
    pForm->setMinimumSize(370, 314);
    auto* pLayoutWidget = new QWidget(pForm);
    pLayoutWidget->setObjectName("layoutWidget");
    pLayoutWidget->setGeometry(20, 30, 311, 271);
    auto* pVertical = new QVBoxLayout(pLayoutWidget);
    pVertical->setObjectName("verticalLayout");
    pVertical->setContentsMargins(0, 0, 0, 0);
    auto* pHorizontal = new QHBoxLayout;
    pHorizontal->setObjectName("horizontalLayout");
    m_pTitle = new QLabel(QCoreApplication::translate("DlgAlarmOut", "Alarm Output Control"),
                          pLayoutWidget);
    m_pTitle->setObjectName("m_lableTitle");
    m_pTitle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTitle->setMinimumSize(50, 20);
    m_pTitle->setMaximumHeight(20);
    m_pTitle->adjustSize();
    auto* pSeparator = new QFrame(pLayoutWidget);
    pSeparator->setObjectName("frame_15");
    pSeparator->setFrameShape(QFrame::StyledPanel);
    pSeparator->setFrameShadow(QFrame::Raised);
    pSeparator->setMinimumSize(100, 16);
    pSeparator->setMaximumSize(300, 16);
    pHorizontal->addWidget(m_pTitle);
    pHorizontal->addWidget(pSeparator);
    pVertical->addLayout(pHorizontal);
    m_pTable = new CTableView(pLayoutWidget);
    m_pTable->setObjectName("m_ptableWidget_Alarmout");
    m_pTable->setMinimumSize(100, 183);
    m_pTable->setMaximumSize(500, 500);
    m_pModel = new QStandardItemModel(0, 1, this);
    m_pTable->setModel(m_pModel);
    pVertical->addWidget(m_pTable);
    AddContentWidget(pForm);
}

void CAlarmOut::SetDevice(int loginId, const std::bitset<MaxOutputs>& present)
{
    // The login kept here is what FollowDevice later passes on as the one the dialog opened with.
    // Calling SetDevice after FollowDevice would put the fixed login back in the target.
    m_nLoginId = loginId;
    m_present = present;
    m_pTarget->SetLoginId(loginId);
}

void CAlarmOut::FollowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice)
{
    m_pTarget->FollowDevice(hDevice, m_nLoginId);
}

int CAlarmOut::OutputOfRow(int row) const
{
    return row >= 0 && row < m_rowOutputs.size() ? m_rowOutputs.at(row) : -1;
}

void CAlarmOut::ShowAlarmOut()
{
    ShowAlarmOut(false);
}

void CAlarmOut::ShowAlarmOut(bool show)
{
    m_bShow = show;
    // Until ShowStates has filled the list again, changes to boxes still on screen are not sent to
    // the device.
    m_bReady = false;
    m_pTarget->ReadStates();
}

void CAlarmOut::ShowStates(const CAlarmOutTarget::States& states)
{
    // The flag stays down for the whole rebuild, so no signal from clearing or filling the model
    // can be taken for a click and switch an output.
    m_bReady = false;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setColumnCount(1);
    m_pTable->setHeaderHidden(true);
    m_rowOutputs.clear();
    m_nAnalogCount = 0;
    m_nIpCount = 0;
    // Each row keeps its physical output number, so gaps in the numbering
    // read and switch the right output.
    for (int output = 0; output < MaxOutputs; ++output) {
        if (!m_present.test(size_t(output)))
            continue;
        // Both kinds are numbered from 1 on screen. Output 31 is still analog and reads "Analog
        // Alarm Output 32"; output 32 gives 32 - 31, "IP Alarm Output 1", and output 40 "IP Alarm
        // Output 9".
        const bool analog = output < FirstIpOutput;
        const QString text = analog
            ? tr("Analog Alarm Output %1").arg(output + 1)
            : tr("IP Alarm Output %1").arg(output - (FirstIpOutput - 1));
        auto* pItem = new QStandardItem(text);
        pItem->setToolTip(text);
        pItem->setEditable(false);
        pItem->setCheckable(true);
        // Only the value 1 counts as open; every other value shows an empty box.
        pItem->setCheckState(states[size_t(output)] == 1 ? Qt::Checked : Qt::Unchecked);
        m_pModel->appendRow(pItem);
        // Appended in step with the model, so the index here equals the row. With outputs 0, 2 and
        // 33 present the list holds {0, 2, 33}, and a click in row 1 switches output 2.
        m_rowOutputs.append(output);
        if (analog)
            ++m_nAnalogCount;
        else
            ++m_nIpCount;
    }
    m_bReady = true;
}

void CAlarmOut::OnCheckedDataChanged(const QModelIndex& index)
{
    if (!m_bReady || m_bReverting || !index.isValid())
        return;
    const int output = OutputOfRow(index.row());
    if (output < 0)
        return;
    // The signal comes after the model has changed, so this is the state the user wants, not the
    // one the device holds.
    const bool open = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    // Sirens and relays: the right is asked at each switch, not only when the list opened.
    if (!m_mayControl || !m_mayControl()) {
        RevertRow(index, open);
        const QString refusal = tr("No remote config privilege.");
        ShowMessageBox(QCoreApplication::translate("Vantic", "Information"), refusal, this);
        return;
    }
    // The box shows the wish at once; the device's answer comes in OnSwitched.
    m_pTarget->Switch(output, open);
}

void CAlarmOut::RevertRow(const QModelIndex& index, bool open)
{
    // setData emits dataChanged at once and re-enters OnCheckedDataChanged. Without the flag,
    // putting a box back would itself send a switch. The open argument is the state that was not
    // reached, so its opposite is written.
    m_bReverting = true;
    m_pModel->setData(index, open ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    m_bReverting = false;
}

// Settles one switch by its fate. The box already shows the wish, so success needs no work. After
// a failure the box is put back only if it still shows that wish: if opening is refused after the
// user has cleared the box again, the box is empty while open is true, and it stays as it is.
void CAlarmOut::OnSwitched(int output, bool open, Vantic::DeviceWriteFate fate,
                           const QString& endText)
{
    if (fate == Vantic::DeviceWriteFate::Answered)
        return;
    // Looked up by output number because the list may have been rebuilt since the switch was asked
    // for, and the output may have moved to another row or gone.
    const int row = m_rowOutputs.indexOf(output);
    if (row < 0)
        return;
    const QModelIndex index = m_pModel->index(row, 0);
    const QString name = index.data().toString();
    // Sent and not answered: the device may still switch, so the row keeps what the
    // operator gave it, and nothing says "failed".
    if (fate == Vantic::DeviceWriteFate::Held) {
        const QString text = endText.isEmpty()
                                 ? CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut)
                                 : endText;
        ShowMessageBox(QCoreApplication::translate("Vantic", "Information"),
                       name + QStringLiteral(": ") + text, this);
        return;
    }
    // Refused, or never sent: the device kept its state. Show that state again, unless a
    // later click changed it.
    if ((index.data(Qt::CheckStateRole).toInt() == Qt::Checked) == open)
        RevertRow(index, open);
    // The general sentence serves only when the call brought no words of its own; otherwise the
    // message is the output's name followed by those words.
    const QString failure = open ? tr("Opening %1 failed.").arg(name)
                                 : tr("Closing %1 failed.").arg(name);
    ShowMessageBox(QCoreApplication::translate("Vantic", "Information"),
                   endText.isEmpty() ? failure : name + QStringLiteral(": ") + endText, this);
}
