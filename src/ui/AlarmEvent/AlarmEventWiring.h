#pragma once

class CUiContext;

// Registers the alarm and event panel with the page manager and the arming
// dialog with the shell's menu; called once at start-up.
void RegisterAlarmEventUi(CUiContext& ui);
