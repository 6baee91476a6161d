#pragma once

// Registers the alarm and event panel with the page manager and the arming
// dialog with the shell's menu; called once at start-up.
class CPageMgr;

void RegisterAlarmEventUi(CPageMgr& pages);
