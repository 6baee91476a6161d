#include "ui/Public/MessageBox.h"

#include "ui/Public/InformationDlg.h"
#include "ui/Public/SnapshotInfoWnd.h"
#include "ui/Public/WarningDlg.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<CInformationDlg> g_informationDlg;
QPointer<CSnapshotInfoWnd> g_snapshotInfoWnd;
SnapshotViewerFactory g_snapshotViewerFactory;

QWidget* TopLevelOf(QWidget* widget)
{
    return widget != nullptr ? widget->window() : nullptr;
}

void MoveToScreenCorner(QWidget* window, QWidget* widget)
{
    QScreen* screen = widget != nullptr ? widget->screen() : nullptr;
    if (screen == nullptr) {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return;
        screen = screens.first();
    }
    const QRect area = screen->availableGeometry();
    window->move(area.right() - window->width(), area.bottom() - window->height());
}

template <typename Window>
Window* PrepareNotification(QPointer<Window>& guarded, QWidget* widget)
{
    QWidget* topLevel = TopLevelOf(widget);
    if (guarded) {
        guarded->setParent(topLevel, CInformationDlg::NotificationFlags());
    } else {
        guarded = new Window(topLevel);
        guarded->setAttribute(Qt::WA_DeleteOnClose);
    }
    MoveToScreenCorner(guarded, widget);
    return guarded;
}
} // namespace

int ShowMessageBox(const QString& caption, const QString& text, QWidget* parent, bool autoClose)
{
    CWarningDlg dialog(parent);
    dialog.SetTitle(caption);
    dialog.SetText(text);
    dialog.ShowCloseBtn(true);
    dialog.ShowBottomBar(false);
    if (autoClose)
        QTimer::singleShot(3000, Qt::PreciseTimer, &dialog, &QDialog::close);
    return dialog.exec();
}

int ShowQuestionBox(const QString& caption, const QString& text, QWidget* parent)
{
    CWarningDlg dialog(parent);
    dialog.SetTitle(caption);
    dialog.SetText(text);
    dialog.ShowCloseBtn(true);
    dialog.ShowBottomBar(true);
    return dialog.exec();
}

void ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool isFilePath)
{
    CInformationDlg* dialog = PrepareNotification(g_informationDlg, widget);
    dialog->SetIsFilePath(isFilePath);
    dialog->SetText(text);
    dialog->show();
    dialog->StartCloseTimer();
}

void PrepareInformationWindow()
{
    if (g_informationDlg)
        return;
    g_informationDlg = new CInformationDlg(nullptr);
    g_informationDlg->setAttribute(Qt::WA_DeleteOnClose);
    g_informationDlg->Prepare();
}

void HideInformation()
{
    if (g_informationDlg)
        g_informationDlg->hide();
}

void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* widget)
{
    CSnapshotInfoWnd* window = PrepareNotification(g_snapshotInfoWnd, widget);
    window->SetSnapshot(path);
    window->show();
    window->StartCloseTimer();
}

void SetSnapshotViewerFactory(const SnapshotViewerFactory& factory)
{
    g_snapshotViewerFactory = factory;
}

void OpenSnapshotViewer(QWidget* parent, const QString& path)
{
    if (g_snapshotViewerFactory)
        g_snapshotViewerFactory(parent, path);
}

CInformationDlg* CurrentInformationDlg()
{
    return g_informationDlg.data();
}

CSnapshotInfoWnd* CurrentSnapshotInfoWnd()
{
    return g_snapshotInfoWnd.data();
}
