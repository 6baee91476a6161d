/*
 * Shows one decoder output as a tree row whose icon and drag flag follow the login state. The
 * constructor fills the row and then attaches to the output. Later notices go from Update to the
 * owning model and not straight to the row, because Update runs on the notifying thread.
 */
#include "ui/Tree/DecoderOutputItem.h"

#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/TreeIcons.h"
#include "ui/Tree/TvwallGroupModel.h"
#include "ui/Public/UiCommon.h"

#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

CDecoderOutputItem::CDecoderOutputItem(const Vantic::CHandle<Vantic::CDecOutput>& hOutput,
                                       TvwallGroupModel* pOwner)
    : m_hOutput(hOutput)
    , m_pOwner(pOwner)
{
    setEditable(false);
    if (const std::shared_ptr<Vantic::CDecOutput> pOutput = hOutput.Lock()) {
        const Vantic::tagDecoderOutputData data = *pOutput->GetDecOutputInfo();
        ShowOnline(pOutput->IsLogin());
        // Other types leave the role unset.
        if (data.OutputType >= 0 && data.OutputType <= 4)
            setData(data.OutputType, ResourceModel::LeadingKindRole);
        setToolTip(UiToolkit::PlainToolTip(Vantic::CharArrayToQString(data.Name)));
    } else {
        // An output that is gone already gets an offline row without kind or tool tip.
        ShowOnline(false);
    }
    Attach(hOutput.GetLink());
}

CDecoderOutputItem::~CDecoderOutputItem()
{
    Detach(m_hOutput.GetLink());
}

void CDecoderOutputItem::ShowOnline(bool online)
{
    setIcon(online ? TreeIcons::Camera() : TreeIcons::CameraOffline());
    setDragEnabled(online);
}

void CDecoderOutputItem::Update()
{
    TvwallGroupModel* pOwner = m_pOwner.load();
    if (pOwner == nullptr)
        return;
    if (const std::shared_ptr<Vantic::CDecOutput> pOutput = m_hOutput.Lock())
        pOwner->PostOutputState(m_hOutput, pOutput->GetState());
}
