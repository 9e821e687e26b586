// What the bytes of a refused XML file say is wrong with it, and the look at a file's first bytes that tells a
// reader the root and the header's counts before it reads the file whole.
#include "foundation/FileProblems.h"

#include "platform/XmlDoc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include "support/QStringPrinter.h"

namespace {

const QByteArray Document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<Root>\n"
                            "  <Header>\n"
                            "    <Count>12</Count>\n"
                            "    <Text a=\"1&amp;2\">some text</Text>\n"
                            "  </Header>\n"
                            "  <Data><Item ID=\"1\" Value=\"0123456789012345678901234567890123456789\"/></Data>\n"
                            "</Root>\n";

// Parsed in place, as the big files are: the parser works in the bytes it is given.
TFileProblem ProblemOf(QByteArray Bytes)
{
    pugi::xml_document doc;
    const TXmlLoadResult result = XmlLoadInPlace(doc, Bytes);
    return result ? TFileProblem::None : XmlBytesProblem(Bytes, result);
}

} // namespace

TEST(FileProblemsTest, EveryCutOfADocumentIsCutShort)
{
    // Wherever the file ends after its first byte, in a name, an attribute, a text, a closing tag or between the
    // elements (a file cut before its first byte is empty, among the cases below).
    for (qsizetype n = 1; n < Document.indexOf("</Root>") + 6; ++n)
        EXPECT_EQ(ProblemOf(Document.left(n)), TFileProblem::CutShort) << Document.left(n).toStdString();
    EXPECT_EQ(ProblemOf(Document), TFileProblem::None);
}

TEST(FileProblemsTest, TheStartAndTheMiddleOfTheBytesTellTheOtherProblems)
{
    QByteArray mismatch = Document;
    mismatch.replace("</Header>", "</Headr>");
    QByteArray quote = Document;
    quote.replace("a=\"1", "a=1");
    QByteArray lastTag = Document;
    lastTag.replace("</Root>", "</Rot>");
    const struct
    {
        const char* What;
        QByteArray Bytes;
        TFileProblem Problem;
    } cases[] = {
        {"nothing", QByteArray(), TFileProblem::Empty},
        {"white space", " \r\n\t\n", TFileProblem::Empty},
        {"a byte-order mark and a line end", "\xEF\xBB\xBF\r\n", TFileProblem::Empty},
        {"a CSV file", "Source [mm];Output [l]\r\n1;2\r\n", TFileProblem::NotThisKind},
        {"binary", QByteArray(64, '\xff'), TFileProblem::NotThisKind},
        {"a closing tag that does not match", mismatch, TFileProblem::Damaged},
        {"an attribute without quotes", quote, TFileProblem::Damaged},
        {"the root's closing tag misspelt", lastTag, TFileProblem::Damaged},
        // The parser takes the last byte for its end mark; the bytes are as read afterwards.
        {"the same without the last line end", lastTag.trimmed(), TFileProblem::Damaged},
        {"a declaration and a comment only", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", TFileProblem::CutShort},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProblemOf(c.Bytes), c.Problem) << c.What;
}

TEST(FileProblemsTest, TheHeadGivesTheRootAndTheHeadersTexts)
{
    EXPECT_EQ(XmlHeadRootName(Document), "Root");
    EXPECT_EQ(XmlHeadRootName("\xEF\xBB\xBF<!-- a > b --><?pi x?>\n<Other/>"), "Other");
    EXPECT_EQ(XmlHeadRootName("<?xml version=\"1.0\"?>\n<Root_cut_by_the_hea"), "");
    EXPECT_EQ(XmlHeadRootName("a;b\r\n"), "");
    EXPECT_EQ(XmlHeadRootName("<?xml version=\"1.0\"?>\n< Root>"), "");

    EXPECT_EQ(XmlHeadElementText(Document, "Count"), "12");
    EXPECT_EQ(XmlHeadElementText("<Header><Count></Count>", "Count"), "");
    EXPECT_FALSE(XmlHeadElementText("<Header><Count></Count>", "Count").isNull());
    EXPECT_TRUE(XmlHeadElementText(Document.left(Document.indexOf("2</Count>")), "Count").isNull());
    EXPECT_TRUE(XmlHeadElementText(Document, "Missing").isNull());
}

TEST(FileProblemsTest, TheLineNamesTheFileAndWhatIsWrong)
{
    EXPECT_EQ(FileProblemLine("/d/a.dat", TFileProblem::CutShort),
              "The file \"/d/a.dat\" is cut short: it ends before its content does.");
    EXPECT_EQ(FileProblemLine("/d/a.dat", TFileProblem::NotThisKind, "an echo data file"),
              "The file \"/d/a.dat\" is not an echo data file.");
    EXPECT_EQ(FileProblemLine("/d/a.dat", TFileProblem::NotThisKind),
              "The file \"/d/a.dat\" is not a file of the kind expected here.");
    EXPECT_TRUE(FileProblemLine("/d/a.dat", TFileProblem::None).isEmpty());
}
