#pragma once

#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QStandardItemModel>

#include <vector>

class CUiContext;

// A decoder row of the TV wall's decoder tree.
class CDecoderItem : public QStandardItem
{
public:
    CDecoderItem();
};

// The TV wall's decoders with their video outputs. Role 33 tells the rows apart:
// 5 a decoder, 0 to 4 an output of that type.
class TvwallGroupModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { DecoderKind = 5 };

    // The context outlives the model.
    explicit TvwallGroupModel(CUiContext& context, QObject* parent = nullptr);
    ~TvwallGroupModel() override;

    // Nothing for an empty handle or a listed decoder.
    virtual void AddDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    // Rebuilds the decoder's output rows and its name.
    void RefreshDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    void RemoveDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    void GetOutputRowsByType(int decoderRow, QList<int>& rows, int type) const;
    bool GetItemKind(const QModelIndex& index, int& kind) const;
    bool GetItemText(const QModelIndex& index, QString& text) const;
    void SetItemText(const QModelIndex& index, const QString& text);
    void AddDecoderItem(const Vantic::CHandle<Vantic::CDecoder>& hDecoder, int row);
    void AddOutputItem(const Vantic::CHandle<Vantic::CDecOutput>& hOutput, int row,
                       const QModelIndex& decoderIndex);

    int GetDecoderCount() const { return int(m_decoders.size()); }
    QModelIndex DecoderItemIndex(int row) const { return index(row, 0); }
    Vantic::CHandle<Vantic::CDecoder> GetDecoder(int row) const;
    Vantic::CHandle<Vantic::CDecOutput> GetDecoderOutput(int row, int outputRow) const;
    int FindDecoder(const Vantic::CHandle<Vantic::CDecoder>& hDecoder) const;

    // An output item's notifying thread: carries the state to the GUI thread.
    void PostOutputState(const Vantic::CHandle<Vantic::CDecOutput>& hOutput, int state);

private:
    void AddOutputRows(const Vantic::CHandle<Vantic::CDecoder>& hDecoder, int row);
    void ApplyOutputState(const Vantic::CHandle<Vantic::CDecOutput>& hOutput, int state);

    CUiContext& m_context; // not owned
    // GUI thread only.
    std::vector<Vantic::CHandle<Vantic::CDecoder>> m_decoders;
};
