#include "ui/ClientConfig/ErrorTextMgr.h"

#include "ui/ClientConfig/TextTable.h"
#include "ui/Public/Context/UiContext.h"

#include "module/Public/ErrorCode.h"

namespace {

const TextRow kDatabaseRows[] = {
    {65537, QT_TRANSLATE_NOOP("QObject", "Database logic exceptions!")},
    {65538, QT_TRANSLATE_NOOP("QObject", "Import the databse field!")},
    {65539, QT_TRANSLATE_NOOP("QObject", "Compare databses field!")},
    {65540, QT_TRANSLATE_NOOP("QObject", "Query the database field!")},
};

const TextRow kInfoMgrRows[] = {
    {65793, QT_TRANSLATE_NOOP("QObject", "Device not logged in.")},
    {65794, QT_TRANSLATE_NOOP("QObject", "DNS of Device failure.")},
    {65795, QT_TRANSLATE_NOOP("QObject", "Login the Device failed.")},
    {65796, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Device.")},
    {65797, QT_TRANSLATE_NOOP("QObject", "Device name can not be repeated, or Device address and port number can not be repeated.")},
    {65798, QT_TRANSLATE_NOOP("QObject", "Device name can not be repeated, or Device identifier can not be repeated.")},
    {65799, QT_TRANSLATE_NOOP("QObject", "Channel index out of range.")},
    {65800, QT_TRANSLATE_NOOP("QObject", "Device index out of range.")},
    {65802, QT_TRANSLATE_NOOP("QObject", "The device is not encoding equipment.")},
    {65803, QT_TRANSLATE_NOOP("QObject", "The device already exists.")},
    {66049, QT_TRANSLATE_NOOP("QObject", "Invalid input name of Channel.")},
    {66050, QT_TRANSLATE_NOOP("QObject", "Invalid PTZ Speed.")},
    {66051, QT_TRANSLATE_NOOP("QObject", "Preset index out of range.")},
    {66305, QT_TRANSLATE_NOOP("QObject", "Channel is empty.")},
    {66306, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {131329, QT_TRANSLATE_NOOP("QObject", "Channel does not exist.")},
    {131330, QT_TRANSLATE_NOOP("QObject", "Camera exist.")},
    {131331, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Group.")},
    {131332, QT_TRANSLATE_NOOP("QObject", "Group index can not same.")},
    {131333, QT_TRANSLATE_NOOP("QObject", "Camera index out of range.")},
    {131585, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of camera.")},
    {196865, QT_TRANSLATE_NOOP("QObject", "Decoder not logged in.")},
    {196866, QT_TRANSLATE_NOOP("QObject", "DNS of Decoder failure.")},
    {196867, QT_TRANSLATE_NOOP("QObject", "Login the Decoder failed.")},
    {196868, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of Decoder.")},
    {196869, QT_TRANSLATE_NOOP("QObject", "Decoder name can not be repeated, or Decoder address and port number can not be repeated.")},
    {196870, QT_TRANSLATE_NOOP("QObject", "Decoder name can not be repeated, or Decoder identifier can not be repeated.")},
    {196871, QT_TRANSLATE_NOOP("QObject", "Decoder channel index out of range.")},
    {196872, QT_TRANSLATE_NOOP("QObject", "Decoder output index out of range.")},
    {196873, QT_TRANSLATE_NOOP("QObject", "Decoder index out of range.")},
    {196875, QT_TRANSLATE_NOOP("QObject", "The device is not decoder.")},
    {196876, QT_TRANSLATE_NOOP("QObject", "The decoder already exists.")},
    {197121, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of decoder output.")},
    {197122, QT_TRANSLATE_NOOP("QObject", "Obtain resolution failure.")},
    {262401, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of emap.")},
    {262657, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of hot spot.")},
    {327937, QT_TRANSLATE_NOOP("QObject", "NVR not logged in.")},
    {327938, QT_TRANSLATE_NOOP("QObject", "DNS of NVR failure.")},
    {327939, QT_TRANSLATE_NOOP("QObject", "Login the NVR failed.")},
    {327940, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of NVR.")},
    {327941, QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR address and port number can not be repeated.")},
    {327942, QT_TRANSLATE_NOOP("QObject", "NVR name can not be repeated, or NVR identifier can not be repeated.")},
    {327943, QT_TRANSLATE_NOOP("QObject", "NVR index out of range.")},
    {327945, QT_TRANSLATE_NOOP("QObject", "The device is not NVR.")},
    {327946, QT_TRANSLATE_NOOP("QObject", "The NVR already exists.")},
    {393473, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of stream media server.")},
    {393474, QT_TRANSLATE_NOOP("QObject", "Stream media server address and port number can not be repeated.")},
    {459009, QT_TRANSLATE_NOOP("QObject", "Invalid setting in the SMTP server address.")},
    {459010, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server login user name.")},
    {459011, QT_TRANSLATE_NOOP("QObject", "Invalid SMTP server password.")},
    {459012, QT_TRANSLATE_NOOP("QObject", "Invalid email to address.")},
    {459013, QT_TRANSLATE_NOOP("QObject", "Invalid email from address.")},
    {459265, QT_TRANSLATE_NOOP("QObject", "Invalid video file path.")},
    {459266, QT_TRANSLATE_NOOP("QObject", "Invalid snapshot file path.")},
    {459267, QT_TRANSLATE_NOOP("QObject", "Invalid remote configuration file path.")},
    {459268, QT_TRANSLATE_NOOP("QObject", "Invalid motion detection sound file path.")},
    {459269, QT_TRANSLATE_NOOP("QObject", "Invalid video abnormal alarm sound file path.")},
    {459270, QT_TRANSLATE_NOOP("QObject", "Invalid alarm input alarm sound file path.")},
    {459271, QT_TRANSLATE_NOOP("QObject", "Invalid device abnormal alarm sound file path.")},
    {524545, QT_TRANSLATE_NOOP("QObject", "Invalid user name.")},
    {524546, QT_TRANSLATE_NOOP("QObject", "Invalid password.")},
    {524547, QT_TRANSLATE_NOOP("QObject", "Invalid input user permission.")},
    {524548, QT_TRANSLATE_NOOP("QObject", "Input user-level error.")},
    {524549, QT_TRANSLATE_NOOP("QObject", "Without the permission of the user-level.")},
    {524550, QT_TRANSLATE_NOOP("QObject", "The camera does not exist.")},
    {524551, QT_TRANSLATE_NOOP("QObject", "The device does not exist.")},
    {590081, QT_TRANSLATE_NOOP("QObject", "Delete the snapshot file failed!")},
    {590082, QT_TRANSLATE_NOOP("QObject", "Delete the download/clip file failed!")},
};

const TextRow kPlaybackRows[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Need to stop playing.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Camera not available.")},
    {3, QT_TRANSLATE_NOOP("QObject", "DVR files lookup failure.")},
    {4, QT_TRANSLATE_NOOP("QObject", "NVR files lookup failure.")},
    {5, QT_TRANSLATE_NOOP("QObject", "NAS files lookup failure.")},
    {6, QT_TRANSLATE_NOOP("QObject", "No play files.")},
    {7, QT_TRANSLATE_NOOP("QObject", "The player is not initialized.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Invalid input parameters of play.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Did not start playing.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Snapshot failure.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Clip failure.")},
    {14, QT_TRANSLATE_NOOP("QObject", "Get stream failure.")},
    {15, QT_TRANSLATE_NOOP("QObject", "Download failure.")},
    {16, QT_TRANSLATE_NOOP("QObject", "Cannot find the file at this time.")},
    {17, QT_TRANSLATE_NOOP("QObject", "Open file failed.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Init player failure.")},
    {19, QT_TRANSLATE_NOOP("QObject", "Camera disable or not exists.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Demuxa no resource.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Alarm Input dose not existed.")},
    {22, QT_TRANSLATE_NOOP("QObject", "The user to cancel the operation.")},
    {23, QT_TRANSLATE_NOOP("QObject", "Do not find the record label.")},
    {24, QT_TRANSLATE_NOOP("QObject", "Insert the record label failed.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Get Framedeck resource failed.")},
    {26, QT_TRANSLATE_NOOP("QObject", "Smart files lookup failed.")},
    {27, QT_TRANSLATE_NOOP("QObject", "The device did not finish the search in time.")},
    {28, QT_TRANSLATE_NOOP("QObject", "The search stopped at the most entries the client takes.")},
    {48, QT_TRANSLATE_NOOP("QObject", "DVR device is offline.")},
    {49, QT_TRANSLATE_NOOP("QObject", "NVR device is offline.")},
};

const TextRow kPreviewRows[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Unknown error.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Preview module is not inited.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Stream has not been setted to preview module.")},
    {4, QT_TRANSLATE_NOOP("QObject", "The handle of the window is null.")},
    {5, QT_TRANSLATE_NOOP("QObject", "This window has been previewing.")},
    {6, QT_TRANSLATE_NOOP("QObject", "Channel or device is not exist.")},
    {7, QT_TRANSLATE_NOOP("QObject", "Device is not login or the logining operation is failed.")},
    {8, QT_TRANSLATE_NOOP("QObject", "The address of device is error.")},
    {9, QT_TRANSLATE_NOOP("QObject", "The head of stream data is error.")},
    {10, QT_TRANSLATE_NOOP("QObject", "Finding the parameterof stream media is failed.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Preview is started by channel mode.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Preview is started by stream mode.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Getting data from media device is failed.")},
    {14, QT_TRANSLATE_NOOP("QObject", "The preview has not been started.")},
    {16, QT_TRANSLATE_NOOP("QObject", "The handle is error.")},
    {17, QT_TRANSLATE_NOOP("QObject", "The sound is playing.")},
    {18, QT_TRANSLATE_NOOP("QObject", "Starting play sound is failed.")},
    {19, QT_TRANSLATE_NOOP("QObject", "This stream has not been playing sound.")},
    {20, QT_TRANSLATE_NOOP("QObject", "Stopping playing sound failed.")},
    {21, QT_TRANSLATE_NOOP("QObject", "Record has been started.")},
    {22, QT_TRANSLATE_NOOP("QObject", "Record has not been started.")},
    {23, QT_TRANSLATE_NOOP("QObject", "This operation is not supported by stream media.")},
    {24, QT_TRANSLATE_NOOP("QObject", "The channel is unavailable.")},
    {25, QT_TRANSLATE_NOOP("QObject", "Do not get to the stream.")},
    {33, QT_TRANSLATE_NOOP("QObject", "Device does not have picture capability set.")},
};

const TextRow kEmailRows[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Construct mail failed.")},
    {2, QT_TRANSLATE_NOOP("QObject", "Add accessories failed.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Send email failed.")},
};

const TextRow kDiskReadRows[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Allocate memory failed.")},
    {4, QT_TRANSLATE_NOOP("QObject", "Open the file failed.")},
    {5, QT_TRANSLATE_NOOP("QObject", "Create thread or event failed.")},
    {6, QT_TRANSLATE_NOOP("QObject", "The file data is unknown.")},
    {7, QT_TRANSLATE_NOOP("QObject", "The number of registration connections or the number of  preview connections exceeds the maximum number of SDK supports.")},
    {8, QT_TRANSLATE_NOOP("QObject", "Read file failed.")},
    {9, QT_TRANSLATE_NOOP("QObject", "Get file information failed.")},
    {10, QT_TRANSLATE_NOOP("QObject", "No matching file found.")},
    {11, QT_TRANSLATE_NOOP("QObject", "Can't move to the specified position.")},
    {12, QT_TRANSLATE_NOOP("QObject", "Get stream size failed.")},
    {13, QT_TRANSLATE_NOOP("QObject", "Get stream header failed.")},
    {14, QT_TRANSLATE_NOOP("QObject", "File dir error.")},
    {15, QT_TRANSLATE_NOOP("QObject", "No support version.")},
};

const TextRow kStreamMediaRows[] = {
    {60, QT_TRANSLATE_NOOP("QObject", "Stream media server init loading error.")},
    {80, QT_TRANSLATE_NOOP("QObject", "Stream media server error.")},
    {91, QT_TRANSLATE_NOOP("QObject", "Input parameter is invalid.")},
    {100, QT_TRANSLATE_NOOP("QObject", "The session is ended.")},
    {202, QT_TRANSLATE_NOOP("QObject", "The query sql is error.")},
    {203, QT_TRANSLATE_NOOP("QObject", "The database is locked.")},
    {204, QT_TRANSLATE_NOOP("QObject", "Database error.")},
    {205, QT_TRANSLATE_NOOP("QObject", "Reboot stream media server failed.")},
    {206, QT_TRANSLATE_NOOP("QObject", "Get steam media server status failed.")},
    {210, QT_TRANSLATE_NOOP("QObject", "Network error.")},
};

const TextRow kStorageLibRows[] = {
    {-1, QT_TRANSLATE_NOOP("QObject", "Create an index management object error.")},
    {-2, QT_TRANSLATE_NOOP("QObject", "The index management object initialization error.")},
    {-3, QT_TRANSLATE_NOOP("QObject", "Need to repair the index.")},
    {-4, QT_TRANSLATE_NOOP("QObject", "Disk detection of thread creation error.")},
    {-10, QT_TRANSLATE_NOOP("QObject", "The disk is full.")},
    {-11, QT_TRANSLATE_NOOP("QObject", "Not initialized.")},
    {-12, QT_TRANSLATE_NOOP("QObject", "Frame analysis library error.")},
    {-13, QT_TRANSLATE_NOOP("QObject", "Video channel in the video.")},
    {-14, QT_TRANSLATE_NOOP("QObject", "Video file operation error.")},
    {-20, QT_TRANSLATE_NOOP("QObject", "Parameters are incorrect.")},
};

struct UITextRow
{
    uint32_t code;
    const char* text;
};

const UITextRow kUIRows[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "This name already exist.")},
    {2, QT_TRANSLATE_NOOP("QObject", "The space of hard drive is not enough.")},
    {3, QT_TRANSLATE_NOOP("QObject", "Get hard device information failed.")},
    {1001, QT_TRANSLATE_NOOP("QObject", "Can not get enable decode channel!")},
};

const TextRow kModuleSummaries[] = {
    {1, QT_TRANSLATE_NOOP("QObject", "Some errors occur in Database module")},
    {2, QT_TRANSLATE_NOOP("QObject", "Some errors occur in Information Manager module")},
    {3, QT_TRANSLATE_NOOP("QObject", "Some errors occur in Playback module")},
    {4, QT_TRANSLATE_NOOP("QObject", "Some errors occur in Preview module")},
    {5, QT_TRANSLATE_NOOP("QObject", "Some errors occur in Tvwall module")},
    {6, QT_TRANSLATE_NOOP("QObject", "Some errors occur in Email module")},
    {9, QT_TRANSLATE_NOOP("QObject", "Some errors occur in record module")},
};

} // namespace

using namespace Vantic;

CErrorTextMgr* CUiContext::ErrorTexts()
{
    return Get<CErrorTextMgr>();
}

CErrorTextMgr* CErrorTextMgr::GetInstance()
{
    return CUiContext::Current().ErrorTexts();
}

QString CErrorTextMgr::GetErrorText(uint32_t errorKind, int32_t errorNumber) const
{
    const uint32_t module = errorKind >> 16;
    const uint32_t library = errorKind & 0xFFFFu;

    QString tableText;
    switch (library) {
    case ERROR_LIBRARY_MODULE:
        switch (module) {
        case ERROR_MODULE_DATABASE:
            tableText = GetDatabaseErrorText(errorNumber);
            break;
        case ERROR_MODULE_INFOMGR:
            tableText = GetInfoMgrErrorText(errorNumber);
            break;
        case ERROR_MODULE_PLAYBACK:
            tableText = GetPlaybackErrorText(errorNumber);
            break;
        case ERROR_MODULE_PREVIEW:
            tableText = GetPreviewErrorText(errorNumber);
            break;
        case ERROR_MODULE_EMAIL:
            tableText = GetEmailErrorText(errorNumber);
            break;
        default:
            break;
        }
        break;
    case ERROR_LIBRARY_DEVLINK:
        tableText = GetDeviceLibErrorText(errorNumber);
        break;
    case ERROR_LIBRARY_DISKREAD:
        tableText = GetDiskReadErrorText(errorNumber);
        break;
    case ERROR_LIBRARY_FLOWRECV:
        tableText = GetStreamMediaErrorText(errorNumber);
        break;
    case ERROR_LIBRARY_DATABASE:
        tableText = GetDatabaseErrorText(errorNumber);
        break;
    case ERROR_LIBRARY_CACHESTORE:
        tableText = GetStorageLibErrorText(errorNumber);
        break;
    default:
        break;
    }

    // Negative numbers print as their 32-bit two's complement, as the libraries do.
    const QString sentence = QCoreApplication::translate("QObject", "Error code is %1.")
                                 .arg(static_cast<uint32_t>(errorNumber));
    return tableText.isEmpty() ? sentence : sentence + QLatin1Char(' ') + tableText;
}

QString CErrorTextMgr::GetUIErrorText(uint32_t errorCode) const
{
    for (const UITextRow& row : kUIRows) {
        if (row.code == errorCode)
            return QCoreApplication::translate("QObject", row.text);
    }
    return QString();
}

QString CErrorTextMgr::GetModuleSummary(int module) const
{
    return LookUpErrorText(kModuleSummaries, module, ErrorTextForm::Bare);
}

QString CErrorTextMgr::GetDiskReadErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kDiskReadRows, errorNumber, ErrorTextForm::Parenthesised);
}

QString CErrorTextMgr::GetStreamMediaErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kStreamMediaRows, errorNumber, ErrorTextForm::Parenthesised);
}

QString CErrorTextMgr::GetDatabaseErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kDatabaseRows, errorNumber, ErrorTextForm::Bare);
}

QString CErrorTextMgr::GetStorageLibErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kStorageLibRows, errorNumber, ErrorTextForm::Bare);
}

QString CErrorTextMgr::GetInfoMgrErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kInfoMgrRows, errorNumber, ErrorTextForm::Bare);
}

QString CErrorTextMgr::GetPreviewErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kPreviewRows, errorNumber, ErrorTextForm::Bare);
}

QString CErrorTextMgr::GetPlaybackErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kPlaybackRows, errorNumber, ErrorTextForm::Bare);
}

QString CErrorTextMgr::GetEmailErrorText(int32_t errorNumber) const
{
    return LookUpErrorText(kEmailRows, errorNumber, ErrorTextForm::Bare);
}
