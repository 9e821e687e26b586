#include "progwindows/PackedTextFields.h"

#include <gtest/gtest.h>

// A refused character is named so that the user finds it in what was typed: a sign that shows in quotes, one
// that does not (a control character, a blank other than the space, half of a character) by its code.
TEST(PackedTextFieldsTest, ARefusedCharacterIsNamedSoThatTheUserFindsIt)
{
    struct TCase
    {
        const char* Name;
        QString Text;
        QString Named; // empty: the text is taken
    };
    const TCase cases[] = {
        {"small letters, digits and signs", QStringLiteral("tank-01 [a]"), QString()},
        {"a sign that shows", QStringLiteral("a|b"), QStringLiteral("\"|\"")},
        {"a letter with an accent", QStringLiteral("\u00E1"), QStringLiteral("\"\u00E1\"")},
        {"delete", QStringLiteral("a") + QChar(0x7F), QStringLiteral("U+007F")},
        {"a tab", QStringLiteral("a\tb"), QStringLiteral("U+0009")},
        {"a no-break space", QStringLiteral("a\u00A0b"), QStringLiteral("U+00A0")},
        {"a character beyond the basic plane", QString::fromUcs4(U"\U0001F600"),
         QStringLiteral("\"") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\"")},
        {"half of a character", QString(QChar(0xD83D)) + QStringLiteral("a"), QStringLiteral("U+D83D")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString refusal = PackedTextRefusal(QStringLiteral("Tag"), c.Text);
        if (c.Named.isEmpty()) {
            EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
            continue;
        }
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("Tag: The device cannot hold the character ") + c.Named + "."))
            << refusal.toStdString();
    }

    // Several are named each once, in the order typed.
    EXPECT_TRUE(PackedTextRefusalReason(QStringLiteral("~a~\u20AC"))
                    .startsWith(QStringLiteral("The device cannot hold the characters \"~\", \"\u20AC\".")));
}
