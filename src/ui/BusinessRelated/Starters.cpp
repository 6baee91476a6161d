#include "ui/BusinessRelated/Starters.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"

#include "module/PreviewEx/Preview/PreviewStream.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;

namespace {

QString Translate(const char* text)
{
    return QCoreApplication::translate("Starters", text);
}

} // namespace

bool g_StartPreview(CPreviewStream* pPreview, const CHandle<CStream>& hStream, WId window,
                    QWidget* parent)
{
    if (pPreview == nullptr || hStream.Empty())
        return false;
    pPreview->SetStream(hStream);
    if (pPreview->Play(window)) {
        pPreview->start(QThread::InheritPriority);
        WriteCameraOperationLog(OPLOG_START_PREVIEW, hStream);
        return true;
    }
    try {
        const QString name = CharArrayToQString(hStream->GetStreamInfo().Name);
        const QString failed =
            Translate(QT_TRANSLATE_NOOP("Starters", "starts preview failed."));
        if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
            pMgr->ShowObjectError(static_cast<const CBasePreview&>(*pPreview), name, failed,
                                  parent);
    } catch (const CHandleException&) {
        // The camera went away: nothing to name in a message.
    }
    return false;
}

void ShowStreamException(const CHandle<CStream>& hStream, int kind, QWidget* parent)
{
    if (hStream.Empty())
        return;
    QString name;
    try {
        name = CharArrayToQString(hStream->GetStreamInfo().Name);
    } catch (const CHandleException&) {
        return;
    }
    const char* pText = nullptr;
    if (kind == STREAM_EXCEPTION_PLAYBACK)
        pText = QT_TRANSLATE_NOOP("Starters",
                                  "Exception occurs while camera %1 playback, stop playback!");
    else if (kind == STREAM_EXCEPTION_DOWNLOAD)
        pText = QT_TRANSLATE_NOOP("Starters",
                                  "Exception occurs while camera %1 download, stop download!");
    const QString text = pText != nullptr ? Translate(pText).arg(name) : QString();
    if (CBusinessInterfaceMgr* pMgr = CBusinessInterfaceMgr::GetInstance())
        pMgr->ShowEventInformation(text, parent, false);
}
