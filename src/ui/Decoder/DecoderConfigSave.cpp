// The decoder configuration's checks and saving: the controls go into the working
// records, every changed record that was read goes to the decoder on the pool, and the
// summary offers the reboot a change needs. Closing offers to save what changed.
#include "DecoderConfig.h"

#include "DecoderConfigForm.h"

#include "ui/RemoteConfigDialogs/FieldRefusal.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/ConfigPages/SaveSummary.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <ctime>

using Page = CDecoderConfigLogic::Page;
using Logic = CDecoderConfigLogic;

namespace {

// What a save hands the pool and gets back: copies, so the dialog's records stay the
// GUI thread's.
struct SaveJob
{
    Logic::Records records;
    Logic::LoadedPages loaded{};
    Logic::SaveReport report;
};

} // namespace

Vantic::CHandle<Vantic::CDecoder> CDecoderConfig::Decoder() const
{
    if (UserID() < 0)
        return Vantic::CHandle<Vantic::CDecoder>();
    return m_context.Module<Vantic::CDecoderMgr>()->GetDecoderByUserID(UserID());
}

QString CDecoderConfig::GetDecoderName() const
{
    const std::shared_ptr<Vantic::CDecoder> pDecoder = Decoder().Lock();
    if (pDecoder == nullptr)
        return QString();
    return Vantic::CharArrayToQString(pDecoder->GetDecoderInfo()->Name,
                                      Vantic::TEXT_ENCODING_LANGUAGE);
}

QString CDecoderConfig::LoginUserName() const
{
    const std::shared_ptr<Vantic::CDecoder> pDecoder = Decoder().Lock();
    if (pDecoder == nullptr)
        return QString();
    return Vantic::CharArrayToQString(pDecoder->GetDecoderInfo()->UserName,
                                      Vantic::TEXT_ENCODING_LANGUAGE);
}

void CDecoderConfig::WriteOperationLog(int type, const QString& content)
{
    const std::shared_ptr<Vantic::CDecoder> pDecoder = Decoder().Lock();
    auto* pLog = m_context.Module<Vantic::CLocalLogMgr>();
    if (pDecoder == nullptr || pLog == nullptr)
        return;
    const int decoderKey = pDecoder->GetDecoderInfo()->LSH;
    Vantic::USER_DATA user;
    if (auto* pUsers = m_context.Module<Vantic::CUserMgr>())
        pUsers->GetCurrentUser(user);
    pLog->InsertOperationLog(decoderKey, -1, -1, std::int64_t(std::time(nullptr)), type,
                             Vantic::ToStdString(content), user.LSH, false, -1, false, -1);
}

void CDecoderConfig::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickSaveBtn();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

void CDecoderConfig::SetDeviceInfo()
{
    if (m_logic.IsPageRead(Page::DECODER_PAGE_GENERAL))
        SetDeviceInfo_General();
    if (m_logic.IsPageRead(Page::DECODER_PAGE_NETWORK))
        SetDeviceInfo_Network();
    if (m_logic.IsPageRead(Page::DECODER_PAGE_ALARM)) {
        SetDeviceInfo_AlarmIn();
        SetDeviceInfo_AlarmOut();
    }
    if (m_logic.IsPageRead(Page::DECODER_PAGE_EXCEPTION))
        SetDeviceInfo_Exception();
    if (m_logic.IsPageRead(Page::DECODER_PAGE_OTHER))
        SetDeviceInfo_Other();
}

bool CDecoderConfig::CheckValueValid()
{
    CDecoderConfigUi& ui = Form();
    // A page never shown was never built nor read: it has no fields to check.
    const auto text = [](const QLineEdit* pField) {
        return pField != nullptr ? pField->text() : QString();
    };
    Logic::CheckInput input;
    input.deviceName = text(ui.m_plineEdit_DeviceName);
    input.deviceNumber = text(ui.m_plineEdit_DeviceNumber);
    input.address = text(ui.m_plineEdit_IPAddress);
    input.port = text(ui.m_plineEdit_DevicePort);
    input.mask = text(ui.m_plineEdit_Mask);
    input.gateway = text(ui.m_plineEdit_Gateway);
    input.alarmInName = text(ui.m_plineEdit_AlarmInName);
    const Logic::Refusal refusal = m_logic.Check(input);
    if (refusal.Ok())
        return true;
    QWidget* pField = nullptr;
    switch (refusal.field) {
    case Logic::Field::DeviceName: pField = ui.m_plineEdit_DeviceName; break;
    case Logic::Field::DeviceNumber: pField = ui.m_plineEdit_DeviceNumber; break;
    case Logic::Field::Address: pField = ui.m_plineEdit_IPAddress; break;
    case Logic::Field::Port: pField = ui.m_plineEdit_DevicePort; break;
    case Logic::Field::Mask: pField = ui.m_plineEdit_Mask; break;
    case Logic::Field::Gateway: pField = ui.m_plineEdit_Gateway; break;
    case Logic::Field::AlarmInName: pField = ui.m_plineEdit_AlarmInName; break;
    case Logic::Field::None: return true;
    }
    // The page with the refused value comes to the front (it is loaded: nothing is read).
    ui.m_pListWidget->setCurrentRow(refusal.page);
    ui.m_pStackedWidget->setCurrentIndex(refusal.page);
    RefuseField(pField, tr(refusal.text));
    return false;
}

bool CDecoderConfig::MaySave()
{
    if (UserID() < 0 || IsBusy())
        return false;
    if (Decoder().Lock() == nullptr) {
        m_context.Business()->ShowEventInformation(tr("Save failed, Reason:User ID is error."),
                                                   this);
        return false;
    }
    if (!m_logic.LoginMayChangeParameters(LoginUserName())) {
        m_context.Business()->ShowEventInformation(
            GetDecoderName() + " " + tr("Failed to save decoder, Reason:No privilege."), this);
        return false;
    }
    return true;
}

void CDecoderConfig::ClickSaveBtn()
{
    // Save is off (the Enter key too) over a page whose read failed, and while upgrading.
    if (!Form().m_pSaveBtn->isEnabled() || !MaySave() || !CheckValueValid())
        return;
    SaveDeviceInfo(nullptr);
}

void CDecoderConfig::SaveDeviceInfo(std::function<void()> after)
{
    SetDeviceInfo();
    auto pJob = std::make_shared<SaveJob>();
    pJob->records = m_logic.Blocks();
    pJob->loaded = m_logic.Loaded();
    // The pages the save will write, for what a Cancel names as not sent.
    const std::shared_ptr<Vantic::CDeviceWriteGate> pSurvey = CDeviceWriteEnd::Survey([&] {
        Logic::Records survey = pJob->records;
        Logic::Save(-1, survey, pJob->loaded);
    });
    m_pCalls
        ->Call([pJob](const CDeviceCallToken& call) {
            pJob->report = Logic::Save(call.Login(), pJob->records, pJob->loaded);
        })
        .Busy(BusyDeviceWork::WaitText())
        .OnResult([this, pJob, after] {
            m_logic.TakeSaved(pJob->records);
            for (Logic::SaveItem item : pJob->report.written)
                WriteOperationLog(Logic::OperationLogType(item),
                                  QCoreApplication::translate("QObject",
                                                              Logic::OperationLogText(item)));
            CheckSaveState(pJob->report);
            if (after)
                after();
        })
        // The save stops at its end; the dialog names what was written, what the decoder may
        // still take and what was not sent. What the decoder took is unknown: the as-read
        // records stay, so a next save writes every change again, after this one has left
        // the decoder.
        .OnEnd([this, after, pSurvey](DeviceCallEnd end, const CDeviceCallToken& call) {
            CDeviceWriteEnd::tagTexts texts;
            texts.written = QObject::tr("Save successful.");
            texts.refused = tr("Save failed! Error item:");
            texts.sectionName = [this](int page) {
                const QListWidgetItem* pItem = Form().m_pListWidget->item(page);
                return pItem != nullptr ? pItem->text() : QString();
            };
            m_context.Business()->ShowEventInformation(
                GetDecoderName() + " "
                    + CDeviceWriteEnd::Text(end, call, pSurvey.get(), texts),
                this);
            if (after)
                after();
        })
        .Start();
}

void CDecoderConfig::CheckSaveState(const Logic::SaveReport& report)
{
    tagSaveSummaryTexts texts;
    texts.saved = QObject::tr("Save successful.");
    texts.failedPrefix = tr("Save failed! Error item:");
    texts.rebootQuestion = tr("Save successful. The parameters will take effect after rebooting "
                              "device, reboot now?");
    texts.reboot = {QString(), tr("Reboot failed!")};
    const QString unanswered = Logic::FailedItems(report, Logic::ItemKind::Unanswered);
    ShowSaveSummary({Logic::FailedItems(report), report.rebootNeeded, false, unanswered.trimmed()},
                    texts, GetDecoderName(), m_context.Business(), *m_pUpkeep, this);
}

void CDecoderConfig::OnClose()
{
    if (IsBusy() || m_closing)
        return;
    SetDeviceInfo();
    if (!m_logic.AnyChanged()
        || ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"),
                           this)
               != QDialog::Accepted) {
        FinishClose();
        return;
    }
    if (!MaySave()) {
        FinishClose();
        return;
    }
    // A refused value keeps the dialog open on its page, so the edit is not lost.
    if (!CheckValueValid())
        return;
    SaveDeviceInfo([this] { FinishClose(); });
}

void CDecoderConfig::FinishClose()
{
    m_closing = true;
    close();
}
