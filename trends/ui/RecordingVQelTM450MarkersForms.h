// The record viewer's markers page: the TM450 markers window without a device, fed with the records of a
// loaded file; clearing and saving are not offered.
#pragma once

#include "trends/ui/GenMarkersForms.h"

class TRecordingVQelTM450MarkersForm : public TQelTM450MarkersForm
{
    Q_OBJECT

public:
    explicit TRecordingVQelTM450MarkersForm(TComponent* AOwner);
    // One record of the holder at the time stamp (0: now).
    void AddNewStatusAndErrorsFields(TAdditionalTransmitterStatusAndErrorTM450* aStatus, TDateTime aDateTime);
};
