// What the configuration dialogs' benchmarks share: the dialog shown, the first visit of one
// of its pages as the operator makes it (a click on the page's row in the list until the
// page has painted with what the device answered) and the report of those visits. The
// dialog's form has its page list (m_pListWidget) and its stack (m_pStackedWidget); the
// dialog says whether a device call of its runs (IsBusy). Header-only.
#pragma once

#include "BenchSupport.h"
#include "ScreenOpening.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace VanticBench {

// The dialog of that class on screen; null when none is.
template <class Dialog>
Dialog* ShownDialog()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pDialog = qobject_cast<Dialog*>(pWidget);
        if (pDialog != nullptr && pDialog->isVisible())
            return pDialog;
    }
    return nullptr;
}

// The operator's click on the page's row, until the page has painted and its read has
// answered.
template <class Dialog>
tagOpening VisitPage(Dialog& dialog, int page)
{
    QListWidget* pList = dialog.Form().m_pListWidget;
    QStackedWidget* pStack = dialog.Form().m_pStackedWidget;
    QWidget* pPage = pStack->widget(page);
    tagOpening visit;
    CPaintProbe probe([pPage](QWidget* pWidget) {
        return pWidget == pPage || pPage->isAncestorOf(pWidget);
    });
    CLoopGapWatch gaps;
    QElapsedTimer wall;
    const QPoint row = pList->visualItemRect(pList->item(page)).center();
    const double cpuStart = ThreadCpuSeconds();
    wall.start();
    gaps.Start();
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, row);
    visit.ok = WaitInLoop(
        [&] { return probe.Painted() && pStack->currentIndex() == page && !dialog.IsBusy(); },
        20000);
    QCoreApplication::processEvents();
    gaps.Stop();
    visit.wallMs = double(wall.nsecsElapsed()) / 1e6;
    visit.guiMs = (ThreadCpuSeconds() - cpuStart) * 1000.0;
    visit.longestGapMs = gaps.LongestMs();
    visit.longestRawGapMs = gaps.LongestRawMs();
    return visit;
}

struct tagPageVisit
{
    int page = -1;
    tagOpening visit;
};

// Each first visit's GUI time, longest gap and wall time, then the slowest of them against
// the targets (slowest: that line's measure).
inline void ReportFirstVisits(const char* slowest, const std::vector<tagPageVisit>& visits,
                              const char* (*pageName)(int page))
{
    double slowestGuiMs = -1.0;
    double longestGapMs = -1.0;
    bool visitsOk = !visits.empty();
    for (const tagPageVisit& visit : visits) {
        char measure[160] = {};
        std::snprintf(measure, sizeof measure, "  first visit of the %s page, GUI thread",
                      pageName(visit.page));
        Result(measure, visit.visit.guiMs, "ms", "<= 100",
               visit.visit.ok && visit.visit.guiMs <= 100.0);
        std::snprintf(measure, sizeof measure, "  first visit of the %s page, longest gap",
                      pageName(visit.page));
        Result(measure, visit.visit.longestGapMs, "ms", "<= 100",
               visit.visit.ok && visit.visit.longestGapMs <= kTargetGapMs);
        std::snprintf(measure, sizeof measure,
                      "  first visit of the %s page, wall (click to painted page)",
                      pageName(visit.page));
        Result(measure, visit.visit.wallMs, "ms", "-", visit.visit.ok);
        slowestGuiMs = std::max(slowestGuiMs, visit.visit.guiMs);
        longestGapMs = std::max(longestGapMs, visit.visit.longestGapMs);
        visitsOk = visitsOk && visit.visit.ok;
    }
    if (visits.empty())
        return;
    Result(slowest, slowestGuiMs, "ms", "<= 100", visitsOk && slowestGuiMs <= 100.0);
    Result("  the longest event-loop gap of those first visits", longestGapMs, "ms", "<= 100",
           visitsOk && longestGapMs <= kTargetGapMs);
}

} // namespace VanticBench
