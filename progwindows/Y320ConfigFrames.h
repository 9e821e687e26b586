// The Basic-mode pages of the Y320 and YK320 programming windows. Every control is bound to one item of the
// window's second parameter model by parameter number and digit and reads and writes that item itself; the
// frames keep no values of their own. The window hands each frame its model and its state pictures.
//
// The application, measurement configuration (two pages) and optimisation frames are only their controls;
// the outputs frame draws the relay diagram, the flow frame the flume, the tank frame the tank shape.
#pragma once

#include "platform/ui/Forms.h"
#include "platform/ui/TranslatedTexts.h"
#include "service/ui/DevTankSiloFrm.h"

#include <memory>
#include <vector>

class QBoxLayout;
class QGroupBox;
class QLabel;
class TMyImageList;
class TMyPHComboBox;
class TMyPHComboBoxForDTM;
class TMyPHSpinEditForDTM;
class TMyBaseControlWithPHForDTM;
class TParameterHolderV3;

// What every Y320 frame shares: its bound controls, handed the model and the pictures at once.
class TY320BoundFrame : public TFrame
{
    Q_OBJECT

public:
    explicit TY320BoundFrame(TComponent* AOwner, QWidget* Parent = nullptr);

    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);
    void SetStateImageList(TMyImageList* Value);

    // The bound control of a parameter and digit (the first one when there are several), null when none.
    QWidget* ControlOf(Integer aParam, Integer aDigit) const;

    // Captions and titles are English sources (QT_TR_NOOP) in the context of the frame's class, kept so that
    // they follow a switch of the language. A stored list marks "caption=value" entries; an empty one fills
    // the combo from the item's names.
    TMyPHComboBoxForDTM* AddComboRow(QBoxLayout* aLayout, const QString& aName, Integer aParam, Integer aDigit,
                                     const char* aCaption, const QStringList& aStoredList = {}, bool aUseNames = true);
    TMyPHSpinEditForDTM* AddSpinRow(QBoxLayout* aLayout, const QString& aName, Integer aParam, Integer aDigit,
                                    const char* aCaption, Byte aDecimals = 3);
    TMyPHComboBox* AddCombo(QBoxLayout* aLayout, const QString& aName, Integer aParam, Integer aDigit,
                            const QStringList& aStoredList, bool aUseNames);
    // A group without a title when aTitle is null.
    QGroupBox* AddGroup(QBoxLayout* aLayout, const QString& aName, const char* aTitle);

    // Widens every drop-down of a row to its longest entry, so that no choice shows cut off; the entries of
    // a list taken from the item's names are known only once bound, and change with the item's limits.
    void FitComboWidths();

protected:
    void showEvent(QShowEvent* Event) override;
    // The captions take the new language and the rows widen their caption column to the longest one.
    void changeEvent(QEvent* Event) override;
    // The texts kept in the context of the frame's class (its tr() context), made on first use; a frame
    // calls it from its own constructor, when the class is already the frame's.
    TTranslatedTexts& Texts();

protected:
    struct TBoundControl
    {
        Integer Param = 0;
        Integer Digit = 0;
        QWidget* Control = nullptr;
    };
    void Remember(QWidget* aControl, Integer aParam, Integer aDigit);

    std::vector<TBoundControl> FControls;
    TParameterHolderV3* FParameterHolder = nullptr;

private:
    std::unique_ptr<TTranslatedTexts> FTexts;
};

class TApplication_Frame_Y320 : public TY320BoundFrame
{
    Q_OBJECT

public:
    // aCalcSystems: the calculation systems the window offers ("caption=value").
    TApplication_Frame_Y320(TComponent* AOwner, QWidget* Parent, const QStringList& aCalcSystems);
    TMyPHComboBox* CalcSystemPHComboBox() const { return FCalcSystem; }

private:
    TMyPHComboBox* FCalcSystem = nullptr;
};

class TMeasureConfigFrameY320 : public TY320BoundFrame
{
    Q_OBJECT

public:
    explicit TMeasureConfigFrameY320(TComponent* AOwner, QWidget* Parent = nullptr);
};

class TMeasureConfig2FrameY320 : public TY320BoundFrame
{
    Q_OBJECT

public:
    explicit TMeasureConfig2FrameY320(TComponent* AOwner, QWidget* Parent = nullptr);
};

class TMeasureOptimalizeFrameY320 : public TY320BoundFrame
{
    Q_OBJECT

public:
    explicit TMeasureOptimalizeFrameY320(TComponent* AOwner, QWidget* Parent = nullptr);
};

class TOutputsFrameY320 : public TY320BoundFrame
{
    Q_OBJECT

public:
    explicit TOutputsFrameY320(TComponent* AOwner, QWidget* Parent = nullptr);

    bool RelayBoxVisible() const;
    void SetRelayBoxVisible(bool Value);
    QGroupBox* ReleSettingsGroupBox() const { return FRelayGroup; }
    QLabel* RelayDiagramImage() const { return FRelayImage; }
    // The picture shown for the relay's mode and function (empty: none).
    QString ShownRelayPicture() const { return FShownPicture; }

    // The picture name of the relay-mode and relay-function positions (0-based) and the EN and DEN values;
    // aComparable false when the two values cannot be compared.
    static QString RelayPictureName(int aModePosition, int aFunctionPosition, double aEN, double aDEN,
                                    bool aComparable);
    void RelayModeValueValueObjChange();

private:
    QGroupBox* FRelayGroup = nullptr;
    QLabel* FRelayImage = nullptr;
    TMyPHComboBoxForDTM* FRelayMode = nullptr;
    TMyPHComboBoxForDTM* FRelayFunction = nullptr;
    TMyPHSpinEditForDTM* FEN = nullptr;
    TMyPHSpinEditForDTM* FDEN = nullptr;
    QString FShownPicture;
};

class TDevY320FlowMeasFrame : public TY320BoundFrame
{
    Q_OBJECT

public:
    TDevY320FlowMeasFrame(TComponent* AOwner, QWidget* Parent, const QStringList& aFlumes);

    TMyPHComboBoxForDTM* ParshallCsatorna() const { return FFlume; }
    QLabel* ParshaFlumeImage() const { return FImage; }
    // The caption under the picture: the chosen flume's name as the list shows it, empty without a picture.
    QLabel* FlumeNameLabel() const { return FName; }
    QString ShownFlumePicture() const { return FShownPicture; }
    // The picture name of a flume value; empty for none.
    static QString FlumePictureName(Integer aValue);
    void ParshallCsatornaMyPHComboBoxValueObjChange();

    // The windows' flume list; aMakerPrefix precedes the nine flumes of the maker.
    static QStringList FlumeList(const QString& aMakerPrefix);

protected:
    // The list's items take the new language before the frame is told: the caption follows them.
    void changeEvent(QEvent* Event) override;

private:
    void ShowFlumeName();

    TMyPHComboBoxForDTM* FFlume = nullptr;
    QLabel* FImage = nullptr;
    QLabel* FName = nullptr;
    QString FShownPicture;
};

class TLx550ProDevTankSiloFrame : public TDevTankSiloFrame
{
    Q_OBJECT

public:
    explicit TLx550ProDevTankSiloFrame(TComponent* AOwner, QWidget* Parent = nullptr);
    QString GetTartalyKepName(Integer aCode) const override;
    TMyPHComboBox* CalculationModeVMTOnOff() const { return FCalculationMode; }
    void SetParameterHolderAll(TParameterHolderV3* Value);

protected:
    // Its caption follows a switch of the language.
    void changeEvent(QEvent* Event) override;

private:
    TMyPHComboBox* FCalculationMode = nullptr;
    TTranslatedTexts FTexts{"TLx550ProDevTankSiloFrame"};
};
