// The TM450's parameter editor: the stand-alone editor with the device's level/volume table carried in
// parameter files as the hidden parameters 200 to 239 (pair k: input 200 + 2k, output 201 + 2k) beside
// parameter 21, the number of pairs. Loading checks every value with the TM450's rules, the pair count
// among them, and refuses a file that fails instead of showing itself to correct it; a TM450 file of either
// manufacturer code loads into either; downloading reads the device's status first, offers to unlock a
// write-protected device, and writes settings and table with the TM450 driver's own batches.
#pragma once

#include <vector>

#include "progwindows/DeviceParameterEditorForms.h"

class TDevQelTM450ParameterEditorForm : public TDeviceParameterEditorForm
{
    Q_OBJECT

public:
    TDevQelTM450ParameterEditorForm(TComponent* AOwner, TDev_HartGeneric* ADevice, QWidget* Parent = nullptr);

    void AfterConstruction() override;

    void NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                    TRetryErrorMode& RetryReSendMode) override;
    void NetworkOneDeviceCMDEnd(bool EndError) override;
    void ReadCheckedParametersFromDevice() override;
    void WriteCheckedParametersToDevice() override;
    // The base's quick load; a clean load then rebuilds the driver's table from the file's table values.
    Integer LoadFromFile(bool aDownloadModeOn, const QString& aFileName) override;
    // Saves the used, writable parameters of the normal, information and hidden classes, the table as the
    // parameters 200 onwards; 1 when the file was saved.
    Integer SaveToFile(const QString& aFileName) override;

    // The table of the device's driver from the parameters 200 onwards of the form's list: parameter 21's
    // count of pairs (at most 20). False, with an empty table, when parameter 21 is not above 0.
    bool LoadVolumeTableFromPseudoParameters();

    // The checks of a loaded list against the device's, after the load and before "Apply".
    void CustomParameterMatchingAfterLoad(TParameterHolder* Device, TParameterHolder* Loaded, bool& ParametersOK);
    void CustomParameterMatchingBeforeApply(TParameterHolder* Device, TParameterHolder* Loaded, bool& ParametersOK);
    // The parameters of the last file loaded that the device holds read-only: left out of the load, to be named.
    const std::vector<Integer>& LeftOutReadOnly() const { return FLeftOutReadOnly; }

protected:
    void LoadedDeviceInfoMismatch(TDeviceIdentData* Selected, TDeviceIdentData* Loaded, bool& LoadingContinue) override;
    void LoadingDeviceInfoMatching(TDeviceIdentData* Selected, TDeviceIdentData* Loaded, bool& DevicesIsMatch) override;

private:
    THART_QelTM450* TM450Driver() const;
    void EndCheckParametersMatching(bool SuccessedOK);
    // The polling address of a file moves the device only when the user says so: an address equal to the
    // device's, one the device cannot take and one the user refuses are not loaded (the rest of the file is).
    void ConfirmPollingAddressOfFile(TParameterItems* Loaded);
    // Marks the used, ticked, writable parameters for the transfer; how many.
    int MarkTickedForTransfer();
    // Writes the marked parameters (and the table) with the TM450 write batch.
    void StartTM450Write(THART_QelTM450* aDriver);

    // A file value the check refused, in a line of the warning: the parameter, the file's value and why.
    void RefuseFileValue(const TParameterItem* Loaded, const TParameterItem* Device, Integer Status);
    // The file's values with the device's where the file has none, held to the window's own check (the one its
    // "Send" runs): the 20 mA assignment within the 4 mA assignment and the tank height (the table's last output
    // in the volume modes), the lengths within each other. Refuses the value that breaks it, with the limit in
    // the unit the window shows. Deferred: values the list's fixed limits refused, which this check judges
    // instead (refused as before where it cannot).
    bool CheckFileValuesAsTheWindow(TParameterItems* Loaded, const TParameterItems* Device,
                                    const std::vector<TParameterItem*>& Deferred, Integer PairCount,
                                    Integer TableValues);
    // A value with the unit the window shows it in: a length or an assignment of the current output.
    QString WithUnit(Integer Number, Single Value) const;

    std::function<void(TObject*, bool)> FBaseEndCheck;
    // The lines of the values the last check of a file refused.
    QStringList FRefusedFileValues;
    std::vector<Integer> FLeftOutReadOnly;
    // The units of the file's lengths and current-output assignments (its unit settings, else the device's).
    QString FLengthUnit;
    QString FAssignmentUnit;
};
