#include "foundation/CRC32GeneratorV2.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <pugixml.hpp>

#include <cstring>

namespace {

constexpr Cardinal CRCPolynomial = 0xEDB88320u;
constexpr qint64 StreamBlockSize = 1024;

QString FromXmlText(const pugi::char_t* text)
{
    return QString::fromUtf8(text);
}

// An element whose only child is text.
bool IsTextElement(const pugi::xml_node& node)
{
    if (node.type() != pugi::node_element)
        return false;
    const pugi::xml_node child = node.first_child();
    if (!child || child.next_sibling())
        return false;
    return child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata;
}

} // namespace

TCRC32Core::TCRC32Core()
{
    for (Cardinal i = 0; i < 256; ++i) {
        Cardinal entry = i;
        for (int bit = 0; bit < 8; ++bit)
            entry = (entry & 1u) ? (entry >> 1) ^ CRCPolynomial : entry >> 1;
        FCRCTable[i] = entry;
    }
    FCRCTableBuilded = true;
}

Cardinal TCRC32Core::ReCountCRC(Byte b, Cardinal OldCRC) const
{
    return FCRCTable[(OldCRC ^ b) & 0xFFu] ^ (OldCRC >> 8);
}

Cardinal TCRC32Core::ReCountCRCCardinal(Cardinal aValue, Cardinal OldCRC) const
{
    for (int shift = 0; shift < 32; shift += 8)
        OldCRC = ReCountCRC(static_cast<Byte>(aValue >> shift), OldCRC);
    return OldCRC;
}

Cardinal TCRC32Core::ReCountCRCSingle(Single aValue, Cardinal OldCRC) const
{
    Cardinal bits = 0;
    std::memcpy(&bits, &aValue, sizeof bits);
    return ReCountCRCCardinal(bits, OldCRC);
}

Cardinal TCRC32Core::ReCountCRC(QChar c, Cardinal OldCRC) const
{
    const Word unit = c.unicode();
    return ReCountCRC(static_cast<Byte>(unit >> 8), ReCountCRC(static_cast<Byte>(unit & 0xFFu), OldCRC));
}

Cardinal TCRC32Core::ReCountCRC(const QString& s, Cardinal OldCRC) const
{
    Cardinal crc = OldCRC;
    for (const QChar c : s)
        crc = ReCountCRC(c, crc);
    return crc;
}

QString TCRC32Core::WordToHex(Word w)
{
    return QStringLiteral("%1").arg(w, 4, 16, QLatin1Char('0')).toUpper();
}

QString TCRC32Core::LongwordToHex(LongWord lw, bool invert)
{
    const LongWord value = invert ? ~lw : lw;
    return WordToHex(static_cast<Word>(value >> 16)) + WordToHex(static_cast<Word>(value & 0xFFFFu));
}

LongWord TCRC32Core::HexToLongword(const QString& aHex)
{
    if (aHex.isEmpty())
        return 0;
    QStringView digits(aHex);
    if (digits.startsWith(QLatin1Char('$')))
        digits = digits.mid(1);
    // Leading zeros do not count towards the 64 bits.
    while (digits.size() > 1 && digits.front() == QLatin1Char('0'))
        digits = digits.mid(1);
    if (digits.isEmpty() || digits.size() > 16)
        return 0;
    quint64 value = 0;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        int digit;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else
            return 0;
        value = (value << 4) | static_cast<quint64>(digit);
    }
    return static_cast<LongWord>(value & 0xFFFFFFFFu);
}

LongWord TCRC32Core::GetStreamCRC32(QIODevice* aStream) const
{
    if (!aStream || !aStream->isReadable())
        return 0;
    const qint64 oldPosition = aStream->pos();
    Cardinal crc = 0xFFFFFFFFu;
    bool ok = aStream->seek(0);
    char block[StreamBlockSize];
    while (ok) {
        const qint64 count = aStream->read(block, StreamBlockSize);
        if (count < 0) {
            ok = false;
        } else if (count == 0) {
            break;
        } else {
            for (qint64 i = 0; i < count; ++i)
                crc = ReCountCRC(static_cast<Byte>(block[i]), crc);
        }
    }
    aStream->seek(oldPosition);
    return ok ? ~crc : 0;
}

LongWord TCRC32Core::GetFileCRC32(const QString& fileName) const
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists() || info.isDir())
        return 0;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return GetStreamCRC32(&file);
}

QString TCRC32Core::GetFileCRC32InHex(const QString& fileName, const QString& preSign) const
{
    return preSign + LongwordToHex(GetFileCRC32(fileName), false);
}

Cardinal TCRC32Core::FeedXmlNodeChildren(const pugi::xml_node& aNode, Cardinal CRC) const
{
    for (pugi::xml_node child = aNode.first_child(); child; child = child.next_sibling()) {
        for (pugi::xml_attribute attribute = child.first_attribute(); attribute; attribute = attribute.next_attribute())
            CRC = ReCountCRC(FromXmlText(attribute.value()), CRC);
        if (IsTextElement(child))
            CRC = ReCountCRC(FromXmlText(child.first_child().value()), CRC);
        if (child.first_child())
            CRC = FeedXmlNodeChildren(child, CRC);
    }
    return CRC;
}

LongWord TCRC32Core::GetXmlNodeCRC32(const pugi::xml_node& aXmlNode) const
{
    if (!aXmlNode)
        return 0;
    return ~FeedXmlNodeChildren(aXmlNode, 0xFFFFFFFFu);
}

QString TCRC32Core::GetXmlNodeCRC32InHex(const pugi::xml_node& aXmlNode, const QString& preSign) const
{
    return preSign + LongwordToHex(GetXmlNodeCRC32(aXmlNode), false);
}

LongWord TCRC32Core::GetXmlCRC32(const pugi::xml_document* aXMLDoc) const
{
    if (!aXMLDoc)
        return 0;
    // Without a document element nothing is fed: the complement of the start value, 0.
    return ~FeedXmlNodeChildren(aXMLDoc->document_element(), 0xFFFFFFFFu);
}

QString TCRC32Core::GetXmlCRC32InHex(const pugi::xml_document* aXMLDoc, const QString& preSign) const
{
    return preSign + LongwordToHex(GetXmlCRC32(aXMLDoc), false);
}
