// The chart look dialog every chart window owns: it edits the chart's title, background, legend, vertical
// axes and series, applies the edits to the chart and keeps the look in the program's INI file under a
// section named by the window kind, so that the next window of that kind looks the same.
//
// INI layout (colours as signed decimal TColor values, Booleans "1"/"0", numbers with "."):
//   [Section]                 title, background and legend keys
//   [Section.Bottom_Axis]     the bottom axis title colour
//   [Section.Left_Axis], [Section.Right_Axis], [Section.Axis_NN]   one per vertical axis in the dialog
//   [Section.Series_NN]       one per series in the dialog (NN: the series index)
//   [Section.SelectedItemProperties]   the selected-echo colour (echo-map dialog only)
// Other sections of the file are left as they are. On reading, every key is applied only when it is present
// and its value makes sense; anything else leaves that property of the chart as it was.
#pragma once

#include "platform/ui/Forms.h"

#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

class QTreeWidgetItem;
class TChart;
class TChartAxis;
class TChartSeries;
class TCustomIniFile;

namespace Ui {
class TGenDiagramSettingsForm;
class TDiagramAxisSettingsFrame;
class TDiagramSeriesSettingsFrame;
} // namespace Ui

// A button that shows a colour and lets the user pick another. Setting the colour from code raises no event.
class TDiagramColorBox : public QPushButton
{
    Q_OBJECT

public:
    explicit TDiagramColorBox(QWidget* Parent = nullptr);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // What the user does: picks a colour and raises OnChange when it differs.
    void PickColor();

    TNotifyEvent OnChange;

    // Asks the user for a colour starting from the given one; false when cancelled. Tests replace it.
    static std::function<bool(QWidget* Parent, TColor& Color)> ColorDialog;

private:
    void UpdateLook();

    TColor FColor = clBlack;
};

// ---------------------------------------------------------------------------------------------------------
class TDiagramAxisSettingsFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TDiagramAxisSettingsFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDiagramAxisSettingsFrame() override;

    TColor AxisColor() const;
    void SetAxisColor(TColor Value);
    TColor LabelFontColor() const;
    void SetLabelFontColor(TColor Value);
    // True when both "Auto" boxes are checked, else the state of "Automatic"; true checks both boxes.
    bool ScalesAutomatic() const;
    void SetScalesAutomatic(bool Value);
    bool ScalesMinimumAuto() const;
    void SetScalesMinimumAuto(bool Value);
    double ScalesMinimumValue() const;
    void SetScalesMinimumValue(double Value);
    bool ScalesMaximumAuto() const;
    void SetScalesMaximumAuto(bool Value);
    double ScalesMaximumValue() const;
    void SetScalesMaximumValue(double Value);
    bool ScalesInverted() const;
    void SetScalesInverted(bool Value);
    Byte ScalesDecimalNum() const { return FScalesDecimalNum; }
    void SetScalesDecimalNum(Byte Value);
    bool EnabledScalesSettings() const;
    void SetEnabledScalesSettings(bool Value);
    bool VisibleScalesSettings() const;
    void SetVisibleScalesSettings(bool Value);
    bool EnabledScalesInvertedSettings() const;
    void SetEnabledScalesInvertedSettings(bool Value);
    bool VisibleScalesInvertedSettings() const { return FVisibleInverted; }
    void SetVisibleScalesInvertedSettings(bool Value);

    // Limits of the two value fields, each enforced only while its check flag is on.
    double ScalesMinimumMin = 0, ScalesMinimumMax = 0, ScalesMaximumMin = 0, ScalesMaximumMax = 0;
    bool ScalesMinimumMinCheckOn = false, ScalesMinimumMaxCheckOn = false;
    bool ScalesMaximumMinCheckOn = false, ScalesMaximumMaxCheckOn = false;
    void ApplyLimits();

    Ui::TDiagramAxisSettingsFrame* Ui() const { return ui.get(); }

    TNotifyEvent OnChanged;

private:
    void Changed();
    void UpdateValueFields();

    std::unique_ptr<Ui::TDiagramAxisSettingsFrame> ui;
    Byte FScalesDecimalNum = 3;
    bool FVisibleInverted = false;
    int FUpdating = 0;
};

// ---------------------------------------------------------------------------------------------------------
enum TSeriesChangedType { cSColor, cSWidth, cSMarks, cSPoints, cSPattern };
using TSeriesChangedEvent = std::function<void(TObject* Sender, TSeriesChangedType Kind)>;

class TDiagramSeriesSettingsFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TDiagramSeriesSettingsFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TDiagramSeriesSettingsFrame() override;

    TColor SeriesColor() const;
    void SetSeriesColor(TColor Value);
    bool SeriesColorChangedEnabled() const;
    void SetSeriesColorChangedEnabled(bool Value);
    // 1..15.
    int SeriesWidth() const;
    void SetSeriesWidth(int Value);
    bool SeriesMarkOn() const;
    void SetSeriesMarkOn(bool Value);
    // Whether the "Points" group applies to the series.
    bool SeriesPointsVisible() const { return FPointsVisible; }
    void SetSeriesPointsVisible(bool Value);
    bool SeriesPointsOn() const;
    void SetSeriesPointsOn(bool Value);
    // 4..25.
    int SeriesPointsSize() const;
    void SetSeriesPointsSize(int Value);
    bool SeriesPatternTypeVisible() const { return FPatternVisible; }
    void SetSeriesPatternTypeVisible(bool Value);
    // A brush style: 0 "Solid" .. 7 "DiagCross".
    int SeriesPatternType() const;
    void SetSeriesPatternType(int Value);
    TColor SeriesPatternColor() const;
    void SetSeriesPatternColor(TColor Value);
    // 0..100.
    int SeriesPatternTransparancy() const;
    void SetSeriesPatternTransparancy(int Value);

    // Red, width 1, marks off, points on and 4 big, pattern "Solid" in silver, opaque.
    void LoadDefault();

    Ui::TDiagramSeriesSettingsFrame* Ui() const { return ui.get(); }

    TSeriesChangedEvent OnChanged;

private:
    void Changed(TSeriesChangedType Kind);

    std::unique_ptr<Ui::TDiagramSeriesSettingsFrame> ui;
    bool FPointsVisible = true;
    bool FPatternVisible = false;
    int FUpdating = 0;
};

// ---------------------------------------------------------------------------------------------------------
// One editable vertical axis of the dialog: its tree entry, its page and frame. Freeing it takes the entry
// and the page away.
class TMyAxisItem
{
public:
    static constexpr int LeftAxisID = 101;
    static constexpr int RightAxisID = 102;

    ~TMyAxisItem();

    QString Name;
    Integer AxisIndexID = -1;
    QTreeWidgetItem* TreeItem = nullptr;
    QWidget* PageItem = nullptr;
    TDiagramAxisSettingsFrame* AxisFrameItem = nullptr;

    TChartAxis* ChartAxis() const { return FChartAxis; }
    // Refreshes the frame from the axis.
    void SetChartAxis(TChartAxis* Value);
    void RefreshFromChartAxis();
    void SaveToChartAxis();

private:
    TChartAxis* FChartAxis = nullptr;
};

class TMySeriesItem
{
public:
    ~TMySeriesItem();

    QString Name;
    Integer SeriesIndexID = -1;
    QTreeWidgetItem* TreeItem = nullptr;
    QWidget* PageItem = nullptr;
    TDiagramSeriesSettingsFrame* SeriesFrameItem = nullptr;

    TChartSeries* ChartSeries() const { return FChartSeries; }
    void SetChartSeries(TChartSeries* Value);
    void RefreshFromChartSeries();
    void SaveToChartSeries();

private:
    TChartSeries* FChartSeries = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
enum TSaveLoadSettingsModeType { sls_INI };

class TGenDiagramSettingsForm : public TForm
{
    Q_OBJECT

public:
    explicit TGenDiagramSettingsForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TGenDiagramSettingsForm() override;
    void BeforeDestruction() override;

    bool SaveLoadSettingsEnabled() const { return FSaveLoadSettingsEnabled; }
    void SetSaveLoadSettingsEnabled(bool Value) { FSaveLoadSettingsEnabled = Value; }
    TSaveLoadSettingsModeType SaveLoadSettingMode() const { return FSaveLoadSettingMode; }
    void SetSaveLoadSettingMode(TSaveLoadSettingsModeType Value) { FSaveLoadSettingMode = Value; }
    const QString& SaveLoadSettingsFileName() const { return FSaveLoadSettingsFileName; }
    void SetSaveLoadSettingsFileName(const QString& Value) { FSaveLoadSettingsFileName = Value; }
    const QString& SaveLoadSettingsSectionName() const { return FSaveLoadSettingsSectionName; }
    void SetSaveLoadSettingsSectionName(const QString& Value) { FSaveLoadSettingsSectionName = Value; }
    bool AxisCaptionAddAllMenuItem() const { return FAxisCaptionAddAllMenuItem; }
    void SetAxisCaptionAddAllMenuItem(bool Value) { FAxisCaptionAddAllMenuItem = Value; }
    bool SeriesCaptionAddAllMenuItem() const { return FSeriesCaptionAddAllMenuItem; }
    void SetSeriesCaptionAddAllMenuItem(bool Value) { FSeriesCaptionAddAllMenuItem = Value; }

    TChart* Chart() const { return FMyChart; }
    // The same chart again refreshes from it; another one is bound and the items rebuilt from it; then the
    // look saved in the INI file is applied to it. Null unbinds.
    void SetChart(TChart* myChart);
    void RefreshFromChart();
    void RefreshFromFile();

    bool SettingsChanged() const { return FSettingsChanged; }
    TColor SelectedItemColor() const { return FSelectedItemColor; }

    // False without file name, section or chart, or when the file cannot be written (the system's reason then in
    // LastSaveSystemReason).
    bool SaveSettingsToIni(const QString& FileName, const QString& Section);
    const QString& LastSaveSystemReason() const { return FLastSaveSystemReason; }
    // False without file name or section, or when the file does not exist.
    bool LoadSettingsFromIni(const QString& FileName, const QString& Section);

    const std::vector<std::unique_ptr<TMyAxisItem>>& AxisItems() const { return FMyAxisList; }
    const std::vector<std::unique_ptr<TMySeriesItem>>& SeriesItems() const { return FMySeriesList; }
    TDiagramAxisSettingsFrame* HorizontalAxisFrame() const { return FHorizAxisFrame; }
    TDiagramSeriesSettingsFrame* AllSeriesFrame() const { return FAllSeriesFrame; }
    Ui::TGenDiagramSettingsForm* Ui() const { return ui.get(); }

    // The "Apply", "Ok" and "Cancel" buttons.
    void ApplyClick();
    void OkClick();
    void CancelClick();

    // Raised after every apply.
    TNotifyEvent OnSettingsApplyTo;

    // The entry name of an axis title: the text before the first "[" less the character in front of it.
    static QString AxisEntryName(const QString& Title);

    virtual void ApplySettingsToChart();
    virtual void FillFromChart();
    virtual void RefreshFromChartValues();
    virtual bool SaveExtraSettings(TCustomIniFile* IniFile, const QString& Section);
    virtual bool LoadExtraSettings(TCustomIniFile* IniFile, const QString& Section);

    // Closing otherwise than by "Ok" or "Cancel" while changed asks whether to keep the edits.
    bool CloseQuery() override;

protected:
    void DoShow() override;
    void MarkChanged();
    void ClearChanged();

    bool FSettingsChanged = false;
    bool FSelectedItemOn = false;
    TColor FSelectedItemColor = clNone;
    std::unique_ptr<Ui::TGenDiagramSettingsForm> ui;

private:
    void FillGeneralFromChart();
    void FreeItems();
    void AddAxisItem(TChartAxis* Axis, Integer ID);
    void AddSeriesItem(TChartSeries* Series, Integer ID);
    void ShowPageOf(QTreeWidgetItem* Item);
    void AllSeriesChanged(TSeriesChangedType Kind);
    static QString AxisSectionOf(const QString& Section, Integer ID);

    TChart* FMyChart = nullptr;
    std::vector<std::unique_ptr<TMyAxisItem>> FMyAxisList;
    std::vector<std::unique_ptr<TMySeriesItem>> FMySeriesList;
    TDiagramAxisSettingsFrame* FHorizAxisFrame = nullptr;
    TDiagramSeriesSettingsFrame* FAllSeriesFrame = nullptr;
    QTreeWidgetItem* FVerticalAxisNode = nullptr;
    QTreeWidgetItem* FSeriesNode = nullptr;
    QTreeWidgetItem* FSelectedEchoNode = nullptr;
    bool FSaveLoadSettingsEnabled = true;
    TSaveLoadSettingsModeType FSaveLoadSettingMode = sls_INI;
    QString FSaveLoadSettingsFileName;
    QString FLastSaveSystemReason;
    QString FSaveLoadSettingsSectionName;
    bool FAxisCaptionAddAllMenuItem = true;
    bool FSeriesCaptionAddAllMenuItem = true;
    int FFilling = 0;
};

// The echo-map windows' dialog: adds the colour of the selected-echo series (tag -100).
class TEchoMapDiagramSettingsForm : public TGenDiagramSettingsForm
{
    Q_OBJECT

public:
    static constexpr Integer SelectedEchoTag = -100;

    explicit TEchoMapDiagramSettingsForm(TComponent* AOwner, QWidget* Parent = nullptr);

    void ApplySettingsToChart() override;
    void FillFromChart() override;
    void RefreshFromChartValues() override;
    // The stored selected-echo colour also goes to the selected-echo series, so that it survives a restart.
    bool LoadExtraSettings(TCustomIniFile* IniFile, const QString& Section) override;

private:
    void TakeSelectedEchoColor();
};
