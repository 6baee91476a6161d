#pragma once

// What the control keyboard drives: the live view's play windows. The live view
// registers itself with the keyboard manager while it exists.
class CKeyboardTarget
{
public:
    // Directions of SwitchWindowByDirection.
    enum enumDirection { DIRECTION_UP = 0, DIRECTION_DOWN = 1, DIRECTION_PREVIOUS = 2,
                         DIRECTION_NEXT = 3 };

    virtual ~CKeyboardTarget() = default;
    virtual void PTZControlByIndex(int windowIndex, int command, int value, int speed) = 0;
    virtual void SwitchWindowByDirection(int windowIndex, int direction) = 0;
};
