#pragma once

#include "ui/Public/Context/UiContext.h"

#include <QMap>

class QStandardItemModel;

// Model numbers of the shared item models.
enum enumSharedModel {
    MODEL_DEVICE = 0,
    MODEL_GROUP = 1,
    MODEL_MAINVIEW_GROUP = 2,
    MODEL_EMAP = 3,
    MODEL_TVWALL_DECODER = 4,
    MODEL_USER = 5,
    MODEL_BROADCAST_DEVICE = 6,
    MODEL_DECODER = 7,
    MODEL_NVR = 8,
    MODEL_SMS = 9,
    MODEL_EVENT = 10,
    MODEL_TVWALL_STREAM = 11,
    MODEL_PLAYBACK_GROUP = 12,
};

// The registry of the shared item models: every screen gets the same model
// object by number, so a change shows in all of them at once. Must first be used
// after the resource managers have loaded their objects.
class CModelMgr : private Vantic::CNoncopyable
{
public:
    // The current UI context's registry (CUiContext::Models()).
    static CModelMgr* GetInstance();
    // How a UI context builds its registry; the context outlives it.
    static CModelMgr* Create(CUiContext& context);

    // The first registration of a number stays.
    void AddModel(int number, QStandardItemModel* pModel);
    // Null when nothing is registered under the number.
    QStandardItemModel* GetModel(int number) const;
    // Deletes every model in ascending number order; the registry is then empty.
    void DeleteAllModels();

private:
    friend class CUiContext;
    explicit CModelMgr(CUiContext& context);
    ~CModelMgr();

    CUiContext& m_context; // not owned
    // Owned: created without parent, deleted only by DeleteAllModels.
    QMap<int, QStandardItemModel*> m_models;
};
