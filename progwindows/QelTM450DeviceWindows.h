// The TM450's own windows and their registration: the status and error window with the seven status bytes
// of the TM450 in seven roll-outs, and the series of the markers chart, one per status bit (byte, bit), with
// the point each series takes from the status bytes, and the measuring window with the TM450's level status.
// The programming window is the TM450's (HARTQelTM450PrgWindowForms.h); the trend window stays the generic
// device's; the program registers the markers window (RegisterQelTM450MarkersWindow) beside the others.
#pragma once

#include "trends/ui/GenDeviceStatusANDErrorForms.h"
#include "trends/ui/GenericMeasWForms.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class TAdditionalTransStatusErrorEventLink;
class TBaseStatusAndErrorHolder;
class TRollOut;

// ---------------------------------------------------------------------------------------------------------
// The status bytes

inline constexpr int TM450StatusByteCount = 7;

struct TTM450StatusGroup
{
    int ByteIndex = 0;
    QString Caption;
    QStringList Bits; // bit 0 first
    TColor AlertColor = 0;
};

// The seven groups in the window's order, top to bottom: "Level status" (byte 6) to "Param error" (byte 2).
std::vector<TTM450StatusGroup> TM450StatusGroups();

// ---------------------------------------------------------------------------------------------------------
// The markers chart

struct TTM450MarkerSeries
{
    QString Caption;
    int ByteID = 0;
    int BitID = 0;
    // "Series_<n>" and "Axis_<n>" of the chart.
    QString SeriesName;
    QString AxisName;
};

// The 23 series, "Tank Full" (6, 0) first, "Checksum Error Bank Factory 1" (2, 3) last.
const std::vector<TTM450MarkerSeries>& TM450MarkerSeries();

struct TTM450MarkerPoint
{
    int SeriesIndex = 0;
    Single Value = 0; // 1 for a set bit, 0 otherwise
    QString Label;    // "true" or "false"
};

// The points of one record: one per series whose byte the holder holds; none without a holder.
std::vector<TTM450MarkerPoint> TM450MarkerPoints(const TBaseStatusAndErrorHolder* Holder);

// ---------------------------------------------------------------------------------------------------------
// The status and error window

class TQelTM450DeviceStatusANDErrorForm : public TGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    // AOwner: the device object.
    TQelTM450DeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID);
    ~TQelTM450DeviceStatusANDErrorForm() override;

    void Notification(TComponent* AComponent, TOperation Operation) override;

    void RefreshDeviceErrorAndStatus() override {}
    // Enables "Refresh".
    void RefreshEnabledChanged(bool Value) override;
    // ---- IDevStatusWindow: the TM450 holder; any other holder unbinds
    void SetAdditionalStatusHolder(TBaseStatusAndErrorHolder* Holder) override { SetDeviceErrorAndStatus(Holder); }

    // Nothing for the bound holder; otherwise lets the old one go and, for a holder, shows it and follows
    // every end of its update.
    void SetDeviceErrorAndStatus(TBaseStatusAndErrorHolder* Holder);
    TBaseStatusAndErrorHolder* DeviceErrorAndStatusHolder() const { return FStatusANDErrorFields; }

    // Ticks the rows by the bits and colours the collapsed roll-outs that hide a set bit.
    void RefreshLists();
    void SetAllCollapsed(bool Value);

    // ---- the window's parts, for tests: by group index of TM450StatusGroups()
    TRollOut* RollOut(int Group) const { return FRollOuts[size_t(Group)]; }
    QListWidget* BitList(int Group) const { return FLists[size_t(Group)]; }
    QCheckBox* Collapse_CheckBox() const { return FCollapseCheckBox; }
    QPushButton* RefreshGomb() const { return FRefreshGomb; }

private:
    void RollOutChanged(bool Collapsed);
    void UpdateButtonColors();

    TBaseStatusAndErrorHolder* FStatusANDErrorFields = nullptr;
    TAdditionalTransStatusErrorEventLink* FStatusANDErrorFieldsLink = nullptr;
    std::array<TRollOut*, TM450StatusByteCount> FRollOuts{};
    std::array<QListWidget*, TM450StatusByteCount> FLists{};
    QCheckBox* FCollapseCheckBox = nullptr;
    QPushButton* FRefreshGomb = nullptr;
    bool FCollapseClickSuppressed = false;
};

// ---------------------------------------------------------------------------------------------------------
// The measuring window

class THARTQelTM450MeasWForm : public THARTGenericMeasWForm
{
    Q_OBJECT

public:
    THARTQelTM450MeasWForm(TComponent* AOwner, Integer MyNodeID, Integer MyDevID, Integer mwLeft, Integer mwTop,
                           Integer mwWidth, Integer mwHeight);

    // The values with their units and the current; "Level Lost" colours the primary value yellow, and the
    // set level flags become its hint and the (hidden) status text.
    void UpdateMeasValueInWindow() override;

    QLabel* StatusStaticText() const { return FStatusStaticText; }
    TColor PrimaryValueColor() const { return FPrimaryValueColor; }

private:
    QLabel* FStatusStaticText = nullptr;
    TColor FPrimaryValueColor = clBtnFace;
};

// ---------------------------------------------------------------------------------------------------------
// Registration

// Registers the TM450's windows under "QelTM450_Device" (the window kinds it has no own window for are the
// generic device's, asked when a window is made).
void RegisterQelTM450DeviceWindows();
// Adds the markers window to the TM450's registration (RegisterQelTM450DeviceWindows must have run).
void RegisterQelTM450MarkersWindow(std::function<IDevMarkersWindow*(TDev_HartGeneric* Device)> Create);
// The program's markers window of a TM450, bound to its driver's status holder; hidden until shown.
IDevMarkersWindow* CreateQelTM450MarkersDevWindow(TDev_HartGeneric* Device);
