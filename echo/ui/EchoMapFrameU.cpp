/*
 * Shows the pairs of one echo map holder as rows of a tree and keeps them current through an event
 * link, which refills the list or updates, inserts and deletes single rows. Reading is driven by
 * the Get button and the Auto Refresh action: both end in GetExecute, which sets the read mode and
 * raises OnGetButton for the owner to carry out. Buttons, menu entries and the diagram window's
 * commands lead to the same actions, so each command has one path. Saving is refused while the
 * holder's refresh flag shows an unfinished reading.
 */
#include "echo/ui/EchoMapFrameU.h"

#include "controls/MySpinEdit.h"
#include "echo/EchomapContainer.h"
#include "echo/EchomapSaveAndLoaders.h"
#include "echo/ui/GenEchoMapWinForms.h"
#include "platform/SysUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Creates the widgets, the menu, the event link, the diagram window and the saver in one go. No
// holder is set yet, so the list is empty and saving starts disabled.
TEchoMapFrame::TEchoMapFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("EchoMapFrm"));
    auto* layout = new QHBoxLayout(this);
    auto* listBox = new QGroupBox(tr("Echo list"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    FList = new QTreeWidget(listBox);
    FList->setObjectName(QStringLiteral("EchoMapListView"));
    FList->setRootIsDecorated(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setColumnCount(colCount);
    // The last caption is empty because it belongs to the peak mark's column, which is hidden
    // below.
    FList->setHeaderLabels({tr("No."), tr("Distance"), tr("Dim"), tr("Amplitude"), QStringLiteral("[dB]"), tr("Status"),
                            QString()});
    const int widths[] = {35, 60, 35, 65, 35};
    for (int i = 0; i < 5; ++i)
        FList->header()->resizeSection(i, widths[i]);
    KeepCaptionsWhole(FList->header());
    // The selected peak's mark has no column of its own.
    FList->setColumnHidden(colPeakMark, true);
    listLayout->addWidget(FList);
    layout->addWidget(listBox, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    auto* readBox = new QGroupBox(tr("Echo list"), this);
    auto* readLayout = new QGridLayout(readBox);
    FGetButton = new QPushButton(tr("Get"), readBox);
    FGetButton->setObjectName(QStringLiteral("GetGomb"));
    FGetButton->setToolTip(tr("Get from device"));
    // Held down, the button keeps the device being read again and again: it says so, and that it stops it.
    connect(FGetButton, &QPushButton::toggled, this, [this](bool Down) {
        FGetButton->setText(Down ? tr("Stop") : tr("Get"));
        FGetButton->setToolTip(Down ? tr("Stop the automatic refresh") : tr("Get from device"));
    });
    FAutoRefreshBox = new QCheckBox(tr("Auto Refresh"), readBox);
    FAutoRefreshBox->setObjectName(QStringLiteral("AutoRefreshCheckBox"));
    FTimeSpin = Create<TMySpinEdit>(this, readBox);
    FTimeSpin->setObjectName(QStringLiteral("AutoRefreshTimeValue_SpinEdit"));
    FTimeSpin->setToolTip(tr("Refresh time in seconds"));
    FTimeSpin->SetValueType(vtInteger);
    FTimeSpin->SetMinValue(1);
    FTimeSpin->SetMaxValue(30);
    FTimeSpin->SetValue(10);
    FSecLabel = new QLabel(tr("sec"), readBox);
    readLayout->addWidget(FGetButton, 0, 0, 1, 2);
    readLayout->addWidget(FAutoRefreshBox, 1, 0, 1, 2);
    readLayout->addWidget(FTimeSpin, 2, 0);
    readLayout->addWidget(FSecLabel, 2, 1);
    right->addWidget(readBox);
    auto* fileBox = new QGroupBox(tr("File"), this);
    auto* fileLayout = new QVBoxLayout(fileBox);
    auto* saveButton = new QPushButton(tr("Save to file..."), fileBox);
    saveButton->setObjectName(QStringLiteral("SaveGomb"));
    fileLayout->addWidget(saveButton);
    right->addWidget(fileBox);
    auto* diagramBox = new QGroupBox(tr("Echo list Diagram"), this);
    auto* diagramLayout = new QVBoxLayout(diagramBox);
    auto* diagramButton = new QPushButton(tr("Show Diagram"), diagramBox);
    diagramButton->setObjectName(QStringLiteral("ShowDiagramGomb"));
    diagramLayout->addWidget(diagramButton);
    right->addWidget(diagramBox);
    right->addStretch(1);

    FActionGet = new QAction(tr("Get"), this);
    FActionGet->setObjectName(QStringLiteral("Action_GetEchoMap"));
    FActionGet->setToolTip(tr("Get from device"));
    FActionAutoRefresh = new QAction(tr("Auto Refresh"), this);
    FActionAutoRefresh->setObjectName(QStringLiteral("Action_AutoRefresh"));
    FActionAutoRefresh->setCheckable(true);
    FActionShowDiagram = new QAction(tr("Show Diagram"), this);
    FActionShowDiagram->setObjectName(QStringLiteral("Action_ShowDiagram"));
    FActionSave = new QAction(tr("Save to file..."), this);
    FActionSave->setObjectName(QStringLiteral("Action_EchoMapSaveToFile"));
    FActionSave->setToolTip(tr("Echo list save to file"));
    FActionSave->setEnabled(false);
    FMenu = new QMenu(this);
    FMenu->addAction(FActionGet);
    FMenu->addAction(FActionAutoRefresh);
    FMenu->addAction(FActionShowDiagram);
    FMenu->addSeparator();
    FMenu->addAction(FActionSave);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FMenu->popup(FList->mapToGlobal(At)); });

    // The button is the Get action's face: the menu's Get presses it.
    connect(FActionGet, &QAction::triggered, FGetButton, &QPushButton::click);
    connect(FGetButton, &QPushButton::clicked, this, [this] { GetExecute(); });
    // The action is the master of Auto Refresh and the tick box its copy. Each sets the other, and
    // this ends by itself since toggled comes only on a real change: ticking the box checks the
    // action, whose setChecked on the box then does nothing.
    connect(FActionAutoRefresh, &QAction::toggled, this, [this](bool Checked) {
        FAutoRefreshBox->setChecked(Checked);
        AutoRefreshExecute(Checked);
        // The diagram's entries show the same: a repetition under way is stopped through "Auto Refresh On",
        // not by a "Refresh" that would read once beside it.
        if (FDiagram) {
            FDiagram->SetAutoRefreshChecked(Checked);
            FDiagram->SetRefreshEnabled(!Checked);
        }
    });
    connect(FAutoRefreshBox, &QCheckBox::toggled, FActionAutoRefresh, &QAction::setChecked);
    connect(FActionShowDiagram, &QAction::triggered, this, [this] { ShowDiagramExecute(); });
    connect(diagramButton, &QPushButton::clicked, FActionShowDiagram, &QAction::trigger);
    connect(FActionSave, &QAction::triggered, this, [this] { SaveToFileExecute(); });
    connect(saveButton, &QPushButton::clicked, FActionSave, &QAction::trigger);
    // An action does not drive a plain QPushButton, so the button follows the action's changed
    // signal. This reports later changes only, which is why the starting state is set separately.
    connect(FActionSave, &QAction::changed, saveButton, [this, saveButton] { saveButton->setEnabled(FActionSave->isEnabled()); });
    saveButton->setEnabled(false);
    FTimeSpin->OnChange = [this](TObject*) { FAutoRefreshTime = FTimeSpin->AsInteger(); };
    // The value was set before OnChange was assigned, so the starting 10 seconds are copied by
    // hand.
    FAutoRefreshTime = FTimeSpin->AsInteger();

    // The link has no owner; BeforeDestruction frees it after the holder has let go of it.
    FLink = Create<TEchomapEventsLink>(nullptr);
    FLink->OnChanged = [this](TObject*) { RefillList(); };
    FLink->OnItemChanged = [this](TObject*, int Index, TEchoMapPairItem*) { FillRow(Index); };
    FLink->OnItemAdd = [this](TObject*, int Index, TEchoMapPairItem*) {
        auto* row = new QTreeWidgetItem;
        FList->insertTopLevelItem(std::min(Index, FList->topLevelItemCount()), row);
        FillRow(Index);
        UpdateSaveEnabled();
    };
    FLink->OnItemDel = [this](TObject*, int Index) {
        // takeTopLevelItem hands the row over to the caller, who has to delete it. For an index
        // without a row it returns null, and deleting null does nothing.
        delete FList->takeTopLevelItem(Index);
        UpdateSaveEnabled();
    };

    // Owned by AOwner and not by this frame, so BeforeDestruction has to free it, and the pointer
    // can turn null earlier through Notification. Code that uses it therefore tests it first.
    FDiagram = Create<TEchoMapWindowForm>(AOwner);
    // The diagram's "Refresh" is this frame's Get once, its "Auto Refresh On" this frame's Auto Refresh.
    FDiagram->OnRefreshStart = [this](TObject*) {
        // During a repetition the button is held down, and triggering Get would click it up and
        // stop the reading. The request is dropped instead.
        if (!FGetButton->isChecked())
            FActionGet->trigger();
    };
    // Goes through the action, so the tick box, the button and the window's own entries all
    // follow.
    FDiagram->OnAutoRefreshChange = [this](TObject*, bool On) { FActionAutoRefresh->setChecked(On); };
    FDiagram->SetRefreshEnabled(true);
    FDiagram->SetAutoRefreshEnabled(true);
    FEchomapSaveAndLoader = Create<TEchomapSaveAndLoader>(this);
    FEchomapSaveAndLoader->SetName(QStringLiteral("FEchomapSaveAndLoader"));
    FSaveDialog = Create<TSaveDialog>(this);
    FSaveDialog->SetDefaultExt(QStringLiteral("map"));
    FSaveDialog->SetFilter(staticMetaObject.className(), QT_TR_NOOP("Echo list files|*.map|*.csv file|*.csv"));
}

TEchoMapFrame::~TEchoMapFrame() = default;

// The holder is released first, because that unregisters the link, which must still exist then.
// The diagram is parted from its holder before it is freed, and its pointer is cleared first so
// that nothing reaches a window half gone.
void TEchoMapFrame::BeforeDestruction()
{
    SetEchoMapHolder(nullptr);
    Free(FLink);
    FLink = nullptr;
    if (FDiagram) {
        FDiagram->SetEchoMapHolder(nullptr);
        TEchoMapWindowForm* diagram = FDiagram;
        FDiagram = nullptr;
        Free(diagram);
    }
    TFrame::BeforeDestruction();
}

void TEchoMapFrame::Notification(TComponent* AComponent, TOperation Operation)
{
    TFrame::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == FEchoMapHolder) {
        // Cleared before the refill, which then empties the list and disables saving without
        // touching the holder being removed.
        FEchoMapHolder = nullptr;
        RefillList();
    }
    if (AComponent == FDiagram)
        FDiagram = nullptr;
}

// Unhooks the link and the removal notice from the old holder, hooks them to the new one and
// rebuilds the list. Null is allowed and leaves an empty list.
void TEchoMapFrame::SetEchoMapHolder(TEchoMapHolder* Value)
{
    if (Value == FEchoMapHolder)
        return;
    if (FEchoMapHolder) {
        FEchoMapHolder->UnRegisterLink(FLink);
        FEchoMapHolder->RemoveFreeNotification(this);
    }
    FEchoMapHolder = Value;
    if (Value) {
        Value->FreeNotification(this);
        Value->RegisterLink(FLink);
    }
    RefillList();
}

void TEchoMapFrame::SetDeviceInfo(TDeviceIdentData* Value)
{
    if (Value == FDeviceInfo)
        return;
    FDeviceInfo = Value;
    FEchomapSaveAndLoader->SetDeviceInfo(Value);
}

// Without a diagram window this answers false, and the setter below drops its value, since the
// window is where the choice is kept.
bool TEchoMapFrame::ShowNoiseSeriesInDiagram() const
{
    return FDiagram && FDiagram->ShowNoiseSeries();
}

void TEchoMapFrame::SetShowNoiseSeriesInDiagram(bool Value)
{
    if (FDiagram)
        FDiagram->SetShowNoiseSeries(Value);
}

// Throws away all rows and builds them anew, so row n again stands for item n of the holder. The
// single-row events of the link depend on that match.
void TEchoMapFrame::RefillList()
{
    FList->clear();
    if (FEchoMapHolder)
        for (int i = 0; i < FEchoMapHolder->TableSize(); ++i) {
            // The empty row has to be in the tree first, because FillRow finds it by its index.
            FList->addTopLevelItem(new QTreeWidgetItem);
            FillRow(i);
        }
    UpdateSaveEnabled();
}

// Writes one pair into its row, and returns without a change if either the row or the pair is
// missing. An invalid pair keeps its number but has its other columns emptied, so no old value
// stays beside it.
void TEchoMapFrame::FillRow(int Row)
{
    QTreeWidgetItem* row = FList->topLevelItem(Row);
    TEchoMapPairItem* pair = FEchoMapHolder ? FEchoMapHolder->GetItem(Row) : nullptr;
    if (!row || !pair)
        return;
    row->setText(colNo, Format(QStringLiteral("%0.2d"), {pair->NoIndex()}));
    const bool valid = pair->ValueValidOk();
    row->setText(colDistance, valid ? Format(QStringLiteral("%f"), {double(pair->DistValue())}) : QString());
    row->setText(colDim, valid ? pair->DistUnitStr() : QString());
    row->setText(colAmplitude, valid ? Format(QStringLiteral("%f"), {double(pair->AmplValue())}) : QString());
    row->setText(colAmplUnit, valid ? pair->AmplUnitStr() : QString());
    row->setText(colStatus, valid ? pair->Status() : QString());
    // An invalid pair is not marked as the peak, even if it is flagged as selected.
    const bool peak = valid && pair->IsSelectedPeak();
    row->setText(colPeakMark, peak ? QStringLiteral("*") : QString());
    // The font is set for every column on each call, since a tree item holds one font per column.
    // This also takes the bold off a row that is no longer the peak.
    QFont font = FList->font();
    font.setBold(peak);
    for (int c = 0; c < colCount; ++c)
        row->setFont(c, font);
}

void TEchoMapFrame::UpdateSaveEnabled()
{
    // Any row is enough, valid or not; whether the reading is complete is tested in
    // SaveToFileExecute.
    FActionSave->setEnabled(FEchoMapHolder && FEchoMapHolder->TableSize() > 0);
}

void TEchoMapFrame::SetReadControlsEnabled(bool Value)
{
    // "Auto Refresh" stays at hand: unticking it stops the repeated reading.
    FTimeSpin->setEnabled(Value);
    FSecLabel->setEnabled(Value);
}

// Returns the controls to rest without raising OnGetButton when called from outside. The button is
// let go before the action is unchecked: otherwise AutoRefreshExecute would find a repetition
// running and run GetExecute, which calls this again and raises a stop.
void TEchoMapFrame::StopLekeres()
{
    SetReadControlsEnabled(true);
    FGetButton->setChecked(false);
    // The repetition is over, whoever ended it: the box says so.
    FActionAutoRefresh->setChecked(false);
}

void TEchoMapFrame::AutoRefreshExecute(bool Checked)
{
    // Ticked, the map is read again and again at once, as a press of the latching Get would; unticked, a
    // repetition under way stops.
    const bool running = FGetButton->isChecked();
    // Needed before setChecked, which Qt ignores on a plain button, and before GetExecute, which
    // takes a plain button for a single read.
    FGetButton->setCheckable(true);
    if (Checked && !running) {
        FGetButton->setChecked(true);
        GetExecute();
    } else if (!Checked && running) {
        FGetButton->setChecked(false);
        GetExecute();
    }
    // Comes last, so that GetExecute above still sees a latching button and chooses stop.
    // Afterwards an unticked box leaves a plain button that reads once for each press.
    FGetButton->setCheckable(Checked);
}

// Chooses the mode from the button: plain means rmOnce, latching and down means rmRepeat, latching
// and up means rmStop. Old values are cleared before a read but left in place on a stop.
void TEchoMapFrame::GetExecute()
{
    if (FGetButton->isCheckable()) {
        if (FGetButton->isChecked()) {
            if (FEchoMapHolder)
                FEchoMapHolder->ClearAllItemsValue();
            SetReadControlsEnabled(false);
            FReadMode = rmRepeat;
        } else {
            // When the user lets the button go, this unchecks the action, and AutoRefreshExecute
            // makes the button plain again. It finds the button already up and does not call back,
            // so the stop is raised just once, below.
            StopLekeres();
            FReadMode = rmStop;
        }
    } else {
        if (FEchoMapHolder)
            FEchoMapHolder->ClearAllItemsValue();
        FReadMode = rmOnce;
    }
    // The mode is stored before this call, so it is already in force when the handler runs.
    if (OnGetButton)
        OnGetButton(this, FReadMode);
}

void TEchoMapFrame::ShowDiagramExecute()
{
    if (!FDiagram)
        return;
    // The window gets the current holder each time it is shown.
    FDiagram->SetEchoMapHolder(FEchoMapHolder);
    FDiagram->Show();
}

void TEchoMapFrame::SaveToFileExecute()
{
    // A read cut off (a lost port, a silent device) leaves the holder's refresh flag set: its pairs are part
    // new, part cleared, and a file would pass them off as the device's echo map.
    if (FEchoMapHolder && FEchoMapHolder->RefreshFlag()) {
        MessageDlg(tr("The echo data was not read completely!\r\nPlease read the data again and press the save "
                      "button again!"),
                   mtWarning, TMsgDlgButtons{mbOK});
        return;
    }
    FSaveDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Echo Map save to file..."));
    FSaveDialog->SetFileName(QString());
    // The saver holds the echo map only for the length of this method; it is taken back at the
    // end, whether the user saved or cancelled.
    FEchomapSaveAndLoader->SetSavingEchomapHolder(FEchoMapHolder);
    FEchomapSaveAndLoader->SetDeviceInfo(FDeviceInfo);
    if (FSaveDialog->Execute()) {
        // The chosen filter decides the kind, whatever extension was typed.
        QString name = FSaveDialog->FileName();
        const QFileInfo info(name);
        // Cuts the extension together with its dot: for "echo.csv" the suffix has 3 characters, so
        // 4 go and "echo" is left. With the first filter chosen the name then becomes "echo.map".
        if (!info.suffix().isEmpty())
            name.chop(info.suffix().size() + 1);
        // The filter index counts from 1, so 2 is the second pair of the filter text, the csv one.
        name += FSaveDialog->FilterIndex() == 2 ? QStringLiteral(".csv") : QStringLiteral(".map");
        // Checked after the extension has been replaced, so the question to the user is about the
        // file that will really be written.
        const bool exists = QFileInfo::exists(name);
        // Answering with anything but yes leaves the existing file alone, and the method ends
        // without a message.
        if (!exists
            || MessageDlg(OverwriteFileQuestion(name), mtWarning, TMsgDlgButtons{mbYes, mbCancel})
                   == mrYes) {
            FEchomapSaveAndLoader->SaveToFile(name, exists);
            // Without a word a failed save would look like one that worked.
            if (FEchomapSaveAndLoader->LastErrorCodeATSave() != SLE_NoError)
                MessageDlg(FEchomapSaveAndLoader->LastSaveFailureLine(name), mtError, TMsgDlgButtons{mbOK});
            else
                MessageDlg(tr("The echo map was saved.") + QStringLiteral("\r\n") + FileSavedLine(name),
                           mtInformation, TMsgDlgButtons{mbOK});
        }
    }
    FEchomapSaveAndLoader->SetSavingEchomapHolder(nullptr);
}
