#include "ui/Playback/DisplayPicture.h"

#include "module/Public/Singleton.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Playback/CopyFileThread.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/MessageBox.h"

#include <QDialog>
#include <QFileInfo>
#include <QSet>

using namespace Vantic;

namespace {

CBusinessInterfaceMgr* Business()
{
    return CBusinessInterfaceMgr::GetInstance();
}

} // namespace

CDisplayPicture::CDisplayPicture(QWidget* parent)
    : QFrame(parent)
{
}

bool CDisplayPicture::CopyFiles(const QStringList& sources, FileKind kind,
                                ExistingTarget existingTarget)
{
    QStringList targets;
    if (!ChooseSaveAsTargets(sources, targets, kind))
        return false;
    const int64_t totalBytes = GetTotalFileSize(sources);
    const QString folder = QFileInfo(targets.first()).absolutePath();
    const int spaceCode = CheckDriveSpace(folder, static_cast<uint64_t>(totalBytes));
    if (spaceCode != DISK_SPACE_ENOUGH) {
        if (Business() != nullptr)
            Business()->ShowEventInformation(
                CSingleton<CErrorTextMgr>::GetInstance()->GetUIErrorText(
                    static_cast<uint32_t>(spaceCode)),
                this);
        return false;
    }
    QStringList existing;
    if (CollectExistingFiles(targets, existing)) {
        if (ShowQuestionBox(tr("Information"),
                               tr("Some files are already exist, do you want overwrite them?"),
                               this)
                   != QDialog::Accepted)
            return false;
    }

    ChaseDialog busy(this, ":/images/Loading.gif", tr("Writing..."), true);
    connect(this, &CDisplayPicture::StopSaveChase, &busy, &ChaseDialog::OnImmediatelyStopChase);
    {
        CCopyFileThread copier;
        copier.SetCopyFiles(sources, targets, existingTarget == ExistingTarget::Replace);
        connect(&copier, &CCopyFileThread::SendSaveFinish, this,
                &CDisplayPicture::OnSaveAsFinished, Qt::QueuedConnection);
        connect(&busy, &ChaseDialog::SignalCancel, &copier,
                &CCopyFileThread::OnStopCopyFileThread, Qt::DirectConnection);
        copier.start(QThread::InheritPriority);
        busy.exec();
        // The copier's destructor waits for the file under way.
    }
    return true;
}

bool CDisplayPicture::ChooseSaveAsTargets(const QStringList& sources, QStringList& targets,
                                          FileKind kind)
{
    targets.clear();
    if (sources.isEmpty())
        return false;
    const bool picture = kind == FileKind::Picture;
    if (sources.size() == 1) {
        const QString filter = picture ? tr("Image Files") + " (*.png *.jpg *.jpeg *.bmp)"
                                       : tr("Video Files") + " (*.mp4)";
        // Our own question about existing files follows, so the chooser does not ask.
        QString path = CFileDialog::GetSaveFileName(
            this, tr("Save as"), sources.first(), filter, QFileInfo(sources.first()).fileName(),
            nullptr, {}, CFileDialog::OverwritePolicy::DontAsk);
        if (path.isEmpty())
            return false;
        if (QFileInfo(path).suffix().isEmpty())
            path += picture ? ".jpg" : ".mp4";
        targets << path;
        return true;
    }
    QString folder = CFileDialog::GetExistingDirectory(this, tr("Save as"), sources.first(),
                                                       QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return false;
    targets = FolderTargets(folder, sources);
    return true;
}

QStringList CDisplayPicture::FolderTargets(const QString& folder, const QStringList& sources)
{
    const QString base = folder.endsWith('/') ? folder : folder + '/';
    QStringList targets;
    QSet<QString> used;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        QString name = info.fileName();
        for (int n = 2; used.contains(name); ++n) {
            const QString suffix = info.completeSuffix();
            name = suffix.isEmpty()
                       ? QString("%1 (%2)").arg(info.fileName()).arg(n)
                       : QString("%1 (%2).%3").arg(info.baseName()).arg(n).arg(suffix);
        }
        used.insert(name);
        targets << base + name;
    }
    return targets;
}

int64_t CDisplayPicture::GetTotalFileSize(const QStringList& paths)
{
    int64_t totalBytes = 0;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.exists())
            totalBytes += info.size();
    }
    return totalBytes;
}

bool CDisplayPicture::CollectExistingFiles(const QStringList& paths, QStringList& existing)
{
    existing.clear();
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            existing << path;
    return !existing.isEmpty();
}

QString CDisplayPicture::JoinFileNames(const QStringList& paths)
{
    QString text;
    for (const QString& path : paths)
        text += '\n' + QFileInfo(path).fileName();
    return text;
}

void CDisplayPicture::OnSaveAsFinished(bool allCopied, const QStringList& failedSources)
{
    emit StopSaveChase();
    if (Business() == nullptr)
        return;
    if (allCopied)
        Business()->ShowInformation(tr("Save as successed."), this);
    else
        Business()->ShowInformation(tr("Files:") + JoinFileNames(failedSources) + "\n"
                                        + tr("Save as failed!"),
                                    this);
}
