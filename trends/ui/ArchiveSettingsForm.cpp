/*
 * Keeps the dialog's controls and one TArchiveSettings object in step. FillFromSettings copies the
 * object into the controls at construction and before each show. The other way, the mode, the two
 * header check boxes and a browsed path are written at once, while a typed path, the formats and
 * the separators wait for OkClick. An event filter on the four format and separator edits checks a
 * value when its field is left and turns Enter into a step to the next field. The mapping table
 * keeps stored names in Qt::UserRole and derives the visible text from them, so lookups do not
 * depend on what is displayed.
 */
#include "trends/ui/ArchiveSettingsForm.h"

#include "ui_ArchiveSettingsForm.h"

#include "platform/FileUtils.h"
#include "trends/ArchiveSettings.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// Descriptions and patterns alternate between the bars; FilterPattern counts on this layout.
const char* const CsvFilter = "CSV file|*.csv|All files|*.*";

// The pattern of the filter at the 1-based index ("*.csv"), empty when there is none.
QString FilterPattern(const QString& Filter, int Index)
{
    const QStringList parts = Filter.split(QLatin1Char('|'));
    // Filter 1 has its pattern at position 1 ("*.csv"), filter 2 at position 3 ("*.*"). Index 0
    // would give -1, so the return tests Index before it reads the list.
    const int at = 2 * (Index - 1) + 1;
    return Index >= 1 && at < parts.size() ? parts.at(at) : QString();
}

} // namespace

TArchiveSettingsForm::TArchiveSettingsForm(TComponent* AOwner, QWidget* Parent)
    : TForm(AOwner, Parent), ui(std::make_unique<Ui::TArchiveSettingsForm>())
{
    ui->setupUi(this);
    SetPosition(poOwnerFormCenter);
    SetCancelButton(ui->CancelButton);
    SetButtonModalResult(ui->CancelButton, mrCancel);
    // Created before the connections and the first fill below, because the handlers and
    // FillFromSettings all use it.
    FSettings = Create<TArchiveSettings>(this);
    FSettings->SetFileSaveMode(sfMode_CSV);

    for (QLineEdit* field :
         {ui->DateFormatEdit, ui->TimeFormatEdit, ui->DecimalSeparatorEdit, ui->ListItemSeparatorEdit})
        field->installEventFilter(this);
    ui->MappingTable->horizontalHeader()->setStretchLastSection(true);

    QObject::connect(ui->SaveToComboBox, &QComboBox::currentIndexChanged, this,
                     [this](int index) { SaveToChanged(index); });
    QObject::connect(ui->BrowseButton, &QPushButton::clicked, this, [this] { BrowseExecute(); });
    QObject::connect(ui->OkButton, &QPushButton::clicked, this, [this] { OkClick(); });
    // toggled also fires when FillFromSettings sets the box; the value written back is then the
    // one just read from the settings.
    QObject::connect(ui->IncludeHeaderCheckBox, &QCheckBox::toggled, this, [this](bool on) {
        FSettings->SetIncludeDateFieldHeader(on);
        ui->AttachUnitCheckBox->setEnabled(on);
    });
    QObject::connect(ui->AttachUnitCheckBox, &QCheckBox::toggled, this,
                     [this](bool on) { FSettings->SetAttachUnitToDataFieldHeader(on); });
    FillFromSettings();
}

// The edits are child widgets and outlive this body, so they can still raise events while the
// dialog is torn down. With the filter removed, none of them reaches the dialog once ui is gone.
TArchiveSettingsForm::~TArchiveSettingsForm()
{
    for (QLineEdit* field :
         {ui->DateFormatEdit, ui->TimeFormatEdit, ui->DecimalSeparatorEdit, ui->ListItemSeparatorEdit})
        field->removeEventFilter(this);
}

// Adds the map entry and the table row together; UpdateMappingDataFieldItemMeasureUnitByFieldName
// needs both to find a field.
void TArchiveSettingsForm::AddNewMappingDataFieldItem(const QString& FieldName, const QString& FieldValue, bool Active,
                                                      const QString& aSeriesName)
{
    TMappingDataFieldsItem* item = FSettings->DataFieldsMap()->AddItem();
    item->SetFieldName(FieldName);
    item->SetFieldValue(FieldValue);
    item->SetActive(Active);
    item->SetSeriesName(aSeriesName);
    const int row = ui->MappingTable->rowCount();
    ui->MappingTable->insertRow(row);
    for (int column = 0; column < 2; ++column) {
        // The cell keeps the name the file writes; it shows it as the user reads it.
        auto* cell = new QTableWidgetItem;
        // The second column takes the value read back from the item, not the argument, so the row
        // shows what the item really holds.
        cell->setData(Qt::UserRole, column == 0 ? FieldName : item->FieldValue());
        ui->MappingTable->setItem(row, column, cell);
    }
    ShowMappingRows();
}

void TArchiveSettingsForm::SetShownName(std::function<QString(const QString&)> Value)
{
    FShownName = std::move(Value);
    ShowMappingRows();
}

// The text is rebuilt from the stored name and not from the text on display, so repeated calls or
// a change of language do not convert an already converted name.
void TArchiveSettingsForm::ShowMappingRows()
{
    for (int row = 0; row < ui->MappingTable->rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (QTableWidgetItem* cell = ui->MappingTable->item(row, column)) {
                const QString kept = cell->data(Qt::UserRole).toString();
                cell->setText(FShownName ? FShownName(kept) : kept);
            }
}

void TArchiveSettingsForm::changeEvent(QEvent* Event)
{
    TForm::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        ShowMappingRows();
}

// The first row with the name settles the answer. The result is also false when the map has no
// such item.
bool TArchiveSettingsForm::UpdateMappingDataFieldItemMeasureUnitByFieldName(const QString& FieldName,
                                                                            const QString& NewMeasureUnit)
{
    for (int row = 0; row < ui->MappingTable->rowCount(); ++row) {
        const QTableWidgetItem* cell = ui->MappingTable->item(row, 0);
        if (!cell || cell->data(Qt::UserRole).toString() != FieldName)
            continue;
        TMappingDataFieldsItem* item = FSettings->DataFieldsMap()->GetItemByFieldName(FieldName);
        return item && item->SetMeasureUnit(NewMeasureUnit);
    }
    return false;
}

void TArchiveSettingsForm::FillFromSettings()
{
    const TCSV_FileSettings* csv = FSettings->CSV_FileSettings();
    // Without the blocker a new index would run SaveToChanged, and -1 would write sfMode_none_def
    // into the settings being read here.
    const QSignalBlocker blockCombo(ui->SaveToComboBox);
    // The entry of a mode is its position + 1.
    const int entry = FSettings->FileSaveMode() == sfMode_CSV ? 0 : -1;
    ui->SaveToComboBox->setCurrentIndex(entry);
    // The blocked signal does not switch the page, so it is set here.
    ui->PageControl->setCurrentWidget(entry == 0 ? ui->CSVPage : ui->EmptyPage);
    ui->FilePathEdit->setText(csv->FilePath());
    ui->DateFormatEdit->setText(csv->DateFormat());
    ui->TimeFormatEdit->setText(csv->TimeFormat());
    ui->DecimalSeparatorEdit->setText(QString(csv->DecimalSeparator()));
    ui->ListItemSeparatorEdit->setText(QString(csv->ListItemSeparator()));
    ui->IncludeHeaderCheckBox->setChecked(FSettings->IncludeDateFieldHeader());
    // The stored wish, not the combined reading: it comes back when the header is switched on again.
    ui->AttachUnitCheckBox->setChecked(FSettings->IncludeDateFieldHeader() ? FSettings->AttachUnitToDataFieldHeader()
                                                                           : ui->AttachUnitCheckBox->isChecked());
    // toggled stays silent when the header box already had its value, so the enabled state is set
    // here too.
    ui->AttachUnitCheckBox->setEnabled(FSettings->IncludeDateFieldHeader());
}

// Refilling before the form appears drops format, separator and path text left over from a
// cancelled round.
void TArchiveSettingsForm::DoShow()
{
    FillFromSettings();
    TForm::DoShow();
}

// Index is the position in the combo box. Anything but 0, including -1 for no selection, means the
// empty page and no file mode.
void TArchiveSettingsForm::SaveToChanged(int Index)
{
    if (Index == 0) {
        ui->PageControl->setCurrentWidget(ui->CSVPage);
        FSettings->SetFileSaveMode(sfMode_CSV);
    } else {
        ui->PageControl->setCurrentWidget(ui->EmptyPage);
        FSettings->SetFileSaveMode(sfMode_none_def);
    }
}

void TArchiveSettingsForm::BrowseExecute()
{
    TFileDialogRequest request;
    request.Kind = fdkSave;
    request.Title = tr("Choose the archive file...");
    request.Filter = QString::fromLatin1(CsvFilter);
    request.DefaultExt = QStringLiteral("csv");
    request.FileName = FSettings->CSV_FileSettings()->FilePath();
    request.InitialDir = ExtractFilePath(request.FileName);
    if (!DialogService().FileDialog(request))
        return;
    QString name = request.FileName;
    const QString pattern = FilterPattern(request.Filter, request.FilterIndex);
    // With the first filter "log.txt" becomes "log.csv", since mid(1) turns "*.csv" into ".csv".
    // The "*.*" filter and the name of an existing directory leave the name as chosen.
    if (!DirectoryExists(name) && !pattern.isEmpty() && pattern != QStringLiteral("*.*"))
        name = ChangeFileExt(name, pattern.mid(1));
    FSettings->CSV_FileSettings()->SetFilePath(name);
    ui->FilePathEdit->setText(name);
}

bool TArchiveSettingsForm::FieldValueIsOk(QLineEdit* Field) const
{
    const TCSV_FileSettings* csv = FSettings->CSV_FileSettings();
    const QString text = Field->text();
    if (Field == ui->DateFormatEdit)
        return csv->CheckDateFormatIsOk(text);
    if (Field == ui->TimeFormatEdit)
        return csv->CheckTimeFormatIsOk(text);
    // A separator is one character, checked against the other separator as it stands in its field.
    const auto single = [](const QLineEdit* edit) { return edit->text().size() == 1 ? edit->text().at(0) : QChar(); };
    // single gives a null character unless the field holds exactly one, so an empty field and "ab"
    // both count as no separator.
    const QChar decimal = single(ui->DecimalSeparatorEdit);
    const QChar list = single(ui->ListItemSeparatorEdit);
    // If the other field has no single character, the stored separator stands in for it, so a bad
    // neighbour does not by itself get this field refused.
    if (Field == ui->DecimalSeparatorEdit)
        return !decimal.isNull()
               && csv->CheckSeparatorPairIsOk(decimal, list.isNull() ? csv->ListItemSeparator() : list);
    if (Field == ui->ListItemSeparatorEdit)
        return !list.isNull()
               && csv->CheckSeparatorPairIsOk(decimal.isNull() ? csv->DecimalSeparator() : decimal, list);
    return true;
}

// While the message is open FCheckingField makes a nested call answer true without looking at the
// value.
bool TArchiveSettingsForm::CheckFieldOnExit(QLineEdit* Field)
{
    if (FCheckingField || FieldValueIsOk(Field))
        return true;
    // The message box takes the focus away again: no second check while this one runs.
    FCheckingField = true;
    MessageDlg(tr("Format error! Please check the entered values and correct it!"), mtError, {mbOK});
    FCheckingField = false;
    Field->setFocus();
    return false;
}

// The Enter order is date, time, decimal separator, list separator; null after the last one sends
// eventFilter on to the Ok button.
QLineEdit* TArchiveSettingsForm::NextField(QLineEdit* Field) const
{
    if (Field == ui->DateFormatEdit)
        return ui->TimeFormatEdit;
    if (Field == ui->TimeFormatEdit)
        return ui->DecimalSeparatorEdit;
    if (Field == ui->DecimalSeparatorEdit)
        return ui->ListItemSeparatorEdit;
    return nullptr;
}

bool TArchiveSettingsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    auto* field = qobject_cast<QLineEdit*>(Watched);
    if (field && Event->type() == QEvent::FocusOut) {
        // Cancel needs no valid values; another window taking the focus (a message box, another program)
        // does not mean the field was left.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        // focusWidget already names the widget gaining the focus at this point, which is how a
        // move to Cancel is recognised.
        if (QApplication::focusWidget() != ui->CancelButton && reason != Qt::PopupFocusReason
            && reason != Qt::ActiveWindowFocusReason)
            CheckFieldOnExit(field);
    } else if (field && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QLineEdit* next = NextField(field))
                next->setFocus(Qt::TabFocusReason);
            else
                ui->OkButton->setFocus(Qt::TabFocusReason);
            // Returning true swallows the Enter, so it cannot also press a button. The focus
            // change above still raises FocusOut, so the field being left is checked.
            return true;
        }
    }
    return TForm::eventFilter(Watched, Event);
}

void TArchiveSettingsForm::OkClick()
{
    TCSV_FileSettings* csv = FSettings->CSV_FileSettings();
    csv->SetFilePath(ui->FilePathEdit->text());
    // Each setter keeps the old value of anything its check refuses.
    csv->SetDateFormat(ui->DateFormatEdit->text());
    csv->SetTimeFormat(ui->TimeFormatEdit->text());
    const QString decimal = ui->DecimalSeparatorEdit->text();
    const QString list = ui->ListItemSeparatorEdit->text();
    // An entry that is not exactly one character falls back to the stored separator, so the pair
    // below is complete in either case.
    const QChar newDecimal = decimal.size() == 1 ? decimal.at(0) : csv->DecimalSeparator();
    const QChar newList = list.size() == 1 ? list.at(0) : csv->ListItemSeparator();
    // Together first (a swap of the two passes only so), else each on its own.
    if (!csv->SetSeparators(newDecimal, newList)) {
        // With the pair refused, one of the two may still be taken. The decimal separator goes
        // first, so the list separator is judged with the outcome of that step in place.
        csv->SetDecimalSeparator(newDecimal);
        csv->SetListItemSeparator(newList);
    }
    SetModalResult(mrOk);
}
