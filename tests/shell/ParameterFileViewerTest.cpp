// The parameter file viewer: a file shown against the model it names (a device object of that model made
// for its parameter list), a model without a device class, the model chosen by hand and back to the
// automatic choice, the private-label TM450 taken as the maker's own, and a TM450 file saved by the TM450's own
// editor.
#include "shell/DeviceParameterEditorAndViewerForms.h"

#include "controls/MyBaseComboBox.h"
#include "controls/MySpinEdit.h"
#include "drivers/DevGeneric.h"
#include "drivers/DevQelTM450.h"
#include "drivers/HARTQelTM450.h"
#include "foundation/DeviceIdentData.h"
#include "parameters/ParameterSaveAndLoaders.h"
#include "parameters/parametercontener.h"
#include "progwindows/EditParameterForms.h"
#include "progwindows/ParameterList_frameU.h"
#include "progwindows/QelTM450ParameterEditorForms.h"
#include "service/VMTContainer.h"
#include "platform/SysUtils.h"
#include "platform/XmlDoc.h"
#include "support/QStringPrinter.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

// Tells which component it was told of as going.
class TFreeWatch : public TComponent
{
public:
    using TComponent::TComponent;
    void Notification(TComponent* AComponent, TOperation Operation) override
    {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove)
            Gone.push_back(AComponent);
    }
    std::vector<TComponent*> Gone;
};

// The viewer with its device-type check in reach.
class TViewerProbe : public TDeviceParameterEditorViewerForm
{
public:
    using TDeviceParameterEditorViewerForm::LoadingDeviceInfoMatching;
    using TDeviceParameterEditorViewerForm::TDeviceParameterEditorViewerForm;
};

class ParameterFileViewerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        Viewer.reset();
        EXPECT_TRUE(Dialogs.Unexpected().isEmpty()) << Dialogs.Unexpected().join('\n').toStdString();
    }

    // A parameter file of the text kind for the device type.
    QString TextFile(const QString& aName, Word aType, const std::vector<std::pair<int, int>>& aValues) const
    {
        QString text = QStringLiteral("[TypeID=%1]\r\nTAG=\r\nDESCRIPTOR=\r\nMESSAGE=\r\nRECORD_NUMBER=%2\r\n")
                           .arg(aType)
                           .arg(aValues.size());
        for (const auto& [number, value] : aValues)
            text += QStringLiteral("P%1_VALUE=%2\r\n").arg(number, 2, 10, QLatin1Char('0')).arg(value);
        QFile file(Dir.filePath(aName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }

    // A parameter file as a programming window saves it: the model's identity in its header, the values with the
    // decimal comma of the user who saved it.
    QString XmlFile(const QString& aName, Word aType, const std::vector<std::pair<int, int>>& aValues) const
    {
        QString items;
        for (const auto& [number, value] : aValues)
            items += QStringLiteral("    <Item ID=\"%1\" Type=\"0\" Value=\"%2,5\" />\n").arg(number).arg(value);
        const QString text =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Parameter_Settings_File>\n  <Header>\n"
                           "    <Title>parameter list</Title>\n    <Version>2.1.0.0</Version>\n"
                           "    <ModuleVersion>2.0.0.0</ModuleVersion>\n"
                           "    <LocalSettings DecimalSeparator=\",\" ListItemSeparator=\";\" DateFormat=\"dd.mm.yy\" "
                           "DateSeparator=\".\" TimeFormat=\"hh:mm:ss\" TimeSeparator=\":\" />\n"
                           "    <Creation Date=\"14.12.26\" Time=\"23:24:48\" />\n    <DeviceDatas>\n"
                           "      <FactoryInfo FactoryID=\"151\" FactoryName=\"Vantor\" />\n"
                           "      <TypeInfo TypeID=\"%1\" TypeName=\"Y320\" />\n"
                           "      <SerialNumber>Q0001234</SerialNumber>\n      <DevID>1048581</DevID>\n"
                           "      <Tag>Y320</Tag>\n    </DeviceDatas>\n    <Record_Number>%2</Record_Number>\n"
                           "    <CRC_Checksum></CRC_Checksum>\n  </Header>\n  <Parameters_Data>\n%3"
                           "  </Parameters_Data>\n</Parameter_Settings_File>\n")
                .arg(aType)
                .arg(aValues.size())
                .arg(items);
        QFile file(Dir.filePath(aName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }

    // An LN330 parameter file as the program writes it, each value as given.
    QString ParFile(const QString& aName, const std::vector<std::pair<int, const char*>>& aValues) const
    {
        QString items;
        for (const auto& [number, value] : aValues)
            items += QStringLiteral("    <Item ID=\"%1\" Type=\"0\" Value=\"%2\" />\n").arg(number).arg(QLatin1String(value));
        const QString text =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Parameter_Settings_File>\n  <Header>\n"
                           "    <Title>parameter list</Title>\n    <Version>2.1.0.0</Version>\n"
                           "    <ModuleVersion>2.0.0.0</ModuleVersion>\n"
                           "    <LocalSettings DecimalSeparator=\",\" ListItemSeparator=\";\" DateFormat=\"dd.mm.yy\" "
                           "DateSeparator=\".\" TimeFormat=\"hh:mm:ss\" TimeSeparator=\":\" />\n"
                           "    <Creation Date=\"14.12.26\" Time=\"23:24:48\" />\n    <DeviceDatas>\n"
                           "      <FactoryInfo FactoryID=\"151\" FactoryName=\"Vantor\" />\n"
                           "      <TypeInfo TypeID=\"3\" TypeName=\"LN330\" />\n"
                           "      <SerialNumber>Q0001234</SerialNumber>\n      <DevID>1048581</DevID>\n"
                           "      <Tag>LN330</Tag>\n    </DeviceDatas>\n    <Record_Number>%1</Record_Number>\n"
                           "    <CRC_Checksum></CRC_Checksum>\n  </Header>\n  <Parameters_Data>\n%2"
                           "  </Parameters_Data>\n</Parameter_Settings_File>\n")
                .arg(aValues.size())
                .arg(items);
        QFile file(Dir.filePath(aName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }

    TParameterItem* P(int aNumber) const
    {
        TDev_HartGeneric* device = Viewer->CurrentDevice();
        return device ? device->DeviceParameterHolder()->Parameters()->GetItemByPID(aNumber) : nullptr;
    }

    QString DeviceClass() const
    {
        return Viewer->CurrentDevice() ? Viewer->CurrentDevice()->GetClassName() : QStringLiteral("none");
    }

    // Chooses a model row by its caption and applies it.
    void Choose(const QString& aCaption)
    {
        TMyBaseComboBox* box = Viewer->DeviceTypeComboBox();
        int row = -1;
        for (int i = 0; i < box->ItemCount(); ++i)
            if (box->ItemCaption(i) == aCaption)
                row = i;
        ASSERT_GE(row, 0) << aCaption.toStdString();
        box->SetItemIndex(row);
        Viewer->ApplyGomb()->setEnabled(true);
        Viewer->ApplyGomb()->click();
    }

    QTemporaryDir Dir;
    TScriptedDialogs Dialogs;
    TOwnedPtr<TViewerProbe> Viewer = CreateOwned<TViewerProbe>(nullptr);
};

} // namespace

TEST_F(ParameterFileViewerTest, AFileIsShownAgainstTheModelItNames)
{
    EXPECT_EQ(Viewer->windowTitle(), "Device parameter Editor and Viewer");
    EXPECT_TRUE(Viewer->DownloadToDeviceGomb()->isHidden());
    EXPECT_TRUE(Viewer->ApplyGomb()->isHidden());
    EXPECT_FALSE(Viewer->DeviceTypeComboBox()->isEnabled());
    EXPECT_EQ(Viewer->DeviceTypeComboBox()->Text(), "Automatic device model selection=-1");
    EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), "-");

    EXPECT_EQ(Viewer->LoadFromFile(false, TextFile(QStringLiteral("ln.txt"), 3, {{3, 2}, {13, 1}})), 1);
    EXPECT_EQ(DeviceClass(), "QelLN330_Device");
    ASSERT_TRUE(P(3));
    EXPECT_EQ(P(3)->Value(), 2);
    EXPECT_TRUE(P(3)->Checked());
    EXPECT_EQ(P(3)->StatusIndex(), pstValidated);
    EXPECT_EQ(Viewer->ParameterListFrame()->ParameterHolder(), Viewer->CurrentDevice()->DeviceParameterHolder());
    EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), "LN330");
    EXPECT_EQ(Viewer->DeviceTypeComboBox()->ItemIndex(), 0);

    // A file of another model replaces the device object.
    TOwnedPtr<TFreeWatch> watch = CreateOwned<TFreeWatch>(nullptr);
    TDev_HartGeneric* first = Viewer->CurrentDevice();
    first->FreeNotification(watch.get());
    EXPECT_EQ(Viewer->LoadFromFile(false, TextFile(QStringLiteral("lp.txt"), 4, {{13, 2}})), 1);
    EXPECT_EQ(DeviceClass(), "QelLP330_Device");
    EXPECT_EQ(watch->Gone, std::vector<TComponent*>{first});
    EXPECT_EQ(P(13)->Value(), 2);
    EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), "LP330");
    // Nothing was asked: the model followed the file.
    EXPECT_TRUE(Dialogs.Shown().empty());
}

TEST_F(ParameterFileViewerTest, AModelWithoutDeviceClassShowsTheFileAsItIs)
{
    struct TCase
    {
        Word Type;
        bool Xml;
        const char* Shown;
        bool Warning;
    };
    // The Y320 family (38716) has no device class here but is the maker's model, named as its programming
    // window names it, also from the file that window saves; a type no table knows is marked unknown.
    const TCase cases[] = {
        {38716, false, "Y320", false},
        {38716, true, "Y320", false},
        {999, false, "Unknown (TypeID=999, TypID=999)", true},
    };
    for (const TCase& c : cases) {
        Viewer = CreateOwned<TViewerProbe>(nullptr);
        const QString file = c.Xml ? XmlFile(QStringLiteral("f.par"), c.Type, {{3, 2}, {5, 7}})
                                   : TextFile(QStringLiteral("f.txt"), c.Type, {{3, 2}, {5, 7}});
        EXPECT_EQ(Viewer->LoadFromFile(false, file), 1) << c.Type;
        EXPECT_EQ(DeviceClass(), "none") << c.Type;
        EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), QString::fromLatin1(c.Shown)) << c.Type;
        EXPECT_EQ(Viewer->LoadedDeviceTypeText()->palette().color(QPalette::Window) == QColor(Qt::yellow), c.Warning)
            << c.Type;
        // No device-type question: the file's values stand in the list, to be looked at.
        EXPECT_TRUE(Dialogs.Shown().empty()) << c.Type;
        EXPECT_EQ(Viewer->ParameterListFrame()->AktParameterNum(), 2) << c.Type;
        EXPECT_EQ(Viewer->ParameterListFrame()->ParameterHolder(),
                  Viewer->ParameterSaveAndLoader()->TemporaryParameterHolder())
            << c.Type;
        // Without the model's parameter list there is nothing to apply the file's values to.
        EXPECT_FALSE(Viewer->ApplyAllGomb()->isEnabled()) << c.Type;
    }
}

TEST_F(ParameterFileViewerTest, TheUserChoosesTheModelAndGoesBackToTheAutomaticChoice)
{
    TMyBaseComboBox* box = Viewer->DeviceTypeComboBox();
    QStringList captions;
    for (int i = 0; i < box->ItemCount(); ++i)
        captions << box->Items().at(i);
    EXPECT_EQ(captions, (QStringList{"Automatic device model selection=-1", "LC330=2", "LN330=3", "LP330=4", "Y310=12",
                                     "TM450=236"}));

    Viewer->SetUserSelectDeviceTypeEnabled(true);
    EXPECT_TRUE(box->isEnabled());
    EXPECT_FALSE(Viewer->ApplyGomb()->isHidden());
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Y310")));
    EXPECT_EQ(DeviceClass(), "QelY310_Device");
    EXPECT_FALSE(Viewer->AutomaticDeviceTypeSelection());
    EXPECT_EQ(Viewer->ParameterListFrame()->ParameterHolder(), Viewer->CurrentDevice()->DeviceParameterHolder());
    EXPECT_GT(Viewer->ParameterListFrame()->AktParameterNum(), 0);
    EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), "Y310");
    EXPECT_FALSE(Viewer->ApplyGomb()->isEnabled());

    // A model without a device class leaves none; the own, empty list shows.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("LC330")));
    EXPECT_EQ(DeviceClass(), "none");
    EXPECT_EQ(Viewer->ParameterListFrame()->AktParameterNum(), 0);

    // A file of the chosen model goes in without a question; one of another model is asked about, and the
    // model stays the user's.
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("LN330")));
    EXPECT_EQ(Viewer->LoadFromFile(false, TextFile(QStringLiteral("ln.txt"), 3, {{13, 1}})), 1);
    EXPECT_EQ(P(13)->Value(), 1);
    EXPECT_TRUE(Dialogs.Shown().empty());
    Dialogs.AnswerMessage(mrNo);
    EXPECT_EQ(Viewer->LoadFromFile(false, TextFile(QStringLiteral("lp.txt"), 4, {{13, 2}})), 0);
    EXPECT_EQ(DeviceClass(), "QelLN330_Device");
    EXPECT_EQ(Dialogs.MessageTexts(),
              QStringList{"Error when checking the device type!\r\nDoes not equal to the selected type (LN330) and "
                          "the loaded (LP330)!\r\nAre you sure you want to continue loading the data from the file?"});
    EXPECT_EQ(P(13)->Value(), 1);

    // Off again: back to the automatic choice, without a device object.
    Viewer->SetUserSelectDeviceTypeEnabled(false);
    EXPECT_TRUE(Viewer->AutomaticDeviceTypeSelection());
    EXPECT_EQ(DeviceClass(), "none");
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_TRUE(Viewer->ApplyGomb()->isHidden());
    EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), "-");
}

TEST_F(ParameterFileViewerTest, APrivateLabelTM450CountsAsTheMakersOwn)
{
    struct TCase
    {
        Word SelectedFactory, SelectedType, LoadedFactory, LoadedType;
        bool Preset, Match;
    };
    const TCase cases[] = {
        {151, 236, 69, 236, false, true}, {69, 236, 151, 236, false, true},  {151, 3, 69, 236, false, false},
        {151, 236, 151, 3, false, false}, {200, 236, 69, 236, false, false}, {151, 3, 151, 3, true, true},
    };
    for (const TCase& c : cases) {
        TOwnedPtr<TDeviceIdentData> selected = CreateOwned<TDeviceIdentData>(nullptr);
        TOwnedPtr<TDeviceIdentData> loaded = CreateOwned<TDeviceIdentData>(nullptr);
        selected->SetFactoryID(c.SelectedFactory);
        selected->SetTypeID(c.SelectedType);
        loaded->SetFactoryID(c.LoadedFactory);
        loaded->SetTypeID(c.LoadedType);
        bool match = c.Preset;
        Viewer->LoadingDeviceInfoMatching(selected.get(), loaded.get(), match);
        EXPECT_EQ(match, c.Match) << c.SelectedFactory << "/" << c.SelectedType << " " << c.LoadedFactory << "/"
                                  << c.LoadedType;
    }
}

// A TM450 settings file as the TM450's own editor saves it (its volume table as parameters 200 onwards),
// under the maker's manufacturer code and under the private label's, opens against a TM450 device object:
// the TM450's parameter list shows the file's values, and nothing is asked.
TEST_F(ParameterFileViewerTest, ATM450FileOpensWithTheTM450sParameterList)
{
    for (Word factory : {Word(151), Word(69)}) {
        SCOPED_TRACE(factory);
        TOwnedPtr<TDev_HartQelTM450> source = CreateOwned<TDev_HartQelTM450>(nullptr, -1, -1);
        THART_QelTM450* driver = source->TM450Driver();
        ASSERT_NE(driver, nullptr);
        driver->DeviceIdentData()->SetFactoryID(factory);
        driver->DeviceIdentData()->SetTypeID(236);
        TParameterItems* items = source->DeviceParameterHolder()->Parameters();
        items->SetPValue(5, 4321);
        items->SetPValue(13, 5);
        driver->VMT_Table()->AddNewItem(100, 1, QString());
        driver->VMT_Table()->AddNewItem(200, 2, QString());
        items->SetPValue(21, 2);
        const QString file = Dir.filePath(QStringLiteral("tm450-%1.par").arg(factory));
        Dialogs.AnswerMessage(mrOk);
        {
            TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
                CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, source.get());
            EXPECT_EQ(editor->SaveToFile(file), 1);
        }
        ASSERT_TRUE(QFile::exists(file));
        Dialogs.Clear();

        Viewer = CreateOwned<TViewerProbe>(nullptr);
        EXPECT_EQ(Viewer->LoadFromFile(false, file), 1);
        EXPECT_EQ(DeviceClass(), "QelTM450_Device");
        ASSERT_TRUE(P(5) && P(13) && P(21));
        EXPECT_EQ(P(5)->Value(), 4321);
        EXPECT_EQ(P(13)->Value(), 5);
        EXPECT_EQ(P(21)->Value(), 2);
        EXPECT_EQ(Viewer->ParameterListFrame()->ParameterHolder(), Viewer->CurrentDevice()->DeviceParameterHolder());
        EXPECT_GT(Viewer->ParameterListFrame()->AktParameterNum(), 0);
        EXPECT_EQ(Viewer->LoadedDeviceTypeText()->text(), "TM450");
        EXPECT_TRUE(Dialogs.Shown().empty()) << Dialogs.MessageTexts().join('\n').toStdString();
    }
}

// A TM450 file as the TM450's editor saves it holds the settings the user may write; the viewer shows the
// TM450's whole list beside it. Every row of a parameter the file holds shows the file's value, and every other
// row shows "-" with no unit, not the model's default: the serial number (P72, which the file's header names
// but its parameters do not hold), the offset and period of measure (P45, P46) and the others. A value the user
// then gives such a parameter is shown.
TEST_F(ParameterFileViewerTest, AParameterTheFileLacksIsShownAbsent)
{
    TOwnedPtr<TDev_HartQelTM450> source = CreateOwned<TDev_HartQelTM450>(nullptr, -1, -1);
    THART_QelTM450* driver = source->TM450Driver();
    ASSERT_NE(driver, nullptr);
    driver->DeviceIdentData()->SetFactoryID(151);
    driver->DeviceIdentData()->SetTypeID(236);
    driver->DeviceIdentData()->SetDevID(1048580);
    TParameterItems* sourceItems = source->DeviceParameterHolder()->Parameters();
    sourceItems->SetPValue(5, 4321);
    sourceItems->SetPValue(72, 1048580);
    const QString file = Dir.filePath(QStringLiteral("tm450.par"));
    Dialogs.AnswerMessage(mrOk);
    {
        TOwnedPtr<TDevQelTM450ParameterEditorForm> editor =
            CreateOwned<TDevQelTM450ParameterEditorForm>(nullptr, source.get());
        ASSERT_EQ(editor->SaveToFile(file), 1);
    }
    Dialogs.Clear();

    // What the file holds, read from the file itself.
    pugi::xml_document doc;
    ASSERT_TRUE(XmlLoadFromFile(doc, file));
    const pugi::xml_node root = doc.document_element();
    EXPECT_EQ(ChildByName(ChildByName(ChildByName(root, QStringLiteral("Header")), QStringLiteral("DeviceDatas")),
                          QStringLiteral("SerialNumber"))
                  .text()
                  .as_string(),
              std::string("1048580"));
    std::map<int, QString> held;
    for (pugi::xml_node item : ChildByName(root, QStringLiteral("Parameters_Data")).children("Item"))
        held[item.attribute("ID").as_int()] = QString::fromUtf8(item.attribute("Value").as_string());
    ASSERT_FALSE(held.empty());
    for (int lacking : {45, 46, 47, 72, 73})
        ASSERT_EQ(held.count(lacking), 0u) << lacking;

    ASSERT_EQ(Viewer->LoadFromFile(false, file), 1);
    ASSERT_EQ(DeviceClass(), "QelTM450_Device");
    TParameterList_Frame* list = Viewer->ParameterListFrame();
    ASSERT_EQ(list->ParameterHolder(), Viewer->CurrentDevice()->DeviceParameterHolder());
    const auto rowOf = [list](int aNumber) -> QTreeWidgetItem* {
        for (int r = 0; r < list->RowCount(); ++r)
            if (list->Row(r)->data(0, TParameterList_Frame::rrParamNum).toInt() == aNumber)
                return list->Row(r);
        return nullptr;
    };
    int shown = 0, absent = 0;
    for (int r = 0; r < list->RowCount(); ++r) {
        const QTreeWidgetItem* row = list->Row(r);
        const int number = row->data(0, TParameterList_Frame::rrParamNum).toInt();
        SCOPED_TRACE(number);
        if (held.count(number) != 0) {
            ++shown;
            EXPECT_NE(row->text(1), "-");
            EXPECT_NEAR(P(number)->Value(), held[number].replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                        1e-3);
        } else {
            ++absent;
            EXPECT_EQ(row->text(1), "-");
            EXPECT_EQ(row->text(2), "");
        }
    }
    std::printf("rows: %d with the file's value, %d absent\n", shown, absent);
    EXPECT_GT(shown, 0);
    for (int lacking : {45, 46, 47, 72, 73})
        EXPECT_NE(rowOf(lacking), nullptr) << lacking;

    // The user sets the period of measure to its default: now it has a value, shown with its unit.
    QTreeWidgetItem* period = rowOf(46);
    ASSERT_NE(period, nullptr);
    list->ParameterListView()->setCurrentItem(period);
    list->Action("Action_SetDefaultValue")->trigger();
    period = rowOf(46);
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->text(1), Format(QStringLiteral("%0.4d"), {int(P(46)->Value())}));
    EXPECT_EQ(period->text(2), P(46)->ValueUnitDim());
    EXPECT_EQ(rowOf(45)->text(1), "-");
    EXPECT_TRUE(Dialogs.Unexpected().isEmpty());
}

namespace {

// What the viewer's table and buttons show: a line a row (its texts and tick), and the save button's state.
QStringList ShownState(const TDeviceParameterEditorViewerForm* aViewer)
{
    QStringList shown;
    const TParameterList_Frame* list = aViewer->ParameterListFrame();
    for (int r = 0; r < list->RowCount(); ++r) {
        const QTreeWidgetItem* row = list->Row(r);
        QStringList cells;
        for (int c = 0; c < row->columnCount(); ++c)
            cells << row->text(c);
        shown << cells.join(QLatin1Char('|')) + (row->checkState(0) == Qt::Checked ? QStringLiteral(" [x]") : QString());
    }
    shown << QStringLiteral("save %1").arg(aViewer->SaveToFileGomb()->isEnabled());
    shown << QStringLiteral("load %1").arg(aViewer->LoadFromFileGomb()->isEnabled());
    shown << QStringLiteral("apply %1").arg(aViewer->ApplyAllGomb()->isEnabled());
    return shown;
}

} // namespace

// A file refused whole (a value that is no number) leaves the viewer exactly as it stood: the rows and values shown
// before, whether a clean file's in the model's list or the values of a file left to correct, its "Apply" and its
// "Save to file..." as they were.
TEST_F(ParameterFileViewerTest, ARefusedFileLeavesTheShownFileAsItWas)
{
    struct TCase
    {
        const char* Shown;
        std::vector<std::pair<int, const char*>> Values;
        bool ToCorrect;
    };
    const TCase cases[] = {
        {"a clean file", {{3, "2"}, {4, "5"}, {13, "1"}}, false},
        {"a file to correct", {{3, "2"}, {4, "5"}, {13, "250"}}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Shown);
        Viewer = CreateOwned<TViewerProbe>(nullptr);
        Viewer->Show();
        Dialogs.Clear();
        Dialogs.AnswerFile(ParFile(QStringLiteral("shown.par"), c.Values));
        if (c.ToCorrect)
            Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
        ASSERT_EQ(DeviceClass(), "QelLN330_Device");
        ASSERT_EQ(Dialogs.MessageTexts().size(), c.ToCorrect ? 1 : 0);
        ASSERT_EQ(Viewer->ApplyAllGomb()->isEnabled(), c.ToCorrect);
        ASSERT_EQ(Viewer->ParameterListFrame()->ParameterHolder() == Viewer->CurrentDevice()->DeviceParameterHolder(),
                  !c.ToCorrect);
        const QStringList before = ShownState(Viewer.get());
        ASSERT_GE(Viewer->ParameterListFrame()->AktParameterNum(), 3);
        ASSERT_TRUE(Viewer->SaveToFileGomb()->isEnabled());

        Dialogs.Clear();
        Dialogs.AnswerFile(ParFile(QStringLiteral("bad.par"), {{3, "7"}, {4, "abc"}, {13, "2"}}));
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
        EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QStringLiteral("P04: \"abc\" is not a number.")))
            << Dialogs.MessageTexts().front().toStdString();
        EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QStringLiteral("Nothing was loaded from")));
        EXPECT_EQ(ShownState(Viewer.get()), before);
        EXPECT_EQ(Viewer->ApplyAllGomb()->isEnabled(), c.ToCorrect);
    }
}

// A parameter file whose value is cut from a row (of the CSV, text or program's kind) is refused whole, as one whose
// value is no number is: the message names the parameter and says its value is missing, and the viewer keeps the file
// it showed.
TEST_F(ParameterFileViewerTest, AValueCutFromItsRowIsNamedAsMissing)
{
    struct TCase
    {
        const char* Form;
        QByteArray Cut; // the file's text with P05's value cut
    };
    const QByteArray csvHead = "Parameter Identification Number,Parameter Type,Parameter Value\r\n";
    const auto read = [](const QString& aFile) {
        QFile file(aFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QByteArray txt = read(TextFile(QStringLiteral("cut.txt"), 3, {{3, 7}, {5, 4}, {13, 2}}));
    txt.replace("P05_VALUE=4", "P05_VALUE=");
    QByteArray par = read(ParFile(QStringLiteral("cut.par"), {{3, "7"}, {5, "4"}, {13, "2"}}));
    QByteArray parNoValue = par;
    par.replace("ID=\"5\" Type=\"0\" Value=\"4\"", "ID=\"5\" Type=\"0\" Value=\"\"");
    parNoValue.replace("ID=\"5\" Type=\"0\" Value=\"4\"", "ID=\"5\" Type=\"0\"");
    const TCase cases[] = {
        {"csv", csvHead + "P03,0,7\r\nP05,0,\r\nP13,0,2\r\n"},
        {"csv", csvHead + "P03,0,7\r\nP05,0\r\nP13,0,2\r\n"},
        {"txt", txt},
        {"par", par},
        {"par", parNoValue},
    };
    Viewer->Show();
    Dialogs.AnswerFile(ParFile(QStringLiteral("shown.par"), {{3, "2"}, {5, "3"}, {13, "1"}}));
    QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
    ASSERT_EQ(DeviceClass(), "QelLN330_Device");
    ASSERT_TRUE(Dialogs.MessageTexts().isEmpty()) << Dialogs.MessageTexts().join('\n').toStdString();
    const QStringList before = ShownState(Viewer.get());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Cut.toStdString());
        const QString name = Dir.filePath(QStringLiteral("cut-value.") + QLatin1String(c.Form));
        {
            QFile file(name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.Cut);
        }
        Dialogs.Clear();
        Dialogs.AnswerFile(name);
        Dialogs.AnswerMessage(mrOk);
        QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
        ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
        EXPECT_EQ(Dialogs.MessageTexts().front(),
                  QStringLiteral("The parameters failed to load!\r\nCheck the file!\r\nP05: the value is missing.\r\n"
                                 "Nothing was loaded from the file \"%1\".")
                      .arg(name));
        EXPECT_EQ(ShownState(Viewer.get()), before);
    }
}

// A refused file of another model than the one shown (the viewer has taken the file's model while reading it) is told,
// and the viewer stands on that model's list: the list shown before is gone (the viewer fell on it).
TEST_F(ParameterFileViewerTest, ARefusedFileOfAnotherModelIsTold)
{
    Viewer->Show();
    Dialogs.AnswerFile(ParFile(QStringLiteral("shown.par"), {{3, "2"}, {5, "3"}, {13, "1"}}));
    QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
    ASSERT_EQ(DeviceClass(), "QelLN330_Device");
    QString other = TextFile(QStringLiteral("lp.txt"), 4, {{13, 2}});
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        text.replace("P13_VALUE=2", "P13_VALUE=abc");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    Dialogs.Clear();
    Dialogs.AnswerFile(other);
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().contains(QStringLiteral("P13: \"abc\" is not a number.")));
    ASSERT_NE(Viewer->CurrentDevice(), nullptr);
    EXPECT_EQ(Viewer->ParameterListFrame()->ParameterHolder(), Viewer->CurrentDevice()->DeviceParameterHolder());
}

// A file whose value lies outside its parameter's limits is left to correct: the load's box, and the box of an
// "Apply" of it ticked as it is, name the parameter with the reason, as its row does; the row's reason stands whole
// in its column, however narrow the viewer.
TEST_F(ParameterFileViewerTest, AValueOutOfRangeIsNamedWithItsReasonWhole)
{
    const QString reason = QStringLiteral("The parameter is outside the allowable range, the value is too large");
    const QString named = QStringLiteral("P13 (%1)").arg(reason);
    Viewer->resize(520, 400);
    Viewer->Show();
    Dialogs.AnswerFile(ParFile(QStringLiteral("range.par"), {{3, "2"}, {4, "5"}, {13, "250"}}));
    Dialogs.AnswerMessage(mrOk);
    QTest::mouseClick(Viewer->LoadFromFileGomb(), Qt::LeftButton);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().contains(named)) << Dialogs.MessageTexts().front().toStdString();
    for (const TShownDialog& shown : Dialogs.Shown())
        if (shown.Kind == sdkMessage)
            EXPECT_EQ(shown.DlgType, mtWarning);

    QTreeWidget* list = Viewer->ParameterListFrame()->ParameterListView();
    QTreeWidgetItem* row = nullptr;
    for (QTreeWidgetItemIterator it(list); *it; ++it)
        if ((*it)->text(0).startsWith(QLatin1String("P13")))
            row = *it;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(3), reason);
    // Whole: the column is as wide as its text (with the view's margins), the list scrolling sideways to it.
    QApplication::processEvents();
    EXPECT_GE(list->columnWidth(3), list->fontMetrics().horizontalAdvance(reason) + 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin))
        << list->columnWidth(3) << " for " << list->fontMetrics().horizontalAdvance(reason);

    // Ticked as it is and applied: refused, and the box names it.
    Dialogs.Clear();
    row->setCheckState(0, Qt::Checked);
    Dialogs.AnswerMessage(mrOk);
    ASSERT_TRUE(Viewer->ApplyAllGomb()->isEnabled());
    QTest::mouseClick(Viewer->ApplyAllGomb(), Qt::LeftButton);
    ASSERT_EQ(Dialogs.MessageTexts().size(), 1);
    EXPECT_TRUE(Dialogs.MessageTexts().front().contains(named)) << Dialogs.MessageTexts().front().toStdString();
}

// A value the user gave a row (double click, a number typed, Ok) and did not save is asked about when the viewer
// closes as the window manager closes it: Yes saves the file with it, No drops it, Cancel keeps the viewer and the
// value. Before, the viewer closed at once and the value was gone.
TEST_F(ParameterFileViewerTest, AValueGivenAndNotSavedIsAskedAboutAtTheClose)
{
    const QString question = QStringLiteral("The parameters changed: %1\r\nSave the parameters to a file?");
    struct TCase
    {
        TModalResult Answer;
        bool Closes;
        bool Saved;
    };
    for (const TCase c : {TCase{mrYes, true, true}, TCase{mrNo, true, false}, TCase{mrCancel, false, false}}) {
        SCOPED_TRACE(int(c.Answer));
        Viewer = CreateOwned<TViewerProbe>(nullptr);
        Dialogs.Clear();
        ASSERT_EQ(Viewer->LoadFromFile(false, TextFile(QStringLiteral("ln.txt"), 3, {{3, 2}, {13, 1}})), 1);
        Viewer->show();
        QApplication::processEvents();
        TParameterList_Frame* list = Viewer->ParameterListFrame();
        QTreeWidgetItem* row = nullptr;
        for (int r = 0; r < list->RowCount(); ++r)
            if (list->Row(r)->data(0, TParameterList_Frame::rrParamNum).toInt() == 3)
                row = list->Row(r);
        ASSERT_NE(row, nullptr);
        list->ParameterListView()->setCurrentItem(row);
        // The value dialog: a number typed, Ok.
        Dialogs.AnswerModal([](TCustomForm* Form) {
            auto* dialog = dynamic_cast<TEditParameterForm*>(Form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return mrCancel;
            for (TMySpinEdit* field : dialog->findChildren<TMySpinEdit*>())
                if (field->isVisible()) {
                    field->setFocus();
                    field->selectAll();
                    QTest::keyClicks(field, QStringLiteral("5"));
                }
            return dialog->OkGombClick() ? mrOk : mrCancel;
        });
        list->ParameterListView()->scrollToItem(row);
        const QRect cell = list->ParameterListView()->visualItemRect(row);
        // A double click is a press, a release and the second press.
        QTest::mouseClick(list->ParameterListView()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->ParameterListView()->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(P(3)->Value(), 5);
        const QString saved = Dir.filePath(QStringLiteral("given.par"));
        QFile::remove(saved);
        Dialogs.AnswerMessage(c.Answer);
        if (c.Answer == mrYes) {
            Dialogs.AnswerFile(saved);
            Dialogs.AnswerMessage(mrOk);
        }
        Viewer->close();
        EXPECT_EQ(Viewer->isVisible(), !c.Closes);
        ASSERT_GE(Dialogs.MessageTexts().size(), 1);
        EXPECT_EQ(Dialogs.MessageTexts()[0], question.arg(P(3)->GetDisplayName()));
        EXPECT_EQ(QFile::exists(saved), c.Saved);
        EXPECT_EQ(P(3)->Value(), 5) << "the value stays where it was given";
        if (c.Saved) {
            // The file holds the value given, read back by another viewer.
            TOwnedPtr<TViewerProbe> reader = CreateOwned<TViewerProbe>(nullptr);
            ASSERT_EQ(reader->LoadFromFile(false, saved), 1);
            ASSERT_NE(reader->CurrentDevice(), nullptr);
            EXPECT_EQ(reader->CurrentDevice()->DeviceParameterHolder()->Parameters()->GetItemByPID(3)->Value(), 5);
            // Saved: the close asks no more.
            Dialogs.Clear();
            Viewer->show();
            Viewer->close();
            EXPECT_FALSE(Viewer->isVisible());
            EXPECT_TRUE(Dialogs.Shown().empty());
        }
        if (!c.Closes) {
            // Cancel kept it: the next close asks again.
            Dialogs.Clear();
            Dialogs.AnswerMessage(mrNo);
            Viewer->close();
            EXPECT_FALSE(Viewer->isVisible());
            EXPECT_EQ(Dialogs.MessageTexts().size(), 1);
        }
    }
}
