// The sound-velocity table: 23 gases with their sound velocity at 20 °C, shown in m/s or ft/s, from which the
// measure-optimising frame takes the sound velocity of the medium above the surface.
#pragma once

#include "platform/ui/Forms.h"
#include "progwindows/StringHolder.h"

#include <vector>

class QCheckBox;
class QPushButton;
class QTreeWidget;

struct TAnyagListaItem
{
    QString Megnevezes;
    QString Keplet;
    Single Ertek = 0; // m/s
};

class THangTerjedeseSelectForm : public TForm
{
    Q_OBJECT

public:
    static constexpr int GasCount = 23;
    // Feet per metre.
    static constexpr double FeetPerMeter = 3.2808398950131233596;

    explicit THangTerjedeseSelectForm(TComponent* AOwner, QWidget* Parent = nullptr);

    // Velocities in m/s (ticked) or ft/s; only the program switches it.
    bool DisplayMeterMode() const;
    void SetDisplayMeterMode(bool Value);

    // The first gas whose velocity equals the value (in the unit shown) is selected and scrolled into view;
    // with none, the first gas.
    void SetSelectedValue(Single Value);
    // The selected gas' velocity in the unit shown; -1 without a selection or after "Cancel".
    Single GetSelectedValue() const;

    const std::vector<TAnyagListaItem>& AnyagLista() const { return FAnyagLista; }
    QTreeWidget* HangTerjedeseListView() const { return FList; }
    QPushButton* OkGomb() const { return FOk; }
    QPushButton* CancelGomb() const { return FCancel; }
    QCheckBox* FeetMeterValto() const { return FFeetMeter; }
    // The table's texts as the form keeps them: "AnyagNev", "Keplet" and "Ertek_EU".
    const TMultiStringHolder& MS() const { return FMS; }

protected:
    void KeyDown(int& Key, TShiftState Shift) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void FillList();
    void FeetMeterValtoClick();
    void UpdateOkEnabled();
    QString ValueCaption() const;

    TMultiStringHolder FMS;
    std::vector<TAnyagListaItem> FAnyagLista;
    bool FMeterORFtMode = true;
    QTreeWidget* FList = nullptr;
    QCheckBox* FFeetMeter = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FCancel = nullptr;
};
