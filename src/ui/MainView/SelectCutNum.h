#pragma once

#include <QFrame>
#include <QHash>

class QToolButton;

// The pop-up from which the operator picks one of the 17 split types; the splits with more
// windows than the page has are hidden.
class CSelectCutNum : public QFrame
{
    Q_OBJECT
public:
    explicit CSelectCutNum(QWidget* parent = nullptr);

    void SetAvailableWndCount(int windowCount);
    // The button of a split type, or nullptr.
    QToolButton* GetButton(int splitType) const;

signals:
    void SignalClickedBtn(int splitType);
    // Closed because the operator clicked elsewhere; the page forgets its open pop-up.
    void SignalPopupClosed();

public slots:
    void ClickedBtn(QToolButton* button);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LayoutButtons();
    void InitButtons();

    QHash<QToolButton*, int> m_splitTypes;   // button -> split type
    QHash<QToolButton*, int> m_windowCounts; // button -> window count
};
