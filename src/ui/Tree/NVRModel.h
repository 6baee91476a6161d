#pragma once

#include "ui/Tree/ServerListModel.h"

#include "module/InfoMgr/NVRMgr/NVR.h"

class CUiContext;

// The shared NVR list: name, address (sort key under role 234), serial; it follows
// the NVR registry.
class NVRModel : public TServerListModel<Vantic::CNVR>
{
    Q_OBJECT
public:
    // The context outlives the model.
    explicit NVRModel(CUiContext& context, QObject* parent = nullptr);

    bool UpdateNVRRow(const Vantic::CHandle<Vantic::CNVR>& hNVR);
    int GetNVRCount() const { return ServerCount(); }
    Vantic::CHandle<Vantic::CNVR> GetNVR(int row) const { return ServerAt(row); }
    Vantic::CHandle<Vantic::CNVR> GetNVRByIndex(const QModelIndex& index) const
    {
        return ServerByIndex(index);
    }
    bool GetNVRLoginInfo(int row, tagServerLoginInfo& info) const
    {
        return ServerLoginInfo(row, info);
    }

protected:
    tagServerRowText ReadRowText(const Vantic::CNVR& server) const override;
    tagServerLoginInfo ReadLoginInfo(const Vantic::CNVR& server) const override;

private:
    CUiContext& m_context; // not owned
};
