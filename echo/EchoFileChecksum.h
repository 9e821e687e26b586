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

#include <condition_variable>
#include <mutex>
#include <thread>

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

// The same pass run on a thread of its own while the file is being read, so that the sum is ready about when the
// last byte is in: a damaged big file is then refused in about the time of reading it. The reader fills a
// buffer of the file's whole size from its start and tells how far it got; the pass waits where it needs bytes
// that are not in yet.
// While the pass runs, the buffer must neither move nor be freed: the reader calls Finish before it lets go
// of it (the destructor does too). A sum whose bytes did not all come is not sure. aCore and aRootName must
// outlive the pass.
class TEchoFileSumAlongside
{
public:
    TEchoFileSumAlongside(const TCRC32Core& aCore, const char* aData, qsizetype aSize, const char* aRootName);
    ~TEchoFileSumAlongside();
    TEchoFileSumAlongside(const TEchoFileSumAlongside&) = delete;
    TEchoFileSumAlongside& operator=(const TEchoFileSumAlongside&) = delete;

    // The first aCount bytes are in the buffer.
    void Arrived(qsizetype aCount);
    // No more bytes come: waits for the pass to end and gives its sum (again at every later call).
    TEchoFileSum Finish();
    // Waits until the pass has taken every byte in so far: it waits for more, or it has ended. For a reader
    // that hands the bytes over in steps and wants the pass to meet each step's end (the tests do).
    void WaitUntilTaken();
    // Whether the pass ran over these very bytes, all of them.
    bool Covers(const char* aData, qsizetype aSize) const { return aData == FData && aSize == FSize; }

    // What the pass sees of the reader, for the pass only.
    struct TShared
    {
        std::mutex Lock;
        std::condition_variable More;
        std::condition_variable Taken;
        qsizetype Count = 0;
        bool Ended = false;
        // The count the pass waits beyond, -1 while it reads; Done once it has ended.
        qsizetype Asked = -1;
        bool Done = false;
        // Waits until more than aHave bytes are in or none will come; the count in.
        qsizetype WaitBeyond(qsizetype aHave);
    };

private:
    const char* FData;
    qsizetype FSize;
    TShared FShared;
    TEchoFileSum FSum;
    std::thread FPass;
};
