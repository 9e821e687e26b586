// The record viewer's oscilloscope page: the oscilloscope window showing a recorded picture, without
// refresh and threshold editing.
#pragma once

#include "trends/ui/OscilloscopeFormU.h"

class TRecordingVOscilloscopeForm : public TOscilloscopeForm
{
    Q_OBJECT

public:
    explicit TRecordingVOscilloscopeForm(TComponent* AOwner);
};
