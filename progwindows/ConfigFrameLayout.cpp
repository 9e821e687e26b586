/*
 * Builds the controls of configuration forms through free functions that mostly create or set up
 * one control and hand its pointer back. A caller makes a group box, reaches its grid again
 * through GridOf, fills it with fields and labels and lines them up with Row. Texts follow the
 * language in two ways: titles, captions and lists are registered with the caller's
 * TTranslatedTexts, while the words on the measuring range picture translate themselves when Qt
 * tells them that the language changed.
 */
#include "progwindows/ConfigFrameLayout.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "platform/ui/TranslatedTexts.h"
#include "progwindows/StringHolder.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace FrameLayout {

QGroupBox* Group(QBoxLayout* Layout, const QString& Name, const QString& Title)
{
    // The box starts without a parent; Qt gives it one through Layout, at once or when Layout is
    // installed on a widget.
    auto* box = new QGroupBox(Title);
    box->setObjectName(Name);
    // Constructing the grid with box as parent installs it as the box's layout, which is where
    // GridOf finds it.
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    Layout->addWidget(box);
    return box;
}

QGroupBox* Group(QBoxLayout* Layout, const QString& Name, TTranslatedTexts& Texts, const char* Title)
{
    QGroupBox* box = Group(Layout, Name, QString());
    Texts.Set(box, &QGroupBox::setTitle, Title);
    return box;
}

QGridLayout* GridOf(QGroupBox* Box)
{
    // The cast is unchecked, so Box must carry a QGridLayout, as the boxes made by Group do.
    return static_cast<QGridLayout*>(Box->layout());
}

QComboBox* Combo(QWidget* Parent, const QString& Name, const QStringList& Items)
{
    auto* box = new QComboBox(Parent);
    box->setObjectName(Name);
    box->addItems(Items);
    // Adding items to an empty QComboBox selects the first one, so the selection is taken back
    // afterwards.
    box->setCurrentIndex(-1);
    return box;
}

QComboBox* Combo(QWidget* Parent, const QString& Name, TTranslatedTexts& Texts, std::vector<const char*> Items)
{
    QComboBox* box = Combo(Parent, Name);
    KeepItems(box, Texts, std::move(Items));
    box->setCurrentIndex(-1);
    return box;
}

void KeepItems(QComboBox* Box, TTranslatedTexts& Texts, std::vector<const char*> Items)
{
    Texts.SetList(Box, "items", std::move(Items), [Box](const QStringList& Captions) {
        // The index is read before clear(), which resets it to -1. The choice is restored by
        // position, so the captions must keep their order in each language: with index 2 chosen,
        // the third caption is chosen again.
        const int index = Box->currentIndex();
        // Clearing, filling and choosing would each emit index changes; the blocker holds them
        // until the lambda ends.
        const QSignalBlocker quiet(Box);
        Box->clear();
        Box->addItems(Captions);
        Box->setCurrentIndex(index);
    });
}

void KeepCaptionValues(TMyBaseCustomComboBox* Box, TTranslatedTexts& Texts, std::vector<const char*> Captions,
                       const QStringList& Values)
{
    // The list's own filling and choosing are no user's edit: nothing is reported and nothing written.
    Texts.SetList(Box, "items", std::move(Captions), [Box, Values](const QStringList& Texts) {
        const int index = Box->ItemIndex();
        QStringList items;
        // Caption and value are paired by position: caption "Low" with value "1" gives "Low=1".
        // Where Values is shorter than the captions, value(i) yields an empty string and the entry
        // ends at the equals sign.
        for (int i = 0; i < Texts.size(); ++i)
            items << Texts[i] + QLatin1Char('=') + Values.value(i);
        Box->SetItems(items);
        Box->SetItemIndex(index);
    });
}

TMySpinEdit* Spin(TComponent* Owner, QWidget* Parent, const QString& Name, int Decimals)
{
    auto* edit = Create<TMySpinEdit>(Owner, Parent);
    edit->setObjectName(Name);
    edit->SetAlignment(taRightJustify);
    // The sign picks the type: -1 gives an integer field, 0 a floating point field without
    // decimals, 2 one with two decimals.
    if (Decimals < 0) {
        edit->SetValueType(vtInteger);
    } else {
        edit->SetValueType(vtFloat);
        edit->SetDecimal(Byte(Decimals));
    }
    edit->setMinimumWidth(90);
    return edit;
}

TMySpinEdit* Limited(TMySpinEdit* Edit, double Min, double Max)
{
    // Both limits are in place before either check is switched on. The same field is returned, so
    // the call can be wrapped around Spin.
    Edit->SetMinValue(Min);
    Edit->SetMaxValue(Max);
    Edit->SetCheckMinValue(true);
    Edit->SetCheckMaxValue(true);
    return Edit;
}

QLabel* Label(QWidget* Parent, const QString& Text, const QString& Name)
{
    auto* label = new QLabel(Text, Parent);
    if (!Name.isEmpty())
        label->setObjectName(Name);
    return label;
}

QLabel* Label(QWidget* Parent, TTranslatedTexts& Texts, const char* Text, const QString& Name)
{
    QLabel* label = Label(Parent, QString(), Name);
    Texts.Set(label, &QLabel::setText, Text);
    return label;
}

QLabel* UnitLabel(QWidget* Parent, const QString& Name, const QString& Text)
{
    QLabel* label = Label(Parent, Text, Name);
    label->setProperty("Tag", UnitLabelTag);
    label->setMinimumWidth(40);
    return label;
}

namespace {

// A word on a picture, in the language chosen: it ends at its anchor or is centred on it, and stands on the
// picture's pixel row Middle.
class TPictureWord : public QLabel
{
public:
    // The picture label is the parent, so Anchor and Middle count in pixels from its top left
    // corner. Source is kept as a bare pointer and read again at each language change; it must
    // outlive the label, as a string literal does.
    TPictureWord(QLabel* Picture, const QString& Name, const char* Source, int Anchor, int Middle, bool EndsAtAnchor)
        : QLabel(Picture), FSource(Source), FAnchor(Anchor), FMiddle(Middle), FEndsAtAnchor(EndsAtAnchor)
    {
        setObjectName(Name);
        ShowWord();
    }

protected:
    void changeEvent(QEvent* Event) override
    {
        QLabel::changeEvent(Event);
        if (Event->type() == QEvent::LanguageChange)
            ShowWord();
    }

private:
    void ShowWord()
    {
        // The order matters: the new text decides the size hint, and the position is worked out
        // from the resulting width and height. The context must match the one in the
        // QT_TRANSLATE_NOOP marks.
        setText(QCoreApplication::translate("MeasuringRangePicture", FSource));
        resize(sizeHint());
        // With anchor 51 a word 30 pixels wide that ends there starts at 21; one 60 wide would
        // start at -9 and is held at 0. Centred on 104, a word 40 wide starts at 84.
        move(std::max(0, FEndsAtAnchor ? FAnchor - width() : FAnchor - width() / 2), FMiddle - height() / 2);
    }

    const char* FSource;
    int FAnchor;
    int FMiddle;
    bool FEndsAtAnchor;
};

} // namespace

QLabel* MeasuringRangePicture(QWidget* Parent, const QString& Name)
{
    QLabel* picture = Label(Parent, QString(), Name);
    // Pins the bitmap to the label's corner, so the words stay on their pixels even when a layout
    // makes the label larger than the picture.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoadBitmapResourceToImage(picture, QStringLiteral("Lx330MeresiTartomanyKep"));
    // Must follow the loading, since the size comes from the pixmap.
    picture->setMinimumSize(picture->pixmap().size());
    // The distance's word ends left of its line; the level's stands in the middle of the tank's fill.
    new TPictureWord(picture, QStringLiteral("DistanceCaption"), QT_TRANSLATE_NOOP("MeasuringRangePicture", "dist."),
                     51, 90, true);
    new TPictureWord(picture, QStringLiteral("LevelCaption"), QT_TRANSLATE_NOOP("MeasuringRangePicture", "Level"), 104,
                     195, false);
    return picture;
}

// The columns are fixed at 0 for the caption, 1 for the field and 2 for the unit, so rows lacking
// a caption or unit still line up with the others.
void Row(QGridLayout* Grid, int Row, QLabel* Caption, QWidget* Field, QLabel* Unit)
{
    if (Caption) {
        // The field goes by its caption in the messages about what was typed into it.
        Caption->setBuddy(Field);
        Grid->addWidget(Caption, Row, 0);
    }
    Grid->addWidget(Field, Row, 1);
    if (Unit)
        Grid->addWidget(Unit, Row, 2);
}

} // namespace FrameLayout
