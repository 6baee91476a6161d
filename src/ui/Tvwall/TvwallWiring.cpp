#include "ui/Tvwall/TvwallWiring.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/PageMgr.h"
#include "ui/Tvwall/TvwallView.h"

void RegisterTvwallUi(CUiContext& ui)
{
    ui.Pages()->RegisterPageFactory(PAGE_TVWALL, [&ui]() -> CBaseFrame* {
        auto* pPage = new TvwallView(ui, nullptr);
        pPage->UpdateRight();
        return pPage;
    });
}
