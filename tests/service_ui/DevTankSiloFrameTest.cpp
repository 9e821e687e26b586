// The tank shape frame: the picture follows the shape code of parameter 40's digits A and B, a code without a
// picture leaves the one shown, edits go back into the parameters, and the table mode shows the notice.
#include "service/ui/DevTankSiloFrm.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MySpinEdit.h"
#include "parameters/ParameterHolderV3.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

TEST(DevTankSiloFrameTest, ThePictureAndTheParametersFollowEachOther)
{
    TOwnedPtr<TParameterHolderV3> ph = CreateOwned<TParameterHolderV3>(nullptr);
    TParameterItemsPHV3* items = ph->Parameters();
    items->AddNewParameters(40, ptype_Segmented,
                            ParamDigitBit(pDigT_SegmentA) | ParamDigitBit(pDigT_SegmentB)
                                | ParamDigitBit(pDigT_SegmentD));
    auto* p41 = dynamic_cast<TFloatParamItem*>(items->Add(ptype_Float, 41, pst_NotSegmented));
    ASSERT_NE(p41, nullptr);
    TBaseParamItem* shape = items->GetItemByParamNumberIDAndParamDigitSType(40, pdst_DigitA);
    TBaseParamItem* bottom = items->GetItemByParamNumberIDAndParamDigitSType(40, pdst_DigitB);
    TBaseParamItem* mode = items->GetItemByParamNumberIDAndParamDigitSType(40, pdst_DigitD);
    ASSERT_TRUE(shape && bottom && mode);

    TOwnedPtr<TDevTankSiloFrame> frame = CreateOwned<TDevTankSiloFrame>(nullptr);
    frame->TartalyAlakzat()->SetItems({"Vertical=1", "Horizontal=2", "Sphere=3", "Box=4", "Silo=5"});
    frame->TartalyAlakzatBValue()->SetItems({"None=-1", "Flat=0", "Cone=1", "Dish=2", "Sloped=3"});
    frame->SetParameterHolder(ph.get());

    struct TCase
    {
        const char* Name;
        int Shape;
        int Bottom;
        const char* Picture;
    };
    const TCase cases[] = {
        {"shape 4, bottom 3", 4, 3, "TartalyKep_33"},
        {"shape 5 without a bottom", 5, -1, "TartalyKep_40"},
        {"shape 2, bottom 1 has no picture: the last stays", 2, 1, "TartalyKep_40"},
        {"shape 1, bottom 2", 1, 2, "TartalyKep_02"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The user picks one drop-down after the other.
        frame->TartalyAlakzatBValue()->SetCaptionValueInInteger(c.Bottom);
        frame->TartalyAlakzatBValue()->OnSelect(frame->TartalyAlakzatBValue());
        frame->TartalyAlakzat()->SetCaptionValueInInteger(c.Shape);
        frame->TartalyAlakzat()->OnSelect(frame->TartalyAlakzat());
        EXPECT_EQ(frame->ShownPictureName(), c.Picture);
        EXPECT_FALSE(frame->TartalyAlakzatImage()->pixmap().isNull());
    }
    double value = 0;
    ASSERT_TRUE(shape->ReadValueAsDouble(value));
    EXPECT_EQ(value, 1) << "the user's choice is written into digit A";

    // The device's values come back into the controls and the picture.
    ASSERT_TRUE(shape->WriteValueAsDouble(4));
    ASSERT_TRUE(bottom->WriteValueAsDouble(1));
    EXPECT_EQ(frame->ShownPictureName(), "TartalyKep_31");
    p41->SetValue(12.5);
    EXPECT_EQ(frame->TartalyDimenzio(41)->Value(), 12.5);
    frame->TartalyDimenzio(41)->SetValue(7.25);
    EXPECT_EQ(p41->Value(), 7.25);

    // The table mode shows the notice.
    ASSERT_TRUE(mode->WriteValueAsDouble(1));
    EXPECT_TRUE(frame->VMTOnStateCheckBox()->isChecked());
    EXPECT_TRUE(frame->Top0MsgGroupBox()->isVisibleTo(frame.get()));

    ph.reset();
    EXPECT_EQ(frame->ParameterHolder(), nullptr);
}
