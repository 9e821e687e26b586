/*
 * Arranges the mode, unit, time and temperature lists and the P4 and P5 fields, all made by the
 * base class, into this window's groups. The base class also keeps their values and handles the
 * choices; what is added here is the layout, the decimals for the length unit and the reading of
 * the selected engineering unit. The base constructor must therefore have created the controls
 * before this one places them.
 */
#include "progwindows/measureconfigframeU_Y310.h"

#include "controls/MySpinEdit.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/QelEchoMapFamilyTables.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace FrameLayout;

TMeasureConfigFrame_Y310::TMeasureConfigFrame_Y310(TComponent* AOwner, QWidget* Parent)
    : TMeasureConfigFrameModes(AOwner, Parent)
{
    setObjectName(QStringLiteral("MeasureConfigFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    FP5->setObjectName(QStringLiteral("DeadZone_SpinEdit"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    // Adding the list to the group's grid also makes it a child of that group, as Qt layouts do
    // with the widgets they take in.
    const auto put = [&top, &texts](const QString& Name, const char* Title, QComboBox* Box) {
        QGroupBox* box = Group(top, Name, texts, Title);
        GridOf(box)->addWidget(Box, 0, 0);
    };
    put(QStringLiteral("MeasurementModeGroupBox"), QT_TR_NOOP("Measurement mode"), FMode);
    put(QStringLiteral("MeasurementUnitGroupBox"), QT_TR_NOOP("Engineering units"), FUnit);
    put(QStringLiteral("TimeGroupBox"), QT_TR_NOOP("Time"), FTime);
    put(QStringLiteral("TemperatureGroupBox"), QT_TR_NOOP("Temperature"), FTemperature);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    QGroupBox* diagram = Group(body, QStringLiteral("DiagramGroupBox"), texts, QT_TR_NOOP("Diagram"));
    QLabel* picture = MeasuringRangePicture(diagram, QStringLiteral("DiagramImage"));
    GridOf(diagram)->addWidget(picture, 0, 0);
    // Row 0 holds the picture, so the four legend texts take rows 1 to 4.
    int row = 1;
    for (const char* text : {QT_TR_NOOP("Programmed value of P04"), QT_TR_NOOP("Measured distance"),
                             QT_TR_NOOP("Level"), QT_TR_NOOP("Dead Zone (P5)")})
        GridOf(diagram)->addWidget(Label(diagram, texts, text), row++, 0);
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    QGroupBox* distances =
        Group(right, QStringLiteral("MeasuringDistancesGroupBox"), texts, QT_TR_NOOP("Measuring distances"));
    Row(GridOf(distances), 0, Label(distances, texts, QT_TR_NOOP("Maximum (P4):")), FP4,
        UnitLabel(distances, QStringLiteral("P4_UnitLabel")));
    QGroupBox* blocking = Group(right, QStringLiteral("BlockingGroupBox"), texts, QT_TR_NOOP("Blocking"));
    Row(GridOf(blocking), 0, Label(blocking, texts, QT_TR_NOOP("Dead Zone (P5):")), FP5,
        UnitLabel(blocking, QStringLiteral("P5_UnitLabel")));
    right->addStretch(1);
}

void TMeasureConfigFrame_Y310::MertekegysegChanged(const QString& Value)
{
    // In metric units the last digit is one millimetre each time: 1234 mm, 123.4 cm, 1.234 m. The
    // comparison is exact, so an empty or unknown unit gets three decimals.
    const Byte decimals = Value == QLatin1String("mm") ? 0 : Value == QLatin1String("cm") ? 1 : 3;
    THold hold(this);
    FP4->SetDecimal(decimals);
    FP5->SetDecimal(decimals);
    // The refill drops the unit chosen before, so a stored unit index has to be set after the
    // length unit. The base class's version of this method is not called.
    RefillForSelectedMode();
}

QString TMeasureConfigFrame_Y310::GetVolumeMassMertekegyseg() const
{
    // An empty text when no unit is selected. The unit code below is looked up from the same text,
    // so name and code stay in step.
    return FUnit->currentText();
}

Byte TMeasureConfigFrame_Y310::GetVolumeMassUnitCode() const
{
    return QelEchoMapFamilyUnitCode(FUnit->currentText(), FMertekEgysegRendszerTyp == 1);
}
