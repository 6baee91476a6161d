#pragma once

#include "module/Playback/PictureSearch/PictureSearch.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <vector>

// Downloads the chosen pictures of a device into a folder per capture day and per device and
// channel, one after another, and tells how far it has come. Stop takes effect before the
// next picture.
class CExportPicThread : public QThread
{
    Q_OBJECT
public:
    CExportPicThread();
    ~CExportPicThread() override;

    // folder ends with "/"; subFolder is "<address>_<channel>/".
    void SetExportParam(const std::vector<Vantic::tagRemotePictureData>& pictures,
                        const QString& folder, const QString& subFolder, int userID);
    void Stop() { m_stop = true; }

    // Where a picture goes, and how it is shown.
    static QString FilePath(const QString& folder, const QString& subFolder,
                            const Vantic::tagRemotePictureData& picture);
    static QString DisplayPath(const QString& subFolder, const Vantic::tagRemotePictureData& picture);

signals:
    // bytesDone counts every picture handled so far, failed ones too.
    void SetExportProcessToView(qint64 bytesDone, const QString& displayPath);
    void SetFinishInfo(int written, int failed);

protected:
    void run() override;

private:
    std::atomic<bool> m_stop{false};
    // Set before start, read by run only.
    std::vector<Vantic::tagRemotePictureData> m_pictures;
    QString m_folder;
    QString m_subFolder;
    int m_userID = -1;
};
