#pragma once

#include <QFrame>

#include <memory>

namespace Ui {
class CyclePreviewCtrl;
}

// The pop-up that sets how a group is cycled (over the page's windows or in one window)
// and how long each camera stays.
class CCyclePreviewParams : public QFrame
{
    Q_OBJECT
public:
    explicit CCyclePreviewParams(QWidget* parent = nullptr);
    ~CCyclePreviewParams() override;

    void SetMoreWindowsCycle(bool moreWindows);
    bool IsMoreWindowsCycle() const;
    void SetDwellTime(unsigned int seconds);
    unsigned int GetDwellTime() const;
    void SetEnabled(bool enabled);
    int GetDwellStep() const;

signals:
    void SignalPopupClosed();

protected:
    bool event(QEvent* event) override;

private:
    std::unique_ptr<Ui::CyclePreviewCtrl> m_pUi;
};
