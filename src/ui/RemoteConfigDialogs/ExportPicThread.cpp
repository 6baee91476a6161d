#include "ui/RemoteConfigDialogs/ExportPicThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "module/Playback/PictureSearch/PictureExport.h"
#include "module/Public/Utilities/TextUtil.h"

using Vantic::CPictureExport;
using Vantic::tagRemotePictureData;

CExportPicThread::CExportPicThread()
{
    setObjectName(QStringLiteral("ExportPicThread"));
    FollowThreadEnds(this);
}

CExportPicThread::~CExportPicThread()
{
    Stop();
    WaitForThreadEnd(*this);
}

void CExportPicThread::SetExportParam(const std::vector<tagRemotePictureData>& pictures,
                                      const QString& folder, const QString& subFolder, int userID)
{
    m_pictures = pictures;
    m_folder = folder;
    m_subFolder = subFolder;
    m_userID = userID;
}

QString CExportPicThread::FilePath(const QString& folder, const QString& subFolder,
                                   const tagRemotePictureData& picture)
{
    return folder + QString::fromStdString(CPictureExport::DayText(picture.GetCaptureTime()))
           + QLatin1Char('/') + subFolder + Vantic::ToQString(picture.GetFileName().c_str())
           + QStringLiteral(".jpg");
}

QString CExportPicThread::DisplayPath(const QString& subFolder, const tagRemotePictureData& picture)
{
    return QStringLiteral(".../") + QString::fromStdString(CPictureExport::DayText(picture.GetCaptureTime()))
           + QLatin1Char('/') + subFolder + Vantic::ToQString(picture.GetFileName().c_str())
           + QStringLiteral(".jpg");
}

void CExportPicThread::run()
{
    m_stop = false;
    int written = 0;
    int failed = 0;
    qint64 bytesDone = 0;
    for (std::size_t i = 0; i < m_pictures.size() && !m_stop; ++i) {
        const tagRemotePictureData& picture = m_pictures[i];
        bytesDone += picture.GetFileSize();
        const QString path = FilePath(m_folder, m_subFolder, picture);
        if (CPictureExport::ExportOne(m_userID, picture, Vantic::ToStdString(path)))
            ++written;
        else
            ++failed;
        emit SetExportProcessToView(bytesDone, DisplayPath(m_subFolder, picture));
    }
    emit SetFinishInfo(written, failed);
}
