// The "Archive settings..." dialog of a trend window: where the archive goes (a CSV file), its date, time
// and number formats, and the mapping of the trend's series onto archive fields. The dialog owns the
// settings object the trend window's archive reads.
//
// The path, the mode and the two header check boxes take effect at once; the formats and separators are
// taken on "Ok". A format or separator field that is left with a value the checks refuse says so and keeps
// the focus.
#pragma once

#include "platform/ui/Forms.h"

#include <functional>
#include <memory>

class QLineEdit;
class TArchiveSettings;

namespace Ui {
class TArchiveSettingsForm;
}

class TArchiveSettingsForm : public TForm
{
    Q_OBJECT

public:
    explicit TArchiveSettingsForm(TComponent* AOwner, QWidget* Parent = nullptr);
    ~TArchiveSettingsForm() override;

    TArchiveSettings* Settings() const { return FSettings; }

    // Adds a mapping field with these values and its row (field name, field text) to the table.
    void AddNewMappingDataFieldItem(const QString& FieldName, const QString& FieldValue, bool Active,
                                    const QString& aSeriesName);
    // Sets the unit of the field with that name; false when the name is not in the table or the unit was
    // refused (it holds the list separator).
    bool UpdateMappingDataFieldItemMeasureUnitByFieldName(const QString& FieldName, const QString& NewMeasureUnit);

    // The check run when the user leaves a format or separator field: on a refused value the message
    // "Format error! ..." and the focus back to the field. True when the value is acceptable.
    bool CheckFieldOnExit(QLineEdit* Field);
    // "Browse...": the save dialog for the archive file.
    void BrowseExecute();
    // Fills the controls from the settings (done on every show).
    void FillFromSettings();
    // How the mapping table shows a field's name and text to the user (the file keeps them as its header
    // writes them); none: as they stand.
    void SetShownName(std::function<QString(const QString&)> Value);

protected:
    void DoShow() override;
    // The mapping table's rows in the language chosen.
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void SaveToChanged(int Index);
    void OkClick();
    bool FieldValueIsOk(QLineEdit* Field) const;
    QLineEdit* NextField(QLineEdit* Field) const;

    std::unique_ptr<Ui::TArchiveSettingsForm> ui;
    TArchiveSettings* FSettings = nullptr;
    // The mapping table's rows shown again, by the names the fields keep.
    void ShowMappingRows();

    bool FCheckingField = false;
    std::function<QString(const QString&)> FShownName;
};
