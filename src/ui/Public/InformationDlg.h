#pragma once

#include <QFrame>
#include <QStringList>
#include <QUrl>

class QGridLayout;
class QLabel;
class QTextBrowser;
class QTimer;

// Screen-corner notification with a text or a file path linked to its folder.
class CInformationDlg : public QFrame
{
    Q_OBJECT
public:
    explicit CInformationDlg(QWidget* parent = nullptr);

    void SetText(const QString& text);
    // A text that later lines of the same burst join (AddGatheredLine).
    void SetGatheredText(const QString& text);
    void AddGatheredLine(const QString& text);
    bool IsGathering() const { return !m_gatheredLines.isEmpty(); }
    // Polishes the window and loads its text's font now, so its first showing is cheap.
    void Prepare();
    void StartCloseTimer();
    void SetIsFilePath(bool isFilePath) { m_isFilePath = isFilePath; }
    QTextBrowser* Browser() const { return m_pLabelPath; }
    QLabel* PictureLabel() const { return m_pLabelPic; }
    QTimer* CloseTimer() const { return m_pCloseTimer; }

    static Qt::WindowFlags NotificationFlags();
    // The local folder a link opens: the link without scheme and authority.
    static QUrl FolderUrl(const QUrl& link);

public slots:
    void OnClose();
    void OnAnchorClicked(const QUrl& url);

protected:
    QLabel* m_pLabelPic = nullptr;
    QTextBrowser* m_pLabelPath = nullptr;
    QTimer* m_pCloseTimer = nullptr;
    bool m_isFilePath = false;
    QStringList m_gatheredLines;
};
