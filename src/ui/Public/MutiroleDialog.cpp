/*
 * Lets a frame act as the content of a dialog. ExecModal and ShowModeless both go through Host,
 * which creates the dialog on first use, reparents it and puts this frame into it; later calls
 * reuse it. Once there is a host, move, width and height work on it instead of on the frame. Frame
 * and host can each be destroyed first, which the QPointer and m_bHostGoing keep track of.
 */
#include "ui/Public/MutiroleDialog.h"

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Repolish.h"

#include <QKeyEvent>

CMutiroleDialog::CMutiroleDialog(QWidget* parent) : QFrame(parent), m_pOwnerWidget(parent) {}

CBaseDialog* CMutiroleDialog::HostDialog() const
{
    return m_pHostDialog.data();
}

CMutiroleDialog::~CMutiroleDialog()
{
    // A host that is going already (its parent window went) takes this frame along.
    if (m_pHostDialog != nullptr && !m_bHostGoing) {
        // Detached first: as a child of the host, this frame would be deleted again by the next
        // line.
        setParent(nullptr);
        delete m_pHostDialog;
    }
}

// Call this before the first show, otherwise Host builds a plain dialog.
void CMutiroleDialog::SetHostDialog(CBaseDialog* pHost)
{
    m_pHostDialog = pHost;
    WatchHost();
}

void CMutiroleDialog::WatchHost()
{
    // The signal comes before the host deletes its children, so the destructor of this frame
    // already sees the flag.
    connect(m_pHostDialog, &QObject::destroyed, this, [this] { m_bHostGoing = true; });
}

void CMutiroleDialog::Host(QWidget* parent, const QString& title, const QSize& size)
{
    if (m_pHostDialog == nullptr) {
        m_pHostDialog = new CBaseDialog(nullptr, true, true, true, false, true);
        WatchHost();
    }
    // Host runs at every show; without the unique connection one click would call the slot several
    // times. The slot is virtual, so a derived frame can decide what closing does.
    connect(m_pHostDialog, &CBaseDialog::ClickedCloseBtnSig, this,
            &CMutiroleDialog::DialogCloseSlot, Qt::UniqueConnection);
    m_pHostDialog->SetCloseBtnCloses(false);
    m_pHostDialog->resize(size);
    m_pHostDialog->setParent(parent, Qt::Dialog | Qt::FramelessWindowHint);
    m_pHostDialog->AddContentWidget(this);
    UiToolkit::SetStyleProperty(this, "hosted", true);
    m_pHostDialog->SetTitle(title);
}

void CMutiroleDialog::ShowModal(QWidget* parent, const QString& title)
{
    if (parent == nullptr)
        return;
    ExecModal(parent, title);
}

int CMutiroleDialog::ExecModal(QWidget* parent, const QString& title)
{
    // The frame's own size, since width() and height() give the host's once there is one.
    Host(parent, title, QFrame::size());
    return m_pHostDialog->exec();
}

void CMutiroleDialog::ShowModeless(QWidget* parent, const QString& title, int width, int height)
{
    if (parent == nullptr)
        return;
    Host(parent, title, QSize(width, height));
    m_pHostDialog->ShowCloseBtn(true);
    m_pHostDialog->ShowBottomBar(false);
    m_pHostDialog->show();
}

void CMutiroleDialog::DialogCloseSlot()
{
    if (m_pHostDialog != nullptr)
        m_pHostDialog->close();
}

// This and the two getters hide non-virtual QWidget methods; a call through a QWidget pointer
// still reaches the frame itself.
void CMutiroleDialog::move(int x, int y)
{
    if (m_pHostDialog != nullptr)
        m_pHostDialog->move(x, y);
    else
        QFrame::move(x, y);
}

int CMutiroleDialog::width() const
{
    return m_pHostDialog != nullptr ? m_pHostDialog->width() : QFrame::width();
}

int CMutiroleDialog::height() const
{
    return m_pHostDialog != nullptr ? m_pHostDialog->height() : QFrame::height();
}

void CMutiroleDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed here, so it does not travel up to the host, where QDialog would reject
    // on it.
    if (m_pHostDialog == nullptr || event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
        || event->key() == Qt::Key_Select)
        m_pHostDialog->accept();
    QFrame::keyPressEvent(event);
}

#include "moc_MutiroleDialog.cpp"
