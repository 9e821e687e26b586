/*
 * Paints a picture control, tells a listener when its layout settings change, and keeps a picture
 * list that maps a state kind to a picture. A lookup takes two steps: the kind picks an entry of
 * FIndexes, and that entry picks a picture in FImages. Either step can fail, and the caller's
 * picture then stays as it was.
 */
#include "controls/MyStateImage.h"

#include "parameters/ItemChangeHelpers.h"

#include <QPainter>

TMyCustomImage::TMyCustomImage(TComponent* AOwner, QWidget* Parent) : TControlEx<QWidget>(AOwner, Parent)
{
    SetName(QStringLiteral("ImageIcon"));
    SetSubComponent(true);
    resize(18, 18);
}

void TMyCustomImage::SetPicture(const QPixmap& Value)
{
    FPicture = Value;
    update();
}

void TMyCustomImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    // At its own size from the top left corner: a larger picture is clipped by the control, never scaled.
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), FPicture);
}

void TMyCustomStateImage::DoSettingsChanged()
{
    if (OnSettingsChanged)
        OnSettingsChanged(this);
}

void TMyCustomStateImage::SetSpace(Integer Value)
{
    if (StoreIfDiffers(FSpace, Value))
        DoSettingsChanged();
}

void TMyCustomStateImage::SetVerticalPoz(TStateImageVertPoz Value)
{
    if (StoreIfDiffers(FVerticalPoz, Value))
        DoSettingsChanged();
}

void TMyCustomImageList::SetSize(int aWidth, int aHeight)
{
    FWidth = aWidth;
    FHeight = aHeight;
}

int TMyCustomImageList::Add(const QPixmap& aImage)
{
    FImages.push_back(aImage);
    return Count() - 1;
}

QPixmap TMyCustomImageList::Image(int aIndex) const
{
    return aIndex >= 0 && aIndex < Count() ? FImages[aIndex] : QPixmap();
}

bool TMyCustomImageList::GetIcon(TMyImageIndexType ImageIndexType, QPixmap& Image) const
{
    if (ImageIndexType < tmi_Empty || ImageIndexType > tmi_Insecure)
        return false;
    const Integer index = FIndexes[ImageIndexType];
    // An index may name a picture that was not added: with the default indexes and two pictures,
    // tmi_NotValid gives 2, which is not below Count(), so the result is false.
    if (index < 0 || index >= Count())
        return false;
    Image = FImages[index];
    return true;
}
