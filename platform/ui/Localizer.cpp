#include "platform/ui/Localizer.h"

#include "platform/Registry.h"
#include "platform/UserLocale.h"
#include "platform/ui/Charts.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMutex>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBox>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

const char* const TKLocalizerOnFly::ParameterTextsContext = "ParameterTexts";

namespace {
const QString LocalizerValue = QStringLiteral("LocalizerExt");

// The type column of Qt's own file dialog (Open, Save as) asks for these. Some languages' Qt translations on
// this platform still carry them only under the context Qt used before, and the column then reads "Folder" in
// a translated dialog: the program's own translations carry them, and are asked first.
[[maybe_unused]] const struct
{
    const char* Source;
    const char* Comment;
} QtFileTypeTexts[] = {
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Drive", ""),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Unknown", ""),
};

Cardinal LocaleIDOf(const QLocale& locale)
{
    struct Known
    {
        QLocale::Language language;
        Cardinal id;
    };
    static const Known known[] = {
        {QLocale::English, 0x0409}, {QLocale::German, 0x0407},  {QLocale::Hungarian, 0x040E},
        {QLocale::French, 0x040C},  {QLocale::Spanish, 0x0C0A}, {QLocale::Italian, 0x0410},
        {QLocale::Polish, 0x0415},  {QLocale::Czech, 0x0405},   {QLocale::Russian, 0x0419},
        {QLocale::Chinese, 0x0804}, {QLocale::Slovak, 0x041B},  {QLocale::Romanian, 0x0418},
    };
    for (const Known& k : known)
        if (k.language == locale.language())
            return k.id;
    return 0x10000u + static_cast<Cardinal>(locale.language());
}
// Where a translated text came from.
struct TTextSource
{
    QByteArray Context;
    QByteArray Source;
    QByteArray Disambiguation;
    bool operator==(const TTextSource&) const = default;
};

// An action's tool tip that the action makes from its text (no tool tip of its own): it follows the text.
bool ToolTipFollowsText(const QAction* Action)
{
    QString text = Action->text();
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return Action->toolTip() == text;
}
// Every column of every list as wide as its caption at least, a stretched last one left to its header: a
// caption a switch made longer ("Készülékazonosító" for "Device ID") shows whole. A column is never narrowed.
void WidenColumnsToCaptions()
{
    for (QWidget* w : QApplication::allWidgets()) {
        auto* header = qobject_cast<QHeaderView*>(w);
        if (!header || header->orientation() != Qt::Horizontal || !header->model() || header->isHidden())
            continue;
        const int last = header->count() - 1;
        for (int section = 0; section <= last; ++section) {
            if (header->isSectionHidden(section) || (section == last && header->stretchLastSection())
                || header->sectionResizeMode(section) == QHeaderView::Stretch
                || header->sectionResizeMode(section) == QHeaderView::ResizeToContents)
                continue;
            const int caption = header->sectionSizeHint(section);
            if (header->sectionSize(section) < caption)
                header->resizeSection(section, caption);
        }
    }
}

// A translated text with placeholders (%1, %d, %0.2d, %s ...): a shown text made from it with values is
// told by its fixed parts, and the values it was filled with are put into the new language's text.
struct TTextTemplate
{
    QRegularExpression Pattern;
    // The longest fixed part: a shown text without it cannot have come from the template.
    QString Anchor;
    // The placeholders in their order.
    QStringList Placeholders;
    // How much of the text is fixed: the most specific of several templates that fit is taken.
    int Fixed = 0;
    std::vector<TTextSource> Sources;
};

const QRegularExpression& PlaceholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(%%|%(?:\d+:)?-?\d*(?:\.\d+)?[dusefgnmpx]|%L?\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The template of a translated text; none (no pattern) for a text without placeholders, or with too little
// of its own to be told apart from a value.
TTextTemplate MakeTemplate(const QString& Text)
{
    TTextTemplate t;
    QString pattern;
    QString fixed;
    int letters = 0;
    int at = 0;
    const auto literal = [&](const QString& Part) {
        pattern += QRegularExpression::escape(Part);
        fixed += Part;
        for (QChar c : Part)
            letters += c.isLetter() ? 1 : 0;
        if (Part.size() > t.Anchor.size())
            t.Anchor = Part;
    };
    for (QRegularExpressionMatchIterator it = PlaceholderPattern().globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        literal(Text.mid(at, m.capturedStart() - at));
        at = m.capturedEnd();
        if (m.captured() == QLatin1String("%%")) {
            literal(QStringLiteral("%"));
            continue;
        }
        pattern += QStringLiteral("(.*?)");
        t.Placeholders << m.captured().toLower();
    }
    literal(Text.mid(at));
    if (t.Placeholders.isEmpty() || letters < 3)
        return {};
    t.Fixed = int(fixed.size());
    t.Pattern = QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"),
                                   QRegularExpression::DotMatchesEverythingOption);
    return t;
}

// Whether a placeholder is one of Format()'s number formats (filled in their order) rather than Qt's %1..%99.
bool IsFormatPlaceholder(const QString& Placeholder)
{
    return !Placeholder.back().isDigit() && Placeholder != QLatin1String("%n");
}

// Puts Values (taken by the placeholders From, in their order) into the placeholders of Text; an empty
// string when Text's placeholders are not those of From.
QString Filled(const QString& Text, const QStringList& From, const QStringList& Values)
{
    QStringList formats;
    QStringList formatValues;
    for (int i = 0; i < From.size(); ++i)
        if (IsFormatPlaceholder(From[i])) {
            formats << From[i];
            formatValues << Values[i];
        }
    QString result;
    int at = 0;
    int format = 0;
    for (QRegularExpressionMatchIterator it = PlaceholderPattern().globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += Text.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString placeholder = m.captured().toLower();
        if (placeholder == QLatin1String("%%")) {
            result += m.captured();
            continue;
        }
        int index = -1;
        if (IsFormatPlaceholder(placeholder)) {
            index = format < formats.size() ? format : -1;
            ++format;
            if (index < 0)
                return QString();
            result += formatValues[index];
        } else {
            index = int(From.indexOf(placeholder));
            if (index < 0)
                return QString();
            result += Values[index];
        }
    }
    return result + Text.mid(at);
}
} // namespace

class TKLocalizerOnFly::TSourceTranslator : public QTranslator
{
public:
    void SetLanguage(Cardinal Locale, QTranslator* Own, QTranslator* Qt)
    {
        QMutexLocker lock(&FMutex);
        FLocale = Locale;
        FOwn = Own;
        FQt = Qt;
    }

    bool isEmpty() const override { return false; }

    QString translate(const char* Context, const char* Source, const char* Disambiguation, int N) const override
    {
        QMutexLocker lock(&FMutex);
        QString answer = FOwn ? FOwn->translate(Context, Source, Disambiguation, N) : QString();
        if (answer.isEmpty() && FQt)
            answer = FQt->translate(Context, Source, Disambiguation, N);
        if (Context && Source && *Source) {
            const QString shown = answer.isEmpty() ? QString::fromUtf8(Source) : answer;
            TTextSource source{QByteArray(Context), QByteArray(Source), QByteArray(Disambiguation)};
            std::vector<TTextSource>& sources = FShown[FLocale][shown];
            if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
                sources.push_back(source);
                if (shown.contains(QLatin1Char('%'))) {
                    auto& templates = FTemplates[FLocale];
                    auto it = templates.find(shown);
                    if (it == templates.end())
                        if (TTextTemplate made = MakeTemplate(shown); !made.Placeholders.isEmpty())
                            it = templates.insert(shown, std::move(made));
                    if (it != templates.end())
                        it->Sources.push_back(std::move(source));
                }
            }
        }
        return answer;
    }

    // The sources that gave Shown while Locale was chosen, else while any other language was.
    std::vector<TTextSource> SourcesOf(const QString& Shown, Cardinal Locale) const
    {
        QMutexLocker lock(&FMutex);
        if (auto it = FShown.find(Locale); it != FShown.end())
            if (auto found = it->second.constFind(Shown); found != it->second.constEnd())
                return *found;
        for (const auto& [locale, shown] : FShown)
            if (auto found = shown.constFind(Shown); found != shown.constEnd())
                return *found;
        return {};
    }

    // The sources of a text "caption [unit]" that begins with Prefix ("caption ["), given while Locale was
    // chosen, else while another language was.
    std::vector<TTextSource> SourcesOfCaptionWithUnit(const QString& Prefix, Cardinal Locale) const
    {
        QMutexLocker lock(&FMutex);
        const auto search = [&](const QHash<QString, std::vector<TTextSource>>& Shown) {
            for (auto it = Shown.constBegin(); it != Shown.constEnd(); ++it)
                if (it.key().startsWith(Prefix) && it.key().endsWith(QLatin1Char(']')))
                    return it.value();
            return std::vector<TTextSource>();
        };
        if (auto it = FShown.find(Locale); it != FShown.end())
            if (auto found = search(it->second); !found.empty())
                return found;
        for (const auto& [locale, shown] : FShown)
            if (locale != Locale)
                if (auto found = search(shown); !found.empty())
                    return found;
        return {};
    }

    // The template that made Shown while Locale was chosen (else while another language was), and the values
    // it was filled with; the most specific when several fit.
    std::optional<std::pair<TTextTemplate, QStringList>> TemplateOf(const QString& Shown, Cardinal Locale) const
    {
        QMutexLocker lock(&FMutex);
        const auto search = [&](const QHash<QString, TTextTemplate>& Templates) {
            const TTextTemplate* best = nullptr;
            QStringList values;
            for (const TTextTemplate& t : Templates) {
                if ((best && t.Fixed <= best->Fixed) || !Shown.contains(t.Anchor))
                    continue;
                const QRegularExpressionMatch m = t.Pattern.match(Shown);
                if (!m.hasMatch())
                    continue;
                best = &t;
                values = m.capturedTexts().mid(1);
            }
            return best ? std::optional<std::pair<TTextTemplate, QStringList>>({*best, values}) : std::nullopt;
        };
        if (auto it = FTemplates.find(Locale); it != FTemplates.end())
            if (auto found = search(it->second))
                return found;
        for (const auto& [locale, templates] : FTemplates)
            if (locale != Locale)
                if (auto found = search(templates))
                    return found;
        return std::nullopt;
    }

private:
    // Texts are asked for from other threads too.
    mutable QMutex FMutex;
    Cardinal FLocale = EnglishLocaleID;
    QTranslator* FOwn = nullptr;
    QTranslator* FQt = nullptr;
    mutable std::map<Cardinal, QHash<QString, std::vector<TTextSource>>> FShown;
    mutable std::map<Cardinal, QHash<QString, TTextTemplate>> FTemplates;
};

TKLocalizerOnFly::TKLocalizerOnFly(TComponent* AOwner)
    : TComponent(AOwner), FFolder(QStringLiteral(":/translations")),
      FSourceTranslator(std::make_unique<TSourceTranslator>()), FQueue(std::make_unique<QObject>())
{
    ScanLanguages();
    QCoreApplication::installTranslator(FSourceTranslator.get());
}

TKLocalizerOnFly::~TKLocalizerOnFly()
{
    FConnections.reset();
    QCoreApplication::removeTranslator(FSourceTranslator.get());
    // The program's texts are English again without it, and so are the dates it made follow the language.
    if (FCurrentLocale != EnglishLocaleID)
        SetUserLanguage(QString());
}

void TKLocalizerOnFly::SetTranslationsFolder(const QString& Folder)
{
    FFolder = Folder;
    ScanLanguages();
}

void TKLocalizerOnFly::ScanLanguages()
{
    FLanguages.clear();
    TLocalizerLanguage english;
    english.LocaleID = EnglishLocaleID;
    english.EnglishName = QStringLiteral("English");
    english.NativeName = QStringLiteral("English");
    FLanguages.push_back(english);

    static const QRegularExpression pattern(QStringLiteral("^tarox_([A-Za-z]{2,3}(?:_[A-Za-z]{2})?)\\.qm$"));
    std::vector<TLocalizerLanguage> found;
    const QStringList files = QDir(FFolder).entryList({QStringLiteral("tarox_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QRegularExpressionMatch match = pattern.match(file);
        if (!match.hasMatch())
            continue;
        const QLocale locale(match.captured(1));
        if (locale.language() == QLocale::C || locale.language() == QLocale::English)
            continue;
        TLocalizerLanguage language;
        language.LocaleID = LocaleIDOf(locale);
        language.Code = match.captured(1);
        language.EnglishName = QLocale::languageToString(locale.language());
        // The name as a menu item shows it, capitalised ("magyar" is "Magyar" there).
        language.NativeName = locale.nativeLanguageName();
        if (!language.NativeName.isEmpty())
            language.NativeName[0] = language.NativeName[0].toUpper();
        language.FileName = QDir(FFolder).filePath(file);
        if (std::none_of(found.begin(), found.end(),
                         [&](const TLocalizerLanguage& l) { return l.LocaleID == language.LocaleID; }))
            found.push_back(language);
    }
    std::sort(found.begin(), found.end(),
              [](const TLocalizerLanguage& a, const TLocalizerLanguage& b) { return a.EnglishName < b.EnglishName; });
    FLanguages.insert(FLanguages.end(), found.begin(), found.end());
}

void TKLocalizerOnFly::InitRegistry(const QString& Key)
{
    FRegistryKey = Key;
    if (Key.isEmpty())
        return;
    TRegistry registry;
    if (!registry.OpenKey(Key, false))
        return;
    const QString code = registry.ReadString(LocalizerValue);
    for (const TLocalizerLanguage& language : FLanguages)
        if (language.Code == code) {
            const QString key = FRegistryKey;
            // Switching to the stored language need not write it back.
            FRegistryKey.clear();
            SetCurrentLocale(language.LocaleID);
            FRegistryKey = key;
            return;
        }
}

bool TKLocalizerOnFly::SetCurrentLocale(Cardinal LocaleID)
{
    auto it = std::find_if(FLanguages.begin(), FLanguages.end(),
                           [&](const TLocalizerLanguage& l) { return l.LocaleID == LocaleID; });
    if (it == FLanguages.end())
        return false;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> qtTranslator;
    if (!it->FileName.isEmpty()) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(it->FileName))
            return false;
        // Qt's own texts (the message boxes' standard buttons, the file dialog) when the translations carry
        // them beside the program's.
        const QString qtFile = QDir(FFolder).filePath(QStringLiteral("qtbase_%1.qm").arg(it->Code));
        qtTranslator = std::make_unique<QTranslator>();
        if (!QFile::exists(qtFile) || !qtTranslator->load(qtFile))
            qtTranslator.reset();
    }
    FSourceTranslator->SetLanguage(LocaleID, translator.get(), qtTranslator.get());
    FTranslator = std::move(translator);
    FQtTranslator = std::move(qtTranslator);
    const Cardinal oldLocale = std::exchange(FCurrentLocale, LocaleID);
    // Dates follow the language where the system's locale chooses no region.
    SetUserLanguage(it->Code);
    RetranslateShownTexts(oldLocale);
    // Every window is told, as Qt tells them of a translator installed, for the texts it builds itself.
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &changed);
    // The windows are told through posted events; once they have built their texts again, the columns of every
    // list are laid out again for captions that grew.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMetaObject::invokeMethod(FQueue.get(), [] { WidenColumnsToCaptions(); }, Qt::QueuedConnection);
    if (!FRegistryKey.isEmpty()) {
        TRegistry registry;
        if (registry.OpenKey(FRegistryKey, true))
            registry.WriteString(LocalizerValue, it->Code);
    }
    UpdateMenuChecks();
    if (OnLanguageChanged)
        OnLanguageChanged(this);
    return true;
}

QString TKLocalizerOnFly::TranslatedText(const QString& Key) const
{
    if (!FTranslator || Key.isEmpty())
        return QString();
    return FTranslator->translate(ParameterTextsContext, Key.toUtf8().constData());
}

namespace {
// Of several sources that gave the same text, the one whose context is the nearest class of Where or of its
// parents.
const TTextSource& NearestSource(const std::vector<TTextSource>& Sources, const QObject* Where)
{
    if (Sources.size() > 1)
        for (const QObject* o = Where; o; o = o->parent())
            for (const QMetaObject* meta = o->metaObject(); meta; meta = meta->superClass())
                for (const TTextSource& source : Sources)
                    if (source.Context == meta->className())
                        return source;
    return Sources.front();
}

QString TranslationOf(const TTextSource& Source)
{
    return QCoreApplication::translate(Source.Context.constData(), Source.Source.constData(),
                                       Source.Disambiguation.isEmpty() ? nullptr : Source.Disambiguation.constData());
}
} // namespace

QString TKLocalizerOnFly::Retranslated(const QString& Shown, Cardinal Locale, const QObject* Where) const
{
    return Retranslated(Shown, Locale, Where, 0);
}

QString TKLocalizerOnFly::Retranslated(const QString& Shown, Cardinal Locale, const QObject* Where, int Depth) const
{
    if (Shown.isEmpty())
        return Shown;
    const std::vector<TTextSource> sources = FSourceTranslator->SourcesOf(Shown, Locale);
    if (!sources.empty())
        return TranslationOf(NearestSource(sources, Where));
    // A caption with a unit the window put in place of the one it was given ("Amplitude [dB]" shown as
    // "Amplitude [uV]"): the caption in the new language with the unit shown.
    if (const qsizetype unit = Shown.lastIndexOf(QLatin1String(" ["));
        Depth == 0 && unit > 0 && Shown.endsWith(QLatin1Char(']'))) {
        const std::vector<TTextSource> captions =
            FSourceTranslator->SourcesOfCaptionWithUnit(Shown.left(unit + 2), Locale);
        if (!captions.empty()) {
            const QString text = TranslationOf(NearestSource(captions, Where));
            const qsizetype at = text.lastIndexOf(QLatin1String(" ["));
            if (at > 0 && text.endsWith(QLatin1Char(']')))
                return text.left(at) + Shown.mid(unit);
        }
    }
    // A text made from a template: the template in the new language, with the values it held (a value that
    // is itself a translated text taken into the new language too).
    const auto made = FSourceTranslator->TemplateOf(Shown, Locale);
    if (!made)
        return Shown;
    QStringList values = made->second;
    if (Depth < 2)
        for (QString& value : values)
            value = Retranslated(value, Locale, Where, Depth + 1);
    const QString text =
        Filled(TranslationOf(NearestSource(made->first.Sources, Where)), made->first.Placeholders, values);
    return text.isEmpty() ? Shown : text;
}

void TKLocalizerOnFly::RetranslateShownTexts(Cardinal OldLocale)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const auto again = [&](const QString& Text, const QObject* Where) { return Retranslated(Text, OldLocale, Where); };
    // Sets a text again when it changes.
    const auto follow = [&](const QString& Text, const QObject* Where, const auto& Set) {
        const QString text = again(Text, Where);
        if (text != Text)
            Set(text);
    };
    QSet<QAction*> actions;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (w->isWindow() || qobject_cast<QDockWidget*>(w) || qobject_cast<QMdiSubWindow*>(w))
            follow(w->windowTitle(), w, [w](const QString& t) { w->setWindowTitle(t); });
        follow(w->toolTip(), w, [w](const QString& t) { w->setToolTip(t); });
        follow(w->statusTip(), w, [w](const QString& t) { w->setStatusTip(t); });
        for (QAction* action : w->actions())
            actions.insert(action);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            follow(label->text(), w, [label](const QString& t) { label->setText(t); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            follow(button->text(), w, [button](const QString& t) { button->setText(t); });
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            follow(group->title(), w, [group](const QString& t) { group->setTitle(t); });
        } else if (auto* pages = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < pages->count(); ++i) {
                follow(pages->tabText(i), pages->widget(i), [pages, i](const QString& t) { pages->setTabText(i, t); });
                follow(pages->tabToolTip(i), pages->widget(i),
                       [pages, i](const QString& t) { pages->setTabToolTip(i, t); });
            }
        } else if (auto* box = qobject_cast<QToolBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                follow(box->itemText(i), box->widget(i), [box, i](const QString& t) { box->setItemText(i, t); });
        } else if (auto* menu = qobject_cast<QMenu*>(w)) {
            follow(menu->title(), w, [menu](const QString& t) { menu->setTitle(t); });
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            follow(edit->placeholderText(), w, [edit](const QString& t) { edit->setPlaceholderText(t); });
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // A text box the user cannot type into shows the window's words, as a label does.
            if (memo->isReadOnly())
                follow(memo->toPlainText(), w, [memo](const QString& t) { memo->setPlainText(t); });
        } else if (auto* choice = qobject_cast<QComboBox*>(w)) {
            // The items of a list the user picks from; what is typed into an editable one is the user's. A
            // new item text is no new choice: nobody is told.
            if (!choice->isEditable()) {
                const QSignalBlocker quiet(choice);
                for (int i = 0; i < choice->count(); ++i) {
                    // An item of a caption-value list ("caption=value") keeps its value.
                    const QString item = choice->itemText(i);
                    QString text = again(item, w);
                    if (const qsizetype value = item.lastIndexOf(QLatin1Char('=')); text == item && value > 0)
                        if (const QString caption = again(item.left(value), w); caption != item.left(value))
                            text = caption + item.mid(value);
                    if (text != item)
                        choice->setItemText(i, text);
                }
            }
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            const QSignalBlocker quiet(tree);
            const auto items = [&](QTreeWidgetItem* item) {
                for (int column = 0; column < item->columnCount(); ++column) {
                    follow(item->text(column), w, [item, column](const QString& t) { item->setText(column, t); });
                    follow(item->toolTip(column), w, [item, column](const QString& t) { item->setToolTip(column, t); });
                }
            };
            items(tree->headerItem());
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                items(*it);
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            const QSignalBlocker quiet(list);
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* item = list->item(i);
                follow(item->text(), w, [item](const QString& t) { item->setText(t); });
            }
        } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
            // The headers; the cells hold values.
            const QSignalBlocker quiet(table);
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(column))
                    follow(item->text(), w, [item](const QString& t) { item->setText(t); });
            for (int row = 0; row < table->rowCount(); ++row)
                if (QTableWidgetItem* item = table->verticalHeaderItem(row))
                    follow(item->text(), w, [item](const QString& t) { item->setText(t); });
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w);
                   view && view->model() && !qobject_cast<QHeaderView*>(w) && !qobject_cast<QListView*>(w)) {
            // A list over a model of its own: its column captions, through the model; the cells hold values.
            QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column)
                follow(model->headerData(column, Qt::Horizontal).toString(), w, [model, column](const QString& t) {
                    model->setHeaderData(column, Qt::Horizontal, t);
                });
        } else if (auto* chart = qobject_cast<TChart*>(w)) {
            follow(chart->Title(), w, [chart](const QString& t) { chart->SetTitle(t); });
            std::vector<TChartAxis*> axes{chart->LeftAxis(), chart->RightAxis(), chart->BottomAxis(), chart->TopAxis()};
            for (int i = 0; i < chart->CustomAxisCount(); ++i)
                axes.push_back(chart->CustomAxis(i));
            for (TChartAxis* axis : axes)
                if (axis)
                    follow(axis->Title(), w, [axis](const QString& t) { axis->SetTitle(t); });
            if (chart->SeriesTitlesFollowLanguage())
                for (int i = 0; i < chart->SeriesCount(); ++i)
                    if (TChartSeries* series = chart->Series(i))
                        follow(series->Title(), w, [series](const QString& t) { series->SetTitle(t); });
        }
    }
    for (QAction* action : actions) {
        const bool toolTipFollows = ToolTipFollowsText(action);
        follow(action->text(), action, [action](const QString& t) { action->setText(t); });
        if (!toolTipFollows)
            follow(action->toolTip(), action, [action](const QString& t) { action->setToolTip(t); });
        follow(action->statusTip(), action, [action](const QString& t) { action->setStatusTip(t); });
    }
}

void TKLocalizerOnFly::FillLanguageMenu(QMenu* Menu)
{
    FConnections = std::make_unique<QObject>();
    FMenu = Menu;
    Menu->clear();
    auto* group = new QActionGroup(Menu);
    group->setExclusive(true);
    for (const TLocalizerLanguage& language : FLanguages) {
        QAction* action = Menu->addAction(language.NativeName);
        action->setCheckable(true);
        action->setData(language.LocaleID);
        group->addAction(action);
        const Cardinal id = language.LocaleID;
        QObject::connect(action, &QAction::triggered, FConnections.get(), [this, id] { SetCurrentLocale(id); });
    }
    QObject::connect(Menu, &QObject::destroyed, FConnections.get(), [this, Menu] {
        if (FMenu == Menu)
            FMenu = nullptr;
    });
    UpdateMenuChecks();
}

void TKLocalizerOnFly::UpdateMenuChecks()
{
    if (!FMenu)
        return;
    for (QAction* action : FMenu->actions())
        action->setChecked(action->data().toUInt() == FCurrentLocale);
}
