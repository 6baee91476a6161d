#pragma once

#include "ui/Tree/GroupTreeView.h"

// The playback page's camera tree: a click anywhere on a camera row toggles its
// check; Shift toggles the whole selection.
class CPlaybackGroupView : public CGroupTreeView
{
    Q_OBJECT
public:
    explicit CPlaybackGroupView(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
