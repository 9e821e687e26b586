/*
 * Loads the pictures built into the program and checks them by pixel and by name. The pixel tests
 * compare images with small drawings and look at what a mask colour does to them. The name tests
 * look up single names, then scan the source tree for literal names in the load calls, so that a
 * name without a picture fails here. The scan happens at run time, so the tree under
 * TAROX_SOURCE_DIR must be present.
 */
#include "platform/ui/BitmapResources.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// Every picture name the sources load, as written in the calls.
QSet<QString> NamesLoadedInSources()
{
    // Matches a string literal as first argument, plain or in one of the usual wrappers; a name
    // passed in a variable is not found. The raw string needs its own delimiter because the
    // pattern holds a bracket followed by a quote.
    const QRegularExpression call(QString::fromLatin1(
        R"re(LoadBitmapResource(?:Image)?\(\s*(?:QStringLiteral\(\s*|QLatin1String\(\s*|u)?"([^"]+)")re"));
    QSet<QString> names;
    const QDir root(QStringLiteral(TAROX_SOURCE_DIR));
    for (const QString& dir : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Source folders carry a CMakeLists.txt; build folders a CMakeCache.txt.
        if (!root.exists(dir + QStringLiteral("/CMakeLists.txt"))
            || root.exists(dir + QStringLiteral("/CMakeCache.txt")))
            continue;
        QDirIterator it(root.filePath(dir), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = call.globalMatch(text); m.hasNext();)
                names.insert(m.next().captured(1));
        }
    }
    return names;
}

} // namespace

TEST(BitmapResourcesTest, SpinArrowsAreTheirPixelArt)
{
    struct Case
    {
        const char* name;
        QStringList rows;
    } cases[] = {
        {"MySpinUP", {"..##..", ".####.", "######", "..##..", "..##..", "..##.."}},
        {"MySpinDOWN", {"..##..", "..##..", "..##..", "######", ".####.", "..##.."}},
        {"MySpinUPPOLE", {"...#...", "..###..", ".#####.", "#######"}},
        {"MySpinDOWNPOLE", {"#######", ".#####.", "..###..", "...#..."}},
    };
    for (const Case& c : cases) {
        const QImage image = LoadBitmapResourceImage(QString::fromLatin1(c.name));
        ASSERT_FALSE(image.isNull()) << c.name;
        ASSERT_EQ(image.size(), QSize(int(c.rows.first().size()), int(c.rows.size()))) << c.name;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Row y, column x of the drawing. The width is taken from the first row, so the
                // rows of a case must be equally long.
                const bool black = c.rows[y][x] == QLatin1Char('#');
                EXPECT_EQ(image.pixelColor(x, y), black ? QColor(Qt::black) : QColor(Qt::white))
                    << c.name << " at " << x << "," << y;
            }
    }
}

TEST(BitmapResourcesTest, WhiteBecomesTransparentWhenAsked)
{
    const QImage image = LoadBitmapResource(QStringLiteral("MySpinUP"), clWhite).toImage();
    ASSERT_FALSE(image.isNull());
    // In the first row, "..##..", column 0 is white and becomes transparent, while column 2 stays
    // black.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(2, 0), QColor(Qt::black));
    EXPECT_FALSE(LoadBitmapResource(QStringLiteral("MySpinDOWN")).hasAlphaChannel());
}

TEST(BitmapResourcesTest, LookupIsByNameExactlyThenWithoutCase)
{
    EXPECT_EQ(BitmapResourcePath(QStringLiteral("MySpinUP")), QStringLiteral(":/ui/MySpinUP.png"));
    EXPECT_EQ(BitmapResourcePath(QStringLiteral("myspinup")), QStringLiteral(":/ui/MySpinUP.png"));
    const QString missing = QStringLiteral("NoSuchPicture");
    EXPECT_FALSE(BitmapResourceExists(missing));
    EXPECT_TRUE(LoadBitmapResource(missing).isNull());
}

TEST(BitmapResourcesTest, EveryPictureNameUsedInTheCodeExistsAndNamesAreUnique)
{
    const QSet<QString> used = NamesLoadedInSources();
    // Without this check a scan that found nothing would pass, as the loop below would have no
    // names to test.
    EXPECT_TRUE(used.contains(QStringLiteral("MySpinUP"))) << "the scan finds the calls";
    for (const QString& name : used)
        EXPECT_TRUE(BitmapResourceExists(name)) << name.toStdString();

    // The lookup also accepts a name in another case, so two names that differ in case alone would
    // be ambiguous.
    QSet<QString> folded;
    for (const QString& name : BitmapResourceNames()) {
        EXPECT_FALSE(folded.contains(name.toLower())) << "two pictures named " << name.toStdString();
        folded.insert(name.toLower());
    }
}
