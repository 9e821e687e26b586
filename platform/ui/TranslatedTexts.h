// The texts a window shows in the program's language, kept so that they can be set again when the user
// switches the language while the window is open. A text set through here keeps its English source and
// its setter; Retranslate() sets every such text again in the language now chosen. A window calls it when
// it is told that the language changed (QEvent::LanguageChange); texts built from pieces (a caption with a
// number in it) stay the window's own to build again.
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QTabWidget;
class QWidget;

class TTranslatedTexts
{
public:
    // Context: the translation context of the texts, the class name the window's tr() uses.
    explicit TTranslatedTexts(const char* Context) : FContext(Context) {}

    // Sets the target's text through Setter now and after every switch. Source is the English text (a
    // literal, marked with QT_TR_NOOP); setting the same target through the same setter again replaces the
    // source, so a caption that changes with the window's state follows it.
    template <class T, class C>
    void Set(T* Target, void (C::*Setter)(const QString&), const char* Source)
    {
        if (!Target)
            return;
        std::string key(sizeof(Setter), '\0');
        std::memcpy(key.data(), &Setter, sizeof(Setter));
        C* target = Target;
        Keep(Target, std::move(key), Source, [target, Setter](const QString& Text) { (target->*Setter)(Text); });
    }
    // Sets a text through any operation (the header captions of a list, a tab's title); Key tells apart the
    // several texts of one target.
    void SetWith(QObject* Target, const std::string& Key, const char* Source, std::function<void(const QString&)> Apply)
    {
        Keep(Target, Key, Source, std::move(Apply));
    }
    // Sets a page's title in Pages; the title follows the page wherever it is moved to, and a page removed
    // meanwhile is left alone.
    void SetTabText(QTabWidget* Pages, QWidget* Page, const char* Source);
    // Sets several texts at once through one operation (a list's header captions).
    void SetList(QObject* Target, const std::string& Key, std::vector<const char*> Sources,
                 std::function<void(const QStringList&)> Apply);

    // Every text again, in the language now chosen; targets freed meanwhile are skipped and forgotten.
    void Retranslate();

    QString Translate(const char* Source) const { return QCoreApplication::translate(FContext, Source); }
    const char* Context() const { return FContext; }

private:
    struct TEntry
    {
        QPointer<QObject> Target;
        std::string Key;
        std::vector<const char*> Sources;
        std::function<void(const QStringList&)> Apply;
    };
    void Keep(QObject* Target, std::string Key, const char* Source, std::function<void(const QString&)> Apply);
    void Keep(TEntry Entry);
    void Apply(const TEntry& Entry) const;

    const char* FContext;
    std::vector<TEntry> FEntries;
};

// The texts of a designed form (uic's setupUi and retranslateUi). Keep() takes the designed texts as they
// stand right after setupUi; Retranslate() runs retranslateUi and lets the texts that are still the designed
// ones take the new language, while a text the window has set itself since (a device's value in a label, a
// caption or page title of its own) stays as it was: retranslateUi would otherwise empty the value fields
// and give back the designed captions. Window titles, labels, buttons, group boxes, tab titles and tool tips
// of the form and its children count.
class TDesignedTexts
{
public:
    void Keep(QWidget* Root);
    void Retranslate(QWidget* Root, const std::function<void()>& RetranslateUi);

private:
    // A text of one kind on one widget (a tab title on its page).
    using TKey = std::pair<const QObject*, int>;
    struct TText
    {
        QPointer<QObject> Owner;
        QString Text;
    };
    using TTexts = std::map<TKey, TText>;
    static TTexts Collect(QWidget* Root);
    static void Restore(const TKey& Key, const TText& Text);

    TTexts FDesigned;
};
