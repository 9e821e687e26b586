/*
 * Shows the echo data of a device, read from a file, as a diagram with a list of its parameters
 * beside it. A load fills the store that the window owns, and the file's header sets the device
 * type on the way. That type picks the variant RefreshDiagram draws: microvolts, where echo
 * amplitudes are measured again from the map and the threshold is computed from parameters; A/D
 * increments, where the file's own threshold points are drawn; or none, an empty chart. The
 * functions in EchoViewer hold the arithmetic and touch no window state. Nothing is drawn before
 * AfterConstruction sets FConstructed, nor while FDrawingDeferred is above zero.
 */
#include "echo/ui/ListMapViewerForms.h"

#include "controls/EInfoParamListView.h"
#include "drivers/Y320EchoInfoNames.h"
#include "drivers/logdBFnc.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "foundation/UpdateScope.h"
#include "foundation/FileProblems.h"
#include "hart/HARTUnitCodeTable.h"
#include "hart/ValueConvert.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "platform/ui/Charts.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Byte UnitCodeMillimetre = 49;
// The three indices must match the order in which CreateExtraAxesAndSeries adds the series: echo,
// threshold, triangles. They mean something only while FADSeriesCreated is true, so the drawing
// code tests that flag before using them.
constexpr int SeriesADEcho = 6;
constexpr int SeriesADThreshold = 7;
constexpr int SeriesADTriangles = 8;

// Label texts are put together with carriage returns between their lines; here these become line
// feeds before a label goes to the chart.
QString LineBreaks(QString aText)
{
    return aText.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Halves round away from zero: 2.5 with no decimals gives 3, and 1.2346 with three decimals gives
// 1.235.
double RoundTo(double aValue, int aDecimals)
{
    const double scale = std::pow(10.0, aDecimals);
    return std::round(aValue * scale) / scale;
}

// The amplitude comes from the caller because the variants differ: microvolts label the value
// measured again from the map, A/D increments the value the row carries.
QString RowLabel(const TEchoListItem* aRow, double aAmplitude)
{
    return TListMapViewerForm::PointLabelText(aRow->DistValue(), aRow->DistUnitStr(), aRow->DistUnitCode(), aAmplitude,
                                              aRow->AmplUnitStr());
}

} // namespace

// ---- the computations

namespace EchoViewer {

// -1 stands for no known device type and leaves the chart empty. A type that is neither -1 nor one
// of the two Y320 types is drawn in microvolts.
TVariant VariantOf(Integer aDevTypeID)
{
    if (aDevTypeID == -1)
        return vNone;
    if (aDevTypeID == DevTypeY320 || aDevTypeID == DevTypeY320B)
        return vADInc;
    return vMicroVolt;
}

// The window is half open, Last being one past the final sample. With 1000 samples, centre 100
// gives 95 to 105, centre 2 is cut to 0 to 7, and centre 2000, past the end, gives the last five
// samples, 995 to 1000.
TSampleWindow PeakSearchWindow(long long aCentre, int aCount)
{
    TSampleWindow w;
    if (aCount <= 0)
        return w;
    long long first = aCentre - 5;
    if (first < 0)
        first = 0;
    else if (first > aCount - 1)
        first = std::max(aCount - 5, 0);
    const long long last = std::min<long long>(aCentre + 5, aCount);
    w.First = int(first);
    // Last must not fall before First. Centre -20 gives first 0 and last -15, which becomes the
    // empty window 0 to 0, and PeakInWindow answers -1 for it.
    w.Last = int(std::max(last, first));
    return w;
}

// Turns a distance into a sample number by dropping the fraction: distance 1.1 at 0.25 a sample is
// 4.4, so sample 4. Both distances must be in the same unit; the caller converts the sample
// distance first. A spacing that is zero, negative or not finite gives no centre.
std::optional<long long> PeakSearchCentre(double aRowDistance, double aOneSampleDistance)
{
    if (!std::isfinite(aOneSampleDistance) || aOneSampleDistance <= 0 || !std::isfinite(aRowDistance))
        return std::nullopt;
    const double centre = std::trunc(aRowDistance / aOneSampleDistance);
    // A centre beyond any map still gives a window at its end; beyond a 64-bit number it is no centre.
    if (!std::isfinite(centre) || std::fabs(centre) > 1e15)
        return std::nullopt;
    return static_cast<long long>(centre);
}

// Returns the index of the highest value, or -1 when the window is empty or holds zeros alone. The
// comparison is strict, so of equal peaks the nearest wins: 3, 7, 7 gives the first 7. The window
// is cut to the vector's bounds here again.
int PeakInWindow(const std::vector<Word>& aADValues, TSampleWindow aWindow)
{
    int peak = -1;
    Word best = 0;
    const int last = std::min<int>(aWindow.Last, int(aADValues.size()));
    for (int i = std::max(aWindow.First, 0); i < last; ++i)
        if (aADValues[size_t(i)] > best) {
            best = aADValues[size_t(i)];
            peak = i;
        }
    return peak;
}

// Four leading digits of the threshold value choose the shape of a falling staircase: start level
// A, step height B, step length N in samples and floor F. With "2534", P67 = 500 and P68 = 4000, A
// is 1250 + 250 * 4 = 2250, B is 25 * 4 = 100, N is 4 * 3 = 12 and F is 500 + 100 + 250 = 850.
// Characters after the fourth are ignored.
std::optional<TEmulatedThreshold> EmulatedThresholdOf(const QString& aThresholdText, double aP67, double aP68,
                                                      bool aP82Used, double aP82)
{
    if (aThresholdText.size() < 4)
        return std::nullopt;
    int k[4];
    for (int i = 0; i < 4; ++i) {
        const QChar c = aThresholdText.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        k[i] = c.unicode() - '0';
    }
    // The limits come before the conversions below, since converting a non-finite or far too large
    // double to an integer is undefined in C++.
    if (!std::isfinite(aP67) || !std::isfinite(aP68) || std::fabs(aP67) > 1e9 || std::fabs(aP68) > 1e9)
        return std::nullopt;
    TEmulatedThreshold t;
    // The part that depends on P68 has a lower bound of 900: P68 = 3000 gives 2625 - 2250 = 375,
    // so 900 is taken instead.
    const long long start = std::max<long long>(static_cast<long long>(std::trunc(aP68 * 0.875 - 2250)), 900);
    t.A = Word(start + 250 * k[3]);
    // Bit 0 of P82 decides, so 1 and 3 switch proximity on and 2 does not. The start level then
    // drops to seven eighths, for example 2250 to 1968, the fraction cut off.
    if (aP82Used && std::isfinite(aP82) && std::fabs(aP82) < 1e15 && (static_cast<long long>(std::trunc(aP82)) & 1)) {
        t.A = Word(static_cast<long long>(std::trunc(t.A * 0.875)));
        t.Proximity = true;
    }
    t.B = 25 * (k[2] + 1);
    t.N = 4 * (k[0] + 1);
    t.F = Integer(std::trunc(aP67 + 100 + 50 * k[1]));
    return t;
}

// Builds the staircase from sample aStart on. Each drop is two points on the same sample, the old
// level and the new one, so that the line falls vertically. With A = 1000, B = 100, N = 4, F = 800
// and start 0, samples 0 to 3 stand at 1000, sample 3 gets a second point at 900, sample 7 one at
// 800, and the line runs flat from there.
std::vector<TLevelPoint> EmulatedThresholdLevels(const TEmulatedThreshold& aThreshold, int aStart, int aSampleCount,
                                                 int aSeriesCount)
{
    std::vector<TLevelPoint> points;
    if (aStart < 0 || aSampleCount <= 0)
        return points;
    const long long A = aThreshold.A;
    long long L = A;
    long long M = A;
    for (int i = aStart; i < aSampleCount; ++i) {
        points.push_back({i, double(L)});
        if (L > aThreshold.F && i > aStart) {
            // Whole-number division makes the stairs: the quotient stays the same for N samples
            // and then grows by one. The start sample is left out by the condition above, so it
            // carries the full level A.
            L = A - aThreshold.B * ((i - aStart) / aThreshold.N);
            if (L < aThreshold.F) {
                L = aThreshold.F;
                M = aThreshold.F;
            } else if (i + 1 < aSeriesCount - 1) {
                M = A - aThreshold.B * ((i - aStart + 1) / aThreshold.N);
            }
            if (M != L) {
                points.push_back({i, double(M)});
                L = M;
            }
        }
    }
    return points;
}

} // namespace EchoViewer

// Only the name of the root element decides; the rest of the file is not looked at, so true does
// not promise that a load will succeed. A file that cannot be opened answers false.
bool IsEchoDataFile(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The root element comes first after the declaration; a look at the beginning is enough.
    return XmlHeadRootName(file.read(1024)) == "EchoInfoStorageHolderSettingsDataBlock";
}

// ---- the window

using namespace EchoViewer;

TListMapViewerForm::TListMapViewerForm(TComponent* AOwner, QWidget* Parent) : TBaseListMapWForm(AOwner, Parent)
{
    SetOwnedByMainForm(true);
    setObjectName(QStringLiteral("ListMapViewerForm"));
    ShowCaption();
}

// Called again after a successful load and on a change of language. The title carries the file's
// name without its folder.
void TListMapViewerForm::ShowCaption()
{
    SetCaption(FShownFileName.isEmpty()
                   ? tr("Echo Diagram - Diagram Viewer")
                   : tr("Echo Diagram - Diagram Viewer - %1").arg(QFileInfo(FShownFileName).fileName()));
}

TListMapViewerForm::~TListMapViewerForm() = default;

// The base class goes first, since the code below works on its chart, panels and actions. The
// window's own store is created and bound near the end, when the list and the chart it feeds are
// ready.
void TListMapViewerForm::AfterConstruction()
{
    TBaseListMapWForm::AfterConstruction();
    TChart* chart = EchoListMapChart();
    Series(siEchoListBar)->SetActive(false);
    Series(siEchoListBar)->SetShowInLegend(false);
    Series(siThreshold)->SetActive(true);
    Series(siEchoListTriangle)->SetActive(true);
    Series(siThreshold)->SetAxes(chart->BottomAxis(), chart->LeftAxis());
    Series(siEchoListTriangle)->SetAxes(chart->BottomAxis(), chart->LeftAxis());
    // The check marks are set from the series themselves, because the series were switched just
    // above by code and not through the menu.
    for (int i : {int(siEchoListBar), int(siThreshold), int(siEchoListTriangle)})
        if (QAction* item = SeriesMenuItem(i))
            item->setChecked(Series(i)->Active());
    chart->LeftAxis()->SetIncrement(5);

    FInfoLV = Create<TEchoInfoParamListView>(this, FRightPanel);
    FInfoLV->setObjectName(QStringLiteral("EchoInfoParamLV"));
    FInfoLV->SetCheckUserSecurityLevel(true);
    FRightPanel->layout()->addWidget(FInfoLV);
    FRightPanel->setMinimumWidth(280);

    FOpenDialog = Create<TOpenDialog>(this);
    FOpenDialog->SetTitle(staticMetaObject.className(), QT_TR_NOOP("Load echo data from file..."));
    FOpenDialog->SetFilter(staticMetaObject.className(), QT_TR_NOOP("Device Echo map data file|*.dat"));
    FOpenDialog->SetOptions(FOpenDialog->Options() | ofFileMustExist);
    // An empty file name makes the load take its name from the open dialog.
    connect(FActionLoadFromFile, &QAction::triggered, this, [this] { LoadDataFromFile(QString(), true); });
    FActionLoadFromFile->setVisible(true);
    FActionLoadFromFile->setEnabled(true);
    FActionSaveToFile->setVisible(false);
    FActionSaveFullDiagnostic->setVisible(false);
    FFileMenu->menuAction()->setVisible(true);
    auto* loadButton = new QPushButton(FActionLoadFromFile->text(), FButtonPanel);
    loadButton->setObjectName(QStringLiteral("LoadFromFileGomb"));
    // The button triggers the action instead of loading by itself, so both share one path, and a
    // disabled action stops the button as well.
    connect(loadButton, &QPushButton::clicked, FActionLoadFromFile, &QAction::trigger);
    FButtonPanel->layout()->addWidget(loadButton);

    SetPossibleUseRightPanel(true);
    SetPossibleUseButtonPanel(true);
    ShowButtonPanel(true);
    ShowRightPanel(true);
    SetRefreshEnabled(false);
    SetRefreshVisible(false);
    SetShowNoiseSeries(false);
    SetLeftManginInPixel(30);

    FUnitCodeTable = Create<THARTUnitCodeTableComp>(this);
    FValueUnitConverter = Create<TQelHARTValueConverter>(this);
    FValueUnitConverter->SetUnitCodeTable(FUnitCodeTable);

    // Created without an owner, so nothing else deletes the store: BeforeDestruction has to free
    // it.
    FMyEchoInfoStorageHolder = Create<TEchoInfoStorageHolder>(nullptr);
    FMyEchoInfoStorageHolder->EchoMapParamInfos()->SetCheckOnUserSecurityLevel(true);
    // Runs in the middle of a load, while the store reads the header. The lambda keeps a pointer
    // to the window, which is one reason the store must not outlive it.
    FMyEchoInfoStorageHolder->OnEndReadExtendedDataFromXMLHeader = [this](TObject*, pugi::xml_node aNode) {
        return ReadDeviceIdentifyInfo(aNode);
    };
    // Must be set before the store is bound: RefreshDiagram and RefreshInfoParamMarkers return at
    // once while it is false.
    FConstructed = true;
    SetEchoInfoStorageHolder(FMyEchoInfoStorageHolder);
    NameRowsOfTheFamily();
}

// The store is unbound before it is freed, so that neither the window nor its list is left with a
// pointer to a deleted object. The base class cleans up last.
void TListMapViewerForm::BeforeDestruction()
{
    SetEchoInfoStorageHolder(nullptr);
    Free(FMyEchoInfoStorageHolder);
    FMyEchoInfoStorageHolder = nullptr;
    TBaseListMapWForm::BeforeDestruction();
}

void TListMapViewerForm::AfterStorageHolderChange()
{
    TBaseListMapWForm::AfterStorageHolderChange();
    // The list is made in AfterConstruction, and a change of store before that finds none. With no
    // store the list is given null, so it does not hold on to the old store's parameters.
    if (FInfoLV)
        FInfoLV->SetEchoInfoParamHolder(EchoInfoStorageHolder() ? EchoInfoStorageHolder()->EchoMapParamInfos()
                                                                : nullptr);
}

void TListMapViewerForm::DoAfterShow()
{
    TBaseListMapWForm::DoAfterShow();
    // A map that already has samples, such as one loaded before the window was shown, suppresses
    // the automatic question for a file.
    if (FEnabledAutoOpenAtStart && EchoInfoStorageHolder() && EchoInfoStorageHolder()->EchoMap()->Count() == 0)
        FActionLoadFromFile->trigger();
}

void TListMapViewerForm::UserSecurityLevelChanged(Byte aLevel)
{
    TBaseListMapWForm::UserSecurityLevelChanged(aLevel);
    // Level 18 is the lowest that shows the A/D increment series; at 17 and below they are
    // removed.
    SetEnableShowADIncremensSerieses(aLevel > 17);
}

void TListMapViewerForm::KeyDown(int& Key, TShiftState Shift)
{
    TBaseListMapWForm::KeyDown(Key, Shift);
    // The base class sees the key first, so a key it has set to 0 does not get here. Setting Key
    // to 0 marks Ctrl+Shift+F10 as used up.
    if (Key == Qt::Key_F10 && (Shift & ssCtrl) && (Shift & ssShift)) {
        Key = 0;
        ShowUserLevelUnlockDialog();
    }
}

void TListMapViewerForm::ShowUserLevelUnlockDialog()
{
    Byte level = UserSecurityLevel();
    // The level changes only when a handler is set and returns true; otherwise the current one
    // stays.
    if (OnUserLevelUnlock && OnUserLevelUnlock(level))
        SetUserSecurityLevel(level);
}

// ---- loading

int TListMapViewerForm::LoadDataFromFile(const QString& aFileName, bool aShowMessages)
{
    // The load's result steers all that follows: 1 means the file was taken in, -2 and -3 that it
    // was refused and the device shown before must come back, -1 and -1003 that nothing was read
    // and the drawing need not change.
    int result = 0;
    // The header names the device before the store knows whether it takes the file: a file it refuses leaves
    // the drawing of the file shown before, not the variant of a device whose data never came.
    const Integer shownType = FLoadedDevDevTypeID;
    const Integer shownId = FLoadedDevDevID;
    {
        // While the file is read the store reports changes of its info parameters and the end of its
        // reading, and each report would draw the whole map: the window draws once, after the store has
        // taken the whole file in or given up.
        ++FDrawingDeferred;
        // The guard lowers the counter again even if the load throws; a counter left above zero
        // would stop all later drawing. It must also end before RefreshDiagram below, which would
        // otherwise return without drawing.
        const auto undefer = qScopeGuard([this] { --FDrawingDeferred; });
        result = LoadEchoDataFileWithDialog(EchoInfoStorageHolder(), FOpenDialog, aFileName, false, false);
    }
    if (result == -2 || result == -3) {
        // Restored through the setter and not by assignment, because the extra axis and series
        // were rebuilt along with the type. When the type did not change the setter returns at
        // once.
        SetLoadedDevDevTypeID(shownType);
        SetLoadedDevDevID(shownId);
    }
    const QString fileName = aFileName.isEmpty() ? FOpenDialog->FileName() : aFileName;
    // A refused file leaves the store, and with it the drawing, as they were: the title keeps naming the file
    // they are of.
    if (result == 1) {
        FShownFileName = fileName;
        ShowCaption();
    }
    // Nothing was read without a file name or a store.
    if (result != -1 && result != -1003) {
        // Once a file has been read this stays true: a later refusal leaves the earlier file's
        // data on show, and the rows must not be treated as those of the empty viewer.
        FFileRead = FFileRead || result == 1;
        NameRowsOfTheFamily();
        RefreshDiagram();
    }
    // The message stands over the new drawing.
    if (aShowMessages)
        ShowEchoDataFileLoadMessage(result, fileName,
                                    EchoInfoStorageHolder() ? EchoInfoStorageHolder()->LastLoadProblem()
                                                            : TFileProblem::None,
                                    FShownFileName);
    return result;
}

// Runs at the end of construction, after a load and on a change of language, and may be repeated
// freely: a caption is written only when it differs. For a file of another family the names stay
// untouched and only the panel is fitted.
void TListMapViewerForm::NameRowsOfTheFamily()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    // The rows of a Y320 family's file are named as the program names that family's parameters, in the
    // user's language: a file of an older program carries internal names or none. The empty viewer's rows are
    // the same parameters, and so carry the same names, not the store's internal defaults.
    if (store && (VariantOf(FLoadedDevDevTypeID) == vADInc || !FFileRead)) {
        TEchoMapInfoParamItems* items = store->EchoInfoParameters();
        TUpdateScope<TEchoMapInfoParamItems> scope(items);
        // Nor does the empty viewer list a row that family's files never bring: its threshold is P34, and the
        // far block, the sound velocity and P29 (the family's tank full limit) are none of its echo rows.
        if (!FFileRead) {
            // The threshold row gets its new number before the loop below, which switches off the
            // rows whose number has no Y320 name. In the other order the row would be judged by
            // its old number.
            if (TEchoMapInfoParamItem* threshold = store->EchoMapParamInfos()->TresholdValue())
                threshold->SetItemNumberID(Y320ThresholdInfoNumber);
            for (int i = 0; i < items->Count(); ++i)
                if (Y320EchoInfoName(items->GetItem(i)->ItemNumberID()).isEmpty())
                    items->GetItem(i)->SetUsedOn(false);
        }
        for (int i = 0; i < items->Count(); ++i) {
            TEchoMapInfoParamItem* item = items->GetItem(i);
            if (const QString name = Y320EchoInfoName(item->ItemNumberID()); !name.isEmpty() && name != item->Caption())
                item->SetCaption(name);
            // A unit that the file brought is kept; the family's own unit only fills an empty one.
            if (item->ValueUnit().isEmpty())
                if (const QString unit = Y320EchoInfoUnit(item->ItemNumberID()); !unit.isEmpty())
                    item->SetValueUnit(unit);
            if (Y320EchoInfoIsWhole(item->ItemNumberID()))
                item->SetValueDecimals(0);
        }
    }
    // Comes after the naming, since new captions and units change the width the columns need.
    FitRightPanelToTheList();
}

// Measures the list once and keeps the result in FListWidth, from which later resizes work out the
// panel's width without measuring again. Room for a vertical scroll bar is always included.
void TListMapViewerForm::FitRightPanelToTheList()
{
    if (!FInfoLV)
        return;
    FInfoLV->FitColumnsToRows();
    // The panel as wide as the list's columns, so that every name, value and unit shows whole.
    const QMargins margins = FRightPanel->layout()->contentsMargins();
    FListWidth = FInfoLV->ColumnsWidth() + 2 * FInfoLV->frameWidth()
                 + FInfoLV->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FInfoLV) + margins.left()
                 + margins.right() + 2;
    // The chart keeps at least half of the window: a window too narrow for both grows, as far as the screen lets
    // it, and on a screen too narrow for that the list scrolls sideways.
    const int wanted = 2 * std::max(280, FListWidth) + 40;
    // The window only ever grows here. A list width of 400 asks for 2 * 400 + 40 = 840 pixels; a
    // window of 700 on a screen with 800 available becomes 800. Maximized and full-screen windows
    // keep their size.
    if (width() < wanted && !isMaximized() && !isFullScreen()) {
        const QScreen* screen = this->screen();
        const int room = screen ? screen->availableGeometry().width() : wanted;
        resize(std::max(width(), std::min(wanted, room)), height());
    }
    FitRightPanelToTheWindow();
}

void TListMapViewerForm::FitRightPanelToTheWindow()
{
    // The panel gets what the list needs, but at most half of the window less 40 pixels, and at
    // least 280. For a list of 400, a window of 840 gives 400, one of 700 gives 330 and one of 500
    // gives 280.
    const int width = std::max(280, std::min(FListWidth, (this->width() - 40) / 2));
    // Each resize of the window comes through here, so an unchanged width ends the work before the
    // side panels are laid out again.
    if (!FRightPanel || FRightPanel->minimumWidth() == width)
        return;
    FRightPanel->setMinimumWidth(width);
    FitSidePanels();
}

void TListMapViewerForm::resizeEvent(QResizeEvent* Event)
{
    TBaseListMapWForm::resizeEvent(Event);
    FitRightPanelToTheWindow();
}

void TListMapViewerForm::Retranslate()
{
    TBaseListMapWForm::Retranslate();
    ShowCaption();
    // The row captions are texts stored in the items, so they have to be written anew in the
    // language chosen.
    NameRowsOfTheFamily();
}

// A header without device information is accepted and leaves the type and id as they were, and so
// does a single missing field. A field that is there but is no whole number sets -1 and makes the
// answer false.
bool TListMapViewerForm::ReadDeviceIdentifyInfo(pugi::xml_node aExtended)
{
    const pugi::xml_node info = aExtended.child("DeviceIdentifyInfo");
    if (!aExtended || !info)
        return true;
    bool answer = true;
    if (const pugi::xml_node type = info.child("DevTypeID")) {
        bool ok = false;
        const int value = NodeText(type).trimmed().toInt(&ok);
        SetLoadedDevDevTypeID(ok ? value : -1);
        answer = answer && ok;
    }
    if (const pugi::xml_node id = info.child("DevID")) {
        bool ok = false;
        const int value = NodeText(id).trimmed().toInt(&ok);
        SetLoadedDevDevID(ok ? value : -1);
        answer = answer && ok;
    }
    return answer;
}

// The order matters: the old axis and series go first, then the type changes, then
// CreateExtraAxesAndSeries reads the new type to decide whether to add them again.
void TListMapViewerForm::SetLoadedDevDevTypeID(Integer Value)
{
    if (Value == FLoadedDevDevTypeID)
        return;
    RemoveExtraAxesAndSeries();
    FLoadedDevDevTypeID = Value;
    CreateExtraAxesAndSeries();
}

// ---- the A/D increment series

void TListMapViewerForm::CreateExtraAxesAndSeries()
{
    if (!FConstructed && !FEnableShowADIncremensSeries)
        return;
    if (VariantOf(FLoadedDevDevTypeID) == vNone)
        return;
    // One call serves both directions: with the switch off it takes the extra series away, with it
    // on it adds them.
    if (!FEnableShowADIncremensSeries) {
        RemoveExtraAxesAndSeries();
        return;
    }
    // Without this test a second call would add the axis and the three series twice, and the fixed
    // indices would no longer lead to the right ones.
    if (FADSeriesCreated)
        return;
    AddExtraAxis(QStringLiteral("EchoMapADIncremensAxis"), tr("Amplitude [ADInc.]"), false, -55, clRed, false, 1,
                 4096, 0, false);
    // The axis just added is the last custom axis, so its index is taken now, before anything else
    // can add another.
    const int axis = EchoListMapChart()->CustomAxisCount() - 1;
    AddExtraLineSeries(QStringLiteral("SeriesEchoMapADInkremens"), tr("AD inc."), nullptr, QStringLiteral("#.###"),
                       axis, nullptr, true, 2, clRed);
    if (TChartSeries* s = AddExtraLineSeries(QStringLiteral("SeriesThresholdADInkremens"), tr("Threshold (AD inc.)"),
                                             nullptr, QStringLiteral("#.###"), axis, nullptr, true, 2,
                                             TColor(0xFFFF00)))
        s->SetPointerVisible(false);
    AddExtraPointSeries(QStringLiteral("SeriesTriangeEchoListADInckremens"), tr("Echo list (AD inc.)"), nullptr,
                        QStringLiteral("#.###"), axis, nullptr, true, 1, Series(siEchoListTriangle)->Color());
    FADSeriesCreated = true;
}

// The names must be the same as at creation. The series go in reverse order, the highest index
// first, and the flag is cleared so that no drawing uses the fixed indices afterwards.
void TListMapViewerForm::RemoveExtraAxesAndSeries()
{
    if (!FADSeriesCreated)
        return;
    DeleteExtraAxis(QStringLiteral("EchoMapADIncremensAxis"));
    DeleteSeriesByName(QStringLiteral("SeriesTriangeEchoListADInckremens"));
    DeleteSeriesByName(QStringLiteral("SeriesThresholdADInkremens"));
    DeleteSeriesByName(QStringLiteral("SeriesEchoMapADInkremens"));
    FADSeriesCreated = false;
}

void TListMapViewerForm::SetEnableShowADIncremensSerieses(bool Value)
{
    if (Value == FEnableShowADIncremensSeries)
        return;
    FEnableShowADIncremensSeries = Value;
    CreateExtraAxesAndSeries();
    // The series are filled before their visibility changes below, so the new A/D series have
    // their points when they take the place of the normal ones.
    RefreshDiagram();
    if (Value) {
        // Switching on hides the normal echo, triangle and threshold series. Switching off shows
        // them again only when all three are hidden: if the user has already turned one on, that
        // choice stands.
        for (int i : {int(siEchoMap), int(siEchoListTriangle), int(siThreshold)})
            SetSeriesActive(i, false);
    } else if (!IsSeriesActive(siEchoMap) && !IsSeriesActive(siEchoListTriangle) && !IsSeriesActive(siThreshold)) {
        for (int i : {int(siEchoMap), int(siEchoListTriangle), int(siThreshold)})
            SetSeriesActive(i, true);
    }
    ArrangeExtraAxes();
}

// ---- the switches

void TListMapViewerForm::SetDistGainModeOn(bool Value)
{
    // The switches here store the value and redraw even when it is unchanged. During construction
    // or a load RefreshDiagram returns early, and the value takes effect with the next drawing.
    FDistGainModeOn = Value;
    RefreshDiagram();
}

void TListMapViewerForm::SetShowAdoJel(bool Value)
{
    FShowAdoJel = Value;
    RefreshDiagram();
}

void TListMapViewerForm::SetNotShowAdoJelOffszetDist(double Value)
{
    FNotShowAdoJelOffszetDist = Value;
    RefreshDiagram();
}

void TListMapViewerForm::SetThresholdLineLogOrLinMode(bool Value)
{
    FThresholdLineLogOrLinMode = Value;
    RefreshDiagram();
}

void TListMapViewerForm::SetDistanceFactorAndOffset(double aFactor, double aOffset)
{
    // Both are set together so that one redraw does for the pair. RefreshMicroVolt places an echo
    // sample at factor * distance + offset: factor 2 and offset 0.5 put distance 3 at 6.5.
    FDistFactor = aFactor;
    FDistOffset = aOffset;
    RefreshDiagram();
}

// ---- drawing

Word TListMapViewerForm::GainAt(int aIndex) const
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    TEchoMapInfoParamItem* p98 = store ? store->EchoInfoParameters()->FindItemByParamNumberID(98) : nullptr;
    // Without a P98 row the gain is 0, so nothing is subtracted from the sample.
    if (!p98)
        return 0;
    const double code = std::trunc(p98->Value());
    return HardwareCodeToADCurveValue(Word(std::clamp(aIndex, 0, 65535)), false,
                                      Single(std::isfinite(code) ? code : 0));
}

// The counterpart of GainAt for a whole map, with one look-up of P98 instead of one per sample.
// Without P98 it is aCount zeros, so that callers can index it by sample number all the same.
std::vector<Word> TListMapViewerForm::GainCurve(int aCount) const
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    TEchoMapInfoParamItem* p98 = store ? store->EchoInfoParameters()->FindItemByParamNumberID(98) : nullptr;
    if (!p98)
        return std::vector<Word>(size_t(std::max(aCount, 0)), 0);
    const double code = std::trunc(p98->Value());
    return HardwareCodeToADCurveValues(Single(std::isfinite(code) ? code : 0), aCount);
}

// In distance gain mode the gain is taken off first, and what does not rise above gain plus the
// map's lowest value is set to that lowest value. With gain 300 and lowest 50, a sample of 1000
// becomes 700 and one of 340 becomes 50. The result is then made linear and divided by
// FUVoltDiv_Value.
double TListMapViewerForm::AmplitudeAboveGain(Word aADValue, Word aGain, Word aMinAD) const
{
    Word c = aADValue;
    if (FDistGainModeOn)
        c = aADValue > Word(aGain + aMinAD) ? Word(aADValue - aGain) : aMinAD;
    return ADValueToLinearAmplitude(c, 0) / FUVoltDiv_Value;
}

double TListMapViewerForm::SampleAmplitude(int aIndex, Word aADValue, Word aMinAD) const
{
    return AmplitudeAboveGain(aADValue, FDistGainModeOn ? GainAt(aIndex) : Word(0), aMinAD);
}

void TListMapViewerForm::RefreshDiagram()
{
    // These conditions let setters and store events ask for a drawing at any time; the load makes
    // up for the requests skipped meanwhile by drawing once at its end.
    if (!FConstructed || !EchoInfoStorageHolder() || FDrawingDeferred > 0)
        return;
    switch (VariantOf(FLoadedDevDevTypeID)) {
    case vMicroVolt:
        RefreshMicroVolt();
        break;
    case vADInc:
        RefreshADInc();
        break;
    case vNone:
        // Goes by the chart's own count, so the extra A/D series are emptied too when they exist.
        for (int i = 0; i < EchoListMapChart()->SeriesCount(); ++i)
            ClearSeries(i);
        break;
    }
    EchoListMapChart()->Invalidate();
}

// Must run after the echo series is filled, since the range comes from its extent. An echo from 1
// to 10 gives 0 to 12, or 1.05 to 12 with aFromOne. Without an echo the bars give the range.
void TListMapViewerForm::SetBottomRange(bool aFromOne)
{
    TChart* chart = EchoListMapChart();
    TChartSeries* echo = Series(siEchoMap);
    double min = 0, max = 0;
    if (EchoInfoStorageHolder()->EchoMap()->Count() > 0 && echo->HasExtent()) {
        min = aFromOne ? 1.05 * echo->MinX() : 0;
        max = 1.2 * echo->MaxX();
    } else if (Series(siEchoListBar)->HasExtent()) {
        max = 1.2 * Series(siEchoListBar)->MaxX();
    }
    // With nothing drawn both ends are 0, and the axes keep the range they had.
    if (max <= min)
        return;
    chart->BottomAxis()->SetMinMax(min, max);
    // The marker axes must span the same distances as the bottom axis, or their labels would stand
    // beside the wrong samples.
    if (Bottom2Axes() && Bottom3Axes()) {
        Bottom2Axes()->SetMinMax(min, max);
        Bottom3Axes()->SetMinMax(min, max);
    }
}

// Works in a fixed order: the map is drawn and its raw values collected, the echo rows are
// measured again from them, then come the triangles with the new amplitudes, the noise area, the
// range and the markers. The markers come last because they also draw the threshold, which needs
// the point count of the finished echo series.
void TListMapViewerForm::RefreshMicroVolt()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    TChart* chart = EchoListMapChart();
    ClearSeries(siEchoMap);
    if (FADSeriesCreated) {
        ClearSeries(SeriesADEcho);
        ClearSeries(SeriesADTriangles);
    }
    TEchoMapItems* map = store->EchoMap();
    SetAxisTitleUnit(map->DistUnitStr(), chart->BottomAxis());
    SetSeriesAxisUnit(QStringLiteral("uV"), siEchoListTriangle, true);
    SetSeriesAxisUnit(QStringLiteral("uV"), siEchoMap, true);
    const bool mm = map->DistUnitCode() == UnitCodeMillimetre;
    chart->BottomAxis()->SetIncrement(mm ? 1 : 0.001);
    const int decimals = mm ? 0 : 3;

    const int count = map->Count();
    std::vector<Word> ad(static_cast<size_t>(count));
    // Stays 0 for an empty map, which has no lowest item.
    Word minAD = 0;
    if (TEchoMapItem* lowest = map->GetMinItemBy(tEMIF_ByADInc))
        minAD = lowest->ADValue();
    TEchoMapInfoParamItem* deadZone = store->EchoMapParamInfos()->GetByIndex(1);
    const bool deadZoneUsed = deadZone && deadZone->UsedOn();
    TChartSeries* echo = Series(siEchoMap);
    // The gain curve once for the whole map, not once a sample.
    const std::vector<Word> gain = FDistGainModeOn ? GainCurve(count) : std::vector<Word>(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        TEchoMapItem* sample = map->GetItem(i);
        const double d = sample->DistValue();
        const Word a = sample->ADValue();
        // Raw values are collected for the samples that are not drawn as well, so that an index in
        // this vector is the sample's number in the map and the peak search sees the whole map.
        ad[size_t(i)] = a;
        const double x = RoundTo(FDistFactor * d + FDistOffset, decimals);
        if (FADSeriesCreated)
            AddSeriesXY(SeriesADEcho, FormatFloat(QStringLiteral("0.000"), d) + QStringLiteral(", ") + QString::number(i),
                        x, a);
        // With FShowAdoJel off a sample needs a dead zone row in use and a distance at or past its
        // end: dead zone 0.25 and offset 0.5 draw from 0.75 on. The test takes the sample's own
        // distance, not the scaled and rounded x.
        const bool shown = FShowAdoJel || (deadZoneUsed && d >= deadZone->Value() + FNotShowAdoJelOffszetDist);
        if (shown)
            echo->AddXY(x, AmplitudeAboveGain(a, gain[size_t(i)], minAD));
    }

    // The echo list's amplitudes measured again from the map.
    TEchoListItems* list = store->EchoList();
    if (list->Count() > 0 && count > 0) {
        double s = 0;
        // The spacing of the samples is brought to the unit of the first row, since the rows'
        // distances are divided by it. If the conversion fails, the rows keep the values they
        // have.
        const bool converted = FValueUnitConverter->ConvertValueByUnitCode(
            map->OneSampleDistanceValue(), map->OneSampleDistanceValueUnitCode(), list->GetItem(0)->DistUnitCode(), s);
        for (int r = 0; converted && r < list->Count(); ++r) {
            TEchoListItem* row = list->GetItem(r);
            const std::optional<long long> centre = PeakSearchCentre(row->DistValue(), s);
            // No centre ends the loop, as a useless sample spacing would fail for the remaining
            // rows too. A window without a peak, below, skips just that row.
            if (!centre)
                break;
            const int peak = PeakInWindow(ad, PeakSearchWindow(*centre, count));
            if (peak < 0)
                continue;
            // The results are written into the store's rows, not into a copy: amplitude, distance
            // of the peak sample and raw value. The triangles below are drawn from them.
            row->SetExtraValue(AmplitudeAboveGain(ad[size_t(peak)], gain[size_t(peak)], minAD));
            row->SetExtraValue2(map->GetItem(peak)->DistValue());
            row->SetAmplADValue(ad[size_t(peak)]);
        }
    }

    ClearSeries(siEchoListTriangle);
    const TColor selectedColour = Series(siSelectedEchoListBar)->Color();
    for (int r = 0; r < list->Count(); ++r) {
        TEchoListItem* row = list->GetItem(r);
        QString label = RowLabel(row, row->ExtraValue());
        if (row->IsSelectedPeak()) {
            label += QLatin1Char('\r') + tr("Selected peak");
            if (store->MDistValueValid())
                label += QStringLiteral("\r(") + PointDistText(store->MDistValue(), row->DistUnitCode()) +
                         QLatin1Char(' ') + store->MDistValueUnitStr() + QLatin1Char(')');
        }
        const double x = RoundTo(row->DistValue(), row->DistUnitCode() == UnitCodeMillimetre ? 0 : 3);
        const TColor colour = row->IsSelectedPeak() ? selectedColour : clNone;
        AddSeriesXY(siEchoListTriangle, LineBreaks(label), x, row->ExtraValue(), colour);
        if (FADSeriesCreated)
            AddSeriesXY(SeriesADTriangles, LineBreaks(label), x, row->AmplADValue(), colour);
    }
    UpdateNoiseArea();
    SetBottomRange(false);
    RefreshInfoParamMarkers();
}

// Draws what the file brought: unlike in RefreshMicroVolt, no gain is taken off, no peak is
// searched again, and the threshold comes from the store's own points.
void TListMapViewerForm::RefreshADInc()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    TChart* chart = EchoListMapChart();
    ClearSeries(siEchoMap);
    if (FADSeriesCreated) {
        ClearSeries(SeriesADEcho);
        ClearSeries(SeriesADTriangles);
    }
    TEchoMapItems* map = store->EchoMap();
    SetAxisTitleUnit(map->DistUnitStr(), chart->BottomAxis());
    SetSeriesAxisUnit(tr("ADInc."), siEchoListTriangle, true);
    SetSeriesAxisUnit(tr("ADInc."), siEchoMap, true);
    const bool mm = map->DistUnitCode() == UnitCodeMillimetre;
    chart->BottomAxis()->SetIncrement(mm ? 1 : 0.001);
    const int decimals = mm ? 0 : 3;
    // Samples up to and including this index are left out of the main curve unless FShowAdoJel is
    // on: for index 4 the first one drawn is sample 5. The extra A/D series gets all of them.
    const int zero = map->IndexOfSampleAtZeroDistance();
    TChartSeries* echo = Series(siEchoMap);
    for (int i = 0; i < map->Count(); ++i) {
        TEchoMapItem* sample = map->GetItem(i);
        const double x = RoundTo(sample->DistValue(), decimals);
        if (FADSeriesCreated)
            AddSeriesXY(SeriesADEcho, QString(), x, sample->ADValue());
        if (FShowAdoJel || i > zero)
            echo->AddXY(x, sample->ADValue());
    }
    ClearSeries(siThreshold);
    if (FADSeriesCreated)
        ClearSeries(SeriesADThreshold);
    TThresholdMapItems* thresholds = store->ThresholdMap();
    for (int i = 0; i < thresholds->Count(); ++i) {
        TThresholdMapItem* p = thresholds->GetItem(i);
        if (!p->Visible())
            continue;
        const QString label = LineBreaks(
            PointLabelText(p->DistValue(), p->DistUnitStr(), p->DistUnitCode(), p->AmplValue(), p->AmplUnitStr()));
        Series(siThreshold)->AddXY(p->DistValue(), p->AmplValue(), label);
        if (FADSeriesCreated)
            AddSeriesXY(SeriesADThreshold, label, p->DistValue(), p->ADValue());
    }
    ClearSeries(siEchoListTriangle);
    TEchoListItems* list = store->EchoList();
    for (int r = 0; r < list->Count(); ++r) {
        TEchoListItem* row = list->GetItem(r);
        QString label = RowLabel(row, row->AmplValue());
        if (row->IsSelectedPeak())
            label += QLatin1Char('\r') + tr("Selected peak");
        const double x = RoundTo(row->DistValue(), row->DistUnitCode() == UnitCodeMillimetre ? 0 : 3);
        const TColor colour = row->IsSelectedPeak() ? Series(siSelectedEchoListBar)->Color() : clNone;
        AddSeriesXY(siEchoListTriangle, LineBreaks(label), x, row->AmplADValue(), colour);
        if (FADSeriesCreated)
            AddSeriesXY(SeriesADTriangles, LineBreaks(label), x, row->AmplValue(), colour);
    }
    UpdateNoiseArea();
    SetBottomRange(true);
    RefreshInfoParamMarkers();
}

// Draws the distance labels and, for microvolts, the threshold, without touching the echo curve.
// It tests the deferral itself because it can be reached without RefreshDiagram.
void TListMapViewerForm::RefreshInfoParamMarkers()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    if (!FConstructed || !Bottom2Axes() || !Bottom3Axes() || FDrawingDeferred > 0)
        return;
    // The old labels go first, before the early return too; otherwise labels would pile up with
    // each call or outlive their device.
    Bottom2Axes()->ClearCustomLabels();
    Bottom3Axes()->ClearCustomLabels();
    // Without a file's device there is nothing to mark.
    if (!store || VariantOf(FLoadedDevDevTypeID) == vNone) {
        MarkerAxesFollowTheirMarkers();
        return;
    }
    const bool microVolt = VariantOf(FLoadedDevDevTypeID) == vMicroVolt;
    AddInfoParamMarker(0, microVolt ? tr("Max. Distance (P%0.2d=%0.3f%s)") : tr("Zero-level Distance (P%0.2d=%0.3f%s)"));
    AddInfoParamMarker(1, tr("Dead zone\r(Min. Distance, P%0.2d=%0.3f%s)"));
    Bottom2Axes()->SetLabelsColor(Bottom2Axes()->GridColor());
    Bottom2Axes()->SetLabelsBold(true);
    MarkerAxesFollowTheirMarkers();
    // Only this variant computes its threshold from parameters; for A/D increments RefreshADInc
    // has already drawn the file's points, which must not be cleared here.
    if (microVolt)
        DrawEmulatedThreshold();
}

// Gives the level unchanged unless FThresholdLineLogOrLinMode is on. In gain mode, level 2000 with
// gain 600 and floor 500 is above 1100 and becomes 1400; with gain 1600 it is not above 2100, so
// the floor is taken and aLatch set. From then on the line stays on the floor, so the points must
// come in order of distance and the latch must start false.
double TListMapViewerForm::ThresholdLevelToDisplayValue(Word aGain, double aLevel, bool& aLatch, Integer aFloor) const
{
    if (!FThresholdLineLogOrLinMode)
        return aLevel;
    double v = aLevel;
    if (FDistGainModeOn) {
        const Word gain = aGain;
        if (aLevel > double(gain) + aFloor && !aLatch) {
            v = std::trunc(aLevel) - gain;
        } else {
            aLatch = true;
            v = aFloor;
        }
    }
    // Held to 0 to 65535 before the conversion, since a Word would wrap a value outside that
    // range.
    return ADValueToLinearAmplitude(Word(std::clamp<long long>(static_cast<long long>(std::trunc(v)), 0, 65535)), 0) /
           FUVoltDiv_Value;
}

void TListMapViewerForm::DrawEmulatedThreshold()
{
    TEchoInfoStorageHolder* store = EchoInfoStorageHolder();
    // Emptied before the early returns below, so that a missing parameter leaves no line from an
    // earlier drawing.
    ClearSeries(siThreshold);
    if (FADSeriesCreated)
        ClearSeries(SeriesADThreshold);
    if (!store)
        return;
    TEchoMapInfoParameters* infos = store->EchoMapParamInfos();
    TEchoMapInfoParamItems* items = store->EchoInfoParameters();
    TEchoMapInfoParamItem* threshold = infos->GetByIndex(5);
    TEchoMapInfoParamItem* p67 = items->FindItemByParamNumberID(67);
    TEchoMapInfoParamItem* p68 = items->FindItemByParamNumberID(68);
    TEchoMapInfoParamItem* p82 = items->FindItemByParamNumberID(82);
    std::optional<TEmulatedThreshold> t;
    // All four rows must exist and the threshold must be in use. P82 need not be in use: then it
    // just cannot switch proximity on.
    if (threshold && threshold->UsedOn() && p67 && p68 && p82)
        t = EmulatedThresholdOf(FloatToStr(threshold->Value()), p67->Value(), p68->Value(), p82->UsedOn(),
                                p82->Value());
    if (!t) {
        // Without a threshold the corner label has nothing to say.
        SetCornerInfoVisible(false);
        SetCornerInfoText(QString());
        return;
    }
    if (t->Proximity) {
        SetCornerInfoText(tr("Proximity measurement is active."));
        SetCornerInfoVisible(true);
    } else {
        SetCornerInfoVisible(false);
        SetCornerInfoText(QString());
    }
    TEchoMapInfoParamItem* startItem = infos->GetByIndex(11);
    const double d0 = startItem ? startItem->Value() : 0;
    TEchoMapItems* map = store->EchoMap();
    int start = -1;
    // Finds the first sample at or past the start distance. The last sample is not considered, so
    // the line has at least one more sample to run to; if none fits, no threshold is drawn.
    for (int i = 0; i + 1 < map->Count(); ++i)
        if (map->GetItem(i)->DistValue() >= d0) {
            start = i;
            break;
        }
    if (start < 0)
        return;
    // One latch for the whole line, handed from point to point; a new one per point would let the
    // line leave the floor again.
    bool latch = false;
    TChartSeries* series = Series(siThreshold);
    // The gain is used only when both modes are on, so otherwise the curve is not computed and the
    // empty vector stands for gain 0 in the loop.
    const std::vector<Word> gain =
        FDistGainModeOn && FThresholdLineLogOrLinMode ? GainCurve(map->Count()) : std::vector<Word>();
    for (const TLevelPoint& p : EmulatedThresholdLevels(*t, start, map->Count(), Series(siEchoMap)->Count())) {
        const double d = map->GetItem(p.Sample)->DistValue();
        const Word g = gain.empty() ? Word(0) : gain[size_t(p.Sample)];
        series->AddXY(d, ThresholdLevelToDisplayValue(g, p.Level, latch, t->F));
        // The A/D series takes the level as computed, without gain or conversion, because its axis
        // is in A/D increments.
        if (FADSeriesCreated)
            AddSeriesXY(SeriesADThreshold, QString(), d, p.Level);
    }
}
