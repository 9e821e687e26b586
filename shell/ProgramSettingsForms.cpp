/*
 * Builds a settings window whose tree on the left picks one of the stacked pages on the right, and
 * keeps the two in step through positions: a node's place in the tree gives the page's place in
 * the stack. Each showing refills the language and port choices, while a flag keeps those
 * programmatic changes from being taken for the user's. The remembered port name outlives the
 * refills and is used to select the same port again. Texts are registered with a translation
 * table, so a language switch rewrites them and then measures the tree again.
 */
#include "shell/ProgramSettingsForms.h"

#include "platform/PortSources.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {
// The pages in tree order; a page's tag is the absolute index of its node (the root is 0).
const char* const PageNames[] = {QT_TRANSLATE_NOOP("TProgramSettingsForm", "Program settings"),
                                 QT_TRANSLATE_NOOP("TProgramSettingsForm", "Communication Port Settings"),
                                 QT_TRANSLATE_NOOP("TProgramSettingsForm", "Serial Ports Settings"),
                                 QT_TRANSLATE_NOOP("TProgramSettingsForm", "USB Ports Settings"),
                                 QT_TRANSLATE_NOOP("TProgramSettingsForm", "Network Configuration"),
                                 QT_TRANSLATE_NOOP("TProgramSettingsForm", "Network list")};
// Both building loops index PageNames up to this count, so the two must change together.
constexpr int PageCount = 6;
} // namespace

// The selection handler is connected last, when the pages it shows and hides already exist.
TProgramSettingsForm::TProgramSettingsForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    FTexts.Set(this, &TCustomForm::SetCaption, QT_TR_NOOP("Program settings..."));
    SetPosition(poMainFormCenter);
    resize(640, 420);

    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    FTree = new QTreeWidget(this);
    FTree->setHeaderHidden(true);
    FTree->setColumnCount(1);
    // The tree's items are no objects: the tree keeps their texts, one key per item.
    const auto itemText = [this](QTreeWidgetItem* Item, const std::string& Key, const char* Source) {
        // The key keeps the items' texts apart, as they all belong to the one tree object. The
        // lambda holds a bare item pointer, so an item must stay in the tree as long as its text
        // is registered.
        FTexts.SetWith(FTree, Key, Source, [Item](const QString& Text) { Item->setText(0, Text); });
    };
    auto* root = new QTreeWidgetItem(FTree);
    itemText(root, "root", QT_TR_NOOP("Settings"));
    for (int i = 0; i < PageCount; ++i)
        itemText(new QTreeWidgetItem(root), "page" + std::to_string(i), PageNames[i]);
    // Expanded before measuring, because a tree view's column hint counts only the rows laid out,
    // not those under a collapsed node.
    FTree->expandAll();
    FitTreeToItems();
    body->addWidget(FTree);

    // Page tabs are hidden: the tree is the only way between pages.
    FPages = new QStackedWidget(this);
    for (int i = 0; i < PageCount; ++i) {
        auto* page = new QWidget(FPages);
        page->setProperty("tag", i + 1);
        auto* form = new QFormLayout(page);
        const auto label = [this, page](const char* Source) {
            auto* text = new QLabel(page);
            FTexts.Set(text, &QLabel::setText, Source);
            return text;
        };
        form->addRow(label(PageNames[i]));
        if (i == 0) {
            FLanguageChoice = new QComboBox(page);
            form->addRow(label(QT_TR_NOOP("Language:")), FLanguageChoice);
        } else if (i == 1 || i == 2) {
            auto* choice = new QComboBox(page);
            // Page 1 fills slot 0 and page 2 fills slot 1.
            FPortChoices[i - 1] = choice;
            form->addRow(label(QT_TR_NOOP("Port:")), choice);
            connect(choice, &QComboBox::currentIndexChanged, this, [this] { PortChoiceChanged(); });
        }
        FPages->addWidget(page);
    }
    FPages->setVisible(false);
    body->addWidget(FPages, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FApplyButton = new QPushButton(this);
    FTexts.Set(FApplyButton, &QAbstractButton::setText, QT_TR_NOOP("Apply"));
    FApplyButton->setEnabled(false);
    FOkButton = new QPushButton(this);
    FTexts.Set(FOkButton, &QAbstractButton::setText, QT_TR_NOOP("Ok"));
    FCancelButton = new QPushButton(this);
    FTexts.Set(FCancelButton, &QAbstractButton::setText, QT_TR_NOOP("Cancel"));
    buttons->addWidget(FApplyButton);
    buttons->addWidget(FOkButton);
    buttons->addWidget(FCancelButton);
    outer->addLayout(buttons);
    // Nothing here is stored or applied, so both buttons only close the window.
    connect(FOkButton, &QPushButton::clicked, this, [this] { Close(); });
    connect(FCancelButton, &QPushButton::clicked, this, [this] { Close(); });
    SetCancelButton(FCancelButton);

    connect(FTree, &QTreeWidget::currentItemChanged, this, [this] { TreeSelectionChanged(); });
}

QComboBox* TProgramSettingsForm::PortChoice(int Index) const
{
    return Index >= 0 && Index < 2 ? FPortChoices[Index] : nullptr;
}

// Visibility is asked relative to the form, so the result does not depend on whether the window
// itself is on screen.
int TProgramSettingsForm::ActivePageTag() const
{
    if (!FPages->isVisibleTo(const_cast<TProgramSettingsForm*>(this)) || !FPages->currentWidget())
        return -1;
    return FPages->currentWidget()->property("tag").toInt();
}

void TProgramSettingsForm::TreeSelectionChanged()
{
    QTreeWidgetItem* item = FTree->currentItem();
    if (!item) {
        FPages->setVisible(false);
        return;
    }
    // The absolute index: the root is 0, its children follow in order.
    const int index = item->parent() ? item->parent()->indexOfChild(item) + 1 : 0;
    if (index == 0 && !FRootElemTabSheetOn) {
        FPages->setVisible(false);
        return;
    }
    // The root shares page 0 with its first child. "Network list", the sixth child, has index 6
    // and so selects page 5, whose tag is 6.
    const int page = index == 0 ? 0 : index - 1;
    FPages->setCurrentIndex(page);
    FPages->setVisible(true);
    FTree->scrollToItem(item);
}

void TProgramSettingsForm::DoShow()
{
    // Clearing and filling a combo box emits currentIndexChanged. Without the flag the first clear
    // could overwrite FSelectedComPort before FillPortChoices looks it up.
    FFilling = true;
    FLanguageChoice->clear();
    FLanguageChoice->addItems(FLanguageNames);
    // Filling an empty combo box selects its first entry, so the selection is taken away again.
    FLanguageChoice->setCurrentIndex(-1);
    FillPortChoices();
    FFilling = false;
    TForm::DoShow();
}

void TProgramSettingsForm::FillPortChoices()
{
    QStringList ports;
    if (FPortSource) {
        for (const TPortInfo& port : FPortSource->Ports())
            ports << port.Name;
    } else {
        TSysfsPortSource system(QStringLiteral("/sys"), TSysfsPortSource::ExtraPortsFromEnvironment(),
                                PortRegistryFolder());
        for (const TPortInfo& port : system.Ports())
            ports << port.Name;
    }
    for (QComboBox* choice : FPortChoices) {
        choice->clear();
        choice->addItems(ports);
        // With ports A, B, C and B remembered, index 1 is selected; a name no longer listed gives
        // 0, and an empty list -1. The fallback leaves FSelectedComPort as it was, so a port that
        // comes back is selected at a later showing.
        const int selected = ports.indexOf(FSelectedComPort);
        choice->setCurrentIndex(selected >= 0 ? selected : (ports.isEmpty() ? -1 : 0));
    }
}

void TProgramSettingsForm::PortChoiceChanged()
{
    if (FFilling)
        return;
    FSelectedComPort = FPortChoices[0]->currentText();
}

// The cast is needed because QTreeView makes sizeHintForColumn protected; the virtual call still
// reaches the tree's own version. Room for a scroll bar is included: a hint of 230, a frame of 1
// and a bar of 16 give 248, while anything below 200 is raised to 200.
void TProgramSettingsForm::FitTreeToItems()
{
    // The pages' names stand whole, in every language: the tree is as wide as its widest name.
    const int items = static_cast<QAbstractItemView*>(FTree)->sizeHintForColumn(0) + 2 * FTree->frameWidth()
                      + FTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FTree);
    FTree->setMinimumWidth(std::max(200, items));
}

void TProgramSettingsForm::Retranslate()
{
    // The texts go first, since the width is measured from them.
    FTexts.Retranslate();
    FitTreeToItems();
}
