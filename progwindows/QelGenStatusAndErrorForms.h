// The status and error window of a maker device: the 16 status bits and the 16 error bits of the maker's
// status words, each list in a roll-out. A set bit ticks its row and fills it with the row's colour; a
// collapsed roll-out's button takes its list's colour while any of its rows is ticked, so nothing set is
// hidden. "Collapse all" follows the two roll-outs; "Refresh" asks the device object to read the words.
#pragma once

#include "trends/ui/GenDeviceStatusANDErrorForms.h"
#include "platform/ui/Graphics.h"

#include <QStringList>

#include <array>
#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;
class TRollOut;

namespace Ui {
class TQelGenDeviceStatusANDErrorForm;
}

// One colour per bit.
using TDevErrorStatusColorArrayTypes = std::array<TColor, 16>;

class TQelGenDeviceStatusANDErrorForm : public TGenDeviceStatusANDErrorForm
{
    Q_OBJECT

public:
    // AOwner: the device object.
    TQelGenDeviceStatusANDErrorForm(TComponent* AOwner, Integer aNodeID, Integer aDeviceID);
    ~TQelGenDeviceStatusANDErrorForm() override;

    void RefreshDeviceErrorAndStatus() override { UpdateDeviceErrorAndStatusFields(); }
    // Enables "Refresh".
    void RefreshEnabledChanged(bool Value) override;
    // The colour tables: every status row lime; error rows 0 to 7 red, 8 to 15 yellow.
    void InitStatusWindow() override;

    // Collapses (true) or expands both roll-outs.
    virtual void ApplyCollapsedState(bool Value);
    virtual bool AllFieldsCollapsed() const;
    virtual bool AllFieldsExpanded() const;

    // Ticks and colours the rows from the two words.
    void UpdateDeviceErrorAndStatusFields();

    void SetStatusFieldsCollapsedState(bool Value);
    void SetErrorFieldsCollapsedState(bool Value);
    void ExpandStatusFields() { SetStatusFieldsCollapsedState(false); }
    void CollapseStatusFields() { SetStatusFieldsCollapsedState(true); }
    void ExpandErrorFields() { SetErrorFieldsCollapsedState(false); }
    void CollapseErrorFields() { SetErrorFieldsCollapsedState(true); }
    void SetAllFieldsCollapsedState(bool Value) { ApplyCollapsedState(Value); }
    void ExpandAllFields() { SetAllFieldsCollapsedState(false); }
    void CollapseAllFields() { SetAllFieldsCollapsedState(true); }

    const TDevErrorStatusColorArrayTypes& DeviceStatusArrayColor() const { return FDeviceStatusArrayColor; }
    const TDevErrorStatusColorArrayTypes& DeviceErrorArrayColor() const { return FDeviceErrorArrayColor; }
    // The colour row Index is filled with now; clNone when it shows the list's own colour.
    TColor StatusRowColor(int Index) const;
    TColor ErrorRowColor(int Index) const;

    QCheckBox* Collapse_CheckBox() const;
    QPushButton* RefreshGomb() const;
    TRollOut* DeviceErrors_Roll() const;
    TRollOut* DeviceStatus_Roll() const;
    QListWidget* Errors_CheckListBox() const;
    QListWidget* Status_CheckListBox() const;

protected:
    // For the families' windows: their own colours and bit texts (at most 16 of each; an empty list keeps the
    // texts).
    void SetBitColors(const TDevErrorStatusColorArrayTypes& Status, const TDevErrorStatusColorArrayTypes& Errors);
    void SetBitTexts(const QStringList& Status, const QStringList& Errors);

private:
    void FillList(QListWidget* List, Word Bits, const TDevErrorStatusColorArrayTypes& Colors);
    void UpdateRollOutButtonColor(TRollOut* RollOut, QListWidget* List, TColor OnColor);
    void RollOutCollapsed();
    void RollOutExpanded();
    void SetCollapseCheckBox(bool Value);
    static TColor RowColor(const QListWidget* List, int Index);

    std::unique_ptr<Ui::TQelGenDeviceStatusANDErrorForm> ui;
    TDevErrorStatusColorArrayTypes FDeviceStatusArrayColor{};
    TDevErrorStatusColorArrayTypes FDeviceErrorArrayColor{};
    bool FCollapseClickSuppressed = false;
};
