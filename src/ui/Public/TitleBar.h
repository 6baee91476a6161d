/*
 * Declares a header strip that passes user actions on as signals and leaves the reaction to its
 * owner. Buttons are added under caller-chosen ids, and the same id comes back in SignalBtnClicked
 * together with the strip's serial.
 */
#pragma once

#include <QFrame>
#include <QIcon>
#include <QMap>

class CPushButton;
class QHBoxLayout;
class QLabel;

// The header strip of one named picture group.
class CTitleBar : public QFrame
{
    Q_OBJECT
public:
    CTitleBar(const QString& name, uint serial, QWidget* parent = nullptr);

    void AddButton(int id, const QString& text, const QString& toolTip, const QIcon& icon);
    void SetButtonEnabled(int id, bool enabled);
    void SetExpanded(bool expanded);
    uint GetSerial() const { return m_serial; }
    // Returns nullptr for an id that was not added, so callers have to check the result.
    CPushButton* Button(int id) const { return m_buttons.value(id); }
    CPushButton* ExpandButton() const { return m_pExpandButton; }
    QHBoxLayout* Layout() const { return m_pLayout; }

signals:
    void SignalBtnClicked(int id, uint serial);
    void SignalDbClicked(uint serial);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

public slots:
    void OnBtnClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    uint m_serial = 0;
    QLabel* m_pNameLabel = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    CPushButton* m_pExpandButton = nullptr;
    CPushButton* m_pInfoButton = nullptr;
    // Keyed by the id given to AddButton. The widgets are children of the strip, which deletes
    // them; the map does not own them.
    QMap<int, CPushButton*> m_buttons;
};
