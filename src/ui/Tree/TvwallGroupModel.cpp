#include "ui/Tree/TvwallGroupModel.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/DecoderOutputItem.h"
#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/TreeIcons.h"

#include "module/InfoMgr/TVWallMgr/TvwallCtrl.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QMetaObject>

#include <algorithm>

using Vantic::CDecOutput;
using Vantic::CDecoder;
using Vantic::CHandle;

namespace {

QString DecoderName(const CHandle<CDecoder>& hDecoder)
{
    const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
    return pDecoder == nullptr ? QString()
                               : Vantic::CharArrayToQString(pDecoder->GetDecoderInfo()->Name);
}

std::vector<CHandle<CDecOutput>> OutputsOf(const CHandle<CDecoder>& hDecoder)
{
    std::vector<CHandle<CDecOutput>> outputs;
    if (const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock())
        pDecoder->GetOutputs(outputs);
    return outputs;
}

} // namespace

CDecoderItem::CDecoderItem()
{
    setEditable(false);
    setDragEnabled(false);
    setData(TvwallGroupModel::DecoderKind, ResourceModel::LeadingKindRole);
}

TvwallGroupModel::TvwallGroupModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    m_context.Module<Vantic::CTvwallCtrl>()->GetDecoders(m_decoders);
    for (size_t i = 0; i < m_decoders.size(); ++i) {
        AddDecoderItem(m_decoders[i], int(i));
        AddOutputRows(m_decoders[i], int(i));
    }
}

TvwallGroupModel::~TvwallGroupModel()
{
    // The output items detach while this model can still take their notices.
    removeRows(0, rowCount());
}

void TvwallGroupModel::AddDecoderItem(const CHandle<CDecoder>& hDecoder, int row)
{
    auto* pItem = new CDecoderItem();
    pItem->setText(DecoderName(hDecoder));
    pItem->setIcon(TreeIcons::Group());
    insertRow(row, pItem);
}

void TvwallGroupModel::AddOutputItem(const CHandle<CDecOutput>& hOutput, int row,
                                     const QModelIndex& decoderIndex)
{
    QStandardItem* pDecoderItem = itemFromIndex(decoderIndex);
    if (pDecoderItem == nullptr)
        return;
    auto* pItem = new CDecoderOutputItem(hOutput, this);
    if (const std::shared_ptr<CDecOutput> pOutput = hOutput.Lock())
        pItem->setText(Vantic::CharArrayToQString(pOutput->GetDecOutputInfo()->Name));
    pDecoderItem->insertRow(std::clamp(row, 0, pDecoderItem->rowCount()), pItem);
}

void TvwallGroupModel::AddOutputRows(const CHandle<CDecoder>& hDecoder, int row)
{
    const std::vector<CHandle<CDecOutput>> outputs = OutputsOf(hDecoder);
    for (size_t j = 0; j < outputs.size(); ++j)
        AddOutputItem(outputs[j], int(j), index(row, 0));
}

void TvwallGroupModel::AddDecoder(const CHandle<CDecoder>& hDecoder)
{
    if (hDecoder.Empty() || FindDecoder(hDecoder) >= 0)
        return;
    m_decoders.push_back(hDecoder);
    const int row = rowCount();
    AddDecoderItem(hDecoder, row);
    AddOutputRows(hDecoder, row);
}

void TvwallGroupModel::RefreshDecoder(const CHandle<CDecoder>& hDecoder)
{
    const int row = hDecoder.Empty() ? -1 : FindDecoder(hDecoder);
    if (row < 0)
        return;
    QStandardItem* pDecoderItem = item(row);
    pDecoderItem->removeRows(0, pDecoderItem->rowCount());
    AddOutputRows(hDecoder, row);
    pDecoderItem->setText(DecoderName(hDecoder));
}

void TvwallGroupModel::RemoveDecoder(const CHandle<CDecoder>& hDecoder)
{
    // A decoder already deleted is still found: its handle keeps its identity.
    const int row = FindDecoder(hDecoder);
    if (row < 0)
        return;
    removeRow(row);
    m_decoders.erase(m_decoders.begin() + row);
}

void TvwallGroupModel::GetOutputRowsByType(int decoderRow, QList<int>& rows, int type) const
{
    const std::shared_ptr<CDecoder> pDecoder = GetDecoder(decoderRow).Lock();
    if (pDecoder == nullptr)
        return;
    const int outputCount = pDecoder->GetOutputCount();
    QStandardItem* pDecoderItem = item(decoderRow);
    const int count = std::min(outputCount, pDecoderItem->rowCount());
    for (int row = 0; row < count; ++row) {
        const QVariant kind = pDecoderItem->child(row)->data(ResourceModel::LeadingKindRole);
        if (kind.isValid() && kind.toInt() == type)
            rows.append(row);
    }
}

bool TvwallGroupModel::GetItemKind(const QModelIndex& index, int& kind) const
{
    QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    kind = pItem->data(ResourceModel::LeadingKindRole).toInt();
    return true;
}

bool TvwallGroupModel::GetItemText(const QModelIndex& index, QString& text) const
{
    QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr;
    if (pItem == nullptr)
        return false;
    text = pItem->text();
    return true;
}

void TvwallGroupModel::SetItemText(const QModelIndex& index, const QString& text)
{
    if (QStandardItem* pItem = index.isValid() ? itemFromIndex(index) : nullptr)
        pItem->setText(text);
}

CHandle<CDecoder> TvwallGroupModel::GetDecoder(int row) const
{
    if (row < 0 || row >= int(m_decoders.size()))
        return CHandle<CDecoder>();
    return m_decoders[size_t(row)];
}

CHandle<CDecOutput> TvwallGroupModel::GetDecoderOutput(int row, int outputRow) const
{
    const std::shared_ptr<CDecoder> pDecoder = GetDecoder(row).Lock();
    if (pDecoder == nullptr || outputRow < 0 || outputRow >= pDecoder->GetOutputCount())
        return CHandle<CDecOutput>();
    return pDecoder->GetOutput(outputRow);
}

int TvwallGroupModel::FindDecoder(const CHandle<CDecoder>& hDecoder) const
{
    const auto it = std::find(m_decoders.begin(), m_decoders.end(), hDecoder);
    return it == m_decoders.end() ? -1 : int(it - m_decoders.begin());
}

void TvwallGroupModel::PostOutputState(const CHandle<CDecOutput>& hOutput, int state)
{
    if (state != Vantic::DEC_OUTPUT_STATE_LOGIN && state != Vantic::DEC_OUTPUT_STATE_LOGOUT)
        return;
    QMetaObject::invokeMethod(
        this, [this, hOutput, state]() { ApplyOutputState(hOutput, state); },
        Qt::QueuedConnection);
}

void TvwallGroupModel::ApplyOutputState(const CHandle<CDecOutput>& hOutput, int state)
{
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* pDecoderItem = item(row);
        for (int child = 0; child < pDecoderItem->rowCount(); ++child) {
            auto* pItem = dynamic_cast<CDecoderOutputItem*>(pDecoderItem->child(child));
            if (pItem != nullptr && pItem->GetOutput() == hOutput)
                pItem->ShowOnline(state == Vantic::DEC_OUTPUT_STATE_LOGIN);
        }
    }
}
