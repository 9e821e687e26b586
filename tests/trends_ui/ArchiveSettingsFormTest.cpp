// The archive settings dialog: mapping rows, the file choice, the format checks on leaving a field, and
// what "Ok" stores.
#include "trends/ui/ArchiveSettingsForm.h"

#include "support/ScriptedDialogs.h"
#include "trends/ArchiveSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dialog's controls, by their names in the form.
struct TControls
{
    // Looks each control up by class and object name together, so one that was renamed or changed
    // class comes back null. EXPECT records this and goes on, so one run lists all the missing
    // controls, but the null pointer stays in the member for the tests to meet.
    explicit TControls(QWidget* Form)
    {
        // The member passed in decides the class for findChild. decltype(*control) is a reference
        // type, so the reference has to be stripped before a pointer can be formed from it.
        const auto find = [Form](auto*& control, const char* name) {
            control = Form->findChild<std::remove_reference_t<decltype(*control)>*>(QString::fromLatin1(name));
            EXPECT_NE(control, nullptr) << name;
        };
        find(SaveToComboBox, "SaveToComboBox");
        find(PageControl, "PageControl");
        find(CSVPage, "CSVPage");
        find(EmptyPage, "EmptyPage");
        find(FilePathEdit, "FilePathEdit");
        find(DateFormatEdit, "DateFormatEdit");
        find(TimeFormatEdit, "TimeFormatEdit");
        find(DecimalSeparatorEdit, "DecimalSeparatorEdit");
        find(ListItemSeparatorEdit, "ListItemSeparatorEdit");
        find(MappingTable, "MappingTable");
        find(IncludeHeaderCheckBox, "IncludeHeaderCheckBox");
        find(AttachUnitCheckBox, "AttachUnitCheckBox");
        find(OkButton, "OkButton");
        find(CancelButton, "CancelButton");
    }
    QComboBox* SaveToComboBox = nullptr;
    QStackedWidget* PageControl = nullptr;
    QWidget* CSVPage = nullptr;
    QWidget* EmptyPage = nullptr;
    QLineEdit* FilePathEdit = nullptr;
    QLineEdit* DateFormatEdit = nullptr;
    QLineEdit* TimeFormatEdit = nullptr;
    QLineEdit* DecimalSeparatorEdit = nullptr;
    QLineEdit* ListItemSeparatorEdit = nullptr;
    QTableWidget* MappingTable = nullptr;
    QCheckBox* IncludeHeaderCheckBox = nullptr;
    QCheckBox* AttachUnitCheckBox = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Compared in full with the text the dialog shows, so rewording it in the form means rewording it
// here.
const QString FormatError = QStringLiteral("Format error! Please check the entered values and correct it!");

class ArchiveSettingsFormTest : public ::testing::Test
{
protected:
    // A fatal failure in here keeps the test body from running, so the tests can count on the two
    // rows and on the "," and ";" separators.
    void SetUp() override
    {
        Form = CreateOwned<TArchiveSettingsForm>(nullptr);
        ui = std::make_unique<TControls>(Form.get());
        TCSV_FileSettings* csv = Form->Settings()->CSV_FileSettings();
        csv->SetDateFormat(QStringLiteral("yyyy.mm.dd"));
        csv->SetTimeFormat(QStringLiteral("h:mm:ss"));
        ASSERT_TRUE(csv->SetSeparators(QLatin1Char(','), QLatin1Char(';')));
        Form->AddNewMappingDataFieldItem(QStringLiteral("PV"), QStringLiteral("PV"), true, QStringLiteral("Series_PV"));
        Form->AddNewMappingDataFieldItem(QStringLiteral("Current"), QStringLiteral("Current"), true,
                                         QStringLiteral("Series_Current"));
        // The formats were set on the settings object directly, so the fields are loaded from it
        // here. Most of the tests never show the form and would not get them filled by a show.
        Form->FillFromSettings();
    }

    TCSV_FileSettings* Csv() const { return Form->Settings()->CSV_FileSettings(); }

    // Members are destroyed from last to first: the bare control pointers, then the form, then the
    // scripted dialogs, which therefore stay in place until the form is gone. Keep this order.
    TScriptedDialogs Dialogs;
    TOwnedPtr<TArchiveSettingsForm> Form;
    std::unique_ptr<TControls> ui;
};

TEST_F(ArchiveSettingsFormTest, MappingRowsAndUnits)
{
    // Fatal, because the cells of row 1 are dereferenced next.
    ASSERT_EQ(ui->MappingTable->rowCount(), 2);
    EXPECT_EQ(ui->MappingTable->item(1, 0)->text(), QStringLiteral("Current"));
    EXPECT_EQ(ui->MappingTable->item(1, 1)->text(), QStringLiteral("Current"));
    TDataFieldsMapping* mapping = Form->Settings()->DataFieldsMap();
    EXPECT_EQ(mapping->GetItem(1)->SeriesName(), QStringLiteral("Series_Current"));
    // GetItem counts from 0 while IndexID does not: the second row is item 1 and has the ID 2.
    EXPECT_EQ(mapping->GetItem(1)->IndexID(), 2);

    EXPECT_TRUE(
        Form->UpdateMappingDataFieldItemMeasureUnitByFieldName(QStringLiteral("Current"), QStringLiteral("mA")));
    EXPECT_EQ(mapping->GetItem(1)->MeasureUnit(), QStringLiteral("mA"));
    // Two different refusals: "SV" is not among the mapped fields, and "a;b" holds the list
    // separator set in SetUp. The refused unit must leave PV's unit empty, not partly stored.
    EXPECT_FALSE(Form->UpdateMappingDataFieldItemMeasureUnitByFieldName(QStringLiteral("SV"), QStringLiteral("m")));
    EXPECT_FALSE(Form->UpdateMappingDataFieldItemMeasureUnitByFieldName(QStringLiteral("PV"), QStringLiteral("a;b")));
    EXPECT_EQ(mapping->GetItem(0)->MeasureUnit(), QString());
}

TEST_F(ArchiveSettingsFormTest, ModeAndHeaderSwitchesTakeEffectAtOnce)
{
    EXPECT_EQ(Form->Settings()->FileSaveMode(), sfMode_CSV);
    EXPECT_EQ(ui->PageControl->currentWidget(), ui->CSVPage);
    // Index -1 is how a Qt combo box says that nothing is selected. It must map to a mode of its
    // own and to the empty page, and index 0 must bring CSV back.
    ui->SaveToComboBox->setCurrentIndex(-1);
    EXPECT_EQ(Form->Settings()->FileSaveMode(), sfMode_none_def);
    EXPECT_EQ(ui->PageControl->currentWidget(), ui->EmptyPage);
    ui->SaveToComboBox->setCurrentIndex(0);
    EXPECT_EQ(Form->Settings()->FileSaveMode(), sfMode_CSV);

    // Switching the header off takes the unit option with it: the setting reads false and its box
    // is disabled. Switching it on again enables the box, which then works by itself.
    ui->IncludeHeaderCheckBox->setChecked(false);
    EXPECT_FALSE(Form->Settings()->IncludeDateFieldHeader());
    EXPECT_FALSE(Form->Settings()->AttachUnitToDataFieldHeader());
    EXPECT_FALSE(ui->AttachUnitCheckBox->isEnabled());
    ui->IncludeHeaderCheckBox->setChecked(true);
    EXPECT_TRUE(ui->AttachUnitCheckBox->isEnabled());
    ui->AttachUnitCheckBox->setChecked(false);
    EXPECT_FALSE(Form->Settings()->AttachUnitToDataFieldHeader());
}

TEST_F(ArchiveSettingsFormTest, BrowseGivesTheNameTheChosenFiltersExtension)
{
    // The filter index counts from 1, so 1 is "*.csv" and 2 is "*.*". With filter 1 the extension
    // is replaced, not appended: trend.txt becomes trend.csv.
    Dialogs.AnswerFile(QStringLiteral("/tmp/trend.txt"), 1);
    Form->BrowseExecute();
    EXPECT_EQ(Form->Settings()->FilePath(), QStringLiteral("/tmp/trend.csv"));
    EXPECT_EQ(ui->FilePathEdit->text(), QStringLiteral("/tmp/trend.csv"));
    ASSERT_EQ(Dialogs.Shown().size(), 1u);
    EXPECT_EQ(Dialogs.Shown()[0].Kind, sdkSaveFile);
    EXPECT_EQ(Dialogs.Shown()[0].Filter, QStringLiteral("CSV file|*.csv|All files|*.*"));
    EXPECT_EQ(Dialogs.Shown()[0].DefaultExt, QStringLiteral("csv"));

    Dialogs.AnswerFile(QStringLiteral("/tmp/trend.txt"), 2); // "*.*": as chosen
    Form->BrowseExecute();
    EXPECT_EQ(Form->Settings()->FilePath(), QStringLiteral("/tmp/trend.txt"));
    // The second dialog opens on the path stored by the first. Shown() keeps growing, so the
    // second dialog is entry 1.
    EXPECT_EQ(Dialogs.Shown()[1].FileName, QStringLiteral("/tmp/trend.csv"));

    // A cancelled choice must leave the path from the previous round, not clear it.
    Dialogs.CancelFile();
    Form->BrowseExecute();
    EXPECT_EQ(Form->Settings()->FilePath(), QStringLiteral("/tmp/trend.txt"));
}

TEST_F(ArchiveSettingsFormTest, LeavingAFieldWithARefusedValue)
{
    // One field, the text typed into it, and whether leaving the field accepts that text.
    struct TCase
    {
        QLineEdit* Field;
        const char* Text;
        bool Ok;
    };
    const TCase cases[] = {
        {ui->DateFormatEdit, "dd/mm/yyyy", true},
        {ui->DateFormatEdit, "yyyy.xx", false},
        {ui->DateFormatEdit, "", false},
        {ui->TimeFormatEdit, "hh:nn", false},
        {ui->TimeFormatEdit, "h:mm:ss AMPM", true},
        {ui->DecimalSeparatorEdit, ".", true},
        {ui->DecimalSeparatorEdit, ";", false}, // the list separator
        {ui->DecimalSeparatorEdit, "", false},
        {ui->ListItemSeparatorEdit, "x", false},
        {ui->ListItemSeparatorEdit, ",", false}, // the decimal separator
        {ui->ListItemSeparatorEdit, ":", true},
    };
    // All four fields are reset for each case because the separators are judged against each
    // other. Without the reset, the "." accepted in one case would still be there when "," is
    // tried as the list separator, and the expected clash would not arise.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        ui->DateFormatEdit->setText(QStringLiteral("yyyy.mm.dd"));
        ui->TimeFormatEdit->setText(QStringLiteral("h:mm:ss"));
        ui->DecimalSeparatorEdit->setText(QStringLiteral(","));
        ui->ListItemSeparatorEdit->setText(QStringLiteral(";"));
        c.Field->setText(QString::fromLatin1(c.Text));
        // Drops the messages of the case before, so the comparison below sees this case alone.
        Dialogs.Clear();
        // As the window system reports the focus leaving the field.
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent delivers directly and returns when the handler is done, so no shown window or
        // real focus is needed and the message can be checked at once.
        QCoreApplication::sendEvent(c.Field, &leave);
        // The whole list is compared: a refused value must give exactly one message, an accepted
        // one none.
        EXPECT_EQ(Dialogs.MessageTexts(), c.Ok ? QStringList() : QStringList{FormatError});
        EXPECT_EQ(Form->CheckFieldOnExit(c.Field), c.Ok);
    }
    // A list separator that a field's unit holds is refused too.
    Form->UpdateMappingDataFieldItemMeasureUnitByFieldName(QStringLiteral("PV"), QStringLiteral("m/s"));
    ui->DecimalSeparatorEdit->setText(QStringLiteral(","));
    // "/" does not clash with the decimal "," but it is part of the unit "m/s" just given to PV.
    ui->ListItemSeparatorEdit->setText(QStringLiteral("/"));
    EXPECT_FALSE(Form->CheckFieldOnExit(ui->ListItemSeparatorEdit));
}

TEST_F(ArchiveSettingsFormTest, OkStoresTheFormatsAndKeepsWhatIsRefused)
{
    // The script runs while ShowModal is active. It returns mrNone so that the result comes from
    // the button it clicked.
    Dialogs.AnswerModal([this](TCustomForm*) {
        ui->DateFormatEdit->setText(QStringLiteral("dd/mm/yyyy"));
        ui->TimeFormatEdit->setText(QStringLiteral("bad"));
        // Each new separator equals the other one's stored value, so checking them one at a time
        // against the settings would refuse the swap. They have to be judged and stored as a pair.
        ui->DecimalSeparatorEdit->setText(QStringLiteral(";")); // a swap of the two separators
        ui->ListItemSeparatorEdit->setText(QStringLiteral(","));
        ui->OkButton->click();
        return mrNone;
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(Csv()->DateFormat(), QStringLiteral("dd/mm/yyyy"));
    // "bad" is refused by itself: the old time format stays while the date format and the
    // separators are stored, and the dialog still closes with mrOk.
    EXPECT_EQ(Csv()->TimeFormat(), QStringLiteral("h:mm:ss"));
    EXPECT_EQ(Csv()->DecimalSeparator(), QLatin1Char(';'));
    EXPECT_EQ(Csv()->ListItemSeparator(), QLatin1Char(','));

    // Cancel stores nothing; the next show fills the fields from the settings again.
    Dialogs.AnswerModal([this](TCustomForm*) {
        // The refused "bad" was left in this field at the last close, so seeing the stored format
        // proves that showing the form fills it anew.
        EXPECT_EQ(ui->TimeFormatEdit->text(), QStringLiteral("h:mm:ss"));
        ui->DateFormatEdit->setText(QStringLiteral("yyyy"));
        ui->CancelButton->click();
        return mrNone;
    });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(Csv()->DateFormat(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ArchiveSettingsFormTest, EnterWalksTheFormatFieldsToOk)
{
    Form->Show();
    // A widget has the focus in Qt only while its window is active, so the hasFocus checks below
    // mean nothing before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ui->DateFormatEdit->setFocus();
    QTest::keyClick(ui->DateFormatEdit, Qt::Key_Return);
    EXPECT_TRUE(ui->TimeFormatEdit->hasFocus());
    QTest::keyClick(ui->TimeFormatEdit, Qt::Key_Return);
    // The step from the time field to this one is not checked by itself: keyClick sends the key to
    // the named widget whether or not it has the focus.
    QTest::keyClick(ui->DecimalSeparatorEdit, Qt::Key_Return);
    EXPECT_TRUE(ui->ListItemSeparatorEdit->hasFocus());
    QTest::keyClick(ui->ListItemSeparatorEdit, Qt::Key_Return);
    // The last Enter moves the focus to Ok but must not press it, as the modal result below
    // confirms.
    EXPECT_TRUE(ui->OkButton->hasFocus());
    EXPECT_EQ(Form->ModalResult(), mrNone) << "Enter in a field does not close the dialog";
}

} // namespace
