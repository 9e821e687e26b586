// The linearisation frames whose on/off state follows a device parameter of the second parameter model: a
// bound check box on parameter 40, digit D, tells the table mode from the value by its tests (checked for 1
// to 2, unchecked for 0, unless the window sets others), and a notice then says that the tank shape settings
// are ignored.
#pragma once

#include "service/ui/VMT_frameU.h"

class QLabel;
class TBaseParamItem;
class TMyBaseComboBox;
class TMyPHCheckBox;
class TParameterHolderV3;
class TParamItemEventLink;

class TVMTOnOff_Frame_V2 : public TVMTList_Frame
{
    Q_OBJECT

public:
    static constexpr Integer ModeParameter = 40;

    explicit TVMTOnOff_Frame_V2(TComponent* AOwner, QWidget* Parent = nullptr);

    void AfterConstruction() override;
    void BeforeDestruction() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The holder whose parameter 40 digit D the frame follows (not owned; forgotten when it goes).
    TParameterHolderV3* ParameterHolder() const { return FParameterHolder; }
    void SetParameterHolder(TParameterHolderV3* Value);
    // The values for which the table mode counts as on: the check box's checked test with both limits.
    void SetCheckedRange(double Min, double Max);

    bool MsgLabelVisible() const { return FMsgLabelVisible; }
    void SetMsgLabelVisible(bool Value) { FMsgLabelVisible = Value; }
    void SetMessageText(const QString& Text);

    // Items "caption=value"; the user's choice is written into the parameter.
    TMyBaseComboBox* CalculationModeVMTOnOff() const { return FMode; }
    TMyPHCheckBox* VMTOnStateCheckBox() const { return FOnState; }
    QWidget* Top0MsgGroupBox() const { return FMessageGroup; }

protected:
    void Retranslate() override;

private:
    void BindItem(TBaseParamItem* Item);
    // Shows the parameter's value in the calculation-mode combo.
    void RefreshFromParameter();
    void VMTOnStateCheckBoxClick();
    void ModeChosen();

    TMyBaseComboBox* FMode = nullptr;
    TMyPHCheckBox* FOnState = nullptr;
    QWidget* FMessageGroup = nullptr;
    QLabel* FMessage = nullptr;
    TParameterHolderV3* FParameterHolder = nullptr;
    TBaseParamItem* FItem = nullptr;
    TParamItemEventLink* FItemLink = nullptr;
    bool FMsgLabelVisible = true;
    bool FRefreshing = false;
    // The window set a notice of its own: a language switch leaves it.
    bool FOwnMessage = false;
    TTranslatedTexts FV2Texts{"TVMTOnOff_Frame_V2"};
};

// The parameter-bound frame with the button panel on its right. Send and Del All need the table mode on;
// Save follows the table alone.
class TVMTOnOffWithRightPanel_V2 : public TVMTOnOff_Frame_V2
{
    Q_OBJECT

public:
    explicit TVMTOnOffWithRightPanel_V2(TComponent* AOwner, QWidget* Parent = nullptr);

    QPushButton* VMT_LekerGomb() const { return FButtons.VMT_LekerGomb; }
    QPushButton* VMT_ElkuldGomb() const { return FButtons.VMT_ElkuldGomb; }
    QPushButton* VMT_DelAllGomb() const { return FButtons.VMT_DelAllGomb; }
    QPushButton* VMT_BetoltGomb() const { return FButtons.VMT_BetoltGomb; }
    QPushButton* VMT_MentesGomb() const { return FButtons.VMT_MentesGomb; }

protected:
    void EnableSendAndSaveGomb(bool Value) override;
    void EnableDelAllGomb(bool Value) override;
    void EnableGombok(bool Value) override;

private:
    TVMTButtonPanel FButtons;
};
