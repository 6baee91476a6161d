#pragma once

#include <QToolButton>

// The live page's start button: shows whether a click starts (0) or stops (1) the preview.
class CMainviewStartButton : public QToolButton
{
    Q_OBJECT
public:
    enum State { StartState = 0, StopState = 1 };

    explicit CMainviewStartButton(QWidget* parent = nullptr);
    // Any value but 0 and 1 changes nothing.
    void SetState(int state);
    int GetState() const { return m_nState; }

private:
    int m_nState = StartState;
};
