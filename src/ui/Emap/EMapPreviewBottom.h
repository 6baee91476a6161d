#pragma once

#include "ui/PlayFrame/PlayWndBottom.h"

#include <QList>

class QToolButton;

// The tool bar over the bottom edge of an e-map preview window.
class CEMapPreviewBottom : public CPlayWndBottom
{
    Q_OBJECT
public:
    enum Button { Snapshot, Record, VoiceTalk, DigitalZoom, PTZ, CameraConfigure, Voice, Count };

    explicit CEMapPreviewBottom(QWidget* parent = nullptr);
    ~CEMapPreviewBottom() override;

    QToolButton* GetButton(Button button) const { return m_buttons.value(button); }

private:
    QList<QToolButton*> m_buttons; // children
};
