#include "ui/Public/Table/TreeViewDelegate.h"

#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/UiCommon.h"

#include <QPainter>
#include <qdrawutil.h>

CTreeViewDelegate::CTreeViewDelegate(QObject* parent) : CTableDelegate(parent) {}

void CTreeViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const QMargins margins(3, 1, 3, 2);
    const QRect rect = option.rect;
    if (index.parent().isValid()) {
        if ((option.state & QStyle::State_Selected) && painter->paintEngine() != nullptr)
            qDrawBorderPixmap(painter, rect, margins,
                              UiToolkit::LoadCachedPixmap(":images/public/TreeView/TreeSelect.png"));
        int x = rect.right();
        for (int role : {int(ItemRole::RightPixmapRole), int(ItemRole::SecondRightPixmapRole)}) {
            const QVariant value = index.data(role);
            if (!value.isValid())
                continue;
            const QPixmap pixmap = value.value<QPixmap>();
            const int left = x - pixmap.width() - 4;
            painter->drawPixmap(left, rect.top() + (rect.height() - pixmap.height()) / 2, pixmap);
            x = left;
        }
    } else {
        if (painter->paintEngine() != nullptr)
            qDrawBorderPixmap(painter, rect, margins,
                              UiToolkit::LoadCachedPixmap(":images/public/TreeView/TreeNormal.png"));
        const QPixmap arrow = UiToolkit::LoadCachedPixmap(
            (option.state & QStyle::State_Open) ? ":images/public/TreeView/TreeArrowUp.png"
                                                : ":images/public/TreeView/TreeArrowDown.png");
        const QPoint point(rect.width() - arrow.width() - 4,
                           rect.top() + (rect.height() - arrow.height()) / 2);
        if (option.state & QStyle::State_MouseOver)
            painter->drawPixmap(point,
                                UiToolkit::LoadCachedPixmap(":images/public/TreeView/TreeArrowHover.png"));
        painter->drawPixmap(point, arrow);
    }
    CTableDelegate::paint(painter, option, index);
}

#include "moc_TreeViewDelegate.cpp"
