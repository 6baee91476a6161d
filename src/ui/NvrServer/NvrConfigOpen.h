#pragma once

class CUiContext;
class QWidget;

// Opens the configuration dialog of the NVR server listed under nvrLsh (its key in the
// NVR manager): reads its opening records behind a busy view over parent, then shows the
// dialog window-modal over parent. An NVR that is not logged in or cannot be read gets
// "Login failed!" instead. Returns at once; the dialog deletes itself when it closes.
void OpenNvrConfigDialog(CUiContext& context, int nvrLsh, QWidget* parent);
