// The transport's frame test for HART: whether the bytes of one exchange hold a whole answer, read the way
// the device objects read an answer (preambles, delimiter, short or long address, command, byte count, that
// many bytes and the check byte; frames of other stations on the line passed over whole). It reads only
// the bytes it is given and checks nothing but lengths: a damaged answer of the right length is whole, and
// the device object's checks find the damage as they always have.
#pragma once

#include "transport/ComFrameCompletion.h"

// Complete when the bytes end with exactly one whole answer to the master Primary names, after any
// preambles, noise and whole frames of other stations; NotCompletable when bytes follow that answer.
TComFrameCompletion HARTAnswerCompletion(const Byte* Buffer, int Count, bool Primary = true);

// The master a request comes from (the master bit of its first address byte); false, and Primary
// unchanged, when the bytes hold no request after preambles.
bool HARTRequestMaster(const Byte* Buffer, int Count, bool& Primary);
