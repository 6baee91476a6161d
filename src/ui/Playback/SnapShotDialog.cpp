#include "ui/Playback/SnapShotDialog.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/Public/Utilities/WindowUtil.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/Public/ComboBox/PathComboBox.h"

#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

using namespace Vantic;

namespace {
constexpr int kOperationPreviewSnapshot = 900;
}

SnapShotDialog::SnapShotDialog(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_context(context)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ShowCloseBtn(true);
    SetTitle(tr("Snapshot"));
    resize(800, 600);

    auto* pLayout = new QGridLayout(GetContentFrame());
    m_pPathCombo = new CPathComboBox(GetContentFrame());
    m_pPathCombo->setMinimumSize(280, 0);
    m_pPathCombo->SetPathType(CPathComboBox::OpenFile);
    m_pPathCombo->SetCaption(tr("Select File"));
    m_pPathCombo->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));
    pLayout->addWidget(m_pPathCombo, 0, 0);
    pLayout->addItem(new QSpacerItem(305, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0,
                     1);
    m_pImageLabel = new QLabel(GetContentFrame());
    m_pImageLabel->setObjectName("pImageLabel");
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    m_pImageLabel->setAcceptDrops(true);
    m_pImageLabel->installEventFilter(this);
    pLayout->addWidget(m_pImageLabel, 1, 0, 1, 2);
    setAcceptDrops(true);

    connect(m_pPathCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { OnComboBoxChanged(m_pPathCombo->itemText(index)); });
}

void SnapShotDialog::SetPath(const QString& path)
{
    m_pPathCombo->clear();
    // The first entry of an empty box becomes current, which shows it.
    m_pPathCombo->addItem(path);
}

void SnapShotDialog::OnComboBoxChanged(const QString& path)
{
    if (path.isEmpty())
        return;
    QPixmap picture;
    if (!picture.load(path))
        return;
    const QSize target(qMin(m_pImageLabel->width(), picture.width()),
                       qMin(m_pImageLabel->height(), picture.height()));
    m_pImageLabel->setPixmap(
        picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, -1, -1, QDateTime::currentDateTime().toSecsSinceEpoch(), kOperationPreviewSnapshot,
        ToStdString(tr("Preview Snapshot File")), GetCurrentUserLSH(m_context), false, -1, false, -1);
}

bool SnapShotDialog::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter) {
        auto* pDrag = static_cast<QDragEnterEvent*>(event);
        if (!GetLocalFilesFromMime(pDrag->mimeData()).isEmpty()) {
            pDrag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* pDrop = static_cast<QDropEvent*>(event);
        for (const QString& file : GetLocalFilesFromMime(pDrop->mimeData())) {
            m_pPathCombo->clear();
            m_pPathCombo->addItem(file);
        }
        pDrop->acceptProposedAction();
        return true;
    }
    return CBaseDialog::event(event);
}

bool SnapShotDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pImageLabel
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop))
        return SnapShotDialog::event(event);
    return CBaseDialog::eventFilter(watched, event);
}
