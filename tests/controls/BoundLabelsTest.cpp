/*
 * Exercises a caption label, a unit label and a state picture, each created on a small named
 * panel. The tests call setters and then look at two things: what the control reports or paints
 * afterwards, and how often OnSettingsChanged was called. The calls in a test build on each other,
 * so an expectation often depends on values set several steps earlier.
 */
#include "controls/MyBoundLabel.h"
#include "controls/MyStateImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class TPanel : public TControlEx<QWidget>
{
public:
    // A new caption label takes its first text from this name, which is why the first test expects
    // "Level".
    TPanel() : TControlEx<QWidget>(nullptr) { SetName(QStringLiteral("Level")); }
};

QPixmap Filled(int aWidth, int aHeight, Qt::GlobalColor aColour)
{
    QPixmap pixmap(aWidth, aHeight);
    pixmap.fill(aColour);
    return pixmap;
}

} // namespace

TEST(BoundLabelsTest, TheCaptionLabelAndItsSettings)
{
    auto panel = CreateOwned<TPanel>();
    auto* caption = Create<TCaptionLabel>(panel.get(), panel.get());
    EXPECT_EQ(caption->Name(), QStringLiteral("SubLabel"));
    EXPECT_TRUE(caption->IsSubComponent());
    EXPECT_EQ(caption->Caption(), QStringLiteral("Level"));
    EXPECT_EQ(caption->width(), 80);
    int told = 0;
    caption->OnSettingsChanged = [&](TObject*) { ++told; };

    caption->SetSpace(5);
    caption->SetSpace(5);
    caption->SetCaption(QStringLiteral("Height"));
    // Three calls give two notices: the second SetSpace(5) sets the value already there and stays
    // silent.
    EXPECT_EQ(told, 2);
    // The item's caption in use: the published caption is ignored; the composite still writes it.
    caption->SetUsedParamItemCaption(true);
    caption->SetCaption(QStringLiteral("ignored"));
    EXPECT_EQ(caption->Caption(), QStringLiteral("Height"));
    // The qualified name picks the base class setter, so the text arrives although the label's own
    // SetCaption now drops it.
    caption->TCaptionLabelCustom::SetCaption(QStringLiteral("From the item"));
    EXPECT_EQ(caption->Caption(), QStringLiteral("From the item"));

    // The float position counts only while floating.
    caption->SetLeft(12);
    told = 0;
    // Not floating yet, so 40 is dropped without a notice and FloatLeft answers with the actual
    // left edge, 12.
    caption->SetFloatLeft(40);
    EXPECT_EQ(caption->FloatLeft(), 12);
    EXPECT_EQ(told, 0);
    caption->SetPosition(blpFloat);
    caption->SetFloatLeft(40);
    EXPECT_EQ(caption->x(), 40);
    EXPECT_EQ(caption->FloatLeft(), 40);

    // A forced disabled state holds when the composite enables its parts.
    caption->SetForcedEnabledState(false);
    EXPECT_TRUE(caption->isEnabled());
    caption->SetForcedEnabledPropertyOn(true);
    EXPECT_FALSE(caption->isEnabled());
    // Switching the panel off and on passes the enabled state down to its children, and the forced
    // state has to outlast that.
    panel->setEnabled(false);
    panel->setEnabled(true);
    EXPECT_FALSE(caption->isEnabled());

    auto* other = Create<TCaptionLabel>(panel.get(), panel.get());
    other->Assign(caption);
    EXPECT_EQ(other->Space(), 5);
    EXPECT_EQ(other->Position(), blpFloat);
    // The 40 can only come back if the floating position was copied too, since FloatLeft otherwise
    // gives the label's own left edge.
    EXPECT_EQ(other->FloatLeft(), 40);
    EXPECT_FALSE(other->isEnabled());
}

TEST(BoundLabelsTest, TheUnitLabelFitsItsBoldText)
{
    auto panel = CreateOwned<TPanel>();
    auto* unit = Create<TUnitLabel>(panel.get(), panel.get());
    EXPECT_TRUE(unit->AutoSize());
    EXPECT_TRUE(unit->font().bold());
    unit->SetCaption(QStringLiteral("m"));
    const int narrow = unit->width();
    unit->SetCaption(QStringLiteral("m3/h per minute"));
    EXPECT_GT(unit->width(), narrow);
    int told = 0;
    unit->OnSettingsChanged = [&](TObject*) { ++told; };
    unit->SetWidth(50);
    EXPECT_EQ(unit->width(), 50);
    EXPECT_EQ(told, 1);
}

TEST(BoundLabelsTest, StatePicturesComeByKindAndAreClippedNotScaled)
{
    auto list = CreateOwned<TMyImageList>(nullptr);
    // The heights run from 16 to 23 and so name the index: 23 is picture 7, 17 is picture 1.
    for (int i = 0; i < 8; ++i)
        list->Add(Filled(16, 16 + i, Qt::red));
    list->SetImageIndexChanged(7);
    QPixmap picture;
    ASSERT_TRUE(list->GetIcon(tmi_Changed, picture));
    EXPECT_EQ(picture.height(), 23);
    ASSERT_TRUE(list->GetIcon(tmi_Valid, picture));
    EXPECT_EQ(picture.height(), 17);
    list->SetImageIndexInsecure(99);
    EXPECT_FALSE(list->GetIcon(tmi_Insecure, picture));
    EXPECT_FALSE(list->GetIcon(static_cast<TMyImageIndexType>(9), picture));

    auto panel = CreateOwned<TPanel>();
    auto* image = Create<TMyStateImage>(panel.get(), panel.get());
    EXPECT_EQ(image->Name(), QStringLiteral("ImageIcon"));
    EXPECT_EQ(image->size(), QSize(18, 18));
    // A 40 x 40 picture: blue in its top left 18 x 18, red beyond; the control shows only blue.
    QPixmap big = Filled(40, 40, Qt::red);
    {
        QPainter painter(&big);
        painter.fillRect(0, 0, 18, 18, Qt::blue);
    }
    image->SetPicture(big);
    const QImage shown = image->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(18, 18));
    // Scaled down, pixel 17 would come from about 38 of 40 and be red; centred, from 28 and red
    // too. Blue here means an unscaled cut from the top left corner.
    EXPECT_EQ(QColor(shown.pixel(17, 17)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(Qt::blue));

    int told = 0;
    image->OnSettingsChanged = [&](TObject*) { ++told; };
    image->SetSpace(3);
    image->SetVerticalPoz(stImgVPoz_Top);
    EXPECT_EQ(told, 1);
}
