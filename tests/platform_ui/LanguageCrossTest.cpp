// The language sweep's comparison of the languages: a window shown in English and again in German, each label
// with the text that language gives it; the texts the same in both at the same label are left over, unless
// nothing in them could be translated, and so is an English text holding a word of another language. A unit is
// excused only where it stands as one, a log's row only in the log.
#include "tests/support/LanguageCross.h"
#include "tests/support/LanguageSweep.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TCase
{
    const char* Label;
    const char* English;
    const char* German;
    bool LeftOver;
};

const TCase Cases[] = {
    {"Greeting", "Hello", "Hallo", false},
    // A literal that never went through the translations, which the translations therefore do not know.
    {"Planted", "Planted words", "Planted words", true},
    {"Mixed", "Level of LN330", "Level of LN330", true},
    {"Parameter", "P26", "P26", false},
    {"Model", "LN330", "LN330", false},
    {"Serial", "DSW-6C1=0", "DSW-6C1=0", false},
    {"Value", "12.5 cuft/min", "12.5 cuft/min", false},
    {"Unit", "cuft/min", "cuft/min", false},
    {"Tag", "TANK ONE", "TANK ONE", false},
    {"Date", "12 May 2018", "12 May 2018", false},
    {"SameWord", "Status", "Status", false},
    // A name counts whole, never inside a word ("May" is no part of "Maybe").
    {"Inside", "Maybe", "Maybe", true},
    // A unit's word is a unit only where it stands as one.
    {"UnitCaption", "Unit", "Unit", true},
    {"HourLabel", "Hour", "Hour", true},
    {"HourAlone", "hour", "hour", false},
    {"HourBehindANumber", "P60 3 hour", "P60 3 hour", false},
    {"HourInBrackets", "P60 [hour]", "P60 [hour]", false},
    {"HourChosen", "hour=52", "hour=52", false},
    // A text that is also a row of the log stands in the language of its moment in the log only.
    {"AlsoLogged", "Planted log row", "Planted log row", true},
    // English holding Hungarian: with its accents, and without them ("sebesség" written "sebesseg").
    {"Accented", "Specific gravity (felső közeg)", "Spezifisches Gewicht (oberes Medium)", true},
    {"Unaccented", "Szintvaltozas sebesseg", "Geschwindigkeit der Füllstandsänderung", true},
};

} // namespace

TEST(LanguageCross, ATextTheSameInEnglishAndGermanAtOnePlaceIsLeftOverUnlessNothingInItIsTranslated)
{
    TLanguageSweep sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations")};
    sweep.SetRecordLists({QStringLiteral("LogList")});
    TLanguageCross cross({{"de", "Status", "German word"}},
                         {QStringLiteral("cuft/min"), QStringLiteral("hour"), QStringLiteral("unit")});
    cross.AddOwnNames({QStringLiteral("TANK ONE"), QStringLiteral("May")});

    auto window = std::make_unique<QWidget>();
    window->setObjectName(QStringLiteral("Window"));
    auto* layout = new QVBoxLayout(window.get());
    std::vector<QLabel*> labels;
    for (const TCase& c : Cases) {
        labels.push_back(new QLabel(window.get()));
        labels.back()->setObjectName(QString::fromLatin1(c.Label));
        layout->addWidget(labels.back());
    }
    auto* log = new QTreeWidget(window.get());
    log->setObjectName(QStringLiteral("LogList"));
    new QTreeWidgetItem(log, {QStringLiteral("Planted log row")});
    layout->addWidget(log);
    window->resize(600, 800);
    window->show();
    for (const char* code : {"de", "en"}) {
        const bool english = QLatin1String(code) == QLatin1String("en");
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(QString::fromUtf8(english ? Cases[i].English : Cases[i].German));
        sweep.SetLanguage(QString::fromLatin1(code));
        sweep.Sweep(window.get());
    }

    const QStringList leftOver = cross.Compare(sweep);
    for (const TCase& c : Cases) {
        const bool found = std::any_of(leftOver.begin(), leftOver.end(), [&](const QString& Line) {
            return Line.endsWith(QStringLiteral("Window/") + QString::fromLatin1(c.Label));
        });
        EXPECT_EQ(found, c.LeftOver) << c.Label << "\n" << leftOver.join('\n').toStdString();
    }
    // The counts name every line left over, of each language.
    const QString counts = cross.Counts();
    EXPECT_TRUE(counts.startsWith(QStringLiteral("de ")) && counts.contains(QStringLiteral("; en ")))
        << counts.toStdString();
    qsizetype total = 0;
    static const QRegularExpression count(QStringLiteral(" compared, (\\d+) left over"));
    for (QRegularExpressionMatchIterator it = count.globalMatch(counts); it.hasNext();)
        total += it.next().captured(1).toInt();
    EXPECT_EQ(total, leftOver.size()) << counts.toStdString();
}
