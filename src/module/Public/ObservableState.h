#pragma once

namespace Vantic {

// The values an observable hands its observers during one notification (the state and
// whatever goes with it). They are kept per notifying thread: observers run on that
// thread and read them there, so two threads notifying at once never see each other's
// values and no lock is held while the observers run. Outside a notification of this
// thread the rest values are read. A notification from inside an observer's Update
// shows its own values until it returns, then the outer ones again.
template <typename Values>
class CNotifiedValues
{
    struct Frame
    {
        const CNotifiedValues* pOwner;
        Values values;
        Frame* pOuter;
    };

public:
    explicit CNotifiedValues(const Values& rest = Values())
        : m_rest(rest)
    {
    }
    CNotifiedValues(const CNotifiedValues&) = delete;
    CNotifiedValues& operator=(const CNotifiedValues&) = delete;

    const Values& Current() const
    {
        for (const Frame* pFrame = Top(); pFrame != nullptr; pFrame = pFrame->pOuter) {
            if (pFrame->pOwner == this)
                return pFrame->values;
        }
        return m_rest;
    }

    // Holds the values for this thread while it lives; also ends on an exception.
    class CScope
    {
    public:
        CScope(const CNotifiedValues& owner, const Values& values)
            : m_frame{&owner, values, Top()}
        {
            Top() = &m_frame;
        }
        ~CScope() { Top() = m_frame.pOuter; }
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;

    private:
        Frame m_frame;
    };

private:
    static Frame*& Top()
    {
        thread_local Frame* t_pTop = nullptr;
        return t_pTop;
    }

    const Values m_rest;
};

} // namespace Vantic
