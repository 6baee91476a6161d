/*
 * Shows notices in the lower right corner of a screen and reuses their windows. The show methods
 * pass through PrepareNotification, which builds the window or attaches the existing one to the
 * new top-level window, then places it; after that the content is set, the window shown and its
 * close timer started. The windows delete themselves on close, so they are held by QPointer and
 * tested before use. A snapshot window calls back into this object to open the viewer.
 */
#include "ui/Public/NoticeWindows.h"

#include "ui/Public/InformationDlg.h"
#include "ui/Public/SnapshotInfoWnd.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QWidget* TopLevelOf(QWidget* widget)
{
    return widget != nullptr ? widget->window() : nullptr;
}

void MoveToScreenCorner(QWidget* window, QWidget* widget)
{
    QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    // Without a widget the first screen is used; with no screen at all the window stays where it
    // is.
    if (screen == nullptr) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return;
        screen = screens.first();
    }
    const QRect area = screen->availableGeometry();
    // For an area of 1920 x 1040 at 0,0 and a window of 300 x 200 this is 1619, 839, as right() is
    // 1919 and bottom() 1039.
    window->move(area.right() - window->width(), area.bottom() - window->height());
}

template <typename Window>
Window* PrepareNotification(QPointer<Window>& guarded, QWidget* widget)
{
    QWidget* topLevel = TopLevelOf(widget);
    if (guarded) {
        // Reparenting also hides the window, so callers must show it again.
        guarded->setParent(topLevel, CInformationDlg::NotificationFlags());
    } else {
        guarded = new Window(topLevel);
        guarded->setAttribute(Qt::WA_DeleteOnClose);
    }
    MoveToScreenCorner(guarded, widget);
    return guarded;
}

} // namespace

CNoticeWindows::~CNoticeWindows()
{
    // Deleting a null pointer does nothing, so windows that are gone already need no test.
    delete m_pInformationDlg.data();
    delete m_pSnapshotInfoWnd.data();
}

CInformationDlg* CNoticeWindows::InformationDlg() const
{
    return m_pInformationDlg.data();
}

CSnapshotInfoWnd* CNoticeWindows::SnapshotInfoWnd() const
{
    return m_pSnapshotInfoWnd.data();
}

void CNoticeWindows::ShowInformation(const QString& text, QWidget* widget, bool isFilePath)
{
    CInformationDlg* dialog = PrepareNotification(m_pInformationDlg, widget);
    dialog->SetIsFilePath(isFilePath);
    dialog->SetText(text);
    dialog->show();
    dialog->StartCloseTimer();
}

void CNoticeWindows::ShowGatheredInformation(const QString& text, QWidget* widget)
{
    // Read before PrepareNotification, which hides the window: isVisible() would be false
    // afterwards and the gathered lines would be replaced.
    const bool gathering = m_pInformationDlg && m_pInformationDlg->isVisible()
                           && m_pInformationDlg->IsGathering();
    CInformationDlg* dialog = PrepareNotification(m_pInformationDlg, widget);
    dialog->SetIsFilePath(false);
    if (gathering)
        dialog->AddGatheredLine(text);
    else
        dialog->SetGatheredText(text);
    dialog->show();
    dialog->StartCloseTimer();
}

void CNoticeWindows::PrepareInformationWindow()
{
    if (m_pInformationDlg)
        return;
    // Built without a parent; PrepareNotification attaches it at the first notice.
    m_pInformationDlg = new CInformationDlg(nullptr);
    m_pInformationDlg->setAttribute(Qt::WA_DeleteOnClose);
    m_pInformationDlg->Prepare();
}

void CNoticeWindows::HideInformation()
{
    if (m_pInformationDlg)
        m_pInformationDlg->hide();
}

void CNoticeWindows::ShowSnapshot(const QString& path, QWidget* widget)
{
    // Must be read before PrepareNotification fills the pointer. The opener is set once per window
    // and looks up the factory at the time of the call, so a factory installed later still takes
    // effect.
    const bool built = m_pSnapshotInfoWnd.isNull();
    CSnapshotInfoWnd* window = PrepareNotification(m_pSnapshotInfoWnd, widget);
    if (built) {
        // The window goes before this object (see the destructor).
        window->SetViewerOpener([this](QWidget* parent, const QString& shown) {
            OpenSnapshotViewer(parent, shown);
        });
    }
    window->SetSnapshot(path);
    window->show();
    window->StartCloseTimer();
}

void CNoticeWindows::SetSnapshotViewerFactory(SnapshotViewerFactory factory)
{
    m_snapshotViewerFactory = std::move(factory);
}

void CNoticeWindows::OpenSnapshotViewer(QWidget* parent, const QString& path) const
{
    // Calling an empty std::function would throw.
    if (m_snapshotViewerFactory)
        m_snapshotViewerFactory(parent, path);
}
