/*
 * Declares a line edit that keeps the state of its two ends in arrays indexed by Side. The setters
 * change one end at a time, and the private layout methods work out margins and button places from
 * the pixmaps and enabled flags.
 */
#pragma once

#include <QLineEdit>

class CIconButton;
class QMenu;

// A line edit with optional clickable icon buttons inside its two ends.
class CFancyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    // The values index the two-element arrays below and must stay 0 and 1. In right-to-left
    // layouts Left is shown at the right end.
    enum Side { Left = 0, Right = 1 };
    Q_ENUM(Side)

    explicit CFancyLineEdit(QWidget* parent = nullptr);

    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const { return m_buttonEnabled[side]; }
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const { return m_pMenus[side]; }
    void SetMenuTabFocusTrigger(Side side, bool trigger);
    bool HasMenuTabFocusTrigger(Side side) const { return m_menuTabFocus[side]; }
    void SetAutoHideButton(Side side, bool autoHide);
    bool HasAutoHideButton(Side side) const;
    void SetButtonToolTip(Side side, const QString& toolTip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);
    CIconButton* Button(Side side) const { return m_pButtons[side]; }

signals:
    void SignalButtonClicked(CFancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

public slots:
    void OnCheckButtons(const QString& text);
    void OnIconClicked(Side side);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateMargins();
    void UpdateButtonPositions();

    // Not owned; a null entry makes a click send signals instead.
    QMenu* m_pMenus[2] = {nullptr, nullptr};
    bool m_menuTabFocus[2] = {false, false};
    CIconButton* m_pButtons[2] = {nullptr, nullptr};
    bool m_buttonEnabled[2] = {false, false};
    // Text at the last change between empty and not empty, which may differ from the current text.
    QString m_lastText;
    QString m_buttonToolTip;
};
