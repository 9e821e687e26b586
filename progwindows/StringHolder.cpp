/*
 * Keeps the string tables of the programming windows and fills combo boxes from them.
 * TStringHolder changes its list between a Changing and a Changed report, while TMultiStringHolder
 * finds its lists by position or name. The fill routines turn mode, group and unit system indexes
 * into one list position, so a table's list order must match the counts the callers pass. They do
 * not block the boxes' signals, so connected slots can run during a refill.
 */
#include "progwindows/StringHolder.h"

#include "platform/ui/BitmapResources.h"

#include <QComboBox>
#include <QLabel>

// ---------------------------------------------------------------------------------------------------------
TStringHolder::TStringHolder(TComponent* AOwner) : TComponent(AOwner) {}

// Both reports are held back while the component is loading.
void TStringHolder::Changing()
{
    if (OnChanging && !(ComponentState() & csLoading))
        OnChanging(this);
}

void TStringHolder::Changed()
{
    if (OnChange && !(ComponentState() & csLoading))
        OnChange(this);
}

void TStringHolder::SetStrings(const QStringList& Value)
{
    // Strings() returns a reference to this very list; without the test, clearing FStrings would
    // also empty the source.
    if (&Value == &FStrings)
        return;
    Changing();
    FStrings.clear();
    const bool sorted = FSorted;
    FSorted = false;
    for (const QString& s : Value)
        if (!sorted || FDuplicates == dupAccept || !FStrings.contains(s))
            FStrings.append(s);
    FSorted = sorted;
    if (FSorted)
        FStrings.sort();
    Changed();
}

bool TStringHolder::Add(const QString& Value)
{
    if (FSorted && FDuplicates != dupAccept && FStrings.contains(Value))
        return false;
    Changing();
    if (FSorted) {
        // The position is looked up after Changing, so a handler that alters the list cannot leave
        // a stale iterator. The binary search relies on the order made by sort().
        auto at = std::lower_bound(FStrings.begin(), FStrings.end(), Value);
        FStrings.insert(at, Value);
    } else {
        FStrings.append(Value);
    }
    Changed();
    return true;
}

void TStringHolder::Clear()
{
    if (FStrings.isEmpty())
        return;
    Changing();
    FStrings.clear();
    Changed();
}

// Turning sorting on orders the list but keeps duplicates already in it; turning it off leaves the
// order as it is.
void TStringHolder::SetSorted(bool Value)
{
    if (Value == FSorted)
        return;
    FSorted = Value;
    if (FSorted && FStrings.size() > 1) {
        Changing();
        FStrings.sort();
        Changed();
    }
}

QString TStringHolder::CommaText() const
{
    QStringList parts;
    for (const QString& s : FStrings) {
        // An empty string is quoted too, otherwise a list holding just one empty string would read
        // back as no strings.
        const bool quote = s.isEmpty() || s.contains(QLatin1Char(' ')) || s.contains(QLatin1Char(','))
                           || s.contains(QLatin1Char('"'));
        if (quote) {
            QString q = s;
            q.replace(QLatin1String("\""), QLatin1String("\"\""));
            parts << QLatin1Char('"') + q + QLatin1Char('"');
        } else {
            parts << s;
        }
    }
    return parts.join(QLatin1Char(','));
}

// Reads the format CommaText writes. The whole text is parsed first, so SetStrings applies sorting
// and duplicates with a single change report. Blanks outside quotes are kept, and a trailing comma
// adds no empty item.
void TStringHolder::SetCommaText(const QString& Value)
{
    QStringList list;
    int i = 0;
    const int n = static_cast<int>(Value.size());
    while (i < n) {
        QString item;
        if (Value[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (Value[i] == QLatin1Char('"')) {
                    // A doubled quote inside a quoted item stands for one quote character; a
                    // single one ends the item.
                    if (i + 1 < n && Value[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += Value[i++];
            }
            // Whatever follows the closing quote up to the next comma is dropped: "a"x,b gives a
            // and b.
            while (i < n && Value[i] != QLatin1Char(','))
                ++i;
        } else {
            while (i < n && Value[i] != QLatin1Char(','))
                item += Value[i++];
        }
        list << item;
        if (i < n && Value[i] == QLatin1Char(','))
            ++i;
    }
    SetStrings(list);
}

// Only the strings are taken over; Sorted, Duplicates and the event handlers of this holder stay.
void TStringHolder::Assign(TPersistent* Source)
{
    if (auto* other = dynamic_cast<TStringHolder*>(Source)) {
        SetStrings(other->FStrings);
        return;
    }
    TComponent::Assign(Source);
}

// ---------------------------------------------------------------------------------------------------------
TMultiStringHolder::TMultiStringHolder(std::initializer_list<std::pair<QString, QStringList>> Lists) : FLists(Lists) {}

// The pointer leads into the vector, so a later Add may invalidate it; use it at once.
const QStringList* TMultiStringHolder::List(int Index) const
{
    if (Index < 0 || Index >= Count())
        return nullptr;
    return &FLists[static_cast<size_t>(Index)].second;
}

QString TMultiStringHolder::Name(int Index) const
{
    if (Index < 0 || Index >= Count())
        return QString();
    return FLists[static_cast<size_t>(Index)].first;
}

// When several lists share a name, the first one is returned.
const QStringList* TMultiStringHolder::ListByName(const QString& Name) const
{
    for (const auto& list : FLists)
        if (list.first == Name)
            return &list.second;
    return nullptr;
}

bool TMultiStringHolder::SetList(int Index, const QStringList& Strings)
{
    if (Index < 0 || Index >= Count())
        return false;
    FLists[static_cast<size_t>(Index)].second = Strings;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
namespace {

void FillBox(QComboBox* Box, const QStringList* List)
{
    Box->clear();
    if (List)
        Box->addItems(*List);
}

} // namespace

void FillCascadedComboBoxes(int Index, const TMultiStringHolder* Holder, QComboBox* Box, QComboBox* SubBox)
{
    if (!Holder)
        return;
    FillBox(Box, Holder->List(0));
    Box->setCurrentIndex(Index < Box->count() ? Index : -1);
    Box->setEnabled(Box->count() != 1);
    SubBox->clear();
    const QStringList* sub = Holder->List(Index + 1);
    // Index -1 would make Index + 1 point at list 0, the first-level choices, hence the test for a
    // negative index.
    if (Index >= 0 && sub && !sub->isEmpty()) {
        SubBox->setEnabled(true);
        SubBox->addItems(*sub);
        SubBox->setCurrentIndex(0);
    } else {
        SubBox->setEnabled(false);
        SubBox->setCurrentIndex(-1);
    }
}

// ModeCount must equal the number of modes in list 0. With 3 modes, mode 1 in unit system 1 reads
// list 1 + 1 + 3 x 1 = 5: lists 1 to 3 are metric, 4 to 6 imperial.
void FillModeAndUnitComboBoxes(int ModeIndex, const TMultiStringHolder* Holder, QComboBox* ModeBox, QComboBox* UnitBox,
                               int UnitSystem, const QString& FixedText, int ModeCount, int UnitIndex)
{
    if (!Holder || UnitSystem < 0)
        return;
    FillBox(ModeBox, Holder->List(0));
    ModeBox->setCurrentIndex(ModeIndex < ModeBox->count() ? ModeIndex : -1);
    ModeBox->setEnabled(true);
    UnitBox->clear();
    // A mode index of -1 would otherwise read the unit list of another mode.
    const QStringList* units = ModeIndex >= 0 ? Holder->List(ModeIndex + 1 + ModeCount * UnitSystem) : nullptr;
    if (!units || units->isEmpty()) {
        UnitBox->setEnabled(false);
        UnitBox->setCurrentIndex(-1);
        return;
    }
    UnitBox->setEnabled(true);
    for (const QString& unit : *units) {
        // Units listed before the marker stay in the disabled box; entries after it are ignored.
        if (unit == FixedUnitMarker) {
            if (!FixedText.isEmpty())
                UnitBox->addItem(FixedText);
            UnitBox->setEnabled(false);
            break;
        }
        UnitBox->addItem(unit);
    }
    // An index past the end selects nothing, so a box holding just the fixed text shows it only
    // for UnitIndex 0 or -1.
    const int wanted = UnitIndex == -1 ? 0 : UnitIndex;
    UnitBox->setCurrentIndex(wanted < UnitBox->count() ? wanted : -1);
}

// Index must not be negative: -1 in group 0 would pick list 0.
void FillComboBoxFromListGroup(int Index, const TMultiStringHolder* Holder, QComboBox* Box, int GroupSize,
                               int GroupIndex)
{
    if (!Holder)
        return;
    Box->clear();
    const QStringList* list = Holder->List(Index + 1 + GroupSize * GroupIndex);
    if (list && !list->isEmpty()) {
        Box->addItems(*list);
        Box->setEnabled(true);
        Box->setCurrentIndex(0);
    } else {
        Box->setEnabled(false);
        Box->setCurrentIndex(-1);
    }
}

void FillComboBoxFromStringHolder(int Index, const TStringHolder* Holder, QComboBox* Box)
{
    if (!Holder)
        return;
    Box->clear();
    Box->addItems(Holder->Strings());
    Box->setCurrentIndex(Index < Box->count() ? Index : -1);
    if (Box->count() <= 1)
        Box->setEnabled(false);
}

bool LoadBitmapResourceToImage(QLabel* Image, const QString& ResourceName)
{
    if (!Image || ResourceName.isEmpty() || !BitmapResourceExists(ResourceName))
        return false;
    // The picture is loaded and tested before the label is touched, so a failed load keeps the old
    // image.
    const QPixmap picture = LoadBitmapResource(ResourceName);
    if (picture.isNull())
        return false;
    Image->setPixmap(picture);
    return true;
}

QString GetTankPictureResourceName(int Shape)
{
    if (Shape < 0 || Shape > 4)
        return QString();
    // The final 0 is added separately because "%10" would be read as placeholder number 10. Shape
    // 3 gives "TartalyKep_30".
    return QStringLiteral("TartalyKep_%1").arg(Shape) + QLatin1Char('0');
}
