// The language sweep's comparison of the languages: a window shown in English and again in German, each label
// with the text that language gives it; the texts the same in both at the same label are left over, unless
// nothing in them could be translated.
#include "tests/support/LanguageCross.h"
#include "tests/support/LanguageSweep.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLabel>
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
};

} // namespace

TEST(LanguageCross, ATextTheSameInEnglishAndGermanAtOnePlaceIsLeftOverUnlessNothingInItIsTranslated)
{
    TLanguageSweep sweep{QStringLiteral(TAROX_SOURCE_DIR "/resources/translations")};
    TLanguageCross cross({{"de", "Status", "German word"}}, {QStringLiteral("cuft/min")});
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
    window->resize(600, 600);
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
    // The counts name every line left over (a label's text counts once more as what the window draws).
    EXPECT_TRUE(cross.Counts().startsWith(QStringLiteral("de ")));
    EXPECT_TRUE(cross.Counts().contains(QStringLiteral(" compared, %1 left over").arg(leftOver.size())))
        << cross.Counts().toStdString();
}
