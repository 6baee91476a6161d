// The dialog's pages in one table, in the order of the Tab chain its form gives: how a page
// is built when it is first shown, what the opening read decides for it and its fields in
// that chain; and each page's signals.
#include "DecoderConfig.h"

#include "DecoderConfigForm.h"

#include "ui/RemoteConfigDialogs/PagesBuiltOnShow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <vector>

namespace {

using Fields = std::vector<QWidget*>;
using Page = CDecoderConfigLogic::Page;

} // namespace

// Each entry gives the page, then the functions that set up its form, prepare its controls,
// connect its signals and apply what the opening read decides, and last its fields in Tab order. A
// nullptr means that the page has no such step in this table. The functions take the form and the
// dialog as arguments and capture nothing, so one table serves any number of dialogs.
const std::vector<CDecoderConfig::tagPageEntry>& CDecoderConfig::PageEntries()
{
    using F = CDecoderConfigUi;
    using D = CDecoderConfig;
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // good. Nothing that belongs to one dialog may be stored in it.
    static const std::vector<tagPageEntry> entries = {
        {Page::DECODER_PAGE_STATUS, nullptr, nullptr, nullptr, nullptr,
         [](F& f) -> Fields {
             // The fields come from a function and not from a ready list: a page's widgets exist
             // only once its setupUi has run, and a list taken earlier would hold unset pointers.
             return {f.m_plineEdit_DeviceType, f.m_plineEdit_ChannelNumber,
                     f.m_plineEdit_AlarmInNumber, f.m_plineEdit_AlarmOutNumber,
                     f.m_plineEdit_SerialNumber};
         }},
        {Page::DECODER_PAGE_GENERAL, [](F& f) { f.Ui_DecoderConfigGeneralPage::setupUi(f.page_1); },
         [](D& d) { d.InitialControlsGeneral(); }, nullptr, [](D& d) { d.OpenedGeneral(); },
         [](F& f) -> Fields { return {f.m_plineEdit_DeviceName, f.m_plineEdit_DeviceNumber}; }},
        {Page::DECODER_PAGE_NETWORK, [](F& f) { f.Ui_DecoderConfigNetworkPage::setupUi(f.page_3); },
         [](D& d) { d.InitialControlsNetwork(); }, [](D& d) { d.ConnectNetworkSignals(); },
         [](D& d) { d.OpenedNetwork(); },
         [](F& f) -> Fields {
             return {f.m_pcomboBox_NICType,  f.m_plineEdit_IPAddress, f.m_pcheckBox_ObtainAuto,
                     f.m_plineEdit_DevicePort, f.m_plineEdit_Mask,    f.m_plineEdit_Gateway,
                     f.m_plineEdit_MAC,      f.pNTPBtn,               f.pDDNSBtn,
                     f.pAdvanceBtn};
         }},
        {Page::DECODER_PAGE_ALARM, [](F& f) { f.Ui_DecoderConfigAlarmPage::setupUi(f.page_4); },
         [](D& d) { d.InitialControlsAlarm(); }, [](D& d) { d.ConnectAlarmSignals(); }, nullptr,
         [](F& f) -> Fields {
             // The input's fields come first, then the output's, each group led by the list that
             // chooses the entry the others show.
             return {f.m_pcomboBox_AlarmIn,        f.m_plineEdit_AlarmInIP,
                     f.m_plineEdit_AlarmInName,    f.m_pcomboBox_AlarmInStatus,
                     f.m_pcheckBox_AlarmInEnable,  f.m_pComboboxAlarmInSchedule,
                     f.m_ppushButton_AlarmInActionSet, f.m_pcomboBox_AlarmOut,
                     f.m_plineEdit_AlarmOutIP,     f.m_pcomboBox_AlarmOutDelay,
                     f.m_pComboboxAlarmOutSchedule};
         }},
        {Page::DECODER_PAGE_USER, [](F& f) { f.Ui_DecoderConfigUserPage::setupUi(f.page_5); },
         [](D& d) { d.InitialControlsUser(); }, [](D& d) { d.ConnectUserSignals(); }, nullptr,
         [](F& f) -> Fields {
             return {f.m_pUserAddBtn, f.m_pUserModifyBtn, f.m_pUserRemoveBtn, f.m_pUserTreeView};
         }},
        {Page::DECODER_PAGE_EXCEPTION,
         [](F& f) { f.Ui_DecoderConfigExceptionPage::setupUi(f.page_7); },
         [](D& d) { d.InitialControlsException(); }, [](D& d) { d.ConnectExceptionSignals(); },
         [](D& d) { d.OpenedException(); },
         [](F& f) -> Fields {
             return {f.m_pcomboBox_ExceptionType,    f.m_pExceptioncheckBox_Audio,
                     f.m_pExceptioncheckBox_Alarmout, f.m_pExceptioncheckBox_Upcenter,
                     f.m_pAnalogTreeView};
         }},
        {Page::DECODER_PAGE_LOG, [](F& f) { f.Ui_DecoderConfigLogPage::setupUi(f.page_9); },
         [](D& d) {
             d.InitialControlsLog();
             d.CreateLogPage();
         },
         [](D& d) { d.ConnectLogSignals(); }, [](D& d) { d.OpenedLog(); },
         [](F& f) -> Fields {
             return {f.m_pQueryModecomboBox,    f.m_pMainTypecomboBox,    f.m_pMinorTypecomboBox,
                     f.m_pLogStartDateTimeEdit, f.m_pLogStopDateTimeEdit, f.m_pLogSearchBtn,
                     f.m_pLogTreeView};
         }},
        {Page::DECODER_PAGE_OTHER, nullptr, nullptr, nullptr, nullptr,
         [](F& f) -> Fields {
             return {f.m_pcomboBox_bps,    f.m_pcomboBox_Databits,    f.m_pcomboBox_Stopbits,
                     f.m_pcomboBox_Parity, f.m_pcomboBox_FlowControl, f.m_pcomboBox_Model,
                     f.m_pcomboBox_Updatefile, f.m_ppushButton_Update};
         }},
    };
    return entries;
}

// Creates m_pPages, which IsPageBuilt and BuildPageForm use without a null check, so this runs
// before either of them.
void CDecoderConfig::MakePageTable()
{
    CDecoderConfigUi& f = Form();
    m_pPages = std::make_unique<CPagesBuiltOnShow>(
        Fields{f.m_pListWidget}, Fields{f.m_pRebootBtn, f.m_pDefaultBtn, f.m_pSaveBtn});
    // The table gets references to this dialog and its form, and the callback captures this. That
    // holds because m_pPages belongs to the dialog and goes with it.
    AddPageTable(*m_pPages, PageEntries(), *this, Form(),
                 [this](int id) { ShowPageHelpText(Page(id)); });
}

// Works on the form it is given and not on Form(), and needs no m_pPages, so a page's form can be
// set up without MakePageTable having run.
void CDecoderConfig::SetupPage(CDecoderConfigUi& form, Page page)
{
    SetupPageForm(PageEntries(), form, page);
}

// Built says only that the page's widgets exist. Whether its records were read is a separate
// question, answered by the logic's IsPageRead; code that touches both the widgets and the records
// needs both to hold.
bool CDecoderConfig::IsPageBuilt(Page page) const
{
    return m_pPages->IsBuilt(page);
}

void CDecoderConfig::BuildPageForm(Page page)
{
    m_pPages->Build(page);
}

// Called through the page's table entry, as the buttons must exist by then. It may run only once
// for a dialog: Qt keeps a second identical connection beside the first, and one click would then
// open the settings twice.
void CDecoderConfig::ConnectNetworkSignals()
{
    CDecoderConfigUi& ui = Form();
    connect(ui.pNTPBtn, &QPushButton::clicked, this, &CDecoderConfig::ShowNTPSettingsDlg);
    connect(ui.pDDNSBtn, &QPushButton::clicked, this, &CDecoderConfig::ShowDDNSSettingsDlg);
    connect(ui.pAdvanceBtn, &QPushButton::clicked, this, &CDecoderConfig::ShowAdvanceSettingsDlg);
}

void CDecoderConfig::ConnectAlarmSignals()
{
    CDecoderConfigUi& ui = Form();
    connect(ui.m_ppushButton_AlarmInActionSet, &QPushButton::clicked, this,
            &CDecoderConfig::ShowAlarmInActionDlg);
    // The schedule fields are not chosen from like ordinary lists: their ShowDialog signal opens
    // the schedule editor, and the single item they hold is just the name of the current schedule.
    connect(ui.m_pComboboxAlarmInSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDecoderConfig::OnShowAlarmInSchedule);
    connect(ui.m_pComboboxAlarmOutSchedule, &CScheduleComBoBox::ShowDialog, this,
            &CDecoderConfig::OnShowAlarmOutSchedule);
    // The signal comes only when the state really changes, so ShowAlarmInAction also calls
    // SetAlarmInState itself after filling the box.
    connect(ui.m_pcheckBox_AlarmInEnable, &QCheckBox::stateChanged, this,
            &CDecoderConfig::SetAlarmInState);
    // The index signal is sent for changes made by code too, not just by the operator. GetAlarmIn
    // stores the shown fields before it switches, so code that refills this list has to block the
    // signal, as ShowDeviceInfo_Alarm does.
    connect(ui.m_pcomboBox_AlarmIn, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::GetAlarmIn);
    connect(ui.m_pcomboBox_AlarmOut, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::GetAlarmOut);
}

void CDecoderConfig::ConnectUserSignals()
{
    CDecoderConfigUi& ui = Form();
    connect(ui.m_pUserAddBtn, &QPushButton::clicked, this, &CDecoderConfig::AddRemoteUser);
    connect(ui.m_pUserModifyBtn, &QPushButton::clicked, this, &CDecoderConfig::ModifyRemoteUser);
    connect(ui.m_pUserRemoveBtn, &QPushButton::clicked, this, &CDecoderConfig::DeleteRemoteUser);
    // A double click takes the same way as the Modify button, so the same rules decide what may be
    // edited.
    connect(ui.m_pUserTreeView, &QAbstractItemView::doubleClicked, this,
            &CDecoderConfig::OnDoubleClicked);
}

void CDecoderConfig::ConnectExceptionSignals()
{
    CDecoderConfigUi& ui = Form();
    connect(ui.m_pExceptioncheckBox_Alarmout, &QCheckBox::stateChanged, this,
            &CDecoderConfig::SetExceptionAlarmOutState);
    // The slot ignores the row it is sent and reads the list's current item data, which is the
    // exception kind.
    connect(ui.m_pcomboBox_ExceptionType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::GetExceptionType);
}

// Both lists here report index changes made by code as well, so setting them runs their handlers
// unless the signals are blocked.
void CDecoderConfig::ConnectLogSignals()
{
    CDecoderConfigUi& ui = Form();
    connect(ui.m_pQueryModecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::QueryModeChange);
    connect(ui.m_pMainTypecomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CDecoderConfig::MainTypeChange);
    connect(ui.m_pLogSearchBtn, &QPushButton::clicked, this, &CDecoderConfig::QueryRemoteLog);
}
