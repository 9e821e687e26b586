// The application frame of the Y310 window: the base frame with its operating mode in digit 4 of parameter 0.
#pragma once

#include "progwindows/ConfigFrameBases.h"

class TApplication_Frame_Y310 : public TApplication_Frame
{
    Q_OBJECT

public:
    using TApplication_Frame::TApplication_Frame;

protected:
    Word OperatingModeDigit() const override { return 4; }
};
