/*
 * Runs the echo diagram window: it draws a store's echo map, echo list and threshold curve on one
 * chart and lets the user edit the threshold points there. Drawings read the store afresh; an edit
 * is written into the store's points, and the recalculated threshold map calls back to redraw the
 * curve. The event filter turns mouse pixels into values for the press, move and release methods,
 * which share the FClick fields. The device is reached through the owner's callbacks, whose end
 * comes back by ShowOutcome or RefreshEnabledChanged and may complete a waiting close. Free
 * functions save and load ".dat" files, hooking progress into the store meanwhile.
 */
#include "echo/ui/Y320EchoListMapWForms.h"

#include "platform/ui/OutcomeLine.h"

#include "controls/EInfoParamListView.h"
#include "controls/MySpinEdit.h"
#include "controls/ThresholdSettingsListView.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "foundation/FileProblems.h"
#include "foundation/SaveAndLoaders.h"
#include "platform/SysUtils.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Dialogs.h"
#include "platform/DateUtils.h"
#include "trends/ui/SavingProgressForms.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Compared with the unit code of a shown distance: it selects whole numbers for rounding and for
// the axis step, where any other unit gets three decimals.
constexpr Byte UnitCodeMillimetre = 49;

// The pair "\r\n" has to go first: replacing the single "\r" before it would turn one line end
// into two. So "a\r\nb\rc" becomes three lines, with "\n" between them.
QString LineBreaks(QString aText)
{
    return aText.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Rounds halves away from zero at the given number of decimals: 1.23456 with 3 decimals is scaled
// to 1234.56, rounded to 1235 and returned as 1.235. With 0 decimals the scale is 1 and a whole
// number comes back.
double RoundTo(double aValue, int aDecimals)
{
    const double scale = std::pow(10.0, aDecimals);
    return std::round(aValue * scale) / scale;
}

// A save of more than half a second shows its progress over the window that asked for it, and the program
// runs on while the maps print: every 50 ms the pending events are handled, all but the user's input, which
// waits for the end of the save, so that nothing the user does meanwhile starts a second save, a read into
// the store or closes a window. A close the window system asks for is done once the file is written; what
// else runs meanwhile (timers, a device's answers) may change the store, which no longer changes the file.
class TEchoSaveKeepAlive : public QObject
{
public:
    static constexpr double kShowAfterMs = 500.0;
    static constexpr double kTurnMs = 50.0;

    // Lives on the stack around one save. The store must not be null and must outlive this object,
    // since the destructor writes to it unconditionally.
    TEchoSaveKeepAlive(TEchoInfoStorageHolder* aStore, TComponent* aOwner, QWidget* aOwnerWidget)
        : FStore(aStore), FOwner(aOwner), FOwnerWidget(aOwnerWidget),
          FWindow(aOwnerWidget ? aOwnerWidget->window() : nullptr), FStart(NowMs()), FLast(FStart)
    {
        // The handler found here is set aside for the length of the save, not called from Turn;
        // the destructor puts it back.
        FPrevious = std::exchange(FStore->OnSaveKeepAlive,
                                  [this](TObject*, Integer aTotal, Integer aDone) { Turn(aTotal, aDone); });
        // The filter sits on the top-level window and not on the widget passed in, because the
        // close event is delivered to the window.
        if (FWindow)
            FWindow->installEventFilter(this);
    }
    // Undoes the constructor: the store's hook goes back first, so that nothing can call Turn once
    // the progress form and this object are gone.
    ~TEchoSaveKeepAlive() override
    {
        FStore->OnSaveKeepAlive = std::move(FPrevious);
        Free(FProgress.data());
        if (FWindow) {
            FWindow->removeEventFilter(this);
            // A close put off during the save is posted rather than called here, so it runs from
            // the event loop and not in the middle of this destructor. The captured QPointer
            // covers a window deleted before the timer fires.
            if (FCloseAsked)
                QTimer::singleShot(0, FWindow.data(), [window = FWindow] {
                    if (window)
                        window->close();
                });
        }
    }
    // A copy would be wrong: the hook in the store holds this object's address, and two
    // destructors would each put a previous handler back.
    TEchoSaveKeepAlive(const TEchoSaveKeepAlive&) = delete;
    TEchoSaveKeepAlive& operator=(const TEchoSaveKeepAlive&) = delete;

protected:
    // While the store is saving, a close of the window is remembered and ignored, and returning
    // true keeps it from the window's own handler. Without this the window, and the save dialog it
    // owns, could go while the save is still on the stack.
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override
    {
        if (aWatched == FWindow && aEvent->type() == QEvent::Close && FStore->Saving()) {
            FCloseAsked = true;
            aEvent->ignore();
            return true;
        }
        return QObject::eventFilter(aWatched, aEvent);
    }

private:
    // Now() counts in days, and a day has 86 400 000 ms. This is the wall clock, which can be set
    // back while a save runs; Turn allows for that.
    static double NowMs() { return Now() * 86400000.0; }

    // Called by the store as it writes. Calls less than 50 ms after the last accepted one return
    // at once, so a store may call as often as it likes. The form appears on the first accepted
    // turn at least 500 ms after the start, but events are handled on the earlier turns as well.
    void Turn(Integer aTotal, Integer aDone)
    {
        const double now = NowMs();
        // A clock set back counts as time gone by.
        if (now >= FLast && now - FLast < kTurnMs)
            return;
        // After the clock was set back this takes over the earlier time, so the 50 ms spacing
        // works again from the next call on.
        FLast = now;
        if (FProgress) {
            FProgress->UpdateForm(aDone, aTotal);
        } else if (!FProgressShown && FOwnerWidget && now - FStart >= kShowAfterMs) {
            // Set once and not cleared: if the form is deleted while the save runs, FProgress
            // reads null, and this flag keeps a second form from being created.
            FProgressShown = true;
            FProgress = Create<TSavingProgressForm>(FOwner);
            FProgress->Show(aTotal, aDone);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Not owned, and used without a check for as long as this object lives.
    TEchoInfoStorageHolder* FStore;
    // The store's handler from before the save, empty if there was none.
    TEchoInfoSHProgressEvent FPrevious;
    TComponent* FOwner;
    // The owner as a widget: the owner is used only while this is set.
    QPointer<QWidget> FOwnerWidget;
    // A guarded pointer, because events handled during the save may delete the window; the
    // destructor then skips the filter and the close.
    QPointer<QWidget> FWindow;
    // Null until the form is shown, and null again if the form is deleted elsewhere.
    QPointer<TSavingProgressForm> FProgress;
    // When the save began, in milliseconds; FLast beside it is the time of the last turn that was
    // let through.
    double FStart;
    double FLast;
    bool FProgressShown = false;
    bool FCloseAsked = false;
};

} // namespace

// ---- the shared ".dat" save and load

int SaveEchoDataFileWithDialog(TEchoInfoStorageHolder* aStore, TSaveDialog* aDialog, const QString& aFileName,
                               bool aShowMessages, bool aFullDiagnostic, TComponent* aOwner, QWidget* aOwnerWidget)
{
    // Results: 1 written, 0 not written or a save already running, -1 no file chosen, -2 data
    // incomplete, -3 the existing file kept, -1003 no store. Without aShowMessages the same
    // results come back silently.
    if (!aStore)
        return -1003;
    // Asked for again while the store is being saved (from something that ran meanwhile).
    if (aStore->Saving())
        return 0;
    // A read cut off (a lost port, a silent device) leaves the store's refresh flag set: the store then holds
    // part of the new data beside emptied lists, which a file would pass off as the device's echo.
    if (aStore->RefreshFlag()) {
        if (aShowMessages)
            MessageDlg(QObject::tr("The echo data was not read completely!\r\nPlease read the data again and press the "
                                   "save button again!"),
                       mtWarning, {mbOK});
        return -2;
    }
    // With the full diagnostic asked for, an extended map that UplDwlChecked() and Enabled() mark
    // as wanted but that holds no samples stops the save, as the file would lack that part. If
    // either mark is off, the empty map does not hold up the save.
    if (aFullDiagnostic) {
        TEchoMapsItem* extended = aStore->EchoMapsItem_LWEchoMap();
        if (extended && extended->EchoMap()->UplDwlChecked() && extended->EchoMap()->Count() == 0 && extended->EchoMap()->Enabled()) {
            if (aShowMessages)
                MessageDlg(QObject::tr("You must read the data again to save the extended data!\r\nPlease read the "
                                       "data again and press the save button again!"),
                           mtWarning, {mbOK});
            return -2;
        }
    }
    QString name = aFileName;
    // The loop comes round again when the user cancels the overwrite question: the name is
    // cleared, so the dialog asks for another. A caller that passed a name but no dialog gets -1
    // at that point.
    for (;;) {
        if (name.isEmpty()) {
            if (!aDialog)
                return -1;
            // Cleared so that the dialog does not open on the name chosen the last time.
            aDialog->SetFileName(QString());
            if (!aDialog->Execute())
                return -1;
            name = aDialog->FileName();
            if (name.isEmpty())
                return -1;
        }
        const QFileInfo info(name);
        // Whatever follows the last dot gives way to ".dat": "a/run.1.txt" becomes "a/run.1.dat",
        // and "a/run" becomes "a/run.dat". This comes before the check for an existing file, so
        // that the question is asked about the name really written.
        name = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".dat");
        bool overwrite = false;
        if (QFileInfo::exists(name)) {
            // A silent call cannot ask, so it counts as "No": an existing file is left alone and
            // the result is -3.
            const TModalResult answer =
                aShowMessages ? MessageDlg(OverwriteFileQuestion(name), mtWarning,
                                           {mbYes, mbNo, mbCancel})
                              : mrNo;
            if (answer == mrNo)
                return -3;
            // Cancel, or closing the box, means another name, unlike "No", which gives up the
            // save.
            if (answer != mrYes) {
                name.clear();
                continue;
            }
            overwrite = true;
        }
        Integer written = 0;
        {
            // The inner block ends the keep-alive before any message appears: by then the progress
            // form is gone and the store has its own handler back.
            const TEchoSaveKeepAlive keepAlive(aStore, aOwner, aOwnerWidget);
            written = aStore->SaveToFile(name, overwrite, true);
        }
        // The store reports failure as a count of 0 or less; both become result 0 here.
        if (written <= 0) {
            // Without a word a failed save would leave the user guessing whether the echo is in the file.
            if (aShowMessages)
                MessageDlg(FileNotWrittenLine(name, aStore->LastSaveSystemReason()), mtError, {mbOK});
            return 0;
        }
        if (aShowMessages)
            MessageDlg(QObject::tr("Save successful!") + QStringLiteral("\r\n") + FileSavedLine(name), mtInformation,
                       {mbOK});
        return 1;
    }
}

namespace {

// While a store loads a file: a progress window over the active window, shown once the load is seen to take
// more than half a second, and turns for the event loop that leave the user's input queued (no second load
// starts, nothing that is being replaced is edited), so that the windows keep painting and the timers run.
// The store may be freed in a turn: nothing of it is touched afterwards.
class TEchoLoadProgress
{
public:
    // Lives on the stack around one load and needs a store. The alive token expires with the
    // store, which is how the destructor and StoreGone find out that the store was freed.
    explicit TEchoLoadProgress(TEchoInfoStorageHolder* aStore) : FStore(aStore), FAlive(aStore->AliveToken())
    {
        // The handlers found in the store are kept and called first by the new ones, so an owner
        // that follows the load itself goes on hearing of it.
        FOldProgress = aStore->OnLoadProgress;
        FOldTurn = aStore->OnLoadProcessMessages;
        FOldReadProgress = aStore->OnLoadReadProgress;
        // The active window, which may be none, becomes the parent. If it is deleted during a turn
        // the dialog goes with it, and the guarded FDialog then reads null.
        FDialog = new QProgressDialog(QApplication::activeWindow());
        FDialog->setObjectName(QStringLiteral("EchoDataFileLoadProgress"));
        FDialog->setWindowTitle(QObject::tr("Loading progress... please wait!"));
        FDialog->setLabelText(QObject::tr("Loading progress... please wait!"));
        // Without a cancel button the dialog offers no way to break off a load halfway.
        FDialog->setCancelButton(nullptr);
        // The bar runs to its end more than once, for the reading and then for the items with a
        // total of their own. With auto close and auto reset on, the first full bar would hide the
        // dialog.
        FDialog->setAutoClose(false);
        FDialog->setAutoReset(false);
        FDialog->setMinimumDuration(500);
        // The three handlers capture this object's address, so they must leave the store again
        // before the object ends; the destructor sees to it.
        aStore->OnLoadProgress = [this](TObject* aSender, Integer aTotal, Integer aPosition) {
            if (FOldProgress)
                FOldProgress(aSender, aTotal, aPosition);
            Show(aTotal, aPosition);
        };
        aStore->OnLoadProcessMessages = [this] {
            if (FOldTurn)
                FOldTurn();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        // Before its items the file is read, then parsed and checked whole: the bar follows the reading in
        // thousandths and turns busy for the parse, which has no measure.
        aStore->OnLoadReadProgress = [this](qint64 aDone, qint64 aTotal) {
            if (FOldReadProgress)
                FOldReadProgress(aDone, aTotal);
            // Worked out in 64 bits before the division: 3 000 000 of 12 000 000 bytes gives 250
            // of 1000. A total of 0 or less sets the range 0 to 0, which Qt draws as a busy bar.
            if (aTotal > 0)
                Show(1000, Integer(std::clamp<qint64>(aDone * 1000 / aTotal, 0, 1000)));
            else if (FDialog)
                FDialog->setRange(0, 0);
        };
    }
    // The dialog is deleted through its guarded pointer, which is null if a parent took it along.
    // The old handlers go back only into a store that still exists.
    ~TEchoLoadProgress()
    {
        delete FDialog.data();
        if (!FAlive.expired()) {
            FStore->OnLoadProgress = FOldProgress;
            FStore->OnLoadProcessMessages = FOldTurn;
            FStore->OnLoadReadProgress = FOldReadProgress;
        }
    }
    TEchoLoadProgress(const TEchoLoadProgress&) = delete;
    TEchoLoadProgress& operator=(const TEchoLoadProgress&) = delete;

    // To be asked after a load and before anything is read from the store: the store pointer
    // itself does not show that its object has gone.
    bool StoreGone() const { return FAlive.expired(); }

private:
    // The bar moves in hundredths: a file of a quarter million items tells its position as often.
    void Show(Integer aTotal, Integer aPosition)
    {
        // A new total sets the range and the value at once. With the same total, steps under a
        // hundredth are skipped: at 250 000 items, moves of fewer than 2 500 do nothing, but
        // reaching the total is shown. The product is taken as long long so that a large step
        // times 100 cannot overflow an int.
        if (!FDialog || aTotal <= 0)
            return;
        // Clamped so that a position outside the total cannot push the bar past its ends.
        const int position = int(std::clamp<Integer>(aPosition, 0, aTotal));
        if (FDialog->maximum() != aTotal)
            FDialog->setRange(0, aTotal);
        else if (std::abs(position - FDialog->value()) * 100LL < aTotal && position != aTotal)
            return;
        FDialog->setValue(position);
    }

    // Valid only while FAlive has not expired.
    TEchoInfoStorageHolder* FStore;
    std::weak_ptr<const int> FAlive;
    TEchoInfoSHProgressEvent FOldProgress;
    std::function<void()> FOldTurn;
    std::function<void(qint64, qint64)> FOldReadProgress;
    // Guarded, since the window it belongs to may be deleted while the events are handled.
    QPointer<QProgressDialog> FDialog;
};

} // namespace

// Results: 1 loaded, -1 no file chosen, -2 wrong checksum, -3 nothing loaded, -1003 no store.
// aOnlyValues selects between the store's two load calls. The file name is taken as given, with no
// extension put on as the save does.
int LoadEchoDataFileWithDialog(TEchoInfoStorageHolder* aStore, TOpenDialog* aDialog, const QString& aFileName,
                               bool aShowMessages, bool aOnlyValues)
{
    if (!aStore)
        return -1003;
    QString name = aFileName;
    if (aDialog)
        aDialog->SetFileName(QString());
    if (name.isEmpty()) {
        if (!aDialog || !aDialog->Execute() || aDialog->FileName().isEmpty())
            return -1;
        name = aDialog->FileName();
    }
    // These three are declared outside the block because the progress object must be gone before
    // the message is shown, while the result is still needed then.
    Integer loaded = 0;
    bool crcError = false;
    bool gone = false;
    {
        // Declared before the load starts, so that the handlers are in place when the store first
        // reports progress.
        TEchoLoadProgress progress(aStore);
        loaded = aOnlyValues ? aStore->LoadOnlyValuesFromFile(name, true) : aStore->LoadFromFile(name, true);
        // A store freed while its file loaded took nothing.
        gone = progress.StoreGone();
        // The store is asked only if it still exists; a store that is gone counts as no checksum
        // error and the result rests on the count alone.
        crcError = !gone && aStore->LastLoadedCRCIsError();
    }
    // A wrong checksum wins over the count: a load that counted 5 items but failed the check gives
    // -2, and one that counted 0 with a good checksum gives -3.
    const int result = crcError ? -2 : loaded <= 0 ? -3 : 1;
    if (aShowMessages)
        ShowEchoDataFileLoadMessage(result, name, gone ? TFileProblem::None : aStore->LastLoadProblem());
    return result;
}

// Words the result of a load for the user. It is separate from the load, so a caller that loads
// silently can show the message later and name the file still on display.
void ShowEchoDataFileLoadMessage(int aResult, const QString& aFileName, TFileProblem aProblem,
                                 const QString& aStillShown)
{
    // Under the message, the file and what was wrong with it; a file that read well but held nothing to
    // load is named as such. The file a refused one leaves on show is named, so that its drawing is not taken
    // for the refused file's.
    QString line = aProblem != TFileProblem::None
                       ? FileProblemLine(aFileName, aProblem, QObject::tr("an echo data file"))
                       : QObject::tr("The file \"%1\" holds no echo data.").arg(aFileName);
    if (!aStillShown.isEmpty())
        line += QStringLiteral("\r\n") + QObject::tr("The diagram still shows the file \"%1\".").arg(aStillShown);
    switch (aResult) {
    case -2:
        MessageDlg(QObject::tr("Error loading file") + QStringLiteral(" :") + QObject::tr("incorrect checksum")
                       + QStringLiteral("!") + QStringLiteral("\r\n") + QObject::tr("Loading failed!")
                       + QStringLiteral("\r\n") + line,
                   mtError, {mbOK});
        return;
    case -3:
        MessageDlg(QObject::tr("Error loading file") + QStringLiteral("!") + QStringLiteral("\r\n")
                       + QObject::tr("Loading failed!") + QStringLiteral("\r\n") + line,
                   mtError, {mbOK});
        return;
    case 1:
        MessageDlg(QObject::tr("Load successful!") + QStringLiteral("\r\n")
                       + QObject::tr("Loaded from the file \"%1\".").arg(aFileName),
                   mtInformation, {mbOK});
        return;
    // -1 and -1003 mean that no load took place, so there is nothing to tell.
    default: return;
    }
}

// ---- the window

TY320EchoListMapWForm::TY320EchoListMapWForm(TComponent* AOwner, QWidget* Parent) : TBaseListMapWForm(AOwner, Parent)
{
    // Only the name and the caption are set here; the lists, actions and dialogs are made in
    // AfterConstruction. That is why several methods below first check FMainLV, FInfoLV or
    // FActionApplyTh for null.
    setObjectName(QStringLiteral("Y320EchoListMapWForm"));
    SetCaption(tr("Echo Diagram"));
}

TY320EchoListMapWForm::~TY320EchoListMapWForm()
{
    // A plain delete skips BeforeDestruction: the settings interface and the store's threshold map must not
    // keep a record that calls into a window that is gone (a freed record leaves the lists it is in).
    if (FSettingsIntf)
        FSettingsIntf->SetEventIntf(nullptr);
    // After a regular BeforeDestruction both members are already null and the destructor's steps
    // do nothing, so either way of destroying the window ends here without a second release.
    FSettingsIntf = nullptr;
    FreeAndNil(FThresholdMapItemsEventLinks);
}

// Builds the window on top of what the base makes first: the chart, the panels and the menus used
// below come from there. The order matters towards the end, where the switches and the store hooks
// reach into the lists, the editor and the actions made before them.
void TY320EchoListMapWForm::AfterConstruction()
{
    TBaseListMapWForm::AfterConstruction();
    TChart* chart = EchoListMapChart();
    chart->LeftAxis()->SetTitle(tr("Amplitude [mV]"));
    chart->LeftAxis()->SetIncrement(5);
    // Up to three decimals, with trailing zeros dropped: 1.5 stays "1.5" and is not padded to
    // "1.500".
    chart->BottomAxis()->SetLabelsFormat(QStringLiteral("0.###"));
    // The triangles stand for the echoes in this window, so the bars are off and absent from
    // legend and menu. The bar series is not removed: RefreshDiagram falls back on its extent when
    // there is nothing else to scale by.
    Series(siEchoListBar)->SetActive(false);
    Series(siEchoListBar)->SetShowInLegend(false);
    Series(siEchoListBar)->SetShowInEditor(false);
    Series(siThreshold)->SetActive(true);
    Series(siEchoListTriangle)->SetActive(true);
    Series(siEchoListTriangle)->SetAxes(chart->BottomAxis(), chart->LeftAxis());
    Series(siThreshold)->SetAxes(chart->BottomAxis(), chart->LeftAxis());
    // The threshold curve is what the user reads and edits here: an echo's mark standing over a mask (a false
    // echo lies under its mask by design) never hides the mask's step or its points.
    Series(siThreshold)->SetDrawnOverMarks(true);
    // Brings the menu ticks in line with the series just switched on and off; a series without a
    // menu item is passed over.
    for (int i : {int(siEchoListBar), int(siThreshold), int(siEchoListTriangle)})
        if (QAction* item = SeriesMenuItem(i))
            item->setChecked(Series(i)->Active());
    if (QAction* item = SeriesMenuItem(siEchoListBar))
        item->setVisible(false);

    // Left panel: the two threshold settings lists.
    auto* mainBox = new QGroupBox(tr("Main Threshold Settings"), FLeftPanel);
    mainBox->setLayout(new QVBoxLayout);
    FMainLV = Create<TThresholdSettingsListView>(this, mainBox);
    FMainLV->setObjectName(QStringLiteral("MainThresholdSettingsLV"));
    mainBox->layout()->addWidget(FMainLV);
    auto* maskBox = new QGroupBox(tr("Mask Threshold Settings"), FLeftPanel);
    maskBox->setLayout(new QVBoxLayout);
    FMaskLV = Create<TThresholdSettingsListView>(this, maskBox);
    FMaskLV->setObjectName(QStringLiteral("MaskThresholdSettingsLV"));
    maskBox->layout()->addWidget(FMaskLV);
    FLeftPanel->layout()->addWidget(mainBox);
    FLeftPanel->layout()->addWidget(maskBox);
    FLeftPanel->setMinimumWidth(260);
    for (TThresholdSettingsListView* lv : {FMainLV, FMaskLV}) {
        // The editor writes into the point itself, and only at "Ok": what follows the edit (the threshold map,
        // the owner's changed state) sees the point as edited.
        lv->SetOnlineValueEditModeOn(true);
        // Runs the modal editor for the point the user opened in a list. Success tells the list
        // whether the edit was taken; on "Ok" the map is recalculated, the frame above names the
        // point and the owner hears of the edit.
        lv->OnUserEditItem = [this](TObject*, TThresholdSettingsItem* Item, bool& Success, TShowColumnsSettings) {
            TOwnedPtr<TThresholdSettingsItemEditForm> dialog = CreateOwned<TThresholdSettingsItemEditForm>(this);
            // The dialog gets the store before the point, so that the device's measuring range is
            // known when a mask's fields are filled and checked.
            dialog->SetEchoInfoStorageHolder(EchoInfoStorageHolder());
            dialog->SetThresholdSettingsItem(Item);
            Success = dialog->ShowModal() == mrOk;
            // The dialog lets go of the point before the recalculation below, though the dialog
            // itself lives to the end of the handler.
            dialog->SetThresholdSettingsItem(nullptr);
            if (Success && EchoInfoStorageHolder())
                EchoInfoStorageHolder()->StartReCalcThresholdMaps();
            // The editor above does not go on asking for a point to be chosen: it names the point just edited.
            if (Success && FEditFrame && Item)
                FEditFrame->TellPointEdited(Item->ShownCaptionName());
            if (Success)
                PointsEdited();
        };
    }

    // Right panel: the info parameters.
    FInfoLV = Create<TEchoInfoParamListView>(this, FRightPanel);
    FInfoLV->setObjectName(QStringLiteral("EchoInfoParamLV"));
    FRightPanel->layout()->addWidget(FInfoLV);
    FRightPanel->setMinimumWidth(260);

    // Each side list as wide as its columns, so that every name, value and unit shows whole: the panels take that
    // room when they come into view, and again when the columns widen (values read, another language).
    for (TCustomModelListViewV2* lv : std::initializer_list<TCustomModelListViewV2*>{FMainLV, FMaskLV, FInfoLV})
        connect(lv->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { FitListsWhole(); });
    // Called once by hand: widths the columns had before the connections were made raise no
    // signal.
    FitListsWhole();

    // Top panel: the point editor.
    FEditFrame = Create<TThresholdSettingsItemEditFrame>(this, FTopPanel);
    FEditFrame->setObjectName(QStringLiteral("ThresholdSettingsItemEditFrm"));
    // What is typed in the frame ends in the same method as a drag or a dialog edit, so the
    // outcome line and the owner follow in the same way.
    FEditFrame->OnPointEdited = [this](TObject*) { PointsEdited(); };
    FTopPanel->layout()->addWidget(FEditFrame);

    // The window is the Qt parent of each action made here and deletes it, so none of them is
    // freed by hand.
    const auto action = [this](const QString& name, const QString& text) {
        auto* a = new QAction(text, this);
        a->setObjectName(name);
        return a;
    };
    FActionEditEnabled = action(QStringLiteral("Action_ThresholdEditEnabled"), tr("Threshold Edit Enabled"));
    FActionEditEnabled->setCheckable(true);
    // Connected to triggered and not to toggled: setChecked does not raise triggered, so
    // SetClickEditOn can set the tick without being called again. The button further down uses
    // clicked for the same reason.
    connect(FActionEditEnabled, &QAction::triggered, this, [this](bool Checked) { SetClickEditOn(Checked); });
    FActionAddMaskPoint = action(QStringLiteral("Action_AddNewThMaskPoint"), tr("Add new Threshold mask point"));
    connect(FActionAddMaskPoint, &QAction::triggered, this, [this] { AddNewThresholdMaskPoint(); });
    FActionAddMask = action(QStringLiteral("Action_AddNewThMask"), tr("Add new Threshold mask"));
    connect(FActionAddMask, &QAction::triggered, this, [this] { AddNewThresholdMask(); });
    FActionDelMaskPoint = action(QStringLiteral("Action_DelThMaskPoint"), tr("Del current Threshold mask point"));
    connect(FActionDelMaskPoint, &QAction::triggered, this, [this] { DelCurrentThresholdMaskPoint(); });
    FActionLocked = action(QStringLiteral("Action_Locked"), tr("Locked"));
    FActionLocked->setCheckable(true);
    connect(FActionLocked, &QAction::triggered, this, [this] { ToggleLocked(); });
    // Nothing is picked yet.
    UpdatePickedPointActions();
    FActionApplyTh = action(QStringLiteral("Action_ApplyThSettings"), tr("Apply Threshold settings"));
    FActionApplyTh->setToolTip(tr("Apply Threshold settings and send to device"));
    connect(FActionApplyTh, &QAction::triggered, this, [this] { ApplyThresholdSettings(); });
    FActionReadTh = action(QStringLiteral("Action_ReadThSettings"), tr("Read Threshold settings"));
    FActionReadTh->setToolTip(tr("Read Threshold settings from the device"));
    connect(FActionReadTh, &QAction::triggered, this, [this] { ReadThresholdSettings(); });
    FActionResetTh = action(QStringLiteral("Action_ResetThSettings"), tr("Reset Threshold settings"));
    connect(FActionResetTh, &QAction::triggered, this, [this] { ResetThresholdSettings(); });
    // Writes the offset row's info parameters; the threshold settings have their own action,
    // Action_ApplyThSettings, with its own callback.
    FActionApply = action(QStringLiteral("Action_Apply"), tr("Apply"));
    connect(FActionApply, &QAction::triggered, this, [this] { ApplyInfoParams(); });
    FActionSaveTh = action(QStringLiteral("Action_SaveThFile"), tr("Save threshold settings to file"));
    connect(FActionSaveTh, &QAction::triggered, this, [this] { SaveThresholdSettingsToFile(); });
    FActionLoadTh = action(QStringLiteral("Action_LoadThFile"), tr("Load threshold settings from file"));
    connect(FActionLoadTh, &QAction::triggered, this, [this] { LoadThresholdSettingsFromFile(); });

    FThresholdMenu = new QMenu(tr("Threshold settings"), this);
    FThresholdMenu->addActions({FActionEditEnabled, FActionAddMaskPoint, FActionDelMaskPoint, FActionLocked});
    FThresholdMenu->addSeparator();
    FThresholdMenu->addActions({FActionReadTh, FActionApplyTh, FActionResetTh});
    FThresholdMenu->addSeparator();
    FThresholdMenu->addActions({FActionLoadTh, FActionSaveTh});
    // Goes in before the first entry of the popup menu. If the menu is empty, value(0) gives null
    // and the submenu is simply appended.
    FPopupMenu->insertMenu(FPopupMenu->actions().value(0), FThresholdMenu);

    // The edit frame's buttons run this window's actions.
    FEditFrame->BindButtons(FActionReadTh, FActionAddMask, FActionResetTh, FActionApply, FActionApplyTh);
    auto* applyButton = new QPushButton(FActionApplyTh->text(), FLeftPanel);
    applyButton->setObjectName(QStringLiteral("ApplyThresholdSettingsGomb"));
    // The button triggers the action instead of calling the method, so a disabled action also
    // stops a click. Its enabled state is copied whenever the action changes.
    connect(applyButton, &QPushButton::clicked, FActionApplyTh, &QAction::trigger);
    connect(FActionApplyTh, &QAction::changed, applyButton, [this, applyButton] {
        applyButton->setEnabled(FActionApplyTh->isEnabled());
    });
    FLeftPanel->layout()->addWidget(applyButton);
    // The second switch for the edit mode, beside the menu action; SetClickEditOn keeps the two
    // alike.
    FEditButton = new QPushButton(FActionEditEnabled->text(), FButtonPanel);
    FEditButton->setObjectName(QStringLiteral("ThresholdEditEnabledGomb"));
    FEditButton->setCheckable(true);
    connect(FEditButton, &QPushButton::clicked, this, [this](bool Checked) { SetClickEditOn(Checked); });
    FButtonPanel->layout()->addWidget(FEditButton);

    // File dialogs and the file actions.
    FEchoOpenDialog = Create<TOpenDialog>(this);
    // The text goes in untranslated together with its translation context, so the translation is
    // not fixed at the language in use while the window is built.
    FEchoOpenDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Load echo data from file..."));
    FEchoOpenDialog->SetFilter(staticMetaObject.className(), QT_TR_NOOP("Device Echo map data file|*.dat"));
    FEchoOpenDialog->SetOptions(FEchoOpenDialog->Options() | ofFileMustExist);
    FEchoSaveDialog = Create<TSaveDialog>(this);
    FEchoSaveDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Save echo data to file..."));
    FEchoSaveDialog->SetFilter(staticMetaObject.className(), QT_TR_NOOP("Device Echo map data file|*.dat"));
    FThOpenDialog = Create<TOpenDialog>(this);
    FThOpenDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Load Threshold settings from file..."));
    FThOpenDialog->SetDefaultExt(QStringLiteral("ths"));
    FThOpenDialog->SetFilter(staticMetaObject.className(),
                             QT_TR_NOOP("Threshold settings data file|*.ths|Any file|*.*"));
    FThSaveDialog = Create<TSaveDialog>(this);
    FThSaveDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Save Threshold settings to file..."));
    FThSaveDialog->SetDefaultExt(QStringLiteral("ths"));
    FThSaveDialog->SetFilter(staticMetaObject.className(),
                             QT_TR_NOOP("Threshold settings data file|*.ths|Any file|*.*"));
    // A settings interface takes over the whole save, dialog included. The window's own method
    // runs without one, and then only if the owner has allowed it. The load action below follows
    // the same rule.
    connect(FActionSaveToFile, &QAction::triggered, this, [this] {
        if (FSettingsIntf)
            FSettingsIntf->SaveToFile(QString(), true);
        else if (FEnabledSelfFileSaveLoadMethods)
            SaveEchoDataToFile(QString(), true);
    });
    connect(FActionLoadFromFile, &QAction::triggered, this, [this] {
        if (FSettingsIntf)
            FSettingsIntf->LoadFromFile(QString(), true);
        else if (FEnabledSelfFileSaveLoadMethods)
            LoadEchoDataFromFile(QString(), true);
    });
    connect(FActionSaveFullDiagnostic, &QAction::triggered, this, [this](bool Checked) {
        if (FSettingsIntf)
            FSettingsIntf->SetSaveFullDiagnostic(Checked);
    });

    // The outcome of an action asked here, under everything: the user looks at this window, not at the one
    // that runs the action. Its room stays whether it tells something or not, so that the buttons over it do not
    // jump as it comes and goes.
    FOutcomeLine = new TOutcomeLine(this);
    // If the window's layout is not a box layout the line is not added to it, but it exists all
    // the same, so ShowOutcome needs no check.
    FOutcomeLine->setObjectName(QStringLiteral("OutcomeLine"));
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        outer->addWidget(FOutcomeLine);

    SetPossibleUseLeftPanel(true);
    SetPossibleUseRightPanel(true);
    SetPossibleUseTopCPanel(false);
    SetDistancesInSettingsUnit(true);
    SetShowNoiseSeries(false);
    SetLeftManginInPixel(30);

    // Made without an owner, so the window must free it: in BeforeDestruction, or in the
    // destructor after a plain delete.
    FThresholdMapItemsEventLinks = Create<TThresholdMapItemsEventLinks>(nullptr);
    // This closes the circle of an edit: the settings change, the store recalculates its map, and
    // the map's event brings the new curve on the chart.
    FThresholdMapItemsEventLinks->OnClearRefreshFlag = [this](TObject*) { DrawThreshold(); };

    // A window owned by an echo list frame hands its file operations to the frame.
    if (auto* intf = dynamic_cast<IEchoListMapSaveLoadSettingsIntf*>(Owner()))
        SetEchoListMapSaveLoadSettingsIntf(intf);
    else
        FFileMenu->menuAction()->setVisible(false);
    // These two reach the actions, the button, the menu, both lists and the editor, so they can
    // run only now that all of them exist. The window opens with editing permitted but the edit
    // mode off.
    SetEditEnabled(true);
    SetClickEditOn(false);
    UpdateFileActions();

    // Mouse events arrive at the chart's child widgets, not at the chart itself, so the filter
    // goes on each of them. Children the chart creates later would not be watched.
    for (QWidget* w : EchoListMapChart()->findChildren<QWidget*>())
        w->installEventFilter(this);
}

// Takes the links apart from the outside in: the settings interface, then the editor's point and
// store, then the window's own store, and the base last, while the members it may call into still
// exist.
void TY320EchoListMapWForm::BeforeDestruction()
{
    if (FSettingsIntf)
        FSettingsIntf->SetEventIntf(nullptr);
    FSettingsIntf = nullptr;
    if (FEditFrame) {
        FEditFrame->SetThresholdSettingsItem(nullptr);
        FEditFrame->SetEchoInfoStorageHolder(nullptr);
    }
    // Comes before the links record is freed, so that the hook for a store change can still take
    // the record out of the threshold map's list.
    SetEchoInfoStorageHolder(nullptr);
    Free(FThresholdMapItemsEventLinks);
    FThresholdMapItemsEventLinks = nullptr;
    TBaseListMapWForm::BeforeDestruction();
}

// ---- the store

void TY320EchoListMapWForm::BeforeStorageHolderChange()
{
    // At this moment the window still holds the old store; the links leave its map here, or the
    // map would go on calling a window that shows another store.
    if (TEchoInfoStorageHolder* store = EchoInfoStorageHolder()) {
        if (FThresholdMapItemsEventLinks)
            store->ThresholdMap()->UnRegisterLink(FThresholdMapItemsEventLinks);
    }
    // The points the editor holds belong to the store's descriptor.
    if (FEditFrame)
        FEditFrame->SetThresholdSettingsItem(nullptr);
}

// Hands the new store, or null, to the lists and the editor. A null store gives null holders, so
// the lists do not keep rows of a store that is no longer shown.
void TY320EchoListMapWForm::AfterStorageHolderChange()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (store && FThresholdMapItemsEventLinks)
        store->ThresholdMap()->RegisterLink(FThresholdMapItemsEventLinks);
    // The store may be set before the lists exist; what follows needs them, the registration above
    // does not.
    if (!FInfoLV)
        return;
    FInfoLV->SetEchoInfoParamHolder(store ? store->EchoMapParamInfos() : nullptr);
    // A store can be there without a descriptor, for example before one is loaded; both threshold
    // lists then get null.
    TBaseThresholdCurveDescriptorSettings* descriptor = store ? store->ThresholdCurveDescriptorSettings() : nullptr;
    FMainLV->SetThresholdSettingsHolder(descriptor ? descriptor->UserSettingsSet()->MainThresholdSettings() : nullptr);
    FMaskLV->SetThresholdSettingsHolder(descriptor ? descriptor->UserSettingsSet()->MaskThresholdSettings() : nullptr);
    // Only the store is passed on. The point was let go of before the change and stays unbound
    // until the user picks one.
    FEditFrame->SetEchoInfoStorageHolder(store);
    UpdateEditActions();
    UpdateFileActions();
}

void TY320EchoListMapWForm::UserSecurityLevelChanged(Byte aLevel)
{
    TBaseListMapWForm::UserSecurityLevelChanged(aLevel);
    // With the check on, level 18 and above turns the flag on and 17 and below turns it off. With
    // the check off the flag keeps its value whatever the level.
    if (FCheckUserSecurityOn)
        FEnableShowADIncremensSeries = aLevel > 17;
}

void TY320EchoListMapWForm::SetShowAdoJel(bool Value)
{
    // Decides whether the samples up to the one at distance zero are drawn. The samples are picked
    // while the series is filled, so the diagram has to be built again.
    FShowAdoJel = Value;
    RefreshDiagram();
}

// ---- drawing

void TY320EchoListMapWForm::Retranslate()
{
    TBaseListMapWForm::Retranslate();
    // The unit text was put on the two series by code, so it has to be set again in the new
    // language; RefreshDiagram makes the same two calls.
    if (EchoInfoStorageHolder() && FMainLV) {
        SetSeriesAxisUnit(tr("ADInc."), siEchoListTriangle, true);
        SetSeriesAxisUnit(tr("ADInc."), siEchoMap, true);
    }
}

// Builds the whole picture again from the store: samples, threshold curve, echo triangles, noise
// area, then the axis range and the markers. The range comes after the series because it is taken
// from what they hold.
void TY320EchoListMapWForm::RefreshDiagram()
{
    // A click the user still owes would land in another picture than the one it was asked for, so
    // a pending placement is dropped first.
    CancelMaskPointPlacement();
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !FMainLV)
        return;
    ClearSeries(siEchoMap);
    TChart* chart = EchoListMapChart();
    TEchoMapItems* map = store->EchoMap();
    // Distances are drawn in the unit the device's settings show lengths in, whatever scale the device gave.
    const TShownDistance axis = ShownDistance(0, map->DistUnitCode(), map->DistUnitStr());
    // ShownDistance is asked about 0 merely to learn the unit; the value plays no part here.
    SetAxisTitleUnit(axis.Unit, chart->BottomAxis());
    SetSeriesAxisUnit(tr("ADInc."), siEchoListTriangle, true);
    SetSeriesAxisUnit(tr("ADInc."), siEchoMap, true);
    const bool mm = axis.UnitCode == UnitCodeMillimetre;
    // If the other unit is the metre, both steps are the same length: 0.001 m is 1 mm. The
    // decimals below follow the same choice.
    chart->BottomAxis()->SetIncrement(mm ? 1 : 0.001);
    const int decimals = mm ? 0 : 3;
    TChartSeries* echo = Series(siEchoMap);
    const int zero = map->IndexOfSampleAtZeroDistance();
    for (int i = 0; i < map->Count(); ++i) {
        TEchoMapItem* sample = map->GetItem(i);
        // Without FShowAdoJel the samples up to and including the one at distance zero are left
        // out: with zero at index 12, the first sample drawn is number 13.
        if (FShowAdoJel || i > zero)
            echo->AddXY(RoundTo(ShownDistance(sample->DistValue(), map->DistUnitCode(), {}).Value, decimals),
                        sample->ADValue());
    }
    DrawThreshold();

    ClearSeries(siEchoListTriangle);
    TChartSeries* triangles = Series(siEchoListTriangle);
    TEchoListItems* list = store->EchoList();
    for (int i = 0; i < list->Count(); ++i) {
        TEchoListItem* row = list->GetItem(i);
        const TShownDistance at = ShownDistance(row->DistValue(), row->DistUnitCode(), row->DistUnitStr());
        // Each echo carries its own unit code, so its rounding is chosen by row and not taken from
        // the map: 1234.4 mm is placed at 1234, and 1.23444 in a larger unit at 1.234.
        const bool rowMm = at.UnitCode == UnitCodeMillimetre;
        QString label = PointLabelText(at.Value, at.Unit, at.UnitCode, row->AmplValue(), row->AmplUnitStr());
        // The "\r" put in front is turned into a line break by LineBreaks when the label is added.
        if (row->IsSelectedPeak())
            label += QLatin1Char('\r') + tr("Selected peak");
        triangles->AddXY(RoundTo(at.Value, rowMm ? 0 : 3), row->AmplADValue(), LineBreaks(label));
        // The point just added is the last one, hence Count() - 1. It borrows the colour of the
        // series for selected echoes, so both follow one setting.
        if (row->IsSelectedPeak())
            triangles->SetPointColor(triangles->Count() - 1, Series(siSelectedEchoListBar)->Color());
    }
    UpdateNoiseArea();

    // The distances the map and the echo list cover, with a little room before them and more after (for the
    // labels of the farthest echoes): 5 % and 20 % of their distance from 0, whichever side of 0 they lie.
    double min = 0, max = 0;
    // Tells whether a series has set the limits yet. Without it the starting 0 would count as a
    // distance and pull the range to zero even when all data lies further out.
    bool any = false;
    for (TChartSeries* series : {echo, triangles}) {
        if (series->Count() == 0 || !series->HasExtent())
            continue;
        min = any ? std::min(min, series->MinX()) : series->MinX();
        max = any ? std::max(max, series->MaxX()) : series->MaxX();
        any = true;
    }
    if (any && echo->Count() > 0) {
        // The margin is taken from the absolute value so that it widens the range on either side
        // of 0. Samples from 0.2 to 6 give 0.19 to 7.2; a lowest sample at -0.4 gives -0.42, where
        // a signed margin would cut it off at -0.38.
        min -= 0.05 * std::fabs(min);
        max += 0.2 * std::fabs(max);
    } else {
        // Without samples: from 0 to past the farthest echo.
        TChartSeries* bars = Series(siEchoListBar);
        min = 0;
        // With the farthest echo at 5 the axis runs from 0 to 6. Without triangles the hidden bars
        // are asked, and without those too max is 0, so that the next check leaves the axis alone.
        max = any ? 1.2 * max : bars->HasExtent() ? 1.2 * bars->MaxX() : 0;
    }
    // An empty range, or one without width, is not set: the axis keeps the limits it had.
    if (max > min) {
        chart->BottomAxis()->SetMinMax(min, max);
        // The marker axes take the same range, or their labels would stand at other distances than
        // the curves below them.
        if (Bottom2Axes() && Bottom3Axes()) {
            Bottom2Axes()->SetMinMax(min, max);
            Bottom3Axes()->SetMinMax(min, max);
        }
    }
    RefreshInfoParamMarkers();
    UpdateFileActions();
    chart->Invalidate();
}

// Puts the markers for parameters 0 and 1 on the two extra axes. It does not touch the series, so
// it can also run alone after a write has changed the parameters.
void TY320EchoListMapWForm::RefreshInfoParamMarkers()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !Bottom2Axes() || !Bottom3Axes())
        return;
    // Cleared first, as the calls below add labels and would otherwise leave the old markers
    // beside the new.
    Bottom2Axes()->ClearCustomLabels();
    Bottom3Axes()->ClearCustomLabels();
    AddInfoParamMarker(0, tr("Zero-level Distance (P%0.2d=%0.3f%s)"));
    AddInfoParamMarker(1, tr("Dead zone\r(Min. Distance, P%0.2d=%0.3f%s)"));
    Bottom2Axes()->SetLabelsColor(Bottom2Axes()->GridColor());
    Bottom2Axes()->SetLabelsBold(true);
    MarkerAxesFollowTheirMarkers();
}

// The one condition for adding a mask: the user's edit mode is on, the owner permits editing,
// there is a store, and the store has room for another. Whatever changes one of these asks again
// and sets both add actions.
bool TY320EchoListMapWForm::MaskAllowed() const
{
    return FClickEditOn && FEditEnabled && EchoInfoStorageHolder() &&
           EchoInfoStorageHolder()->IsPossibleAddNewThresholdMaskPoint();
}

// Fills the threshold series from the store's map. It runs on each recalculation of the map and on
// a switch of the edit mode, and also refreshes the add actions, since a changed map may have used
// up or freed a place for a mask.
void TY320EchoListMapWForm::DrawThreshold()
{
    if (FActionAddMaskPoint) {
        FActionAddMaskPoint->setEnabled(MaskAllowed());
        FActionAddMask->setEnabled(MaskAllowed());
    }
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store)
        return;
    ClearSeries(siThreshold);
    TThresholdMapItems* map = store->ThresholdMap();
    TBaseThresholdCurveDescriptorSettings* descriptor = store->ThresholdCurveDescriptorSettings();
    bool invalid = false;
    // Without a descriptor there is nothing to judge, and the settings count as valid. Otherwise
    // one of the three flags is enough to show the warning.
    if (descriptor) {
        TTHSettingsType* user = descriptor->UserSettingsSet();
        invalid = !user->Valid() || !user->MainThresholdSettings()->Valid() || !user->MaskThresholdSettings()->Valid();
    }
    // With an empty map no warning is shown, even over invalid settings: there is no curve that
    // could mislead.
    if (invalid && map->Count() > 0) {
        THInvalidMsgLabel()->setText(LineBreaks(
            tr("The threshold settings seems to be incorrect! Hit refresh.\r\nIf problem persists, please reset the "
               "threshold settings using \"Reset Threshold settings\" on-screen button! After enabling threshold "
               "editing.")));
        // The label starts 20 pixels from the left and leaves as much on the right, so a chart 600
        // wide gives 560; below 240 the width stays at 200. It is fixed before adjustSize so that
        // the height is worked out for that width.
        THInvalidMsgLabel()->setFixedWidth(std::max(200, EchoListMapChart()->width() - 40));
        THInvalidMsgLabel()->adjustSize();
        THInvalidMsgLabel()->move(20, 30);
        THInvalidMsgLabel()->show();
    } else {
        THInvalidMsgLabel()->hide();
    }
    TChartSeries* threshold = Series(siThreshold);
    const bool editing = FClickEditOn && FEditEnabled;
    for (int i = 0; i < map->Count(); ++i) {
        TThresholdMapItem* point = map->GetItem(i);
        // Skipped points make the series shorter than the map, so an index into one does not fit
        // the other. The colour below therefore goes to the series' last point, and clicks are
        // looked up in the map.
        if (!point->Visible())
            continue;
        const TShownDistance at = ShownDistance(point->DistValue(), point->DistUnitCode(), point->DistUnitStr());
        threshold->AddXY(at.Value, point->AmplValue(),
                         LineBreaks(PointLabelText(at.Value, at.Unit, at.UnitCode, point->AmplValue(),
                                                   point->AmplUnitStr())));
        // In edit mode alone, and just for points that can be dragged, so the colour shows what
        // can be taken hold of.
        if (editing && point->EditableThisPoint())
            threshold->SetPointColor(threshold->Count() - 1, ThresholdPointColour(point));
    }
    EchoListMapChart()->Invalidate();
}

// The selected colour needs all of this: the colour mode on, a settings item behind the point,
// that item selected, and a point type from the list. Anything else gets the plain edit colour.
TColor TY320EchoListMapWForm::ThresholdPointColour(TThresholdMapItem* aPoint) const
{
    const Integer type = aPoint->TypeID();
    const bool selectable = type == 904 || type == 905 || type == 700 || type == 701 || type == 702 || type == 800;
    TThresholdSettingsItem* item = aPoint->ThresholdSettingsItem();
    if (FTHItemEditSelectedColorModeOn && item && item->Selected() && selectable)
        return FThItemEditSelectedColor;
    return FClickEditColor;
}

void TY320EchoListMapWForm::PointLabel(int aIndex)
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || aIndex < 0 || aIndex >= store->ThresholdMap()->Count())
        return;
    // The series is rebuilt from the map after the release; a moving point's mark is drawn from its label.
    Q_UNUSED(aIndex);
}

// ---- editing

void TY320EchoListMapWForm::SetEditEnabled(bool Value)
{
    // The owner's permission to edit, apart from the user's switch FClickEditOn, which is left as
    // it is here. Pressing on a point and adding a mask both check the two flags.
    FEditEnabled = Value;
    FActionEditEnabled->setEnabled(Value);
    FEditButton->setEnabled(Value);
    FThresholdMenu->menuAction()->setVisible(Value);
}

// The one place where the edit mode changes, whether from the menu or the button. It keeps the two
// switches alike, sets the actions, both lists, the cursor and the top panel, and redraws.
void TY320EchoListMapWForm::SetClickEditOn(bool Value)
{
    // Set first, because UpdateEditActions, MaskAllowed and DrawThreshold below read this member
    // and not the argument.
    FClickEditOn = Value;
    FActionEditEnabled->setChecked(Value);
    FEditButton->setChecked(Value);
    UpdateEditActions();
    TChartSeries* threshold = Series(siThreshold);
    threshold->SetPointerVisible(Value);
    EchoListMapChart()->setCursor(Value ? Qt::PointingHandCursor : Qt::ArrowCursor);
    FMainLV->SetEditModeOn(Value);
    FMaskLV->SetEditModeOn(Value);
    if (Value) {
        ShowTopCPanel(true, true);
    } else {
        ShowTopCPanel(false);
        // Leaving the mode takes the point from the frame, so typing there can no longer reach it.
        FEditFrame->SetThresholdSettingsItem(nullptr);
    }
    // The points carry an edit colour in this mode, so the curve is drawn again when the mode
    // changes.
    DrawThreshold();
}

void TY320EchoListMapWForm::UpdateEditActions()
{
    // Reading, writing and the files need both the edit mode and an enabled Refresh, which is off
    // while the owner is busy. Adding a mask goes by MaskAllowed and does not look at Refresh.
    const bool on = RefreshEnabled() && FClickEditOn;
    FActionApplyTh->setEnabled(on);
    FActionResetTh->setEnabled(on);
    FActionReadTh->setEnabled(on);
    FActionLoadTh->setEnabled(on);
    FActionSaveTh->setEnabled(on);
    FEditFrame->SetMainThresholdOffsetEditEnabled(on);
    FActionAddMaskPoint->setEnabled(MaskAllowed());
    FActionAddMask->setEnabled(MaskAllowed());
    UpdatePickedPointActions();
}

void TY320EchoListMapWForm::RefreshEnabledChanged()
{
    // Can come before AfterConstruction has made the actions; there is nothing to set then.
    if (!FActionApplyTh)
        return;
    UpdateEditActions();
    // A write asked for at closing has ended, its owner telling no outcome: it failed where the offset row's
    // parameters are still to be written, or the threshold settings still unsent.
    if (RefreshEnabled() && std::exchange(FWriteEndAwaited, false)) {
        // Taken when the awaited end comes: settings still unsent mean that the write did not go
        // through. Without the owner's callback this counts as done.
        bool failed = ThresholdSettingsUnsent && ThresholdSettingsUnsent();
        if (std::exchange(FOffsetWriteAwaited, false)) {
            // A parameter still selected for download was not written. This answer replaces the
            // one above instead of adding to it: the threshold settings may be next in line and
            // are then rightly still unsent.
            const TEchoMapInfoParamItems* params =
                EchoInfoStorageHolder() ? EchoInfoStorageHolder()->EchoInfoParameters() : nullptr;
            failed = params && params->GetSelectedToDownloadItemCount() > 0;
            if (failed)
                FEditFrame->OffsetsNotWritten();
        }
        ApplyAskedAtClosingEnded(failed);
    }
    // A read, a reset and an offset write each set this flag when they start. The threshold map is
    // recalculated once, when Refresh is enabled again, and not while the values are still coming
    // in.
    if (RefreshEnabled() && FReadThSettingsStarted) {
        FReadThSettingsStarted = false;
        if (EchoInfoStorageHolder())
            EchoInfoStorageHolder()->StartReCalcThresholdMaps();
    }
    CancelMaskPointPlacement();
}

// Starts a drag. The index is one of the threshold map, or -1 for a press beside the points; aX is
// in the unit the map holds, not the one the axis shows, and aY is an amplitude.
void TY320EchoListMapWForm::ThresholdMouseDown(Qt::MouseButton aButton, int aPointIndex, double aX, double aY)
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !FClickEditOn || !FEditEnabled)
        return;
    // A press forgets the point picked for the menu, as it may no longer be the one under the
    // cursor.
    FClickSelectedThresholdPointIndex = -1;
    TThresholdMapItems* map = store->ThresholdMap();
    TThresholdMapItem* point = aPointIndex >= 0 && aPointIndex < map->Count() ? map->GetItem(aPointIndex) : nullptr;
    if (aButton == Qt::RightButton) {
        if (point && point->EditableThisPoint() &&
            (point->TypeID() == 903 || point->TypeID() == 904 || point->TypeID() == 905))
            FClickSelectedThresholdPointIndex = aPointIndex;
        return;
    }
    // A press during a running drag does not start another, so the drag keeps its point until the
    // release.
    if (aButton == Qt::LeftButton && !FClickProgress) {
        FClickCursorValueX = aX;
        FClickCursorValueY = aY;
        // The hit test already asked for 8 pixels; here the amplitude must also be within
        // PickDistance, and the point must be editable. Otherwise no drag starts and the frame is
        // emptied below.
        if (point && std::fabs(aY - point->AmplValue()) <= PickDistance && point->EditableThisPoint()) {
            FClickX = point->DistValue();
            FClickY = point->AmplValue();
            FClickValueIndex = aPointIndex;
            TThresholdSettingsItem* item = point->ThresholdSettingsItem();
            // The release writes this width back even if the mouse did not move. Starting from the
            // item's own width keeps a plain click on a mask from setting it to 0.
            FClickWidthValue = item ? item->DistWidthValue() : 0.0;
            FClickProgress = true;
        }
    }
    // The frame edits the point being dragged and nothing else: a press that starts no drag leaves it
    // without a point, so that typing there cannot change a point the chart no longer shows picked.
    TThresholdMapItem* dragged = FClickProgress && FClickValueIndex >= 0 && FClickValueIndex < map->Count()
                                     ? map->GetItem(FClickValueIndex)
                                     : nullptr;
    FEditFrame->SetThresholdSettingsItem(dragged ? dragged->ThresholdSettingsItem() : nullptr);
}

// Moves the dragged point in the map itself, but works out the rest of its mask on copies of the
// positions. The neighbours in the map stay where they were, so each move starts from the same
// edges and no error builds up.
void TY320EchoListMapWForm::ThresholdMouseMove(double aX, double aY)
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!FClickProgress || !store)
        return;
    // At the place of the press nothing moves: a click a few pixels beside the point does not make
    // it jump to the cursor.
    if (aX == FClickCursorValueX && aY == FClickCursorValueY)
        return;
    TThresholdMapItems* map = store->ThresholdMap();
    TThresholdMapItem* point = FClickValueIndex >= 0 && FClickValueIndex < map->Count() ? map->GetItem(FClickValueIndex)
                                                                                       : nullptr;
    // The map can be rebuilt during a drag and become shorter; the index then names no point and
    // the drag ends.
    if (!point) {
        FClickProgress = false;
        return;
    }
    if (point->Locked()) {
        // Cleared before the message opens, because its event loop would otherwise go on treating
        // mouse events as part of the drag.
        FClickProgress = false;
        MessageDlg(tr("This point cannot be moved, locked!\r\nUnlock the specified point."), mtWarning, {mbOK});
        return;
    }
    // The axes are tested apart, so a point at its distance limit still follows the mouse in
    // height.
    if (point->IsXAxisMovable() && point->IsThisXValueInLimit(aX))
        point->SetDistValue(aX);
    if (point->IsYAxisMovable() && point->IsThisYValueInLimit(aY))
        point->SetAmplValue(aY);

    // The mask follows on the chart only: the series holds the visible points in map order.
    std::vector<double> xs(size_t(map->Count())), ys(size_t(map->Count()));
    // All points are copied, the hidden ones too, so that an index means the same here as in the
    // map.
    for (int i = 0; i < map->Count(); ++i) {
        xs[size_t(i)] = map->GetItem(i)->DistValue();
        ys[size_t(i)] = map->GetItem(i)->AmplValue();
    }
    // Gives -1 beyond either end of the map, which matches no type, so the checks below may ask
    // for neighbours that do not exist.
    const auto type = [map](int i) { return i >= 0 && i < map->Count() ? map->GetItem(i)->TypeID() : -1; };
    const int k = FClickValueIndex;
    // Sets a mask symmetrically about its centre and at one height: with the centre at 2.0 and
    // half 0.3 the edges stand at 1.7 and 2.3 and the width is 0.6. The arguments are map indexes
    // that the caller has checked by type.
    const auto place = [&](int left, int centre, int right, double half) {
        xs[size_t(right)] = xs[size_t(centre)] + half;
        xs[size_t(left)] = xs[size_t(centre)] - half;
        ys[size_t(right)] = ys[size_t(left)] = ys[size_t(centre)];
        // The curve points next to the mask stand at the same distance as its edges; moved along
        // with them, the step stays upright instead of turning into a slope.
        if (type(right + 1) == 908)
            xs[size_t(right + 1)] = xs[size_t(right)];
        if (type(right + 2) == 909)
            xs[size_t(right + 2)] = xs[size_t(right)];
        if (type(left - 1) == 900)
            xs[size_t(left - 1)] = xs[size_t(left)];
        // The full width, kept for the release, which writes it to the settings item.
        FClickWidthValue = 2 * half;
    };
    // A mask is three points in a row in the map: 903 the left edge, 904 the centre, 905 the right
    // edge. If the neighbours do not have the expected types, nothing is reshaped.
    switch (point->TypeID()) {
    // The centre carries the whole mask along. The half width comes from the edges in the map,
    // which have not moved: 1.7 and 2.3 give 0.3 wherever the centre is dragged to.
    case 904:
        if (type(k + 1) == 905 && type(k - 1) == 903)
            place(k - 1, k, k + 1, std::fabs(xs[size_t(k + 1)] - xs[size_t(k - 1)]) / 2);
        break;
    // A dragged edge leaves the centre in place and the other edge mirrors it: from a centre at
    // 2.0, a left edge pulled to 1.5 gives half 0.5, a right edge at 2.5 and a width of 1.0.
    case 903:
        if (type(k + 1) == 904 && type(k + 2) == 905)
            place(k, k + 1, k + 2, std::fabs(xs[size_t(k + 1)] - xs[size_t(k)]));
        break;
    // The same for the right edge, with the centre and the left edge found before it.
    case 905:
        if (type(k - 1) == 904 && type(k - 2) == 903)
            place(k - 2, k - 1, k, std::fabs(xs[size_t(k - 1)] - xs[size_t(k)]));
        break;
    // Other points have no width, so a width left from an earlier drag must not be written with
    // them.
    default:
        FClickWidthValue = 0;
        break;
    }
    // The series is filled from the copies with the same rule for hidden points as in
    // DrawThreshold, so the curve keeps its shape during the drag.
    TChartSeries* threshold = Series(siThreshold);
    threshold->Clear();
    for (int i = 0; i < map->Count(); ++i) {
        TThresholdMapItem* p = map->GetItem(i);
        if (!p->Visible())
            continue;
        const TShownDistance at = ShownDistance(xs[size_t(i)], p->DistUnitCode(), p->DistUnitStr());
        threshold->AddXY(at.Value, ys[size_t(i)],
                         LineBreaks(PointLabelText(at.Value, at.Unit, at.UnitCode, ys[size_t(i)], p->AmplUnitStr())));
    }
    EchoListMapChart()->Invalidate();
}

// Ends a drag: the moved position goes from the map point into the settings item behind it, and
// the store then rebuilds its map from the items. A point without an item writes nothing, and the
// recalculation puts it back in place.
void TY320EchoListMapWForm::ThresholdMouseUp()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!FClickProgress)
        return;
    // Cleared before the checks, so the drag is over even if the store or the point has gone.
    FClickProgress = false;
    if (!store)
        return;
    TThresholdMapItems* map = store->ThresholdMap();
    TThresholdMapItem* point = FClickValueIndex >= 0 && FClickValueIndex < map->Count() ? map->GetItem(FClickValueIndex)
                                                                                       : nullptr;
    if (!point)
        return;
    if (TThresholdSettingsItem* item = point->ThresholdSettingsItem()) {
        // The amplitude is cut to a whole number, not rounded: 412.9 is stored as 412.
        const Word ad = Word(Integer(std::trunc(point->AmplValue())));
        // The setters stand within one update, so that the item is not treated as changed when
        // only part of the new values is in.
        item->BeginUpdate();
        switch (point->TypeID()) {
        // These points have no width: height and distance are written, and the width is set to 0.
        case 700:
        case 701:
        case 702:
            item->SetADCValue(ad);
            item->SetDistValue(point->DistValue());
            item->SetDistWidthValue(0);
            break;
        // Takes the height alone; the distance is deliberately left out, so the item keeps the one
        // it had.
        case 800:
            item->SetADCValue(ad);
            item->SetDistWidthValue(0);
            break;
        // Dragging an edge changes the width and nothing else: the mask's centre and height stay
        // as they are in the item.
        case 903:
        case 905:
            item->SetDistWidthValue(FClickWidthValue);
            break;
        default: // 904 and the others
            item->SetADCValue(ad);
            item->SetDistValue(point->DistValue());
            item->SetDistWidthValue(FClickWidthValue);
            break;
        }
        item->SetModified(true);
        item->EndUpdate();
    }
    // The recalculation replaces the positions the drag left in the map by those that follow from
    // the settings, neighbours included.
    store->StartReCalcThresholdMaps();
    DrawThreshold();
    PointsEdited();
}

// Columns, both frame edges, a scroll bar and 2 pixels to spare: columns of 300 with a frame of 1
// and a bar of 17 give 321. The bar's room is counted whether it shows or not, so its appearance
// does not cover a column.
void TY320EchoListMapWForm::FitListsWhole()
{
    for (TCustomModelListViewV2* lv : std::initializer_list<TCustomModelListViewV2*>{FMainLV, FMaskLV, FInfoLV})
        lv->setMinimumWidth(lv->ColumnsWidth() + 2 * lv->frameWidth()
                            + lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lv) + 2);
    // After the lists, as the panels take their room from them.
    FitSidePanels();
}

// The way back from ShownDistance: the axis reads in the shown unit, while the map and the
// settings hold distances in the echo map's unit. A mouse position must pass through here before
// it is compared or stored. Without a store there is no unit and the value passes unchanged.
double TY320EchoListMapWForm::HeldX(double aShownX) const
{
    const TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    return store ? HeldDistance(aShownX, store->EchoMap()->DistUnitCode()) : aShownX;
}

// Runs at the right press, before the menu opens: it notes the place clicked for "add", and the
// mask point hit for "delete" and "lock", and sets the menu's actions to match.
void TY320EchoListMapWForm::PreparePopupAt(int aPointIndex, double aX, double aY)
{
    CancelMaskPointPlacement();
    FClickSelectedThresholdPointIndex = aPointIndex;
    FClickX = aX;
    FClickY = aY;
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    bool maskPoint = false;
    if (store && aPointIndex >= 0 && aPointIndex < store->ThresholdMap()->Count()) {
        const Integer type = store->ThresholdMap()->GetItem(aPointIndex)->TypeID();
        maskPoint = type == 903 || type == 904 || type == 905;
    }
    // The menu's delete and lock act on mask points; any other point, or none, counts as nothing
    // picked.
    if (!maskPoint)
        FClickSelectedThresholdPointIndex = -1;
    const bool picked = FClickSelectedThresholdPointIndex >= 0;
    UpdatePickedPointActions();
    if (store) {
        FActionAddMaskPoint->setEnabled(MaskAllowed());
        FActionAddMask->setEnabled(MaskAllowed());
        // The tick shows the state the store holds for this point, so the menu opens with the
        // truth and not with the last point's tick.
        FActionLocked->setChecked(picked && store->GetCurrentThresholdPointLockedState(FClickSelectedThresholdPointIndex));
    }
}

// Adds at the place PreparePopupAt noted in FClickX and FClickY, the distance already in the held
// unit and the amplitude cut to a whole number. It is the direct way; AddNewThresholdMask asks for
// a click first.
void TY320EchoListMapWForm::AddNewThresholdMaskPoint()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !FClickEditOn || !FEditEnabled)
        return;
    if (store->IsPossibleAddNewThresholdMaskPoint()) {
        store->AddToNewThreholdMaskPoint(0, Word(Integer(std::trunc(FClickY))), 0, FClickX, true);
        PointsEdited();
    } else
        MessageDlg(tr("You have reached the maximum number of \"threshold mask\" points!\r\nIt is not possible to add "
                      "another point!"),
                   mtWarning, {mbOK});
    // The new mask may have taken the last free place, so both actions are asked about again.
    FActionAddMaskPoint->setEnabled(MaskAllowed());
    FActionAddMask->setEnabled(MaskAllowed());
}

// First half of adding by a click: it only sets a flag, and the next left press on the chart ends
// in PlaceMaskPointAt. Escape, a right press, a press outside the chart, a new drawing of the
// diagram or a change of Refresh calls it off.
void TY320EchoListMapWForm::AddNewThresholdMask()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !FClickEditOn || !FEditEnabled)
        return;
    if (!store->IsPossibleAddNewThresholdMaskPoint()) {
        MessageDlg(tr("You have reached the maximum number of \"threshold mask\" points!\r\nIt is not possible to add "
                      "another point!"),
                   mtWarning, {mbOK});
        return;
    }
    FAddNewThMPointProcessing = true;
    // Off while the click is awaited, so that a second request cannot be started on top of the
    // first.
    FActionAddMaskPoint->setEnabled(false);
    FActionAddMask->setEnabled(false);
    MessageDlg(tr("Click on the digram where you want to insert the new threshold mask point!\r\nTo cancel the "
                  "process, press ESC."),
               mtInformation, {mbOK});
}

void TY320EchoListMapWForm::PlaceMaskPointAt(double aX, double aY)
{
    if (!FAddNewThMPointProcessing)
        return;
    // Cleared first: one request places one mask at most, and the next press is an ordinary one
    // even if nothing could be added.
    FAddNewThMPointProcessing = false;
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    // Asked again because the room for a mask may have gone between the request and the click;
    // nothing is added then.
    if (store && store->IsPossibleAddNewThresholdMaskPoint()) {
        store->AddToNewThreholdMaskPoint(0, Word(Integer(std::trunc(aY))), 0, aX, true);
        PointsEdited();
    }
    FActionAddMaskPoint->setEnabled(MaskAllowed());
    FActionAddMask->setEnabled(MaskAllowed());
}

// May be called at any time: without a pending placement it returns at once and does not take the
// focus.
void TY320EchoListMapWForm::CancelMaskPointPlacement()
{
    if (!FAddNewThMPointProcessing)
        return;
    FAddNewThMPointProcessing = false;
    if (FActionAddMaskPoint) {
        FActionAddMaskPoint->setEnabled(MaskAllowed());
        FActionAddMask->setEnabled(MaskAllowed());
    }
    EchoListMapChart()->setFocus();
}

// Deletes the mask whose point was picked with the right button. The picked index refers to the
// threshold map.
void TY320EchoListMapWForm::DelCurrentThresholdMaskPoint()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !FClickEditOn || FClickSelectedThresholdPointIndex < 0)
        return;
    // The editor may hold a point of the mask that goes.
    FEditFrame->SetThresholdSettingsItem(nullptr);
    store->DelCurrentThresholdMaskPoint(FClickSelectedThresholdPointIndex, true);
    // After the deletion the old index would name another point, so it is dropped and the two
    // actions go grey until the next pick.
    FClickSelectedThresholdPointIndex = -1;
    UpdatePickedPointActions();
    PointsEdited();
}

void TY320EchoListMapWForm::ToggleLocked()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !FClickEditOn || FClickSelectedThresholdPointIndex < 0)
        return;
    // The action's check has already flipped with the click: the new state is the check.
    const bool locked = !store->GetCurrentThresholdPointLockedState(FClickSelectedThresholdPointIndex);
    store->SetCurrentThresholdPointLockedStateTo(FClickSelectedThresholdPointIndex, locked, true);
    // Read back from the store and not taken from the wish, so the tick is right even if the store
    // did not accept the change.
    FActionLocked->setChecked(store->GetCurrentThresholdPointLockedState(FClickSelectedThresholdPointIndex));
    // The pick is used up by one action; another lock or unlock needs a new right click.
    FClickSelectedThresholdPointIndex = -1;
    UpdatePickedPointActions();
}

void TY320EchoListMapWForm::UpdatePickedPointActions()
{
    // Both act on the point picked with the right button, and only while the threshold is being edited: enabled
    // otherwise, they would do nothing.
    const bool picked = FClickSelectedThresholdPointIndex >= 0 && FClickEditOn;
    FActionDelMaskPoint->setEnabled(picked);
    FActionLocked->setEnabled(picked);
}

void TY320EchoListMapWForm::ApplyThresholdSettings()
{
    if (!EchoInfoStorageHolder() || !FClickEditOn)
        return;
    // A number still typed in the point's fields is taken first; one the field refuses sends nothing.
    if (!TakeTypedNumbers(FEditFrame))
        return;
    ShowOutcome(QString(), false);
    // This write is not one of the offset row, so a failure told later must not be taken for one
    // and reset the row's parameters.
    FOffsetWriteAwaited = false;
    if (OnApplyThresholdSettingsToDevice)
        OnApplyThresholdSettingsToDevice(this);
}

// Drags, both editors, added or deleted masks and a loaded settings file all end here; the owner
// learns through the callback that there is something to send.
void TY320EchoListMapWForm::PointsEdited()
{
    // A new edit waits to be sent: a send told before is no longer the latest word (a failure still is).
    if (!FOutcomeFailed)
        ShowOutcome(QString(), false);
    if (OnThresholdSettingsEdited)
        OnThresholdSettingsEdited(this);
}

// Shows how a write ended and, with a text, acts on it: an awaited offset write is settled,
// success or failure, and a close waiting for it goes on or is called off. An empty text merely
// clears the line.
void TY320EchoListMapWForm::ShowOutcome(const QString& aText, bool aFailed)
{
    FOutcomeLine->setText(aText);
    FOutcomeLine->setToolTip(aText);
    QPalette palette = FOutcomeLine->palette();
    // The normal colour is taken from the application and not from the label, whose palette may
    // still hold the red of an earlier failure.
    palette.setColor(QPalette::WindowText, aFailed ? QColor(Qt::darkRed) : QApplication::palette().color(QPalette::WindowText));
    FOutcomeLine->setPalette(palette);
    // Remembered for PointsEdited, which clears a success at the next edit but leaves a failure
    // standing.
    FOutcomeFailed = aFailed;
    // The offset row's parameters not written stay as typed, to be applied again, and hold the device's values.
    if (!aText.isEmpty() && std::exchange(FOffsetWriteAwaited, false) && aFailed)
        FEditFrame->OffsetsNotWritten();
    // Clearing the line is no outcome; a close that waits for a write goes on waiting.
    if (aText.isEmpty())
        return;
    ApplyAskedAtClosingEnded(aFailed);
}

// Second half of a "Yes" given at closing, run when a write has ended. With both kinds to write it
// passes here twice: after the offset row it sends the threshold settings, after those it closes
// the window.
void TY320EchoListMapWForm::ApplyAskedAtClosingEnded(bool aFailed)
{
    // Both flags are taken and cleared before anything is decided, so a failure also drops the
    // second write and the window stays open with no close pending.
    const bool thresholdNext = std::exchange(FThresholdAfterOffsets, false);
    if (!std::exchange(FCloseAfterApply, false) || aFailed)
        return;
    // The offset row written as the user asked at closing, the threshold settings asked about with it go next; the
    // window closes once they are written too.
    if (thresholdNext && OnApplyThresholdSettingsToDevice) {
        // Set again, as the check above has just cleared it: the window still has to close once
        // the second write ends.
        FCloseAfterApply = true;
        FWriteEndAwaited = !FOutcomesTold;
        // Posted, because this runs inside the report of the first write's end; the next write
        // starts after that report has returned. With the window as context the call is dropped if
        // the window is deleted first.
        QTimer::singleShot(0, this, [this] {
            if (OnApplyThresholdSettingsToDevice)
                OnApplyThresholdSettingsToDevice(this);
        });
        return;
    }
    // Written as the user asked at closing: the window goes now.
    QTimer::singleShot(0, this, [this] { Close(); });
}

// Answers whether the window may close now. With unsent changes, "Yes" starts the write and still
// refuses: the window closes later, by itself, if the write succeeds. "No" drops the changes and
// closes, "Cancel" does neither.
bool TY320EchoListMapWForm::CloseQuery()
{
    if (!TBaseListMapWForm::CloseQuery())
        return false;
    // The write asked for at closing is still running.
    if (FCloseAfterApply)
        return false;
    // Only the owner knows whether threshold settings are unsent; without its callback they are
    // never asked about here.
    const bool threshold = ThresholdSettingsUnsent && ThresholdSettingsUnsent();
    const bool offsets = FEditFrame->OffsetsEdited();
    if (!threshold && !offsets)
        return true;
    // The question names what its "Yes" writes.
    QStringList names;
    if (threshold)
        names << tr("Threshold settings");
    names << FEditFrame->OffsetParameterNamesEdited();
    const TModalResult answer =
        MessageDlg(tr("The settings changed: %1\r\nDownload the new settings (parameters) into the device?")
                       .arg(names.join(QStringLiteral(", "))),
                   mtConfirmation, mbYesNoCancel, 0, mbCancel);
    if (answer == mrYes) {
        ShowOutcome(QString(), false);
        // The offset row first; the threshold settings follow once it is written.
        // An owner that tells no outcomes has the write ended when it enables Refresh again.
        FWriteEndAwaited = !FOutcomesTold;
        if (offsets) {
            // Set before the write, because its end may be told before the call returns. If
            // nothing could be written, all three flags are taken back, or the window would refuse
            // every later close.
            FCloseAfterApply = true;
            FThresholdAfterOffsets = threshold;
            if (!WriteInfoParams())
                FCloseAfterApply = FThresholdAfterOffsets = FWriteEndAwaited = false;
        } else if (OnApplyThresholdSettingsToDevice) {
            // Before the call for the same reason: the outcome may come from within it.
            FCloseAfterApply = true;
            FOffsetWriteAwaited = false;
            OnApplyThresholdSettingsToDevice(this);
        }
        // Refused for now, whatever the write did; ApplyAskedAtClosingEnded asks for the close
        // again.
        return false;
    }
    if (answer == mrNo) {
        // The typed offsets are dropped in the frame itself, the threshold edits by the owner,
        // each only if there were any.
        if (offsets)
            FEditFrame->DropOffsetEdits();
        if (threshold && OnDropThresholdSettings)
            OnDropThresholdSettings(this);
        return true;
    }
    return false;
}

void TY320EchoListMapWForm::ReadThresholdSettings()
{
    if (!EchoInfoStorageHolder() || !FClickEditOn)
        return;
    // Before the callback, so that an end reported from within it already finds the flag and
    // recalculates the map.
    FReadThSettingsStarted = true;
    if (OnReadThresholdSettingsFromDevice)
        OnReadThresholdSettingsFromDevice(this);
}

QString TY320EchoListMapWForm::ResetThresholdSettingsQuestion()
{
    return tr("Attention!\r\nYou are about to reset the threshold settings, are you sure you want to perform this "
              "operation?\r\nThis operation cannot be undone, it will be performed immediately in the device!");
}

void TY320EchoListMapWForm::ResetThresholdSettings()
{
    if (!EchoInfoStorageHolder() || !FClickEditOn)
        return;
    // Anything but "Yes", closing the box included, leaves the device alone.
    if (MessageDlg(ResetThresholdSettingsQuestion(), mtConfirmation, {mbYes, mbCancel}) != mrYes)
        return;
    FReadThSettingsStarted = true;
    if (OnResetThresholdSettingsFromDevice)
        OnResetThresholdSettingsFromDevice(this);
    // The reset gives the points new values, so the editor must not go on holding one with the old
    // numbers in its fields.
    FEditFrame->SetThresholdSettingsItem(nullptr);
}

// The button's way to write the offset row; closing the window calls WriteInfoParams directly and
// clears the line itself.
void TY320EchoListMapWForm::ApplyInfoParams()
{
    if (!EchoInfoStorageHolder() || !FClickEditOn)
        return;
    ShowOutcome(QString(), false);
    WriteInfoParams();
}

// Writes the edited offset fields to the device; false means that no write was started.
// ApplyToParamItemsTo stands last in the condition because it changes the parameters: without a
// store or a writer they must stay untouched.
bool TY320EchoListMapWForm::WriteInfoParams()
{
    if (!EchoInfoStorageHolder() || !OnWriteEchoInfoParamsToDevice || !FEditFrame->ApplyToParamItemsTo(false))
        return false;
    // The markers are drawn from the parameters, which have just taken the new values, so they
    // move without waiting for the device.
    RefreshInfoParamMarkers();
    FReadThSettingsStarted = true;
    // Set before the call: a failure told from now on belongs to the offset row, which then gets
    // its old values back under the typed text.
    FOffsetWriteAwaited = true;
    OnWriteEchoInfoParamsToDevice(this);
    return true;
}

QString ThresholdFileLoadFailedText(const TEchoInfoStorageHolder* aStore, const QString& aFileName)
{
    QString text = TY320EchoListMapWForm::tr("Loading the \"threshold\" setting data from a file failed!");
    const TBaseThresholdCurveDescriptorSettings* descriptor =
        aStore ? aStore->ThresholdCurveDescriptorSettings() : nullptr;
    // Every refusal names the file and says why; a load that failed without telling is one that did not read.
    TFileProblem problem = descriptor ? descriptor->LastLoadProblem() : TFileProblem::None;
    if (problem == TFileProblem::None)
        problem = TFileProblem::Damaged;
    return text + QStringLiteral("\r\n")
           + FileProblemLine(aFileName, problem, TY320EchoListMapWForm::tr("a threshold settings file"));
}

void TY320EchoListMapWForm::LoadThresholdSettingsFromFile()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store)
        return;
    FThOpenDialog->SetFileName(QString());
    if (!FThOpenDialog->Execute())
        return;
    // A load replaces every point of the descriptor: the editor lets go of the one it holds first.
    FEditFrame->SetThresholdSettingsItem(nullptr);
    // The file carries a checksum over everything it holds, the encoded data included: a file that does not
    // match it is refused whole.
    const QString name = FThOpenDialog->FileName();
    // A result of 0 or less is a failure. A successful load has changed the store alone and the
    // device still has the old settings, so it counts as an edit to be sent.
    if (store->LoadOnlyThresholdDescriptorSettingsValuesFromFile(name, true) <= 0)
        MessageDlg(ThresholdFileLoadFailedText(store, name), mtWarning, {mbOK});
    else
        PointsEdited();
}

QString TY320EchoListMapWForm::ThresholdSettingsNotReadSaveRefusal()
{
    return tr("The threshold settings were not saved to a file: they have not been read from the device yet, so "
              "there is nothing to save.");
}

// False without a store or a descriptor, so a caller can ask before checking either.
bool TY320EchoListMapWForm::ThresholdSettingsToSave(const TEchoInfoStorageHolder* aStore)
{
    const TBaseThresholdCurveDescriptorSettings* descriptor = aStore ? aStore->ThresholdCurveDescriptorSettings() : nullptr;
    return descriptor && descriptor->Valid();
}

void TY320EchoListMapWForm::SaveThresholdSettingsToFile()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store)
        return;
    // A file of settings never read would hold blanks, and loaded later it would put them over settings read.
    if (!ThresholdSettingsToSave(store)) {
        MessageDlg(ThresholdSettingsNotReadSaveRefusal(), mtWarning, {mbOK});
        ShowOutcome(ThresholdSettingsNotReadSaveRefusal(), true);
        return;
    }
    // Asks again when the user refuses to overwrite. It ends with a cancelled file dialog or with
    // one attempt to write, successful or not.
    for (;;) {
        FThSaveDialog->SetFileName(QString());
        if (!FThSaveDialog->Execute())
            return;
        const QFileInfo info(FThSaveDialog->FileName());
        // The ending is replaced before the check for an existing file: "set.txt" is written as
        // "set.ths", and that is the file the question is about.
        const QString name = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".ths");
        bool overwrite = false;
        if (QFileInfo::exists(name)) {
            if (MessageDlg(OverwriteFileQuestion(name), mtWarning, {mbYes, mbCancel}) !=
                mrYes)
                continue;
            overwrite = true;
        }
        // A count of 0 or less means nothing was written; the store's own reason goes under the
        // message.
        if (store->SaveToFileOnlyUserThresholdDescriptorSettings(name, overwrite, true) <= 0)
            MessageDlg(tr("Saving the \"threshold\" setting data to a file failed!") + QStringLiteral("\r\n")
                           + FileNotWrittenLine(name, store->LastSaveSystemReason()),
                       mtWarning, {mbOK});
        else
            MessageDlg(FileSavedLine(name), mtInformation, {mbOK});
        return;
    }
}

// ---- file operations

void TY320EchoListMapWForm::SetEchoListMapSaveLoadSettingsIntf(IEchoListMapSaveLoadSettingsIntf* Value)
{
    // The same interface again changes nothing; without this check it would be unhooked and hooked
    // anew.
    if (Value == FSettingsIntf)
        return;
    if (FSettingsIntf)
        FSettingsIntf->SetEventIntf(nullptr);
    FSettingsIntf = Value;
    // The link runs both ways: the interface now holds this window, which is why each way of
    // destroying the window clears it there.
    if (Value)
        Value->SetEventIntf(this);
    UpdateFileActions();
}

// Sets the file actions from the settings interface if there is one, otherwise from the window's
// own flags and the data at hand.
void TY320EchoListMapWForm::UpdateFileActions()
{
    if (!FActionSaveToFile)
        return;
    if (FSettingsIntf) {
        FActionSaveFullDiagnostic->setChecked(FSettingsIntf->GetSaveFullDiagnostic());
        FActionSaveToFile->setVisible(FSettingsIntf->GetSaveVisible());
        FActionSaveToFile->setEnabled(FSettingsIntf->GetSaveEnabled());
        FActionLoadFromFile->setVisible(FSettingsIntf->GetLoadVisible());
        FActionLoadFromFile->setEnabled(FSettingsIntf->GetLoadEnabled());
    } else {
        TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
        bool data = false;
        if (store) {
            data = store->EchoList()->Count() > 0;
            // Looks through the first four echo maps and stops at the first that holds samples;
            // one sample or one echo is enough to have something to save.
            for (int i = 0; i < 4 && !data; ++i)
                data = store->EchoMaps()->GetItem(i)->EchoMap()->Count() > 0;
        }
        FActionSaveFullDiagnostic->setChecked(false);
        FActionSaveToFile->setVisible(FVisibleSelfFileSave);
        FActionSaveToFile->setEnabled(FEnabledSelfFileSave && data);
        FActionLoadFromFile->setVisible(FVisibleSelfFileLoad);
        // Unlike the save, loading does not depend on data being there already.
        FActionLoadFromFile->setEnabled(FEnabledSeflFileLoad);
    }
    // The menu is shown as long as one of the two ways to files exists, even if both of its
    // actions are disabled at the moment.
    FFileMenu->menuAction()->setVisible(FEnabledSelfFileSaveLoadMethods || FSettingsIntf);
}

void TY320EchoListMapWForm::SetEnabledSelfFileSaveLoadMethods(bool Value)
{
    FEnabledSelfFileSaveLoadMethods = Value;
    UpdateFileActions();
}

void TY320EchoListMapWForm::SetEnabledSelfFileSave(bool Value)
{
    // The value is kept even while a settings interface is set, but it has no effect until
    // UpdateFileActions next runs without one. The three setters below work the same way.
    FEnabledSelfFileSave = Value;
    if (!FSettingsIntf)
        UpdateFileActions();
}

void TY320EchoListMapWForm::SetVisibleSelfFileSave(bool Value)
{
    FVisibleSelfFileSave = Value;
    if (!FSettingsIntf)
        UpdateFileActions();
}

void TY320EchoListMapWForm::SetEnabledSeflFileLoad(bool Value)
{
    FEnabledSeflFileLoad = Value;
    if (!FSettingsIntf)
        UpdateFileActions();
}

void TY320EchoListMapWForm::SetVisibleSelfFileLoad(bool Value)
{
    FVisibleSelfFileLoad = Value;
    if (!FSettingsIntf)
        UpdateFileActions();
}

// Called by the settings interface. Setting the tick does not raise triggered, so the value is not
// sent back to where it came from.
void TY320EchoListMapWForm::SaveFullDiagnosticChanged(bool aValue)
{
    FActionSaveFullDiagnostic->setChecked(aValue);
}

void TY320EchoListMapWForm::SaveEnabledChanged(bool aValue)
{
    FActionSaveToFile->setEnabled(aValue);
}

void TY320EchoListMapWForm::LoadEnabledChanged(bool aValue)
{
    FActionLoadFromFile->setEnabled(aValue);
}

// The full diagnostic is taken from the menu's tick, so a call from code follows the user's choice
// too. The results are those of SaveEchoDataFileWithDialog.
int TY320EchoListMapWForm::SaveEchoDataToFile(const QString& aFileName, bool aShowMessages)
{
    return SaveEchoDataFileWithDialog(EchoInfoStorageHolder(), FEchoSaveDialog, aFileName, aShowMessages,
                                      FActionSaveFullDiagnostic->isChecked(), this, this);
}

int TY320EchoListMapWForm::LoadEchoDataFromFile(const QString& aFileName, bool aShowMessages)
{
    // The last argument picks the load that takes only the values from the file.
    return LoadEchoDataFileWithDialog(EchoInfoStorageHolder(), FEchoOpenDialog, aFileName, aShowMessages, true);
}

// ---- mouse and keys

int TY320EchoListMapWForm::ThresholdPointAt(const QPoint& aPixel) const
{
    // Finds the visible threshold point nearest to a pixel of the chart and returns its index in
    // the map, not in the series, or -1 if none lies within 8 pixels.
    TChartSeries* threshold = Series(siThreshold);
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!store || !threshold->Active())
        return -1;
    TThresholdMapItems* map = store->ThresholdMap();
    TChartAxis* x = threshold->HorizontalAxis();
    TChartAxis* y = threshold->VerticalAxis();
    int best = -1;
    // Both the limit and the best distance so far: 6 across and 5 down is 7.8 and hits, 6 and 6 is
    // 8.5 and misses. Of two points equally near, the later one in the map wins.
    double bestDistance = 8.0;
    for (int i = 0; i < map->Count(); ++i) {
        TThresholdMapItem* p = map->GetItem(i);
        if (!p->Visible())
            continue;
        // The axis works in shown distances, so the point's held distance is converted before it
        // is turned into a pixel.
        const double dx = x->ValueToPixel(ShownDistance(p->DistValue(), p->DistUnitCode(), {}).Value) - aPixel.x();
        const double dy = y->ValueToPixel(p->AmplValue()) - aPixel.y();
        const double d = std::hypot(dx, dy);
        if (d <= bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Takes the mouse from the chart's child widgets. Returning true keeps an event from the chart, as
// with a press that starts a drag; false lets the chart have it too.
bool TY320EchoListMapWForm::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* widget = qobject_cast<QWidget*>(Watched);
    if (!widget)
        return TBaseListMapWForm::eventFilter(Watched, Event);
    const auto chartPoint = [this, widget](QMouseEvent* e) {
        // The event gives a position within the child widget, while the axes reckon in pixels of
        // the whole chart.
        return widget->mapTo(EchoListMapChart(), e->position().toPoint());
    };
    TChartSeries* threshold = Series(siThreshold);
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(Event);
        const QPoint at = chartPoint(e);
        // Pixel to shown distance to held distance: the methods called below compare and store
        // distances in the map's unit.
        const double x = HeldX(threshold->HorizontalAxis()->PixelToValue(at.x()));
        const double y = threshold->VerticalAxis()->PixelToValue(at.y());
        // Checked before anything else, so that the awaited click places the mask even on top of a
        // point and does not start a drag there.
        if (FAddNewThMPointProcessing && e->button() == Qt::LeftButton) {
            PlaceMaskPointAt(x, y);
            return true;
        }
        // Let through after the preparation, so the popup menu still opens, with its actions
        // already set for the point hit.
        if (e->button() == Qt::RightButton) {
            PreparePopupAt(ThresholdPointAt(at), x, y);
            return false;
        }
        if (!FClickEditOn)
            return false;
        // A press that hits no threshold point still counts: it lets go of the point the frame edited.
        ThresholdMouseDown(e->button(), ThresholdPointAt(at), x, y);
        // The press is kept from the chart only if a drag has started, or the chart would act on
        // the same movement.
        return FClickProgress;
    }
    case QEvent::MouseMove:
        TBaseListMapWForm::eventFilter(Watched, Event); // the cross-hair first
        if (FClickProgress) {
            auto* e = static_cast<QMouseEvent*>(Event);
            const QPoint at = chartPoint(e);
            ThresholdMouseMove(HeldX(threshold->HorizontalAxis()->PixelToValue(at.x())),
                               threshold->VerticalAxis()->PixelToValue(at.y()));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        // The release of whichever button ends a running drag; without one it belongs to the
        // chart.
        if (FClickProgress) {
            ThresholdMouseUp();
            return true;
        }
        return false;
    default:
        return TBaseListMapWForm::eventFilter(Watched, Event);
    }
}

void TY320EchoListMapWForm::mousePressEvent(QMouseEvent* Event)
{
    // Reached by presses on the window outside the chart's watched widgets: clicking elsewhere
    // calls off a pending placement.
    CancelMaskPointPlacement();
    TBaseListMapWForm::mousePressEvent(Event);
}

void TY320EchoListMapWForm::KeyDown(int& Key, TShiftState Shift)
{
    // Escape calls off a pending placement and is used up by setting the key to 0, so it does not
    // also act on the window. Without a placement it goes to the base as usual.
    if (Key == Qt::Key_Escape && FAddNewThMPointProcessing) {
        CancelMaskPointPlacement();
        Key = 0;
        return;
    }
    TBaseListMapWForm::KeyDown(Key, Shift);
}
