/*
 * Adds an off/on list above the page that TVMT_Frame builds and hands the user's choice to
 * OnChange.
 */
#include "progwindows/VMTOnOffFrames.h"

#include "progwindows/ConfigFrameLayout.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TVMTOnOffWithRightPanel::TVMTOnOffWithRightPanel(TComponent* AOwner, QWidget* Parent) : TVMT_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("VMTOnOffFrm"));
    auto* row = new QHBoxLayout;
    row->addWidget(FrameLayout::Label(this, tr("Linearization:")));
    FSwitch = FrameLayout::Combo(this, QStringLiteral("Linearizalas_ComboBox"), {tr("Off"), tr("On")});
    row->addWidget(FSwitch);
    row->addStretch(1);
    // The cast relies on TVMT_Frame having installed a QVBoxLayout; index 0 puts the switch first.
    static_cast<QVBoxLayout*>(layout())->insertLayout(0, row);
    // activated fires for a user's choice only, so setting the index from code reports nothing.
    connect(FSwitch, &QComboBox::activated, this, [this] { Linearizalas_ComboBoxChange(); });
    SetDisabledSettings(dset_Disabled);
}

void TVMTOnOffWithRightPanel::SetDisabledSettings(TDisabledSettings Value)
{
    FDisabledSettings = Value;
    FSwitch->setEnabled(Value == dset_Enabled);
}

Integer TVMTOnOffWithRightPanel::Linearizalas_ItemIndex() const
{
    return FSwitch->currentIndex();
}

void TVMTOnOffWithRightPanel::SetLinearizalas_ItemIndex(Integer Value)
{
    // An index outside the list clears the selection: with two entries, 2 or -5 both become -1.
    FSwitch->setCurrentIndex(Value >= 0 && Value < FSwitch->count() ? Value : -1);
}

void TVMTOnOffWithRightPanel::Linearizalas_ComboBoxChange()
{
    if (OnChange)
        OnChange(this, 47, 1, Single(FSwitch->currentIndex()));
}
