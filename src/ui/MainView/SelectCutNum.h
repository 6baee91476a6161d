#pragma once

#include <QFrame>
#include <QHash>

class QToolButton;

// The pop-up from which the operator picks one of the 17 split types; the splits with more
// windows than the page has are hidden. A toolkit pop-up: a click outside or Escape closes
// it, and a click on its own button closes it without opening it again.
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
    // Closed (a choice, a click elsewhere, Escape); the page forgets its open pop-up.
    void SignalPopupClosed();

public slots:
    void ClickedBtn(QToolButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void LayoutButtons();
    void InitButtons();

    QHash<QToolButton*, int> m_splitTypes;   // button -> split type
    QHash<QToolButton*, int> m_windowCounts; // button -> window count
};
