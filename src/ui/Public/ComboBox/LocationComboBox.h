/*
 * Declares a combo box that owns its popup container and lets derived classes replace the
 * container, the view or the popup's size.
 */
#pragma once

#include "ui/Public/ComboBox/ComboBox.h"

class CFilterViewContainer;
class QAbstractItemView;

// A combo box whose popup is an item view (normally a tree) with an optional
// keyword search above it.
class CLocationComboBox : public CComboBox
{
    Q_OBJECT
public:
    CLocationComboBox(QWidget* parent = nullptr, bool shareModel = true);
    ~CLocationComboBox() override;

    // Takes ownership and deletes the previous container together with its view; null is ignored.
    void SetContainer(CFilterViewContainer* container);
    CFilterViewContainer* Container() const { return m_pContainer; }
    void SetModel(QAbstractItemModel* model);
    QAbstractItemModel* Model() const;
    QAbstractItemView* View() const;
    void SetView(QAbstractItemView* view);
    // For either value, -1 keeps the size that showPopup() works out from the field and the rows.
    void SetPopupSize(int width, int height);
    void showPopup() override;
    void hidePopup() override;
    static QModelIndex FindItem(const QAbstractItemModel* model, const QModelIndex& parent,
                                const QString& text);
    bool IsUnderMouse() const;

public slots:
    void OnLocationViewItem();
    void OnSetCurrentIndex(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Fixed at construction: true gives combo and view the same model, false leaves the combo's
    // own list to the derived class.
    bool m_shareModel = true;
    CFilterViewContainer* m_pContainer = nullptr;
    int m_popupWidth = -1;
    int m_popupHeight = -1;
};
