/*
 * Moves a view's current item to matching items, either as the user types or on a request for the
 * next match. OnFilterChanged searches from the top of the model, while OnSearchNext goes on from
 * the view's current item. Both answer through SignalSearchFinished, which is connected to the
 * view's setCurrentIndex, so the current item itself is the search position and no other is kept.
 */
#include "ui/Public/LocationViewWidget.h"

#include "ui/Public/Table/ItemRoles.h"

#include <QAbstractItemView>

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CSearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &CSearchLineEdit::SignalFilterChanged, this,
            &CLocationViewWidget::OnFilterChanged);
    connect(this, &CSearchLineEdit::SignalSearch, this, &CLocationViewWidget::OnSearchNext);
}

void CLocationViewWidget::SetTargetView(QAbstractItemView* view)
{
    // Without this a former view would keep following the search. On the first call there is no
    // connection yet and nothing happens.
    disconnect(m_viewConnection);
    m_pTargetView = view;
    if (view != nullptr)
        m_viewConnection = connect(this, &CLocationViewWidget::SignalSearchFinished, view,
                                   &QAbstractItemView::setCurrentIndex);
}

bool CLocationViewWidget::IsSkippedKind(const QModelIndex& index)
{
    const QVariant kind = index.data(ItemRole::ItemKindRole);
    // Items that carry no kind count as ordinary, so a model without this role can be searched
    // too.
    if (!kind.isValid())
        return false;
    const int value = kind.toInt();
    return value == 2 || value == 3 || value == 4;
}

void CLocationViewWidget::OnFilterChanged(const QString& text)
{
    // The QPointer turns null when the view is destroyed, so the search may outlive its view.
    if (!m_pTargetView || m_pTargetView->model() == nullptr)
        return;
    QAbstractItemModel* model = m_pTargetView->model();
    const QString trimmed = text.trimmed();
    const QModelIndex start = model->index(0, 0);
    QModelIndexList hits;
    const Qt::MatchFlags flags = Qt::MatchContains | Qt::MatchWrap | Qt::MatchRecursive;
    if (!trimmed.contains(' ')) {
        hits = model->match(start, Qt::DisplayRole, trimmed, 1, flags);
    } else {
        const QStringList keywords = trimmed.split(' ');
        // Fetches every hit of the first keyword, not just one as above, because the other
        // keywords may rule out the early ones.
        hits = model->match(start, Qt::DisplayRole, keywords.first(), -1, flags);
        // Runs backwards so that removeAt does not shift the entries still to be checked.
        for (int i = int(hits.size()) - 1; i >= 0; --i) {
            const QString itemText = hits.at(i).data(Qt::DisplayRole).toString();
            for (int k = 1; k < keywords.size(); ++k) {
                if (!itemText.contains(keywords.at(k), Qt::CaseSensitive)) {
                    hits.removeAt(i);
                    break;
                }
            }
        }
    }
    for (const QModelIndex& hit : hits) {
        if (!IsSkippedKind(hit)) {
            emit SignalSearchFinished(hit);
            return;
        }
    }
    // Without a hit the invalid index leaves the view with no current item, and the next
    // OnSearchNext starts from the top.
    emit SignalSearchFinished(QModelIndex());
}

void CLocationViewWidget::OnSearchNext()
{
    if (!m_pTargetView || m_pTargetView->model() == nullptr)
        return;
    QAbstractItemModel* model = m_pTargetView->model();
    // An empty field gives one empty keyword, which every text contains, so the search then steps
    // through all items not skipped.
    const QStringList keywords = Text().split(' ');
    const QModelIndex current = m_pTargetView->currentIndex();
    QList<QModelIndex> found;
    // Lists each parent before its children, which is the order from top to bottom in a fully
    // expanded tree.
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex item = model->index(row, 0, parent);
            const QString text = item.data(Qt::DisplayRole).toString();
            bool matches = true;
            for (const QString& keyword : keywords) {
                if (!text.contains(keyword, Qt::CaseInsensitive)) {
                    matches = false;
                    break;
                }
            }
            // The current item is listed even when it does not match, to mark the place to go on
            // from. With matches A and C and the current item B between them, the list is A, B, C
            // and the next stop is C.
            if ((matches || item == current) && !IsSkippedKind(item))
                found.append(item);
            visit(item);
        }
    };
    visit(QModelIndex());
    // Wraps around to the first entry from the last one, and starts there when the view has no
    // current item.
    if (found.size() > 1 && (!current.isValid() || current == found.last())) {
        emit SignalSearchFinished(found.first());
        return;
    }
    // Gives -1 when the current item is not in the list, and then no signal goes out.
    const int position = int(found.indexOf(current));
    if (position >= 0 && position + 1 < found.size())
        emit SignalSearchFinished(found.at(position + 1));
}

#include "moc_LocationViewWidget.cpp"
