/*
 * Builds the data-logger frame and turns its edits into reports for parameters 34 to 39. The
 * logging mode governs the error and status lists and P35 and P36: each time it is set, they
 * return to starting values, so code that loads a device must set the mode before them. The clock
 * fields write into FRTC_Value before they report, and the day's limit is worked out from that
 * record, not from the fields. Setters work under a THold; the two clock buttons do not, since
 * their changes count as edits.
 */
#include "progwindows/loggerframeU.h"

#include "controls/MySpinEdit.h"
#include "platform/DateUtils.h"
#include "progwindows/ConfigFrameLayout.h"
#include "trends/ui/DateSettingsForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FrameLayout;

namespace {

// Out of range means no selection: with the five logging modes, 4 selects the last and 5 gives -1.
void Select(QComboBox* Box, int Value)
{
    Box->setCurrentIndex(Value >= 0 && Value < Box->count() ? Value : -1);
}

} // namespace

TLoggerFrame::TLoggerFrame(TComponent* AOwner, QWidget* Parent) : TConfigFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("LoggerFrm"));
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    auto* layout = new QVBoxLayout(this);
    FNotAvailable = Label(this, texts, QT_TR_NOOP("This feature is not available for this type of device!"),
                          QStringLiteral("NotImplementedLoggerFunkcioCaptionLabel"));
    FNotAvailable->setAlignment(Qt::AlignCenter);
    FNotAvailable->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Hidden from the start, so LoggerBoxVisible() is true until SetLoggerBoxVisible(false) is
    // called.
    FNotAvailable->hide();
    layout->addWidget(FNotAvailable);

    QGroupBox* mode =
        Group(layout, QStringLiteral("NaplozasModGroupBox"), texts, QT_TR_NOOP("Logging mode - Operating mode:"));
    FModeBox = mode;
    // The position is both the value sent as digit 1 of parameter 34 and the mode number
    // UpdateLoggingModeView works with, so the order of the entries must stay.
    FMode = Combo(mode, QStringLiteral("NaplozasMod_ComboBox"), texts,
                  {QT_TR_NOOP("No logging"), QT_TR_NOOP("Linear logging"),
                   QT_TR_NOOP("Event-controlled logging when the primary value changes"),
                   QT_TR_NOOP("Event-controlled logging when primary value changes"),
                   QT_TR_NOOP("Event-controlled logging when the primary value gets out of range")});
    GridOf(mode)->addWidget(FMode, 0, 0);

    // Holds the three boxes that depend on the mode, so that they can be shown or hidden with one
    // call.
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("HibaStatusnapolozas_Panel"));
    auto* panel = new QHBoxLayout(FPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FPanel);
    QGroupBox* errors =
        Group(panel, QStringLiteral("HibakNaplozasaGroupBox"), texts, QT_TR_NOOP("Logging of errors and warnings"));
    FErrors = Combo(errors, QStringLiteral("HibakNaplozasa_ComboBox"), texts,
                    {QT_TR_NOOP("No logging"), QT_TR_NOOP("Logging of all errors and warnings"),
                     QT_TR_NOOP("Logging of errors only"), QT_TR_NOOP("Logging of NoEcho only")});
    GridOf(errors)->addWidget(FErrors, 0, 0);
    QGroupBox* status =
        Group(panel, QStringLiteral("StatuszNaplozasaGroupBox"), texts, QT_TR_NOOP("Logging of changes in status"));
    FStatus = Combo(status, QStringLiteral("StatuszNaplozasa_ComboBox"), texts,
                    {QT_TR_NOOP("No logging"), QT_TR_NOOP("Logging of change in status")});
    GridOf(status)->addWidget(FStatus, 0, 0);
    QGroupBox* params = Group(panel, QStringLiteral("ParametersGroupBox"), texts, QT_TR_NOOP("Parameters"));
    FP35 = Spin(this, params, QStringLiteral("P35_SpinEdit"), 3);
    FP36 = Spin(this, params, QStringLiteral("P36_SpinEdit"), 3);
    // Both stay closed until a mode that uses them is set.
    FP35->setEnabled(false);
    FP36->setEnabled(false);
    FP35Label = Label(params, QString(), QStringLiteral("P35_Label"));
    FP36Label = Label(params, QString(), QStringLiteral("P36_Label"));
    Row(GridOf(params), 0, Label(params, QStringLiteral("P35:")), FP35, FP35Label);
    Row(GridOf(params), 1, Label(params, QStringLiteral("P36:")), FP36, FP36Label);

    QGroupBox* clock = Group(layout, QStringLiteral("RealTimeClockGroupBox"), texts, QT_TR_NOOP("Real-time clock:"));
    FClockBox = clock;
    // Makes one clock field with both limits checked. The initial value is set before the handlers
    // below are attached, so FRTC_Value keeps its zeros until an edit or SetRTC_Value fills it.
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
    // 31 is only the starting limit; UpdateDayMaximum fits it to the month.
    FDay = field(QStringLiteral("NapSpinEdit"), 1, 31, 1);
    FHour = field(QStringLiteral("OraSpinEdit"), 0, 23, 0);
    FMinute = field(QStringLiteral("PercSpinEdit"), 0, 59, 0);
    FDateButton = new QPushButton(QStringLiteral("_"), clock);
    FDateButton->setObjectName(QStringLiteral("DatumGomb"));
    FSystemTimeButton = new QPushButton(clock);
    texts.Set(FSystemTimeButton, &QAbstractButton::setText, QT_TR_NOOP("System time"));
    FSystemTimeButton->setObjectName(QStringLiteral("SetSystemTimeGomb"));
    texts.Set(FSystemTimeButton, &QWidget::setToolTip, QT_TR_NOOP("Set the current system time"));
    QGridLayout* grid = GridOf(clock);
    grid->addWidget(Label(clock, texts, QT_TR_NOOP("Year:")), 0, 0);
    grid->addWidget(FYear, 0, 1);
    grid->addWidget(Label(clock, texts, QT_TR_NOOP("Month:")), 0, 2);
    grid->addWidget(FMonth, 0, 3);
    grid->addWidget(Label(clock, texts, QT_TR_NOOP("Day:")), 0, 4);
    grid->addWidget(FDay, 0, 5);
    grid->addWidget(FDateButton, 0, 6);
    grid->addWidget(Label(clock, texts, QT_TR_NOOP("Clock:")), 1, 0);
    grid->addWidget(FHour, 1, 1);
    grid->addWidget(Label(clock, QStringLiteral(":")), 1, 2);
    grid->addWidget(FMinute, 1, 3);
    grid->addWidget(FSystemTimeButton, 1, 5, 1, 2);
    layout->addStretch(1);

    // The dependent fields are reset before the mode is reported. No hold is taken here, unlike in
    // SetNaplozasMod_ItemIndex.
    connect(FMode, &QComboBox::activated, this, [this] {
        UpdateLoggingModeView(FMode->currentIndex());
        DoChangeParamValue(34, 1, Single(FMode->currentIndex()));
    });
    // activated answers only to the user, so a reset of this list by UpdateLoggingModeView sends
    // nothing from here.
    connect(FErrors, &QComboBox::activated, this,
            [this] { DoChangeParamValue(34, 2, Single(FErrors->currentIndex())); });
    connect(FStatus, &QComboBox::activated, this,
            [this] { DoChangeParamValue(34, 3, Single(FStatus->currentIndex())); });
    FP35->OnChange = [this](TObject*) { DoChangeParamValue(35, 0, Single(FP35->Value())); };
    FP36->OnChange = [this](TObject*) { DoChangeParamValue(36, 0, Single(FP36->Value())); };
    ReportsParameter(FP35, 35);
    ReportsParameter(FP36, 36);
    // The record must be written first, because UpdateDayMaximum reads the year from it. The day
    // is therefore fitted before the year is reported.
    FYear->OnChange = [this](TObject*) {
        FRTC_Value.Year = Word(FYear->AsInteger());
        UpdateDayMaximum();
        DoChangeParamValue(37, 0, Single(FYear->Value()));
    };
    // Month and day share parameter 38 and are told apart by the second argument, 1100 for the
    // month and 11 for the day. Hour and minute share parameter 39 in the same way.
    FMonth->OnChange = [this](TObject*) {
        FRTC_Value.Mounth = Word(FMonth->AsInteger());
        UpdateDayMaximum();
        DoChangeParamValue(38, 1100, Single(FMonth->Value()));
    };
    // A day typed past the month's end is brought back before it is reported: 31 in April becomes
    // 30. Should that run this handler again, it stops there, as 30 is no longer above the limit.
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
    // The default question; the member is public and can be replaced. DatumGombClick treats an
    // empty one like a cancelled dialog.
    AskDate = [](QWidget* Parent, TDateTime& Date) { return TDateSettingsForm::Ask(Parent, Date); };
}

Integer TLoggerFrame::NaplozasMod_ItemIndex() const
{
    return FMode->currentIndex();
}

// The view gets the value as it came, so one outside the list selects nothing and is handled like
// no logging. Call this before the setters of P35, P36 and the two lists, whose values it
// overwrites.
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

// Has to follow the mode's setter, which puts this list back to its first entry, or to none when
// logging is off.
void TLoggerFrame::SetHibakNaplozasa_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FErrors, Value);
}

Integer TLoggerFrame::StatuszNaplozasa_ItemIndex() const
{
    return FStatus->currentIndex();
}

// As with the errors, a value set before the mode would be lost.
void TLoggerFrame::SetStatuszNaplozasa_ItemIndex(Integer Value)
{
    THold hold(this);
    Select(FStatus, Value);
}

Single TLoggerFrame::P35_Value() const
{
    return Single(FP35->Value());
}

// Replaces the starting value the mode gave, and leaves the enabled state alone.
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

// The record is filled before the fields, so handlers run by the fields judge the day by the new
// year and month. The day is set after those two, when its limit is that of the new month: going
// from 28 February to 31 March, 31 is allowed by then.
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
    // The handlers store what the fields hold, which their limits can make different from the
    // device's value. This puts back the clock as given, with the seconds and milliseconds that
    // have no field.
    FRTC_Value = wanted;
}

// Asks for the notice's own hidden flag and not for isVisible(), which would also be false while
// the frame itself is not on screen.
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

// Puts everything that depends on the mode back to starting values, whatever was there before.
// Both the user's choice and the setter come through here.
void TLoggerFrame::UpdateLoggingModeView(Integer Mode)
{
    // The unit captions follow the mode and the language: an empty source clears them.
    TTranslatedTexts& texts = Texts(staticMetaObject.className());
    // Takes in 0 for no logging, -1 for no selection and numbers past the list. It also keeps the
    // index into P35Texts below within 1 to 4.
    if (Mode < 1 || Mode > 4) {
        FP35->SetValue(0);
        FP35->setEnabled(false);
        texts.Set(FP35Label, &QLabel::setText, "");
        FP36->SetValue(0);
        FP36->setEnabled(false);
        texts.Set(FP36Label, &QLabel::setText, "");
        // No entry is selected while the lists are closed; the first entry, No logging, would look
        // like a setting.
        for (QComboBox* box : {FErrors, FStatus}) {
            box->setCurrentIndex(-1);
            box->setEnabled(false);
        }
        return;
    }
    // Indexed by mode, with slot 0 as a filler: mode 1 shows minute, mode 4 shows Low.
    static const char* const P35Texts[] = {"", QT_TR_NOOP("minute"), QT_TR_NOOP("abs"), QT_TR_NOOP("%"),
                                           QT_TR_NOOP("Low")};
    FP35->SetValue(1);
    FP35->setEnabled(true);
    texts.Set(FP35Label, &QLabel::setText, P35Texts[Mode]);
    // Only this mode has two limits, P35 as the low one and P36 as the high one. The other modes
    // keep P36 at 0 and closed.
    if (Mode == 4) {
        FP36->SetValue(1);
        FP36->setEnabled(true);
        texts.Set(FP36Label, &QLabel::setText, QT_TR_NOOP("High"));
    } else {
        FP36->SetValue(0);
        FP36->setEnabled(false);
        texts.Set(FP36Label, &QLabel::setText, "");
    }
    for (QComboBox* box : {FErrors, FStatus}) {
        box->setCurrentIndex(0);
        box->setEnabled(true);
    }
}

// Example: February 2024 gives 29 and February 2023 gives 28. The year and month come from
// FRTC_Value, so callers must update it first.
void TLoggerFrame::UpdateDayMaximum()
{
    const Word month = FRTC_Value.Mounth;
    // No month, or a year no calendar holds (a device's beyond the field's limits): the day has no upper limit,
    // never one of 0 that no day could be typed under.
    const Word days = month >= 1 && month <= 12 ? DaysInAMonth(FRTC_Value.Year, month) : 0;
    if (days == 0) {
        // The limit to 0 first: moving it there turns its check on again while the lower limit is set.
        FDay->SetMaxValue(0);
        FDay->SetCheckMaxValue(false);
        return;
    }
    // With 31 in the field and February 2023 chosen by the user, the limit becomes 28 and the day
    // follows. Under a hold the limit changes but 31 stays.
    FDay->SetMaxValue(days);
    FDay->SetCheckMaxValue(true);
    // A month or year the user chose takes the day into it; the device's date is shown as it holds it.
    if (!EventChangeDisabled() && FDay->Value() > days)
        FDay->SetValue(days);
}

// The dialog starts from today, not from the clock shown. Cancelling changes nothing.
void TLoggerFrame::DatumGombClick()
{
    TDateTime date = Now();
    if (!AskDate || !AskDate(GetParentForm(this), date))
        return;
    Word year, month, day;
    DecodeDate(date, year, month, day);
    // All three go into the record before any field moves, so the year's handler already sees the
    // new month. The fields are then filled from the local values, because a handler that shortens
    // the old day can rewrite the record's Day on the way.
    FRTC_Value.Year = year;
    FRTC_Value.Mounth = month;
    FRTC_Value.Day = day;
    FYear->SetValue(year);
    FMonth->SetValue(month);
    FDay->SetValue(day);
}

// Now() is read once, so hour and minute belong to the same moment. Seconds and milliseconds go
// only into the record, as no field shows them. The date is left as it is.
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
