// The dialog's spine: construction, opening, page navigation, the NVR calls behind the busy
// view, saving and its report, the value check, closing, reboot and factory reset.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/NvrServer/NvrConfigOpen.h"
#include "ui/RemoteConfigDialogs/FieldRefusal.h"
#include "ui/RemoteConfigDialogs/PageReadNotice.h"
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"
#include "ui/Public/Async/DeviceWriteEnd.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/FollowLogin.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/ConfigPages/PageViews.h"
#include "ui/ConfigPages/RemoteUserPage.h"
#include "ui/ConfigPages/SaveSummary.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>

#include <cstdint>
#include <optional>

using namespace Vantic;

namespace {

// The result of the opening read: the login handle and the data read with it.
struct tagOpening
{
    // Stays -1 until the NVR is found and logged in.
    int userID = -1;
    bool bRead = false;
    std::shared_ptr<tagNvrConfigData> pData = std::make_shared<tagNvrConfigData>();
    // Why it failed: the NVR's login error, or the library's error of the read.
    std::uint64_t loginError = 0;
    std::uint32_t readError = 0;
};

} // namespace

void OpenNvrConfigDialog(CUiContext& context, int nvrLsh, QWidget* parent)
{
    CNVRConfig::Open(context, nvrLsh, parent);
}

CNVRConfig::CNVRConfig(CUiContext& context, int userID, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_pForm(std::make_unique<CNvrConfigForm>())
    , m_form(*m_pForm)
    , m_context(context)
    , m_pNVRMgr(context.Module<CNVRMgr>())
    , m_pMessages(context.Business())
    , m_pData(std::make_unique<tagNvrConfigData>())
    , m_logic(*m_pData)
{
    CPagesBuiltOnShow::HoldingComboStyleChanges(
        [this] { m_form.Ui_NVRWndConfig::setupUi(GetContentFrame()); });
    setFixedSize(868, 660);
    ShowCloseBtn(true);
    // The button runs OnClose instead, which can ask about unsaved changes and keep the dialog
    // open.
    SetCloseBtnCloses(false);
    // The dialog takes no input while the NVR works; a slow NVR gets the busy view.
    m_pCalls = new CDeviceCallQueue(this);
    // The exception manager logs a broken or restarted NVR out and in again: every call of
    // the dialog and of what it opens goes under the NVR's login of the moment it starts.
    const CHandle<CNVR> hNVR =
        m_pNVRMgr != nullptr ? m_pNVRMgr->GetNVRByUserID(userID) : CHandle<CNVR>();
    m_pCalls->FollowLogin(CurrentLoginOf(hNVR, userID));
    // A dialog opened again waits for what an earlier one left with the NVR.
    m_pCalls->ShareDeviceLane(hNVR.Lock());
    m_pCalls->LockInput(this);
    // Needs m_pCalls, which the reboot and reset helper built there is given.
    BuildPages();
    ShowPageHelpText(NVR_PAGE_STATUS);
    InitialControlsStatus();
    MakePageTable();
    // Resets the data and read states, so it must precede any page visit.
    InitialMembers();
    m_pReadNotice = new CPageReadNotice(m_form.m_pStackedWidget, tr("Read Again"));
    connect(m_pReadNotice, &CPageReadNotice::SignalReadAgain, this, &CNVRConfig::ReadPageAgain);
    // Last, so that filling the page list above starts no page visit, and the first visit finds
    // the read notice already created.
    ConnectSignals();
}

CNVRConfig::~CNVRConfig() = default;

// Reads first and builds afterwards: a queued call finds the NVR, logs it in if needed and reads
// the opening data, and only a complete read creates the dialog. A failure at any point ends in
// one message and no dialog.
void CNVRConfig::Open(CUiContext& context, int nvrLsh, QWidget* parent)
{
    // The form is built once the NVR has answered, so a slow NVR keeps only the busy view
    // waiting.
    QPointer<QWidget> owner(parent);
    // The call queue belongs to an object; without a parent the application object takes that
    // place.
    QObject* receiver = parent != nullptr ? static_cast<QObject*>(parent) : qApp;
    CNVRMgr* pNVRMgr = context.Module<CNVRMgr>();
    // The opening read waits on the NVR's lane: it never reads beside a write an earlier
    // dialog left with the NVR.
    const std::shared_ptr<CDeviceCallLane> pNVRLane = CDeviceCallLane::OfDevice(
        pNVRMgr != nullptr ? pNVRMgr->GetNVRByLsh(nvrLsh).Lock() : nullptr);
    // Said with the reason, as the other device errors are.
    const auto failed = [&context, owner](const tagOpening& opening,
                                          std::optional<DeviceCallEnd> end) {
        // The most specific reason wins: the NVR's login error, then the library's read error,
        // then the way the call ended, and finally the bare text, for instance when the NVR is not
        // in the list.
        CBusinessInterfaceMgr* pMessages = context.Business();
        if (pMessages == nullptr)
            return;
        const QString text = tr("Login failed!");
        if (opening.loginError != 0)
            pMessages->ShowErrorCode(int(std::uint32_t(opening.loginError >> 32)),
                                     int(std::uint32_t(opening.loginError & 0xFFFFFFFFu)),
                                     QString(), text, owner.data());
        else if (opening.readError != 0)
            pMessages->ShowErrorCode(MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK),
                                     int(opening.readError), QString(), text, owner.data());
        else if (end)
            pMessages->ShowEventInformation(CDeviceCallQueue::WithEndText(text, *end),
                                            owner.data());
        else
            pMessages->ShowEventInformation(text, owner.data());
    };
    CDeviceCallQueue::Of(receiver)
        .Call([pNVRMgr, nvrLsh] {
            // Runs away from the UI thread, so it touches only the manager and its own result
            // object, which the result handler receives afterwards.
            auto pOpening = std::make_shared<tagOpening>();
            const std::shared_ptr<CNVR> pNVR =
                pNVRMgr != nullptr ? pNVRMgr->GetNVRByLsh(nvrLsh).Lock() : nullptr;
            if (pNVR == nullptr)
                return pOpening;
            // An NVR already logged in keeps its login; Login is tried only when there is none.
            if (!pNVR->IsLogin() && !pNVR->Login()) {
                pOpening->loginError = pNVR->GetErrorCode();
                return pOpening;
            }
            pOpening->userID = pNVR->GetUserID();
            pOpening->bRead = CNvrConfigLogic::ReadOpening(pOpening->userID, *pOpening->pData);
            if (!pOpening->bRead)
                pOpening->readError = Vantic::CDeviceConfigAccess::LastError();
            return pOpening;
        })
        .OnResult([&context, owner, failed](std::shared_ptr<tagOpening> pOpening) {
            if (!pOpening->bRead) {
                failed(*pOpening, std::nullopt);
                return;
            }
            // The owner is a QPointer, so a parent closed during the read gives null here and not
            // a dangling pointer.
            auto* pDialog = new CNVRConfig(context, pOpening->userID, owner.data());
            pDialog->setAttribute(Qt::WA_DeleteOnClose);
            pDialog->SetTitle(tr("NVR Parameters"));
            // Before open, so the status page already has its values when the dialog appears.
            pDialog->TakeOpening(*pOpening->pData);
            pDialog->setWindowModality(Qt::WindowModal);
            // Returns at once; WA_DeleteOnClose then frees the dialog when it closes, as no caller
            // holds it.
            pDialog->open();
        })
        .OnEnd([failed](DeviceCallEnd end) { failed(tagOpening(), end); })
        .Busy(tr("Please wait..."), BusyCancel::Offered, parent)
        .AlsoOnLanes({pNVRLane})
        .Start();
}

// Repeats the opening read for an existing dialog, under its current login. The data goes into a
// separate object, so a failed or cancelled read leaves the dialog's data untouched; done gets
// true only after the new data is in place.
void CNVRConfig::ShowDeviceInfo(QWidget* waitParent, std::function<void(bool)> done)
{
    m_pCalls
        ->Call([](const CDeviceCallToken& call) {
            auto pOpening = std::make_shared<tagOpening>();
            pOpening->userID = call.Login();
            pOpening->bRead = CNvrConfigLogic::ReadOpening(call.Login(), *pOpening->pData);
            return pOpening;
        })
        .OnResult([this, done](std::shared_ptr<tagOpening> pOpening) {
            if (!pOpening->bRead) {
                done(false);
                return;
            }
            TakeOpening(*pOpening->pData);
            done(true);
        })
        .OnEnd([done](DeviceCallEnd) { done(false); })
        .Busy(tr("Please wait..."), BusyCancel::Offered, waitParent != nullptr ? waitParent : this)
        .Start();
}

// Puts the opening data in place, shows the status page from it, then tells the pages. The copy
// comes first because the steps after it work from m_pData.
void CNVRConfig::TakeOpening(const tagNvrConfigData& data)
{
    *m_pData = data;
    ShowDeviceInfo_Status();
    // A page built later takes its part when it is built.
    m_pPages->Opened();
}

// Starts with empty data and no page read except the status page, which the opening read supplies.
// m_readFailures has one text per page, indexed by page number; an empty text means no failure.
void CNVRConfig::InitialMembers()
{
    *m_pData = tagNvrConfigData();
    m_pageReads.Reset();
    m_pageReads.MarkRead(NVR_PAGE_STATUS);
    m_readFailures = QStringList(NVR_PAGE_COUNT, QString());
}

void CNVRConfig::ConnectSignals()
{
    CNvrConfigForm& f = m_form;
    connect(CloseButton(), &QPushButton::clicked, this, &CNVRConfig::OnClose);
    connect(f.m_pSaveBtn, &QPushButton::clicked, this, &CNVRConfig::ClickSaveBtn);
    connect(f.m_pRebootBtn, &QPushButton::clicked, this, &CNVRConfig::RebootDevice);
    connect(f.m_pDefaultBtn, &QPushButton::clicked, this, &CNVRConfig::ResetDevice);
    connect(f.m_pListWidget, &QListWidget::currentRowChanged, this,
            &CNVRConfig::ClickDeviceConfigSlot);
}

// ---- the NVR and the messages ----

int CNVRConfig::UserID() const
{
    // Asked of the queue each time and not stored, since the NVR can get another login while the
    // dialog is open.
    return m_pCalls->Login();
}

// Looks the NVR up anew by the current login. Without a manager or a login the handle is empty,
// and callers have to lock and test it.
CHandle<CNVR> CNVRConfig::Nvr() const
{
    if (m_pNVRMgr == nullptr || UserID() < 0)
        return CHandle<CNVR>();
    return m_pNVRMgr->GetNVRByUserID(UserID());
}

// Converted from the NVR's text encoding for display; empty when the NVR is gone, so messages
// built with it then lack the name.
QString CNVRConfig::GetNVRName() const
{
    const std::shared_ptr<CNVR> pNVR = Nvr().Lock();
    if (pNVR == nullptr)
        return QString();
    return ToQString(FieldText(pNVR->GetNVRInfo()->Name).c_str(), TEXT_ENCODING_LANGUAGE);
}

// Unlike the display name, returned byte for byte, as it is compared and not shown.
std::string CNVRConfig::LoginUserName() const
{
    const std::shared_ptr<CNVR> pNVR = Nvr().Lock();
    return pNVR != nullptr ? FieldText(pNVR->GetNVRInfo()->UserName) : std::string();
}

void CNVRConfig::ShowInformation(const QString& text)
{
    if (m_pMessages != nullptr)
        m_pMessages->ShowInformation(text, this);
}

void CNVRConfig::ShowEventInformation(const QString& text)
{
    if (m_pMessages != nullptr)
        m_pMessages->ShowEventInformation(text, this);
}

// ---- pages ----

void CNVRConfig::ClickDeviceConfigSlot(int row)
{
    // The list reports -1 when no row is current.
    if (row < 0 || row >= NVR_PAGE_COUNT)
        return;
    // Pages are built on their first showing, so the page must exist before it is made current or
    // filled.
    m_pPages->Build(row);
    if (m_form.m_pStackedWidget->currentIndex() != row)
        m_form.m_pStackedWidget->setCurrentIndex(row);
    m_pReadNotice->Follow(m_readFailures, m_form.m_pSaveBtn);
    // The status page has no case: its data came with the opening and it was marked read then.
    switch (row) {
    case NVR_PAGE_GENERAL: ChangePagetoGeneral(); break;
    case NVR_PAGE_CHANNELS: ChangePagetoChannel(); break;
    case NVR_PAGE_SCHEDULE: ChangePagetoSchedule(); break;
    case NVR_PAGE_NETWORK: ChangePagetoNetwork(); break;
    case NVR_PAGE_USER: ChangePagetoUser(); break;
    case NVR_PAGE_HDD: ChangePagetoHDD(); break;
    case NVR_PAGE_EXCEPTION: ChangePagetoException(); break;
    case NVR_PAGE_FILES: ChangePagetoFiles(); break;
    case NVR_PAGE_LOG: ChangePagetoLog(); break;
    default: break;
    }
}

// Performs a page's first visit. With no read function the page counts as answered at once;
// otherwise the read runs on the queue, and its result or its end decides whether the page is
// answered. show, if given, runs in each case, so the controls are set even after a failure.
void CNVRConfig::VisitPage(NvrConfigPage page, void (*read)(int, tagNvrConfigData&),
                           void (CNVRConfig::*show)())
{
    // Later visits stop here, so going back to a page neither reads it again nor overwrites edits
    // not yet saved. ReadPageAgain lifts this for a failed page.
    if (!m_pageReads.FirstVisit(std::size_t(page)))
        return;
    if (read == nullptr) {
        PageAnswered(page);
        if (show != nullptr)
            (this->*show)();
        return;
    }
    // The read fills its own copy, because m_pData belongs to the UI thread. The copy replaces the
    // whole of m_pData afterwards, which loses no edits as the dialog takes no input meanwhile.
    auto pCopy = std::make_shared<tagNvrConfigData>(*m_pData);
    m_pCalls
        ->Call([read, pCopy](const CDeviceCallToken& call) {
            read(call.Login(), *pCopy);
        })
        .Busy(tr("Reading..."))
        .OnResult([this, page, show, pCopy] {
            *m_pData = *pCopy;
            // The read function leaves its error under the page's number; 0 means the NVR
            // answered.
            const std::uint32_t error = m_pData->pageReadErrors[std::size_t(page)];
            if (error != 0)
                PageUnanswered(page, DeviceErrorText(error));
            else
                PageAnswered(page);
            if (show != nullptr)
                (this->*show)();
        })
        // A page without the NVR's answer holds nothing to check or to save.
        .OnEnd([this, page, show](DeviceCallEnd end) {
            // No answer came, so m_pData keeps its former values and the text says how the call
            // ended.
            PageUnanswered(page, CDeviceCallQueue::EndText(end));
            if (show != nullptr)
                (this->*show)();
        })
        .Start();
}

// Keeps three things in step: the page's state, its failure text and the notice with the Save
// button that follows from them.
void CNVRConfig::PageAnswered(NvrConfigPage page)
{
    m_pageReads.MarkAnswered(std::size_t(page));
    m_readFailures[page].clear();
    m_pReadNotice->Follow(m_readFailures, m_form.m_pSaveBtn);
}

// The counterpart of PageAnswered. The reason may be empty, as for a refused read, and then the
// general sentence stands alone.
void CNVRConfig::PageUnanswered(NvrConfigPage page, const QString& reason)
{
    m_pageReads.MarkUnanswered(std::size_t(page));
    QString text = tr("The settings of this page could not be read from the device.");
    if (!reason.isEmpty())
        text += " " + reason;
    m_readFailures[page] = text;
    m_pReadNotice->Follow(m_readFailures, m_form.m_pSaveBtn);
}

void CNVRConfig::ReadPageAgain()
{
    const int page = m_form.m_pStackedWidget->currentIndex();
    // Goes on only for a page behind the status page whose last read failed, and not while another
    // call runs.
    if (page <= NVR_PAGE_STATUS || page >= NVR_PAGE_COUNT || IsBusy()
        || !m_pageReads.IsUnanswered(std::size_t(page)))
        return;
    // Makes the next visit a first one again; without it VisitPage would return at once and read
    // nothing.
    m_pageReads.MarkUnread(std::size_t(page));
    m_readFailures[page].clear();
    m_pReadNotice->Follow(m_readFailures, m_form.m_pSaveBtn);
    ClickDeviceConfigSlot(page);
}

// Gives the library's text for a read error. No error, a refused read and a missing text manager
// all give an empty string, which PageUnanswered leaves out.
QString CNVRConfig::DeviceErrorText(std::uint32_t error) const
{
    CErrorTextMgr* pTexts = m_context.ErrorTexts();
    if (error == 0 || error == tagNvrConfigData::kReadRefused || pTexts == nullptr)
        return QString();
    return pTexts->GetErrorText(
        std::uint32_t(MakeErrorKind(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK)),
        std::int32_t(error));
}

// Reads nothing: the values shown came with the opening.
bool CNVRConfig::ChangePagetoGeneral()
{
    VisitPage(NVR_PAGE_GENERAL, nullptr, &CNVRConfig::ShowDeviceInfo_General);
    return true;
}

bool CNVRConfig::ChangePagetoChannel()
{
    // The IP channels came with the opening; a failed read is asked for again.
    VisitPage(NVR_PAGE_CHANNELS,
              m_pData->ipParams.valid ? nullptr : &CNvrConfigLogic::ReadChannels,
              &CNVRConfig::ShowDeviceInfo_Channel);
    return true;
}

bool CNVRConfig::ChangePagetoSchedule()
{
    VisitPage(NVR_PAGE_SCHEDULE, &CNvrConfigLogic::ReadSchedules,
              &CNVRConfig::ShowDeviceInfo_Schedule);
    return true;
}

bool CNVRConfig::ChangePagetoNetwork()
{
    VisitPage(NVR_PAGE_NETWORK, &CNvrConfigLogic::ReadNetwork, &CNVRConfig::ShowDeviceInfo_Network);
    return true;
}

bool CNVRConfig::ChangePagetoUser()
{
    VisitPage(NVR_PAGE_USER, &CNvrConfigLogic::ReadUsers, &CNVRConfig::ShowDeviceInfo_User);
    return true;
}

bool CNVRConfig::ChangePagetoHDD()
{
    VisitPage(NVR_PAGE_HDD, &CNvrConfigLogic::ReadDisks, &CNVRConfig::ShowDeviceInfo_HDD);
    return true;
}

bool CNVRConfig::ChangePagetoException()
{
    VisitPage(NVR_PAGE_EXCEPTION, &CNvrConfigLogic::ReadExceptions,
              &CNVRConfig::ShowDeviceInfo_Exception);
    return true;
}

bool CNVRConfig::ChangePagetoFiles()
{
    // Nothing is read in advance; the files are fetched by a search the operator starts.
    VisitPage(NVR_PAGE_FILES, nullptr, &CNVRConfig::ShowDeviceInfo_File);
    return true;
}

bool CNVRConfig::ChangePagetoLog()
{
    // Neither read nor shown from m_pData: the visit only marks the page as answered.
    VisitPage(NVR_PAGE_LOG, nullptr, nullptr);
    return true;
}

// ---- saving ----

void CNVRConfig::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Enter takes the same way as the button, with all its checks, and does not reach the base
        // class.
        ClickSaveBtn();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

// Moves what these three pages show into m_pData, so it must run before the data is compared or
// saved. A page not read is skipped: it has no fields, and its data must not be overwritten.
void CNVRConfig::SetDeviceInfo()
{
    if (IsPageRead(NVR_PAGE_GENERAL))
        SetDeviceInfo_General();
    if (IsPageRead(NVR_PAGE_NETWORK))
        SetDeviceInfo_Network();
    if (IsPageRead(NVR_PAGE_EXCEPTION))
        SetDeviceInfo_Exception();
}

bool CNVRConfig::CheckSaveAllowed()
{
    // Tested before the privilege, because without the NVR there is no login name to look up.
    if (Nvr().Lock() == nullptr) {
        ShowEventInformation(tr("Save failed, Reason:User ID is error."));
        return false;
    }
    if (!m_logic.MayChangeParameters(LoginUserName())) {
        ShowEventInformation(GetNVRName() + " " + tr("Save failed! Reason:No privilege."));
        return false;
    }
    return true;
}

void CNVRConfig::ClickSaveBtn()
{
    // Save is off (the Enter key too) over a page whose read failed.
    if (UserID() < 0 || IsBusy() || !m_form.m_pSaveBtn->isEnabled())
        return;
    // The privilege comes first: a user who may not save is not asked to correct a field. Each
    // check shows its own message.
    if (!CheckSaveAllowed() || !CheckValueValid())
        return;
    SaveDeviceInfo(nullptr);
}

// Saves the answered pages on the queue and then calls after, if given. It runs no checks; callers
// make sure first that saving is allowed and the values are valid.
void CNVRConfig::SaveDeviceInfo(std::function<void()> after)
{
    SetDeviceInfo();
    // Only answered pages may be written. Values of a page the NVR never delivered are merely
    // defaults and would overwrite its real settings.
    const NvrPagesRead read = m_pageReads.AnsweredPages();
    // The save works on a copy, so the results it records reach m_pData only when the call has
    // returned.
    auto pCopy = std::make_shared<tagNvrConfigData>(*m_pData);
    // The pages the save will write, for what a Cancel names as not sent.
    const std::shared_ptr<Vantic::CDeviceWriteGate> pSurvey = CDeviceWriteEnd::Survey([&] {
        // A trial run with login -1 on a throwaway copy: it goes through the same steps as the
        // real save to note the pages, and its marks and results do not reach m_pData.
        tagNvrConfigData survey(*m_pData);
        CNvrConfigLogic::Save(-1, survey, read);
    });
    m_pCalls
        ->Call([read, pCopy](const CDeviceCallToken& call) {
            CNvrConfigLogic::Save(call.Login(), *pCopy, read);
        })
        .Busy(tr("Saving..."))
        .OnResult([this, after, read, pCopy] {
            *m_pData = *pCopy;
            // Depends on what was really written, not on the page having been read.
            if (m_pData->channelsWritten)
                WriteChannelLog();
            // Cameras are bound only to what the NVR holds: after a write it took, or when
            // nothing needed writing.
            if (read[NVR_PAGE_CHANNELS] && m_pData->results.channels == 0)
                LinkChannels();
            // After the result has been taken over, since the summary is made from the data's
            // results and reboot flag.
            CheckSaveState();
            if (after)
                after();
        })
        // The save stops at its end; the dialog names what was written, what the NVR may
        // still take and what was not sent. What the NVR took is unknown: once the save has
        // left it, the saved pages are read again, so the next save compares with what the
        // NVR holds (the pages not sent stay modified).
        .OnEnd([this, after, read, pSurvey](DeviceCallEnd end, const CDeviceCallToken& call) {
            CDeviceWriteEnd::tagTexts texts;
            texts.written = QObject::tr("Save successful.");
            texts.refused = tr("Save failed! Error item:");
            texts.sectionName = [this](int page) {
                // Page numbers and list rows are the same, so the page's entry in the list
                // supplies its name.
                const QListWidgetItem* pItem = m_form.m_pListWidget->item(page);
                return pItem != nullptr ? pItem->text() : QString();
            };
            ShowEventInformation(GetNVRName() + " "
                                 + CDeviceWriteEnd::Text(end, call, pSurvey.get(), texts));
            // If the save never began, nothing can have changed on the NVR and no page needs
            // reading again.
            if (call.WorkBegan())
                ReadSavedPagesAgain(read);
            // Called here too, so that a close waiting for the save goes on when the NVR gives no
            // answer.
            if (after)
                after();
        })
        .Start();
}

void CNVRConfig::ReadSavedPagesAgain(const NvrPagesRead& read)
{
    // Behind the save whose end is unknown, in the background; the fields keep what they
    // show.
    auto pCopy = std::make_shared<tagNvrConfigData>(*m_pData);
    m_pCalls
        ->Call([read, pCopy](const CDeviceCallToken& call) {
            const int login = call.Login();
            // The opening read covers both pages, so one call serves either or both.
            if (read[NVR_PAGE_GENERAL] || read[NVR_PAGE_CHANNELS])
                CNvrConfigLogic::ReadOpening(login, *pCopy);
            if (read[NVR_PAGE_SCHEDULE])
                CNvrConfigLogic::ReadSchedules(login, *pCopy);
            if (read[NVR_PAGE_NETWORK])
                CNvrConfigLogic::ReadNetwork(login, *pCopy);
            if (read[NVR_PAGE_USER])
                CNvrConfigLogic::ReadUsers(login, *pCopy);
            if (read[NVR_PAGE_EXCEPTION])
                CNvrConfigLogic::ReadExceptions(login, *pCopy);
        })
        .InBackground()
        .OnResult([this, read, pCopy] {
            for (int page = 0; page < NVR_PAGE_COUNT; ++page) {
                // Takes over only the parts of the saved pages; the other pages keep their data.
                if (read[std::size_t(page)])
                    CNvrConfigLogic::TakeReadCopies(*m_pData, *pCopy, page);
            }
        })
        .Start();
}

// Turns the results of the last save into one message: saved, saved with a question about
// rebooting, or the list of failed items.
void CNVRConfig::CheckSaveState()
{
    tagSaveSummaryTexts texts;
    texts.saved = QObject::tr("Save successful.");
    texts.failedPrefix = tr("Save failed! Error item:");
    texts.rebootQuestion = tr("Save successful. The parameters will take effect after rebooting "
                              "device, reboot now?");
    texts.reboot = {QString(), tr("Reboot failed!")};
    const bool reboot = m_pData->rebootNeeded;
    // Cleared once taken, so the next save does not ask again because of this one.
    m_pData->rebootNeeded = false;
    // Listed separately from the other failures, because for these items the NVR gave no answer.
    const QString unanswered = CNvrConfigLogic::FailedItems(
        m_pData->results, CNvrConfigLogic::ItemKind::Unanswered);
    ShowSaveSummary({CNvrConfigLogic::FailedItems(m_pData->results), reboot, false,
                     unanswered.trimmed()},
                    texts, GetNVRName(), m_pMessages, *m_pUpkeep, this);
}

void CNVRConfig::FieldError(QLineEdit* field, const QString& text, int row)
{
    m_form.m_pListWidget->setCurrentRow(row);
    m_form.m_pStackedWidget->setCurrentIndex(row);
    // Called explicitly because the list sends no signal when the row is already current. The page
    // has to be visible before the field can take the focus and show the refusal.
    ClickDeviceConfigSlot(row);
    RefuseField(field, text);
}

bool CNVRConfig::CheckValueValid()
{
    CNvrConfigForm& f = m_form;
    tagNvrValueTexts texts;
    // A page not read was never built: it has no fields to check.
    texts.generalRead = IsPageRead(NVR_PAGE_GENERAL);
    if (texts.generalRead)
        texts.deviceNumber = f.m_plineEdit_DeviceNumber->text();
    texts.networkRead = IsPageRead(NVR_PAGE_NETWORK);
    if (texts.networkRead) {
        texts.address = f.m_plineEdit_IPAddress->text();
        texts.port = f.m_plineEdit_DevicePort->text();
        texts.mask = f.m_plineEdit_Mask->text();
        texts.gateway = f.m_plineEdit_Gateway->text();
    }
    // Reports a single problem, the first found. With only the general page read, the network
    // texts stay empty and networkRead is false, so they are not taken for missing values.
    const tagNvrCheck check = CNvrConfigLogic::CheckValues(texts);
    switch (check.field) {
    case NvrField::None: return true;
    case NvrField::DeviceNumber:
        FieldError(f.m_plineEdit_DeviceNumber, check.message, NVR_PAGE_GENERAL);
        break;
    case NvrField::IPAddress:
        FieldError(f.m_plineEdit_IPAddress, check.message, NVR_PAGE_NETWORK);
        break;
    case NvrField::Port:
        FieldError(f.m_plineEdit_DevicePort, check.message, NVR_PAGE_NETWORK);
        break;
    case NvrField::Mask: FieldError(f.m_plineEdit_Mask, check.message, NVR_PAGE_NETWORK); break;
    case NvrField::Gateway:
        FieldError(f.m_plineEdit_Gateway, check.message, NVR_PAGE_NETWORK);
        break;
    }
    return false;
}

// ---- closing ----

void CNVRConfig::OnClose()
{
    // m_bClosing also stays set while the save before closing runs, so a second click cannot start
    // another one.
    if (m_bClosing || IsBusy() || IsFormatting())
        return;
    // Field edits reach m_pData only here; without this AnyChanged would miss whatever was typed
    // since the last collection.
    SetDeviceInfo();
    // The question appears only when something changed; any answer but acceptance closes and drops
    // the edits.
    if (!m_logic.AnyChanged()
        || ShowQuestionBox(tr("Information"), tr("Do you want to save the modified settings?"),
                           this)
               != QDialog::Accepted) {
        m_bClosing = true;
        ReleaseSearches();
        close();
        return;
    }
    // The changes cannot be saved without a login or the privilege, so the dialog closes without
    // them; CheckSaveAllowed has then shown its reason.
    if (UserID() < 0 || !CheckSaveAllowed()) {
        m_bClosing = true;
        ReleaseSearches();
        close();
        return;
    }
    // A value the check refuses keeps the dialog open on its page, so the edit is not lost.
    if (!CheckValueValid())
        return;
    m_bClosing = true;
    // The save ends later, and the dialog may be gone by then; the QPointer turns that into a test
    // and not a dangling call.
    QPointer<CNVRConfig> self(this);
    // Runs after the summary or the end text has been shown, so the operator sees the outcome
    // before the dialog disappears.
    SaveDeviceInfo([self] {
        if (self.isNull())
            return;
        self->ReleaseSearches();
        self->close();
    });
}

// ---- the pages the dialogs share ----

void CNVRConfig::BuildPages()
{
    // Passed as a function, so each message uses the NVR's name of its own moment and not that of
    // construction.
    const auto name = [this] { return GetNVRName(); };
    tagUpkeepTexts upkeep;
    upkeep.questionCaption = tr("Information");
    upkeep.rebootCaption = tr("Reboot");
    upkeep.rebootQuestion = tr("Are you sure you want to reboot NVR?");
    upkeep.rebootBusy = tr("Rebooting...");
    upkeep.rebootDone = QObject::tr("Reboot successful.");
    upkeep.reboot = {tr("No privilege to reboot NVR."), tr("Reboot failed!")};
    upkeep.resetCaption = tr("Reset NVR");
    upkeep.resetQuestion = tr("Are you sure you want to resume factory settings?");
    upkeep.resetBusy = tr("Please wait...");
    upkeep.resetPrivilege = tr("No privilege to resume factory settings!");
    upkeep.resetFailed = tr("Resume factory default failed!");
    upkeep.resetRebootQuestion = tr("Resume factory default successful, reboot to make all "
                                    "changes take effect, reboot now?");
    upkeep.resetReboot = upkeep.reboot;
    // Works on the dialog's own queue, so reboot and reset keep their turn with reads and saves
    // and follow the same login.
    m_pUpkeep = new CDeviceUpkeep(this, *m_pCalls, m_pMessages, name, tagUpkeepView(), upkeep);
}

// Creates the search behind the file page. It shares the dialog's queue, and its progress signal
// is passed on to the dialog.
void CNVRConfig::CreateFilePage()
{
    CNvrConfigForm& f = m_form;
    const auto name = [this] { return GetNVRName(); };
    const tagSearchPageHost host{this, m_pCalls, m_pMessages, name};
    tagRemoteFileTexts fileTexts;
    fileTexts.busy = tr("Searching...");
    fileTexts.startAfterStop = QObject::tr("The start time should be earlier than end time.");
    fileTexts.noneFound = QObject::tr("No file found!");
    fileTexts.privilege = tr("No privilege to query files.");
    fileTexts.failed = tr("File search failed!");
    fileTexts.checkableRows = false;
    m_pFilePage = new CRemoteFilePage(host, RemoteFileViewOf(f), fileTexts);
    connect(m_pFilePage, &CRemoteSearchPage::SetProgressChanged, this,
            &CNVRConfig::SetProgressChanged);
}

void CNVRConfig::CreateLogPage()
{
    CNvrConfigForm& f = m_form;
    const auto name = [this] { return GetNVRName(); };
    const tagSearchPageHost host{this, m_pCalls, m_pMessages, name};
    tagRemoteLogTexts logTexts;
    // The numbers are the major type codes that minors and FillLogMajorTypes receive.
    logTexts.majors = {{0, tr("All")},       {1, tr("Alarm")},      {2, tr("Exception")},
                       {3, tr("Operation")}, {4, tr("Information")}};
    logTexts.minors = [](int major) {
        // Codes outside the five above, such as -1 when nothing is selected, give an empty list.
        return major < 0 || major > 4 ? LogTypes() : CNvrConfigLogic::LogMinorTypes(major);
    };
    logTexts.busy = tr("Searching...");
    logTexts.startAfterStop = QObject::tr("The start time should be earlier than end time.");
    logTexts.noneFound = tr("No log found!");
    logTexts.privilegeCaption = tr("Information");
    logTexts.privilege = tr("No query log privilege.");
    logTexts.failed = tr("Log search failed!");
    logTexts.unanswered = tr("Log search failed!");
    m_pLogPage = new CRemoteLogPage(host, RemoteLogViewOf(f), logTexts);
    connect(m_pLogPage, &CRemoteSearchPage::SetProgressChanged, this,
            &CNVRConfig::SetProgressChanged);
}

// Creates the run that formats disks over the dialog's queue; FinishFormat is called when it ends.
void CNVRConfig::CreateFormatRun()
{
    CNvrConfigForm& f = m_form;
    tagDiskFormatView format = DiskFormatViewOf(f, f.m_pLabelFormatHDDNo, GetContentFrame());
    format.formattingText = tr("Formatting HDD ");
    format.busyText = tr("Please wait...");
    m_pFormat = new CDiskFormatRun(*m_pCalls, format, {}, this);
    connect(m_pFormat, &CDiskFormatRun::SignalEnded, this, &CNVRConfig::FinishFormat);
}

void CNVRConfig::ReleaseSearches()
{
    // A search still running stops at its next step; its thread goes with its page.
    if (m_pFilePage != nullptr)
        m_pFilePage->CancelSearch();
    if (m_pLogPage != nullptr)
        m_pLogPage->CancelSearch();
}

// Offers only the major types that the NVR's device type supports; without the ability module none
// is. The log page must exist, and m_pData must already hold the opening data, as the type code
// comes from it.
void CNVRConfig::FillLogMajorTypes()
{
    const CDeviceTypeAbility* pTypes = m_context.Module<CDeviceTypeAbility>();
    const std::uint16_t type = m_pData->TypeCode();
    m_pLogPage->FillLogMajorTypes([pTypes, type](int code) {
        return pTypes != nullptr && pTypes->SupportsLogMajorType(type, code);
    });
}
