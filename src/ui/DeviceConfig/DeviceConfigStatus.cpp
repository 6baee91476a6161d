// The Status and Resource pages, and the upkeep of the bottom row and the Other page:
// reboot, factory settings, configuration file import and export, firmware upgrade.
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/RemoteControlSet.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QFile>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

constexpr int kPermissionConfigFile = 404;
// The device library takes at most this many bytes of a configuration-file path; a longer
// path is refused rather than cut to another file's name.
constexpr std::size_t kConfigPathBytes = 255;

} // namespace

// ---- Status ----

void CDeviceConfig::ShowDeviceInfo_Status()
{
    CDeviceConfigForm& f = m_form;
    const tagDeviceStatus status = m_logic.Status();
    f.m_plineEdit_DeviceType->setText(status.typeName);
    f.m_plineEdit_ChannelNumber->setText(status.analogChannels);
    f.m_plineEdit_HDDNumber->setText(status.disks);
    f.m_plineEdit_AlarmInNumber->setText(status.alarmInputs);
    f.m_plineEdit_AlarmOutNumber->setText(status.alarmOutputs);
    f.m_plineEdit_SerialNumber->setText(status.serial);
    f.m_plabel_Version->setText(status.softwareVersion);
    f.m_plabel_EncodeVersion->setText(status.dspVersion);
    f.m_plabel_PanelVersion->setText(status.panelVersion);
    f.m_plabel_HardwareVersion->setText(status.hardwareVersion);

    // Traffic lines: the flow tests the opening started (bonding types only).
    const std::uint16_t type = m_pData->TypeCode();
    if (m_pData->Types().SupportsNetBonding(type)) {
        const tagTrafficLines lines = m_logic.TrafficLines();
        f.label_36->setText(lines.bonded ? tr("bonding:") : tr("LAN1:"));
        const bool second = lines.secondPort;
        f.label_37->setVisible(second && m_flowHandles[1] >= 0);
        f.m_pLan2FlowLable->setVisible(second && m_flowHandles[1] >= 0);
        f.label_42->setVisible(second);
        f.label_36->setVisible(m_flowHandles[0] >= 0);
        f.m_pLan1FlowLable->setVisible(m_flowHandles[0] >= 0);
    } else {
        for (QWidget* widget : {static_cast<QWidget*>(f.label_36),
                                static_cast<QWidget*>(f.m_pLan1FlowLable),
                                static_cast<QWidget*>(f.label_37),
                                static_cast<QWidget*>(f.m_pLan2FlowLable)})
            widget->hide();
    }
    if (type == 2301) {
        for (QWidget* widget :
             {static_cast<QWidget*>(f.label_7), static_cast<QWidget*>(f.m_plineEdit_ChannelNumber),
              static_cast<QWidget*>(f.label_8), static_cast<QWidget*>(f.m_plineEdit_HDDNumber),
              static_cast<QWidget*>(f.label_12), static_cast<QWidget*>(f.m_plineEdit_AlarmInNumber),
              static_cast<QWidget*>(f.label_9), static_cast<QWidget*>(f.m_plineEdit_AlarmOutNumber),
              static_cast<QWidget*>(f.label_28), static_cast<QWidget*>(f.m_plabel_PanelVersion),
              static_cast<QWidget*>(f.label_29), static_cast<QWidget*>(f.m_plabel_HardwareVersion),
              static_cast<QWidget*>(f.label_27), static_cast<QWidget*>(f.m_plabel_EncodeVersion)})
            widget->hide();
    }
}

void CDeviceConfig::StopNetworkFlowTest()
{
    // No sample reaches the dialog from here on; the tests end off the GUI thread, and
    // their sinks live until then.
    std::array<int, 2> handles{m_flowHandles[0], m_flowHandles[1]};
    std::array<std::shared_ptr<tagFlowSink>, 2> sinks{m_flowSinks[0], m_flowSinks[1]};
    for (auto& pSink : sinks) {
        if (pSink) {
            std::lock_guard<std::mutex> lock(pSink->mutex);
            pSink->target = nullptr;
        }
    }
    m_flowHandles[0] = m_flowHandles[1] = -1;
    if (handles[0] < 0 && handles[1] < 0)
        return;
    RunDeviceWorkDetached([handles, sinks] {
        for (int handle : handles) {
            if (handle >= 0)
                CDeviceMaintenanceAccess::StopFlowTest(handle);
        }
    });
}

// ---- Resource ----

void CDeviceConfig::UpdateResourceUsage()
{
    // A poll still waiting for the device is not doubled; the page shows the last values.
    if (m_bUsagePolling)
        return;
    m_bUsagePolling = true;
    auto pUsage = std::make_shared<UsageBlock>(m_pData->usage);
    m_pCalls
        ->Call([pUsage](const CDeviceCallToken& call) {
            CDeviceConfigAccess::Read(call.Login(), DeviceRecord::ResourceUsage, 0, *pUsage);
        })
        .Beside()
        .OnResult([this, pUsage] {
            m_bUsagePolling = false;
            m_pData->usage = *pUsage;
            ShowDeviceInfo_Usage();
        })
        .OnEnd([this](DeviceCallEnd) { m_bUsagePolling = false; })
        .Start();
}

void CDeviceConfig::ShowDeviceInfo_Usage()
{
    const tagResourceUsage usage = m_logic.ResourceUsage();
    const auto rate = [](std::uint32_t kbps) {
        return QString::number(double(kbps) / 1024.0, 'f', 2) + tr(" Mbps");
    };
    m_form.m_plabel_Preview->setText(rate(usage.preview));
    m_form.m_plabel_Playback->setText(rate(usage.playback));
    m_form.m_plabel_IPCModule->setText(rate(usage.ipcModule));
}

// ---- configuration file ----

namespace {

QString ConfigFileFolder(CSystemParamMgr* pParams)
{
    if (pParams == nullptr || pParams->GetSystemParam() == nullptr)
        return QString();
    const SYSTEM_PARAM_DATA* pData = pParams->GetSystemParam()->GetParamInfo();
    return ToQString(FieldText(pData->DeviceConfigFile).c_str(), TEXT_ENCODING_LOCAL);
}

bool MayUseConfigFiles(CUserMgr* pUsers)
{
    return pUsers == nullptr || pUsers->HasPermission(kPermissionConfigFile, -1);
}

// Whether what is at file may be replaced by an export: nothing, or a file the account may
// write in a folder it may write (the export replaces it by a rename). A file or folder
// marked read-only for everybody counts as one not to replace, whoever runs the client.
bool MayReplace(const std::string& file)
{
    const auto writable = [](const std::string& local) {
        struct stat info {};
        return ::stat(local.c_str(), &info) == 0 && (info.st_mode & 0222) != 0
               && ::access(local.c_str(), W_OK) == 0;
    };
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0)
        return errno == ENOENT;
    struct stat target {};
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    return ::stat(file.c_str(), &target) == 0 && S_ISREG(target.st_mode) && writable(file)
           && writable(folder.empty() ? std::string(".") : folder);
}

// An export goes into a file of its own beside the chosen one and takes the chosen name only
// when its call is delivered: one cancelled while the device still answers never lands.
struct tagExportStage
{
    std::mutex lock;
    std::string staging; // the library's file while the call runs
    bool written = false;
    bool dropped = false;

    // Worker.
    void Write(int login, const std::string& target)
    {
        std::string name = StagingTemplate(target);
        const int descriptor = ::mkstemp(name.data());
        if (descriptor < 0)
            return;
        ::close(descriptor);
        const bool ok = CDeviceMaintenanceAccess::ExportConfigFile(login, name);
        std::lock_guard<std::mutex> guard(lock);
        if (!ok || dropped) {
            std::remove(name.c_str());
            return;
        }
        staging = name;
        written = true;
    }
    // GUI thread, the call delivered: true once the chosen name holds the export.
    bool Finish(const std::string& target)
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!written)
            return false;
        written = false;
        if (std::rename(staging.c_str(), target.c_str()) == 0)
            return true;
        std::remove(staging.c_str());
        return false;
    }
    // GUI thread, the call ended undelivered.
    void Drop()
    {
        std::lock_guard<std::mutex> guard(lock);
        dropped = true;
        if (written)
            std::remove(staging.c_str());
        written = false;
    }

    // A short name of its own in the chosen file's folder, whatever that file's length.
    static std::string StagingTemplate(const std::string& target)
    {
        return target.substr(0, target.rfind('/') + 1) + ".vantic-export-XXXXXX";
    }
};

} // namespace

void CDeviceConfig::ImportRemoteCfgFile()
{
    if (!MayUseConfigFiles(m_services.pUserMgr)) {
        ShowInformation(QObject::tr("No Import Configuration File privilege."));
        return;
    }
    const QString folder = ConfigFileFolder(m_services.pSystemParams);
    if (!folder.isEmpty())
        CreateDirectories(ToStdString(folder));
    const QString filter = tr("Config Files") + " (*)" + ";;" + tr("Config Files") + " (*.bin)";
    const QString path = CFileDialog::GetOpenFileName(this, tr("Import Remote Config File"), folder,
                                                      filter, nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    const std::string file = ToStdString(path, TEXT_ENCODING_LANGUAGE);
    if (file.size() > kConfigPathBytes) {
        ShowEventInformation(tr("Import Remote config file failed!") + " "
                             + tr("The file path is too long."));
        return;
    }
    // The device's answer, through the result or an end that came after it.
    const auto answered = [this](bool imported) {
        if (!imported) {
            ShowEventInformation(tr("Import Remote config file failed!"));
            return;
        }
        if (m_pData->Types().RebootsAfterConfigImport(m_pData->TypeCode()))
            ShowInformation(tr("Import Remote config file successful!The device is rebooting now!"));
        else
            ShowInformation(tr("Import Remote config file successful!Take effect after reboot"));
    };
    m_pCalls
        ->Call([file](const CDeviceCallToken& call) {
            CDeviceMaintenanceAccess::ImportConfigFile(call.Login(), file);
            return Vantic::CDeviceWriteGate::LastFate();
        })
        .Busy(tr("Please wait..."))
        .OnResult([this, answered](Vantic::DeviceWriteFate fate) {
            if (fate == Vantic::DeviceWriteFate::Held)
                ShowEventInformation(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
            else
                answered(fate == Vantic::DeviceWriteFate::Answered);
        })
        // A wait that ended is no refusal: the device may still take the file (and restart).
        .OnEnd([this, answered](DeviceCallEnd end, const CDeviceCallToken& call) {
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate))
                answered(fate == Vantic::DeviceWriteFate::Answered);
            else
                ShowEventInformation(CDeviceWriteEnd::ActionText(end, call, {}, {}));
        })
        .Start();
}

void CDeviceConfig::ExportRemoteCfgFile()
{
    if (!MayUseConfigFiles(m_services.pUserMgr)) {
        ShowInformation(QObject::tr("No Export Configuration File privilege."));
        return;
    }
    const QString folder = ConfigFileFolder(m_services.pSystemParams);
    if (!folder.isEmpty())
        CreateDirectories(ToStdString(folder));
    QString path = CFileDialog::GetSaveFileName(this, tr("Export Remote Config File"), folder,
                                                tr("Config Files") + "(*.bin)", QString());
    if (path.isEmpty())
        return;
    if (!path.contains(QStringLiteral(".bin")))
        path += QStringLiteral(".bin");
    const std::string file = ToStdString(path, TEXT_ENCODING_LANGUAGE);
    if (file.size() > kConfigPathBytes) {
        ShowEventInformation(tr("Export Remote config file failed!") + " "
                             + tr("The file path is too long."));
        return;
    }
    // The file found there is replaced only once the new one is whole: an export that fails,
    // or is cancelled, leaves it as it was.
    if (!MayReplace(file)) {
        ShowEventInformation(tr("Remove Remote config file failed!"));
        return;
    }
    auto pStage = std::make_shared<tagExportStage>();
    m_pCalls
        ->Call([file, pStage](const CDeviceCallToken& call) { pStage->Write(call.Login(), file); })
        .Busy(tr("Please wait..."))
        .OnResult([this, pStage, file] {
            if (pStage->Finish(file))
                ShowInformation(tr("Export Remote config file successful!"));
            else
                ShowEventInformation(tr("Export Remote config file failed!"));
        })
        .OnEnd([this, pStage](DeviceCallEnd) {
            pStage->Drop();
            ShowEventInformation(tr("Export Remote config file failed!"));
        })
        .Start();
}

void CDeviceConfig::OnRemoteControlSet()
{
    CRemoteControlSet dialog(m_context, this);
    dialog.SetTitle(tr("Remote Control Config"));
    dialog.SetUserID(UserID());
    dialog.exec();
}
