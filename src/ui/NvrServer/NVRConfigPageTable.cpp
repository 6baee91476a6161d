// The dialog's pages in one table, in the order of the Tab chain its form gives: how a page
// is built when it is first shown, what the opening read decides for it and its fields in
// that chain; and each page's signals.
#include "ui/NvrServer/NVRConfig.h"

#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include <QComboBox>
#include <QPushButton>

#include <vector>

using namespace Vantic;

namespace {

using Fields = std::vector<QWidget*>;

} // namespace

// Describes each page as a row of steps, so that adding a page means adding a row and not another
// branch elsewhere. A row gives the page id, the set-up of its widgets, the initial state of its
// controls, the connecting of its signals, what follows from the opening read, and its fields in
// Tab order; nullptr stands for a step the page does not have. MakePageTable hands the rows to
// m_pPages, and SetupPage uses the same rows on a form alone. The Connect methods below are
// reached through the rows.
const std::vector<CNVRConfig::tagPageEntry>& CNVRConfig::PageEntries()
{
    using F = CNvrConfigForm;
    using D = CNVRConfig;
    // Built on the first call and shared by all dialogs from then on. This works because the
    // lambdas capture nothing: the form and the dialog come in as arguments, and a row must not
    // hold on to either of them.
    static const std::vector<tagPageEntry> entries = {
        {NVR_PAGE_STATUS, nullptr, nullptr, nullptr, nullptr,
         [](F& f) -> Fields {
             // The status page has no steps in this table and only contributes its fields. The
             // order within the braces is the order in which Tab visits them, here as in the other
             // rows.
             return {f.m_plineEdit_DeviceType, f.m_plineEdit_ChannelNumber,
                     f.m_plineEdit_HDDNumber, f.m_plineEdit_SerialNumber};
         }},
        {NVR_PAGE_GENERAL, [](F& f) { f.Ui_NVRConfigGeneralPage::setupUi(f.page_1); },
         [](D& d) { d.InitialControlsGeneral(); }, nullptr, nullptr,
         [](F& f) -> Fields {
             // The row has no connect step, so no signal of this page is connected from the table.
             return {f.m_plineEdit_DeviceName, f.m_plineEdit_DeviceNumber,
                     f.m_pcomboBox_RecordReplace};
         }},
        {NVR_PAGE_CHANNELS, [](F& f) { f.Ui_NVRConfigChannelsPage::setupUi(f.page_2); },
         [](D& d) { d.InitialControlsChannels(); }, [](D& d) { d.ConnectChannelsSignals(); },
         nullptr, [](F& f) -> Fields { return {f.m_pDigitalView}; }},
        {NVR_PAGE_SCHEDULE, [](F& f) { f.Ui_NVRConfigSchedulePage::setupUi(f.page_schedule); },
         [](D& d) { d.InitialControlsSchedule(); }, [](D& d) { d.ConnectScheduleSignals(); },
         nullptr, nullptr},
        {NVR_PAGE_NETWORK, [](F& f) { f.Ui_NVRConfigNetworkPage::setupUi(f.page_3); },
         [](D& d) { d.InitialControlsNetwork(); }, [](D& d) { d.ConnectNetworkSignals(); },
         nullptr,
         [](F& f) -> Fields {
             return {f.m_pcomboBox_NICType,  f.m_plineEdit_IPAddress, f.m_pcheckBox_ObtainAuto,
                     f.m_plineEdit_DevicePort, f.m_plineEdit_Mask,    f.m_plineEdit_Gateway,
                     f.m_plineEdit_MAC,      f.pNTPBtn,               f.pDDNSBtn,
                     f.pAdvanceBtn};
         }},
        {NVR_PAGE_USER, [](F& f) { f.Ui_NVRConfigUserPage::setupUi(f.page_5); },
         [](D& d) { d.InitialControlsUser(); }, [](D& d) { d.ConnectUserSignals(); }, nullptr,
         [](F& f) -> Fields {
             return {f.m_pUserAddBtn, f.m_pUserModifyBtn, f.m_pUserRemoveBtn, f.m_pUserTreeView};
         }},
        {NVR_PAGE_HDD, [](F& f) { f.Ui_NVRConfigHddPage::setupUi(f.page_6); },
         [](D& d) {
             // Comes before the connect step of this row, because FormatHDD uses m_pFormat without
             // a null check as soon as its button works.
             d.CreateFormatRun();
             d.InitialControlsHDD();
         },
         [](D& d) { d.ConnectHddSignals(); }, nullptr,
         [](F& f) -> Fields { return {f.m_pHDDTreeView}; }},
        {NVR_PAGE_EXCEPTION, [](F& f) { f.Ui_NVRConfigExceptionPage::setupUi(f.page_7); },
         [](D& d) { d.InitialControlsException(); }, [](D& d) { d.ConnectExceptionSignals(); },
         nullptr,
         [](F& f) -> Fields {
             return {f.m_pcomboBox_ExceptionType, f.m_pExceptioncheckBox_Audio,
                     f.m_pExceptioncheckBox_Upcenter};
         }},
        {NVR_PAGE_FILES, [](F& f) { f.Ui_NVRConfigFilesPage::setupUi(f.page_8); },
         [](D& d) {
             // The file page is created before its signals are connected, since
             // OnRecordFileListClick uses m_pFilePage unchecked.
             d.CreateFilePage();
             d.InitialControlsFiles();
         },
         [](D& d) { d.ConnectFilesSignals(); }, nullptr,
         [](F& f) -> Fields {
             return {f.m_pcomboBoxChannel,       f.m_pcomboBoxAttribute,
                     f.m_pFileStartDateTimeEdit, f.m_pFileStopDateTimeEdit,
                     f.m_pFileSearchBtn,         f.m_pFileTableView};
         }},
        {NVR_PAGE_LOG, [](F& f) { f.Ui_NVRConfigLogPage::setupUi(f.page_9); },
         [](D& d) {
             // The log page is the one row that fills the step after the opening read:
             // FillLogMajorTypes asks m_pData for the device's type code to decide which types to
             // offer.
             d.CreateLogPage();
             d.InitialControlsLog();
         },
         [](D& d) { d.ConnectLogSignals(); }, [](D& d) { d.FillLogMajorTypes(); },
         [](F& f) -> Fields {
             return {f.m_pQueryModecomboBox,    f.m_pMainTypecomboBox,    f.m_pMinorTypecomboBox,
                     f.m_pLogStartDateTimeEdit, f.m_pLogStopDateTimeEdit, f.m_pLogSearchBtn,
                     f.m_pLogTreeView};
         }},
    };
    return entries;
}

void CNVRConfig::MakePageTable()
{
    CNvrConfigForm& f = m_form;
    // The page list and these three buttons belong to no single page, so they are given here and
    // not in a row.
    m_pPages = std::make_unique<CPagesBuiltOnShow>(
        Fields{f.m_pListWidget}, Fields{f.m_pRebootBtn, f.m_pDefaultBtn, f.m_pSaveBtn});
    // The dialog and its form are passed along because the rows capture neither. The help lambda
    // may capture this, as m_pPages belongs to the dialog and goes with it.
    AddPageTable(*m_pPages, PageEntries(), *this, m_form,
                 [this](int id) { ShowPageHelpText(NvrConfigPage(id)); });
}

// Works on the form passed in, not on m_form, and needs no dialog for it.
void CNVRConfig::SetupPage(CNvrConfigForm& form, NvrConfigPage page)
{
    SetupPageForm(PageEntries(), form, page);
}

bool CNVRConfig::IsPageBuilt(NvrConfigPage page) const
{
    // MakePageTable must have run before, as m_pPages is used without a check.
    return m_pPages->IsBuilt(page);
}

// Needs the page's widgets, so it can run only after the set-up step of the Channels row; the same
// holds for the other Connect methods and their rows.
void CNVRConfig::ConnectChannelsSignals()
{
    CNvrConfigForm& f = m_form;
    connect(f.m_pDigitalAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddIPC);
    connect(f.m_pDigitalRemBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteIPC);
    // Listens to the selection model and not to clicks, so selections made by code, as in AddIPC
    // and DeleteIPC, update the button and the label too.
    connect(f.m_pDigitalView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::SlotDigitalSelectionChanged);
}

void CNVRConfig::ConnectScheduleSignals()
{
    CNvrConfigForm& f = m_form;
    // Emitted for changes made by code as well, so filling the combo box or removing its current
    // item can also load a schedule.
    connect(f.m_pComboBoxChannel, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::GetChannelSchedule);
    connect(f.m_pComboBoxSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CNVRConfig::OnShowRecordTempNVR);
    connect(f.m_pbtnScheduleCopy, &QPushButton::clicked, this, &CNVRConfig::ClickedCopytoBtn);
}

void CNVRConfig::ConnectNetworkSignals()
{
    // Only the three buttons are connected; typing in the address fields runs nothing here.
    CNvrConfigForm& f = m_form;
    connect(f.pNTPBtn, &QPushButton::clicked, this, &CNVRConfig::ShowNTPSettingsDlg);
    connect(f.pDDNSBtn, &QPushButton::clicked, this, &CNVRConfig::ShowDDNSSettingsDlg);
    connect(f.pAdvanceBtn, &QPushButton::clicked, this, &CNVRConfig::ShowAdvanceSettingsDlg);
}

void CNVRConfig::ConnectUserSignals()
{
    CNvrConfigForm& f = m_form;
    connect(f.m_pUserAddBtn, &QPushButton::clicked, this, &CNVRConfig::AddRemoteUser);
    connect(f.m_pUserModifyBtn, &QPushButton::clicked, this, &CNVRConfig::ModifyRemoteUser);
    connect(f.m_pUserRemoveBtn, &QPushButton::clicked, this, &CNVRConfig::DeleteRemoteUser);
    connect(f.m_pUserTreeView, &QAbstractItemView::doubleClicked, this, &CNVRConfig::OnDoubleClicked);
    // A view gets a new selection model when another model is set on it, so this connection must
    // be made after the table has its final model, or it would listen to the old one.
    connect(f.m_pUserTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CNVRConfig::OnSelectionChanged);
}

void CNVRConfig::ConnectHddSignals()
{
    connect(m_form.m_pHDDFromatBtn, &QPushButton::clicked, this, &CNVRConfig::FormatHDD);
}

void CNVRConfig::ConnectExceptionSignals()
{
    // Fires when the index changes, not when the same type is chosen again.
    connect(m_form.m_pcomboBox_ExceptionType, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::GetExceptionType);
}

void CNVRConfig::ConnectFilesSignals()
{
    CNvrConfigForm& f = m_form;
    connect(f.m_pFileSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteFile);
    // Passes the index of the clicked row on, from which OnRecordFileListClick plays the file.
    connect(f.m_pFileTableView, &CTableView::ClickedBtn, this, &CNVRConfig::OnRecordFileListClick);
}

void CNVRConfig::ConnectLogSignals()
{
    CNvrConfigForm& f = m_form;
    // Connecting does not call the slot, so the type and time fields keep their state until the
    // mode first changes.
    connect(f.m_pQueryModecomboBox, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::QueryModeChange);
    // Once this is connected, refilling the major types also refills the minor ones, because
    // clearing the combo box and adding its first item both change the index.
    connect(f.m_pMainTypecomboBox, &QComboBox::currentIndexChanged, this,
            &CNVRConfig::MainTypeChange);
    connect(f.m_pLogSearchBtn, &QPushButton::clicked, this, &CNVRConfig::QueryRemoteLog);
}
