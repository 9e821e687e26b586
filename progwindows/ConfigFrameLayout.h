// Building blocks of the configuration frames' layouts: group boxes in rows, captioned drop-down lists,
// number fields and unit labels. Every control gets its component name as object name, so windows and tests
// find it by that name.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;
class TComponent;
class TMyBaseCustomComboBox;
class TMySpinEdit;
class TTranslatedTexts;

namespace FrameLayout {

// The tag the programming window looks for when it writes the length unit into the labels.
inline constexpr int UnitLabelTag = 666;

// A group box appended to Layout, with a grid of its own.
QGroupBox* Group(QBoxLayout* Layout, const QString& Name, const QString& Title);
// The same with its title kept in Texts (an English source marked with QT_TR_NOOP), so that it follows a
// switch of the language.
QGroupBox* Group(QBoxLayout* Layout, const QString& Name, TTranslatedTexts& Texts, const char* Title);
QGridLayout* GridOf(QGroupBox* Box);
// A drop-down list with these items and nothing selected.
QComboBox* Combo(QWidget* Parent, const QString& Name, const QStringList& Items = QStringList());
// The same with its items kept in Texts (English sources marked with QT_TR_NOOP): a switch of the language
// fills the list again with the chosen item still chosen, and tells no one, so the switch is no edit.
QComboBox* Combo(QWidget* Parent, const QString& Name, TTranslatedTexts& Texts, std::vector<const char*> Items);
// Fills Box with Items through Texts the same way (for a list built elsewhere).
void KeepItems(QComboBox* Box, TTranslatedTexts& Texts, std::vector<const char*> Items);
// Fills a caption-value list ("caption=value") the same way: Captions[i] (English, marked with QT_TR_NOOP)
// goes with Values[i]; a switch of the language keeps the chosen item and is no edit.
void KeepCaptionValues(TMyBaseCustomComboBox* Box, TTranslatedTexts& Texts, std::vector<const char*> Captions,
                       const QStringList& Values);
// A number field without limits: whole numbers (Decimals < 0) or floating point with that many decimals.
TMySpinEdit* Spin(TComponent* Owner, QWidget* Parent, const QString& Name, int Decimals);
// The field, from now on checked against Min and Max.
TMySpinEdit* Limited(TMySpinEdit* Edit, double Min, double Max);
QLabel* Label(QWidget* Parent, const QString& Text, const QString& Name = QString());
// A caption kept in Texts (an English source marked with QT_TR_NOOP).
QLabel* Label(QWidget* Parent, TTranslatedTexts& Texts, const char* Text, const QString& Name = QString());
// A label the window writes the length unit into.
QLabel* UnitLabel(QWidget* Parent, const QString& Name, const QString& Text = QStringLiteral("m"));
// The picture of a level device's measuring range, with its words ("dist." beside the distance, "Level" in the
// tank) as labels over it in the language chosen, each kept on its place as its width changes.
QLabel* MeasuringRangePicture(QWidget* Parent, const QString& Name);
// Caption, field and (when given) unit label as one row of the grid.
void Row(QGridLayout* Grid, int Row, QLabel* Caption, QWidget* Field, QLabel* Unit = nullptr);

} // namespace FrameLayout
