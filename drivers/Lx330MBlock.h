// The measurement blocks of the Lx330 family: the maker block with a relay, and for the LN330 and LP330 the
// status texts of the device's 16-bit error word.
#pragma once

#include "drivers/HARTQelGenMBlock.h"

class THART_QelLx330MeasBlock : public THART_QelGenericMeasBlock
{
public:
    // The maker block's values, with the relay present.
    void InitValues() override;
};

// The error word's texts, lowest set bit first: "Ok" for no bit; short text, " -> ", long text for a bit
// with a long text; an empty text for a bit without one. The short form is the short text alone.
class THART_QelLN330MeasBlock : public THART_QelLx330MeasBlock
{
protected:
    QString GetStatusStateInStr() const override;
    QString GetShortStatusStateInStr() const override;
};

class THART_QelLP330MeasBlock : public THART_QelLx330MeasBlock
{
protected:
    QString GetStatusStateInStr() const override;
    QString GetShortStatusStateInStr() const override;
};
