#pragma once

#include <QFrame>
#include <QList>
#include <QMap>

class CPushButton;
class QCheckBox;
class QFormLayout;
class QIcon;

// A pop-up check list of record types with an "All" box; OK sends the values of
// the checked types, Cancel (or a press outside) restores the last applied ones.
class CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT
public:
    explicit CTimeSliderFilterPopup(QWidget* parent = nullptr);

    void AddFilterItem(const QIcon& icon, const QString& text, int value);
    void ClearFilterItems();
    // Only the "All" box is there.
    bool IsEmpty() const;

    QCheckBox* AllBox() const { return m_pAllBox; }
    const QMap<QCheckBox*, int>& Items() const { return m_items; }
    const QList<int>& AppliedFilter() const { return m_appliedFilter; }
    CPushButton* OkButton() const { return m_pOkBtn; }
    CPushButton* CancelButton() const { return m_pCancelBtn; }

signals:
    void SignalFilter(const QList<int>& types);

public slots:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QFormLayout* m_pFormLayout = nullptr; // child layout
    QCheckBox* m_pAllBox = nullptr;       // child
    CPushButton* m_pOkBtn = nullptr;      // child
    CPushButton* m_pCancelBtn = nullptr;  // child
    QMap<QCheckBox*, int> m_items;        // boxes are children
    QList<int> m_appliedFilter;
};
