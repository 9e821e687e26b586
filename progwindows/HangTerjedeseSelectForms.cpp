/*
 * Offers a fixed table of 23 gases with their sound velocities, from which one is picked in metres
 * or feet per second. The constructor loads the constant texts into FMS, builds the widgets and
 * has FillList parse the texts into FAnyagLista, which holds m/s whatever unit is shown. Row i of
 * FList stands for entry i of FAnyagLista, so sorting stays off and a row's index leads back to
 * its velocity. Switching the unit rewrites only the third column and its heading. A caller can
 * preset a gas with SetSelectedValue and read the choice with GetSelectedValue, both in the unit
 * shown.
 */
#include "progwindows/HangTerjedeseSelectForms.h"

#include "platform/SysUtils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The three arrays run in parallel: index 3 is Argon, "Ar" and 319.1 m/s. A gas added or removed
// has to change in all of them and in GasCount, because ListOf reads exactly GasCount entries from
// each without knowing its length.
const char* const GasNames[] = {"Acetaldehyde",      "Acetylene", "Ammonia",  "Argon",  "Bensol",
                                "Carbon dioxide",    "Carbon monoxide",      "Carbon tetrachloride",
                                "Chlorine",          "Dimethyl ether",       "Ethane", "Ethanol",
                                "Ethylene",          "Helium",   "Hydrogen sulphide", "Methane",
                                "Methanol",          "Neon",     "Nitrogen", "Nitrogen monoxide",
                                "Oxygen",            "Propane",  "Sulphur hexafluoride"};
const char* const GasFormulas[] = {"C2H4O", "C2H2", "NH3",   "Ar",  "C6H6", "CO2",     "CO",     "CCl4",
                                   "Cl2",   "CH3OCH3", "C2H6", "C2H3OH", "C2H4", "He", "H2S",   "CH4",
                                   "CH3OH", "Ne",   "N2",    "NO",  "O2",   "C3H8",    "SF6"};
const char* const GasVelocities[] = {"252.8", "340.8", "429.9", "319.1", "183.4", "268.3", "349.2", "150.2",
                                     "212.7", "213.4", "327.4", "267.3", "329.4", "994.5", "321.1", "445.5",
                                     "347",   "449.6", "349.1", "346",   "328.6", "246.5", "137.8"};

QStringList ListOf(const char* const* Texts)
{
    QStringList list;
    for (int i = 0; i < THangTerjedeseSelectForm::GasCount; ++i)
        list << QString::fromLatin1(Texts[i]);
    return list;
}

QString VelocityText(double Value)
{
    // The table's own texts use a decimal point, whatever the program's separator.
    return Format(QStringLiteral("%0.1f"), {Value}, TFormatSettings::Invariant());
}

} // namespace

THangTerjedeseSelectForm::THangTerjedeseSelectForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    setObjectName(QStringLiteral("HangTerjedeseSelectForm"));
    SetCaption(tr("Sound Velocity..."));
    resize(419, 401);
    SetPosition(poOwnerFormCenter);
    SetKeyPreview(true);
    FMS.Add(QStringLiteral("AnyagNev"), ListOf(GasNames));
    FMS.Add(QStringLiteral("Keplet"), ListOf(GasFormulas));
    FMS.Add(QStringLiteral("Ertek_EU"), ListOf(GasVelocities));

    auto* layout = new QVBoxLayout(this);
    auto* tableBox = new QGroupBox(tr("Sound Velocity table"), this);
    auto* tableLayout = new QVBoxLayout(tableBox);
    FList = new QTreeWidget(tableBox);
    FList->setObjectName(QStringLiteral("HangTerjedeseListView"));
    FList->setRootIsDecorated(false);
    FList->setSortingEnabled(false);
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // ValueCaption goes by FMeterORFtMode and not by the check box, which does not exist yet at
    // this point.
    FList->setHeaderLabels({tr("Material (Gas) Name"), tr("Formula"), ValueCaption()});
    FList->header()->resizeSection(0, 150);
    FList->header()->resizeSection(1, 80);
    FList->header()->setMinimumSectionSize(80);
    tableLayout->addWidget(FList);
    layout->addWidget(tableBox, 1);

    auto* comment = new QGroupBox(tr("Comment"), this);
    auto* commentLayout = new QVBoxLayout(comment);
    commentLayout->addWidget(
        new QLabel(tr("The following table contains the sound velocity of various gases measured at 20°C !"), comment));
    auto* feetRow = new QHBoxLayout;
    feetRow->addWidget(new QLabel(tr("1ft=0.3048 meter"), comment));
    FFeetMeter = new QCheckBox(tr("meter/ft"), comment);
    FFeetMeter->setObjectName(QStringLiteral("FeetMeterValto"));
    FFeetMeter->setChecked(true);
    FFeetMeter->setEnabled(false);
    feetRow->addWidget(FFeetMeter);
    commentLayout->addLayout(feetRow);
    layout->addWidget(comment);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FCancel = new QPushButton(tr("Cancel"), this);
    FCancel->setObjectName(QStringLiteral("CancelGomb"));
    FOk = new QPushButton(tr("Ok"), this);
    FOk->setObjectName(QStringLiteral("OkGomb"));
    buttons->addWidget(FCancel);
    buttons->addWidget(FOk);
    layout->addLayout(buttons);

    SetButtonModalResult(FOk, mrOk);
    SetButtonModalResult(FCancel, mrCancel);
    SetCancelButton(FCancel);
    connect(FFeetMeter, &QCheckBox::toggled, this, [this] { FeetMeterValtoClick(); });
    connect(FList, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateOkEnabled(); });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        if (Item && Item->isSelected() && FOk->isEnabled())
            FOk->click();
    });
    FillList();
    UpdateOkEnabled();
}

QString THangTerjedeseSelectForm::ValueCaption() const
{
    return tr("Sound Velocity") + (FMeterORFtMode ? QStringLiteral("[m/s]") : QStringLiteral("[ft/s]"));
}

// Fills the rows and FAnyagLista in step, in m/s. A missing or short list gives empty texts and a
// text that does not parse gives 0, so there are GasCount rows in every case, which
// FeetMeterValtoClick and SetSelectedValue count on.
void THangTerjedeseSelectForm::FillList()
{
    FList->clear();
    FAnyagLista.clear();
    const QStringList* names = FMS.ListByName(QStringLiteral("AnyagNev"));
    const QStringList* formulas = FMS.ListByName(QStringLiteral("Keplet"));
    const QStringList* values = FMS.ListByName(QStringLiteral("Ertek_EU"));
    for (int i = 0; i < GasCount; ++i) {
        TAnyagListaItem gas;
        gas.Megnevezes = names && i < names->size() ? names->at(i) : QString();
        gas.Keplet = formulas && i < formulas->size() ? formulas->at(i) : QString();
        bool ok = false;
        // toFloat reads by the C locale, so the decimal points of the table parse under any system
        // language.
        const float velocity = values && i < values->size() ? values->at(i).toFloat(&ok) : 0.0f;
        gas.Ertek = ok ? velocity : 0;
        FAnyagLista.push_back(gas);
        auto* row = new QTreeWidgetItem(FList, {gas.Megnevezes, gas.Keplet, VelocityText(gas.Ertek)});
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    FList->headerItem()->setText(2, ValueCaption());
}

bool THangTerjedeseSelectForm::DisplayMeterMode() const
{
    return FFeetMeter->isChecked();
}

void THangTerjedeseSelectForm::SetDisplayMeterMode(bool Value)
{
    FMeterORFtMode = Value;
    // setChecked emits toggled only on a real change. With the box already at Value the refresh is
    // called directly; otherwise the signal runs it, so it happens once either way.
    if (FFeetMeter->isChecked() == Value)
        FeetMeterValtoClick();
    else
        FFeetMeter->setChecked(Value);
}

void THangTerjedeseSelectForm::FeetMeterValtoClick()
{
    // Until the table is full, the rows and FAnyagLista cannot be indexed up to GasCount, so the
    // call changes nothing.
    if (FList->topLevelItemCount() != GasCount)
        return;
    FMeterORFtMode = FFeetMeter->isChecked();
    FList->setUpdatesEnabled(false);
    FList->headerItem()->setText(2, ValueCaption());
    for (int i = 0; i < GasCount; ++i) {
        // Feet are worked out from the stored m/s each time and not from the text shown, so
        // switching back and forth adds up no rounding. Acetaldehyde: 252.8 * 3.28084 = 829.396,
        // shown as 829.4.
        const double value = FMeterORFtMode ? double(FAnyagLista[size_t(i)].Ertek)
                                            : double(FAnyagLista[size_t(i)].Ertek) * FeetPerMeter;
        FList->topLevelItem(i)->setText(2, VelocityText(value));
    }
    FList->setUpdatesEnabled(true);
}

void THangTerjedeseSelectForm::SetSelectedValue(Single Value)
{
    const bool meter = FFeetMeter->isChecked();
    int found = 0;
    for (int i = 0; i < GasCount; ++i) {
        const Single ertek = FAnyagLista[size_t(i)].Ertek;
        // The comparison is exact, in Single: in m/s mode 347 finds Methanol, while 347.5 finds
        // nothing and leaves found at 0, Acetaldehyde. In feet mode the value is first converted
        // back to m/s, the only unit the table holds.
        if ((meter && ertek == Value) || (!meter && ertek == Single(double(Value) * 0.3048))) {
            found = i;
            break;
        }
    }
    QTreeWidgetItem* row = FList->topLevelItem(found);
    FList->setCurrentItem(row);
    row->setSelected(true);
    FList->scrollToItem(row);
}

Single THangTerjedeseSelectForm::GetSelectedValue() const
{
    const QList<QTreeWidgetItem*> selected = FList->selectedItems();
    // The row stays selected after "Cancel", hence the look at ModalResult. The table's velocities
    // are positive, so -1 cannot be mistaken for one.
    if (selected.isEmpty() || ModalResult() == mrCancel)
        return -1;
    const int row = FList->indexOfTopLevelItem(selected.first());
    if (row < 0 || row >= GasCount)
        return -1;
    const Single ertek = FAnyagLista[size_t(row)].Ertek;
    return FFeetMeter->isChecked() ? ertek : Single(double(ertek) * FeetPerMeter);
}

void THangTerjedeseSelectForm::UpdateOkEnabled()
{
    // Without a chosen gas there is no velocity to take.
    FOk->setEnabled(!FList->selectedItems().isEmpty());
}

void THangTerjedeseSelectForm::KeyDown(int& Key, TShiftState Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        FCancel->click();
        return;
    }
    // Enter moves the focus to Ok without clicking it, and the zeroed key does not reach
    // TForm::KeyDown.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        FOk->setFocus();
        return;
    }
    TForm::KeyDown(Key, Shift);
}

void THangTerjedeseSelectForm::resizeEvent(QResizeEvent* Event)
{
    TForm::resizeEvent(Event);
    // The last column takes what the first two leave: a viewport 380 wide gives 380 - 150 - 80 =
    // 150. With nothing left over it keeps its width.
    const int rest = FList->viewport()->width() - FList->header()->sectionSize(0) - FList->header()->sectionSize(1);
    if (rest > 0)
        FList->header()->resizeSection(2, rest);
}
