// The error word and the status word that open the data of every maker answer (big-endian on the wire).
#pragma once

#include "platform/Types.h"

struct THART_ERRSTAT
{
    Word error = 0;
    Word status = 0;

    bool operator==(const THART_ERRSTAT&) const = default;
};
