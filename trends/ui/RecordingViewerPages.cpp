/*
 * Keeps the one registered page factory in a function-local static, so it exists from the first
 * call, whichever side comes first.
 */
#include "trends/ui/RecordingViewerPages.h"

namespace {

TRecordingViewerPageFactory& Factory()
{
    static TRecordingViewerPageFactory factory;
    return factory;
}

} // namespace

void RegisterRecordingViewerPages(TRecordingViewerPageFactory aFactory)
{
    Factory() = std::move(aFactory);
}

const TRecordingViewerPageFactory& RecordingViewerPages()
{
    return Factory();
}
