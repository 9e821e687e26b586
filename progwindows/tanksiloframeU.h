// The frames of volume, open-channel flow and data-logger settings of the level transmitters' windows:
// - TTankSiloAlakFrame: the tank or silo shape (P40 digits 1 and 2) and its dimensions P41 to P45;
// - TAramlasMeresFrame: the flow method (the two low digits of P40) and its parameters P41, P42 and P46;
// - TLoggerFrame: the logging modes (P34 digits 1 to 3), P35, P36 and the device clock (P37 to P39).
// P40 carries the tank shape in the volume modes and the flow method in the flow mode; the window enables
// the page that fits the measuring mode.
#pragma once

#include "progwindows/ConfigFrameBases.h"

#include <functional>

class QLabel;
class QPushButton;
class TMySpinEdit;

class TTankSiloAlakFrame : public TConfigFrame
{
    Q_OBJECT

public:
    explicit TTankSiloAlakFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer CalcSystemType() const { return FMertekEgysegRendszerTyp; }
    void SetCalcSystemType(Integer Value);
    const QString& Mertekegyseg() const { return FMertekegysegStr; }
    // Into the five unit labels.
    void SetMertekegyseg(const QString& Value);
    Integer TartalyAlak_ItemIndex() const;
    // Selects the shape and shows what it offers.
    void SetTartalyAlak_ItemIndex(Integer Value);
    Integer TartalyAlak_b_ItemIndex() const;
    void SetTartalyAlak_b_ItemIndex(Integer Value);
    Single TartalySiloMeret(int Param) const;
    // Param 41 to 45.
    void SetTartalySiloMeret(int Param, Single Value);

    // "b" enabled and set to 0 for shapes 0 and 3, else cleared and disabled; the dimensions each shape
    // uses enabled; the shape's picture.
    void UpdateShapeView(Integer Shape);
    void TartalyAlak_ComboboxChange();
    void TartalyAlak_b_ComboboxChange();

    QComboBox* TartalyAlak_Combobox() const { return FShape; }
    QComboBox* TartalyAlak_b_Combobox() const { return FB; }
    TMySpinEdit* Dimension(int Param) const { return FDims[Param - 41]; }
    QLabel* TartalyImage() const { return FImage; }

protected:
    virtual void CalcSystemTypeChanged() {}
    virtual void MertekegysegChanged();

private:
    QComboBox* FShape = nullptr;
    QComboBox* FB = nullptr;
    TMySpinEdit* FDims[5] = {};
    QLabel* FUnits[5] = {};
    QLabel* FImage = nullptr;
    Integer FMertekEgysegRendszerTyp = 0;
    QString FMertekegysegStr = QStringLiteral("m");
};

class TAramlasMeresFrame : public TConfigFrame
{
    Q_OBJECT

public:
    static constexpr int MethodCount = 22;

    explicit TAramlasMeresFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    Integer CalcSystemType() const { return FMertekEgysegRendszerTyp; }
    void SetCalcSystemType(Integer Value);
    const QString& Mertekegyseg() const { return FMertekegysegStr; }
    // Into the P46 unit label.
    void SetMertekegyseg(const QString& Value);
    Integer AramlasMeresModszerei_ItemIndex() const;
    void SetAramlasMeresModszerei_ItemIndex(Integer Value);
    Single P41_Value() const;
    void SetP41_Value(Single Value);
    Single P42_Value() const;
    void SetP42_Value(Single Value);
    Single P46_Value() const;
    void SetP46_Value(Single Value);

    // P41 and P42 enabled as the method uses them; the method's picture.
    void UpdateMethodView(Integer Method);
    void AramlasMeresModszerei_ComboboxChange();

    QComboBox* AramlasMeresModszerei_Combobox() const { return FMethod; }
    TMySpinEdit* P41_SpinEdit() const { return FP41; }
    TMySpinEdit* P42_SpinEdit() const { return FP42; }
    TMySpinEdit* P46_SpinEdit() const { return FP46; }
    QLabel* PharshallCsatornaKepekImage() const { return FImage; }

protected:
    virtual void CalcSystemTypeChanged() {}

private:
    QComboBox* FMethod = nullptr;
    TMySpinEdit* FP41 = nullptr;
    TMySpinEdit* FP42 = nullptr;
    TMySpinEdit* FP46 = nullptr;
    QLabel* FP46Unit = nullptr;
    QLabel* FImage = nullptr;
    Integer FMertekEgysegRendszerTyp = 0;
    QString FMertekegysegStr = QStringLiteral("m");
};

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
