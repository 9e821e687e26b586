// The echo data file viewer: a ".dat" file loaded into a store of its own and drawn without a device. The
// device type in the file's header chooses the drawing: the Y320 family's files in A/D increments, every
// other file in microvolts with a gain compensation along the map, the echo list's amplitudes measured
// again from the map and a threshold emulated from the device parameters in the file. Users above the
// normal level see the same data in A/D increments too.
#pragma once

#include "echo/ui/BaseListMapWForms.h"

#include <functional>
#include <optional>
#include <vector>

namespace pugi {
class xml_node;
}
class TOpenDialog;
class TEchoInfoParamListView;
class THARTUnitCodeTableComp;
class TQelHARTValueConverter;

namespace EchoViewer {

// The device type codes drawn in A/D increments.
constexpr Integer DevTypeY320 = 38716;
constexpr Integer DevTypeY320B = 38718;
// The type a new viewer starts with (the microvolt drawing).
constexpr Integer DevTypeDefault = 38669;

enum TVariant { vNone, vADInc, vMicroVolt };
TVariant VariantOf(Integer aDevTypeID);

// The samples a peak search looks at around the sample nearest to a distance: [First, Last).
struct TSampleWindow
{
    int First = 0;
    int Last = 0;
    bool Empty() const { return Last <= First; }
};
// The window of centre sample aCentre among aCount samples: from aCentre - 5 (moved into the samples) up to
// before aCentre + 5, never past the samples.
TSampleWindow PeakSearchWindow(long long aCentre, int aCount);
// The centre sample of a distance, or nothing when the one-sample distance is no usable number.
std::optional<long long> PeakSearchCentre(double aRowDistance, double aOneSampleDistance);
// The first sample of the highest A/D value in the window, A/D 0 never counting; -1 for none.
int PeakInWindow(const std::vector<Word>& aADValues, TSampleWindow aWindow);

// The emulated threshold's levels from the threshold parameter's text and parameters 67, 68 and 82.
struct TEmulatedThreshold
{
    Word A = 0;       // start level
    Integer B = 0;    // level step
    Integer N = 0;    // samples per step
    Integer F = 0;    // floor
    bool Proximity = false;
};
// Nothing unless the text begins with four ASCII digits.
std::optional<TEmulatedThreshold> EmulatedThresholdOf(const QString& aThresholdText, double aP67, double aP68,
                                                      bool aP82Used, double aP82);

// The curve's points (sample index, level) from sample aStart on, falling by B every N samples down to F;
// a step gives two points at one sample. aSeriesCount is the number of points of the drawn echo map.
struct TLevelPoint
{
    int Sample;
    double Level;
};
std::vector<TLevelPoint> EmulatedThresholdLevels(const TEmulatedThreshold& aThreshold, int aStart, int aSampleCount,
                                                 int aSeriesCount);

} // namespace EchoViewer

// Whether the file is an echo data file: its content (not its name) carries the echo store's root element.
bool IsEchoDataFile(const QString& aFileName);

class TListMapViewerForm : public TBaseListMapWForm
{
    Q_OBJECT

public:
    explicit TListMapViewerForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TListMapViewerForm() override;
    void AfterConstruction() override;
    void BeforeDestruction() override;

    // 1 loaded; -1 no file name; -2 a wrong checksum; -3 the load failed; -1003 no store.
    int LoadDataFromFile(const QString& aFileName, bool aShowMessages);

    Integer LoadedDevDevTypeID() const { return FLoadedDevDevTypeID; }
    void SetLoadedDevDevTypeID(Integer Value);
    Integer LoadedDevDevID() const { return FLoadedDevDevID; }
    void SetLoadedDevDevID(Integer Value) { FLoadedDevDevID = Value; }
    bool EnableShowADIncremensSerieses() const { return FEnableShowADIncremensSeries; }
    void SetEnableShowADIncremensSerieses(bool Value);
    bool EnabledAutoOpenAtStart() const { return FEnabledAutoOpenAtStart; }
    void SetEnabledAutoOpenAtStart(bool Value) { FEnabledAutoOpenAtStart = Value; }
    virtual void SetDistGainModeOn(bool Value);
    virtual void SetShowAdoJel(bool Value);
    virtual void SetNotShowAdoJelOffszetDist(double Value);
    virtual void SetThresholdLineLogOrLinMode(bool Value);

    // The microvolt amplitude of a sample.
    double SampleAmplitude(int aIndex, Word aADValue, Word aMinAD) const;
    // The gain compensation at a sample (0 without parameter 98).
    Word GainAt(int aIndex) const;

    TEchoInfoStorageHolder* OwnStore() const { return FMyEchoInfoStorageHolder; }
    // The file the viewer shows (the last one it loaded whole; a file it refuses leaves it on show); empty before
    // the first. The window's title names it.
    const QString& ShownFileName() const { return FShownFileName; }
    TEchoInfoParamListView* EchoInfoParamLV() const { return FInfoLV; }
    TOpenDialog* EchoLMOpenDialog() const { return FOpenDialog; }
    // The distance factor and offset of the microvolt drawing (1 and 0).
    void SetDistanceFactorAndOffset(double aFactor, double aOffset);

    // Ctrl+Shift+F10: the program's user level unlock dialog, offered by the window's owner (the dialog lives
    // with the programming windows); true with the new level when the user unlocked one.
    std::function<bool(Byte& aLevel)> OnUserLevelUnlock;

    void RefreshDiagram() override;

protected:
    void AfterStorageHolderChange() override;
    void DoAfterShow() override;
    void UserSecurityLevelChanged(Byte aLevel) override;
    void RefreshInfoParamMarkers() override;
    void CreateExtraAxesAndSeries() override;
    virtual void RemoveExtraAxesAndSeries();
    void KeyDown(int& Key, TShiftState Shift) override;
    void Retranslate() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    bool ReadDeviceIdentifyInfo(pugi::xml_node aExtended);
    // The rows of the loaded file under the names and units of its family, the side panel wide enough for them.
    void NameRowsOfTheFamily();
    void FitRightPanelToTheList();
    void FitRightPanelToTheWindow();
    void RefreshMicroVolt();
    void RefreshADInc();
    void DrawEmulatedThreshold();
    double ThresholdLevelToDisplayValue(Word aGain, double aLevel, bool& aLatch, Integer aFloor) const;
    // The gain compensation of samples 0 .. aCount - 1 (all 0 without parameter 98), read at once.
    std::vector<Word> GainCurve(int aCount) const;
    // The microvolt amplitude of an A/D value over a gain.
    double AmplitudeAboveGain(Word aADValue, Word aGain, Word aMinAD) const;
    void SetBottomRange(bool aFromOne);
    void ShowUserLevelUnlockDialog();
    // The viewer's title, with the name of the file shown.
    void ShowCaption();

    TEchoInfoStorageHolder* FMyEchoInfoStorageHolder = nullptr;
    TEchoInfoParamListView* FInfoLV = nullptr;
    TOpenDialog* FOpenDialog = nullptr;
    THARTUnitCodeTableComp* FUnitCodeTable = nullptr;
    TQelHARTValueConverter* FValueUnitConverter = nullptr;
    Integer FLoadedDevDevTypeID = EchoViewer::DevTypeDefault;
    // A file was read into the viewer (whole or in part): until then its rows are the empty viewer's.
    bool FFileRead = false;
    QString FShownFileName;
    Integer FLoadedDevDevID = -1;
    bool FEnabledAutoOpenAtStart = false;
    bool FDistGainModeOn = true;
    double FUVoltDiv_Value = 1.0;
    bool FShowAdoJel = false;
    double FNotShowAdoJelOffszetDist = 0;
    bool FThresholdLineLogOrLinMode = true;
    bool FEnableShowADIncremensSeries = false;
    bool FADSeriesCreated = false;
    double FDistFactor = 1.0;
    double FDistOffset = 0.0;
    bool FConstructed = false;
    // Above 0 while the window reads a file: the store's reports draw nothing, the window draws once after.
    int FDrawingDeferred = 0;
    // The width the side table's columns need, with the list's frame and scroll bar.
    int FListWidth = 0;
};
