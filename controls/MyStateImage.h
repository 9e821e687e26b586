// The picture parts of a composite parameter control: a picture control drawn at its own size from the top
// left corner (a larger picture is clipped), the state picture beside the value, and the image list that
// supplies the state pictures by kind.
#pragma once

#include "controls/MyControls.h"
#include "foundation/MyCollection.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

class QPaintEvent;

class TMyCustomImage : public TControlEx<QWidget>
{
public:
    // A sub-component named "ImageIcon", 18 x 18 pixels.
    TMyCustomImage(TComponent* AOwner, QWidget* Parent);

    const QPixmap& Picture() const { return FPicture; }
    // Copies the picture and repaints.
    void SetPicture(const QPixmap& Value);

protected:
    void paintEvent(QPaintEvent* Event) override;

    QPixmap FPicture;
};

enum TStateImageVertPoz { stImgVPoz_Center, stImgVPoz_Top, stImgVPoz_Bottom };

class TMyCustomStateImage : public TMyCustomImage
{
public:
    using TMyCustomImage::TMyCustomImage;

    // Gap after the picture; default 3.
    Integer Space() const { return FSpace; }
    void SetSpace(Integer Value);
    TStateImageVertPoz VerticalPoz() const { return FVerticalPoz; }
    void SetVerticalPoz(TStateImageVertPoz Value);

    TNotifyEvent OnSettingsChanged;

protected:
    virtual void DoSettingsChanged();

    Integer FSpace = 3;
    TStateImageVertPoz FVerticalPoz = stImgVPoz_Center;
};

class TMyStateImage : public TMyCustomStateImage
{
public:
    using TMyCustomStateImage::TMyCustomStateImage;
};

enum TMyImageIndexType { tmi_Empty, tmi_Valid, tmi_NotValid, tmi_Changed, tmi_Insecure };

// Pictures of one size, with the index of the picture of each state kind.
class TMyCustomImageList : public TMyComponent
{
public:
    explicit TMyCustomImageList(TComponent* AOwner) : TMyComponent(AOwner) {}

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetSize(int aWidth, int aHeight);
    int Count() const { return static_cast<int>(FImages.size()); }
    // Appends a picture; its index.
    int Add(const QPixmap& aImage);
    QPixmap Image(int aIndex) const;

    Integer ImageIndexEmpty() const { return FIndexes[tmi_Empty]; }
    void SetImageIndexEmpty(Integer Value) { FIndexes[tmi_Empty] = Value; }
    Integer ImageIndexValid() const { return FIndexes[tmi_Valid]; }
    void SetImageIndexValid(Integer Value) { FIndexes[tmi_Valid] = Value; }
    Integer ImageIndexNotValid() const { return FIndexes[tmi_NotValid]; }
    void SetImageIndexNotValid(Integer Value) { FIndexes[tmi_NotValid] = Value; }
    Integer ImageIndexChanged() const { return FIndexes[tmi_Changed]; }
    void SetImageIndexChanged(Integer Value) { FIndexes[tmi_Changed] = Value; }
    Integer ImageIndexInsecure() const { return FIndexes[tmi_Insecure]; }
    void SetImageIndexInsecure(Integer Value) { FIndexes[tmi_Insecure] = Value; }

    // The picture of the kind into Image; false (Image untouched) for an unknown kind or index.
    bool GetIcon(TMyImageIndexType ImageIndexType, QPixmap& Image) const;

private:
    int FWidth = 16;
    int FHeight = 16;
    std::vector<QPixmap> FImages;
    Integer FIndexes[5] = {0, 1, 2, 3, 4};
};

class TMyImageList : public TMyCustomImageList
{
public:
    using TMyCustomImageList::TMyCustomImageList;
};
