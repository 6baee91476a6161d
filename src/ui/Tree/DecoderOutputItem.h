#pragma once

#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/Public/Handle.h"
#include "module/Public/Observer.h"

#include <QStandardItem>

#include <atomic>

class TvwallGroupModel;

// A video output row of the TV wall's decoder tree. Follows its output; the
// online state reaches the row on the GUI thread through the model.
class CDecoderOutputItem : public QStandardItem, public Vantic::CObserver
{
public:
    CDecoderOutputItem(const Vantic::CHandle<Vantic::CDecOutput>& hOutput, TvwallGroupModel* pOwner);
    ~CDecoderOutputItem() override;

    Vantic::CHandle<Vantic::CDecOutput> GetOutput() const { return m_hOutput; }
    // Icon and drag flag for the online state.
    void ShowOnline(bool online);

    // The notifying thread.
    void Update() override;

private:
    Vantic::CHandle<Vantic::CDecOutput> m_hOutput;
    // Not owned; the model removes its rows before it goes.
    std::atomic<TvwallGroupModel*> m_pOwner{nullptr};
};
