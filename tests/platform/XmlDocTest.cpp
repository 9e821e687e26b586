/*
 * Checks the XML layer end to end: trees built with the append and set helpers are printed to
 * bytes, strings or files, loaded again and compared with exact expected bytes or texts.
 * BuildSample and SampleIndented are a matched pair, the tree and its indented print, so a change
 * to one needs the same change to the other. The refusal tests expect a failed load to give an
 * error text and leave the target document empty. Further tests hold two routes to the same result
 * against each other: the direct printer against the tree's printer, and the in-place load against
 * the copying one.
 */
#include "platform/XmlDoc.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// A small device-file-like tree: attribute order is part of the format, and a text-only element may hold
// blanks only.
void BuildSample(pugi::xml_document& doc)
{
    // The root must be appended first, since the other elements hang from the node handles
    // returned here. The order of the calls is the order in the printed bytes.
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("Parameter_Settings_File"));
    pugi::xml_node header = AppendChildElement(root, QStringLiteral("Header"));
    // Two-byte and three-byte UTF-8 characters together with the markup characters & and <, so one
    // text exercises both the encoding and the escaping.
    AppendTextElement(header, QStringLiteral("Title"), QStringLiteral("Mérés ≤ 5 & <ok>"));
    AppendTextElement(header, QStringLiteral("Blank"), QStringLiteral("  "));
    pugi::xml_node settings = AppendChildElement(header, QStringLiteral("LocalSettings"));
    // The names are deliberately not in alphabetical order: a writer that sorted attributes would
    // put Alpha first and fail the byte comparison.
    SetAttributeText(settings, QStringLiteral("Zeta"), QStringLiteral("1"));
    // The quotes belong to the value, so the print must write them as &quot; inside the
    // attribute's own quotes.
    SetAttributeText(settings, QStringLiteral("Alpha"), QStringLiteral("\"2\""));
    SetAttributeText(settings, QStringLiteral("Mid"), QStringLiteral("3"));
    AppendChildElement(root, QStringLiteral("Parameters_Data"));
}

// The indented form byte for byte: two blanks per level, LF line ends, a blank before the "/>" of
// an empty element, and a newline after the root. A text-only element stays on one line, because
// an added line break would become part of its text.
const char SampleIndented[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<Parameter_Settings_File>\n"
                              "  <Header>\n"
                              "    <Title>Mérés ≤ 5 &amp; &lt;ok&gt;</Title>\n"
                              "    <Blank>  </Blank>\n"
                              "    <LocalSettings Zeta=\"1\" Alpha=\"&quot;2&quot;\" Mid=\"3\" />\n"
                              "  </Header>\n"
                              "  <Parameters_Data />\n"
                              "</Parameter_Settings_File>\n";

} // namespace

// Saving, loading and saving again must give the same bytes. That holds only if the indentation is
// not taken for text on loading, while the two blanks inside Blank are.
TEST(XmlDocTest, SavesDeclarationIndentationAndAttributeOrderAndReadsItBackIdentically)
{
    pugi::xml_document doc;
    BuildSample(doc);
    const QByteArray saved = XmlSaveToBytes(doc);
    EXPECT_EQ(saved, QByteArray(SampleIndented));

    pugi::xml_document again;
    // ASSERT rather than EXPECT, because the checks that follow look into the loaded tree and mean
    // nothing without it.
    ASSERT_TRUE(XmlLoadFromBytes(again, saved));
    EXPECT_EQ(XmlSaveToBytes(again), saved);
    const pugi::xml_node header = ChildByName(again.document_element(), QStringLiteral("Header"));
    EXPECT_EQ(NodeText(ChildByName(header, QStringLiteral("Title"))), QStringLiteral("Mérés ≤ 5 & <ok>"));
    EXPECT_EQ(NodeText(ChildByName(header, QStringLiteral("Blank"))), QStringLiteral("  "));
    // The string form carries the same declaration, utf-8 included, although a QString holds
    // UTF-16.
    EXPECT_EQ(XmlSaveToString(again), QString::fromUtf8(SampleIndented));

    // Raw drops the line breaks and indentation between elements and also the blank before "/>",
    // but keeps the blanks that are an element's text.
    EXPECT_EQ(XmlSaveToBytes(doc, TXmlFormat::Raw),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><Parameter_Settings_File><Header>"
                         "<Title>Mérés ≤ 5 &amp; &lt;ok&gt;</Title><Blank>  </Blank>"
                         "<LocalSettings Zeta=\"1\" Alpha=\"&quot;2&quot;\" Mid=\"3\"/></Header>"
                         "<Parameters_Data/></Parameter_Settings_File>"));
    // A single node is printed without the XML declaration; that belongs to saving a whole
    // document.
    EXPECT_EQ(XmlNodeToBytes(header.child("LocalSettings"), TXmlFormat::Raw),
              QByteArray("<LocalSettings Zeta=\"1\" Alpha=\"&quot;2&quot;\" Mid=\"3\"/>"));
    // A null node gives empty bytes, so a caller may pass the result of a lookup that found
    // nothing.
    EXPECT_TRUE(XmlNodeToBytes(pugi::xml_node()).isEmpty());
}

TEST(XmlDocTest, LoadKeepsTextExactlyAndReplacesAForeignDeclaration)
{
    pugi::xml_document doc;
    // One input gathers what another writer may produce: a byte order mark, a declaration with
    // standalone, CRLF line ends, a comment, CDATA, character references and mixed content.
    const QByteArray input = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                             "<!-- a comment -->\r\n"
                             "<r><ws> \t </ws><nl>\r\n</nl><pad>  x  </pad><c><![CDATA[<raw>]]></c>"
                             "<e>&amp;&lt;&gt;&quot;&apos;&#233;&#x41;</e><mixed>a<b/>c</mixed></r>";
    ASSERT_TRUE(XmlLoadFromBytes(doc, input));
    const pugi::xml_node r = doc.document_element();
    EXPECT_EQ(NodeText(r.child("ws")), QStringLiteral(" \t "));
    // XML line-end rules turn a CRLF in the source into one LF, so this text has a single
    // character, unlike the blanks and tabs above, which stay as written.
    EXPECT_EQ(NodeText(r.child("nl")), QStringLiteral("\n"));
    EXPECT_EQ(NodeText(r.child("pad")), QStringLiteral("  x  "));
    EXPECT_EQ(NodeText(r.child("c")), QStringLiteral("<raw>"));
    EXPECT_EQ(NodeText(r.child("e")), QStringLiteral("&<>\"'éA"));
    // The byte order mark, the comment and the standalone flag are gone and the declaration is the
    // writer's own. In element text only &, < and > are written as entities again; the quotes and
    // the numeric references come out as plain characters. The CDATA section stays one.
    EXPECT_EQ(XmlSaveToBytes(doc, TXmlFormat::Raw),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><r><ws> \t </ws><nl>\n</nl><pad>  x  </pad>"
                         "<c><![CDATA[<raw>]]></c><e>&amp;&lt;&gt;\"'éA</e><mixed>a<b/>c</mixed></r>"));
}

// U+FEFF (a zero-width no-break space, the byte order mark's character) is a character of a text wherever it
// stands: at its start too, where a plain conversion from UTF-8 drops it.
TEST(XmlDocTest, AZeroWidthNoBreakSpaceStaysInTheTextWhereverItStands)
{
    const QChar mark(0xFEFF);
    // A doubled mark shows whether more than the first one survives, and a mark alone must not
    // come back as an empty text.
    const QString texts[] = {QString(mark) + QStringLiteral("level"), QString(2, mark) + QStringLiteral("x"),
                             QStringLiteral("a") + mark + QStringLiteral("b"), QString(mark),
                             QStringLiteral("é") + mark};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // The conversion is checked by itself first, so that a failure here can be told from one
        // in saving or loading below.
        EXPECT_EQ(TextOfUtf8(text.toUtf8()), text);
        pugi::xml_document doc;
        pugi::xml_node root = AppendChildElement(doc, QStringLiteral("r"));
        AppendTextElement(root, QStringLiteral("t"), text);
        SetAttributeText(root, QStringLiteral("a"), text);
        pugi::xml_document again;
        ASSERT_TRUE(XmlLoadFromBytes(again, XmlSaveToBytes(doc, TXmlFormat::Indented)));
        EXPECT_EQ(NodeText(again.document_element().child("t")), text);
        EXPECT_EQ(AttributeText(again.document_element(), QStringLiteral("a")), text);
    }
    EXPECT_EQ(TextOfUtf8(QByteArrayView()), QString());
}

// A parser reads a raw CRLF or a lone CR as LF, so a CR survives a save and load only when it is
// written as the reference &#13;.
TEST(XmlDocTest, CarriageReturnsInTextComeBackExactly)
{
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("r"));
    const QString text = QStringLiteral("QUJD\r\nREVG\r\n\rend\n");
    AppendTextElement(root, QStringLiteral("b64"), text);
    // In an attribute the LF needs a reference too, because a parser turns a raw line break in an
    // attribute value into a blank.
    SetAttributeText(root.child("b64"), QStringLiteral("a"), QStringLiteral("x\r\ny"));
    // References are not expanded inside CDATA, so this CR has to be written raw; it is the one
    // that the count below finds.
    root.append_child(pugi::node_cdata).set_value("c\rd");
    for (const TXmlFormat format : {TXmlFormat::Indented, TXmlFormat::Raw}) {
        const QByteArray saved = XmlSaveToBytes(doc, format);
        // The only raw CR left is the one of the CDATA section, where a reference would not be read.
        EXPECT_EQ(saved.count('\r'), 1);
        // The three CRs of the text become references while each LF stays a plain line break.
        EXPECT_TRUE(saved.contains("QUJD&#13;\nREVG&#13;\n&#13;end\n"));
        pugi::xml_document again;
        ASSERT_TRUE(XmlLoadFromBytes(again, saved));
        EXPECT_EQ(NodeText(again.document_element().child("b64")), text);
        EXPECT_EQ(AttributeText(again.document_element().child("b64"), QStringLiteral("a")), QStringLiteral("x\r\ny"));
    }
    // Printing a single node escapes in the same way as saving the document: &#13;&#10; in the
    // attribute, but &#13; and a plain LF in the text.
    EXPECT_EQ(XmlNodeToBytes(root.child("b64"), TXmlFormat::Raw),
              QByteArray("<b64 a=\"x&#13;&#10;y\">QUJD&#13;\nREVG&#13;\n&#13;end\n</b64>"));
}

// Nodes appended one after another to what a writer already holds: the escaping touches only the new node,
// what stood before (a raw CR of a CDATA section included) is kept as it was.
TEST(XmlDocTest, AppendedNodesAreEscapedLikeTheirPrintAndLeaveWhatWasBefore)
{
    pugi::xml_document doc;
    pugi::xml_node root = AppendChildElement(doc, QStringLiteral("r"));
    AppendTextElement(root, QStringLiteral("t"), QStringLiteral("a\r\nb"));
    // The buffer starts with a raw CR. Escaping run over the whole buffer instead of the newly
    // added part would turn it into &#13; and break the final comparison.
    QByteArray out("<![CDATA[\r]]>");
    for (int i = 0; i < 3; ++i)
        XmlAppendNodeBytes(out, root.child("t"), TXmlFormat::Indented, 2);
    // Depth 2 gives four blanks before the element. The same node printed alone is the yardstick
    // for each of the three appended copies.
    const QByteArray one = XmlNodeToBytes(root.child("t"), TXmlFormat::Indented, 2);
    EXPECT_EQ(one, QByteArray("    <t>a&#13;\nb</t>\n"));
    EXPECT_EQ(out, QByteArray("<![CDATA[\r]]>") + one + one + one);
}

// The direct printer against the tree's printer on awkward texts, as attribute values and as element text, at
// two depths: every element must come out byte for byte as the tree prints it.
TEST(XmlDocTest, DirectPrinterPrintsElementsByteForByteAsTheTree)
{
    // Starts at 1 because a NUL would end the text in the tree's C-string calls. As a whole the
    // string is not valid UTF-8, so the printers must also agree on bytes that form no character.
    std::string everyByte;
    for (int c = 1; c < 256; ++c)
        everyByte.push_back(static_cast<char>(c));
    // The texts cover the empty string, markup characters, tabs and line ends, control characters,
    // sequences of two to four bytes, and text that already looks escaped and must be escaped once
    // more.
    const std::string texts[] = {
        "",
        "plain 0,125",
        "a&b<c>d\"e'f",
        "tab\tlf\ncr\rcrlf\r\n",
        "\x01\x02\x08\x0B\x0C\x1F",
        "M\xC3\xA9r\xC3\xA9s \xE2\x89\xA4 5 \xF0\x9F\x98\x80",
        "&amp; ]]> <![CDATA[x]]>",
        std::string("before\0after", 12), // the tree keeps the text up to the NUL
        everyByte,
    };
    for (const unsigned depth : {0u, 3u}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", text \"" << text << "\"");
            pugi::xml_document doc;
            pugi::xml_node empty = doc.append_child("Item");
            // A negative number is set as an integer on both sides, so the number formatting is
            // compared as well as the text.
            empty.append_attribute("ID").set_value(-1234);
            empty.append_attribute("Unit").set_value(text.c_str());
            // An attribute after the awkward one shows that the printer goes on correctly once
            // that value is written.
            empty.append_attribute("Next").set_value("x");
            pugi::xml_node withText = doc.append_child("Tag");
            withText.append_attribute("Unit").set_value(text.c_str());
            // The tree gets a C string and so stops at the NUL, while the printer below gets the
            // full std::string of 12 characters and has to stop there by itself.
            withText.text().set(text.c_str());

            std::string direct;
            // The printer writes into the string it is given. The calls follow the order of the
            // output: Open, then the attributes, then one closing call, either CloseEmpty or
            // CloseWithText.
            TXmlDirectPrinter printer(direct);
            printer.Open("Item", depth);
            printer.Attribute("ID", -1234LL);
            printer.Attribute("Unit", text);
            printer.Attribute("Next", "x");
            printer.CloseEmpty();
            printer.Open("Tag", depth);
            printer.Attribute("Unit", text);
            printer.CloseWithText(text);

            const QByteArray tree = XmlNodeToBytes(empty, TXmlFormat::Indented, depth)
                                    + XmlNodeToBytes(withText, TXmlFormat::Indented, depth);
            EXPECT_EQ(QByteArray::fromStdString(direct), tree);
        }
    }
}

// The order of the calls matters: empty on a fresh cache, a new text, the same text again, another
// text, and back to empty. A cache that kept a stale value would fail at one of the changes.
TEST(XmlDocTest, TextCacheFollowsTheText)
{
    TUtf8TextCache cache;
    EXPECT_EQ(cache.Utf8(QString()), "");
    EXPECT_EQ(cache.Utf8(QStringLiteral("m\u00B3")), "m\xC2\xB3");
    EXPECT_EQ(cache.Utf8(QStringLiteral("m\u00B3")), "m\xC2\xB3");
    EXPECT_EQ(cache.Utf8(QStringLiteral("ft")), "ft");
    EXPECT_EQ(cache.Utf8(QString()), "");
}

TEST(XmlDocTest, AcceptsOtherEncodingsOnlyWhenTheyAreKnown)
{
    pugi::xml_document doc;
    // In ISO-8859-1 the single byte E9 is é, while in UTF-8 it would be the start of a longer
    // sequence, so the load has to follow the declared encoding.
    ASSERT_TRUE(XmlLoadFromBytes(doc, "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9t\xE9</r>"));
    EXPECT_EQ(NodeText(doc.document_element()), QStringLiteral("été"));

    QString utf16Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"ő\">ű</r>");
    // QString::size() counts 16-bit units, hence twice that many bytes.
    QByteArray utf16(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    utf16.prepend("\xFF\xFE"); // little-endian BOM, as the platform stores QChar
    ASSERT_TRUE(XmlLoadFromBytes(doc, utf16));
    EXPECT_EQ(NodeText(doc.document_element()), QStringLiteral("ű"));
    EXPECT_EQ(AttributeText(doc.document_element(), QStringLiteral("a")), QStringLiteral("ő"));

    // A decoded text is taken as it is, whatever its declaration claims.
    ASSERT_TRUE(XmlLoadFromString(doc, QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?><r>ő</r>")));
    EXPECT_EQ(NodeText(doc.document_element()), QStringLiteral("ő"));
}

TEST(XmlDocTest, DamagedInputIsRefusedWithAReasonAndLeavesTheDocumentEmpty)
{
    struct Case
    {
        const char* name;
        QByteArray data;
        // The zero-based position of the first byte of the bad sequence. In "<r><a>ok</a><b>"
        // there are 3 + 3 + 2 + 4 + 3 = 15 bytes, so the broken character after it is reported at
        // 15, its lead byte, and not at the byte that fails to continue it.
        qint64 offset; // -1: not checked
    };
    // The UTF-8 cases put the bad byte after a long ASCII run, after good sequences of two, three
    // and four bytes, and at the very end, so a check that skips ahead must still report the exact
    // place. The binary case gives its length because it begins with a NUL.
    const Case cases[] = {
        {"empty", QByteArray(), -1},
        {"blanks only", QByteArray(" \r\n\t "), -1},
        {"declaration only", QByteArray("<?xml version=\"1.0\"?>"), -1},
        {"truncated", QByteArray("<?xml version=\"1.0\"?><r><Item ID=\"1\" Val"), -1},
        {"truncated after an element", QByteArray("<r><a>1</a>"), -1},
        {"mismatched end tag", QByteArray("<r><a></b></r>"), -1},
        {"invalid UTF-8", QByteArray("<r><a>ok</a><b>\xC3\x28</b></r>"), 15},
        {"invalid UTF-8 after a long plain run", QByteArray("<r><a>plain text, plain text</a><b>\xE9</b></r>"), 35},
        {"invalid UTF-8 after good sequences", QByteArray("<r>\xC3\xA9\xE2\x82\xAC 12345678 \xF0\x9F\x98\x80 \xFF</r>"),
         23},
        {"overlong UTF-8", QByteArray("<r>\xC0\xAF</r>"), 3},
        {"UTF-8 surrogate", QByteArray("<r>\xED\xA0\x80</r>"), 3},
        {"UTF-8 cut at the end", QByteArray("<r/>\xE2\x82"), 4},
        {"unknown encoding", QByteArray("<?xml version='1.0' encoding='windows-1250'?><r/>"), -1},
        {"binary", QByteArray("\x00\x01\x02\x03\x89PNG\r\n", 10), -1},
        {"two roots", QByteArray("<a/><b>"), -1},
    };
    for (const Case& c : cases) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? ", in place" : ""));
            pugi::xml_document doc;
            // The document starts out filled, so finding it empty afterwards proves that the
            // failed load cleared the earlier content.
            BuildSample(doc);
            // The in-place load works on the buffer it is handed, so each round gets its own copy
            // of the case's bytes.
            QByteArray data = c.data;
            const TXmlLoadResult result = inPlace ? XmlLoadInPlace(doc, data) : XmlLoadFromBytes(doc, data);
            EXPECT_FALSE(result);
            EXPECT_FALSE(result.Error.isEmpty());
            if (c.offset >= 0) {
                EXPECT_EQ(result.Offset, c.offset) << result.Error.toStdString();
            }
            EXPECT_FALSE(doc.first_child());
        }
    }
}

// Parsing the bytes where they are reads every document as a copying load does, and refuses the same ones.
TEST(XmlDocTest, InPlaceLoadReadsAndRefusesAsTheCopyingLoad)
{
    QString utf16Text = QStringLiteral("<r a=\"\u0151\">\u0171</r>");
    QByteArray utf16(reinterpret_cast<const char*>(utf16Text.utf16()), utf16Text.size() * 2);
    utf16.prepend("\xFF\xFE");
    // Both outcomes are covered: the sample, a byte order mark with references, two other
    // encodings and a DOCTYPE without entities, then declared entities, an unknown encoding and a
    // missing end tag.
    const QByteArray inputs[] = {
        SampleIndented,
        QByteArray("\xEF\xBB\xBF<r a=\"&lt;1&#13;&#10;\">x&amp;y&#13;\r\nz</r>"),
        QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE9t\xE9</r>"),
        utf16,
        QByteArray("<!DOCTYPE r><r><![CDATA[a<b]]> </r>"),
        QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"),
        QByteArray("<?xml version='1.0' encoding='windows-1250'?><r/>"),
        QByteArray("<r><a>1</a>"),
    };
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        pugi::xml_document copied, inPlace;
        const TXmlLoadResult expected = XmlLoadFromBytes(copied, input);
        // Declared outside the call so that it is still alive when the tree is printed below; a
        // tree parsed in place may refer to these bytes.
        QByteArray buffer = input;
        const TXmlLoadResult result = XmlLoadInPlace(inPlace, buffer);
        EXPECT_EQ(result.Ok, expected.Ok);
        EXPECT_EQ(result.Error, expected.Error);
        EXPECT_EQ(result.Offset, expected.Offset);
        // Compares the trees through their raw print. For a refused input both documents are
        // empty, so this line holds there too.
        EXPECT_EQ(XmlSaveToBytes(inPlace, TXmlFormat::Raw), XmlSaveToBytes(copied, TXmlFormat::Raw));
    }
}

TEST(XmlDocTest, HostileDocumentsAreRefusedOrReadWithoutHarm)
{
    // Nested entities: each of the nine levels names the one below it ten times, so expanding lol9
    // would give 10^9 copies of "lol", about 3 GB, from a few hundred bytes of input.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        bomb += QStringLiteral("<!ENTITY lol%1 \"").arg(i).toUtf8();
        for (int k = 0; k < 10; ++k)
            bomb += QStringLiteral("&lol%1;").arg(i == 1 ? QString() : QString::number(i - 1)).toUtf8();
        bomb += "\">\n";
    }
    bomb += "]>\n<lolz>&lol9;</lolz>";
    // An external entity that would pull a local file into the text if it were resolved.
    const QByteArray external = "<!DOCTYPE r [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><r>&xxe;</r>";

    for (const QByteArray& data : {bomb, external}) {
        pugi::xml_document doc;
        const TXmlLoadResult result = XmlLoadFromBytes(doc, data);
        EXPECT_FALSE(result);
        // The reason is checked as well, so that a refusal for some other fault in the input does
        // not pass for this one.
        EXPECT_TRUE(result.Error.contains(QStringLiteral("entities"))) << result.Error.toStdString();
        EXPECT_FALSE(doc.first_child());
    }

    // A DOCTYPE that only names the root is harmless: accepted, and not written back.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromBytes(doc, "<!DOCTYPE r><r>&amp;</r>"));
    EXPECT_EQ(NodeText(doc.document_element()), QStringLiteral("&"));
    EXPECT_EQ(XmlSaveToBytes(doc, TXmlFormat::Raw),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><r>&amp;</r>"));

    // Very deep nesting neither overflows the stack on loading nor on freeing.
    const int depth = 200000;
    // 200000 levels of 3 + 4 bytes make 1400000 bytes. The declaration adds 38 and the shortened
    // innermost element saves 3, so the raw print is 1400035 bytes long.
    const QByteArray deep = QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
    ASSERT_TRUE(XmlLoadFromBytes(doc, deep));
    // The declaration is added, and the innermost "<a></a>" is written "<a/>".
    EXPECT_EQ(XmlSaveToBytes(doc, TXmlFormat::Raw).size(), deep.size() + 38 - 3);
    // Frees the deep tree here, inside the test, so that trouble in freeing shows up at this
    // point.
    doc.reset();
}

TEST(XmlDocTest, FilesAndDevices)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sample.xml"));
    pugi::xml_document doc;
    BuildSample(doc);
    QString error;
    ASSERT_TRUE(XmlSaveToFile(doc, path, &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray(SampleIndented));

    pugi::xml_document loaded;
    ASSERT_TRUE(XmlLoadFromFile(loaded, path));
    EXPECT_EQ(XmlSaveToBytes(loaded), QByteArray(SampleIndented));

    // A file that does not exist, a folder, an empty file, a damaged file: refused, naming the file.
    QFile(dir.filePath(QStringLiteral("empty.xml"))).open(QIODevice::WriteOnly);
    QFile damaged(dir.filePath(QStringLiteral("damaged.xml")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The first 100 bytes end inside the Title text, just after the 5, which leaves three elements
    // open.
    damaged.write(QByteArray(SampleIndented).left(100));
    // Closing flushes the written bytes, so the load below sees them.
    damaged.close();
    // The empty name stands for the folder itself and a name with a leading slash is taken as an
    // absolute path. /dev/zero never ends, so it has to be refused rather than read to its end.
    for (const char* name : {"missing.xml", "", "empty.xml", "damaged.xml", "/dev/zero"}) {
        SCOPED_TRACE(name);
        const QString file = name[0] == '/' ? QString::fromLatin1(name)
                             : name[0]      ? dir.filePath(QString::fromLatin1(name))
                                            : dir.path();
        const TXmlLoadResult result = XmlLoadFromFile(loaded, file);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.Error.contains(file)) << result.Error.toStdString();
        // The first round starts with the sample still loaded from above, so it also shows that a
        // refused file clears the document.
        EXPECT_FALSE(loaded.first_child());
    }

    // A save that cannot happen leaves the old file alone.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("taken/sub")));
    // The target is a folder that has a subfolder in it, so no file can take its place.
    EXPECT_FALSE(XmlSaveToFile(doc, dir.filePath(QStringLiteral("taken")), &error));
    EXPECT_FALSE(error.isEmpty());

    QByteArray bytes = "skipped<r>1</r>";
    QBuffer buffer(&bytes);
    EXPECT_FALSE(XmlLoadFromDevice(loaded, buffer)); // not open
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    // "skipped" is 7 bytes long, so reading begins at "<r>". Read from the start, the input would
    // have text before its root.
    buffer.seek(7); // reads from the current position
    ASSERT_TRUE(XmlLoadFromDevice(loaded, buffer));
    EXPECT_EQ(NodeText(loaded.document_element()), QStringLiteral("1"));
}

TEST(XmlDocTest, NodeHelpers)
{
    pugi::xml_document doc;
    // The nodes are chosen for the lookups below: two elements named Item, one that differs only
    // in case, and a processing instruction whose name no element shares.
    ASSERT_TRUE(XmlLoadFromString(doc, QStringLiteral("<r>text<?pi x?><Item/><item>b</item><Item>c</Item>"
                                                      "<e/><t>x</t><cd><![CDATA[y]]></cd><two>a<b/></two></r>")));
    const pugi::xml_node r = doc.document_element();

    // Exact, case-sensitive, elements only.
    EXPECT_EQ(ChildByName(r, QStringLiteral("Item")), r.child("Item"));
    EXPECT_EQ(NodeText(ChildByName(r, QStringLiteral("item"))), QStringLiteral("b"));
    EXPECT_FALSE(ChildByName(r, QStringLiteral("ITEM")));
    EXPECT_FALSE(ChildByName(r, QStringLiteral("pi")));
    EXPECT_FALSE(ChildByName(pugi::xml_node(), QStringLiteral("Item")));

    struct Case
    {
        pugi::xml_node node;
        bool isText;
    };
    // The rule these cases fix: an element whose content is a text or a CDATA section counts. An
    // empty element, mixed content, a text node itself and a null node do not.
    const Case cases[] = {{r.child("e"), false},
                          {r.child("t"), true},
                          {r.child("cd"), true},
                          {r.child("two"), false},
                          {r.child("t").first_child(), false},
                          {pugi::xml_node(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node.name());
        EXPECT_EQ(IsTextElement(c.node), c.isText);
    }
    EXPECT_EQ(NodeText(r.child("cd")), QStringLiteral("y"));
    EXPECT_EQ(NodeText(r.child("t").first_child()), QStringLiteral("x"));
    EXPECT_EQ(NodeText(r.child("e")), QString());

    // The empty element gets a text child by this call, which turns it into a text element.
    EXPECT_TRUE(SetNodeText(r.child("e"), QStringLiteral("új")));
    EXPECT_TRUE(IsTextElement(r.child("e")));
    EXPECT_TRUE(SetNodeText(r.child("t"), QStringLiteral("z")));
    EXPECT_EQ(NodeText(r.child("t")), QStringLiteral("z"));
    // Setting text works on elements; a text node or a null node is refused with false.
    EXPECT_FALSE(SetNodeText(r.child("t").first_child(), QStringLiteral("no")));
    EXPECT_FALSE(SetNodeText(pugi::xml_node(), QStringLiteral("no")));

    // Attributes: an update stays in place, a new one goes last.
    pugi::xml_node e = r.child("e");
    ASSERT_TRUE(SetAttributeText(e, QStringLiteral("A"), QStringLiteral("1")));
    ASSERT_TRUE(SetAttributeText(e, QStringLiteral("B"), QStringLiteral("2")));
    // Set after B was added, so the print below with A still first shows that the value was
    // replaced where it stood.
    ASSERT_TRUE(SetAttributeText(e, QStringLiteral("A"), QStringLiteral("ő")));
    EXPECT_EQ(XmlNodeToBytes(e, TXmlFormat::Raw), QByteArray("<e A=\"ő\" B=\"2\">új</e>"));
    EXPECT_TRUE(HasAttribute(e, QStringLiteral("B")));
    EXPECT_FALSE(HasAttribute(e, QStringLiteral("b")));
    EXPECT_EQ(AttributeText(e, QStringLiteral("missing"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(AttributeText(e, QStringLiteral("A"), QStringLiteral("def")), QStringLiteral("ő"));
    // The setters and appenders report failure through a false or null result for a null node, an
    // empty name or a parent that is a text node.
    EXPECT_FALSE(SetAttributeText(pugi::xml_node(), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_FALSE(SetAttributeText(e, QString(), QStringLiteral("1")));
    EXPECT_FALSE(SetAttributeText(r.child("t").first_child(), QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_FALSE(AppendChildElement(pugi::xml_node(), QStringLiteral("x")));
    EXPECT_FALSE(AppendChildElement(r, QString()));
    EXPECT_FALSE(AppendTextElement(r.child("t").first_child(), QStringLiteral("x"), QStringLiteral("y")));

    // A null C string becomes an empty QString, and characters beyond ASCII survive the way to
    // pugi's UTF-8 and back.
    EXPECT_EQ(FromPugi(nullptr), QString());
    EXPECT_EQ(FromPugi(ToPugi(QStringLiteral("Ő≤€")).c_str()), QStringLiteral("Ő≤€"));
}
