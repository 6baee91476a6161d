#pragma once

#include <QFrame>
#include <QList>

#include <array>
#include <memory>

namespace Ui {
class CUiPlayerWndBottom;
}
class QHBoxLayout;
class QSpacerItem;
class QToolButton;
class CVideoSlider;

// The tool bar at the bottom (or top) of a play frame: a left and a right group of the
// owner's controls in one row; what does not fit moves into a pop-up opened by a narrow
// extension button. The bar only places the controls; the owner gives them their work.
class CPlayWndBottom : public QFrame
{
    Q_OBJECT
public:
    static constexpr int MaxGroupSize = 11;
    // FillToolRow results: everything fits, or the right group overflows at 100 + index.
    static constexpr int AllFit = -1;
    static constexpr int RightOverflowBase = 100;

    explicit CPlayWndBottom(QWidget* parent = nullptr);
    ~CPlayWndBottom() override;

    // Replaces both groups (at most 11 controls each are kept) and shows the kept ones.
    template <class Left, class Right>
    void SetButtons(const QList<Left*>& left, const QList<Right*>& right)
    {
        SetButtonWidgets(ToWidgets(left), ToWidgets(right));
    }
    void RelayoutButtons();
    bool IsCursorInExtendWnd() const;

    CVideoSlider* GetPlaySlider() const;
    QToolButton* GetExtendButton() const;
    QFrame* GetExtendWnd() const { return m_pExtendWnd; }
    QFrame* GetFrameExtend() const;
    QFrame* GetFrameExtendBottom() const;
    QHBoxLayout* GetToolRowLayout() const;
    QHBoxLayout* GetExtendTopLayout() const;
    QHBoxLayout* GetExtendBottomLayout() const;
    int GetExtendWidth() const { return m_nExtendWidth; }

signals:
    void SignalWndClicked();

public slots:
    void ShowExtendWnd();

protected:
    // Where the tool row's controls live: built there, a control is not moved (and polished
    // again) when the row first takes it.
    QWidget* ToolRowParent() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    template <class T>
    static QList<QWidget*> ToWidgets(const QList<T*>& list)
    {
        QList<QWidget*> widgets;
        for (T* item : list)
            widgets << item;
        return widgets;
    }
    void SetButtonWidgets(const QList<QWidget*>& left, const QList<QWidget*>& right);
    int FillToolRow(int leftCount, int rightCount);
    void AppendToRow(QWidget* widget);
    void TakeFromLayouts(QWidget* widget);
    // Moves controls from index first on into a pop-up row; gives that row's width.
    int FillExtendRow(QHBoxLayout* row, QSpacerItem* spacer,
                      const std::array<QWidget*, MaxGroupSize>& group, int first, int count);

    std::unique_ptr<Ui::CUiPlayerWndBottom> m_pUi;
    QFrame* m_pExtendWnd = nullptr; // child window
    int m_nExtendWidth = 0;
    std::array<QWidget*, MaxGroupSize> m_pRightBtns{}; // not owned
    std::array<QWidget*, MaxGroupSize> m_pLeftBtns{};  // not owned
};
