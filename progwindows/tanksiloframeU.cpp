#include "progwindows/tanksiloframeU.h"

#include "controls/MySpinEdit.h"
#include "platform/DateUtils.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/DateSettingsForms.h"
#include "progwindows/StringHolder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace FrameLayout;

namespace {

void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

// Which of P41..P45 each tank shape uses (bit 0 P41).
constexpr int ShapeDimensions[5] = {0b00001, 0b01101, 0b11111, 0b00011, 0b00001};

struct TFlowMethod
{
    bool P41, P42;
    const char* Picture;
};
const TFlowMethod FlowMethods[TAramlasMeresFrame::MethodCount] = {
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, false, "PharshallCsatornaKepek_00_08"},
    {false, false, "PharshallCsatornaKepek_00_08"}, {false, true, "PharshallCsatornaKepek_09"},
    {true, false, "PharshallCsatornaKepek_10"},     {true, false, "PharshallCsatornaKepek_11"},
    {true, true, "PharshallCsatornaKepek_12"},      {false, true, "PharshallCsatornaKepek_13"},
    {false, true, "PharshallCsatornaKepek_14"},     {true, true, "PharshallCsatornaKepek_15"},
    {true, true, "PharshallCsatornaKepek_16"},      {false, true, "PharshallCsatornaKepek_17"},
    {false, true, "PharshallCsatornaKepek_18"},     {false, false, "PharshallCsatornaKepek_19"},
    {true, false, "PharshallCsatornaKepek_20"},     {true, true, ""},
};

} // namespace

// =========================================================================================================
TTankSiloAlakFrame::TTankSiloAlakFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("TankSiloAlakFrm"));
    auto* layout = new QVBoxLayout(this);
    QGroupBox* shape = Group(layout, QStringLiteral("TartalyAlakGroupBox"), tr("Tank/silo shape"));
    FShape = Combo(shape, QStringLiteral("TartalyAlak_Combobox"),
                   {tr("Standing cylindrical tank / silo domed shape bottom"),
                    tr("Standing cylindrical tank / silo with conical bottom"),
                    tr("Standing rectangular tank / silo (with chute)"), tr("Lying cylindrical tank /silo shape"),
                    tr("Spherical tank")});
    FB = Combo(shape, QStringLiteral("TartalyAlak_b_Combobox"),
               {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    GridOf(shape)->addWidget(FShape, 0, 0);
    GridOf(shape)->addWidget(Label(shape, QStringLiteral("b:")), 0, 1);
    GridOf(shape)->addWidget(FB, 0, 2);
    GridOf(shape)->setColumnStretch(0, 1);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    QGroupBox* diagram = Group(body, QStringLiteral("DiagramGroupBox"), tr("Diagram"));
    FImage = Label(diagram, QString(), QStringLiteral("TartalyImage"));
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setMinimumSize(190, 230);
    GridOf(diagram)->addWidget(FImage, 0, 0);
    QGroupBox* dims = Group(body, QStringLiteral("DimensionsGroupBox"), tr("Tank / silo dimensions:"));
    for (int i = 0; i < 5; ++i) {
        FDims[i] = Spin(this, dims, QStringLiteral("TartalyAlak_P%1_SpinEdit").arg(41 + i), 3);
        FUnits[i] = UnitLabel(dims, QStringLiteral("TartalyAlak_P%1_UnitLabel").arg(41 + i));
        Row(GridOf(dims), i, Label(dims, QStringLiteral("P%1:").arg(41 + i)), FDims[i], FUnits[i]);
        TMySpinEdit* edit = FDims[i];
        const Byte param = Byte(41 + i);
        edit->OnChange = [this, edit, param](TObject*) { DoChangeParamValue(param, 0, Single(edit->Value())); };
    }
    GridOf(dims)->setRowStretch(5, 1);
    connect(FShape, &QComboBox::activated, this, [this] { TartalyAlak_ComboboxChange(); });
    connect(FB, &QComboBox::activated, this, [this] { TartalyAlak_b_ComboboxChange(); });
}

void TTankSiloAlakFrame::SetCalcSystemType(Integer Value)
{
    THold hold(this);
    FMertekEgysegRendszerTyp = Value;
    CalcSystemTypeChanged();
}

void TTankSiloAlakFrame::SetMertekegyseg(const QString& Value)
{
    THold hold(this);
    FMertekegysegStr = Value;
    MertekegysegChanged();
}

void TTankSiloAlakFrame::MertekegysegChanged()
{
    for (QLabel* unit : FUnits)
        unit->setText(FMertekegysegStr);
}

Integer TTankSiloAlakFrame::TartalyAlak_ItemIndex() const
{
    return FShape->currentIndex();
}

void TTankSiloAlakFrame::SetTartalyAlak_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FShape, Value);
    UpdateShapeView(Value);
}

Integer TTankSiloAlakFrame::TartalyAlak_b_ItemIndex() const
{
    return FB->currentIndex();
}

void TTankSiloAlakFrame::SetTartalyAlak_b_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FB, Value);
}

Single TTankSiloAlakFrame::TartalySiloMeret(int Param) const
{
    return Param >= 41 && Param <= 45 ? Single(FDims[Param - 41]->Value()) : 0;
}

void TTankSiloAlakFrame::SetTartalySiloMeret(int Param, Single Value)
{
    if (Param < 41 || Param > 45)
        return;
    THold hold(this);
    FDims[Param - 41]->SetValue(Value);
}

void TTankSiloAlakFrame::UpdateShapeView(Integer Shape)
{
    if (Shape == 0 || Shape == 3) {
        FB->setEnabled(true);
        FB->setCurrentIndex(0);
    } else {
        FB->setEnabled(false);
        FB->setCurrentIndex(-1);
    }
    if (Shape < 0 || Shape > 4)
        return;
    for (int i = 0; i < 5; ++i)
        FDims[i]->setEnabled(ShapeDimensions[Shape] & (1 << i));
    LoadBitmapResourceToImage(FImage, GetTankPictureResourceName(Shape));
}

void TTankSiloAlakFrame::TartalyAlak_ComboboxChange()
{
    const int shape = FShape->currentIndex();
    UpdateShapeView(shape);
    {
        // The "b" value belongs to the shape: it goes out with it, also while a setter holds the events.
        TRelease release(this);
        DoChangeParamValue(40, 2, Single(FB->currentIndex()));
    }
    DoChangeParamValue(40, 1, Single(shape));
}

void TTankSiloAlakFrame::TartalyAlak_b_ComboboxChange()
{
    DoChangeParamValue(40, 2, Single(FB->currentIndex()));
}

// =========================================================================================================
TAramlasMeresFrame::TAramlasMeresFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("AramlasMeresFrm"));
    auto* layout = new QVBoxLayout(this);
    QGroupBox* methods =
        Group(layout, QStringLiteral("AramlasMeresModszereiGroupBox"), tr("Open channel flow measurement methods"));
    QStringList names;
    for (int i = 1; i <= 9; ++i)
        names << tr("Parshall flume - P%1").arg(i);
    names << tr("General PARSHALL flume") << tr("Palmer-Bowlus (D/2)") << tr("Palmer-Bowlus (D/3)")
          << tr("Palmer-Bowlus (Rectangular)") << tr("Khafagi Venturi") << tr("Bottom-step weir")
          << tr("Suppressed rectangular or BAZIN weir") << tr("Trapezoidal weir") << tr("Special trapezoidal (4:1) weir")
          << tr("V-notch weir") << tr("THOMSON (90°-notch) weir") << tr("Circular weir")
          << tr("General flow formula: Q[l/s]=1000*P41*h^P42, h[m]");
    FMethod = Combo(methods, QStringLiteral("AramlasMeresModszerei_Combobox"), names);
    GridOf(methods)->addWidget(FMethod, 0, 0);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    QGroupBox* diagram = Group(body, QStringLiteral("DiagramGroupBox"), tr("Diagram"));
    FImage = Label(diagram, QString(), QStringLiteral("PharshallCsatornaKepekImage"));
    FImage->setAlignment(Qt::AlignCenter);
    FImage->setMinimumSize(210, 160);
    GridOf(diagram)->addWidget(FImage, 0, 0);
    QGroupBox* params = Group(body, QStringLiteral("ParametersGroupBox"), tr("Parameters"));
    QGridLayout* grid = GridOf(params);
    FP41 = Spin(this, params, QStringLiteral("AramlasMeresModszerei_P41_SpinEdit"), 3);
    FP42 = Spin(this, params, QStringLiteral("AramlasMeresModszerei_P42_SpinEdit"), 3);
    FP46 = Spin(this, params, QStringLiteral("AramlasMeresModszerei_P46_SpinEdit"), 3);
    FP46Unit = UnitLabel(params, QStringLiteral("P46_UnitLabel"));
    Row(grid, 0, Label(params, QStringLiteral("P41:")), FP41);
    Row(grid, 1, Label(params, QStringLiteral("P42:")), FP42);
    Row(grid, 2, Label(params, QStringLiteral("P46:")), FP46, FP46Unit);
    QLabel* star = Label(params, QStringLiteral("*"));
    star->setStyleSheet(QStringLiteral("color: red;"));
    grid->addWidget(star, 2, 3);
    QLabel* caption = Label(params, tr("Distance between transducer face and level of Q=0"));
    caption->setWordWrap(true);
    grid->addWidget(caption, 3, 0, 1, 4);
    grid->addWidget(Label(params, tr("* don't forget to set P04 too!")), 4, 0, 1, 4);
    grid->setRowStretch(5, 1);

    connect(FMethod, &QComboBox::activated, this, [this] { AramlasMeresModszerei_ComboboxChange(); });
    FP41->OnChange = [this](TObject*) { DoChangeParamValue(41, 0, Single(FP41->Value())); };
    FP42->OnChange = [this](TObject*) { DoChangeParamValue(42, 0, Single(FP42->Value())); };
    FP46->OnChange = [this](TObject*) { DoChangeParamValue(46, 0, Single(FP46->Value())); };
}

void TAramlasMeresFrame::SetCalcSystemType(Integer Value)
{
    THold hold(this);
    FMertekEgysegRendszerTyp = Value;
    CalcSystemTypeChanged();
}

void TAramlasMeresFrame::SetMertekegyseg(const QString& Value)
{
    FMertekegysegStr = Value;
    FP46Unit->setText(Value);
}

Integer TAramlasMeresFrame::AramlasMeresModszerei_ItemIndex() const
{
    return FMethod->currentIndex();
}

void TAramlasMeresFrame::SetAramlasMeresModszerei_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FMethod, Value);
    UpdateMethodView(Value);
}

#define FLOW_SPIN_PROPERTY(Name, Field)                                                                               \
    Single TAramlasMeresFrame::Name() const { return Single(Field->Value()); }                                        \
    void TAramlasMeresFrame::Set##Name(Single Value)                                                                  \
    {                                                                                                                 \
        THold hold(this);                                                                                             \
        Field->SetValue(Value);                                                                                       \
    }
FLOW_SPIN_PROPERTY(P41_Value, FP41)
FLOW_SPIN_PROPERTY(P42_Value, FP42)
FLOW_SPIN_PROPERTY(P46_Value, FP46)
#undef FLOW_SPIN_PROPERTY

void TAramlasMeresFrame::UpdateMethodView(Integer Method)
{
    if (Method < 0 || Method >= MethodCount) {
        FImage->clear();
        return;
    }
    const TFlowMethod& method = FlowMethods[Method];
    FP41->setEnabled(method.P41);
    FP42->setEnabled(method.P42);
    if (!LoadBitmapResourceToImage(FImage, QString::fromLatin1(method.Picture)))
        FImage->clear();
}

void TAramlasMeresFrame::AramlasMeresModszerei_ComboboxChange()
{
    const int method = FMethod->currentIndex();
    if (method == -1)
        return;
    UpdateMethodView(method);
    DoChangeParamValue(40, 11, Single(method));
}

// =========================================================================================================
TLoggerFrame::TLoggerFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("LoggerFrm"));
    auto* layout = new QVBoxLayout(this);
    FNotAvailable = Label(this, tr("This feature is not available for this type of device!"),
                          QStringLiteral("NotImplementedLoggerFunkcioCaptionLabel"));
    FNotAvailable->setAlignment(Qt::AlignCenter);
    FNotAvailable->setStyleSheet(QStringLiteral("font-weight: bold;"));
    FNotAvailable->hide();
    layout->addWidget(FNotAvailable);

    QGroupBox* mode = Group(layout, QStringLiteral("NaplozasModGroupBox"), tr("Logging mode - Operating mode:"));
    FModeBox = mode;
    FMode = Combo(mode, QStringLiteral("NaplozasMod_ComboBox"),
                  {tr("No logging"), tr("Linear logging"), tr("Event-controlled logging when the primary value changes"),
                   tr("Event-controlled logging when primary value changes"),
                   tr("Event-controlled logging when the primary value gets out of range")});
    GridOf(mode)->addWidget(FMode, 0, 0);

    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("HibaStatusnapolozas_Panel"));
    auto* panel = new QHBoxLayout(FPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanel);
    QGroupBox* errors = Group(panel, QStringLiteral("HibakNaplozasaGroupBox"), tr("Logging of errors and warnings"));
    FErrors = Combo(errors, QStringLiteral("HibakNaplozasa_ComboBox"),
                    {tr("No logging"), tr("Logging of all errors and warnings"), tr("Logging of errors only"),
                     tr("Logging of NoEcho only")});
    GridOf(errors)->addWidget(FErrors, 0, 0);
    QGroupBox* status = Group(panel, QStringLiteral("StatuszNaplozasaGroupBox"), tr("Logging of changes in status"));
    FStatus = Combo(status, QStringLiteral("StatuszNaplozasa_ComboBox"), {tr("No logging"), tr("Logging of change in status")});
    GridOf(status)->addWidget(FStatus, 0, 0);
    QGroupBox* params = Group(panel, QStringLiteral("ParametersGroupBox"), tr("Parameters"));
    FP35 = Spin(this, params, QStringLiteral("P35_SpinEdit"), 3);
    FP36 = Spin(this, params, QStringLiteral("P36_SpinEdit"), 3);
    FP35->setEnabled(false);
    FP36->setEnabled(false);
    FP35Label = Label(params, QString(), QStringLiteral("P35_Label"));
    FP36Label = Label(params, QString(), QStringLiteral("P36_Label"));
    Row(GridOf(params), 0, Label(params, QStringLiteral("P35:")), FP35, FP35Label);
    Row(GridOf(params), 1, Label(params, QStringLiteral("P36:")), FP36, FP36Label);

    QGroupBox* clock = Group(layout, QStringLiteral("RealTimeClockGroupBox"), tr("Real-time clock:"));
    FClockBox = clock;
    const auto field = [this, clock](const QString& Name, int Min, int Max, int Initial) {
        TMySpinEdit* edit = Spin(this, clock, Name, -1);
        edit->SetMinValue(Min);
        edit->SetMaxValue(Max);
        edit->SetCheckMinValue(true);
        edit->SetCheckMaxValue(true);
        edit->SetValue(Initial);
        edit->setMinimumWidth(70);
        return edit;
    };
    FYear = field(QStringLiteral("EvSzamSpinEdit"), 1900, 2100, 1900);
    FMonth = field(QStringLiteral("HonapSpinEdit"), 1, 12, 1);
    FDay = field(QStringLiteral("NapSpinEdit"), 1, 31, 1);
    FHour = field(QStringLiteral("OraSpinEdit"), 0, 23, 0);
    FMinute = field(QStringLiteral("PercSpinEdit"), 0, 59, 0);
    FDateButton = new QPushButton(QStringLiteral("_"), clock);
    FDateButton->setObjectName(QStringLiteral("DatumGomb"));
    FSystemTimeButton = new QPushButton(tr("System time"), clock);
    FSystemTimeButton->setObjectName(QStringLiteral("SetSystemTimeGomb"));
    FSystemTimeButton->setToolTip(tr("Set the current system time"));
    QGridLayout* grid = GridOf(clock);
    grid->addWidget(Label(clock, tr("Year:")), 0, 0);
    grid->addWidget(FYear, 0, 1);
    grid->addWidget(Label(clock, tr("Month:")), 0, 2);
    grid->addWidget(FMonth, 0, 3);
    grid->addWidget(Label(clock, tr("Day:")), 0, 4);
    grid->addWidget(FDay, 0, 5);
    grid->addWidget(FDateButton, 0, 6);
    grid->addWidget(Label(clock, tr("Clock:")), 1, 0);
    grid->addWidget(FHour, 1, 1);
    grid->addWidget(Label(clock, QStringLiteral(":")), 1, 2);
    grid->addWidget(FMinute, 1, 3);
    grid->addWidget(FSystemTimeButton, 1, 5, 1, 2);
    layout->addStretch(1);

    connect(FMode, &QComboBox::activated, this, [this] {
        UpdateLoggingModeView(FMode->currentIndex());
        DoChangeParamValue(34, 1, Single(FMode->currentIndex()));
    });
    connect(FErrors, &QComboBox::activated, this,
            [this] { DoChangeParamValue(34, 2, Single(FErrors->currentIndex())); });
    connect(FStatus, &QComboBox::activated, this,
            [this] { DoChangeParamValue(34, 3, Single(FStatus->currentIndex())); });
    FP35->OnChange = [this](TObject*) { DoChangeParamValue(35, 0, Single(FP35->Value())); };
    FP36->OnChange = [this](TObject*) { DoChangeParamValue(36, 0, Single(FP36->Value())); };
    FYear->OnChange = [this](TObject*) {
        FRTC_Value.Year = Word(FYear->AsInteger());
        UpdateDayMaximum();
        DoChangeParamValue(37, 0, Single(FYear->Value()));
    };
    FMonth->OnChange = [this](TObject*) {
        FRTC_Value.Mounth = Word(FMonth->AsInteger());
        UpdateDayMaximum();
        DoChangeParamValue(38, 1100, Single(FMonth->Value()));
    };
    FDay->OnChange = [this](TObject*) {
        FRTC_Value.Day = Word(FDay->AsInteger());
        UpdateDayMaximum();
        DoChangeParamValue(38, 11, Single(FDay->Value()));
    };
    FHour->OnChange = [this](TObject*) {
        FRTC_Value.Hour = Word(FHour->AsInteger());
        DoChangeParamValue(39, 1100, Single(FHour->Value()));
    };
    FMinute->OnChange = [this](TObject*) {
        FRTC_Value.Minute = Word(FMinute->AsInteger());
        DoChangeParamValue(39, 11, Single(FMinute->Value()));
    };
    connect(FDateButton, &QPushButton::clicked, this, [this] { DatumGombClick(); });
    connect(FSystemTimeButton, &QPushButton::clicked, this, [this] { SetSystemTimeGombClick(); });
    AskDate = [](QWidget* Parent, TDateTime& Date) { return TDateSettingsForm::Ask(Parent, Date); };
}

Integer TLoggerFrame::NaplozasMod_ItemIndex() const
{
    return FMode->currentIndex();
}

void TLoggerFrame::SetNaplozasMod_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FMode, Value);
    UpdateLoggingModeView(Value);
}

Integer TLoggerFrame::HibakNaplozasa_ItemIndex() const
{
    return FErrors->currentIndex();
}

void TLoggerFrame::SetHibakNaplozasa_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FErrors, Value);
}

Integer TLoggerFrame::StatuszNaplozasa_ItemIndex() const
{
    return FStatus->currentIndex();
}

void TLoggerFrame::SetStatuszNaplozasa_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FStatus, Value);
}

Single TLoggerFrame::P35_Value() const
{
    return Single(FP35->Value());
}

void TLoggerFrame::SetP35_Value(Single Value)
{
    THold hold(this);
    FP35->SetValue(Value);
}

Single TLoggerFrame::P36_Value() const
{
    return Single(FP36->Value());
}

void TLoggerFrame::SetP36_Value(Single Value)
{
    THold hold(this);
    FP36->SetValue(Value);
}

void TLoggerFrame::SetRTC_Value(const TRTC_Type& Value)
{
    THold hold(this);
    FRTC_Value = Value;
    const TRTC_Type wanted = Value;
    FYear->SetValue(wanted.Year);
    FMonth->SetValue(wanted.Mounth);
    FDay->SetValue(wanted.Day);
    FHour->SetValue(wanted.Hour);
    FMinute->SetValue(wanted.Minute);
    FRTC_Value = wanted;
}

bool TLoggerFrame::LoggerBoxVisible() const
{
    return FNotAvailable->isHidden();
}

void TLoggerFrame::SetLoggerBoxVisible(bool Value)
{
    FNotAvailable->setVisible(!Value);
    FModeBox->setVisible(Value);
    FPanel->setVisible(Value);
    FClockBox->setVisible(Value);
}

void TLoggerFrame::UpdateLoggingModeView(Integer Mode)
{
    if (Mode < 1 || Mode > 4) {
        FP35->SetValue(0);
        FP35->setEnabled(false);
        FP35Label->clear();
        FP36->SetValue(0);
        FP36->setEnabled(false);
        FP36Label->clear();
        for (QComboBox* box : {FErrors, FStatus}) {
            box->setCurrentIndex(-1);
            box->setEnabled(false);
        }
        return;
    }
    static const char* const P35Texts[] = {"", "minute", "abs", "%", "Low"};
    FP35->SetValue(1);
    FP35->setEnabled(true);
    FP35Label->setText(tr(P35Texts[Mode]));
    if (Mode == 4) {
        FP36->SetValue(1);
        FP36->setEnabled(true);
        FP36Label->setText(tr("High"));
    } else {
        FP36->SetValue(0);
        FP36->setEnabled(false);
        FP36Label->clear();
    }
    for (QComboBox* box : {FErrors, FStatus}) {
        box->setCurrentIndex(0);
        box->setEnabled(true);
    }
}

void TLoggerFrame::UpdateDayMaximum()
{
    const Word month = FRTC_Value.Mounth;
    if (month < 1 || month > 12) {
        // No month: the day has no upper limit.
        FDay->SetCheckMaxValue(false);
        FDay->SetMaxValue(0);
        return;
    }
    FDay->SetMaxValue(DaysInAMonth(FRTC_Value.Year, month));
    FDay->SetCheckMaxValue(true);
}

void TLoggerFrame::DatumGombClick()
{
    TDateTime date = Now();
    if (!AskDate || !AskDate(GetParentForm(this), date))
        return;
    Word year, month, day;
    DecodeDate(date, year, month, day);
    FRTC_Value.Year = year;
    FRTC_Value.Mounth = month;
    FRTC_Value.Day = day;
    FYear->SetValue(year);
    FMonth->SetValue(month);
    FDay->SetValue(day);
}

void TLoggerFrame::SetSystemTimeGombClick()
{
    Word hour, minute, second, msec;
    DecodeTime(Now(), hour, minute, second, msec);
    FRTC_Value.Hour = hour;
    FRTC_Value.Minute = minute;
    FRTC_Value.Sec = second;
    FRTC_Value.MSec = msec;
    FHour->SetValue(hour);
    FMinute->SetValue(minute);
}
