// Threshold settings a test fills by hand, marked as read from a device: the windows and the echo store save
// and load only settings read (a descriptor never read holds blanks), as a read of the device's descriptor page
// marks them.
#pragma once

#include "echo/ThresholdCurveDescriptorSettings.h"

inline void MarkThresholdSettingsRead(TBaseThresholdCurveDescriptorSettings* aDescriptor)
{
    if (aDescriptor)
        aDescriptor->SetValid(true);
}
