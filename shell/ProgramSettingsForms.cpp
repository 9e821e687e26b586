#include "shell/ProgramSettingsForms.h"

#include "platform/PortSources.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The pages in tree order; a page's tag is the absolute index of its node (the root is 0).
const char* const PageNames[] = {"Program settings",   "Communication Port Settings", "Serial Ports Settings",
                                 "USB Ports Settings", "Network Configuration",       "Network list"};
constexpr int PageCount = 6;
} // namespace

TProgramSettingsForm::TProgramSettingsForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    SetCaption(tr("Program settings..."));
    SetPosition(poMainFormCenter);
    resize(640, 420);

    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    FTree = new QTreeWidget(this);
    FTree->setHeaderHidden(true);
    FTree->setColumnCount(1);
    auto* root = new QTreeWidgetItem(FTree, QStringList(tr("Settings")));
    for (const char* name : PageNames)
        new QTreeWidgetItem(root, QStringList(tr(name)));
    FTree->expandAll();
    FTree->setMinimumWidth(200);
    body->addWidget(FTree);

    // Page tabs are hidden: the tree is the only way between pages.
    FPages = new QStackedWidget(this);
    for (int i = 0; i < PageCount; ++i) {
        auto* page = new QWidget(FPages);
        page->setProperty("tag", i + 1);
        auto* form = new QFormLayout(page);
        form->addRow(new QLabel(tr(PageNames[i]), page));
        if (i == 0) {
            FLanguageChoice = new QComboBox(page);
            form->addRow(tr("Language:"), FLanguageChoice);
        } else if (i == 1 || i == 2) {
            auto* choice = new QComboBox(page);
            FPortChoices[i - 1] = choice;
            form->addRow(tr("Port:"), choice);
            connect(choice, &QComboBox::currentIndexChanged, this, [this] { PortChoiceChanged(); });
        }
        FPages->addWidget(page);
    }
    FPages->setVisible(false);
    body->addWidget(FPages, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    FApplyButton = new QPushButton(tr("Apply"), this);
    FApplyButton->setEnabled(false);
    FOkButton = new QPushButton(tr("Ok"), this);
    FCancelButton = new QPushButton(tr("Cancel"), this);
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
    const int page = index == 0 ? 0 : index - 1;
    FPages->setCurrentIndex(page);
    FPages->setVisible(true);
    FTree->scrollToItem(item);
}

void TProgramSettingsForm::DoShow()
{
    FFilling = true;
    FLanguageChoice->clear();
    FLanguageChoice->addItems(FLanguageNames);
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
