#pragma once

#include <QEvent>

namespace qVantic {

// Posted to a chart widget to make it render again; any thread may post it.
class CUpdateEvent : public QEvent
{
public:
    static constexpr int BaseType = 1000;
    CUpdateEvent() : QEvent(static_cast<QEvent::Type>(BaseType)) {}
    explicit CUpdateEvent(int offset) : QEvent(static_cast<QEvent::Type>(BaseType + offset)) {}
    ~CUpdateEvent() override = default;
};

} // namespace qVantic
