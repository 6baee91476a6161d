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
    // The label takes the room the layout gives; a large picture must not widen the dialog.
    m_pImageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pImageLabel->setMinimumSize(1, 1);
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
    m_picture = picture;
    ShowFitted();

    m_context.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, -1, -1, QDateTime::currentDateTime().toSecsSinceEpoch(), kOperationPreviewSnapshot,
        ToStdString(tr("Preview Snapshot File")), GetCurrentUserLSH(m_context), false, -1, false, -1);
}

void SnapShotDialog::ShowFitted()
{
    if (m_picture.isNull())
        return;
    // Openers set the path before the dialog is shown and laid out, so the picture is
    // fitted again whenever the label gets its size.
    const QSize room = m_pImageLabel->contentsRect().size();
    QSize target = m_picture.size();
    if (target.width() > room.width() || target.height() > room.height())
        target = target.scaled(room, Qt::KeepAspectRatio);
    m_pImageLabel->setPixmap(target == m_picture.size()
                                 ? m_picture
                                 : m_picture.scaled(target, Qt::IgnoreAspectRatio,
                                                    Qt::SmoothTransformation));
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
    if (watched == m_pImageLabel && event->type() == QEvent::Resize)
        ShowFitted();
    return CBaseDialog::eventFilter(watched, event);
}
