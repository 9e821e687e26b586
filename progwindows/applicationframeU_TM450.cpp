#include "progwindows/applicationframeU_TM450.h"

#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

TApplication_Frame_TM450::TApplication_Frame_TM450(TComponent* AOwner, QWidget* Parent)
    : TApplication_Frame(AOwner, Parent)
{
    setObjectName(QStringLiteral("Application_Frame_TM450"));
    SetMukodesiModChangeEnabled(false);
    if (auto* mode = findChild<QGroupBox*>(QStringLiteral("OperatingModeGroupBox"))) {
        FModifyGomb = new QPushButton(tr("Modify"), mode);
        FModifyGomb->setObjectName(QStringLiteral("MukodesiModModifyGomb"));
        if (auto* grid = qobject_cast<QGridLayout*>(mode->layout()))
            grid->addWidget(FModifyGomb, 0, 1);
        connect(FModifyGomb, &QPushButton::clicked, this, [this] {
            if (OnMukodesiModGomb)
                OnMukodesiModGomb(this);
        });
    }
}

void TApplication_Frame_TM450::OperatingMode_ComboBoxChange()
{
    DoChangeParamValue(43, 0, Single(OperatingMode_ComboBox()->currentIndex()));
}

void TApplication_Frame_TM450::EngineeringUnits_ComboBoxChange()
{
    const int index = EngineeringUnits_ComboBox()->currentIndex();
    if (index == -1)
        return;
    SetMertekegyseg(EngineeringUnits_ComboBox()->currentText());
    DoChangeEngineeringUnit(-1);
    DoChangeParamValue(1, 0, Single(index));
}

void TApplication_Frame_TM450::CalculationSystem_ComboBoxChange()
{
    const int index = CalculationSystem_ComboBox()->currentIndex();
    if (CalcSystemAndEngUnitsTable()) {
        THold hold(this);
        FillCascadedComboBoxes(index, CalcSystemAndEngUnitsTable(), CalculationSystem_ComboBox(),
                               EngineeringUnits_ComboBox());
    }
    // The new system's first unit becomes the unit text everywhere; parameter 1 follows in the window.
    if (EngineeringUnits_ComboBox()->currentIndex() != -1) {
        SetMertekegyseg(EngineeringUnits_ComboBox()->currentText());
        DoChangeEngineeringUnit(-1);
    }
    DoChangeParamValue(0, 0, Single(index));
    if (index != -1)
        DoChangeCalcSystemMode(index == 0);
}
