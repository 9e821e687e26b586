// Value limits and device-version limits of the second parameter model.
//
// A value limit item is one rule a parameter item's value must satisfy (a maximum, a minimum, both, or an
// exact value; for a floating, whole, byte or text value, optionally tied to unit codes). A version limit
// item says for which device versions the item is usable and editable. The item's two limit collections
// combine them: a value passes when any item whose check is on accepts it, and a dependence value can put
// one tagged set of items in force.
//
// Numbers that the model writes for its own use (dependence values, the XML elements "ValueLimits" and
// "ParamVersionLimits") always carry "." as decimal separator, whatever the user's number format is.
#pragma once

#include "foundation/BaseItem.h"

#include <QChar>
#include <QString>

class TBaseParamItem;
class TParamItemMaxMinEqBaseDependenceSettings;
namespace pugi {
class xml_node;
}

enum TMaxMinEqLimitValueType { mmLvT_Float, mmLvT_Integer, mmLvT_Byte, mmLvT_String };

// Number texts with a fixed decimal separator, independent of the user's number format: the general format
// with 15 significant digits ("NAN", "INF" and "-INF" for the values that are no numbers).
QString FloatToStrWithSeparator(QChar aSeparator, double aValue);
// Reads what FloatToStrWithSeparator writes (blanks around and an exponent allowed); false, with aValue
// untouched, for any other text.
bool TryStrToFloatWithSeparator(const QString& aText, double& aValue, QChar aSeparator);

// ---------------------------------------------------------------------------------------------------------
// Base of the value limit items. Every setter stores a differing value and reports the item changed; in
// equal items (EqModeOn) the two bounds and their unit codes are one value written twice.
class TBaseMaxMinEqLimitItem : public TBaseItem
{
public:
    explicit TBaseMaxMinEqLimitItem(TCollection* Collection) : TBaseItem(Collection) {}

    // Takes the item's position as NoIndex once it stands in its collection.
    void AfterConstruction() override;

    const QString& LimitCaption() const { return FLimitCaption; }
    void SetLimitCaption(const QString& Value);
    // The limit's master switch.
    bool LimitCheckOnEnabled() const { return FLimitCheckOnEnabled; }
    void SetLimitCheckOnEnabled(bool Value);
    // The bounds carry unit codes, and a value is tested in its own unit code.
    bool CheckUnitCodeOn() const { return FLimitCheckUnitCodeOn; }
    void SetCheckUnitCodeOn(bool Value);
    // A value of another unit code is converted before the test (through the owner item's converter).
    bool AutoConvertAtUnitCodeOn() const { return FAutoConvertAtUnitCodeOn; }
    void SetAutoConvertAtUnitCodeOn(bool Value);
    TMaxMinEqLimitValueType ValueType() const { return FMaxMinEqType; }
    // The result of the last test.
    bool IsValueCheckOkAtLast() const { return FIsValueCheckOkAtLast; }

    bool MaxValueCheckOn() const { return FMaxValueCheckOn; }
    void SetMaxValueCheckOn(bool Value);
    Byte MaxValueUnitCode() const { return FMaxValueUnitCode; }
    void SetMaxValueUnitCode(Byte Value);
    bool MinValueCheckOn() const { return FMinValueCheckOn; }
    void SetMinValueCheckOn(bool Value);
    Byte MinValueUnitCode() const { return FMinValueUnitCode; }
    void SetMinValueUnitCode(Byte Value);
    bool EqModeOn() const { return FEqModeOn; }

    // The position the item had in its collection when it was made (or what a reader gave it).
    Integer NoIndex() const { return FNoIndex; }
    void SetNoIndex(Integer Value);

    // The item belongs to the set chosen by the dependence value below (see the collection).
    bool DependenceModeEnabled() const { return FDependenceModeEnabled; }
    void SetDependenceModeEnabled(bool Value);
    double DependenceValueInFloat() const { return FDependenceValueInFloat; }
    // Numeric items store the number and its "." text; text items ignore it.
    void SetDependenceValueInFloat(double Value);
    // Text items: the stored text. Numeric items: the number written with ".".
    QString DependenceValueInStr() const;
    // Text items store the text and its number (-1 when it is none); numeric items take the text only when
    // it is a number written with ".".
    void SetDependenceValueInStr(const QString& Value);

    // LimitCheckOnEnabled and at least one bound's check.
    bool LimitCheckOn() const { return FLimitCheckOnEnabled && (FMaxValueCheckOn || FMinValueCheckOn); }
    // Equal items only: switches both checks; a value equal to LimitCheckOn changes nothing.
    void SetLimitCheckOn(bool Value);

    // "LimitItem_03_caption", or "LimitItem_03" without a caption.
    QString GetDisplayName() const override;
    // Into another value limit item: every setting and, between items of one kind, the bounds.
    void AssignTo(TPersistent* Dest) override;

protected:
    friend class TBaseMaxMinEqLimitItems;

    void SetIsValueCheckOkAtLast(bool Value) { FIsValueCheckOkAtLast = Value; }
    // Copies the bounds into an item of the same kind.
    virtual void AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const {}

    QString FLimitCaption;
    bool FLimitCheckOnEnabled = true;
    bool FLimitCheckUnitCodeOn = false;
    bool FAutoConvertAtUnitCodeOn = true;
    TMaxMinEqLimitValueType FMaxMinEqType = mmLvT_Float;
    bool FIsValueCheckOkAtLast = false;
    bool FMaxValueCheckOn = false;
    Byte FMaxValueUnitCode = 0;
    bool FMinValueCheckOn = false;
    Byte FMinValueUnitCode = 0;
    bool FEqModeOn = false;
    Integer FNoIndex = 0;
    bool FDependenceModeEnabled = false;
    double FDependenceValueInFloat = -1;
    QString FDependenceValueInStr = QStringLiteral("-1");
};

// A limit on a number. The bounds are Doubles whatever the kind; the typed kinds read them truncated.
class TNumTypeMaxMinLimitItem : public TBaseMaxMinEqLimitItem
{
public:
    explicit TNumTypeMaxMinLimitItem(TCollection* Collection) : TBaseMaxMinEqLimitItem(Collection) {}

    double MaxValueInFloat() const { return FMaxValue; }
    void SetMaxValueInFloat(double Value);
    double MinValueInFloat() const { return FMinValue; }
    void SetMinValueInFloat(double Value);
    // Equal items only: sets both unit codes.
    Byte EqualValueUnitCode() const { return FMaxValueUnitCode; }
    void SetEqualValueUnitCode(Byte Value);

    // Whether v, given in unit code u, passes; the result is also kept as IsValueCheckOkAtLast.
    virtual bool CheckValueInLimit(double v, Byte u);
    bool CheckValueInLimit(Single v, Byte u) { return CheckValueInLimit(static_cast<double>(v), u); }
    bool CheckValueInLimit(Integer v, Byte u) { return CheckValueInLimit(static_cast<double>(v), u); }
    bool CheckValueInLimit(Byte v, Byte u) { return CheckValueInLimit(static_cast<double>(v), u); }
    // The first value the item accepts and its unit code (written only when CheckUnitCodeOn); false for an
    // item with no check. LimitCheckOnEnabled is not consulted. The whole-number forms truncate, keeping
    // within their type's range.
    virtual bool GetFirstOkValue(double& aOkValue, Byte& aOkValueUnitCode);
    bool GetFirstOkValue(Single& aOkValue, Byte& aOkValueUnitCode);
    bool GetFirstOkValue(Integer& aOkValue, Byte& aOkValueUnitCode);
    bool GetFirstOkValue(Byte& aOkValue, Byte& aOkValueUnitCode);

    // A bound from a value in unit code u: with unit codes checked and no conversion u must be the bound's
    // code; with conversion the value is converted to it; otherwise the value is taken as it stands. False,
    // and the bound stays, when the code differs or the conversion fails.
    bool SetMaxValue(double aValue, Byte aValueUnitCode);
    bool SetMaxValue(Single aValue, Byte aValueUnitCode)
    {
        return SetMaxValue(static_cast<double>(aValue), aValueUnitCode);
    }
    bool SetMaxValue(Integer aValue, Byte aValueUnitCode)
    {
        return SetMaxValue(static_cast<double>(aValue), aValueUnitCode);
    }
    bool SetMaxValue(Byte aValue, Byte aValueUnitCode)
    {
        return SetMaxValue(static_cast<double>(aValue), aValueUnitCode);
    }
    bool SetMinValue(double aValue, Byte aValueUnitCode);
    bool SetMinValue(Single aValue, Byte aValueUnitCode)
    {
        return SetMinValue(static_cast<double>(aValue), aValueUnitCode);
    }
    bool SetMinValue(Integer aValue, Byte aValueUnitCode)
    {
        return SetMinValue(static_cast<double>(aValue), aValueUnitCode);
    }
    bool SetMinValue(Byte aValue, Byte aValueUnitCode)
    {
        return SetMinValue(static_cast<double>(aValue), aValueUnitCode);
    }

    // The value converted from one unit code to another: equal codes give it unchanged; other codes need
    // the converter of the parameter item that owns the item's collection.
    bool ConvertLimitValueByUnitCodes(double aValue, Byte aFromUnitCode, Byte aToUnitCode, double& aResult) const;

protected:
    void AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const override;
    bool SetBoundFromUnit(bool aMax, double aValue, Byte aValueUnitCode);

    double FMaxValue = 0;
    double FMinValue = 0;
};

class TCustomNumTypeMaxMinLimitItem : public TNumTypeMaxMinLimitItem
{
public:
    explicit TCustomNumTypeMaxMinLimitItem(TCollection* Collection) : TNumTypeMaxMinLimitItem(Collection) {}
};

// A whole number truncated toward zero and kept within the Integer range (0 for a value that is no number).
Integer TruncToInteger(double aValue);
// The same within 0 to 255.
Byte TruncToByte(double aValue);

class TFloatParamMaxMinLimitItem : public TCustomNumTypeMaxMinLimitItem
{
public:
    explicit TFloatParamMaxMinLimitItem(TCollection* Collection);

    using TNumTypeMaxMinLimitItem::SetMaxValue;
    using TNumTypeMaxMinLimitItem::SetMinValue;
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double Value) { SetMaxValueInFloat(Value); }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double Value) { SetMinValueInFloat(Value); }

    bool IsValueInLimit(double aValue, Byte aValueUnitCode) { return CheckValueInLimit(aValue, aValueUnitCode); }
    bool GetFirstLimitInValue(double& aOkValue, Byte& aOkValueUnitCode)
    {
        return GetFirstOkValue(aOkValue, aOkValueUnitCode);
    }
};

class TFloatParamEqualLimitItem : public TFloatParamMaxMinLimitItem
{
public:
    explicit TFloatParamEqualLimitItem(TCollection* Collection);

    double EqualValue() const { return FMaxValue; }
    void SetEqualValue(double Value) { SetMaxValueInFloat(Value); }
};

class TIntegerParamMaxMinLimitItem : public TCustomNumTypeMaxMinLimitItem
{
public:
    explicit TIntegerParamMaxMinLimitItem(TCollection* Collection);

    using TNumTypeMaxMinLimitItem::SetMaxValue;
    using TNumTypeMaxMinLimitItem::SetMinValue;
    Integer MaxValue() const { return TruncToInteger(FMaxValue); }
    void SetMaxValue(Integer Value);
    Integer MinValue() const { return TruncToInteger(FMinValue); }
    void SetMinValue(Integer Value);

    bool IsValueInLimit(Integer aValue, Byte aValueUnitCode) { return CheckValueInLimit(aValue, aValueUnitCode); }
    bool GetFirstLimitInValue(Integer& aOkValue, Byte& aOkValueUnitCode)
    {
        return GetFirstOkValue(aOkValue, aOkValueUnitCode);
    }
};

class TIntegerParamEqualLimitItem : public TIntegerParamMaxMinLimitItem
{
public:
    explicit TIntegerParamEqualLimitItem(TCollection* Collection);

    Integer EqualValue() const { return MaxValue(); }
    void SetEqualValue(Integer Value) { SetMaxValue(Value); }
};

class TByteParamMaxMinLimitItem : public TCustomNumTypeMaxMinLimitItem
{
public:
    explicit TByteParamMaxMinLimitItem(TCollection* Collection);

    using TNumTypeMaxMinLimitItem::SetMaxValue;
    using TNumTypeMaxMinLimitItem::SetMinValue;
    Byte MaxValue() const { return TruncToByte(FMaxValue); }
    void SetMaxValue(Byte Value);
    Byte MinValue() const { return TruncToByte(FMinValue); }
    void SetMinValue(Byte Value);

    bool IsValueInLimit(Byte aValue, Byte aValueUnitCode) { return CheckValueInLimit(aValue, aValueUnitCode); }
    bool GetFirstLimitInValue(Byte& aOkValue, Byte& aOkValueUnitCode)
    {
        return GetFirstOkValue(aOkValue, aOkValueUnitCode);
    }
};

class TByteParamEqualLimitItem : public TByteParamMaxMinLimitItem
{
public:
    explicit TByteParamEqualLimitItem(TCollection* Collection);

    Byte EqualValue() const { return MaxValue(); }
    void SetEqualValue(Byte Value) { SetMaxValue(Value); }
};

// A limit on the characters of a text (compared as UTF-16 code units); an empty text passes.
class TStringParamMaxMinLimitItem : public TBaseMaxMinEqLimitItem
{
public:
    explicit TStringParamMaxMinLimitItem(TCollection* Collection);

    QChar MaxValue() const { return FMaxCharValue; }
    void SetMaxValue(QChar Value);
    QChar MinValue() const { return FMinCharValue; }
    void SetMinValue(QChar Value);

    virtual bool CheckValueInLimit(const QString& aValue);
    virtual bool GetFirstOkValue(QString& aOkValue);

    bool IsValueInLimit(const QString& aValue) { return CheckValueInLimit(aValue); }
    bool GetFirstLimitInValue(QString& aOkValue) { return GetFirstOkValue(aOkValue); }

protected:
    void AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const override;

    QChar FMaxCharValue = QLatin1Char('z');
    QChar FMinCharValue = QLatin1Char('A');
};

// The text must be EqualValue exactly (letter case counts).
class TStringParamEqualLimitItem : public TStringParamMaxMinLimitItem
{
public:
    explicit TStringParamEqualLimitItem(TCollection* Collection);

    const QString& EqualValue() const { return FEqualValue; }
    void SetEqualValue(const QString& Value);

    bool CheckValueInLimit(const QString& aValue) override;
    bool GetFirstOkValue(QString& aOkValue) override;

protected:
    void AssignBoundsTo(TBaseMaxMinEqLimitItem* Dest) const override;

    QString FEqualValue;
};

// ---------------------------------------------------------------------------------------------------------
// Base of the version limit items: device versions are unsigned whole numbers (firmware 1.01 as 101).
class TBaseVersionLimitMaxMinEqItem : public TBaseItem
{
public:
    explicit TBaseVersionLimitMaxMinEqItem(TCollection* Collection) : TBaseItem(Collection) {}

    void AfterConstruction() override;

    Integer NoIndex() const { return FNoIndex; }
    void SetNoIndex(Integer Value);
    const QString& LimitCaption() const { return FLimitCaption; }
    void SetLimitCaption(const QString& Value);
    bool LimitCheckOnEnabled() const { return FLimitCheckOnEnabled; }
    void SetLimitCheckOnEnabled(bool Value);
    bool IsValueCheckOkAtLast() const { return FIsValueCheckOkAtLast; }
    bool MaxValueCheckOn() const { return FMaxValueCheckOn; }
    void SetMaxValueCheckOn(bool Value);
    bool MinValueCheckOn() const { return FMinValueCheckOn; }
    void SetMinValueCheckOn(bool Value);
    bool EqModeOn() const { return FEqModeOn; }
    // A version inside the limit makes the parameter usable (shown).
    bool Useable() const { return FVisibleOnUseable; }
    void SetUseable(bool Value);
    // A version inside the limit makes the parameter editable.
    bool Editable() const { return FEditableOn; }
    void SetEditable(bool Value);

    bool LimitCheckOn() const { return FLimitCheckOnEnabled && (FMaxValueCheckOn || FMinValueCheckOn); }
    // Equal items only: switches both checks; a value equal to LimitCheckOn changes nothing.
    void SetLimitCheckOn(bool Value);

    // "VerLItem_03_caption", or "VerLItem_03".
    QString GetDisplayName() const override;
    void AssignTo(TPersistent* Dest) override;

protected:
    friend class TBaseVersionLimitMaxMinEqItems;

    virtual void AssignBoundsTo(TBaseVersionLimitMaxMinEqItem* Dest) const {}

    Integer FNoIndex = 0;
    QString FLimitCaption;
    bool FLimitCheckOnEnabled = true;
    bool FIsValueCheckOkAtLast = false;
    bool FMaxValueCheckOn = false;
    bool FMinValueCheckOn = false;
    bool FEqModeOn = false;
    bool FVisibleOnUseable = true;
    bool FEditableOn = true;
};

class TNumTypeVersionLimitMaxMinItem : public TBaseVersionLimitMaxMinEqItem
{
public:
    explicit TNumTypeVersionLimitMaxMinItem(TCollection* Collection) : TBaseVersionLimitMaxMinEqItem(Collection) {}

    Cardinal MaxValue() const { return FMaxValue; }
    // Stores the bound (both bounds in equal items); always true.
    bool SetMaxValue(Cardinal Value);
    Cardinal MinValue() const { return FMinValue; }
    bool SetMinValue(Cardinal Value);

    // Whether version n passes; kept as IsValueCheckOkAtLast.
    virtual bool CheckValueInLimit(Cardinal aValue);

protected:
    void AssignBoundsTo(TBaseVersionLimitMaxMinEqItem* Dest) const override;

    Cardinal FMaxValue = 0;
    Cardinal FMinValue = 0;
};

class TVersionLimitMaxMinItem : public TNumTypeVersionLimitMaxMinItem
{
public:
    explicit TVersionLimitMaxMinItem(TCollection* Collection) : TNumTypeVersionLimitMaxMinItem(Collection) {}

    // The version passes and the item's Useable (Editable) flag is on.
    bool IsValueInLimitUseable(Cardinal aValue) { return CheckValueInLimit(aValue) && FVisibleOnUseable; }
    bool IsValueInLimitEditable(Cardinal aValue) { return CheckValueInLimit(aValue) && FEditableOn; }
};

class TVersionLimitEqualItem : public TVersionLimitMaxMinItem
{
public:
    explicit TVersionLimitEqualItem(TCollection* Collection);

    Cardinal EqualValue() const { return FMaxValue; }
    void SetEqualValue(Cardinal Value) { SetMaxValue(Value); }
};

// ---------------------------------------------------------------------------------------------------------
// Moving a limit by another parameter item's value (the maximum, minimum and equal dependences).

// The offset of one of T's max/min/equal dependence settings in unit code u; 0 without T, without settings
// or with the offset mode off.
double GetDependenceOffsetValue(TBaseParamItem* T, TParamItemMaxMinEqBaseDependenceSettings* aSettings, Byte u);
// Sets the maximum (minimum) of T's limit number WhichLimitItem (above 0) to S's value plus T's offset, in
// S's unit code; the equal form sets T's equal limit at index 0. Text items on either side give false, and
// so does a bound that refuses the unit code. Whole-number and byte sums are exact (no wrap).
bool ApplyMaxDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T, Integer WhichLimitItem);
bool ApplyMinDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T, Integer WhichLimitItem);
bool ApplyEqDependenceToLimit(TBaseParamItem* S, TBaseParamItem* T);
// A numeric item's value as a whole number (floating values truncated, within the Integer range); -1 for
// text items, values that are no number and no item.
Integer GetValueTruncated(TBaseParamItem* aItem);

// ---------------------------------------------------------------------------------------------------------
// What the value-limit and the version-limit collections share: an owner parameter item that every addition,
// removal and change marks Modified and tells; OnChanged, which follows every change, also inside an update
// bracket, and once more at the end of the outermost bracket when anything changed; and the XML element that
// holds the items.
class TParamLimitItemsCollection : public TMyOwnedCollection
{
public:
    void BeforeDestruction() override;

    TBaseParamItem* OwnerParamItem() const { return FOwnerParamItem; }
    // Lets go of the owner item (which is going).
    void DetachOwnerParamItem() { FOwnerParamItem = nullptr; }

    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    bool DelItem(Integer Index) { return Delete(Index); }
    void DelAllItems();

    // Writes "ValueType", "ItemsCount" and "Modified" and one "Item" per item; false for a null element.
    bool AddMaxMinEqLimitItemsToXMLNode(pugi::xml_node aMaxMinEqLimitItemsXMLRoot) const;
    // Reads what the writer writes, all or nothing: the element's "ValueType" must be the collection's,
    // every "Item" child must read whole, and their number must be "ItemsCount". False, with the
    // collection unchanged, otherwise.
    bool GetMaxMinEqLimitItemsFromXMLNode(pugi::xml_node aMaxMinEqLimitItemsXMLRoot);

    TNotifyEvent OnChanged;

protected:
    // The owner counts as the owner item when it is a parameter item.
    TParamLimitItemsCollection(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass);

    // The "ValueType" of the collection's element.
    virtual Integer XmlValueType() const = 0;
    // A fresh empty collection of the same class, without owner (the reader fills it).
    virtual TParamLimitItemsCollection* CreateEmptyCopy() const = 0;
    virtual bool AddItemToXMLNode(Integer aIndex, pugi::xml_node aItemNode) const = 0;
    // Reads one "Item" into a new item, which is kept only when it was read whole.
    virtual bool GetItemFromXMLNode(pugi::xml_node aItemNode) = 0;
    // Has the owner item take the changed limits into account.
    virtual void OwnerLimitsChanged() = 0;

    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    void DoChanged() override;

    void TellOwner();

    TBaseParamItem* FOwnerParamItem = nullptr;
    bool FModified = false;
    bool FDestroying = false;
};

// ---------------------------------------------------------------------------------------------------------
// The value-limit collection of a parameter item. Every addition, removal and change marks it Modified and
// has the owner item re-check its value; OnChanged follows every change, also inside an update bracket, and
// once more at the end of the outermost bracket when anything changed.
class TBaseMaxMinEqLimitItems : public TParamLimitItemsCollection
{
public:
    // The owner counts as the owner item when it is a parameter item.
    explicit TBaseMaxMinEqLimitItems(TPersistent* AOwner);

    TMaxMinEqLimitValueType ValueType() const { return FValueType; }

    // The dependence value that puts the items tagged with it in force; -1 at start. The text collection
    // ignores the number and compares texts.
    double SelectedDependenceValueInFloat() const { return FSelectedDependenceValueInFloat; }
    void SetSelectedDependenceValueInFloat(double Value);
    QString SelectedDependenceValueInStr() const;
    void SetSelectedDependenceValueInStr(const QString& Value);

    // The last item that refused a value in the last test; -1 and null when none did.
    Integer LastNotInLimitsSelectedLimitItemIndex() const { return FLastNotInLimitsSelectedLimitItemIndex; }
    TBaseMaxMinEqLimitItem* LastNotInLimitsSelectedLimitItem() const
    {
        return GetItem(FLastNotInLimitsSelectedLimitItemIndex);
    }

    TBaseMaxMinEqLimitItem* Items(Integer Index) const { return GetItem(Index); }
    TBaseMaxMinEqLimitItem* GetItem(Integer Index) const
    {
        return static_cast<TBaseMaxMinEqLimitItem*>(TMyOwnedCollection::GetItem(Index));
    }
    TBaseMaxMinEqLimitItem* FirstItem() const { return GetItem(0); }
    TBaseMaxMinEqLimitItem* LastItem() const { return GetItem(Count() - 1); }

    // A max/min item of the collection's kind.
    virtual TBaseMaxMinEqLimitItem* Add();
    // An equal item of the collection's kind.
    virtual TBaseMaxMinEqLimitItem* AddEqual();
    TBaseMaxMinEqLimitItem* Insert(Integer Index);
    TBaseMaxMinEqLimitItem* InsertEqual(Integer Index);
    // A new item whose kind follows the other item's (value type and equal mode), copied from it; false
    // for null.
    bool AddFromOtherItem(TBaseMaxMinEqLimitItem* aOtherItem);

    bool IsAnyCheckOn() const;

    // Whether the value passes. Without dependence: when any item with its check on accepts it, or no item
    // has its check on. With dependence (the owner's value-limits dependence is on): when an item with its
    // check on that is tagged with the selected value accepts it or, failing that, an untagged one does;
    // refused when none does. An empty collection refuses nothing. The text collection compares the tags
    // as texts, the others as numbers. Numbers go to the number items, texts to the text items; an item of
    // the other kind refuses.
    bool IsValueInLimits(Byte aValueUnitCode, double aValue);
    bool IsValueInLimits(const QString& aValue);
    // The first acceptable value of the items in force (with dependence only the tagged items of the
    // selected value, compared as numbers in every collection); false when none offers one. The checks'
    // master switches are not consulted.
    bool GetFirstLimitInOkValue(double& aOkValue, Byte& aOkValueUnitCode);
    bool GetFirstLimitInOkValue(QString& aOkValue);

    // From another value-limit collection: the items, then the selection, the last refusal and Modified.
    void Assign(TPersistent* Source) override;

protected:
    // For the typed collections.
    TBaseMaxMinEqLimitItems(TPersistent* AOwner, TMaxMinEqLimitValueType aValueType);

    TBaseMaxMinEqLimitItems* CreateEmptyCopy() const override;
    Integer XmlValueType() const override { return static_cast<Integer>(FValueType); }
    bool AddItemToXMLNode(Integer aIndex, pugi::xml_node aItemNode) const override;
    bool GetItemFromXMLNode(pugi::xml_node aItemNode) override;
    // The owner item re-checks its value.
    void OwnerLimitsChanged() override;

    bool IsDependenceOn() const;
    bool ItemMatchesSelection(const TBaseMaxMinEqLimitItem* aItem, bool aCompareTexts) const;
    bool IsItemValueInLimit(TBaseMaxMinEqLimitItem* aItem, Byte aValueUnitCode, double aValue,
                            const QString* aText) const;
    bool IsValueInLimitsOf(Byte aValueUnitCode, double aValue, const QString* aText);
    // A new item of the kind of the given type and mode, in this collection.
    TBaseMaxMinEqLimitItem* AddOfKind(TMaxMinEqLimitValueType aValueType, bool aEqual);

    TMaxMinEqLimitValueType FValueType = mmLvT_Float;
    double FSelectedDependenceValueInFloat = -1;
    QString FSelectedDependenceValueInStr = QStringLiteral("-1");
    Integer FLastNotInLimitsSelectedLimitItemIndex = -1;
};

// The typed value-limit collections: their items are of their kind, and their tests take their type.
template <class TMaxMinItem, class TEqualItem, TMaxMinEqLimitValueType aType>
class TTypedParamMaxMinEqLimitItems : public TBaseMaxMinEqLimitItems
{
public:
    explicit TTypedParamMaxMinEqLimitItems(TPersistent* AOwner) : TBaseMaxMinEqLimitItems(AOwner, aType) {}

    // Null for an item of another kind.
    TMaxMinItem* Items(Integer Index) const { return GetItem(Index); }
    TMaxMinItem* GetItem(Integer Index) const
    {
        return dynamic_cast<TMaxMinItem*>(TBaseMaxMinEqLimitItems::GetItem(Index));
    }
    TMaxMinItem* FirstItem() const { return GetItem(0); }
    TMaxMinItem* LastItem() const { return GetItem(Count() - 1); }
    TMaxMinItem* LastNotInLimitsSelectedLimitItem() const { return GetItem(FLastNotInLimitsSelectedLimitItemIndex); }

    TBaseMaxMinEqLimitItem* Add() override { return Create<TMaxMinItem>(this); }
    TBaseMaxMinEqLimitItem* AddEqual() override { return Create<TEqualItem>(this); }
};

class TFloatParamMaxMinEqLimitItems
    : public TTypedParamMaxMinEqLimitItems<TFloatParamMaxMinLimitItem, TFloatParamEqualLimitItem, mmLvT_Float>
{
public:
    using TBaseMaxMinEqLimitItems::GetFirstLimitInOkValue;
    using TBaseMaxMinEqLimitItems::IsValueInLimits;
    using TTypedParamMaxMinEqLimitItems::TTypedParamMaxMinEqLimitItems;

protected:
    TBaseMaxMinEqLimitItems* CreateEmptyCopy() const override { return Create<TFloatParamMaxMinEqLimitItems>(nullptr); }
};

class TIntegerParamMaxMinEqLimitItems
    : public TTypedParamMaxMinEqLimitItems<TIntegerParamMaxMinLimitItem, TIntegerParamEqualLimitItem, mmLvT_Integer>
{
public:
    using TTypedParamMaxMinEqLimitItems::TTypedParamMaxMinEqLimitItems;

    bool IsValueInLimits(Byte aValueUnitCode, Integer aValue)
    {
        return TBaseMaxMinEqLimitItems::IsValueInLimits(aValueUnitCode, static_cast<double>(aValue));
    }
    bool GetFirstLimitInOkValue(Integer& aOkValue, Byte& aOkValueUnitCode);

protected:
    TBaseMaxMinEqLimitItems* CreateEmptyCopy() const override
    {
        return Create<TIntegerParamMaxMinEqLimitItems>(nullptr);
    }
};

class TByteParamMaxMinEqLimitItems
    : public TTypedParamMaxMinEqLimitItems<TByteParamMaxMinLimitItem, TByteParamEqualLimitItem, mmLvT_Byte>
{
public:
    using TTypedParamMaxMinEqLimitItems::TTypedParamMaxMinEqLimitItems;

    bool IsValueInLimits(Byte aValueUnitCode, Byte aValue)
    {
        return TBaseMaxMinEqLimitItems::IsValueInLimits(aValueUnitCode, static_cast<double>(aValue));
    }
    bool GetFirstLimitInOkValue(Byte& aOkValue, Byte& aOkValueUnitCode);

protected:
    TBaseMaxMinEqLimitItems* CreateEmptyCopy() const override { return Create<TByteParamMaxMinEqLimitItems>(nullptr); }
};

class TStringParamMaxMinEqLimitItems
    : public TTypedParamMaxMinEqLimitItems<TStringParamMaxMinLimitItem, TStringParamEqualLimitItem, mmLvT_String>
{
public:
    using TTypedParamMaxMinEqLimitItems::TTypedParamMaxMinEqLimitItems;

    bool IsValueInLimits(const QString& aValue) { return TBaseMaxMinEqLimitItems::IsValueInLimits(aValue); }
    bool GetFirstLimitInOkValue(QString& aOkValue) { return TBaseMaxMinEqLimitItems::GetFirstLimitInOkValue(aOkValue); }

protected:
    TBaseMaxMinEqLimitItems* CreateEmptyCopy() const override
    {
        return Create<TStringParamMaxMinEqLimitItems>(nullptr);
    }
};

// ---------------------------------------------------------------------------------------------------------
// The device-version limit collection of a parameter item: an empty collection makes the parameter usable
// and editable for every version, one whose items all have their check off for none.
class TBaseVersionLimitMaxMinEqItems : public TParamLimitItemsCollection
{
public:
    explicit TBaseVersionLimitMaxMinEqItems(TPersistent* AOwner);

    TBaseVersionLimitMaxMinEqItem* Items(Integer Index) const { return GetItem(Index); }
    TBaseVersionLimitMaxMinEqItem* GetItem(Integer Index) const
    {
        return static_cast<TBaseVersionLimitMaxMinEqItem*>(TMyOwnedCollection::GetItem(Index));
    }
    TBaseVersionLimitMaxMinEqItem* FirstItem() const { return GetItem(0); }
    TBaseVersionLimitMaxMinEqItem* LastItem() const { return GetItem(Count() - 1); }

    // An item of the collection's item class; the equal form with EqModeOn set.
    virtual TBaseVersionLimitMaxMinEqItem* Add();
    virtual TBaseVersionLimitMaxMinEqItem* AddEqual();
    TBaseVersionLimitMaxMinEqItem* Insert(Integer Index);
    TBaseVersionLimitMaxMinEqItem* InsertEqual(Integer Index);
    bool AddFromOtherItem(TBaseVersionLimitMaxMinEqItem* aOtherItem);

    bool IsAnyCheckOn() const;
    bool IsValueInLimitsUseable(Cardinal aValue);
    bool IsValueInLimitsEditable(Cardinal aValue);

    void Assign(TPersistent* Source) override;

protected:
    TBaseVersionLimitMaxMinEqItems(TPersistent* AOwner, const TMyCollectionItemClass& ItemClass);

    TBaseVersionLimitMaxMinEqItems* CreateEmptyCopy() const override;
    // Version limits carry no value type.
    Integer XmlValueType() const override { return 0; }
    bool AddItemToXMLNode(Integer aIndex, pugi::xml_node aItemNode) const override;
    bool GetItemFromXMLNode(pugi::xml_node aItemNode) override;
    // The owner item takes the changed version limits into account.
    void OwnerLimitsChanged() override;

    bool IsValueInLimitsFor(Cardinal aValue, bool aEditable);
};

class TVersionLimitMaxMinEqItems : public TBaseVersionLimitMaxMinEqItems
{
public:
    explicit TVersionLimitMaxMinEqItems(TPersistent* AOwner);

    TBaseVersionLimitMaxMinEqItem* Add() override;
    TBaseVersionLimitMaxMinEqItem* AddEqual() override;

protected:
    TBaseVersionLimitMaxMinEqItems* CreateEmptyCopy() const override
    {
        return Create<TVersionLimitMaxMinEqItems>(nullptr);
    }
};
