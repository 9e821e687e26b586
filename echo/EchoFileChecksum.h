// The checksum of an echo data file taken straight from its bytes, in one pass and without building the
// document: the same sum the store takes over the parsed document (every attribute value and the text of every
// text element under the root, the header's "CRC" emptied, the encoded texts with their CR LF), so that a file
// whose sum does not match is refused at about the cost of reading it, before it is parsed whole.
//
// The pass reads the well-formed XML the program writes: elements, attributes, character data, the five named
// references and numeric ones, comments, a UTF-8 declaration. Anything else (CDATA, a document type, processing
// instructions inside the root, an unknown reference, a broken tag, another encoding) it does not take on: it
// then answers that it is not sure, and the caller sums the parsed document instead.
#pragma once

#include "platform/Types.h"

#include <QByteArray>

class TCRC32Core;

struct TEchoFileSum
{
    // False: the bytes hold something this pass does not read; Sum and Stored mean nothing.
    bool Sure = false;
    // The running sum (start 0xFFFFFFFF, not complemented), as TCRC32Core::FeedXmlChildren gives it.
    Cardinal Sum = 0;
    // The text of the header's "CRC" element, as the parsed document gives it; empty without one.
    QByteArray Stored;
};

// aRootName: the root element the file must have (else not sure).
TEchoFileSum EchoFileSumOfBytes(const TCRC32Core& aCore, const char* aData, qsizetype aSize, const char* aRootName);
