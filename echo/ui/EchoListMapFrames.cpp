/*
 * Turns the page's buttons and tick boxes into a read mode, which GetExecute stores and hands to
 * OnGetButton, and shows what then arrives in the store given to SetEchoInfoStorageHolder. Two
 * event links watch that store: one follows its echo list and decides whether saving is possible,
 * the other follows its refresh flag and takes away the notice of a cut-off read. The links live
 * from AfterConstruction to BeforeDestruction, so a store can be set only between the two. The
 * diagram window is made on first use and works on the same store, as do saving and loading.
 */
#include "echo/ui/EchoListMapFrames.h"

#include "controls/BaseTableListView.h"
#include "controls/MySpinEdit.h"
#include "controls/TimeOutMsgForms.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "parameters/BaseTableHolder.h"
#include "platform/SysUtils.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The group of the latching read button while repeated reading is chosen.
constexpr int LatchingGroupIndex = 565;

} // namespace

// Builds the page in the state that SetEchoMapPossibleUseEnabled(false) describes: list-only
// ticked and locked, the diagram button disabled, the warning in view. That setter returns early
// when its value is unchanged, so a first call with false changes nothing and relies on this
// starting state.
TEchoListMapFrame::TEchoListMapFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("EchoListMapFrame"));
    auto* layout = new QHBoxLayout(this);
    auto* listBox = new QGroupBox(tr("Echo list"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    FReadInPartLabel = new QLabel(ReadInPartText(), listBox);
    FReadInPartLabel->setObjectName(QStringLiteral("EchoReadInPartLabel"));
    FReadInPartLabel->setWordWrap(true);
    FReadInPartLabel->setStyleSheet(QStringLiteral("font-weight: bold; color: red"));
    FReadInPartLabel->hide();
    listLayout->addWidget(FReadInPartLabel);
    FEchoListLV = Create<TEchoListListView>(this, listBox);
    FEchoListLV->setObjectName(QStringLiteral("EchoListLV"));
    // The echo the device took as the level stands out in bold.
    FEchoListLV->StyleSelectedPeak()->SetTextStyle(fsBold);
    // The distances in the unit the device's settings show lengths in, as the pages beside show them.
    FEchoListLV->SetDistancesInSettingsUnit(true);
    listLayout->addWidget(FEchoListLV);
    layout->addWidget(listBox, 1);

    auto* side = new QVBoxLayout;
    layout->addLayout(side);
    auto* readBox = new QGroupBox(this);
    auto* readLayout = new QGridLayout(readBox);
    FGetButton = new QPushButton(tr("Get"), readBox);
    FGetButton->setObjectName(QStringLiteral("GetGomb"));
    FGetButton->setToolTip(tr("Get from device"));
    // Held down, the button keeps the device being read again and again: it says so, and that it stops it.
    connect(FGetButton, &QPushButton::toggled, this, [this](bool Down) {
        FGetButton->setText(Down ? tr("Stop") : tr("Get"));
        FGetButton->setToolTip(Down ? tr("Stop the automatic refresh") : tr("Get from device"));
    });
    FOnlyEchoList = new QCheckBox(tr("Only Echo list"), readBox);
    FOnlyEchoList->setObjectName(QStringLiteral("OnlyEchoListCheckBox"));
    FOnlyEchoList->setToolTip(tr("Load only Echo list from device"));
    FOnlyEchoList->setChecked(true);
    // The enabled state of this box is also the record of whether echo maps may be used;
    // EchoMapPossibleUseEnabled reads it back from here.
    FOnlyEchoList->setEnabled(false);
    FAutoRefresh = new QCheckBox(tr("Auto Refresh"), readBox);
    FAutoRefresh->setObjectName(QStringLiteral("AutoRefreshCheckBox"));
    FTimeSpin = Create<TMySpinEdit>(this, readBox);
    FTimeSpin->setObjectName(QStringLiteral("AutoRefreshTimeValueSPE"));
    FTimeSpin->setToolTip(tr("Refresh time in seconds"));
    // Its only caption is the unit after it: a number it refuses is named by its hint.
    FTimeSpin->setProperty("FieldCaption", tr("Refresh time in seconds"));
    FTimeSpin->SetValueType(vtInteger);
    FTimeSpin->SetMinValue(1);
    FTimeSpin->SetMaxValue(60);
    FTimeSpin->SetValue(3);
    FSecLabel = new QLabel(tr("sec"), readBox);
    readLayout->addWidget(FGetButton, 0, 0, 1, 2);
    readLayout->addWidget(FOnlyEchoList, 1, 0, 1, 2);
    readLayout->addWidget(FAutoRefresh, 2, 0, 1, 2);
    readLayout->addWidget(FTimeSpin, 3, 0);
    readLayout->addWidget(FSecLabel, 3, 1);
    side->addWidget(readBox);

    auto* fileBox = new QGroupBox(tr("File"), this);
    auto* fileLayout = new QVBoxLayout(fileBox);
    FSaveButton = new QPushButton(tr("Save to file..."), fileBox);
    FSaveButton->setObjectName(QStringLiteral("SaveToFileGomb"));
    FSaveButton->setToolTip(tr("Echo save to file"));
    // Stays disabled until UpdateSaveEnabled finds at least one item in the store.
    FSaveButton->setEnabled(false);
    FLoadButton = new QPushButton(tr("Load from file..."), fileBox);
    FLoadButton->setObjectName(QStringLiteral("LoadFromFileGomb"));
    FLoadButton->setToolTip(tr("Echo load from file"));
    FLoadButton->setVisible(false);
    FFullDiagnostic = new QCheckBox(tr("Save full diagnostic"), fileBox);
    FFullDiagnostic->setObjectName(QStringLiteral("SaveFullDiagnosticCheckBox"));
    FFullDiagnostic->setToolTip(tr("Save data with extended info, all echo data and diagnostic info"));
    fileLayout->addWidget(FSaveButton);
    fileLayout->addWidget(FLoadButton);
    fileLayout->addWidget(FFullDiagnostic);
    side->addWidget(fileBox);

    auto* diagramBox = new QGroupBox(tr("Echo diagram"), this);
    diagramBox->setToolTip(tr("The diagram shown is only possible from the correct firmware version up!"));
    auto* diagramLayout = new QVBoxLayout(diagramBox);
    FShowDiagramButton = new QPushButton(tr("Show Diagram"), diagramBox);
    FShowDiagramButton->setObjectName(QStringLiteral("ShowDiagramGomb"));
    FShowDiagramButton->setEnabled(false);
    diagramLayout->addWidget(FShowDiagramButton);
    side->addWidget(diagramBox);

    auto* attention = new QLabel(AttentionText(), this);
    FAttention = attention;
    attention->setWordWrap(true);
    attention->setAlignment(Qt::AlignCenter);
    attention->setStyleSheet(QStringLiteral("font-weight: bold"));
    side->addWidget(attention);
    FWarningLabel = new QLabel(this);
    FWarningLabel->setObjectName(QStringLiteral("WarningMsgEchoDrawNotSupportedLabel"));
    FWarningLabel->setWordWrap(true);
    FWarningLabel->setText(Format(tr("Attention! The echo diagram reading and drawing function is not supported on "
                                     "this unit! The minimum firmware version is %s.\r\nPlease upgrade your device to "
                                     "use this feature!"),
                                  {QStringLiteral("1.15")}));
    side->addWidget(FWarningLabel);
    side->addStretch(1);

    FSaveDialog = Create<TSaveDialog>(this);
    // QT_TR_NOOP only marks the text for the translators and leaves it as it is, so the class name
    // goes along as the context to look it up in.
    FSaveDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Save echo data to file..."));
    FSaveDialog->SetFilter(staticMetaObject.className(), QT_TR_NOOP("Device Echo map data file|*.dat"));
    FOpenDialog = Create<TOpenDialog>(this);
    FOpenDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Load echo data from file..."));
    FOpenDialog->SetFilter(staticMetaObject.className(), QT_TR_NOOP("Device Echo map data file|*.dat"));
    FOpenDialog->SetOptions(FOpenDialog->Options() | ofFileMustExist);

    // Connected last, so that the setChecked calls above do not run the handlers while the page is
    // still being built.
    connect(FGetButton, &QPushButton::clicked, this, [this] { GetExecute(); });
    connect(FAutoRefresh, &QCheckBox::toggled, this, [this] { AutoRefreshChanged(); });
    connect(FOnlyEchoList, &QCheckBox::toggled, this, [this] { OnlyEchoListChanged(); });
    connect(FShowDiagramButton, &QPushButton::clicked, this, [this] { ShowEchoMapDiagram(); });
    connect(FSaveButton, &QPushButton::clicked, this, [this] { SaveToFile(QString(), true); });
    connect(FLoadButton, &QPushButton::clicked, this, [this] { LoadFromFile(QString(), true); });
    // Bound to clicked and not to toggled: SetSaveFullDiagnostic sets this same box, and with
    // toggled it would call itself again.
    connect(FFullDiagnostic, &QCheckBox::clicked, this, [this](bool Checked) { SetSaveFullDiagnostic(Checked); });
}

TEchoListMapFrame::~TEchoListMapFrame() = default;

QString TEchoListMapFrame::AttentionText()
{
    // One sentence for the translators: the name of the function decides the words around it.
    return tr("Attention!\r\nThe values in the echo list and in the diagram contain non-accurate measured values "
              "(compensation and offset missed measured values)!\r\nUse the \"polling\" function to view accurate "
              "measured values.")
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString TEchoListMapFrame::ReadInPartText()
{
    return tr("Attention!\r\nThe echo data was not read completely: the echo list and the diagram do not show one "
              "whole reading. Please refresh!")
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// A label keeps the string it was given, so after a change of language the texts are fetched
// through tr again and set anew. The pointers are tested because they are null until the
// constructor has made the widgets.
void TEchoListMapFrame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange && FReadInPartLabel)
        FReadInPartLabel->setText(ReadInPartText());
    if (Event->type() == QEvent::LanguageChange && FAttention)
        FAttention->setText(AttentionText());
    if (Event->type() == QEvent::LanguageChange && FTimeSpin)
        FTimeSpin->setProperty("FieldCaption", tr("Refresh time in seconds"));
}

// Creates the two links that SetEchoInfoStorageHolder registers with a store. They have no owner,
// so BeforeDestruction has to free them.
void TEchoListMapFrame::AfterConstruction()
{
    TFrame::AfterConstruction();
    FEchoListEventLink = Create<TBaseTableEventLinks>(nullptr);
    FEchoListEventLink->OnChanged = [this](TObject*) { UpdateSaveEnabled(); };
    FEchoListEventLink->OnItemAdd = [this](TObject*, auto) { UpdateSaveEnabled(); };
    FEchoListEventLink->OnItemDel = [this](TObject*, auto) { UpdateSaveEnabled(); };
    FStoreLink = Create<TEchoInfoSHEventLink>(nullptr);
    // Acts only when the flag is cleared, which means a whole reading is in the store. When the
    // flag is set, a read is just beginning and SetRefreshEnabled looks after the notice.
    FStoreLink->OnRefreshFlagChanged = [this](TObject*, bool aSet) {
        if (aSet)
            return;
        FReadInPartLabel->hide();
        // The settings' length unit comes with the info parameters, read after the list's rows.
        FEchoListLV->Invalidate();
    };
}

// Takes things down in order of dependence: first the diagram window, then the tie to the store,
// then the links. Detaching the store unregisters both links, so they must still exist at that
// point.
void TEchoListMapFrame::BeforeDestruction()
{
    CloseAndFreeEchoMapDiagram();
    SetEchoInfoStorageHolder(nullptr);
    FDeviceInfo = nullptr;
    Free(FEchoListEventLink);
    FEchoListEventLink = nullptr;
    Free(FStoreLink);
    FStoreLink = nullptr;
    TFrame::BeforeDestruction();
}

// Drops pointers to components that are being removed. For the store it makes the same changes to
// the page as setting null would, but without calling the store itself, which is already on its
// way out.
void TEchoListMapFrame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FEchoInfoStorageHolder) {
        FEchoInfoStorageHolder = nullptr;
        FEchoListLV->SetEchoInfoStorageHolder(nullptr);
        FReadInPartLabel->hide();
        // Runs after the pointer is cleared, so it finds no store and disables saving.
        UpdateSaveEnabled();
    }
    if (AComponent == FEchoListMapDiagramForm)
        FEchoListMapDiagramForm = nullptr;
}

Integer TEchoListMapFrame::AutoRefreshTimeValue() const
{
    // Cuts off a fraction instead of rounding: 3.7 gives 3.
    return Integer(std::trunc(double(FTimeSpin->Value())));
}

// Moves the page from one store to another, with null meaning none. Each registration made on the
// new store has its counterpart on the old one, so a former store no longer calls into this frame.
void TEchoListMapFrame::SetEchoInfoStorageHolder(TEchoInfoStorageHolder* Value)
{
    // Without this test, setting the same store again would hide a notice that still applies to
    // it.
    if (Value == FEchoInfoStorageHolder)
        return;
    if (FEchoInfoStorageHolder) {
        FEchoInfoStorageHolder->EchoList()->UnRegisterLink(FEchoListEventLink);
        FEchoInfoStorageHolder->UnRegisterLink(FStoreLink);
        FEchoInfoStorageHolder->RemoveFreeNotification(this);
    }
    FEchoInfoStorageHolder = Value;
    // The notice spoke of the former store's reading, so it does not carry over to the new one.
    FReadInPartLabel->hide();
    if (Value) {
        Value->FreeNotification(this);
        Value->EchoList()->RegisterLink(FEchoListEventLink);
        Value->RegisterLink(FStoreLink);
    }
    FEchoListLV->SetEchoInfoStorageHolder(Value);
    // An open diagram changes over at once; one made later gets the store in ShowEchoMapDiagram.
    if (FEchoListMapDiagramForm)
        FEchoListMapDiagramForm->SetEchoInfoStorageHolder(Value);
    UpdateSaveEnabled();
}

// Saving is possible when the echo list or one of the four echo maps holds an item. It counts
// items and not valid values, and it passes the result through SetSaveEnabled so that the event
// interface hears of it too.
void TEchoListMapFrame::UpdateSaveEnabled()
{
    bool data = false;
    if (FEchoInfoStorageHolder) {
        data = FEchoInfoStorageHolder->EchoList()->Count() > 0;
        // Stops at the first map that has items, and is skipped altogether when the list already
        // has some.
        for (int i = 0; i < 4 && !data; ++i)
            data = FEchoInfoStorageHolder->EchoMaps()->GetItem(i)->EchoMap()->Count() > 0;
    }
    SetSaveEnabled(data);
}

// While a diagram window exists, its own state is the answer; otherwise it is the value kept for
// the next window.
bool TEchoListMapFrame::ShowNoiseSeriesOnInDiagram() const
{
    return FEchoListMapDiagramForm ? FEchoListMapDiagramForm->ShowNoiseSeries() : FDiagramShowNoiseSeriesOnInDiagram;
}

void TEchoListMapFrame::SetShowNoiseSeriesOnInDiagram(bool Value)
{
    // Kept even when a window is there, because ShowEchoMapDiagram starts a new window from this
    // value.
    FDiagramShowNoiseSeriesOnInDiagram = Value;
    if (FEchoListMapDiagramForm)
        FEchoListMapDiagramForm->SetShowNoiseSeries(Value);
}

bool TEchoListMapFrame::RefreshEnabled() const
{
    return FEchoListMapDiagramForm ? FEchoListMapDiagramForm->RefreshEnabled() : FDiagramRefreshEnabled;
}

void TEchoListMapFrame::SetRefreshEnabled(bool Value)
{
    // A read starts (false) or has ended (true): one that ended with the store's refresh flag still set was cut
    // short, and the list shows part of its echoes beside emptied rows.
    FReadInPartLabel->setVisible(Value && FEchoInfoStorageHolder && FEchoInfoStorageHolder->RefreshFlag());
    // Remembered so that a diagram opened in the middle of a read starts with its refresh in the
    // right state.
    FDiagramRefreshEnabled = Value;
    if (FEchoListMapDiagramForm)
        FEchoListMapDiagramForm->SetRefreshEnabled(Value);
}

void TEchoListMapFrame::SetUserSecurityLevel(Byte Value)
{
    if (Value == FUserSecurityLevel)
        return;
    // Stored before the hook runs, so an override that asks UserSecurityLevel already gets the new
    // level.
    FUserSecurityLevel = Value;
    UserSecurityLevelChanged(Value);
}

bool TEchoListMapFrame::EchoMapPossibleUseEnabled() const
{
    return FOnlyEchoList->isEnabled();
}

// Switches between a device that offers only the echo list and one that offers echo maps as well.
// Allowing maps also unticks list-only, so the next Get asks for everything: rmOnce (1) instead of
// rmListOnce (101).
void TEchoListMapFrame::SetEchoMapPossibleUseEnabled(bool Value)
{
    if (Value == EchoMapPossibleUseEnabled())
        return;
    if (Value) {
        FOnlyEchoList->setEnabled(true);
        // Unticking runs OnlyEchoListChanged through the toggled signal.
        FOnlyEchoList->setChecked(false);
        FShowDiagramButton->setEnabled(true);
        FWarningLabel->hide();
    } else {
        FOnlyEchoList->setEnabled(false);
        FOnlyEchoList->setChecked(true);
        // Repeated here although OnlyEchoListChanged does the same: if the box was ticked already,
        // no toggled signal comes and that method does not run.
        if (IsEchoMapDiagramShowing())
            FEchoListMapDiagramForm->Close();
        FShowDiagramButton->setEnabled(false);
        FFullDiagnostic->setChecked(false);
        FWarningLabel->show();
    }
}

// Keeps the diagram and the full diagnostic in line with the list-only choice, since both need
// more than the list. Unticking gives back the diagram button but does not tick the full
// diagnostic again.
void TEchoListMapFrame::OnlyEchoListChanged()
{
    if (FOnlyEchoList->isChecked()) {
        if (IsEchoMapDiagramShowing())
            FEchoListMapDiagramForm->Close();
        FShowDiagramButton->setEnabled(false);
        SetSaveFullDiagnostic(false);
    } else {
        FShowDiagramButton->setEnabled(true);
    }
}

void TEchoListMapFrame::AutoRefreshChanged()
{
    // Repeated reading makes the read button latch: the first press holds it down, the second lets it go.
    // Ticked, the reading starts at once, as that first press would; unticked, a repetition under way stops.
    const bool ticked = FAutoRefresh->isChecked();
    // Taken before the button is made checkable, and true only while a repetition holds it down.
    // If the user let the button go, it is already up here, so the untick that follows from
    // StopLekeres raises no second stop.
    const bool running = FGetButton->isCheckable() && FGetButton->isChecked();
    // Qt ignores setChecked on a button that is not checkable, and GetExecute tells repeat and
    // stop from a single read by this property, so it has to be on before either branch.
    FGetButton->setCheckable(true);
    if (ticked && !running) {
        FGetButton->setChecked(true);
        GetExecute();
    } else if (!ticked && running) {
        FGetButton->setChecked(false);
        GetExecute();
    }
    // Made plain again only after GetExecute has run. Were it done earlier, unticking would look
    // like an ordinary press and start a single read instead of a stop.
    FGetButton->setCheckable(ticked);
    FGetButton->setProperty("GroupIndex", ticked ? LatchingGroupIndex : 0);
}

// Works out the read mode from the button's state and raises it. A plain button reads once, a
// latching one held down reads repeatedly, and a latching one let go stops. With list-only ticked
// these become 101, 102 and 0, otherwise 1, 2 and 0. The diagram's refresh calls this without
// pressing the button, so during a repetition it raises the repeat mode again and does not stop
// it.
void TEchoListMapFrame::GetExecute()
{
    Integer mode = rmStop;
    const bool onlyList = FOnlyEchoList->isChecked();
    if (!FGetButton->isCheckable()) {
        // The old values go before the request, so that they are not taken for the new reading.
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->EchoList()->ClearAllItemsValue();
        mode = onlyList ? rmListOnce : rmOnce;
    } else if (FGetButton->isChecked()) {
        if (FEchoInfoStorageHolder)
            FEchoInfoStorageHolder->EchoList()->ClearAllItemsValue();
        // "Auto Refresh" stays at hand: unticking it stops the repeated reading.
        FTimeSpin->setEnabled(false);
        FSecLabel->setEnabled(false);
        mode = onlyList ? rmListRepeat : rmRepeat;
    } else {
        StopLekeres();
        mode = rmStop;
    }
    // Stored before the event, so a handler that asks AutoRefreshModeIndex sees the mode being
    // raised.
    FAutoRefreshModeIndex = mode;
    if (OnGetButton)
        OnGetButton(this, mode);
}

// Puts the controls back to rest after a repetition. It raises no event itself, so whoever calls
// it from outside has to end the reading on its own side.
void TEchoListMapFrame::StopLekeres()
{
    FAutoRefresh->setEnabled(true);
    FTimeSpin->setEnabled(true);
    FSecLabel->setEnabled(true);
    // The button must come up before the box is unticked. In the other order AutoRefreshChanged
    // would still find a repetition running and call GetExecute, which raises a stop and comes
    // back here.
    if (FGetButton->isCheckable())
        FGetButton->setChecked(false);
    // The repetition is over, whoever ended it: the box says so.
    FAutoRefresh->setChecked(false);
}

bool TEchoListMapFrame::IsEchoMapDiagramShowing() const
{
    return FEchoListMapDiagramForm && FEchoListMapDiagramForm->isVisible();
}

// The window is owned by this frame. TY320EchoListMapFrame overrides this to supply its own kind
// of window.
TBaseListMapWForm* TEchoListMapFrame::CreateEchoListMapDiagramForm()
{
    return Create<TBaseListMapWForm>(this);
}

// Makes the window on the first call and reuses it until CloseAndFreeEchoMapDiagram frees it or
// Notification reports its removal.
void TEchoListMapFrame::ShowEchoMapDiagram()
{
    if (!FEchoListMapDiagramForm) {
        RunWithLoadingProgressMessage(this, [this] {
            FEchoListMapDiagramForm = CreateEchoListMapDiagramForm();
            FEchoListMapDiagramForm->OnRefreshStart = [this](TObject*) { GetExecute(); };
            FEchoListMapDiagramForm->SetShowNoiseSeries(FDiagramShowNoiseSeriesOnInDiagram);
            FEchoListMapDiagramForm->SetRefreshVisible(true);
            FEchoListMapDiagramForm->SetRefreshEnabled(FDiagramRefreshEnabled);
        });
    }
    // Done on each showing, because a newly made window has no store yet. The window is used right
    // here, so the function above must have run its lambda before it returns.
    FEchoListMapDiagramForm->SetEchoInfoStorageHolder(FEchoInfoStorageHolder);
    FEchoListMapDiagramForm->Show();
}

void TEchoListMapFrame::CloseAndFreeEchoMapDiagram()
{
    if (!FEchoListMapDiagramForm)
        return;
    TBaseListMapWForm* form = FEchoListMapDiagramForm;
    // Cleared before the window is hidden and freed, so that anything called meanwhile finds no
    // window instead of one half gone.
    FEchoListMapDiagramForm = nullptr;
    form->Hide();
    Free(form);
}

// ---- save and load

void TEchoListMapFrame::SetSaveFullDiagnostic(bool aValue)
{
    // The full diagnostic cannot go with a list-only read, so choosing it unticks list-only first;
    // the test of that box below then sees the new state.
    if (aValue) {
        FOnlyEchoList->setChecked(false);
        FShowDiagramButton->setEnabled(true);
    }
    if (FEchoInfoStorageHolder) {
        TEchoMapItems* extended = FEchoInfoStorageHolder->EchoMapsItem_LWEchoMap()->EchoMap();
        // The extended map takes part only if it is enabled and the diagnostic is wanted, and
        // never with list-only ticked.
        if (FOnlyEchoList->isChecked())
            extended->SetUplDwlChecked(false);
        else
            extended->SetUplDwlChecked(extended->Enabled() && aValue);
    }
    FFullDiagnostic->setChecked(aValue);
    if (FEventIntf)
        FEventIntf->SaveFullDiagnosticChanged(aValue);
}

// With a store present, the answer comes from the extended map's own mark and not from the tick
// box.
bool TEchoListMapFrame::GetSaveFullDiagnostic() const
{
    if (FEchoInfoStorageHolder)
        return FEchoInfoStorageHolder->EchoMapsItem_LWEchoMap()->EchoMap()->UplDwlChecked();
    return FFullDiagnostic->isChecked();
}

// The event interface is told on each call, even if the state stays the same.
void TEchoListMapFrame::SetSaveEnabled(bool aValue)
{
    FSaveButton->setEnabled(aValue);
    if (FEventIntf)
        FEventIntf->SaveEnabledChanged(aValue);
}

void TEchoListMapFrame::SetLoadEnabled(bool aValue)
{
    FLoadButton->setEnabled(aValue);
    if (FEventIntf)
        FEventIntf->LoadEnabledChanged(aValue);
}

bool TEchoListMapFrame::GetSaveEnabled() const
{
    return FSaveButton->isEnabled();
}

bool TEchoListMapFrame::GetLoadEnabled() const
{
    return FLoadButton->isEnabled();
}

bool TEchoListMapFrame::GetSaveVisible() const
{
    // Tests isHidden and not isVisible: a button whose window is not shown yet is not visible, but
    // it still counts as offered here unless it was hidden itself.
    return !FSaveButton->isHidden();
}

bool TEchoListMapFrame::GetLoadVisible() const
{
    return !FLoadButton->isHidden();
}

// With an empty name and messages on, this is what the save button runs. The tick box decides
// about the full diagnostic, and the result of the dialog function is passed back unchanged.
int TEchoListMapFrame::SaveToFile(const QString& aFileName, bool aShowMessages)
{
    return SaveEchoDataFileWithDialog(FEchoInfoStorageHolder, FSaveDialog, aFileName, aShowMessages,
                                      FFullDiagnostic->isChecked(), this, this);
}

int TEchoListMapFrame::LoadFromFile(const QString& aFileName, bool aShowMessages)
{
    return LoadEchoDataFileWithDialog(FEchoInfoStorageHolder, FOpenDialog, aFileName, aShowMessages, true);
}

// ---- the Y320 variant

TBaseListMapWForm* TY320EchoListMapFrame::CreateEchoListMapDiagramForm()
{
    TY320EchoListMapWForm* form = Create<TY320EchoListMapWForm>(this);
    // UserSecurityLevelChanged reaches only a window that exists, so a new one is given the
    // current level here.
    form->SetUserSecurityLevel(UserSecurityLevel());
    form->OnApplyThresholdSettingsToDevice = [this](TObject*) {
        // The handler is looked up when the event comes, not when the window is made, so it may be
        // assigned or replaced later. The sender becomes this frame instead of the window. The
        // forwarders below work the same way.
        if (OnApplyThresholdSettingsToDevice)
            OnApplyThresholdSettingsToDevice(this);
    };
    // Without a handler the answer is false, meaning nothing is waiting to be sent.
    form->ThresholdSettingsUnsent = [this] { return ThresholdSettingsUnsent && ThresholdSettingsUnsent(); };
    // Copied once, unlike the handlers: OutcomesTold must be set before the window is made, and a
    // later change does not reach it.
    form->SetOutcomesTold(OutcomesTold);
    form->OnDropThresholdSettings = [this](TObject*) {
        if (OnDropThresholdSettings)
            OnDropThresholdSettings(this);
    };
    form->OnThresholdSettingsEdited = [this](TObject*) {
        if (OnThresholdSettingsEdited)
            OnThresholdSettingsEdited(this);
    };
    form->OnReadThresholdSettingsFromDevice = [this](TObject*) {
        if (OnReadThreshodSettingsFromDevice)
            OnReadThreshodSettingsFromDevice(this);
    };
    form->OnResetThresholdSettingsFromDevice = [this](TObject*) {
        if (OnResetThresholdSettingsFromDevice)
            OnResetThresholdSettingsFromDevice(this);
    };
    form->OnWriteEchoInfoParamsToDevice = [this](TObject*) {
        if (OnWriteEchoInfoParamsToDevice)
            OnWriteEchoInfoParamsToDevice(this);
    };
    return form;
}

// Passes a changed level on to an existing window; with none there is nothing to do, as the next
// one gets its level when it is made.
void TY320EchoListMapFrame::UserSecurityLevelChanged(Byte aLevel)
{
    if (EchoListMapDiagramForm())
        EchoListMapDiagramForm()->SetUserSecurityLevel(aLevel);
}
