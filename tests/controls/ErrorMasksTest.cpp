/*
 * Follows an error mask from an integer parameter through a holder and its 16 bit items up to a
 * check box. The fixture builds a model with three parameters, numbered 39, 50 and 51, and binds
 * the holder to 39. A click on the box goes to its bit item, from there into the holder's mask and
 * on into the parameter, so the tests read the parameter to see that a write arrived. Further
 * tests cover the mode that derives the holder's enabled state from a parameter, and the sums
 * between a bit number and its byte and bit.
 */
#include "controls/DevErrorMasksHolder.h"
#include "controls/MyErrorMasksCheckBox.h"
#include "platform/SysUtils.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

// The file's own names, apart from those of the files compiled with it.
namespace ErrorMasksTestFile {

using namespace ParameterHolderV3;

namespace {

struct ErrorMasksTest : ::testing::Test
{
    void SetUp() override
    {
        model = CreateOwned<TParameterHolderV3>(nullptr);
        TParameterItemsPHV3* items = model->Parameters();
        relayMask = static_cast<TIntegerParamItem*>(items->Add(0, ptype_Integer, 39, pst_NotSegmented));
        // 65535 has all 16 bits set, so every bit item starts out true.
        relayMask->SetValue(65535);
        ratio = static_cast<TFloatParamItem*>(items->Add(1, ptype_Float, 50, pst_NotSegmented));
        word = static_cast<TStringParamItem*>(items->Add(2, ptype_String, 51, pst_NotSegmented));
        masks = CreateOwned<TLx550ProDevErrorMasksHolder>(nullptr);
        masks->SetErrorMasksParamID(39);
        masks->SetParameterHolder(model.get());
    }

    // Declared before masks: members are destroyed in reverse order, so the holder goes before the
    // model it is bound to. The raw pointers below are valid only while the model lives.
    TOwnedPtr<TParameterHolderV3> model;
    TIntegerParamItem* relayMask = nullptr;
    TFloatParamItem* ratio = nullptr;
    TStringParamItem* word = nullptr;
    TOwnedPtr<TLx550ProDevErrorMasksHolder> masks;
};

} // namespace

TEST_F(ErrorMasksTest, TheMaskLivesInTheBoundParameter)
{
    TErrorMasksBitsItems* bits = masks->ErrorMasksBits();
    ASSERT_EQ(bits->Count(), 16);
    EXPECT_EQ(masks->ErrorMasksValue(), 65535u);
    for (Integer i = 0; i < bits->Count(); ++i)
        EXPECT_TRUE(bits->Items(i)->Value()) << i;
    TErrorMasksBitsItem* noEcho = bits->FoundItemByByteBitID(0);
    ASSERT_NE(noEcho, nullptr);
    EXPECT_EQ(noEcho->CaptionName(), QStringLiteral("No echo"));
    EXPECT_EQ(bits->FoundItemByByteBitID(15)->CaptionName(), QStringLiteral("Sensor power faliure"));
    EXPECT_EQ(bits->FoundItemByByteBitID(15)->ErrorClassID(), 2);
    noEcho->SetValue(false);
    // Clearing bit 0 takes 1 from the mask, 65535 - 1 = 65534, and reaches the parameter at once.
    EXPECT_EQ(relayMask->ValueInStr(), QStringLiteral("65534"));
    EXPECT_TRUE(noEcho->Modified());

    // The built-in list is full and locked; a free position still takes an insertion.
    EXPECT_EQ(bits->AddNewItem(2, 0, true, true, QStringLiteral("extra"), QString(), 1), nullptr);
    EXPECT_NE(bits->InsertNewItem(0, 2, 0, true, true, QStringLiteral("extra"), QString(), 1), nullptr);

    // A mask text with a fraction reads as its whole part.
    masks->SetErrorMasksParamID(50);
    // The text is built with the user's format, so its decimal separator is the one the parameter
    // is expected to read.
    ratio->SetValueInStr(FloatToStr(12.7, UserFormatSettings()));
    EXPECT_EQ(masks->ErrorMasksValue(), 12u);

    // Switching the binding off and on leaves the holder unbound until a model is set again.
    masks->SetParameterHolderUsedOn(false);
    masks->SetParameterHolderUsedOn(true);
    EXPECT_EQ(masks->ParameterHolder(), nullptr);
    EXPECT_EQ(masks->ErrorMasksParamItem(), nullptr);
    masks->SetErrorMasksValue(5);
    EXPECT_EQ(masks->ErrorMasksValue(), 5u);
}

TEST_F(ErrorMasksTest, EnabledStateFollowsTheModeParameter)
{
    TCompPHSEnabledUsedMode* mode = masks->EnabledUsedModeSettings();
    masks->SetEnabled(true);
    EXPECT_TRUE(masks->Enabled());
    mode->SetParameterNumberID(50);
    mode->SetUsedMode(tcpeUMode_UsedParamOnOffValueState);
    masks->SetParameterHolder(model.get());
    // The mode decides; a direct request is ignored.
    masks->SetEnabled(false);
    EXPECT_TRUE(masks->Enabled());

    // The mode compares the parameter with the on and off texts; before is the enabled state set
    // by hand, after the state once the mode has judged the value.
    struct Case
    {
        const char* on;
        const char* off;
        double value;
        bool before, after;
    };
    // With "1" and "0", a value of 2 matches neither and leaves the state as it was. With only the
    // off text given, any other value enables: 3 is not "0", so the holder goes on.
    const Case numeric[] = {
        {"1", "0", 1, false, true}, {"1", "0", 0, true, false}, {"1", "0", 2, true, true},
        {"1", "0", 2, false, false}, {"", "0", 3, false, true}, {"", "0", 0, true, false},
        {"0.5", "", 0.5, false, true},
    };
    for (const Case& c : numeric) {
        SCOPED_TRACE(testing::Message() << c.on << "/" << c.off << " " << c.value);
        // With the mode off SetEnabled is obeyed, which gives each case its starting state;
        // switching the mode on last makes it judge the value.
        mode->SetUsedMode(tcpeUMode_Off);
        masks->SetEnabled(c.before);
        ratio->SetValue(c.value);
        mode->SetParamOnValue(QString::fromLatin1(c.on));
        mode->SetParamOffValue(QString::fromLatin1(c.off));
        mode->SetUsedMode(tcpeUMode_UsedParamOnOffValueState);
        EXPECT_EQ(masks->Enabled(), c.after);
    }

    mode->SetUsedMode(tcpeUMode_Off);
    mode->SetParameterNumberID(51);
    mode->SetParamOnValue(QStringLiteral("ON"));
    mode->SetParamOffValue(QString());
    mode->SetUsedMode(tcpeUMode_UsedParamOnOffValueState);
    masks->SetParameterHolder(model.get());
    word->SetValue(QStringLiteral("ON"));
    EXPECT_TRUE(masks->Enabled());
    // The comparison minds upper and lower case, and with no off text a mismatch disables.
    word->SetValue(QStringLiteral("on"));
    EXPECT_FALSE(masks->Enabled());
}

TEST_F(ErrorMasksTest, BitSettingsAddressByteAndBit)
{
    auto settings = CreateOwned<TCompErrorMasksSettingsWOnlyBitsItem>(nullptr);
    EXPECT_EQ(settings->Name(), QStringLiteral("CompErrorMasksSettings"));
    struct Case
    {
        Integer bitID;
        bool byteStep;
        Integer value;
        Integer result;
    };
    // Bit 15 is byte 1, bit 7; moved to byte 0 it becomes 7. Byte 4 and bit 8 are out of range and
    // change nothing. From -1 the missing part counts as 0, so byte 2 gives 2 * 8 + 0 = 16.
    const Case cases[] = {
        {15, true, 0, 7}, {15, true, 4, 15}, {-1, true, 2, 16}, {-1, false, 3, 3}, {9, false, 8, 9}, {9, false, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitID);
        settings->SetBitID(c.bitID);
        if (c.byteStep)
            settings->SetByteIndexID(c.value);
        else
            settings->SetBitIndexIDAtByte(c.value);
        EXPECT_EQ(settings->BitID(), c.result);
    }
    settings->SetBitID(15);
    EXPECT_EQ(settings->ByteIndexID(), 1);
    EXPECT_EQ(settings->BitIndexIDAtByte(), 7);
}

TEST_F(ErrorMasksTest, CheckBoxShowsAndWritesItsBit)
{
    auto form = CreateOwned<TForm>(nullptr);
    auto* box = Create<TMyErrorMasksCheckBox>(form.get(), form.get());
    box->setGeometry(10, 10, 200, 24);
    box->CEMHSettings()->SetBitID(0);
    box->SetDevErrorMasksHolder(masks.get());
    form->Show();
    QApplication::processEvents();
    TErrorMasksBitsItem* noEcho = masks->ErrorMasksBits()->FoundItemByByteBitID(0);
    EXPECT_EQ(box->ErrorMasksBitsItem(), noEcho);
    EXPECT_TRUE(box->Checked());

    const QPoint inBox(6, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, inBox);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(relayMask->Value(), 65534);
    // The bold mark of the modified bit shows with the next refresh.
    box->RefreshFromBit();
    EXPECT_TRUE(box->font().bold());

    noEcho->SetReadOnly(true);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, inBox);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(relayMask->Value(), 65534);
    noEcho->SetReadOnly(false);

    // Saved mode: the saved bit shows and a click writes nothing.
    masks->SetSavedErrorMasksValue(1);
    // Bit 0 is set in the saved mask 1 but clear in the live 65534, so a checked box proves which
    // one is shown.
    box->CEMHSettings()->SetSavedValueModeOn(true);
    EXPECT_TRUE(box->Checked());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, inBox);
    // The click flips the tick on the box only; the live and the saved mask both keep their
    // values.
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(relayMask->Value(), 65534);
    EXPECT_EQ(masks->SavedErrorMasksValue(), 1u);

    noEcho->SetUsedOn(false);
    EXPECT_FALSE(box->isVisibleTo(form.get()));

    // A bit the holder does not have disables the box; a holder that goes is forgotten.
    box->CEMHSettings()->SetBitID(20);
    EXPECT_FALSE(box->isEnabled());
    masks.reset();
    EXPECT_EQ(box->DevErrorMasksHolder(), nullptr);
    box->RefreshFromBit();
}

} // namespace ErrorMasksTestFile
