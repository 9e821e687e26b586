// The archive field check list and the "Archive Save List" dialog.
#include "trends/ui/ArchiveCheckListFrame.h"

#include "support/ScriptedDialogs.h"
#include "trends/ArchiveSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts with a frame bound to a mapping of three fields. The tests change the mapping
// or the list and check that the other side follows.
class ArchiveCheckListFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mapping = CreateOwned<TDataFieldsMapping>();
        for (const char* title : {"PV", "Current", "SV"}) {
            TMappingDataFieldsItem* item = Mapping->AddItem();
            item->SetFieldName(QString::fromLatin1(title));
            // Only "SV" begins with 'S', so the starting marks are PV:1, Current:1, SV:0.
            item->SetActive(title[0] != 'S');
        }
        Frame = CreateOwned<TArchiveCheckListFrame>(nullptr);
        // Binding comes after the fields are added, so the list has to be filled from a mapping
        // that already holds items.
        Frame->SetDataFieldsMapping(Mapping.get());
    }

    // "name:checked" per entry.
    QStringList Entries() const
    {
        // Read from the widget and not from the mapping, so a match shows that the frame has
        // updated its list.
        QStringList entries;
        for (int row = 0; row < Frame->CheckList()->count(); ++row) {
            const QListWidgetItem* entry = Frame->CheckList()->item(row);
            entries << entry->text()
                           + (entry->checkState() == Qt::Checked ? QStringLiteral(":1") : QStringLiteral(":0"));
        }
        return entries;
    }

    // Declared before Frame, so that on destruction the frame goes first, while its mapping still
    // exists.
    TOwnedPtr<TDataFieldsMapping> Mapping;
    TOwnedPtr<TArchiveCheckListFrame> Frame;
};

TEST_F(ArchiveCheckListFrameTest, FollowsTheMapping)
{
    EXPECT_EQ(Entries(), (QStringList{"PV:1", "Current:1", "SV:0"}));
    Mapping->GetItem(2)->SetActive(true);
    Mapping->GetItem(0)->SetFieldName(QStringLiteral("Level"));
    // SetActive is not called here: a new field is active by default, hence "QV:1" below.
    Mapping->AddItem()->SetFieldName(QStringLiteral("QV"));
    EXPECT_EQ(Entries(), (QStringList{"Level:1", "Current:1", "SV:1", "QV:1"}));
    // Removing "Current" moves SV from row 2 to 1 and QV from row 3 to 2, which a row number
    // remembered from before would miss.
    Mapping->DelItem(1);
    EXPECT_EQ(Entries(), (QStringList{"Level:1", "SV:1", "QV:1"}));

    // A click on a mark after a deletion still reaches its own field.
    Frame->CheckList()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(Mapping->GetItemByFieldName(QStringLiteral("SV"))->Active());
    EXPECT_TRUE(Mapping->GetItemByFieldName(QStringLiteral("QV"))->Active());

    // The mapping going first leaves an empty list behind.
    Mapping.reset();
    EXPECT_EQ(Frame->CheckList()->count(), 0);
    EXPECT_EQ(Frame->DataFieldsMapping(), nullptr);
}

TEST_F(ArchiveCheckListFrameTest, PopupCommands)
{
    // The command stays hidden until SetSeriesList supplies a source of series states.
    EXPECT_FALSE(Frame->SelectVisibleSeriesAction()->isVisible());
    Frame->SelectInvertAction()->trigger();
    EXPECT_EQ(Entries(), (QStringList{"PV:0", "Current:0", "SV:1"}));
    EXPECT_TRUE(Mapping->GetItem(2)->Active());
    Frame->SelectAllAction()->trigger();
    EXPECT_EQ(Entries(), (QStringList{"PV:1", "Current:1", "SV:1"}));
    Frame->DeselectAllAction()->trigger();
    EXPECT_FALSE(Mapping->GetItem(0)->Active());

    // TV has no field in the mapping and must add no entry. All marks are off at this point, so PV
    // and SV turn on while Current stays off.
    Frame->SetSeriesList([] {
        return std::vector<TArchiveSeriesState>{{"PV", true}, {"Current", false}, {"TV", true}, {"SV", true}};
    });
    EXPECT_TRUE(Frame->SelectVisibleSeriesAction()->isVisible());
    Frame->SelectVisibleSeriesAction()->trigger();
    EXPECT_EQ(Entries(), (QStringList{"PV:1", "Current:0", "SV:1"}));

    // Unbound, the list is empty and the mapping no longer followed.
    Frame->SetDataFieldsMapping(nullptr);
    EXPECT_EQ(Frame->CheckList()->count(), 0);
    Mapping->AddItem();
    EXPECT_EQ(Frame->CheckList()->count(), 0);
}

TEST(ArchiveListSettingsFormTest, TakesEveryKeyAndEscapeCancels)
{
    TScriptedDialogs dialogs;
    auto mapping = CreateOwned<TDataFieldsMapping>();
    mapping->AddItem()->SetFieldName(QStringLiteral("PV"));
    auto form = CreateOwned<TArchiveListSettingsForm>(nullptr);
    form->CheckListFrame()->SetDataFieldsMapping(mapping.get());

    // The callback runs while ShowModal is in progress. It returns mrNone, so the mrCancel
    // expected below comes from the plain Escape key.
    dialogs.AnswerModal([&](TCustomForm*) {
        QListWidget* list = form->CheckListFrame()->CheckList();
        EXPECT_EQ(form->focusWidget(), list);
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Space); // would tick the entry
        EXPECT_TRUE(mapping->GetItem(0)->Active());
        EXPECT_EQ(form->ModalResult(), mrNone);
        QTest::keyClick(list, Qt::Key_Escape, Qt::ShiftModifier); // not plain Escape
        EXPECT_EQ(form->ModalResult(), mrNone);
        QTest::keyClick(list, Qt::Key_Escape);
        return mrNone;
    });
    EXPECT_EQ(form->ShowModal(), mrCancel);

    dialogs.AnswerModal([&](TCustomForm*) {
        form->OkButton()->click();
        return mrNone;
    });
    // The same form is shown a second time, so the mrCancel of the first run must not carry over.
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_TRUE(dialogs.Unexpected().isEmpty());
}

} // namespace
