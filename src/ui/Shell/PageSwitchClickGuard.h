#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// The rest of a double click whose first click opened a page: the presses, double clicks
// and releases that reach the page within the double-click interval of its opening are
// swallowed (a release only when its press was), so they do not act on what the page shows
// under the pointer. It goes once the interval has passed, and with the page.
class CPageSwitchClickGuard : public QObject
{
    Q_OBJECT
public:
    // Guards pPage from now on; owned by the page.
    static void Guard(QWidget* pPage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CPageSwitchClickGuard(QWidget* pPage);
    bool IsWithinInterval() const;
    void EndWhenIdle();

    QPointer<QWidget> m_pPage; // not owned: owns this
    QElapsedTimer m_opened;
    QTimer m_expiry;
    bool m_bSwallowing = false; // a press was swallowed, its release is still to come
};
