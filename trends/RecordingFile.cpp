/*
 * Keeps a recording as one XML document in memory and brings the file on disk into step with it at
 * each save. Open binds a path, WriteHeader fills the header and saves at once, and the two Add
 * methods append blocks and note them in FPending until a save takes them. Save tries SaveInPlace
 * while FImage, the picture of the file that TakeImage draws after a whole save, is valid;
 * otherwise SaveWhole writes everything. FImage and FPending hold raw node pointers into FDoc, so
 * they mean something only while those nodes live.
 */
#include "trends/RecordingFile.h"

#include "foundation/CRC32GeneratorV2.h"
#include "platform/FileUtils.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "trends/MarkersFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Appends to Numbers as it goes, so after a false result the list may hold the parts before the
// bad one; CompareVersionTexts ignores the lists then.
bool VersionNumbers(const QString& Text, QList<qint64>& Numbers)
{
    const QStringList parts = Text.trimmed().split(QLatin1Char('.'));
    if (Text.trimmed().isEmpty())
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const qint64 value = part.toLongLong(&ok);
        // An empty part, as in "2..1", fails the whole text. Nine digits at most keep each number
        // far inside a qint64.
        if (!ok || value < 0 || part.isEmpty() || part.size() > 9)
            return false;
        Numbers << value;
    }
    return true;
}

void ReplaceChildText(pugi::xml_node Parent, const QString& Name, const QString& Text)
{
    pugi::xml_node node = ChildByName(Parent, Name);
    if (!node)
        node = AppendChildElement(Parent, Name);
    SetNodeText(node, Text);
}

// The levels of the document at which the header and the blocks stand.
constexpr unsigned HeaderDepth = 1;
// Both depths set the indentation XmlNodeToBytes gives a single node. They must match the node's
// place in a whole save, or TakeImage will not find the header in the file's bytes and blocks
// written in place would look different from the others.
constexpr unsigned BlockDepth = 2;

// Writes all of Data at the given offset, going on after short writes. aErrno is set only when the
// result is false.
bool PWriteAll(int Fd, const QByteArray& Data, qint64 At, int* aErrno)
{
    const char* p = Data.constData();
    qint64 left = Data.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(Fd, p, size_t(left), off_t(At));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *aErrno = errno;
            return false;
        }
        // A write that takes nothing sets no errno and would loop for ever, so it counts as an I/O
        // error.
        if (n == 0) {
            *aErrno = EIO;
            return false;
        }
        p += n;
        left -= n;
        At += n;
    }
    return true;
}

// Fills Data to the size it already has, so the caller sizes it first. A file that ends too early
// gives false just as a read error does.
bool PReadAll(int Fd, QByteArray& Data, qint64 At)
{
    char* p = Data.data();
    qint64 left = Data.size();
    while (left > 0) {
        const ssize_t n = ::pread(Fd, p, size_t(left), off_t(At));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
        At += n;
    }
    return true;
}

} // namespace

int CompareVersionTexts(const QString& A, const QString& B, bool* aOk)
{
    QList<qint64> a, b;
    const bool ok = VersionNumbers(A, a) && VersionNumbers(B, b);
    if (aOk)
        *aOk = ok;
    if (!ok)
        return 0;
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qint64 x = i < a.size() ? a[i] : 0;
        const qint64 y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool RecordFileChecksumRequired(const QString& aVersion)
{
    bool ok = false;
    const int order = CompareVersionTexts(aVersion, QStringLiteral("2.0.0.4"), &ok);
    return !ok || order >= 0;
}

QString RecordFileDateTimeText(TDateTime aValue)
{
    const TFormatSettings fs = RecordFileFormatSettings();
    return FormatDateTime(fs.ShortDateFormat, aValue, fs) + QLatin1Char('@') + FormatDateTime(fs.LongTimeFormat, aValue, fs);
}

TRecordingFileWriter::TRecordingFileWriter() : FDoc(std::make_unique<pugi::xml_document>()) {}

// Defined here because the header only declares xml_document, and the unique_ptr needs the
// complete type to delete it.
TRecordingFileWriter::~TRecordingFileWriter() = default;

TRecordFileOpen TRecordingFileWriter::Open(const QString& aPath, bool aOverwrite)
{
    // Opening the path that is open already keeps the document and its unsaved blocks, whatever
    // aOverwrite says.
    if (FOpen && FPath == aPath)
        return TRecordFileOpen::Ok;
    Forget();
    FDoc->reset();
    FOpen = false;
    if (!aOverwrite && QFileInfo::exists(aPath)) {
        // Loaded into a document of its own and tested first, so that after BadFormat FDoc is
        // empty and the writer stays closed.
        pugi::xml_document loaded;
        if (!XmlLoadFromFile(loaded, aPath) || FromPugi(loaded.document_element().name()) != QLatin1String(RecordFileRootName))
            return TRecordFileOpen::BadFormat;
        FDoc->reset(loaded);
    }
    FPath = aPath;
    FOpen = true;
    return TRecordFileOpen::Ok;
}

pugi::xml_node TRecordingFileWriter::Header()
{
    return ChildByName(FDoc->document_element(), QStringLiteral("Header"));
}

bool TRecordingFileWriter::WriteHeader(const TRecordingHeaderData& aData, QString* aReason)
{
    if (!FOpen)
        return false;
    pugi::xml_node root = FDoc->document_element();
    if (!root)
        root = FDoc->append_child(RecordFileRootName);
    pugi::xml_node header = ChildByName(root, QStringLiteral("Header"));
    if (header) {
        // Only the children go: the header element keeps its place as the root's first child,
        // which both TakeImage and SaveInPlace require.
        while (header.first_child())
            header.remove_child(header.first_child());
    } else {
        header = root.prepend_child("Header");
    }
    const TFormatSettings fs = RecordFileFormatSettings();
    AppendTextElement(header, QStringLiteral("Version"), aData.Version);
    AppendRecordFileLocalSettings(header);
    const pugi::xml_node creation = AppendChildElement(header, QStringLiteral("CreationInfo"));
    SetAttributeText(creation, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aData.Creation, fs));
    SetAttributeText(creation, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aData.Creation, fs));
    if (aData.DeviceInfo) {
        AppendRecordFileDeviceDatas(header, *aData.DeviceInfo, fs, true);
    } else {
        // A file without a device still carries the element every reader requires.
        AppendChildElement(header, QStringLiteral("DeviceDatas"));
    }
    const pugi::xml_node info = AppendChildElement(header, QStringLiteral("RecordingInfo"));
    AppendTextElement(info, QStringLiteral("Start"), RecordFileDateTimeText(aData.Start));
    AppendTextElement(info, QStringLiteral("End"), RecordFileDateTimeText(aData.End));
    AppendTextElement(info, QStringLiteral("TimeSlice"), QString::number(aData.TimeSlice));
    pugi::xml_node options = AppendChildElement(info, QStringLiteral("Options"));
    // A callback that returns false may have written some children already; they are removed so
    // that "Options" is either complete or empty.
    if (!aData.WriteOptions || !aData.WriteOptions(options))
        while (options.first_child())
            options.remove_child(options.first_child());
    AppendTextElement(info, QStringLiteral("Comments"), aData.Comments);
    AppendTextElement(info, QStringLiteral("ConfigurationBlocksNumber"), QString::number(FConfigBlocksNum));
    AppendTextElement(info, QStringLiteral("DataBlocksNumber"), QString::number(FDataBlocksNum));
    AppendTextElement(header, QStringLiteral("CRC_Checksum"), QString());
    return Save(nullptr, aReason);
}

// Changes the document only; the new end reaches the file with the next save.
void TRecordingFileWriter::SetEnd(TDateTime aEnd)
{
    ReplaceChildText(ChildByName(Header(), QStringLiteral("RecordingInfo")), QStringLiteral("End"),
                     RecordFileDateTimeText(aEnd));
}

void TRecordingFileWriter::SetHeaderNumber(const char* aName, Integer aValue)
{
    ReplaceChildText(ChildByName(Header(), QStringLiteral("RecordingInfo")), QString::fromLatin1(aName),
                     QString::number(aValue));
}

pugi::xml_node TRecordingFileWriter::AddConfigBlock(TDateTime aTime)
{
    pugi::xml_node root = FDoc->document_element();
    pugi::xml_node blocks = ChildByName(root, QStringLiteral("ConfigurationBlocks"));
    if (!blocks)
        blocks = AppendChildElement(root, QStringLiteral("ConfigurationBlocks"));
    const TFormatSettings fs = RecordFileFormatSettings();
    const pugi::xml_node item = AppendChildElement(blocks, QStringLiteral("ConfigBlocksItem"));
    // The ID is the count before this block, so numbering starts at 0: the third block gets ID 2
    // and the header then says 3.
    SetAttributeText(item, QStringLiteral("ID"), QString::number(FConfigBlocksNum));
    SetAttributeText(item, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aTime, fs));
    SetAttributeText(item, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aTime, fs));
    ++FConfigBlocksNum;
    SetHeaderNumber("ConfigurationBlocksNumber", FConfigBlocksNum);
    // Noted before the caller fills the element, which is fine because the block is turned into
    // bytes only when it is saved.
    FPending.push_back(item.internal_object());
    return item;
}

pugi::xml_node TRecordingFileWriter::AddDataBlock(TDateTime aTime)
{
    pugi::xml_node root = FDoc->document_element();
    pugi::xml_node blocks = ChildByName(root, QStringLiteral("DataBlocks"));
    // A new container goes to the end of the root. It is then no longer the one FImage knows, so
    // the first data block after configuration blocks leads to a whole save.
    if (!blocks)
        blocks = AppendChildElement(root, QStringLiteral("DataBlocks"));
    const TFormatSettings fs = RecordFileFormatSettings();
    const pugi::xml_node item = AppendChildElement(blocks, QStringLiteral("DataBlocksItem"));
    SetAttributeText(item, QStringLiteral("ID"), QString::number(FDataBlocksNum));
    SetAttributeText(item, QStringLiteral("Date"), FormatDateTime(fs.ShortDateFormat, aTime, fs));
    SetAttributeText(item, QStringLiteral("Time"), FormatDateTime(fs.LongTimeFormat, aTime, fs));
    ++FDataBlocksNum;
    SetHeaderNumber("DataBlocksNumber", FDataBlocksNum);
    FPending.push_back(item.internal_object());
    return item;
}

// Neither Open nor the two closing methods touch the counts, so the numbering runs on into the
// next file unless this is called.
void TRecordingFileWriter::ResetCounts()
{
    FConfigBlocksNum = 0;
    FDataBlocksNum = 0;
}

pugi::xml_document& TRecordingFileWriter::Document()
{
    // The image is dropped at this call, not at the change itself: a reference kept beyond the
    // next save no longer forces a whole one, so ask again before each round of changes.
    Forget();
    return *FDoc;
}

void TRecordingFileWriter::Forget()
{
    FImage = TFileImage();
}

bool TRecordingFileWriter::Save(QString* aError, QString* aReason)
{
    if (!FOpen)
        return false;
    if (FImage.Valid) {
        switch (SaveInPlace(aError)) {
        case TInPlace::Done: FLastSave = lsInPlace; return true;
        // A failed write has put the file back; the whole save may still succeed (and otherwise leaves it too).
        case TInPlace::Failed:
        case TInPlace::NotApplicable: break;
        }
    }
    return SaveWhole(aError, aReason);
}

bool TRecordingFileWriter::SaveWhole(QString* aError, QString* aReason)
{
    // Dropped before the write, so that a failure leaves no image behind. FPending is emptied only
    // after success.
    Forget();
    const QByteArray bytes = XmlSaveToBytes(*FDoc);
    if (!AtomicSaveFile(FPath, bytes, aError, aReason))
        return false;
    FPending.clear();
    FLastSave = lsWhole;
    TakeImage(bytes);
    return true;
}

// Leaves FImage invalid, and with it the next save a whole one, unless the header comes first and
// the root's last element ends with a child element.
void TRecordingFileWriter::TakeImage(const QByteArray& aBytes)
{
    Forget();
    const pugi::xml_node root = FDoc->document_element();
    const pugi::xml_node header = Header();
    const pugi::xml_node container = root.last_child();
    if (!root || !header || header != root.first_child() || container == header || !container.last_child()
        || container.last_child().type() != pugi::node_element)
        return;
    const QByteArray headerBytes = XmlNodeToBytes(header, TXmlFormat::Indented, HeaderDepth);
    const qsizetype headerOffset = aBytes.indexOf(headerBytes);
    // Built by hand as the serializer ends the file; for "DataBlocks" these are 42 bytes. If
    // aBytes ends in any other way, saving in place is not offered.
    const QByteArray tail = "  </" + QByteArray(container.name()) + ">\n</" + QByteArray(root.name()) + ">\n";
    if (headerBytes.isEmpty() || headerOffset < 0 || !aBytes.endsWith(tail))
        return;
    FImage.Valid = true;
    FImage.Size = aBytes.size();
    FImage.HeaderOffset = headerOffset;
    FImage.HeaderBytes = headerBytes;
    FImage.Tail = tail;
    FImage.Container = container.internal_object();
}

// NotApplicable is returned only before the first byte is written, so the file is untouched then.
// Failed means writing had begun and the old state was put back as far as possible.
TRecordingFileWriter::TInPlace TRecordingFileWriter::SaveInPlace(QString* aError)
{
    const pugi::xml_node root = FDoc->document_element();
    const pugi::xml_node header = Header();
    const pugi::xml_node container(FImage.Container);
    if (!root || header != root.first_child() || root.last_child() != container)
        return TInPlace::NotApplicable;
    const QByteArray headerBytes = XmlNodeToBytes(header, TXmlFormat::Indented, HeaderDepth);
    // A header of another length would shift everything after it. A count going from 9 to 10 ends
    // here; from 10 to 11 it goes on.
    if (headerBytes.size() != FImage.HeaderBytes.size())
        return TInPlace::NotApplicable;
    // The new blocks must be the last ones of the element whose closing tags end the file, in their order.
    QByteArray blocks;
    // Walks backwards from the container's last child: with blocks 7 and 8 pending, the last child
    // must be 8 and the one before it 7. A configuration block added while "DataBlocks" stands
    // last fails this.
    pugi::xml_node expected = container.last_child();
    for (auto it = FPending.rbegin(); it != FPending.rend(); ++it) {
        if (pugi::xml_node(*it) != expected)
            return TInPlace::NotApplicable;
        expected = expected.previous_sibling();
    }
    for (pugi::xml_node_struct* block : FPending)
        blocks += XmlNodeToBytes(pugi::xml_node(block), TXmlFormat::Indented, BlockDepth);
    if (blocks.isEmpty() && headerBytes == FImage.HeaderBytes)
        return TInPlace::Done;

    const int fd = ::open(QFile::encodeName(FPath).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return TInPlace::NotApplicable;
    // The file must still be the one last saved: its length, its header and its closing tags.
    struct stat st
    {};
    QByteArray onDiskHeader(FImage.HeaderBytes.size(), Qt::Uninitialized);
    QByteArray onDiskTail(FImage.Tail.size(), Qt::Uninitialized);
    // New blocks start where the closing tags stood: in a file of 10000 bytes with a tail of 42, a
    // block of 300 goes to 9958 and the file ends at 10300.
    const qint64 tailAt = FImage.Size - FImage.Tail.size();
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != FImage.Size
        || !PReadAll(fd, onDiskHeader, FImage.HeaderOffset) || onDiskHeader != FImage.HeaderBytes
        || !PReadAll(fd, onDiskTail, tailAt) || onDiskTail != FImage.Tail) {
        ::close(fd);
        return TInPlace::NotApplicable;
    }
    int error = 0;
    // The flush has to come before the header is written; without it the system could bring the
    // new counts to the disk ahead of the blocks they count.
    bool ok = blocks.isEmpty() || (PWriteAll(fd, blocks + FImage.Tail, tailAt, &error) && ::fdatasync(fd) == 0);
    if (ok && headerBytes != FImage.HeaderBytes) {
        // Only the bytes that differ: a count that keeps its length changes a digit or two.
        qsizetype first = 0;
        // Both searches end because the headers have equal length and are known to differ. From 41
        // to 42 one byte is written; with several changes the span runs from the first to the last
        // of them.
        while (headerBytes[first] == FImage.HeaderBytes[first])
            ++first;
        qsizetype last = headerBytes.size() - 1;
        while (headerBytes[last] == FImage.HeaderBytes[last])
            --last;
        ok = PWriteAll(fd, headerBytes.mid(first, last - first + 1), FImage.HeaderOffset + first, &error)
             && ::fdatasync(fd) == 0;
    }
    if (ok) {
        // The bytes are on the disk already.
        ::close(fd);
        // The tail and the header's offset stay valid, since the same tags still end the file and
        // nothing before the blocks moved.
        FImage.Size += blocks.size();
        FImage.HeaderBytes = headerBytes;
        FPending.clear();
        return TInPlace::Done;
    }
    // PWriteAll reports its own error; a zero here means fdatasync failed, and errno must be read
    // before the restoring calls below change it.
    if (error == 0)
        error = errno;
    // Back to the file of the last good save: its header, its closing tags, its length.
    int ignored = 0;
    // FImage still describes the old file, as it is updated only on success. Cutting comes last
    // and removes what the new blocks left behind the old tail.
    const bool restored = PWriteAll(fd, FImage.HeaderBytes, FImage.HeaderOffset, &ignored)
                          && PWriteAll(fd, FImage.Tail, tailAt, &ignored) && ::ftruncate(fd, off_t(FImage.Size)) == 0
                          && ::fdatasync(fd) == 0;
    ::close(fd);
    if (!restored)
        Forget();
    if (aError)
        *aError = QStringLiteral("Cannot write \"%1\": %2").arg(FPath, QString::fromLocal8Bit(std::strerror(error)));
    return TInPlace::Failed;
}

bool TRecordingFileWriter::CloseWithChecksum()
{
    if (!FOpen)
        return false;
    const pugi::xml_node crc = ChildByName(Header(), QStringLiteral("CRC_Checksum"));
    bool ok = true;
    if (crc) {
        // Emptied first, so that the checksum is taken over the document with an empty element and
        // not over an earlier value.
        SetNodeText(crc, QString());
        static const TCRC32Core generator;
        SetNodeText(crc, TCRC32Core::LongwordToHex(generator.GetXmlCRC32(FDoc.get()), false));
    }
    // One whole save carries the last changes and the checksum together. The writer is closed
    // afterwards even when it fails, so the result cannot be improved by calling again.
    ok = SaveWhole(nullptr);
    Forget();
    FPending.clear();
    FDoc->reset();
    FOpen = false;
    return ok;
}

void TRecordingFileWriter::CloseWithoutSaving()
{
    Forget();
    // The pointers would dangle once the document is reset.
    FPending.clear();
    FDoc->reset();
    FOpen = false;
}
