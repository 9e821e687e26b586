// The loop-current test frames: what each choice and button reports, and which test button stays down.
#include "service/ui/CurrentOutTesztSettingsFrames.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QToolButton>

namespace {

struct TReports
{
    std::vector<Single> Values;
    void Bind(TCurrentOutTesztSettingsFrame* Frame)
    {
        Frame->OnAramKiadChanged = [this](TObject*, Single V) { Values.push_back(V); };
    }
};

QString DownButtons(TCurrentOutTesztSettingsWButtonsFrame* Frame)
{
    QString down;
    for (int i = 0; i < 3; ++i)
        down += Frame->AramKiadGomb(i)->isChecked() ? u'1' : u'0';
    return down;
}

} // namespace

TEST(CurrentOutTesztFramesTest, TheListFrameReportsOnSelectionAndTheManualValueByItsButton)
{
    TOwnedPtr<TCurrentOutTesztSettingsFrame> frame = CreateOwned<TCurrentOutTesztSettingsFrame>(nullptr);
    TReports reports;
    reports.Bind(frame.get());
    frame->InitState();
    EXPECT_TRUE(reports.Values.empty()) << "InitState reports nothing";
    EXPECT_EQ(frame->KimenetiAramValasztoCB()->CaptionValueInInteger(), 0);
    EXPECT_FALSE(frame->TesztAramKiadGomb()->isEnabled());
    EXPECT_FALSE(frame->KimenetiAramManualValueSPE()->isEnabled());

    frame->KimenetiAramValasztoCB()->SetCaptionValueInInteger(20);
    EXPECT_EQ(reports.Values, std::vector<Single>{20.0F});
    EXPECT_TRUE(frame->TesztAramKiadGomb()->isEnabled());

    // The manual item enables the value and reports nothing until the button.
    frame->KimenetiAramValasztoCB()->SetCaptionValueInInteger(255);
    EXPECT_EQ(reports.Values.size(), 1U);
    EXPECT_TRUE(frame->KimenetiAramManualValueSPE()->isEnabled());
    frame->TesztAramKiadGomb()->click();
    ASSERT_EQ(reports.Values.size(), 2U);
    EXPECT_FLOAT_EQ(reports.Values[1], 3.9F);

    // "Off" goes out at once as 0.
    frame->KimenetiAramValasztoCB()->SetCaptionValueInInteger(0);
    EXPECT_EQ(reports.Values.back(), 0.0F);
    EXPECT_FALSE(frame->TesztAramKiadGomb()->isEnabled());
}

TEST(CurrentOutTesztFramesTest, TheButtonFrameKeepsOneTestButtonDown)
{
    TOwnedPtr<TCurrentOutTesztSettingsWButtonsFrame> frame =
        CreateOwned<TCurrentOutTesztSettingsWButtonsFrame>(nullptr);
    TReports reports;
    reports.Bind(frame.get());
    frame->InitState();
    EXPECT_TRUE(reports.Values.empty());

    frame->AramKiadGomb(1)->click();
    EXPECT_EQ(reports.Values, std::vector<Single>{12.0F});
    EXPECT_EQ(DownButtons(frame.get()), "010");
    frame->AramKiadGomb(0)->click();
    EXPECT_EQ(reports.Values.back(), 4.0F);
    EXPECT_EQ(DownButtons(frame.get()), "100");
    // A second press on the button that is down keeps it down and puts its current out again: the device
    // stays at that current.
    frame->AramKiadGomb(0)->click();
    EXPECT_EQ(DownButtons(frame.get()), "100");
    EXPECT_EQ(reports.Values, (std::vector<Single>{12.0F, 4.0F, 4.0F}));

    // The reset reports 0 and releases every test button.
    frame->AramKiadOffGomb()->click();
    EXPECT_EQ(reports.Values.back(), 0.0F);
    EXPECT_EQ(reports.Values.size(), 4U);
    EXPECT_EQ(DownButtons(frame.get()), "000");

    // A value reported while the list is on the manual item releases them too.
    frame->AramKiadGomb(2)->click();
    EXPECT_EQ(DownButtons(frame.get()), "001");
    frame->KimenetiAramValasztoCB()->SetCaptionValueInInteger(255);
    frame->KimenetiAramManualValueSPE()->SetValue(5);
    frame->TesztAramKiadGomb()->click();
    EXPECT_EQ(reports.Values.back(), 5.0F);
    EXPECT_EQ(DownButtons(frame.get()), "000");
}
