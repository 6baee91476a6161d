#include "ui/Tree/StreamItem.h"

#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/TreeIcons.h"

#include "module/Public/HandleException.h"

CStreamItem::CStreamItem(const Vantic::CHandle<Vantic::CStream>& hStream, CGroupModel* pOwner)
    : m_hStream(hStream)
    , m_pOwner(pOwner)
{
    setData(1, ResourceModel::ItemTypeRole);
    setEditable(false);
    const std::shared_ptr<Vantic::CStream> pStream = hStream.Lock();
    const bool online = pStream != nullptr && pStream->IsOnline();
    setIcon(online ? TreeIcons::Camera() : TreeIcons::CameraOffline());
    Attach(hStream.GetLink());
}

CStreamItem::~CStreamItem()
{
    // Waits for a notification that is running, then no further one comes.
    Detach(m_hStream.GetLink());
    if (CGroupModel* pOwner = m_pOwner.load())
        pOwner->ForgetStreamItem(this);
}

void CStreamItem::Update()
{
    CGroupModel* pOwner = m_pOwner.load();
    if (pOwner != nullptr && !m_hStream.Empty())
        pOwner->EmitStreamEvent(m_hStream);
}
