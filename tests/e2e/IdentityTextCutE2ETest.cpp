// An identity text longer than the device keeps, typed into an LN330's programming window: it is cut to what the
// device keeps and the window's line says so, on the Advanced identity page and on the Basic one; "Send" writes the
// text as the field shows it.
#include "FamilyWindowE2ETest.h"

#include "progwindows/HARTGenericProfilePrgWindowForms.h"
#include "support/QStringPrinter.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

class IdentityTextCutE2ETest : public TFamilyWindowE2ETest
{
protected:
    void SetUp() override { StartFamily("ln330", 0x000331); }

    // The tag field of the Basic identity page (Basic) or of the Advanced one, in the view that shows it.
    QLineEdit* TagField(bool Basic)
    {
        auto* profile = dynamic_cast<THARTGenericProfilePrgWForm*>(Window);
        EXPECT_NE(profile, nullptr);
        if (!profile)
            return nullptr;
        if (profile->BasicAdvancedMode() != Basic)
            Click(profile->ProfileModeSwitchButton());
        EXPECT_EQ(profile->BasicAdvancedMode(), Basic);
        for (QLineEdit* edit : Window->findChildren<QLineEdit*>(QStringLiteral("TagEdit"))) {
            bool inBasic = false;
            for (QWidget* up = edit; up && !inBasic; up = up->parentWidget())
                inBasic = up->objectName() == QLatin1String("DevIDAndInfo_Frm");
            if (inBasic == Basic)
                return edit;
        }
        return nullptr;
    }
};

TEST_F(IdentityTextCutE2ETest, ATagLongerThanTheDeviceKeepsIsCutWithAWord)
{
    InWindow([&] {
        for (const bool basic : {false, true}) {
            SCOPED_TRACE(basic ? "Basic" : "Advanced");
            QLineEdit* tag = TagField(basic);
            ASSERT_NE(tag, nullptr);
            ShowPageOf(tag);
            Window->OutcomeLine()->clear();
            TypeOver(tag, basic ? QStringLiteral("BASICTAGTOOLONGBYFAR") : QStringLiteral("ADVANCEDTAGTOOLONG"));
            EXPECT_EQ(tag->text(), basic ? QStringLiteral("BASICTAG") : QStringLiteral("ADVANCED"));
            EXPECT_EQ(Window->OutcomeLine()->text(), QStringLiteral("Tag takes at most 8 characters: the text was "
                                                                    "cut to them."));
        }
        Dialogs.AnswerMessage(mrYes);
        Click(Window->findChild<QAbstractButton*>(QStringLiteral("MentesGomb")));
        QString held;
        WithSims([&] { held = Sim->Identity().Tag.trimmed(); });
        EXPECT_EQ(held, QStringLiteral("BASICTAG"));
    });
}

} // namespace
