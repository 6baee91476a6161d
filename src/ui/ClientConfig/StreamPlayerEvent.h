#pragma once

#include "ui/ClientConfig/CustomEventTypes.h"

#include <QEvent>
#include <QMetaType>

namespace Vantic {
class CStreamPlayer;
}

namespace qVantic {

// A stream player's notification state with a value of the sender's, posted to a window.
class CStreamPlayerEvent : public QEvent
{
public:
    CStreamPlayerEvent();
    CStreamPlayerEvent(Vantic::CStreamPlayer* pPlayer, int value);
    // A given state, as a player would report it.
    static CStreamPlayerEvent WithState(int state, int value);
    CStreamPlayerEvent(const CStreamPlayerEvent& other) = default;
    CStreamPlayerEvent& operator=(const CStreamPlayerEvent& other) = default;
    ~CStreamPlayerEvent() override = default;

    int GetState() const { return m_nState; }
    int GetValue() const { return m_nValue; }

private:
    int m_nState = 0;
    int m_nValue = -1;
};

} // namespace qVantic

Q_DECLARE_METATYPE(qVantic::CStreamPlayerEvent)
