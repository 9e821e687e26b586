/*
 * Moves TM450 settings between a file, the device's parameter list and the device. A loaded file
 * is held to the device's own entries, then to the rules that tie values to one another; after
 * that the user is asked before a new polling address is let in. The volume table travels in
 * parameters 200 to 239 and is copied to or from the driver's VMT_Table. An item's Checked tick
 * decides whether its value is taken over or sent. A normal download reads the device status first
 * and goes on from the end-of-batch event, while a quick one writes at once.
 */
#include "progwindows/QelTM450ParameterEditorForms.h"

#include "drivers/DevGeneric.h"
#include "drivers/HARTQelTM450.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "service/VMTContainer.h"
#include "ui_DeviceParameterEditorForms.h"

#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr Integer PairCountParameter = 21;
constexpr Integer PollingAddressParameter = 19;
constexpr Integer FirstTableParameter = 200;
constexpr Integer LastTableParameter = 239;
// A pair takes two parameters, the input at an even offset and the output at an odd one: 200 and
// 201 are the first pair, 238 and 239 the twentieth. This number has to stay half the count of
// parameters from 200 to 239.
constexpr int MaxTablePairs = 20;
constexpr Word TM450TypeID = 236;
constexpr Byte SetResetPasswordCommand = 137;
constexpr Byte WrongPasswordResponse = 9;

// The lengths, and the 4 and 20 mA assignments (a length, or a volume in the volume modes).
constexpr Integer LengthParameters[] = {5, 6, 7, 8, 10, 24};
constexpr Integer AssignmentParameters[] = {16, 17};

bool IsAssignment(Integer Number)
{
    return std::find(std::begin(AssignmentParameters), std::end(AssignmentParameters), Number)
           != std::end(AssignmentParameters);
}

bool IsTableParameter(Integer Number)
{
    return Number >= FirstTableParameter && Number <= LastTableParameter;
}

// Meant for a value that has already been refused; it finds the reason. A limit counts when its
// check is switched on: 70000 against a checked maximum of 60000 is pstTooHigh. A value that
// breaks neither limit, NaN among them, gives pstValueError.
TParamStatusIndexek LimitStatusOf(const TParameterItem* Device, Single Value)
{
    if (Device->MaxValueCheck() && Value > Device->MaxValue())
        return pstTooHigh;
    if (Device->MinValueCheck() && Value < Device->MinValue())
        return pstTooLow;
    return pstValueError;
}

QString ModelNameOf(const TDeviceIdentData* Info)
{
    return Info ? GetLabelingDevTypeStrByID(Info->TypeID(), Info->FactoryID()) : QString();
}

} // namespace

TDevQelTM450ParameterEditorForm::TDevQelTM450ParameterEditorForm(TComponent* AOwner, TDev_HartGeneric* ADevice,
                                                                 QWidget* Parent)
    : TDeviceParameterEditorForm(AOwner, ADevice, Parent)
{
}

void TDevQelTM450ParameterEditorForm::AfterConstruction()
{
    TDeviceParameterEditorForm::AfterConstruction();
    // A file that does not check out is refused, never offered for correction.
    SetShowFormATFoundError(false);
    TParameterSaveAndLoader* loader = ParameterSaveAndLoader();
    // The handler already on the loader is kept, because EndCheckParametersMatching calls it after
    // a good check. It has to be read before the next line replaces it, and after the base class
    // has had its turn to set it.
    FBaseEndCheck = loader->OnEndCheckParametersMatching;
    loader->OnEndCheckParametersMatching = [this](TObject*, bool SuccessedOK) {
        EndCheckParametersMatching(SuccessedOK);
    };
    loader->OnCustomParameterMatchingAfterLoad = [this](TObject*, TParameterHolder* Device, TParameterHolder* Loaded,
                                                        bool& ParametersOK) {
        CustomParameterMatchingAfterLoad(Device, Loaded, ParametersOK);
    };
    loader->OnCustomParameterMatchingBeforeApply = [this](TObject*, TParameterHolder* Device, TParameterHolder* Loaded,
                                                          bool& ParametersOK) {
        CustomParameterMatchingBeforeApply(Device, Loaded, ParametersOK);
    };
}

THART_QelTM450* TDevQelTM450ParameterEditorForm::TM450Driver() const
{
    return Device() ? dynamic_cast<THART_QelTM450*>(Device()->DeviceHARTEngine()) : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// The table in the parameters

bool TDevQelTM450ParameterEditorForm::LoadVolumeTableFromPseudoParameters()
{
    THART_QelTM450* driver = TM450Driver();
    TParameterHolder* list = ParameterHolder();
    if (!driver || !list || !driver->VMT_Table())
        return false;
    TVMTHolder* table = driver->VMT_Table();
    TParameterItems* items = list->Parameters();
    const TParameterItem* count = items->GetItemByPID(PairCountParameter);
    // A count of zero or less empties the driver's table. StartTM450Write takes the false returned
    // here as the sign to clear the device's table too.
    if (!count || count->Value() <= 0) {
        table->SetTableSize(0);
        return false;
    }
    // The count is held as a floating-point value, so it is cut to a whole number and then capped
    // at the pairs there are parameters for: 25 gives 20.
    const int pairs = std::min(int(std::trunc(count->Value())), MaxTablePairs);
    table->SetTableSize(pairs);
    const QString lengthUnit = driver->GetLengthUnit();
    const QString volumeUnit = driver->GetVolumeUnit();
    table->SetInputAndOutputDimUnit(lengthUnit, volumeUnit);
    int k = 0;
    // k moves on with i even past a skipped pair, so a row stays tied to its own parameters: the
    // third row reads 204 and 205 whatever happened to the second.
    for (int i = 0; i < pairs && i < table->TableSize(); ++i, k += 2) {
        const TParameterItem* input = items->GetItemByPID(FirstTableParameter + k);
        const TParameterItem* output = items->GetItemByPID(FirstTableParameter + 1 + k);
        if (!input || !output)
            continue;
        TVMTItem* pair = table->Items(i);
        pair->BeginUpdate();
        pair->SetInputValue(input->Value());
        pair->SetInputDimStr(lengthUnit);
        pair->SetOutputValue(output->Value());
        pair->SetOutputDimStr(volumeUnit);
        pair->SetValueOkValid(true);
        pair->SetStatus(QString());
        pair->EndUpdate();
    }
    return true;
}

Integer TDevQelTM450ParameterEditorForm::SaveToFile(const QString& aFileName)
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return 0;
    SetQuickMode(true);
    FAnyError = false;
    TParameterItems* items = list->Parameters();
    // Takes the table parameters out of use. Before the save this drops pairs left over from a
    // longer table. After the save the ticks go as well, and MarkTickedForTransfer then passes
    // these parameters over.
    const auto releaseTable = [items](bool Untick) {
        for (Integer n = FirstTableParameter; n <= LastTableParameter; ++n)
            if (TParameterItem* item = items->GetItemByPID(n)) {
                if (Untick)
                    item->SetChecked(false);
                item->SetUsed(false);
            }
    };
    releaseTable(false);
    THART_QelTM450* driver = TM450Driver();
    // The file carries the polling address the device is at.
    if (driver)
        driver->TakePollingAddressFromIdentity();
    const TParameterItem* count = items->GetItemByPID(PairCountParameter);
    if (driver && driver->VMT_Table() && count && count->Value() > 0) {
        TVMTHolder* table = driver->VMT_Table();
        int k = 0;
        // Pairs past the twentieth find no parameters.
        for (int i = 0; i < table->TableSize(); ++i) {
            TParameterItem* input = items->GetItemByPID(FirstTableParameter + k);
            TParameterItem* output = items->GetItemByPID(FirstTableParameter + 1 + k);
            if (!input || !output)
                continue;
            input->SetValue(table->Items(i)->InputValue());
            output->SetValue(table->Items(i)->OutputValue());
            // An item that is not in use fails the filter of the save. With three rows in the
            // table, 200 to 205 are in use and 206 to 239 stay out, so the file can hold six table
            // values beside a pair count of 3, as the check after loading demands.
            input->SetUsed(true);
            output->SetUsed(true);
            k += 2;
        }
    }
    FSaveFilename = aFileName;
    FSaveFileOverWrite = true;
    // This form may be destroyed while the save runs. Neither the list nor a member may be touched
    // then, so the cleanup below is left out.
    const QPointer<TDevQelTM450ParameterEditorForm> alive(this);
    // The file takes the writable settings and the table; the list's ticks and marks (what a window sends
    // next) stay as they were.
    constexpr TParamItemBesorolasTypes SavedGroups =
        ParamGroupBit(pt_Normal) | ParamGroupBit(pt_Info) | ParamGroupBit(pt_Hidden);
    const bool saved = SaveParametersToFile(list, [](const TParameterItem* Item) {
        return Item->Used() && !Item->ReadOnlyParameter() && (SavedGroups & ParamGroupBit(Item->ParamGroup())) != 0;
    });
    if (!alive)
        return 0;
    releaseTable(true);
    SetQuickMode(false);
    // A save that failed or was cancelled is no saved file.
    return saved ? 1 : 0;
}

Integer TDevQelTM450ParameterEditorForm::LoadFromFile(bool aDownloadModeOn, const QString& aFileName)
{
    const Integer result = TDeviceParameterEditorForm::LoadFromFile(aDownloadModeOn, aFileName);
    // The table follows a file that carries its pair count (a file without one leaves it as it is).
    const TParameterItem* count =
        ParameterHolder() ? ParameterHolder()->Parameters()->GetItemByPID(PairCountParameter) : nullptr;
    if (result == 1 && count && count->Checked())
        LoadVolumeTableFromPseudoParameters();
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// The file's device

void TDevQelTM450ParameterEditorForm::LoadingDeviceInfoMatching(TDeviceIdentData* Selected, TDeviceIdentData* Loaded,
                                                                bool& DevicesIsMatch)
{
    // The TM450 is sold under two manufacturer codes: a file of either is the same device's.
    if (DevicesIsMatch || !Selected || !Loaded)
        return;
    const Word factory = Selected->FactoryID();
    if ((factory == PrivateLabelFactoryID || factory == QelmaroFactoryID) && Loaded->TypeID() == TM450TypeID)
        DevicesIsMatch = true;
}

void TDevQelTM450ParameterEditorForm::LoadedDeviceInfoMismatch(TDeviceIdentData* Selected, TDeviceIdentData* Loaded,
                                                               bool& LoadingContinue)
{
    // Loading ends here in each case; the branches just choose the message. A type known to
    // IsLabelingDevTypeID is named beside the selected one, an unknown one is shown by its number,
    // and a missing loaded device appears as TypID=0.
    LoadingContinue = false;
    QString message;
    if (Loaded && IsLabelingDevTypeID(Loaded->TypeID(), Loaded->FactoryID()))
        message = Format(tr("Error when checking the device type!\r\nDoes not equal to the selected type (%s) and the "
                            "loaded (%s)!"),
                         {ModelNameOf(Selected), ModelNameOf(Loaded)});
    else
        message = Format(tr("Error when checking the device type!\r\nUnknown type! (%s, TypID=%d)"),
                         {ModelNameOf(Loaded), Integer(Loaded ? Loaded->TypeID() : 0)});
    MessageDlg(message, mtWarning, {mbOK});
}

// ---------------------------------------------------------------------------------------------------------
// The checks of a loaded file

void TDevQelTM450ParameterEditorForm::CustomParameterMatchingAfterLoad(TParameterHolder* Device,
                                                                       TParameterHolder* Loaded, bool& ParametersOK)
{
    // The check has two stages: each entry against the device's entry of the same number, then the
    // values together in CheckFileValuesAsTheWindow. A refusal clears ParametersOK but does not
    // stop the loop, so the refused values are gathered for one message.
    ParametersOK = true;
    if (!Device || !Loaded)
        return;
    TParameterSaveAndLoader* loader = ParameterSaveAndLoader();
    TParameterItems* loaded = Loaded->Parameters();
    const TParameterItems* device = Device->Parameters();
    const Integer count = loaded->Count();
    FRefusedFileValues.clear();
    FLeftOutReadOnly.clear();
    if (loader->OnStartCheckParametersMatching)
        loader->OnStartCheckParametersMatching(loader, count);
    Integer pairCount = 0;
    Integer tableValues = 0;
    // The units the file's values are in: its unit settings where it has them, else the device's.
    if (THART_QelTM450* driver = TM450Driver()) {
        // Takes the file's value whether or not it will be accepted, as no entry has been judged
        // yet. The units have to be settled before the loop, because RefuseFileValue prints them.
        const THART_QelTM450::TValueOf given = [&](int Number) -> std::optional<Single> {
            Single value = 0;
            if (loaded->GetPValue(Word(Number), value) || device->GetPValue(Word(Number), value))
                return value;
            return std::nullopt;
        };
        FLengthUnit = driver->LengthUnitOf(given);
        FAssignmentUnit = driver->AssignmentUnitOf(given);
    } else {
        FLengthUnit.clear();
        FAssignmentUnit.clear();
    }
    std::vector<TParameterItem*> deferred;
    for (Integer i = 0; i < count; ++i) {
        TParameterItem* p = loaded->GetItem(i);
        // An entry starts unticked and gets its tick when it is accepted, so one the device does
        // not know stays out without making the file bad.
        p->SetChecked(false);
        const TParameterItem* d = device->GetItemByPID(p->ParameterNumberID());
        if (d) {
            // The file's entry takes on the device's name, limits and group but keeps its own
            // value and value type, so that the two types can still be compared below.
            p->SetName(d->Name());
            p->SetDescription(d->Description());
            p->SetDefaultValue(d->DefaultValue());
            p->SetDefaultValueInStr(d->DefaultValueInStr());
            p->SetLastOkValue(d->DefaultValue());
            p->SetValueUnitDimVisible(d->ValueUnitDimVisible());
            p->SetValueDecimalNum(d->ValueDecimalNum());
            p->SetMaxValue(d->MaxValue());
            p->SetMaxValueCheck(d->MaxValueCheck());
            p->SetMinValue(d->MinValue());
            p->SetMinValueCheck(d->MinValueCheck());
            p->SetParamGroup(d->ParamGroup());
            p->SetSecurityLevel(d->SecurityLevel());
            const bool sameType = p->ValueType() == d->ValueType();
            // Hidden entries are taken as they are, ahead of the read-only and range tests. The
            // table values among them are counted, to be held against parameter 21 after the loop.
            if (d->ParamGroup() == pt_Hidden) {
                p->SetStatusIndex(pstOk);
                p->SetChecked(true);
                if (IsTableParameter(p->ParameterNumberID()))
                    ++tableValues;
            } else if (!d->IsEditableMe(UserSecurityLevel())) {
                // Read only for this user or for every user: the value stays out, the rest of the file goes in.
                p->SetStatusIndex(pstReadOnly);
                if (d->ReadOnlyParameter())
                    FLeftOutReadOnly.push_back(p->ParameterNumberID());
            } else if (LoadedValueNotANumber(p, d) || FractionForWholeNumber(p, d)) {
                p->SetStatusIndex(pstValueError);
                RefuseFileValue(p, d, pstValueError);
                ParametersOK = false;
            } else if (sameType && (p->ValueType() == t_pvalue_string || d->ThisValueIsPossibleAssignIn(p->Value()))) {
                p->SetStatusIndex(pstOk);
                p->SetChecked(true);
            } else if (sameType && IsAssignment(p->ParameterNumberID()) && std::isfinite(p->Value())) {
                // Judged by the window's own limits below: the list's fixed 60000 is no limit in any unit shown.
                p->SetStatusIndex(pstOk);
                // The tick is provisional and makes CheckFileValuesAsTheWindow use the file's
                // value for this assignment: 70000 against the list's 60000 goes through here and
                // is judged there. NaN and infinity do not get into this branch and are refused in
                // another.
                p->SetChecked(true);
                deferred.push_back(p);
            } else if (sameType) {
                p->SetStatusIndex(LimitStatusOf(d, p->Value()));
                RefuseFileValue(p, d, LimitStatusOf(d, p->Value()));
                ParametersOK = false;
            } else {
                p->SetStatusIndex(pstTypeNotMatch);
                // A value stored with another type is still taken when the device's entry accepts
                // it, and the item then gets the device's type. Its status goes on recording the
                // mismatch.
                if (d->ThisValueIsPossibleAssignIn(p->Value())) {
                    p->SetChecked(true);
                    p->SetValueType(d->ValueType());
                } else {
                    RefuseFileValue(p, d, pstTypeNotMatch);
                    ParametersOK = false;
                }
            }
            if (p->ParameterNumberID() == PairCountParameter)
                pairCount = Integer(std::trunc(p->Value()));
        }
        if (loader->OnProgressParametersMatching)
            loader->OnProgressParametersMatching(loader, count, i + 1);
    }
    // The file's table must hold as many pairs as its parameter 21 says.
    if (ParametersOK && pairCount != tableValues / 2) {
        // The integer division drops an odd value: five table values make two pairs, so a count of
        // 3 is refused, while six values pass. Without parameter 21 the count stays 0, and a file
        // with two or more table values is refused.
        FRefusedFileValues << tr("P%1: %2 pairs, but the file's table holds %3.")
                                  .arg(PairCountParameter)
                                  .arg(pairCount)
                                  .arg(tableValues / 2);
        ParametersOK = false;
    }
    if (!CheckFileValuesAsTheWindow(loaded, device, deferred, pairCount, tableValues))
        ParametersOK = false;
    EndCheckParametersMatching(ParametersOK);
}

QString TDevQelTM450ParameterEditorForm::WithUnit(Integer Number, Single Value) const
{
    // Up to six decimals are shown, without trailing zeros: a length of 1200 with the unit mm
    // reads "1200 mm", and 0.5 reads "0.5 mm". A parameter in neither list, or an empty unit,
    // gives the bare number. CustomParameterMatchingAfterLoad has to have settled the units first.
    const QString number = FormatFloat(QStringLiteral("0.######"), Value);
    const bool length =
        std::find(std::begin(LengthParameters), std::end(LengthParameters), Number) != std::end(LengthParameters);
    const QString unit = length ? FLengthUnit : IsAssignment(Number) ? FAssignmentUnit : QString();
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

bool TDevQelTM450ParameterEditorForm::CheckFileValuesAsTheWindow(TParameterItems* Loaded,
                                                                 const TParameterItems* Device,
                                                                 const std::vector<TParameterItem*>& Deferred,
                                                                 Integer PairCount, Integer TableValues)
{
    // The values the file brings in (those the check took), the device's for the rest.
    const THART_QelTM450::TValueOf valueOf = [&](int Number) -> std::optional<Single> {
        // A refused entry has no tick, so the device's value is used in its place and the same bad
        // value is not reported a second time by this check.
        if (const TParameterItem* p = Loaded->GetItemByPID(Number); p && p->Checked())
            return p->Value();
        Single value = 0;
        if (Device->GetPValue(Word(Number), value))
            return value;
        return std::nullopt;
    };
    // A file that touches none of them leaves the device's as they are.
    static constexpr int Checked[] = {5, 6, 7, 8, 11, 16, 17};
    const bool touches = TableValues > 0 || std::any_of(std::begin(Checked), std::end(Checked), [&](int Number) {
                             const TParameterItem* p = Loaded->GetItemByPID(Number);
                             return p && p->Checked();
                         });
    if (!touches)
        return true;
    // The table the device will hold: the file's when it brings one, else the device's.
    std::optional<Single> lastOutput;
    if (TableValues > 0) {
        // This is the output of the last pair: with 3 pairs it is parameter 200 + 6 - 1 = 205.
        // With no pairs lastOutput stays empty.
        if (PairCount > 0)
            lastOutput = valueOf(FirstTableParameter + 2 * PairCount - 1);
    } else if (THART_QelTM450* driver = TM450Driver(); driver && driver->VMT_Table()) {
        if (const TVMTItem* last = driver->VMT_Table()->GetLastItem())
            lastOutput = last->OutputValue();
    }
    const Integer code = THART_QelTM450::CheckValues(valueOf, lastOutput);
    if (code == tm450_vc_MissingParameter) {
        // Nothing to hold them to: the list's own limits refuse them.
        for (TParameterItem* p : Deferred)
            if (const TParameterItem* d = Device->GetItemByPID(p->ParameterNumberID());
                d && !d->ThisValueIsPossibleAssignIn(p->Value())) {
                p->SetChecked(false);
                p->SetStatusIndex(LimitStatusOf(d, p->Value()));
                RefuseFileValue(p, d, LimitStatusOf(d, p->Value()));
                return false;
            }
        return true;
    }
    if (code == tm450_vc_OK)
        return true;
    const auto value = [&](int Number) { return valueOf(Number).value_or(0); };
    // The value that breaks the check, its limit and what the limit is.
    Integer number = 0;
    bool above = true;
    Single limit = 0;
    QString limitName;
    switch (code) {
    case tm450_vc_TankHeight:
        // The code does not tell which bound was broken, so it is worked out from the value's
        // sign. A tank height of 65000 is positive and is reported as above 60000; one of -5 is
        // not and is reported as below 0. The next three cases do the same.
        number = 5;
        above = value(5) > 0;
        limit = above ? 60000 : 0;
        break;
    case tm450_vc_ProbeLength:
        number = 7;
        above = value(7) > 0;
        limit = above ? 27000 : 0;
        break;
    case tm450_vc_DeadZone:
        number = 6;
        above = value(6) > 0;
        limit = above ? value(7) : 0;
        limitName = above ? tr("the probe length") : QString();
        break;
    case tm450_vc_DetectionDelay:
        // The upper limit here is another setting and not a fixed number: a detection delay of 400
        // with a dead zone of 300 is reported as above its maximum, 300, the dead zone. The dead
        // zone itself is held to the probe length in the same way.
        number = 8;
        above = value(8) > 0;
        limit = above ? value(6) : 0;
        limitName = above ? tr("the dead zone") : QString();
        break;
    case tm450_vc_20mAOverVolumeTable:
    case tm450_vc_20mAOverTankHeight:
        number = 17;
        // A 20 mA value below the 4 mA one is reported first, whichever of the two codes came: 50
        // against 100 is below its minimum, 100. Otherwise the code chooses the upper bound, the
        // table's last output or the tank height.
        above = !(value(17) < value(16));
        limit = !above                                 ? value(16)
                : code == tm450_vc_20mAOverVolumeTable ? lastOutput.value_or(0)
                                                       : value(5);
        limitName = !above                                 ? tr("the 4 mA assignment")
                    : code == tm450_vc_20mAOverVolumeTable ? tr("the last output of the linearisation table")
                                                           : tr("the tank height");
        break;
    default:
        number = 16;
        above = false;
        limit = 0;
        break;
    }
    // This has to be read before the tick is removed below. valueOf follows the tick and would
    // afterwards give the device's value in place of the file's.
    const QString shown = WithUnit(number, value(number));
    TParameterItem* p = Loaded->GetItemByPID(number);
    const TParameterItem* d = Device->GetItemByPID(number);
    // The value that breaks the rule can be the device's own, with no entry in the file. There is
    // no tick to take off then, and the name comes from the device's entry.
    if (p) {
        p->SetChecked(false);
        p->SetStatusIndex(above ? pstTooHigh : pstTooLow);
    }
    QString bound = WithUnit(number, limit);
    if (!limitName.isEmpty())
        bound += QStringLiteral(" (") + limitName + QLatin1Char(')');
    const QString reason = above ? tr("above its maximum, %1").arg(bound) : tr("below its minimum, %1").arg(bound);
    const QString display = p ? p->GetDisplayName() : d ? d->GetDisplayName() : QStringLiteral("P%1").arg(number);
    FRefusedFileValues << tr("%1 (%2): %3, %4.").arg(display, d ? d->Name() : QString(), shown, reason);
    return false;
}

void TDevQelTM450ParameterEditorForm::RefuseFileValue(const TParameterItem* Loaded, const TParameterItem* Device,
                                                      Integer Status)
{
    const Integer id = Device->ParameterNumberID();
    // This is tested ahead of the status, because a text that is no number has no place above or
    // below a limit; the message quotes the text itself.
    if (LoadedValueNotANumber(Loaded, Device)) {
        // A value cut from its row is told missing, not as an empty text that is no number.
        FRefusedFileValues << (Loaded->ValueInStr().trimmed().isEmpty()
                                   ? tr("%1 (%2): the value is missing.").arg(Loaded->GetDisplayName(), Device->Name())
                                   : tr("%1 (%2): \"%3\" is not a number.")
                                         .arg(Loaded->GetDisplayName(), Device->Name(), Loaded->ValueInStr()));
        return;
    }
    QString reason;
    switch (Status) {
    case pstTooHigh: reason = tr("above its maximum, %1").arg(WithUnit(id, Device->MaxValue())); break;
    case pstTooLow: reason = tr("below its minimum, %1").arg(WithUnit(id, Device->MinValue())); break;
    case pstTypeNotMatch: reason = tr("not a value of its kind"); break;
    default:
        reason = FractionForWholeNumber(Loaded, Device) ? tr("the device takes whole numbers only")
                                                        : tr("not a value the device takes");
        break;
    }
    const QString value = Loaded->ValueType() == t_pvalue_string ? Loaded->ValueInStr() : WithUnit(id, Loaded->Value());
    // arg with several strings fills all the places in one pass, so a "%1" inside a text from the
    // file is left as it is.
    FRefusedFileValues << tr("%1 (%2): %3, %4.").arg(Loaded->GetDisplayName(), Device->Name(), value, reason);
}

void TDevQelTM450ParameterEditorForm::CustomParameterMatchingBeforeApply(TParameterHolder* Device,
                                                                         TParameterHolder* Loaded, bool& ParametersOK)
{
    // This second check looks at the ticked entries and sets statuses and the flag, but adds no
    // line to FRefusedFileValues. A ticked entry that the device does not know or that is read
    // only fails the file here, whereas the check after loading just leaves such an entry
    // unticked.
    ParametersOK = true;
    if (!Device || !Loaded)
        return;
    TParameterItems* loaded = Loaded->Parameters();
    const TParameterItems* device = Device->Parameters();
    Integer pairCount = 0;
    Integer tableValues = 0;
    for (Integer i = 0; i < loaded->Count(); ++i) {
        TParameterItem* p = loaded->GetItem(i);
        if (p->Checked()) {
            const TParameterItem* d = device->GetItemByPID(p->ParameterNumberID());
            if (!d) {
                p->SetStatusIndex(pstNotFound);
                ParametersOK = false;
            } else if (d->ParamGroup() == pt_Hidden) {
                if (IsTableParameter(p->ParameterNumberID()))
                    ++tableValues;
            } else if (d->ReadOnlyParameter()) {
                p->SetStatusIndex(pstReadOnly);
                ParametersOK = false;
            } else if (LoadedValueNotANumber(p, d) || FractionForWholeNumber(p, d)) {
                p->SetStatusIndex(pstValueError);
                ParametersOK = false;
            } else if (d->ThisValueIsPossibleAssignIn(p->Value()) || d->ValueType() == t_pvalue_string) {
                p->SetStatusIndex(pstOk);
            } else {
                p->SetStatusIndex(LimitStatusOf(d, p->Value()));
                ParametersOK = false;
            }
        }
        if (p->ParameterNumberID() == PairCountParameter)
            pairCount = Integer(std::trunc(p->Value()));
    }
    if (ParametersOK && pairCount != tableValues / 2)
        ParametersOK = false;
    // The address comes last and just for a file that has passed, so the user is not asked about
    // an address from a file that will be refused.
    if (ParametersOK)
        ConfirmPollingAddressOfFile(loaded);
}

void TDevQelTM450ParameterEditorForm::ConfirmPollingAddressOfFile(TParameterItems* Loaded)
{
    // Taking the tick off is how the address is held back: the other settings still go in, and the
    // file still counts as good.
    TParameterItem* address = Loaded->GetItemByPID(PollingAddressParameter);
    if (!address || !address->Checked())
        return;
    THART_QelTM450* driver = TM450Driver();
    // Without a device to compare with, no address is moved.
    if (!driver) {
        address->SetChecked(false);
        return;
    }
    const TDeviceIdentData* ident = driver->DeviceIdentData();
    const int current = ident->ShortAddress();
    const int highest = ident->MaxPossibleDevShortAddress();
    const Single value = address->Value();
    // -1 stands for a value that cannot be an address: NaN, below 0 or above 255. The test comes
    // before the conversion, because turning NaN or a number too large into an int is undefined.
    // 3.7 gives 3, and 300 gives -1.
    const int wanted = std::isfinite(value) && value >= 0 && value <= 255 ? int(std::trunc(value)) : -1;
    if (wanted == current) {
        // Nothing to move: no address command goes out for it.
        address->SetChecked(false);
        return;
    }
    if (wanted < 0 || wanted > highest) {
        address->SetChecked(false);
        MessageDlg(Format(tr("The settings file holds a polling address outside the device's addresses 0 to "
                             "%d!\r\nThe device stays at polling address %d."),
                          {highest, current}),
                   mtWarning, {mbOK});
        return;
    }
    // A new polling address moves the device on its network, and at 0 takes it out of multidrop: only the
    // user's Yes lets a file do that.
    QString question =
        Format(tr("The settings file moves the device from polling address %d to %d!"), {current, wanted});
    TBaseHARTNetwork* network = Network();
    if (network && Device() && network->DevicePollingAddressIsUsed(Byte(wanted), Byte(Device()->MyDevID())))
        question +=
            QStringLiteral("\r\n") + Format(tr("Another device of the network is at polling address %d!"), {wanted});
    if (wanted == 0)
        question += QStringLiteral("\r\n") + tr("At polling address 0 the device leaves multidrop.");
    question += QStringLiteral("\r\n")
                + Format(tr("Change the device's polling address to %d?\r\n(No: it stays at %d, the other settings "
                            "are loaded.)"),
                         {wanted, current});
    if (MessageDlg(question, mtWarning, mbYesNo) != mrYes)
        address->SetChecked(false);
}

void TDevQelTM450ParameterEditorForm::EndCheckParametersMatching(bool SuccessedOK)
{
    // Reached from the loader's event and directly from CustomParameterMatchingAfterLoad. The form
    // is enabled and the progress window closed before the two outcomes part, so a refusal does
    // not leave the form locked.
    setEnabled(true);
    CloseProgressWindow();
    if (SuccessedOK) {
        if (FBaseEndCheck)
            FBaseEndCheck(ParameterSaveAndLoader(), true);
        return;
    }
    FAnyError = true;
    // The user is told what to look for in the file: each value refused, with the reason.
    QString refused;
    for (const QString& line : FRefusedFileValues)
        refused += QStringLiteral("\r\n") + line;
    MessageDlg(tr("Attention!\r\nErrors found during the verification of the loaded settings!") + refused
                   + QStringLiteral("\r\n") + tr("Please check the settings file, and try again!"),
               mtWarning, {mbOK});
    // With both buttons off, the refused values cannot be applied or downloaded through them.
    // FBaseEndCheck is not called on this path either.
    ApplyAllGomb()->setEnabled(false);
    DownloadToDeviceGomb()->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------------------
// Reading and writing the device

void TDevQelTM450ParameterEditorForm::ReadCheckedParametersFromDevice()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !ParameterHolder() || !network || !HARTNetworkConnected())
        return;
    driver->PrepareStartInfoBatch();
    network->StartSingleBatchCommandList(Byte(Device()->MyDevID()), sys_stat_GETParams);
}

int TDevQelTM450ParameterEditorForm::MarkTickedForTransfer()
{
    TParameterItems* items = ParameterHolder()->Parameters();
    // Marks left by an earlier transfer would go out again, so they are cleared first. A tick says
    // what is wanted and a mark what is sent: a read-only entry may be ticked but gets no mark. A
    // result of 0 tells the callers to send nothing.
    items->ClearAll_DownloadUploadCheckedState();
    int marked = 0;
    for (int i = 0; i < items->Count(); ++i) {
        TParameterItem* item = items->GetItem(i);
        if (item->Used() && item->Checked() && !item->ReadOnlyParameter()) {
            item->SetCheckedForDownloadUpload(true);
            ++marked;
        }
    }
    return marked;
}

void TDevQelTM450ParameterEditorForm::StartTM450Write(THART_QelTM450* aDriver)
{
    // Settings that do not fit together are not sent.
    QString wrong;
    if (aDriver->CheckParameterValuesIsWrong(wrong)) {
        // The marks set by MarkTickedForTransfer are withdrawn, so a later batch does not pick
        // them up. The ticks are not changed here.
        ParameterHolder()->Parameters()->ClearAll_DownloadUploadCheckedState();
        MessageDlg(wrong, mtError, {mbOK});
        return;
    }
    FExitOnDownloadCompleteEnabled = true;
    aDriver->SetServicePasswordToDefault();
    // Only a file that carries the pair count carries a table: without it the parameters 200 onwards hold
    // no table of this file, and the device's table stays as it is.
    const TParameterItem* count = ParameterHolder()->Parameters()->GetItemByPID(PairCountParameter);
    bool table = false;
    if (count && count->Checked()) {
        // A ticked count of 5 fills the driver's table, and the table is written with the
        // parameters. A ticked count of 0 empties the driver's table and returns false, and a
        // clearing batch is queued ahead of the parameters. With no tick this block is skipped and
        // the device's table is left alone.
        table = LoadVolumeTableFromPseudoParameters();
        if (!table)
            aDriver->AddBatchTo_VMTClearBatch();
    }
    aDriver->AddBatchTo_ParamWriteBatch(table);
    Network()->StartSingleBatchCommandList(Byte(Device()->MyDevID()), sys_stat_SendSettings);
}

void TDevQelTM450ParameterEditorForm::WriteCheckedParametersToDevice()
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    if (!driver || !ParameterHolder() || !network || !HARTNetworkConnected())
        return;
    // A normal download takes two steps: the device status is read from here, and
    // NetworkOneDeviceCMDEnd writes once that batch has ended. The flag that joins the two is
    // cleared first, so that a call that stops early leaves no download pending.
    FStartDownloadSettingsToDeviceOn = false;
    if (FExitOnDownloadComplete) {
        // A quick download has no status read before it: the last known write protection decides. The
        // caller learns the file was loaded; the user must learn that nothing reached the device.
        if (driver->DeviceIsWriteProtected()) {
            MessageDlg(tr("The device is read only!\r\nRemove the write protection and try again!\r\nThe settings "
                          "were not written to the device."),
                       mtWarning, {mbOK});
            return;
        }
        driver->ClearBatchList();
        if (MarkTickedForTransfer() == 0)
            return;
        // The caller's handlers follow the download.
        if (QuickMode())
            DisconnectHARTNetwork();
        StartTM450Write(driver);
        return;
    }
    driver->ClearBatchList();
    driver->AddBatchTo_GetDeviceStatusBatch();
    FStartDownloadSettingsToDeviceOn = true;
    network->StartSingleBatchCommandList(Byte(Device()->MyDevID()), sys_stat_GetDevSTATUS);
}

void TDevQelTM450ParameterEditorForm::NetworkOneDeviceCMDEnd(bool EndError)
{
    THART_QelTM450* driver = TM450Driver();
    TBaseHARTNetwork* network = Network();
    // Without a network the status reads as idle, which is neither of the states accepted below,
    // so the network pointer can be used after that test.
    const TSystemStatus status = network ? network->GetSystemStatus() : sys_stat_IDLE;
    // A pending download goes on from two states: sys_stat_GetDevSTATUS after the status read and
    // sys_stat_SendSettings after an unlock. An error, a failed batch or an end with no download
    // pending is left to the base class.
    if (!driver || EndError || !FStartDownloadSettingsToDeviceOn || FBatchFailed
        || (status != sys_stat_GetDevSTATUS && status != sys_stat_SendSettings)) {
        TDeviceParameterEditorForm::NetworkOneDeviceCMDEnd(EndError);
        return;
    }
    CloseProgressWindow();
    if (driver->DeviceIsWriteProtected()) {
        if (MessageDlg(tr("The device is read only!\r\nRemove the write protection and try again!\r\nUnlock the "
                          "device now?"),
                       mtWarning, mbYesNo)
            == mrYes) {
            TOwnedPtr<TOpenDevicePasswordForm> password = CreateOwned<TOpenDevicePasswordForm>(Device(), false);
            // ShowModal runs an event loop in which this form can be destroyed; alive shows that
            // before a member is touched.
            const QPointer<TDevQelTM450ParameterEditorForm> alive(this);
            const TModalResult answer = password->ShowModal();
            if (!alive)
                return;
            if (answer == mrOk) {
                // The end of the unlock batch must not count as a finished download.
                // StartTM450Write sets this to true again when the settings go out.
                FExitOnDownloadCompleteEnabled = false;
                driver->SetPassword(password->PasswordStr());
                // The end of this batch tests the device again and, when it is writable now, downloads.
                driver->PrepareSetResetPasswordBatch();
                network->StartSingleBatchCommandList(Byte(Device()->MyDevID()), sys_stat_SendSettings);
                // FStartDownloadSettingsToDeviceOn is still true here, so the end of the unlock
                // batch comes back through the tests above. If the device is still protected, the
                // user is asked again.
                return;
            }
        }
        FStartDownloadSettingsToDeviceOn = false;
        TDeviceParameterEditorForm::NetworkOneDeviceCMDEnd(EndError);
        return;
    }
    // Cleared before the write starts, because the write runs under sys_stat_SendSettings too and
    // its end would otherwise start another write.
    FStartDownloadSettingsToDeviceOn = false;
    driver->ClearBatchList();
    if (MarkTickedForTransfer() == 0) {
        TDeviceParameterEditorForm::NetworkOneDeviceCMDEnd(EndError);
        return;
    }
    StartTM450Write(driver);
}

void TDevQelTM450ParameterEditorForm::NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                                 TRetryErrorMode& RetryReSendMode)
{
    // The base class chooses the retry mode first. For the unlock command that choice is replaced
    // below, so this order has to stay; for other commands it stands.
    TDeviceParameterEditorForm::NetworkDeviceErrorPrgCalWF(ChangedDeviceIndex, SystemState, RetryReSendMode);
    THART_QelTM450* driver = TM450Driver();
    if (!driver || driver->CmdReceived() != SetResetPasswordCommand)
        return;
    // A wrong password gets its own message here and ends the attempt. Another failure of the
    // unlock falls through to the mode that ends with the error shown.
    if (driver->LastResponseCodes().ResponsesCMD == WrongPasswordResponse) {
        MessageDlg(tr("The device is read only!\r\nFailed to unlock the write protection!"), mtWarning, {mbOK});
        RetryReSendMode = rt_errMode_End;
        return;
    }
    RetryReSendMode = rt_errModeEndErrorAndShowErr;
}
