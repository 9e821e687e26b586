/*
 * Shows the bits of a device's status bytes over time as stacked stair lines, one band per bit,
 * and saves the collected records to a markers file. The settings items define the layout, and
 * RebuildSeries turns them into chart series and the layout of FRecords, so item i, series i and
 * layout entry i are the same bit; it has to run again after the items change. AddRecord stores a
 * record first and then draws it, so the chart can be redrawn from FRecords at any time and saving
 * reads only the store. The TM450 window fills the layout with its own bits and adds a record
 * whenever the attached status holder ends an update.
 */
#include "trends/ui/GenMarkersForms.h"

#include "drivers/DevGeneric.h"
#include "drivers/TM450_AStatusErrors.h"
#include "foundation/DeviceIdentData.h"
#include "foundation/ProgramVersion.h"
#include "foundation/SaveAndLoaders.h"
#include "foundation/SettingsIniFile.h"
#include "hart/HARTGeneric.h"
#include "platform/DateUtils.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Dialogs.h"
#include "trends/ui/GenDiagramSettings.h"
#include "trends/ui/SavingProgressForms.h"
#include "trends/ui/SeriesAndAxisSettingsContainer.h"
#include "trends/ui/WindowCascade.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Each bit has a band of this height; its line runs between the band's bottom and 1 above it.
constexpr double BandHeight = 1.5;

} // namespace

// The order matters near the end: RebuildSeries disables the save action and hands the chart to
// the settings dialog, so both must exist before it runs. A derived window has not filled its
// layout yet, so this first build makes only the selection series.
TGenMarkersForm::TGenMarkersForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID)
    : TForm(AOwner), FMyNodeID(MyNodeID), FMyDevID(MyDevID)
{
    SetOwnedByMainForm(true);
    FSeriesAndAxisSettingsHolder = Create<TSeriesAndAxisSettingsHolder>(this);
    FSaveLoadSettings = Create<TMarkersDiagramSaveLoadSettingsClass>(this);
    setObjectName(QStringLiteral("GenMarkersForm"));
    SetCaption(tr("Markers Diagram"));
    FDesignedCaption = Caption();
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    FChart = new TChart(this);
    FChart->setObjectName(QStringLiteral("Chart"));
    FChart->SetTitle(tr("Markers diagram"));
    FChart->BottomAxis()->SetTitle(tr("Elapsed Time"));
    FChart->BottomAxis()->SetDateTimeFormat(QStringLiteral("h:mm:ss"));
    // Zoom and panning along the time axis only: the bands keep their places.
    FChart->SetZoomDirection(czdHorizontal);
    FChart->SetPanningEnabled(true);
    layout->addWidget(FChart, 1);
    // The horizontal scroll bar moves the time axis over the records with its span kept; "Auto scroll" at
    // its right.
    auto* scrollRow = new QHBoxLayout;
    layout->addLayout(scrollRow);
    FScrollBar = new QScrollBar(Qt::Horizontal, this);
    FScrollBar->setObjectName(QStringLiteral("DiagramScrollBar"));
    scrollRow->addWidget(FScrollBar, 1);
    FScrollLink = new TChartScrollBarLink(FChart, FScrollBar, FChart->BottomAxis(), 0, false);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // Makes one command reachable by shortcut and by button. The button only triggers the action,
    // so both run the same slot.
    const auto makeAction = [&](const char* Name, const QString& Text, const QKeySequence& Key, auto Slot) {
        auto* action = new QAction(Text, this);
        action->setObjectName(QString::fromLatin1(Name));
        if (!Key.isEmpty())
            action->setShortcut(Key);
        addAction(action);
        connect(action, &QAction::triggered, this, Slot);
        auto* button = new QPushButton(Text, this);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // Keeps the button in step with its action: disabling FSaveAction while there are no
        // records also greys its button.
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        });
        buttons->addWidget(button);
        return action;
    };
    QAction* zoomMinus =
        makeAction("Action_ZoomMinusz", tr("Zoom -"), QKeySequence(Qt::SHIFT | Qt::Key_PageDown), [this] {
            // Zooming out is ignored while the time axis starts at 0 or below.
            if (FChart->BottomAxis()->Minimum() > 0)
                ZoomBy(95);
        });
    QAction* zoomPlus =
        makeAction("Action_ZoomPlusz", tr("Zoom +"), QKeySequence(Qt::SHIFT | Qt::Key_PageUp), [this] { ZoomBy(105); });
    QAction* resetZoom =
        makeAction("Action_ResetZoom", tr("Reset Zoom"), QKeySequence(Qt::SHIFT | Qt::Key_Home), [this] {
            FChart->UndoZoom();
            FChart->setFocus();
        });
    QAction* diagramSettings = makeAction("Action_DiagramSettings", tr("Diagram settings"), QKeySequence(),
                                          [this] { FDiagramSettingsForm->ShowModal(); });
    FClearAction = makeAction("Action_ClearDiagram", tr("Clear Diagram"), QKeySequence(), [this] { ClearMarkersValues(); });
    FSaveAction = makeAction("Action_SaveToFile", tr("Save to file..."), QKeySequence(), [this] { SaveToFileExecute(); });
    buttons->addStretch(1);
    // The chart's pop-up menu; a right click anywhere on the chart opens it.
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("ChartPopupMenu"));
    FPopupMenu->addAction(FClearAction);
    QMenu* zoomMenu = FPopupMenu->addMenu(tr("Zoom"));
    zoomMenu->addActions({zoomPlus, zoomMinus, resetZoom});
    FPopupMenu->addAction(diagramSettings);
    FChart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FChart, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { FPopupMenu->popup(FChart->mapToGlobal(At)); });
    auto* autoScroll = new QPushButton(tr("Auto scroll"), this);
    autoScroll->setObjectName(QStringLiteral("AutoScrollGomb"));
    autoScroll->setCheckable(true);
    connect(autoScroll, &QPushButton::toggled, this, [this](bool On) { SetAutoScrollHorizOn(On); });
    scrollRow->addWidget(autoScroll);
    // Keys the window sees before its controls: Left and Right scroll the time axis by 1 % of its span.
    const auto keyAction = [this](const char* Name, QKeySequence Key, auto Slot) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(Name));
        action->setShortcut(Key);
        // The key works whichever control of this window has the focus, so the arrows scroll the
        // chart even after a button was clicked.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, Slot);
    };
    keyAction("Action_ScrollLeft", QKeySequence(Qt::Key_Left), [this] { ScrollTime(-0.01); });
    keyAction("Action_ScrollRight", QKeySequence(Qt::Key_Right), [this] { ScrollTime(0.01); });
    // The keypad keys trigger the named actions instead of zooming themselves, so a disabled zoom
    // action stays disabled for them too.
    keyAction("Action_KeypadZoomPlus", QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
              [this] { Action(QStringLiteral("Action_ZoomPlusz"))->trigger(); });
    keyAction("Action_KeypadZoomMinus", QKeySequence(Qt::KeypadModifier | Qt::Key_Minus),
              [this] { Action(QStringLiteral("Action_ZoomMinusz"))->trigger(); });
    // The identification data is taken only from a HART device that has an engine; with another
    // owner FDeviceInfo is not set here, and the caption falls back to the plain IDs.
    if (auto* device = dynamic_cast<TDev_HartGeneric*>(AOwner))
        if (device->DeviceHARTEngine())
            FDeviceInfo = device->DeviceHARTEngine()->DeviceIdentData();
    FDiagramSettingsForm = Create<TGenDiagramSettingsForm>(this, nullptr);
    // File name and section must be set before RebuildSeries, because giving the dialog its chart
    // also applies the look stored under them. Without an INI file name, loading and saving the
    // look is switched off.
    FDiagramSettingsForm->SetSaveLoadSettingsEnabled(!SettingsIniFileName.isEmpty());
    FDiagramSettingsForm->SetSaveLoadSettingsFileName(SettingsIniFileName);
    FDiagramSettingsForm->SetSaveLoadSettingsSectionName(QStringLiteral("MarkersDiagram"));
    FDiagramSettingsForm->SetAxisCaptionAddAllMenuItem(false);
    FDiagramSettingsForm->SetSeriesCaptionAddAllMenuItem(false);
    RebuildSeries();
}

// OnWinClosed is raised from the base destructor, when the derived part of the window is already
// gone; a handler may use the pointer to identify the window but not as a derived type.
TGenMarkersForm::~TGenMarkersForm()
{
    FreeAndNil(FSavingProgressForm);
    if (OnWinClosed)
        OnWinClosed(this);
}

// Looks an action up by its object name; null when no child action has that name.
QAction* TGenMarkersForm::Action(const QString& Name) const
{
    return findChild<QAction*>(Name);
}

// Builds series, record layout and labels anew from the settings items. Existing records are
// dropped, as they were stored for the former layout.
void TGenMarkersForm::RebuildSeries()
{
    // An empty layout leaves the chart as it is; the selection series stands from the first build on.
    if (FSeriesAndAxisSettingsHolder->SeriesAndAxisSettings()->Count() == 0 && FSelectSeries)
        return;
    // This also deletes the selection series, so FSelectSeries and the pointers in FSeries dangle
    // until they are replaced below.
    while (FChart->SeriesCount() > 0)
        FChart->DeleteSeries(0);
    FSeries.clear();
    FChart->LeftAxis()->ClearCustomLabels();
    // The record store follows the layout: an item's bit is its band's caption, byte and bit.
    TSeriesAndAxisSettingsItems* items = FSeriesAndAxisSettingsHolder->SeriesAndAxisSettings();
    const int n = items->Count();
    std::vector<TMarkerLayoutItem> layout;
    for (int i = 0; i < n; ++i) {
        const TSeriesAndAxisSettingsItem* item = items->GetItem(i);
        layout.push_back({item->AxisSettings()->Caption, item->ByteID(), item->BitID()});
    }
    FRecords.SetLayout(layout);
    for (int i = 0; i < n; ++i) {
        const TSeriesAndAxisSettingsItem* item = items->GetItem(i);
        const TSeriesSettings* look = item->SeriesSettings();
        TChartSeries* series = FChart->AddSeries(cskLine);
        series->SetName(look->Name);
        series->SetTitle(look->Title);
        series->SetColor(look->Color);
        // A stored width of 0 or less is drawn as 1.
        series->SetPenWidth(std::max<Integer>(look->Width, 1));
        // The tag numbers the bit across the whole record: byte 2, bit 3 gives 2 * 8 + 3 = 19.
        series->SetTag(Integer(item->ByteID()) * 8 + item->BitID());
        series->SetValueFormat(QStringLiteral("0"));
        // A bit keeps its value until the next record, so the line must step and not slope between
        // two points.
        series->SetStairs(true);
        series->SetPointerVisible(false);
        FSeries.push_back(series);
    }
    // Only now, since the number of labels depends on FSeries being filled.
    LabelBands();
    // Added to the chart but not to FSeries, so clearing or redrawing the records leaves the
    // selection alone.
    FSelectSeries = FChart->AddSeries(cskShape);
    FSelectSeries->SetTitle(tr("Select"));
    FSelectSeries->SetShowInLegend(false);
    FSelectSeries->SetBrushColor(TColor(0xFFFF00));
    FSelectSeries->SetTransparency(80);
    if (n > 0)
        FChart->LeftAxis()->SetMinMax(-0.25, n * BandHeight);
    ClearMarkersValues();
    // The chart look dialog takes the new series (and their stored look).
    FDiagramSettingsForm->SetChart(FChart);
}

// Puts each caption at the middle of its band, the first item at the top. With three items the
// labels stand at 3.5, 2.0 and 0.5.
void TGenMarkersForm::LabelBands()
{
    // The captions name the bits in the markers file; the chart shows them as the window names them.
    FChart->LeftAxis()->ClearCustomLabels();
    TSeriesAndAxisSettingsItems* items = FSeriesAndAxisSettingsHolder->SeriesAndAxisSettings();
    // The smaller count guards against items that were added but have no series yet.
    const int n = std::min(items->Count(), int(FSeries.size()));
    for (int i = 0; i < n; ++i)
        FChart->LeftAxis()->AddCustomLabel((n - 1 - i) * BandHeight + 0.5,
                                           FChart->ShownTitle(items->GetItem(i)->AxisSettings()->Caption));
}

// The series and records stay; only the texts made by this window are written again.
void TGenMarkersForm::Retranslate()
{
    UpdateCaption();
    LabelBands();
}

// Empties the store and the bit lines together, so that they keep matching. The selection and the
// zoom stay; ClearDiagram also undoes the zoom.
void TGenMarkersForm::ClearMarkersValues()
{
    for (TChartSeries* series : FSeries)
        series->Clear();
    FRecords.Clear();
    FSaveAction->setEnabled(false);
}

void TGenMarkersForm::ClearDiagram()
{
    ClearMarkersValues();
    FChart->UndoZoom();
}

// The chart is redrawn only when the new limit changed the number of stored records; otherwise the
// drawn points still match.
void TGenMarkersForm::SetMaxElemSzam(Integer Value)
{
    const Integer before = FRecords.Count();
    FRecords.SetMaxElemSzam(Value);
    if (FRecords.Count() != before)
        RefreshRecordsOnChart();
}

// Draws the whole store again. A bit is 0 or 1 above the bottom of its band: with three items the
// first runs at 3.0 or 4.0, the last at 0.0 or 1.0. An item whose byte the records do not contain
// gets no points.
void TGenMarkersForm::RefreshRecordsOnChart()
{
    const int n = int(FSeries.size());
    for (TChartSeries* series : FSeries)
        series->Clear();
    for (int r = 0; r < FRecords.Count(); ++r)
        for (int i = 0; i < n; ++i)
            if (FRecords.ItemInRecord(i)) {
                const bool bit = FRecords.Bit(r, i);
                FSeries[size_t(i)]->AddXY(FRecords.Record(r).Time, (n - 1 - i) * BandHeight + (bit ? 1 : 0),
                                          bit ? QStringLiteral("true") : QStringLiteral("false"));
            }
}

// Ends one level of a nested update. Only the outermost call redraws, and only if AddRecord was
// called meanwhile; a surplus call leaves the count at 0.
void TGenMarkersForm::EndUpdate()
{
    FUpdateCount = std::max(0, FUpdateCount - 1);
    if (FUpdateCount == 0 && FChartStale) {
        FChartStale = false;
        RefreshRecordsOnChart();
        AutoScroll();
    }
}

// Stores the record and then brings the chart up to date in the cheapest way: not at all during an
// update, by one point per bit normally, or by a full redraw when the store was at its limit.
void TGenMarkersForm::AddRecord(TDateTime aTime, const QByteArray& aStatusBytes)
{
    // Must be read before the record is added, since afterwards a store that has just reached its
    // limit looks the same as one that was already full. A limit of 0 or less never counts as
    // full.
    const bool full = FRecords.MaxElemSzam() > 0 && FRecords.Count() >= FRecords.MaxElemSzam();
    FRecords.AddRecord(aTime, aStatusBytes);
    FSaveAction->setEnabled(FRecords.Count() > 0);
    if (FUpdateCount > 0) {
        // The record is stored but not drawn; EndUpdate makes up for it with a single redraw.
        FChartStale = true;
        return;
    }
    if (full) {
        RefreshRecordsOnChart();
    } else {
        const int n = int(FSeries.size());
        // The new record is the last one, and its points use the same heights as
        // RefreshRecordsOnChart; change both together.
        const int r = FRecords.Count() - 1;
        for (int i = 0; i < n; ++i)
            if (FRecords.ItemInRecord(i)) {
                const bool bit = FRecords.Bit(r, i);
                FSeries[size_t(i)]->AddXY(FRecords.Record(r).Time, (n - 1 - i) * BandHeight + (bit ? 1 : 0),
                                          bit ? QStringLiteral("true") : QStringLiteral("false"));
            }
    }
    FSaveAction->setEnabled(FRecords.Count() > 0);
    AutoScroll();
}

// Replaces the current selection. The two points are opposite corners of the shape: from the start
// at height 0 to the end at the top of the bands, 4.5 for three items, and at least 1 when there
// are none.
void TGenMarkersForm::SelectedTimeIntervalum(TDateTime aStartDateTime, TDateTime aEndDateTime)
{
    FSelectSeries->Clear();
    FSelectSeries->AddXY(aStartDateTime, 0);
    FSelectSeries->AddXY(aEndDateTime, std::max<double>(1, FSeries.size() * BandHeight));
}

void TGenMarkersForm::ClearSelectedTimeIntervalum()
{
    FSelectSeries->Clear();
}

bool TGenMarkersForm::HasSelection() const
{
    return FSelectSeries->Count() > 0;
}

// Names the device in the caption. The tag is read from the engine on each call, so a changed tag
// appears at the next update. Without device data both IDs must differ from -1, else the caption
// stays as it is. The number formats pad with zeros: node 5 shows as 05.
void TGenMarkersForm::UpdateCaption()
{
    if (FDeviceInfo) {
        QString tag;
        if (auto* device = dynamic_cast<TDev_HartGeneric*>(Owner()))
            if (device->DeviceHARTEngine())
                tag = device->DeviceHARTEngine()->DeviceIdentData()->Tag();
        SetCaption(tr("Markers Diagram")
                   + Format(tr(" ( Node [%0.2d] Device: [%0.2x.%0.2x.%0.6x] - %s )"),
                            {FMyNodeID, int(FDeviceInfo->FactoryID()), int(FDeviceInfo->TypeID()), FDeviceInfo->DevID(),
                             tag}));
    } else if (FMyNodeID != -1 && FMyDevID != -1) {
        SetCaption(tr("Markers Diagram") + Format(tr(" ( Node [%0.2d] [%d] )"), {FMyNodeID, FMyDevID}));
    }
}

// A hidden or minimised window comes up in its normal state; one already visible keeps its state,
// so a maximised window stays maximised.
void TGenMarkersForm::Show()
{
    if (isMinimized() || !isVisible())
        showNormal();
    else
        show();
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored; they raise OnWinShow and refresh the caption but neither place the window nor lead to
// OnWinAfterShow.
void TGenMarkersForm::showEvent(QShowEvent* Event)
{
    if (OnWinShow)
        OnWinShow(this);
    UpdateCaption();
    // The first time over the main window, as the device's other windows open, and sized to the screen it
    // opens on; the caption first, as the window is made wide enough for it.
    if (!FPlaced && !Event->spontaneous()) {
        FPlaced = true;
        const QWidget* mainForm = ApplicationMainForm();
        PlaceDeviceWindow(this, mainForm && mainForm != this ? MainFormFreeArea().topLeft() : QPoint(0, 0));
    }
    TForm::showEvent(Event);
    // Posted and not called, so that OnWinAfterShow runs from the message loop after this show
    // event has been handled.
    if (!Event->spontaneous())
        PostMessage(this, WM_MARKERSWIN_AFTERSHOW, 0, 0);
}

void TGenMarkersForm::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_MARKERSWIN_AFTERSHOW) {
        if (OnWinAfterShow)
            OnWinAfterShow(this);
        return;
    }
    TForm::WndProc(Message);
}

// OnWinClose is raised before the base class handles the close, while the window is still whole;
// OnWinClosed follows only at destruction.
void TGenMarkersForm::DoClose(TCloseAction& Action)
{
    if (OnWinClose)
        OnWinClose(this);
    TForm::DoClose(Action);
}

// A percentage above 100 zooms in and one below zooms out, as the 105 and 95 of the two zoom
// actions show. The focus returns to the chart, away from a clicked button.
void TGenMarkersForm::ZoomBy(double Percent)
{
    FChart->ZoomPercent(Percent);
    FChart->setFocus();
}

// Writes all stored records with a progress window and reports a failure itself; the caller
// reports only success.
bool TGenMarkersForm::SaveToFile(const QString& aFileName)
{
    TMarkersFileHeader header;
    header.Version = FSaveLoadSettings->VersionNumber();
    header.Creation = Now();
    header.DeviceInfo = FDeviceInfo;
    TMarkersSaveOptions options;
    options.Settings = FSaveLoadSettings;
    options.OnRecordWritten = [this](int Index) {
        if (FSavingProgressForm)
            FSavingProgressForm->UpdateForm(Index);
    };
    QString reason;
    // The window takes no user input while the file is written, so the records cannot be cleared
    // or a second save started from it.
    setEnabled(false);
    FreeAndNil(FSavingProgressForm);
    FSavingProgressForm = Create<TSavingProgressForm>(this);
    FSavingProgressForm->Show(FRecords.Count(), 0);
    bool ok = false;
    // An exception is turned into an ordinary failure, so the progress window is freed and this
    // window enabled again in every case.
    try {
        ok = SaveMarkersFile(aFileName, FRecords, header, &reason, options);
    } catch (const std::exception& e) {
        reason = QString::fromLocal8Bit(e.what());
    }
    FreeAndNil(FSavingProgressForm);
    setEnabled(true);
    if (!ok)
        MessageDlg(FileNotWrittenLine(aFileName, reason), mtError, {mbOK});
    return ok;
}

void TGenMarkersForm::SaveToFileExecute()
{
    if (FRecords.Count() == 0)
        return;
    auto dialog = CreateOwned<TSaveDialog>(nullptr);
    dialog->SetTitle(tr("Save markers to file..."));
    dialog->SetFilter(tr("Markers data files|*.dat|All files|*.*"));
    dialog->SetDefaultExt(QStringLiteral("dat"));
    // Refusing to overwrite leads back to the file dialog; cancelling the dialog ends the command.
    // Once a save was tried the loop ends, whether it succeeded or not.
    for (;;) {
        if (!dialog->Execute())
            return;
        // The question about overwriting must concern the final name, as completing the name may
        // lead to a file other than the one typed.
        const QString name = MarkersFileNameWithDat(dialog->FileName());
        if (QFileInfo::exists(name)
            && MessageDlg(OverwriteFileQuestion(name), mtWarning, {mbYes, mbCancel}) != mrYes)
            continue;
        // The save says where it went, as a failed one says why not.
        if (SaveToFile(name))
            MessageDlg(FileSavedLine(name), mtInformation, {mbOK});
        return;
    }
}

// ---------------------------------------------------------------------------------------------------------

TQelTM450MarkersForm::TQelTM450MarkersForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID)
    : TGenMarkersForm(AOwner, MyNodeID, MyDevID)
{
    setObjectName(QStringLiteral("QelTM450MarkersForm"));
    // The seven additional status bytes: axis caption and series title the same text, black axes, red
    // lines of width 1.
    TSeriesAndAxisSettingsItems* items = SeriesAndAxisSettingsHolder()->SeriesAndAxisSettings();
    const auto& bits = TM450MarkersLayout();
    for (int i = 0; i < int(bits.size()); ++i) {
        TSeriesAndAxisSettingsItem* item = items->Add();
        item->AxisSettings()->Caption = bits[size_t(i)].Caption;
        item->AxisSettings()->Color = clBlack;
        item->AxisSettings()->AxisID = i;
        item->SeriesSettings()->Title = bits[size_t(i)].Caption;
        item->SeriesSettings()->SeriesID = i;
        item->SetByteID(bits[size_t(i)].ByteID);
        item->SetBitID(bits[size_t(i)].BitID);
    }
    // The bits keep their English names in the layout and the markers file; the chart names them in the
    // language chosen.
    Chart()->SetShownTitle([](const QString& Caption) {
        // Only captions of this layout are translated; any other text given to the chart is shown
        // unchanged.
        for (const TMarkerLayoutItem& bit : TM450MarkersLayout())
            if (bit.Caption == Caption)
                return QCoreApplication::translate("TQelTM450MarkersForm", Caption.toUtf8().constData());
        return Caption;
    });
    // The build in the base constructor saw an empty layout. This one needs the items and the
    // translation above, since it also writes the band labels.
    RebuildSeries();
}

// The link's handlers hold a pointer to this window, so it must be unregistered before the
// window's members go.
TQelTM450MarkersForm::~TQelTM450MarkersForm()
{
    SetStatusANDErrorFields(nullptr);
}

// Moves the window to another status holder; null detaches it. The holder is not owned, the link
// is.
void TQelTM450MarkersForm::SetStatusANDErrorFields(TAdditionalTransmitterStatusAndErrorTM450* Holder)
{
    if (Holder == FHolder)
        return;
    // Unregister before the link is freed, or the holder would keep a pointer to a deleted link.
    if (FHolder && FLink)
        FHolder->UnRegisterLink(FLink.get());
    FLink.reset();
    FHolder = Holder;
    if (!FHolder)
        return;
    FLink = std::make_unique<TAdditionalTransStatusErrorEventLink>(nullptr);
    // A record is taken once per finished update of the holder, stamped with the current time, and
    // only while automatic refresh is on.
    FLink->OnEndUpdate = [this](TObject*) {
        if (FAutoRefreshOn)
            AddStatusAndErrorsPoints(Now());
    };
    // Forgetting the holder keeps later calls from unregistering at a destroyed object. The link
    // itself must not be freed here, because this handler is part of it; it goes with the next
    // holder or with the window.
    FLink->OnBeforeDestroy = [this](TObject*) {
        FHolder = nullptr;
    };
    FHolder->RegisterLink(FLink.get());
}

// Takes a snapshot of the holder's used bytes as one record. Without a holder or a layout nothing
// is stored.
void TQelTM450MarkersForm::AddStatusAndErrorsPoints(TDateTime aTimeStamp)
{
    if (!FHolder || FRecords.Layout().empty())
        return;
    QByteArray bytes;
    for (int i = 0; i < FHolder->UsedByteNum(); ++i)
        bytes.append(char(FHolder->GetByteValue(i)));
    // The record size follows the holder and is set before the record is added, so that the size
    // matches the bytes passed.
    SetOneRecordSizeInByte(FHolder->UsedByteNum());
    AddRecord(aTimeStamp, bytes);
}

// Shifts the time axis by a fraction of its visible span, negative to the left. With one hour
// visible, 0.01 moves it by 36 seconds.
void TGenMarkersForm::ScrollTime(double aFraction)
{
    TChartAxis* axis = FChart->BottomAxis();
    const double span = axis->Maximum() - axis->Minimum();
    if (span > 0)
        axis->Scroll(span * aFraction);
}

// Switching on moves nothing until the next record is drawn; switching off returns the time axis
// to automatic scaling, which gives up the range shown.
void TGenMarkersForm::SetAutoScrollHorizOn(bool Value)
{
    FAutoScrollHorizOn = Value;
    if (!Value)
        FChart->BottomAxis()->SetAutomatic(true);
}

// Called after records are drawn. With ten minutes visible and the newest record at 12:00 the axis
// runs from 11:55 to 12:05; an axis without a span is left alone.
void TGenMarkersForm::AutoScroll()
{
    if (!FAutoScrollHorizOn || FRecords.Count() == 0)
        return;
    // The span is kept and the newest record stands in the middle.
    TChartAxis* axis = FChart->BottomAxis();
    const double span = axis->Maximum() - axis->Minimum();
    const double x = FRecords.Record(FRecords.Count() - 1).Time;
    if (span > 0)
        axis->SetMinMax(x - span / 2, x + span / 2);
}
