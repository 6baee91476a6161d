#pragma once

#include "ui/Tree/ServerListModel.h"

#include "module/InfoMgr/DecoderMgr/Decoder.h"

class CUiContext;

// The shared decoder list: name, address (sort key under role 234), serial; it
// follows the decoder registry.
class DecodeDevModel : public TServerListModel<Vantic::CDecoder>
{
    Q_OBJECT
public:
    // The context outlives the model.
    explicit DecodeDevModel(CUiContext& context, QObject* parent = nullptr);

    bool UpdateDecoderRow(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    int GetDecoderCount() const { return ServerCount(); }
    Vantic::CHandle<Vantic::CDecoder> GetDecoder(int row) const { return ServerAt(row); }
    Vantic::CHandle<Vantic::CDecoder> GetDecoderByIndex(const QModelIndex& index) const
    {
        return ServerByIndex(index);
    }
    bool GetDecoderLoginInfo(int row, tagServerLoginInfo& info) const
    {
        return ServerLoginInfo(row, info);
    }

protected:
    tagServerRowText ReadRowText(const Vantic::CDecoder& server) const override;
    tagServerLoginInfo ReadLoginInfo(const Vantic::CDecoder& server) const override;

private:
    CUiContext& m_context; // not owned
};
