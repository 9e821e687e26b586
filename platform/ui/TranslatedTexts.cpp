/*
 * Keeps texts right across a language switch in two ways. TTranslatedTexts stores source strings
 * with the setter that shows them, and runs each setter again with fresh translations.
 * TDesignedTexts takes snapshots of a widget tree's texts around the form's own retranslation and
 * puts back those the program had changed since the design. For the latter, Keep has to run while
 * the designed texts are still showing, and Retranslate at each later switch.
 */
#include "platform/ui/TranslatedTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace {
// Second half of the snapshot key, so that one widget can hold a title, a tool tip and a text side
// by side.
enum TTextKind { tkWindowTitle, tkToolTip, tkText, tkTitle, tkTabText };
} // namespace

void TTranslatedTexts::SetTabText(QTabWidget* Pages, QWidget* Page, const char* Source)
{
    if (!Pages || !Page)
        return;
    // One entry per page of the tab widget: the page's address tells them apart.
    const std::string key = "tab:" + std::to_string(reinterpret_cast<quintptr>(Page));
    // The page is held weakly, since it may be deleted before the tab widget. Its index is looked
    // up at each call, so a moved tab is still found and a removed one is skipped.
    Keep(Pages, key, Source, [Pages, Page = QPointer<QWidget>(Page)](const QString& Text) {
        if (const int index = Page ? Pages->indexOf(Page) : -1; index >= 0)
            Pages->setTabText(index, Text);
    });
}

void TTranslatedTexts::SetList(QObject* Target, const std::string& Key, std::vector<const char*> Sources,
                               std::function<void(const QStringList&)> Apply)
{
    if (!Target)
        return;
    Keep(TEntry{Target, Key, std::move(Sources), std::move(Apply)});
}

void TTranslatedTexts::Keep(QObject* Target, std::string Key, const char* Source,
                            std::function<void(const QString&)> Apply)
{
    if (!Target)
        return;
    // A single text is stored as a list of one, so both kinds share the same entry type and path.
    Keep(TEntry{Target, std::move(Key), {Source}, [Apply = std::move(Apply)](const QStringList& Texts) {
                    Apply(Texts.value(0));
                }});
}

void TTranslatedTexts::Keep(TEntry Entry)
{
    // Applied before the search, because a setter may keep further texts and so reallocate
    // FEntries, which would invalidate the iterator found below.
    Apply(Entry);
    // Target and key together identify an entry: setting the same text again replaces the old
    // source and setter instead of adding a second one.
    auto same = std::find_if(FEntries.begin(), FEntries.end(),
                             [&](const TEntry& e) { return e.Target == Entry.Target && e.Key == Entry.Key; });
    if (same != FEntries.end())
        *same = std::move(Entry);
    else
        FEntries.push_back(std::move(Entry));
}

void TTranslatedTexts::Apply(const TEntry& Entry) const
{
    QStringList texts;
    for (const char* source : Entry.Sources)
        texts << Translate(source);
    Entry.Apply(texts);
}

void TTranslatedTexts::Retranslate()
{
    std::erase_if(FEntries, [](const TEntry& e) { return e.Target.isNull(); });
    // A setter may set further texts through this list: work on a copy.
    const std::vector<TEntry> entries = FEntries;
    // Checked again for each entry, as an earlier setter may have destroyed a later target.
    for (const TEntry& entry : entries)
        if (!entry.Target.isNull())
            Apply(entry);
}

TDesignedTexts::TTexts TDesignedTexts::Collect(QWidget* Root)
{
    TTexts texts;
    if (!Root)
        return texts;
    QList<QWidget*> widgets = Root->findChildren<QWidget*>();
    // findChildren returns descendants at every depth but not Root itself.
    widgets.prepend(Root);
    for (QWidget* w : widgets) {
        texts[{w, tkWindowTitle}] = {w, w->windowTitle()};
        texts[{w, tkToolTip}] = {w, w->toolTip()};
        // Other widget classes contribute only their window title and tool tip. A tab's text is
        // keyed by its page, which stays the same when tabs are reordered, but owned by the tab
        // widget, which has the setter.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[{w, tkText}] = {w, label->text()};
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[{w, tkText}] = {w, button->text()};
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts[{w, tkTitle}] = {w, group->title()};
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts[{tabs->widget(i), tkTabText}] = {tabs, tabs->tabText(i)};
    }
    return texts;
}

void TDesignedTexts::Restore(const TKey& Key, const TText& Text)
{
    if (!Text.Owner)
        return;
    auto* w = qobject_cast<QWidget*>(Text.Owner.data());
    if (!w)
        return;
    switch (Key.second) {
    case tkWindowTitle: w->setWindowTitle(Text.Text); break;
    case tkToolTip: w->setToolTip(Text.Text); break;
    case tkText:
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(Text.Text);
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(Text.Text);
        break;
    case tkTitle:
        if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(Text.Text);
        break;
    case tkTabText:
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The page pointer serves only for the lookup; a page no longer in the tab widget
            // gives -1 and nothing is set.
            const int index = tabs->indexOf(const_cast<QWidget*>(static_cast<const QWidget*>(Key.first)));
            if (index >= 0)
                tabs->setTabText(index, Text.Text);
        }
        break;
    }
}

void TDesignedTexts::Keep(QWidget* Root)
{
    FDesigned = Collect(Root);
}

void TDesignedTexts::Retranslate(QWidget* Root, const std::function<void()>& RetranslateUi)
{
    // Taken first, because RetranslateUi overwrites the texts on show.
    const TTexts before = Collect(Root);
    RetranslateUi();
    const TTexts designed = Collect(Root);
    for (const auto& [key, text] : before) {
        auto was = FDesigned.find(key);
        // If the design said "Ready" and the label still does, the new translation stands. If it
        // says "3 files", RetranslateUi replaces that and Restore brings "3 files" back. A text
        // missing from FDesigned counts as changed, so without an earlier Keep the first switch
        // would restore the old texts.
        const bool stillDesigned = was != FDesigned.end() && was->second.Owner && was->second.Text == text.Text;
        auto now = designed.find(key);
        if (!stillDesigned && (now == designed.end() || now->second.Text != text.Text))
            Restore(key, text);
    }
    // What the form designed, now in the new language, is what later switches compare with.
    FDesigned.clear();
    // Stores the designed texts, not the restored ones: "3 files" then still differs from the
    // design at the next switch and survives again.
    for (const auto& [key, text] : designed)
        if (text.Owner)
            FDesigned[key] = text;
}
