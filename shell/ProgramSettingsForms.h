// The "Program settings..." window: a settings tree on the left selects one page on the right. The pages
// show choices the program does not store or apply; only the chosen port is remembered while the window
// lives.
#pragma once

#include "platform/ui/Forms.h"

#include <QStringList>

class IPortSource;
class QComboBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TProgramSettingsForm : public TForm
{
    Q_OBJECT

public:
    explicit TProgramSettingsForm(TComponent* AOwner, QWidget* Parent = nullptr);

    // The root node selects a page only while this is on (off at start).
    bool FRootElemTabSheetOn = false;
    // The port chosen last (the first port choice's text).
    QString FSelectedComPort;

    // Where the port choices come from (the system's ports when not set); not owned.
    void SetPortSource(const IPortSource* Source) { FPortSource = Source; }
    // The English names of the languages the program carries.
    void SetLanguageNames(const QStringList& Names) { FLanguageNames = Names; }

    QTreeWidget* SettingsTree() const { return FTree; }
    QStackedWidget* Pages() const { return FPages; }
    QComboBox* LanguageChoice() const { return FLanguageChoice; }
    // The port choices, first one first.
    QComboBox* PortChoice(int Index) const;
    QPushButton* ApplyButton() const { return FApplyButton; }
    // The page shown, -1 when none is (its tag: the absolute index of the tree node that selects it).
    int ActivePageTag() const;

protected:
    void DoShow() override;
    // The form is built once and kept: its texts follow a language switch.
    void Retranslate() override;

private:
    void FitTreeToItems();
    void TreeSelectionChanged();
    void FillPortChoices();
    void PortChoiceChanged();

    const IPortSource* FPortSource = nullptr;
    QStringList FLanguageNames;
    QTreeWidget* FTree = nullptr;
    QStackedWidget* FPages = nullptr;
    QComboBox* FLanguageChoice = nullptr;
    QComboBox* FPortChoices[2] = {nullptr, nullptr};
    QPushButton* FApplyButton = nullptr;
    QPushButton* FOkButton = nullptr;
    QPushButton* FCancelButton = nullptr;
    TTranslatedTexts FTexts{"TProgramSettingsForm"};
    bool FFilling = false;
};
