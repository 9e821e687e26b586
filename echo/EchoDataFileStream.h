// An echo data file read as it comes off the disk, through one buffer of a quarter megabyte used over and over,
// instead of whole: the file's four maps are most of its bytes, and their samples are read from the bytes
// straight into a compact list, never into a document. What is left of the file, its skeleton (the header,
// the other blocks, each map's attributes and window), is kept as it stands and parsed afterwards; in each map's
// "ItemsData" a mark stands in for the samples. An encoded map's text is decoded into one buffer kept for all
// four maps and its items read from there.
//
// The pass reads the form the program writes and the forms a writer of the file plainly may: items as empty
// elements between white space, an encoded text of Base64 with its line ends and references. For anything
// else inside a map's "ItemsData" (a comment, text, another element, a non-ASCII byte) it answers that it is
// not sure, and the caller loads the file whole, as a document, which gives such a file exactly what it gave
// before. The skeleton is not checked here: a skeleton that does not parse is likewise a file to load whole.
//
// The checksum's part of each map's samples is taken on the way, from a register of 0, so that the sum of the
// skeleton's document, with each mark's element fed from that part, is the sum of the whole file's document.
#pragma once

#include "echo/EchoDataFileBlocks.h"

#include <QByteArray>

#include <functional>
#include <vector>

class QIODevice;

namespace EchoDataStream {

// One map's "ItemsData" read apart from the skeleton.
struct TMapItemsRead
{
    // 0 to 3: the LF, SF, LW and SW map.
    int Map = 0;
    // The text standing in the skeleton's element in place of the items.
    QByteArray Mark;
    EchoDataBlocks::TMapSamples Samples;
    // The checksum's part of the element's content (its text, or its items' attribute values) fed from a register
    // of 0, and how many characters it took.
    Cardinal Sum = 0;
    quint64 SumChars = 0;
};

struct TStreamRead
{
    enum TOutcome {
        Read,      // the skeleton and the maps' samples are there
        NotSure,   // the file holds what the pass does not read: load it whole
        ReadError, // the device did not read, or gave more than the most allowed
        Stopped,   // aAfterBlock answered false
    };
    TOutcome Outcome = NotSure;
    QByteArray Skeleton;
    std::vector<TMapItemsRead> Maps;
};

// The size of the blocks the file is read in.
inline constexpr qsizetype DefaultBlockSize = 256 * 1024;

// Reads aDevice from its position to its end. aRootName: the root the file must have (else not sure). aAfterBlock
// is called after every block with the bytes read so far; false stops the pass. At most aMaxSize bytes are
// read. The checksum's parts are taken only with aSum. The answer does not depend on aBlockSize.
TStreamRead ReadEchoDataStream(QIODevice& aDevice, qint64 aMaxSize, const char* aRootName, bool aSum,
                               const std::function<bool(qint64)>& aAfterBlock = {},
                               qsizetype aBlockSize = DefaultBlockSize);

// Items of a map read from the decoded text of an encoded "ItemsData" (an element holding "Item" children, as the
// encoding makes it): into aSamples, Whole when it is XML and every child element of its root is an "Item" with a
// readable id. The text is used up (a document is parsed in it where the plain scan does not read it).
void ReadDecodedItems(char* aText, qsizetype aSize, EchoDataBlocks::TMapSamples& aSamples);

} // namespace EchoDataStream
