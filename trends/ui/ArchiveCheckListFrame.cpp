/*
 * Shows the fields of an archive mapping as a checkable list and writes a user's tick straight
 * back to the mapping, which holds the real state. A link registered with the mapping brings its
 * additions, changes and deletions back into the list, so the menu commands change the mapping and
 * leave the entries to follow. Entry and field are matched by IndexID, kept in the entry's
 * Qt::UserRole data. FFilling is raised whenever the code itself writes entries, so that
 * EntryChanged does not take this for a tick. A modal form wraps the list with Ok and Cancel,
 * which here only set the modal result.
 */
#include "trends/ui/ArchiveCheckListFrame.h"

#include "trends/ArchiveSettings.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TArchiveCheckListFrame::TArchiveCheckListFrame(TComponent* AOwner, QWidget* Parent) : TFrame(AOwner, Parent)
{
    setObjectName(QStringLiteral("ArchiveCheckListFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("ArchiveFieldCheckList"));
    // Entries keep the list's own colours when selected; the focus rectangle shows the focused one.
    QPalette palette = FList->palette();
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    FList->setPalette(palette);
    layout->addWidget(FList);

    FMenu = new QMenu(this);
    FSelectAll = FMenu->addAction(tr("Select All"), this, [this] { SelectAll(); });
    FDeselectAll = FMenu->addAction(tr("Deselect All"), this, [this] { DeselectAll(); });
    FSelectInvert = FMenu->addAction(tr("Select Invert"), this, [this] { SelectInvert(); });
    FSelectVisibleSeries = FMenu->addAction(tr("Select Visible Series"), this, [this] { SelectVisibleSeries(); });
    // Stays hidden until SetSeriesList supplies a function to read the series from.
    FSelectVisibleSeries->setVisible(false);
    FList->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(FList, &QListWidget::customContextMenuRequested, this,
                     [this](const QPoint& pos) { FMenu->popup(FList->viewport()->mapToGlobal(pos)); });
    // itemChanged also fires for text and data set by code, hence the FFilling test in
    // EntryChanged.
    QObject::connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* entry) { EntryChanged(entry); });

    // Created without an owner, so the destructor has to free it.
    FLink = Create<TDataFieldItemLinks>(nullptr);
    FLink->OnAddItem = [this](TDataFieldsMapping*, TMappingDataFieldsItem* item) { AddEntry(item); };
    FLink->OnChangedItem = [this](TDataFieldsMapping*, TMappingDataFieldsItem* item) {
        if (QListWidgetItem* entry = EntryOf(item->IndexID()))
            UpdateEntry(entry, item);
    };
    // Deleting a list item also takes it out of its list; for an unknown identifier EntryOf gives
    // null and the delete does nothing.
    FLink->OnDelItem = [this](TDataFieldsMapping*, int indexID, const QString&) { delete EntryOf(indexID); };
    FLink->OnBeforeDestroy = [this](TObject*) {
        // Cleared before Refill, which then leaves the list empty, and so that a later
        // SetDataFieldsMapping does not unregister from a mapping that is gone.
        FMapping = nullptr;
        Refill();
    };
}

TArchiveCheckListFrame::~TArchiveCheckListFrame()
{
    FreeAndNil(FLink); // leaves the mapping's list
}

// Null detaches the frame and empties the list. Setting the same mapping again keeps the
// registration but still rebuilds the entries.
void TArchiveCheckListFrame::SetDataFieldsMapping(TDataFieldsMapping* Value)
{
    if (FMapping != Value) {
        if (FMapping)
            FMapping->UnRegisterLink(FLink);
        FMapping = Value;
        if (FMapping)
            FMapping->RegisterLink(FLink);
    }
    Refill();
}

void TArchiveCheckListFrame::SetSeriesList(TArchiveSeriesList Value)
{
    FSeriesList = std::move(Value);
    FSelectVisibleSeries->setVisible(static_cast<bool>(FSeriesList));
}

// Changes only the text shown; lookups in the mapping go on using FieldName.
void TArchiveCheckListFrame::SetShownName(std::function<QString(const QString&)> Value)
{
    FShownName = std::move(Value);
    Refill();
}

void TArchiveCheckListFrame::changeEvent(QEvent* Event)
{
    TFrame::changeEvent(Event);
    if (Event->type() != QEvent::LanguageChange || !FMapping)
        return;
    // Entries are rewritten in place, because the shown names may depend on the language; a Refill
    // would lose the selection.
    for (int i = 0; i < FMapping->Count(); ++i)
        if (const TMappingDataFieldsItem* item = FMapping->GetItem(i))
            if (QListWidgetItem* entry = EntryOf(item->IndexID()))
                UpdateEntry(entry, item);
}

void TArchiveCheckListFrame::Refill()
{
    FFilling = true;
    FList->clear();
    // Lowered before the loop because FFilling is a plain flag, not a counter: AddEntry raises and
    // lowers it for itself.
    FFilling = false;
    if (!FMapping)
        return;
    for (int i = 0; i < FMapping->Count(); ++i)
        AddEntry(FMapping->GetItem(i));
}

QListWidgetItem* TArchiveCheckListFrame::EntryOf(int IndexID) const
{
    for (int row = 0; row < FList->count(); ++row)
        if (FList->item(row)->data(Qt::UserRole).toInt() == IndexID)
            return FList->item(row);
    return nullptr;
}

// The identifier is set before the entry joins the list, so EntryOf can find it from then on. The
// list owns the entry once it is added.
void TArchiveCheckListFrame::AddEntry(const TMappingDataFieldsItem* Item)
{
    auto* entry = new QListWidgetItem();
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entry->setData(Qt::UserRole, Item->IndexID());
    FFilling = true;
    FList->addItem(entry);
    FFilling = false;
    UpdateEntry(entry, Item);
}

void TArchiveCheckListFrame::UpdateEntry(QListWidgetItem* Entry, const TMappingDataFieldsItem* Item)
{
    // Text and tick each emit itemChanged. Unguarded, the new entry of an active field would be
    // reported after setText while still unticked, and EntryChanged would switch the field off.
    FFilling = true;
    Entry->setText(FShownName ? FShownName(Item->FieldName()) : Item->FieldName());
    Entry->setCheckState(Item->Active() ? Qt::Checked : Qt::Unchecked);
    FFilling = false;
}

void TArchiveCheckListFrame::EntryChanged(QListWidgetItem* Entry)
{
    if (FFilling || !FMapping)
        return;
    // The field is found by its identifier: after a deletion positions and identifiers no longer agree.
    const int indexID = Entry->data(Qt::UserRole).toInt();
    for (int i = 0; i < FMapping->Count(); ++i) {
        TMappingDataFieldsItem* item = FMapping->GetItem(i);
        if (item->IndexID() == indexID) {
            item->SetActive(Entry->checkState() == Qt::Checked);
            return;
        }
    }
}

// Serves the three menu commands when no mapping is set. NewState gets the present tick and
// returns the new one, so inverting turns true into false while selecting all ignores it.
void TArchiveCheckListFrame::SetAllEntries(const std::function<bool(bool)>& NewState)
{
    FFilling = true;
    for (int row = 0; row < FList->count(); ++row) {
        QListWidgetItem* entry = FList->item(row);
        entry->setCheckState(NewState(entry->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
    FFilling = false;
}

void TArchiveCheckListFrame::SelectAll()
{
    if (FMapping)
        FMapping->SetAllActive();
    else
        SetAllEntries([](bool) { return true; });
}

void TArchiveCheckListFrame::DeselectAll()
{
    if (FMapping)
        FMapping->SetAllInActive();
    else
        SetAllEntries([](bool) { return false; });
}

void TArchiveCheckListFrame::SelectInvert()
{
    if (FMapping)
        FMapping->SetAllInvert();
    else
        SetAllEntries([](bool checked) { return !checked; });
}

// Copies the state both ways, off as well as on; fields without a series of their name keep
// theirs. With A on, B off, C on and the series A inactive, B active, the result is A off, B on, C
// on.
void TArchiveCheckListFrame::SelectVisibleSeries()
{
    if (!FSeriesList || !FMapping)
        return;
    for (const TArchiveSeriesState& series : FSeriesList())
        if (TMappingDataFieldsItem* item = FMapping->GetItemByFieldName(series.Title))
            item->SetActive(series.Active);
}

// ---------------------------------------------------------------------------------------------------------

TArchiveListSettingsForm::TArchiveListSettingsForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    setObjectName(QStringLiteral("ArchiveListSettingsForm"));
    SetCaption(tr("Archive Save List"));
    SetPosition(poOwnerFormCenter);
    auto* layout = new QVBoxLayout(this);
    FFrame = Create<TArchiveCheckListFrame>(this, this);
    layout->addWidget(FFrame);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    FOkButton = ok;
    FCancelButton = cancel;
    SetButtonModalResult(ok, mrOk);
    SetButtonModalResult(cancel, mrCancel);
    // Lets the form's key handlers below see keys ahead of the focused control.
    SetKeyPreview(true);
    resize(260, 300);
}

void TArchiveListSettingsForm::DoShow()
{
    TForm::DoShow();
    FFrame->CheckList()->setFocus();
}

// The base runs first and may alter Key, which is passed by reference, before the test. Plain Esc
// and Alt+F4 cancel; Shift+Esc does not. Key is then zeroed whatever it was, marking it as
// handled.
void TArchiveListSettingsForm::KeyDown(int& Key, TShiftState Shift)
{
    TForm::KeyDown(Key, Shift);
    if ((Key == Qt::Key_Escape && Shift == 0) || (Key == Qt::Key_F4 && Shift == ssAlt))
        SetModalResult(mrCancel);
    Key = 0;
}

void TArchiveListSettingsForm::KeyPress(QChar& Key)
{
    TForm::KeyPress(Key);
    Key = QChar();
}

void TArchiveListSettingsForm::KeyUp(int& Key, TShiftState Shift)
{
    TForm::KeyUp(Key, Shift);
    Key = 0;
}
