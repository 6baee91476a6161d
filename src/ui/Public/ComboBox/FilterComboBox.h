/*
 * Ties a combo box to a filter proxy model and a separate completion list, and exposes both
 * through accessors.
 */
#pragma once

#include "ui/Public/ComboBox/ComboBox.h"

class CListView;
class QSortFilterProxyModel;

// A combo box whose completion list shows the items matching what is typed.
class CFilterComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CFilterComboBox(QWidget* parent = nullptr);
    ~CFilterComboBox() override;

    void SetModel(QAbstractItemModel* model);
    void ShowCompletion();
    CListView* CompletionList() const { return m_pCompletionList; }
    QSortFilterProxyModel* FilterModel() const { return m_pFilterModel; }

signals:
    void SignalActivated(const QModelIndex& index);

public slots:
    void OnShowFilterCompletion();
    void OnComplete(const QModelIndex& index);

protected:
    // Sees the events of objects this box was installed on as a filter; returning true keeps an
    // event from its target.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Both pointers start as null, so the accessors return null until they are assigned.
    CListView* m_pCompletionList = nullptr;
    QSortFilterProxyModel* m_pFilterModel = nullptr;
};
