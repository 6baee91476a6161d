/*
 * Keeps one process-wide handler together with a tag for whoever set it, both under one lock, and
 * hands each non-empty notice to it. A reset counts only when its tag matches the last set.
 */
#include "module/MediaCore/PreviewInformation.h"

#include "module/Log/Log.h"

#include <mutex>

namespace Vantic {

namespace {

std::mutex g_handlerLock;
PreviewInformationHandler g_handler;
const void* g_owner = nullptr;

} // namespace

void SetPreviewInformationHandler(PreviewInformationHandler handler, const void* owner)
{
    std::lock_guard<std::mutex> guard(g_handlerLock);
    g_handler = std::move(handler);
    g_owner = owner;
}

void ResetPreviewInformationHandler(const void* owner)
{
    std::lock_guard<std::mutex> guard(g_handlerLock);
    if (g_owner != owner)
        return;
    g_handler = nullptr;
    g_owner = nullptr;
}

void ShowPreviewInformation(const std::string& text)
{
    if (text.empty())
        return;
    // The copy lets the handler run without the lock, so it may set or reset the handler itself
    // without a deadlock.
    PreviewInformationHandler handler;
    {
        std::lock_guard<std::mutex> guard(g_handlerLock);
        handler = g_handler;
    }
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][ShowPreviewInformation]%s", text.c_str());
    if (handler)
        handler(text);
}

} // namespace Vantic
