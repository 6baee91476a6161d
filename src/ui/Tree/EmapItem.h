#pragma once

#include "module/InfoMgr/EmapMgr/Emap.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QStandardItem>

#include <atomic>

class EmapModel;

// The map row of a group in the e-map tree (row 0 under the group). Follows
// its map; the notices reach the tree on the GUI thread through the model.
class CEmapItem : public QStandardItem, public Vantic::CObserver
{
public:
    CEmapItem(const Vantic::CHandle<Vantic::CEmap>& hEmap, EmapModel* pOwner);
    ~CEmapItem() override;

    Vantic::CHandle<Vantic::CEmap> GetEmap() const { return m_hEmap; }

    // The notifying thread.
    void Update() override;

private:
    Vantic::CHandle<Vantic::CEmap> m_hEmap;
    // Not owned; the model removes its rows before it goes.
    std::atomic<EmapModel*> m_pOwner{nullptr};
};
