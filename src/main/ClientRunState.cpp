/*
 * Defines the constructor and destructor where the types the smart pointers own are complete.
 */
#include "ClientRunState.h"

#include "module/Alarm/Core/AlarmAppLog.h"
#include "ui/ScheduleStore/RecordScheduleStore.h"
#include "ui/Shell/SplashScreen.h"

CClientRunState::CClientRunState() = default;

CClientRunState::~CClientRunState() = default;
