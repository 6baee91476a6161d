#pragma once

#include "ui/Tree/GroupModel.h"

// The TV wall's camera tree: the group tree that marks the cameras the wall shows.
class CTvwallStreamModel : public CGroupModel
{
    Q_OBJECT
public:
    explicit CTvwallStreamModel(CUiContext& context, QObject* parent = nullptr);

    // Online cameras get the plain icon, then the listed online ones the playing icon.
    void SetPlayingStreams(const std::vector<Vantic::CHandle<Vantic::CStream>>& streams);
};
