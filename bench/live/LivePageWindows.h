// The play windows of a 1280x720 live page in the 4x4 split, as the live-view benchmarks
// lay them out.
#pragma once

#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include <QWidget>

#include <vector>

namespace VanticBench {

constexpr int kLiveWindows = 16;
constexpr int kSplitSixteen = 8;

inline std::vector<CPreviewPlayWnd*> LayOutLivePage(CUiContext& context, QWidget& container,
                                                    CPlayWndLayout& layout)
{
    container.resize(1280, 720);
    std::vector<CPreviewPlayWnd*> windows;
    QList<QWidget*> list;
    for (int i = 0; i < kLiveWindows; ++i) {
        auto* wnd = new CPreviewPlayWnd(context, i, &container);
        windows.push_back(wnd);
        list << wnd;
    }
    tagLayoutInitParam param;
    param.templatePath = QStringLiteral(":/template/Default.xml");
    param.container = &container;
    param.windows = list;
    param.splitType = kSplitSixteen;
    layout.Init(param);
    container.show();
    return windows;
}

} // namespace VanticBench
