// The record file viewer's page windows that are read-only variants of the TM450's own windows (measured
// values, status, programming window) are built beside those windows; the viewer knows them by these
// interfaces and makes them through the factory the program registers. Without a registration those pages
// are not offered (their actions do nothing).
#pragma once

#include "platform/Types.h"

#include <functional>

class TBaseStatusAndErrorHolder;
class TComponent;
class TDeviceIdentData;
class TForm;
class THART_QelTM450;
class TParameterHolder;
class TRecordingOneDataItem;

// The measured-values page.
class IRecordingVMeasPage
{
public:
    virtual ~IRecordingVMeasPage() = default;
    // The record's values at its time stamp; the identity gives the caption. Without record data only the
    // caption changes. Nothing of the record is kept.
    virtual void UpdateMeasValueInWindow(const TDeviceIdentData* aDeviceIdentData, const TRecordingOneDataItem* aRecordData,
                                         TDateTime aDateTime) = 0;
};

// The status page.
class IRecordingVStatusPage
{
public:
    virtual ~IRecordingVStatusPage() = default;
    // Shows the record's status bytes (nil: none).
    virtual void ShowRecordStatus(TBaseStatusAndErrorHolder* aHolder) = 0;
};

// The programming page.
class IRecordingVPrgPage
{
public:
    virtual ~IRecordingVPrgPage() = default;
    // The parameter list of a record's configuration, shown at once.
    virtual void ShowRecordParameters(TParameterHolder* aParameterHolder) = 0;
};

struct TRecordingViewerPageFactory
{
    // Owner: the viewer. The made windows implement IRecordingVMeasPage and IRecordingVStatusPage.
    std::function<TForm*(TComponent* AOwner)> CreateMeasPage;
    std::function<TForm*(TComponent* AOwner)> CreateStatusPage;
    // Owner: the viewer's private driver; the parameter list of the first configuration shown. The window
    // implements IRecordingVPrgPage.
    std::function<TForm*(THART_QelTM450* AOwner, TParameterHolder* aParameterHolder)> CreatePrgPage;
};

void RegisterRecordingViewerPages(TRecordingViewerPageFactory aFactory);
const TRecordingViewerPageFactory& RecordingViewerPages();
