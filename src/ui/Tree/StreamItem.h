#pragma once

#include "module/InfoMgr/EmapMgr/HotSpot.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QStandardItem>

#include <atomic>

class CGroupModel;

// The item of a camera row. Follows its camera and hands each notification to
// its model, which changes the row on the GUI thread.
class CStreamItem : public QStandardItem, public Vantic::CObserver
{
public:
    CStreamItem(const Vantic::CHandle<Vantic::CStream>& hStream, CGroupModel* pOwner);
    ~CStreamItem() override;

    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_hStream; }
    // Set while the camera is placed on its group's e-map.
    void SetHotSpot(const Vantic::CHandle<Vantic::CHotSpot>& hHotSpot) { m_hHotSpot = hHotSpot; }
    Vantic::CHandle<Vantic::CHotSpot> GetHotSpot() const { return m_hHotSpot; }

    // The notifying thread: only hands the camera on.
    void Update() override;

private:
    Vantic::CHandle<Vantic::CStream> m_hStream;
    Vantic::CHandle<Vantic::CHotSpot> m_hHotSpot;
    // Not owned; the model detaches its items before it goes.
    std::atomic<CGroupModel*> m_pOwner{nullptr};
};
