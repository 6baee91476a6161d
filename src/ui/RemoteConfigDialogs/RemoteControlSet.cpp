#include "ui/RemoteConfigDialogs/RemoteControlSet.h"

#include "ui_RemoteControlSet.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/CapabilitySet/RemoteControlAccess.h"

#include <utility>

using Vantic::CRemoteControlAccess;

namespace {
} // namespace

CRemoteControlSet::CRemoteControlSet(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CRemoteControlSet>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(600, 250);
    ShowCloseBtn(true);
    Ui::CRemoteControlSet& f = *m_pForm;
    connect(f.m_pBtnArmSet, &QAbstractButton::clicked, this, &CRemoteControlSet::OnOneKeyArm);
    connect(f.m_pBtnStudySet, &QAbstractButton::clicked, this, &CRemoteControlSet::OnOneKeyStudy);
    connect(f.m_pcomboBoxDelayTime, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnDelayTimeChanged);
    connect(f.m_pcomboBoxStudyType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnChangeStudyMode);
    connect(f.m_pcomboBoxArmType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRemoteControlSet::OnChangeArmType);
    f.m_pcomboBoxArmType->addItem(tr("Remote Control Arm"), int(CRemoteControlAccess::Arm));
    f.m_pcomboBoxArmType->addItem(tr("Remote Control Disarm"), int(CRemoteControlAccess::Disarm));
    f.m_pcomboBoxDelayTime->addItem(tr("0s"), 0);
    f.m_pcomboBoxDelayTime->addItem(tr("10s"), 10);
    f.m_pcomboBoxDelayTime->addItem(tr("30s"), 30);
    f.m_pcomboBoxDelayTime->addItem(tr("60s"), 60);
    f.m_pcomboBoxDelayTime->addItem(tr("180s"), 180);
    f.m_pcomboBoxDelayTime->addItem(tr("300s"), 300);
    f.m_pcomboBoxDelayTime->addItem(tr("self-define"), -1);
    f.m_pcomboBoxStudyType->addItem(tr("Remote Control Study"), int(CRemoteControlAccess::StudyRemote));
    f.m_pcomboBoxStudyType->addItem(tr("Wireless Magnetic Door Detector Study"),
                                    int(CRemoteControlAccess::StudyDoorDetector));
    for (int number = 1; number <= CRemoteControlAccess::kDoorDetectors; ++number)
        f.m_pcomboBoxStudy->addItem(QString::number(number), number);
    f.m_plineEditDelayTime->setValidator(
        new CIntValidator(0, CRemoteControlAccess::kMaxDelaySeconds, f.m_plineEditDelayTime));
    f.m_plineEditDelayTime->setToolTip(tr("Delay time ranges from 0 to 300."));
    f.m_plineEditDelayTime->hide();
    f.m_plabelSecond->hide();
    f.m_pcomboBoxStudy->hide();
}

void CRemoteControlSet::SetUserID(int userID)
{
    m_iUserID = userID;
    CDeviceCallQueue::Of(this).SetLogin(userID);
}

CRemoteControlSet::~CRemoteControlSet() = default;

void CRemoteControlSet::OnChangeArmType(int index)
{
    Ui::CRemoteControlSet& f = *m_pForm;
    const bool arm = f.m_pcomboBoxArmType->itemData(index).toUInt() == CRemoteControlAccess::Arm;
    f.m_pcomboBoxDelayTime->setEnabled(arm);
    f.m_plineEditDelayTime->setEnabled(arm);
}

void CRemoteControlSet::OnDelayTimeChanged(int index)
{
    if (index < 0)
        return;
    Ui::CRemoteControlSet& f = *m_pForm;
    const bool typed = f.m_pcomboBoxDelayTime->itemData(index).toInt() == -1;
    f.m_plineEditDelayTime->setVisible(typed);
    f.m_plabelSecond->setVisible(typed);
}

void CRemoteControlSet::OnChangeStudyMode(int index)
{
    Ui::CRemoteControlSet& f = *m_pForm;
    f.m_pcomboBoxStudy->setVisible(f.m_pcomboBoxStudyType->itemData(index).toUInt()
                                   != CRemoteControlAccess::StudyRemote);
}

void CRemoteControlSet::OnOneKeyArm()
{
    Ui::CRemoteControlSet& f = *m_pForm;
    CRemoteControlEdit::Request request;
    if (!CRemoteControlEdit::ArmRequest(f.m_pcomboBoxArmType->currentData().toUInt(),
                                        f.m_pcomboBoxDelayTime->currentData().toInt(),
                                        f.m_plineEditDelayTime->text(), &request)) {
        QLineEdit* field = f.m_plineEditDelayTime;
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), tr("Delay time is empty."), field);
        return;
    }
    Send(request);
}

void CRemoteControlSet::OnOneKeyStudy()
{
    Ui::CRemoteControlSet& f = *m_pForm;
    CRemoteControlEdit::Request request;
    request.command = f.m_pcomboBoxStudyType->currentData().toUInt();
    if (request.command == CRemoteControlAccess::StudyDoorDetector)
        request.value = f.m_pcomboBoxStudy->currentData().toInt();
    Send(request);
}

void CRemoteControlSet::Send(const CRemoteControlEdit::Request& request)
{
    if (m_sending)
        return;
    Ui::CRemoteControlSet& f = *m_pForm;
    m_sending = true;
    f.m_pBtnArmSet->setEnabled(false);
    f.m_pBtnStudySet->setEnabled(false);
    // unconfirmed: what a wait that ended without an answer says instead of the failure.
    const auto done = [this](std::uint32_t command, bool ok, const QString& unconfirmed) {
        Ui::CRemoteControlSet& form = *m_pForm;
        m_sending = false;
        form.m_pBtnArmSet->setEnabled(true);
        form.m_pBtnStudySet->setEnabled(true);
        if (!unconfirmed.isEmpty()) {
            ShowMessageBox(tr("Information"), unconfirmed, this, false);
            return;
        }
        if (!ok) {
            ShowMessageBox(tr("Error"), CRemoteControlEdit::FailureText(command), this, false);
            return;
        }
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->ShowInformation(CRemoteControlEdit::SuccessText(command), parentWidget());
    };
    const std::uint32_t command = request.command;
    CDeviceCallQueue::Of(this).Call([request](const CDeviceCallToken& call) {
        const int result = CRemoteControlEdit::Send(call.Login(), request);
        return std::make_pair(result, Vantic::CDeviceWriteGate::LastFate());
    })
        .OnResult([done, command](const std::pair<int, Vantic::DeviceWriteFate>& sent) {
            const int result = sent.first;
            // Not answered: the device may still carry it out.
            if (result != 0 && sent.second == Vantic::DeviceWriteFate::Held)
                done(command, false, CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
            else
                done(command, result == 0, QString());
        })
        // The device may still carry the command out: no failure. An answer that came before
        // the end is the answer.
        .OnEnd([done, command](DeviceCallEnd end, const CDeviceCallToken& call) {
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate))
                done(command, fate == Vantic::DeviceWriteFate::Answered, QString());
            else
                done(command, false, CDeviceWriteEnd::ActionText(end, call, QString(), QString()));
        })
        .Start();
}
