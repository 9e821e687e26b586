// The single-pair echo map on a programming window's page: the list of the pairs, Get (once, or with Auto
// Refresh repeatedly at a period of 1 to 30 seconds, the button then staying down until pressed again),
// saving the map to a ".map" or ".csv" file, and the bar-chart window. It sends nothing itself: Get asks the
// window through OnGetButton with the read mode (1 once, 2 repeatedly, 0 stop).
#pragma once

#include "platform/ui/Forms.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class TDeviceIdentData;
class TEchoMapHolder;
class TEchoMapWindowForm;
class TEchomapEventsLink;
class TEchomapSaveAndLoader;
class TMySpinEdit;
class TSaveDialog;

using TEchoMapGetEvent = std::function<void(TObject* Sender, Integer ModeIndex)>;

class TEchoMapFrame : public TFrame
{
    Q_OBJECT

public:
    enum TColumn { colNo, colDistance, colDim, colAmplitude, colAmplUnit, colStatus, colPeakMark, colCount };
    enum TReadMode { rmStop = 0, rmOnce = 1, rmRepeat = 2 };

    explicit TEchoMapFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TEchoMapFrame() override;
    void BeforeDestruction() override;

    TEchoMapHolder* EchoMapHolder() const { return FEchoMapHolder; }
    void SetEchoMapHolder(TEchoMapHolder* Value);
    TDeviceIdentData* DeviceInfo() const { return FDeviceInfo; }
    // Handed to the file writer for the file's header.
    void SetDeviceInfo(TDeviceIdentData* Value);
    bool ShowNoiseSeriesInDiagram() const;
    void SetShowNoiseSeriesInDiagram(bool Value);
    // The refresh period in whole seconds.
    Integer AutoRefreshEchoMapTimeValue() const { return FAutoRefreshTime; }
    // The last read mode asked for.
    Integer ReadMode() const { return FReadMode; }

    // Ends a repeated reading on the frame's side: the period usable again, Get released, Auto Refresh
    // unticked.
    void StopLekeres();

    // The actions.
    void GetExecute();
    void AutoRefreshExecute(bool Checked);
    void ShowDiagramExecute();
    void SaveToFileExecute();

    QTreeWidget* EchoMapListView() const { return FList; }
    QAction* Action_GetEchoMap() const { return FActionGet; }
    QAction* Action_AutoRefresh() const { return FActionAutoRefresh; }
    QAction* Action_ShowDiagram() const { return FActionShowDiagram; }
    QAction* Action_EchoMapSaveToFile() const { return FActionSave; }
    QPushButton* GetGomb() const { return FGetButton; }
    QCheckBox* AutoRefreshCheckBox() const { return FAutoRefreshBox; }
    TMySpinEdit* AutoRefreshTimeValue_SpinEdit() const { return FTimeSpin; }
    TEchoMapWindowForm* DiagramWindow() const { return FDiagram; }
    TEchomapSaveAndLoader* EchomapSaveAndLoader() const { return FEchomapSaveAndLoader; }
    TSaveDialog* SaveDialog() const { return FSaveDialog; }

    TEchoMapGetEvent OnGetButton;

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void RefillList();
    void FillRow(int Row);
    void UpdateSaveEnabled();
    void SetReadControlsEnabled(bool Value);

    QTreeWidget* FList = nullptr;
    QPushButton* FGetButton = nullptr;
    QCheckBox* FAutoRefreshBox = nullptr;
    TMySpinEdit* FTimeSpin = nullptr;
    QLabel* FSecLabel = nullptr;
    QAction* FActionGet = nullptr;
    QAction* FActionAutoRefresh = nullptr;
    QAction* FActionShowDiagram = nullptr;
    QAction* FActionSave = nullptr;
    QMenu* FMenu = nullptr;
    TEchoMapHolder* FEchoMapHolder = nullptr;
    TDeviceIdentData* FDeviceInfo = nullptr;
    TEchomapEventsLink* FLink = nullptr;
    TEchoMapWindowForm* FDiagram = nullptr;
    TEchomapSaveAndLoader* FEchomapSaveAndLoader = nullptr;
    TSaveDialog* FSaveDialog = nullptr;
    Integer FAutoRefreshTime = 10;
    Integer FReadMode = rmStop;
};
