#pragma once

class CPTZControlTarget;

// What the PTZ registry needs of a panel: its command target, and a refresh of one of
// its run-state buttons or preset names when another panel on the same camera changed it.
class CPTZPanel
{
public:
    enum StateType { State3DPosition = 0, StateAutoTurn = 1, StateLight = 3, StateWiper = 4,
                     StatePresetName = 5 };

    virtual ~CPTZPanel() = default;
    virtual CPTZControlTarget* GetPTZTarget() = 0;
    virtual void UpdatePTZState(int type, int value) = 0;
};
