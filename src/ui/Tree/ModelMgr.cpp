#include "ui/Tree/ModelMgr.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Tree/DecodeDevModel.h"
#include "ui/Tree/DeviceModel.h"
#include "ui/Tree/EmapModel.h"
#include "ui/Tree/EventModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/MainviewGroupModel.h"
#include "ui/Tree/NVRModel.h"
#include "ui/Tree/PlaybackGroupModel.h"
#include "ui/Tree/SMSModel.h"
#include "ui/Tree/TvwallGroupModel.h"
#include "ui/Tree/TvwallStreamModel.h"
#include "ui/Tree/UserModel.h"

#include <QStandardItemModel>

CModelMgr* CUiContext::Models()
{
    return Get<CModelMgr>();
}

CModelMgr* CModelMgr::GetInstance()
{
    return CUiContext::Current().Models();
}

CModelMgr* CModelMgr::Create(CUiContext& context)
{
    return new CModelMgr(context);
}

CModelMgr::CModelMgr(CUiContext& context)
    : m_context(context)
{
    // This order: the e-map and live-view trees follow the plain group tree, the
    // TV-wall decoder tree follows the server lists.
    AddModel(MODEL_DEVICE, new DeviceModel(context));
    AddModel(MODEL_GROUP, new CGroupModel(context));
    AddModel(MODEL_EMAP, new EmapModel(context));
    AddModel(MODEL_MAINVIEW_GROUP, new CMainviewGroupModel(context));
    AddModel(MODEL_USER, new UserModel(context));
    AddModel(MODEL_DECODER, new DecodeDevModel(context));
    AddModel(MODEL_NVR, new NVRModel(context));
    AddModel(MODEL_SMS, new SMSModel(context));
    AddModel(MODEL_TVWALL_DECODER, new TvwallGroupModel(context));
    auto* pEvents = new CEventModel(context);
    AddModel(MODEL_EVENT, pEvents);
    // The model posts each row to itself, so the sink only queues.
    context.Get<CBusinessInterfaceMgr>()->SetEventListSink(
        [pEvents](const QString& text, const QDateTime& time, bool deviceFlag,
                  EventNoticeKind kind) { pEvents->AddEventMessage(text, time, deviceFlag, kind); });
    AddModel(MODEL_TVWALL_STREAM, new CTvwallStreamModel(context));
    AddModel(MODEL_PLAYBACK_GROUP, new CPlaybackGroupModel(context));
}

CModelMgr::~CModelMgr()
{
    DeleteAllModels();
}

void CModelMgr::AddModel(int number, QStandardItemModel* pModel)
{
    if (m_models.contains(number))
        return;
    m_models.insert(number, pModel);
}

QStandardItemModel* CModelMgr::GetModel(int number) const
{
    return m_models.value(number, nullptr);
}

void CModelMgr::DeleteAllModels()
{
    // QMap iterates in ascending key order.
    if (m_models.contains(MODEL_EVENT)) {
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->SetEventListSink({});
    }
    const QMap<int, QStandardItemModel*> models = m_models;
    m_models.clear();
    for (QStandardItemModel* pModel : models)
        delete pModel;
}
