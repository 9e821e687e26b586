// The data-logger frame of the LN330 and LP330 windows: logging mode, logging of errors and of status
// changes (parameter 34, digits 1 to 3), the logging parameters P35 and P36, and the device's real-time clock
// (P37 to P39).
#pragma once

#include "progwindows/ConfigFrameBases.h"

#include <functional>

class QLabel;
class QPushButton;
class TMySpinEdit;

struct TRTC_Type
{
    Word Year = 0;
    Word Mounth = 0;
    Word Day = 0;
    Word Hour = 0;
    Word Minute = 0;
    Word Sec = 0;
    Word MSec = 0;
};

class TLoggerFrame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TLoggerFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer NaplozasMod_ItemIndex() const;
    // Selects the mode and shows what it uses.
    void SetNaplozasMod_ItemIndex(Integer Value);
    Integer HibakNaplozasa_ItemIndex() const;
    void SetHibakNaplozasa_ItemIndex(Integer Value);
    Integer StatuszNaplozasa_ItemIndex() const;
    void SetStatuszNaplozasa_ItemIndex(Integer Value);
    Single P35_Value() const;
    void SetP35_Value(Single Value);
    Single P36_Value() const;
    void SetP36_Value(Single Value);
    const TRTC_Type& RTC_Value() const { return FRTC_Value; }
    // Year, month, day, hour and minute into their fields.
    void SetRTC_Value(const TRTC_Type& Value);
    // Shows the logger's controls, or only the notice that the device has no logger.
    bool LoggerBoxVisible() const;
    void SetLoggerBoxVisible(bool Value);

    // The logging mode's fields: P35 and P36 with their labels, the error and status lists.
    void UpdateLoggingModeView(Integer Mode);
    // The day field's maximum: the length of the month of RTC_Value (29 for a leap February; 0, no
    // maximum, for month 0).
    void UpdateDayMaximum();
    void DatumGombClick();
    void SetSystemTimeGombClick();

    // The date the "_" button asks for; false when the user cancels. The program's asks with a modal
    // calendar dialog.
    std::function<bool(QWidget* Parent, TDateTime& Date)> AskDate;

    QComboBox* NaplozasMod_ComboBox() const { return FMode; }
    QComboBox* HibakNaplozasa_ComboBox() const { return FErrors; }
    QComboBox* StatuszNaplozasa_ComboBox() const { return FStatus; }
    TMySpinEdit* P35_SpinEdit() const { return FP35; }
    TMySpinEdit* P36_SpinEdit() const { return FP36; }
    QLabel* P35_Label() const { return FP35Label; }
    QLabel* P36_Label() const { return FP36Label; }
    TMySpinEdit* EvSzamSpinEdit() const { return FYear; }
    TMySpinEdit* HonapSpinEdit() const { return FMonth; }
    TMySpinEdit* NapSpinEdit() const { return FDay; }
    TMySpinEdit* OraSpinEdit() const { return FHour; }
    TMySpinEdit* PercSpinEdit() const { return FMinute; }
    QLabel* NotImplementedLoggerFunkcioCaptionLabel() const { return FNotAvailable; }

private:
    QLabel* FNotAvailable = nullptr;
    QWidget* FModeBox = nullptr;
    QWidget* FPanel = nullptr;
    QWidget* FClockBox = nullptr;
    QComboBox* FMode = nullptr;
    QComboBox* FErrors = nullptr;
    QComboBox* FStatus = nullptr;
    TMySpinEdit* FP35 = nullptr;
    TMySpinEdit* FP36 = nullptr;
    QLabel* FP35Label = nullptr;
    QLabel* FP36Label = nullptr;
    TMySpinEdit* FYear = nullptr;
    TMySpinEdit* FMonth = nullptr;
    TMySpinEdit* FDay = nullptr;
    TMySpinEdit* FHour = nullptr;
    TMySpinEdit* FMinute = nullptr;
    QPushButton* FDateButton = nullptr;
    QPushButton* FSystemTimeButton = nullptr;
    TRTC_Type FRTC_Value;
};
