#include "ui/Public/InformationDlg.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTimer>

Qt::WindowFlags CInformationDlg::NotificationFlags()
{
    return Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen;
}

CInformationDlg::CInformationDlg(QWidget* parent) : QFrame(parent, NotificationFlags())
{
    if (objectName().isEmpty())
        setObjectName("CUiSnapshotInfoWnd");
    setWindowTitle(QStringLiteral("Form"));
    resize(200, 150);
    auto* layout = new QGridLayout(this);
    layout->setObjectName("gridLayout");
    layout->setVerticalSpacing(3);
    const QMargins defaults = layout->contentsMargins();
    layout->setContentsMargins(20, defaults.top(), 20, 2);
    m_pLabelPic = new QLabel(this);
    m_pLabelPic->setObjectName("m_pLabelPic");
    m_pLabelPic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pLabelPic->setScaledContents(true);
    // Only the snapshot notice shows a picture; a text notice gives the text all the room.
    m_pLabelPic->hide();
    layout->addWidget(m_pLabelPic, 0, 0);
    m_pLabelPath = new QTextBrowser(this);
    m_pLabelPath->setObjectName("m_pLabelPath");
    m_pLabelPath->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_pLabelPath->setMinimumSize(160, 0);
    m_pLabelPath->setMaximumSize(160, 25);
    m_pLabelPath->setFrameShape(QFrame::NoFrame);
    m_pLabelPath->setOpenLinks(false);
    layout->addWidget(m_pLabelPath, 1, 0);
    connect(m_pLabelPath, &QTextBrowser::anchorClicked, this, &CInformationDlg::OnAnchorClicked);
    setFixedSize(200, 150);
    m_pCloseTimer = new QTimer(this);
    m_pCloseTimer->setSingleShot(true);
    connect(m_pCloseTimer, &QTimer::timeout, this, &CInformationDlg::OnClose);
}

void CInformationDlg::SetText(const QString& text)
{
    m_gatheredLines.clear();
    m_pLabelPath->setMaximumHeight(16777215);
    if (m_isFilePath) {
        m_pLabelPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The path is the text's last line; a line before it may say what happened.
        const QString path = text.mid(text.lastIndexOf('\n') + 1);
        const int slash = path.lastIndexOf('/');
        const QString folder = slash < 0 ? path : path.left(slash);
        // The path is shown escaped and linked through a proper file URL, so that a
        // file name can neither inject markup nor point the link elsewhere.
        m_pLabelPath->setHtml(
            QString("<a href=\"%1\" style='background-color:transparent;border:none;"
                    "color: rgb(255, 255, 255);'>%2</a>")
                .arg(QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded).toHtmlEscaped(),
                     text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
    } else {
        m_pLabelPath->moveCursor(QTextCursor::Start);
        // A plain text after a link must not take on the link's look.
        m_pLabelPath->setCurrentCharFormat(QTextCharFormat());
        m_pLabelPath->setPlainText(text);
    }
}

void CInformationDlg::SetGatheredText(const QString& text)
{
    SetText(text);
    m_gatheredLines = QStringList{text};
}

void CInformationDlg::AddGatheredLine(const QString& text)
{
    if (m_gatheredLines.contains(text))
        return;
    m_gatheredLines << text;
    m_pLabelPath->setPlainText(m_gatheredLines.join('\n'));
}

void CInformationDlg::Prepare()
{
    ensurePolished();
    for (QWidget* pChild : findChildren<QWidget*>())
        pChild->ensurePolished();
    // Laying out a line loads the font engine, the costly part of a first notice.
    m_pLabelPath->setPlainText(QStringLiteral("0"));
    m_pLabelPath->document()->size();
    m_pLabelPath->clear();
}

void CInformationDlg::StartCloseTimer()
{
    m_pCloseTimer->start(3000);
}

QUrl CInformationDlg::FolderUrl(const QUrl& link)
{
    return QUrl::fromLocalFile(link.toLocalFile());
}

void CInformationDlg::OnClose()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        m_pCloseTimer->start(3000);
    else
        hide();
}

void CInformationDlg::OnAnchorClicked(const QUrl& url)
{
    QDesktopServices::openUrl(FolderUrl(url));
}

#include "moc_InformationDlg.cpp"
