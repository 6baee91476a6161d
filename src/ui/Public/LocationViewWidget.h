#pragma once

#include "ui/Public/SearchLineEdit.h"

#include <QModelIndex>
#include <QPointer>

class QAbstractItemView;

// A search box bound to a tree or list view: moves the view's current item to
// the items whose text holds the typed keywords.
class CLocationViewWidget : public CSearchLineEdit
{
    Q_OBJECT
public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    void SetTargetView(QAbstractItemView* view);
    // Item kinds the search never makes current: clips node, snapshots node, e-map.
    static bool IsSkippedKind(const QModelIndex& index);

signals:
    void SignalSearchFinished(const QModelIndex& index);

public slots:
    void OnFilterChanged(const QString& text);
    void OnSearchNext();

private:
    QPointer<QAbstractItemView> m_pTargetView;
    QMetaObject::Connection m_viewConnection;
};
