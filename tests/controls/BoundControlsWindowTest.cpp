// One control of each bound kind in a small window, driven by keys and the mouse as a user would. With
// TAROX_SCREENSHOT_DIR set the window is also saved as a picture there.
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyErrorMasksCheckBox.h"
#include "controls/MyPHCheckBox.h"
#include "parameters/ValueNameLists.h"
#include "platform/ui/Forms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

// The file's own names, apart from those of the files compiled with it.
namespace BoundControlsWindowTestFile {

using namespace ParameterHolderV3;

namespace {

// A fresh pixmap's pixels are undefined, so it is cleared first; transparent corners let the row's
// background show around the disc. The ellipse starts at 2 and is 12 wide, so it ends at 14 and
// leaves 2 of the 16 pixels free on each side for the outline.
QPixmap StatePicture(const QColor& aColour)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(aColour);
    painter.setPen(aColour.darker());
    painter.drawEllipse(2, 2, 12, 12);
    return picture;
}

} // namespace

// The controls share one parameter model, and each check reads the model, or a second control on
// the same parameter, instead of the control that was operated. The steps run in sequence on one
// window, so a value set early is still there in the picture at the end.
TEST(BoundControlsWindowTest, OneControlOfEachKindFollowsTheUsersKeysAndClicks)
{
    auto model = CreateOwned<TParameterHolderV3>(nullptr);
    TParameterItemsPHV3* items = model->Parameters();
    // The third argument, here 10, is the number a control later names in SetParameterNumberID.
    // The casts are unchecked, so the type asked of Add and the class cast to must be changed
    // together.
    auto* distance = static_cast<TFloatParamItem*>(items->Add(0, ptype_Float, 10, pst_NotSegmented));
    distance->SetCaption(QStringLiteral("Maximum distance"));
    distance->SetDecimalNum(2);
    distance->SetValueUnit(QStringLiteral("m"));
    distance->SetValueUnitVisible(true);
    distance->SetValue(6.5);
    auto* mode = static_cast<TIntegerParamItem*>(items->Add(1, ptype_Integer, 20, pst_NotSegmented));
    mode->SetCaption(QStringLiteral("Operating mode"));
    TValueNameList* names = mode->ValueNameListsTable()->Add()->ValueNameList();
    names->SetGroupID(1);
    // Deduction turns the captions into plain character pointers, so the three pairs have one type
    // although the literals differ in length.
    for (const auto& [caption, value] : {std::pair{"Level", 0}, std::pair{"Volume", 1}, std::pair{"Flow", 2}}) {
        TValueNameListItem* entry = names->Add();
        entry->SetCaption(QString::fromLatin1(caption));
        entry->SetValue(value);
    }
    // The same 1 as given to SetGroupID above; the two belong together.
    mode->SetSelectedValueNameListGroupIndex(1);
    auto* tableOn = static_cast<TIntegerParamItem*>(items->Add(2, ptype_Integer, 40, pst_NotSegmented));
    auto* damping = static_cast<TIntegerParamItem*>(items->Add(3, ptype_Integer, 30, pst_NotSegmented));
    damping->SetValue(60);
    auto* relayMask = static_cast<TIntegerParamItem*>(items->Add(4, ptype_Integer, 38, pst_NotSegmented));
    // Bit 0 set, the bit the mask check box is bound to below, so that a click has something to
    // clear.
    relayMask->SetValue(1);
    // Read and written by every user.
    for (TBaseParamItem* item : std::initializer_list<TBaseParamItem*>{distance, mode, tableOn, damping, relayMask})
        item->SetSecurityLevel(0xC0FF);
    auto masks = CreateOwned<TLx550ProDevErrorMasksHolder>(nullptr);
    // 38 is the number of relayMask: the mask check box reaches that parameter through this
    // holder, not through a parameter number of its own.
    masks->SetErrorMasksParamID(38);
    masks->SetParameterHolder(model.get());
    auto images = CreateOwned<TMyImageList>(nullptr);
    for (const QColor& colour : {QColor(Qt::lightGray), QColor(Qt::darkGreen), QColor(Qt::red), QColor(Qt::darkYellow),
                                 QColor(Qt::blue)})
        images->Add(StatePicture(colour));

    // Declared after the model, the masks and the images, so it is destroyed before them and its
    // controls never outlive what they point to.
    auto form = CreateOwned<TForm>(nullptr);
    form->resize(460, 250);
    form->setWindowTitle(QStringLiteral("Bound controls"));
    auto* group = Create<TMyGroupBox>(form.get(), form.get());
    group->setTitle(QStringLiteral("Application"));
    group->setGeometry(8, 8, 444, 234);

    auto* spin = Create<TMyPHSpinEdit>(form.get(), group);
    spin->setGeometry(12, 24, 120, 24);
    spin->CPHSettings()->SetParameterNumberID(30);
    spin->SetParameterHolder(model.get());

    auto* combo = Create<TMyPHComboBox>(form.get(), group);
    combo->setGeometry(150, 24, 140, 24);
    combo->CPHSettings()->SetParameterNumberID(20);
    combo->SetParameterHolder(model.get());

    auto* row = Create<TMyPHSpinEditForDTM>(form.get(), group);
    row->setGeometry(8, 60, 420, 26);
    row->CaptionLabel()->SetUsedParamItemCaption(true);
    row->CaptionLabel()->SetWidth(150);
    row->SetStateImageList(images.get());
    row->CPHSettings()->SetParameterNumberID(10);
    row->SetParameterHolder(model.get());

    auto* comboRow = Create<TMyPHComboBoxForDTM>(form.get(), group);
    comboRow->setGeometry(8, 94, 420, 26);
    comboRow->CaptionLabel()->SetUsedParamItemCaption(true);
    comboRow->CaptionLabel()->SetWidth(150);
    comboRow->SetStateImageList(images.get());
    // The same parameter as the plain combo box above, so that a change made in one can be looked
    // for in the other.
    comboRow->CPHSettings()->SetParameterNumberID(20);
    comboRow->SetParameterHolder(model.get());

    auto* tableBox = Create<TMyPHCheckBox>(form.get(), group);
    tableBox->setGeometry(12, 132, 200, 24);
    tableBox->setText(QStringLiteral("Table on"));
    tableBox->ParameterCheckedValueSettings()->SetMinValueCheckOn(true);
    tableBox->ParameterCheckedValueSettings()->SetMaxValueCheckOn(true);
    // Values from 1 to 2 count as checked. The parameter is given no value before the click, which
    // is expected to write 1, the lower end of this range.
    tableBox->ParameterCheckedValueSettings()->SetMinValue(1.0);
    tableBox->ParameterCheckedValueSettings()->SetMaxValue(2.0);
    tableBox->ParameterUnCheckedValueSettings()->SetMinValueCheckOn(true);
    tableBox->ParameterUnCheckedValueSettings()->SetMaxValueCheckOn(true);
    tableBox->CPHSettings()->SetParameterNumberID(40);
    tableBox->SetParameterHolder(model.get());

    auto* maskBox = Create<TMyErrorMasksCheckBox>(form.get(), group);
    maskBox->setGeometry(12, 164, 300, 24);
    maskBox->setText(QStringLiteral("No echo"));
    maskBox->CEMHSettings()->SetBitID(0);
    maskBox->SetDevErrorMasksHolder(masks.get());

    form->Show();
    form->activateWindow();
    QApplication::processEvents();

    // The spin edit: type a new damping and confirm it.
    spin->setFocus(Qt::TabFocusReason);
    // Selecting everything makes the typed digits replace the 60 shown instead of joining it. Up
    // then adds one step: 45 becomes 46.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("45"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(damping->Value(), 46);
    // The combo box: one step down the list.
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_Down);
    // One step from Level (0) leads to Volume (1).
    EXPECT_EQ(mode->Value(), 1);
    // No key went to this row; it can show Volume only by following the shared parameter.
    EXPECT_EQ(comboRow->ValueComboBox()->Caption(), QStringLiteral("Volume"));
    // The row: the value typed into its spin edit.
    row->ValueSpinEdit()->setFocus(Qt::TabFocusReason);
    row->ValueSpinEdit()->selectAll();
    QTest::keyClicks(row->ValueSpinEdit(), QStringLiteral("8.25"));
    // Read with neither Enter nor a change of focus after the last key, so the row has to write
    // while the user types. 8.25 has an exact binary form, which allows the exact comparison.
    EXPECT_EQ(distance->Value(), 8.25);
    EXPECT_EQ(row->UnitLabel()->text(), QStringLiteral("m"));
    // The check boxes: clicked.
    QTest::mouseClick(tableBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, tableBox->height() / 2));
    // The click lands 6 pixels from the left edge, on the box itself; the middle of so wide a
    // control could miss both box and caption.
    EXPECT_EQ(tableOn->Value(), 1);
    QTest::mouseClick(maskBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, maskBox->height() / 2));
    // Clearing bit 0 of 1 leaves 0.
    EXPECT_EQ(relayMask->Value(), 0);

    // Takes the focus off the controls, and the events are processed so that the picture shows
    // them settled.
    form->setFocus();
    QApplication::processEvents();

    const QString folder = qEnvironmentVariable("TAROX_SCREENSHOT_DIR");
    // An unset variable reads as empty, and no picture is taken. With a folder given, a picture
    // that can't be saved fails the test.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(form->grab().save(QDir(folder).filePath(QStringLiteral("bound-controls.png"))));
    }
}

} // namespace BoundControlsWindowTestFile
