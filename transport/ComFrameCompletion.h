// Whether the bytes collected for an answer so far form one whole frame. The transport engine asks this
// after every byte so that it can hand on a whole answer without waiting out the end-of-frame gap; the
// transport knows no frame format of its own beyond the gateway's, so the owner of an engine hands it the
// test of the frames it carries.
#pragma once

#include "platform/Types.h"

#include <functional>

enum TComFrameCompletion {
    cfc_Incomplete,     // the bytes may still become a whole frame
    cfc_Complete,       // exactly one whole frame, nothing after it
    cfc_NotCompletable, // no further byte can make them one whole frame as framed (extra bytes, a foreign frame)
};

// Reads Count bytes at Buffer and never past them.
using TComFrameCompletionTest = std::function<TComFrameCompletion(const Byte* Buffer, int Count)>;
