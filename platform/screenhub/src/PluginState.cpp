#include "PluginState.h"

namespace screenhub {

namespace {

// The wall shows at most this many pending alarms; older ones give way.
const size_t g_maxAlarmSources = 64;

} // namespace

CPluginState& CPluginState::Instance()
{
    static CPluginState s_state;
    return s_state;
}

void CPluginState::Init(sqlite3* pDatabase)
{
    m_decoders.Attach(pDatabase);
    m_bPatrolEnabled.store(true);
}

void CPluginState::Release()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_callbacks = Callbacks();
        m_patrolDecoders.clear();
        m_alarmSources.clear();
    }
    m_bPatrolEnabled.store(false);
    m_mirror.Clear();
    m_decoders.Detach();
}

Callbacks CPluginState::GetCallbacks()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_callbacks;
}

void CPluginState::SetLanguage(int language)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_language = language;
}

void CPluginState::SetRight(enumRight right, bool granted)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_rights[right] = granted;
}

void CPluginState::SetSupportScreenCtrl(bool support)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bSupportScreenCtrl = support;
}

void CPluginState::RunPatrolPass()
{
    if (!IsPatrolEnabled())
        return;
    std::vector<SCREENHUB_DECODER_RECORD> decoders;
    m_decoders.GetAll(decoders);
    std::lock_guard<std::mutex> guard(m_lock);
    m_patrolDecoders.swap(decoders);
}

void CPluginState::AddAlarmSource(const AlarmSource& source)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_alarmSources.size() >= g_maxAlarmSources)
        m_alarmSources.erase(m_alarmSources.begin());
    m_alarmSources.push_back(source);
}

} // namespace screenhub
