/*
 * Checks that the alarm manager passes messages and notices on only while a listener is set;
 * reports made before or after are dropped, not queued.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/Alarm/Core/AlarmMgrMessageListener.h"

using namespace Vantic;

namespace {

class CEventList : public CAlarmMgrMessageListener
{
public:
    void OnMessage(const std::string& message) override { m_messages.push_back(message); }
    void OnNotice(int notice) override { m_notices.push_back(notice); }
    std::vector<std::string> m_messages;
    std::vector<int> m_notices;
};

} // namespace

TEST(AlarmMgrTest, ReportsReachOnlyTheSetMessageListener)
{
    CAlarmMgr* pMgr = CAlarmMgr::GetInstance();
    pMgr->ReportMessage("before");  // goes nowhere
    CEventList events;
    pMgr->SetMessageListener(&events);
    pMgr->ReportMessage("arming failed");
    pMgr->ReportNotice(1);
    // Cleared while the list is still alive, since the manager is a singleton that outlives it.
    // The exact comparisons below prove that neither later report arrived.
    pMgr->SetMessageListener(nullptr);
    pMgr->ReportMessage("after");
    pMgr->ReportNotice(2);
    EXPECT_EQ(std::vector<std::string>{"arming failed"}, events.m_messages);
    EXPECT_EQ(std::vector<int>{1}, events.m_notices);
}
