// The play windows of a 1280x720 live page in the 4x4 split, as the live-view benchmarks
// lay them out, and the waits that keep the page's event loop turning.
#pragma once

#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/PreviewPlayWnd/PreviewPlayWnd.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <vector>

namespace VanticBench {

inline void PumpFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// False when done did not come true within limitMs.
inline bool PumpUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limitMs)
            return false;
        PumpFor(20);
    }
    return true;
}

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
