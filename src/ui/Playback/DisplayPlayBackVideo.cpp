/*
 * Fits the tile browser of CDisplayPicture to recorded clips. The query overrides fetch clip rows
 * from CFileMgr and turn them into the LocalFileRecord form that the base class shows, while the
 * other overrides supply the texts and picture paths that differ from snapshots. A double click
 * takes its own path: the tile's LSH leads to the clip row, the row's stream to its group and
 * device, and these to one player that is kept between clips.
 */
#include "ui/Playback/DisplayPlayBackVideo.h"

#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Playback/BasePlayWnd.h"

#include <QDebug>


using namespace Vantic;

CDisplayPlayBackVideo::CDisplayPlayBackVideo(CUiContext& context, QWidget* parent)
    : CDisplayPicture(context, parent)
{
}

int CDisplayPlayBackVideo::SetStream(const CHandle<CGroup>& hGroup)
{
    // The flag is written after the base call, so it ends up false whatever that call left in it.
    const int result = CDisplayPicture::SetStream(hGroup);
    m_bSnapshotMode = false;
    return result;
}

QString CDisplayPlayBackVideo::SizeText(int64_t sizeBytes) const
{
    // 1572864 bytes give 1.50. The floor of 0.01 keeps a tiny or empty file from reading 0.00.
    return tr("Size(MB):") + QString::number(qMax(0.01, double(sizeBytes) / 1048576.0), 'f', 2);
}

void CDisplayPlayBackVideo::OnLabelDbClicked(uint serial)
{
    // TileData gives an empty value for an unknown tile, which toInt() would turn into LSH 0 and
    // look up as if it were a clip.
    if (!ShownSerials().contains(serial))
        return;
    // The clip plays from the path stored with it, whatever its picture is called.
    const int lsh = TileData(serial, 35).toInt();
    tagClipFileData clip;
    if (!m_context.Module<CFileMgr>()->GetClipFile(lsh, clip)) {
        qDebug() << "FindClipFileByLSH faild: Lsh=" << lsh;
        return;
    }
    tagPlaySourceData keys;
    if (!FindStreamKeys(m_context, keys.GroupLSH, keys.DeviceLSH, clip.StreamLSH)) {
        qDebug() << "GetLSHByStream faild: uStreamLSH=" << clip.StreamLSH;
        return;
    }
    keys.StreamLSH = clip.StreamLSH;
    // Later clips reuse this window, so the keys and the file name have to be set again before
    // each OnStartPlay.
    if (m_pPlayer == nullptr)
        m_pPlayer = new CBasePlayWnd(m_context, this, false);
    m_pPlayer->SetSourceKeys(keys);
    m_pPlayer->SetFileName(ToStdString(CharArrayToQString(clip.FilePath)));
    m_pPlayer->show();
    m_pPlayer->OnStartPlay();
}

std::vector<LocalFileRecord> CDisplayPlayBackVideo::QueryByStream(int64_t start, int64_t stop,
                                                                  int streamLSH)
{
    std::vector<tagClipFileData> rows;
    m_context.Module<CFileMgr>()->QueryClipFiles(rows, start, stop, streamLSH);
    return ToLocalFileRecords(rows);
}

std::vector<LocalFileRecord> CDisplayPlayBackVideo::QueryByGroup(int64_t start, int64_t stop,
                                                                 const CHandle<CGroup>& hGroup)
{
    std::vector<tagClipFileData> rows;
    m_context.Module<CFileMgr>()->QueryClipFilesOfGroup(rows, start, stop, hGroup);
    return ToLocalFileRecords(rows);
}

QString CDisplayPlayBackVideo::Title() const
{
    return tr("Local Clips");
}

QString CDisplayPlayBackVideo::TilePath(const LocalFileRecord& record) const
{
    // Only the suffix: a folder may hold ".mp4" in its name too.
    QString path = record.FilePath;
    // The match is case-sensitive and a path with another suffix is returned unchanged:
    // "a.mp4/b.mp4" becomes "a.mp4/b.jpg".
    if (path.endsWith(QLatin1String(".mp4")))
        path.replace(path.size() - 4, 4, QStringLiteral(".jpg"));
    return path;
}

bool CDisplayPlayBackVideo::DeleteFile(int lsh)
{
    return m_context.Module<CFileMgr>()->DelClipFile(lsh, FILE_DELETE_WITH_FILE);
}

QString CDisplayPlayBackVideo::NoBackupRightText() const
{
    return tr("No backup record file privilege.");
}

QString CDisplayPlayBackVideo::NothingSelectedText() const
{
    return tr("Please choose a clip.");
}

void CDisplayPlayBackVideo::ShowEmailTooLarge()
{
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowEventInformation(tr("The size of file(s) should be less then 5M."), this);
}

QString CDisplayPlayBackVideo::EmailSubject() const
{
    return tr("Record");
}

QString CDisplayPlayBackVideo::EmailBody() const
{
    return tr("clip");
}
