/*
 * Fills a notification window with a snapshot's picture and a link to its folder, keeping the path
 * so that a double click can hand it to the viewer opener.
 */
#include "ui/Public/SnapshotInfoWnd.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTextBrowser>

CSnapshotInfoWnd::CSnapshotInfoWnd(QWidget* parent) : CInformationDlg(parent)
{
    m_pLabelPic->setVisible(true);
    m_isFilePath = true;
}

void CSnapshotInfoWnd::SetSnapshot(const QString& path)
{
    m_path = path;
    const QFontMetrics metrics(font());
    const QString elided = metrics.elidedText(path, Qt::ElideRight,
                                              m_pLabelPath->contentsRect().width() - 8,
                                              Qt::TextShowMnemonic);
    // The link target is the folder while its text shows the path: "/a/b.png" links to "/a". A
    // path without a slash serves as the folder itself.
    const int slash = path.lastIndexOf('/');
    const QString folder = slash < 0 ? path : path.left(slash);
    m_pLabelPath->setHtml(
        QString("<a href=\"%1\" style='color: rgb(255, 255, 255);'>%2</a>")
            .arg(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                 elided.toHtmlEscaped()));
    m_pLabelPic->setPixmap(QFileInfo::exists(path) ? QPixmap(path)
                                                   : QPixmap(":/images/Import/importStream.png"));
}

void CSnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // An empty std::function tests false and would throw if called.
    if (m_openViewer)
        m_openViewer(parentWidget(), m_path);
    hide();
    CInformationDlg::mouseDoubleClickEvent(event);
}

#include "moc_SnapshotInfoWnd.cpp"
