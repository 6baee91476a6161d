#pragma once

#include <QByteArray>
#include <QMetaType>

namespace qVantic {

// Registers an event class under "<Name>&", the spelling of the signals' reference
// argument, so a queued connection finds the type and copies the event; the
// qualified spelling is registered too for signals that name the namespace.
// Runs once per class.
template <class TEvent>
void RegisterEventMetaType(const char* className)
{
    static const bool s_registered = [className]() {
        qRegisterMetaType<TEvent>(QByteArray(className) + '&');
        qRegisterMetaType<TEvent>("qVantic::" + QByteArray(className) + '&');
        return true;
    }();
    (void)s_registered;
}

} // namespace qVantic
