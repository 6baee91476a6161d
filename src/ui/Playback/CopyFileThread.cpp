#include "ui/Playback/CopyFileThread.h"

#include "module/Public/Utilities/TextUtil.h"

#include <zrt/ZRT_File.h>

#include <QFileInfo>

using namespace Vantic;

CCopyFileThread::CCopyFileThread(QObject* parent)
    : QThread(parent)
{
    setObjectName("CopyFileThread");
}

CCopyFileThread::~CCopyFileThread()
{
    wait();
}

void CCopyFileThread::SetCopyFiles(const QStringList& sources, const QStringList& targets,
                                   bool overwrite)
{
    m_sources.clear();
    m_targets.clear();
    if (sources.size() != targets.size())
        return;
    m_sources = sources;
    m_targets = targets;
    m_bOverwrite = overwrite;
}

bool CCopyFileThread::CopyAll(const QStringList& sources, const QStringList& targets,
                              QStringList& failed, bool overwrite)
{
    failed.clear();
    if (sources.size() != targets.size())
        return false;
    bool ok = true;
    for (int i = 0; i < sources.size(); ++i) {
        if (m_bStop.load()) {
            ok = false;
            failed += sources.mid(i);
            break;
        }
        if (!QFileInfo::exists(sources[i])) {
            failed << sources[i];
            ok = false;
            continue;
        }
        // Paths go whole to the copy: a long path is never cut to a fixed buffer.
        if (ZRT_CopyFile(ToByteArray(sources[i]).constData(),
                         ToByteArray(targets[i]).constData(), overwrite ? 0 : 1)
            < 0) {
            failed << sources[i];
            ok = false;
        }
    }
    return ok;
}

void CCopyFileThread::OnStopCopyFileThread()
{
    m_bStop = true;
}

void CCopyFileThread::run()
{
    const QStringList sources = m_sources;
    const QStringList targets = m_targets;
    const bool overwrite = m_bOverwrite;
    QStringList failed;
    const bool ok = CopyAll(sources, targets, failed, overwrite);
    emit SendSaveFinish(ok, failed);
}
