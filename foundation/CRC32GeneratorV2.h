// CRC-32 of device files: bytes, texts, streams, files and XML trees.
//
// The checksum is the standard CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, register started at
// 0xFFFFFFFF, result complemented). Texts are fed as their UTF-16 code units, low byte first, so a text's
// checksum is that of its UTF-16LE bytes. Files written by other copies of the program carry these values, so
// none of this may change.
#pragma once

#include "foundation/MyCollection.h"

#include <array>
#include <cstddef>
#include <functional>

class QIODevice;
namespace pugi {
class xml_node;
class xml_document;
} // namespace pugi

// The checksum operations shared by both generator components.
class TCRC32Core
{
public:
    TCRC32Core();

    // Running steps: no start value, no final complement.
    Cardinal ReCountCRC(Byte b, Cardinal OldCRC) const;
    // The low byte, then the high byte.
    Cardinal ReCountCRC(QChar c, Cardinal OldCRC) const;
    // Every character in order; an empty text returns OldCRC.
    Cardinal ReCountCRC(const QString& s, Cardinal OldCRC) const;
    // A run of bytes in order, eight at a time.
    static Cardinal ReCountCRCBytes(const void* aData, std::size_t aSize, Cardinal OldCRC);
    // The register after aZeroBytes zero bytes. A run fed from a register R ends at ShiftCRC(R, its length)
    // xor the same run fed from 0: a part summed apart can be joined to the sum later.
    static Cardinal ShiftCRC(Cardinal OldCRC, quint64 aZeroBytes);
    // A Latin-1 text as its UTF-16 code units, as ReCountCRC(QString) feeds it.
    static Cardinal ReCountCRCLatin1(const char* aText, std::size_t aSize, Cardinal OldCRC);
    // A UTF-8 text as its UTF-16 code units, as the sum of an XML tree feeds a value of it.
    Cardinal ReCountCRCUtf8(const char* aText, std::size_t aSize, Cardinal OldCRC) const;
    // The four bytes of a 32-bit number, least significant first.
    Cardinal ReCountCRCCardinal(Cardinal aValue, Cardinal OldCRC) const;
    // The bits of a single-precision number as ReCountCRCCardinal feeds them.
    Cardinal ReCountCRCSingle(Single aValue, Cardinal OldCRC) const;

    // Four upper-case hexadecimal digits.
    static QString WordToHex(Word w);
    // Eight upper-case hexadecimal digits; with invert the value is complemented first, which is how writers
    // that keep the running register turn it into the checksum.
    static QString LongwordToHex(LongWord lw, bool invert);
    // Reads a hexadecimal text, with or without a leading "$", as a 64-bit number and returns its low 32
    // bits; an empty or non-hexadecimal text gives 0.
    static LongWord HexToLongword(const QString& aHex);

    // The whole stream from position 0, read in blocks; the position is restored. No stream, a
    // stream that cannot be read or a read failure gives 0.
    LongWord GetStreamCRC32(QIODevice* aStream) const;
    // 0 when the file does not exist; a file that exists but cannot be opened raises EFOpenError.
    LongWord GetFileCRC32(const QString& fileName) const;
    QString GetFileCRC32InHex(const QString& fileName, const QString& preSign) const;

    // Checksum of the attribute values and leaf texts below the node, in document order (the node's own
    // attributes and text are not fed). 0 for a null node.
    LongWord GetXmlNodeCRC32(const pugi::xml_node& aXmlNode) const;
    QString GetXmlNodeCRC32InHex(const pugi::xml_node& aXmlNode, const QString& preSign) const;
    // The same below the document element; 0 for no document.
    LongWord GetXmlCRC32(const pugi::xml_document* aXMLDoc) const;
    QString GetXmlCRC32InHex(const pugi::xml_document* aXMLDoc, const QString& preSign) const;

    // The walk of GetXmlNodeCRC32 below aNode from a running register, without the final complement. A child
    // for which aHook answers true has been fed by aHook (its attributes, text and children are not walked):
    // a writer that keeps part of a document out of the tree feeds that part itself.
    using TXmlFeedHook = std::function<bool(const pugi::xml_node&, Cardinal&)>;
    Cardinal FeedXmlChildren(const pugi::xml_node& aNode, Cardinal CRC, const TXmlFeedHook& aHook) const;

    bool CRCTableBuilded() const { return FCRCTableBuilded; }

protected:
    // Feeds the attribute values and text-element texts of every child of aNode, recursively.
    Cardinal FeedXmlNodeChildren(const pugi::xml_node& aNode, Cardinal CRC) const;

    std::array<Cardinal, 256> FCRCTable{};
    bool FCRCTableBuilded = false;
};

// The generator used by the parameter, linearisation-table, marker and recording files.
class TCRC_Generator : public TComponent, public TCRC32Core
{
public:
    explicit TCRC_Generator(TComponent* AOwner) : TComponent(AOwner) {}
};

// The generator used by the echo store and the threshold-curve settings; same results as TCRC_Generator.
class TCRC_GeneratorV2 : public TMyComponent, public TCRC32Core
{
public:
    explicit TCRC_GeneratorV2(TComponent* AOwner) : TMyComponent(AOwner) {}
};
