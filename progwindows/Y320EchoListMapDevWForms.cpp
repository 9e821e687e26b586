#include "progwindows/Y320EchoListMapDevWForms.h"

#include "platform/ui/Dialogs.h"

#include <QCoreApplication>



// =========================================================================================================
// Echo diagram

TY320EchoListMapDevWForm::TY320EchoListMapDevWForm(TComponent* AOwner) : TY320EchoListMapWForm(AOwner)
{
    // The class has no meta-object (see its header): its texts name their context.
    setWindowTitle(QCoreApplication::translate("TY320EchoListMapDevWForm", "Echo Diagram"));
}

void TY320EchoListMapDevWForm::AfterConstruction()
{
    TY320EchoListMapWForm::AfterConstruction();
    // Its own ".dat" save shows; the load is offered but not shown.
    SetEnabledSelfFileSaveLoadMethods(true);
    SetVisibleSelfFileSave(true);
    SetEnabledSelfFileSave(true);
    SetEnabledSeflFileLoad(true);
    SetVisibleSelfFileLoad(false);
    SetEnabledRefreshAtFirstStart(true);
    // The device's own echo window offers its buttons (Refresh, the zoom steps, the look) under the chart.
    ShowButtonPanel(true);
    TY320EchoListMapWForm::OnWinShowEvent = [this](TObject* Sender) {
        if (IDevEchoMapWindow::OnWinShowEvent)
            IDevEchoMapWindow::OnWinShowEvent(Sender);
    };
    TY320EchoListMapWForm::OnWinClosedEvent = [this](TObject* Sender) {
        if (IDevEchoMapWindow::OnWinClosedEvent)
            IDevEchoMapWindow::OnWinClosedEvent(Sender);
    };
    OnRefreshStart = [this](TObject* Sender) {
        if (OnRefreshGombEvent)
            OnRefreshGombEvent(Sender);
    };
    OnApplyThresholdSettingsToDevice = [this](TObject* Sender) {
        if (OnApplyThresholdSettings)
            OnApplyThresholdSettings(Sender);
    };
    OnReadThresholdSettingsFromDevice = [this](TObject* Sender) {
        // Edits not sent (a point, a mask, a file loaded) are the user's work: the read replaces them only when
        // asked, in the words the programming window's diagram asks with.
        if (ThresholdSettingsUnsent && ThresholdSettingsUnsent()
            && MessageDlg(QCoreApplication::translate("TQelY320FamilyPrgWForm",
                                                      "The threshold settings have changes that were not sent to the "
                                                      "device!\r\nRead the device's threshold settings and drop the "
                                                      "changes?"),
                          mtConfirmation, mbYesNo, 0, mbNo)
                   != mrYes) {
            ShowOutcome(QCoreApplication::translate("TQelY320FamilyPrgWForm",
                                                    "The threshold settings were not read from the device.")
                            + QLatin1Char(' ')
                            + QCoreApplication::translate("THARTGenericPrgWForm", "The changes not written were kept."),
                        true);
            return;
        }
        if (OnReadThresholdSettings)
            OnReadThresholdSettings(Sender);
    };
    OnResetThresholdSettingsFromDevice = [this](TObject* Sender) {
        if (OnResetThresholdSettings)
            OnResetThresholdSettings(Sender);
    };
    ThresholdSettingsUnsent = [this] { return OnThresholdSettingsUnsent && OnThresholdSettingsUnsent(); };
    OnDropThresholdSettings = [this](TObject* Sender) {
        if (OnDropThresholdSettingsEdits)
            OnDropThresholdSettingsEdits(Sender);
    };
    OnWriteEchoInfoParamsToDevice = [this](TObject* Sender) {
        if (OnWriteEchoInfoParams)
            OnWriteEchoInfoParams(Sender);
    };
}

void TY320EchoListMapDevWForm::SetRefreshEnabled(bool Value)
{
    TY320EchoListMapWForm::SetRefreshEnabled(Value);
}

void TY320EchoListMapDevWForm::SetModalResult(Integer Value)
{
    TY320EchoListMapWForm::SetModalResult(TModalResult(Value));
}

void TY320EchoListMapDevWForm::DoClose(TCloseAction& Action)
{
    TY320EchoListMapWForm::DoClose(Action);
}

IDevEchoMapWindow* CreateY320EchoListMapDevWindow(TDev_HartGeneric* Device)
{
    return Create<TY320EchoListMapDevWForm>(Device);
}
