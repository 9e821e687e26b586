#include "support/LanguageSweep.h"

#include "platform/ui/Dialogs.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QXmlStreamReader>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A text is cut when it needs more than this many pixels beyond its room: rounding of the fonts' advances.
constexpr int Slack = 1;
// What a window manager's title bar takes beside the title: the window's picture and three buttons.
constexpr int TitleBarButtons = 96;
// Rows of a list looked at: a list longer than this shows the same kinds of text again.
constexpr int MaxRows = 400;

// The text as the user reads it: without the mnemonic marks and a shortcut behind a tab, with one kind of line
// break, and without the closing colon or dots a caption may carry in one place and not in another.
QString Normal(QString Text)
{
    Text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (const qsizetype tab = Text.indexOf(QLatin1Char('\t')); tab >= 0)
        Text.truncate(tab);
    Text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    Text.remove(QLatin1Char('&'));
    Text.replace(QChar(0xE000), QLatin1Char('&'));
    Text = Text.trimmed();
    for (;;) {
        if (Text.endsWith(QLatin1Char(':')) || Text.endsWith(QChar(0x2026)))
            Text.chop(1);
        else if (Text.endsWith(QLatin1String("...")))
            Text.chop(3);
        else
            break;
        Text = Text.trimmed();
    }
    return Text;
}

int Letters(const QString& Text)
{
    return int(std::count_if(Text.begin(), Text.end(), [](QChar c) { return c.isLetter(); }));
}

// The runs of letters of a text.
QStringList LetterWords(const QString& Text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(Text); it.hasNext();)
        words << it.next().captured();
    return words;
}

const QRegularExpression& PlaceholderPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"(%%|%(?:\d+:)?-?\d*(?:\.\d+)?[dusefgnmpx]|%L?\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A text with placeholders as a pattern of the texts made from it: none when it has no placeholder or too
// little of its own to be told from a value ("%1 [%2]").
struct TTemplate
{
    QRegularExpression Pattern;
    QString Anchor;
    QString Text;
};

bool MakeTemplate(const QString& Text, TTemplate& Out)
{
    QString pattern;
    QString fixed;
    QString anchor;
    int at = 0;
    bool any = false;
    const auto literal = [&](const QString& Part) {
        pattern += QRegularExpression::escape(Part);
        fixed += Part;
        if (Part.size() > anchor.size())
            anchor = Part;
    };
    for (QRegularExpressionMatchIterator it = PlaceholderPattern().globalMatch(Text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        literal(Text.mid(at, m.capturedStart() - at));
        at = int(m.capturedEnd());
        if (m.captured() == QLatin1String("%%")) {
            literal(QStringLiteral("%"));
            continue;
        }
        // A number format stands for a number, the others for any text.
        const QChar type = m.captured().back().toLower();
        pattern += QStringLiteral("du").contains(type) || type == u'x' ? QStringLiteral("([-+]?[0-9A-Fa-f]+)")
                   : QStringLiteral("efgn").contains(type) && !m.captured().back().isDigit()
                       ? QStringLiteral("([-+]?[0-9.,]+(?:[eE][-+]?\\d+)?)")
                       : QStringLiteral("(.+?)");
        any = true;
    }
    literal(Text.mid(at));
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"), QRegularExpression::UseUnicodePropertiesOption);
    if (!any || Letters(fixed) < 4 || !word.match(fixed).hasMatch())
        return false;
    Out.Pattern = QRegularExpression(QStringLiteral("^(?:") + pattern + QStringLiteral(")$"),
                                     QRegularExpression::DotMatchesEverythingOption);
    Out.Anchor = anchor;
    Out.Text = Text;
    return true;
}

bool AnyMatches(const std::vector<TTemplate>& Templates, const QString& Text, QString* Which = nullptr)
{
    for (const TTemplate& t : Templates)
        if (Text.contains(t.Anchor) && t.Pattern.match(Text).hasMatch()) {
            if (Which)
                *Which = t.Text;
            return true;
        }
    return false;
}

// The readings of a shown text that a translation may stand for: the whole, its lines and the parts a window
// joins with a dash, a colon or a semicolon, and each without a unit or a value behind it ("Current [mA]",
// "Off=0").
QStringList Readings(const QString& Text)
{
    QStringList out{Text};
    static const QRegularExpression separator(QStringLiteral("\\n| [-\u2013\u2014|] |: |; "));
    if (Text.contains(separator))
        for (const QString& part : Text.split(separator, Qt::SkipEmptyParts))
            out << Normal(part);
    // A parameter's number before its name ("P39 Real-time clock").
    static const QRegularExpression number(QStringLiteral("^P\\d+[:.]? +"));
    for (qsizetype i = 0, n = out.size(); i < n; ++i)
        if (out[i].contains(number))
            out << QString(out[i]).remove(number);
    static const QRegularExpression suffix(QStringLiteral("(?: \\[[^\\]]*\\]| \\([^)]*\\)|=[-+0-9;.,]*)$"));
    for (qsizetype i = 0, n = out.size(); i < n; ++i) {
        QString stripped = out[i];
        while (stripped.contains(suffix))
            stripped = Normal(stripped.remove(suffix));
        if (stripped != out[i])
            out << stripped;
    }
    out.removeDuplicates();
    out.removeIf([](const QString& t) { return Letters(t) < 2; });
    return out;
}

QString NameOf(const QObject* Object)
{
    return Object->objectName().isEmpty() ? QString::fromLatin1(Object->metaObject()->className())
                                          : Object->objectName();
}

// Where a widget stands, for the faults: its window, then the named widgets on the way to it.
QString PlaceOf(const QWidget* Widget)
{
    QStringList path;
    for (const QWidget* w = Widget; w; w = w->parentWidget()) {
        if (w->isWindow() || w == Widget || !w->objectName().isEmpty())
            path.prepend(NameOf(w));
        if (w->isWindow())
            break;
    }
    while (path.size() > 4)
        path.removeAt(1);
    return path.join(QLatin1Char('/'));
}

// Whether a scroll area lets the user scroll to what stands outside its viewport: one whose scroll bars never
// show (a window area of tabbed windows) cuts what it cannot hold, as any other parent does.
bool Scrolls(const QAbstractScrollArea* Area)
{
    return Area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
           || Area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

// The part of the widget that its parents leave in view, in its own coordinates: up to its window, or to the
// viewport of a scroll area, which scrolls instead of cutting.
QRect VisiblePart(const QWidget* Widget)
{
    QRect visible = Widget->rect();
    QPoint origin(0, 0);
    for (const QWidget* w = Widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        origin -= w->pos();
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
            area && area->viewport() == parent && Scrolls(area))
            break;
        visible &= QRect(origin, parent->size());
    }
    return visible;
}

// The shown items of a view's model, row by row (the children of expanded rows of a tree too).
void ForEachIndex(const QAbstractItemView* View, const std::function<void(const QModelIndex&)>& Do)
{
    const QAbstractItemModel* model = View->model();
    const auto* tree = qobject_cast<const QTreeView*>(View);
    int rows = 0;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& Parent) {
        for (int r = 0; r < model->rowCount(Parent) && rows < MaxRows; ++r, ++rows) {
            for (int c = 0; c < model->columnCount(Parent); ++c)
                Do(model->index(r, c, Parent));
            const QModelIndex first = model->index(r, 0, Parent);
            if (tree && tree->isExpanded(first) && model->hasChildren(first))
                walk(first);
        }
    };
    walk(QModelIndex());
}

} // namespace

struct TLanguageSweep::TTables
{
    // Every English text of the sources, and per language every translation and every English text whose
    // translation there is another text.
    std::set<QString> Sources;
    std::map<QString, std::set<QString>> Translated;
    std::map<QString, std::set<QString>> Changed;
    // The same of the texts with placeholders.
    std::vector<TTemplate> SourceTemplates;
    std::map<QString, std::vector<TTemplate>> TranslatedTemplates;
    std::map<QString, std::vector<TTemplate>> ChangedTemplates;
    std::map<QString, std::vector<TTemplate>> ForeignTemplates;
    std::set<QString> LeftAlone;
    // Per language the words of its translations, in lower case: a word shown with a plain capital where the
    // translations write it with an accented one ("Uzenet" for "Üzenet") lost its accent.
    std::map<QString, std::set<QString>> Words;
    // Per language the same words without their accents; and every word of the program's English texts (not
    // of the devices' parameter lists), in lower case.
    std::map<QString, std::set<QString>> FoldedWords;
    std::set<QString> EnglishWords;
    // Per language the English texts of two words or more that it writes otherwise and that none of its own
    // translations holds, by their first word: one found inside a longer text of the language is English left
    // inside it (a message put together from a translated and an untranslated part).
    std::map<QString, std::map<QString, std::vector<QString>>> Phrases;

    void IndexPhrases()
    {
        for (const auto& [code, changed] : Changed) {
            QString all;
            for (const QString& text : Translated[code])
                all += text + QChar(u'\n');
            for (const QString& source : changed) {
                if (source.count(QChar(u' ')) == 0 || Letters(source) < 6 || all.contains(source))
                    continue;
                Phrases[code][source.section(QChar(u' '), 0, 0)].push_back(source);
            }
        }
    }

    void Read(const QString& File, const QString& Code)
    {
        QFile file(File);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        QString comment;
        QStringList translations;
        bool finished = false;
        // A text with a control character stands as <byte value="xd"/>.
        const auto elementText = [&](QStringView End) {
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                    text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
                else if (xml.isEndElement() && xml.name() == End)
                    break;
            }
            return text;
        };
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringView name = xml.name();
                if (name == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (name == QLatin1String("message")) {
                    source.clear();
                    comment.clear();
                    translations.clear();
                    finished = false;
                } else if (name == QLatin1String("source")) {
                    source = elementText(u"source");
                } else if (name == QLatin1String("extracomment")) {
                    comment = elementText(u"extracomment");
                } else if (name == QLatin1String("translation")) {
                    const QStringView type = xml.attributes().value(QLatin1String("type"));
                    finished = type.isEmpty();
                    if (xml.attributes().value(QLatin1String("numerus")).isEmpty()) {
                        const QString text = elementText(u"translation");
                        if (!text.isEmpty())
                            translations << text;
                    }
                } else if (name == QLatin1String("numerusform")) {
                    translations << elementText(u"numerusform");
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && finished) {
                // The parameter texts are asked for by a key; their English text is the translator's note.
                const QString english = context == QLatin1String("ParameterTexts") ? comment : source;
                Add(Code, english, translations);
                // The program's own English; the devices' parameter lists and value names are the devices'.
                if (context != QLatin1String("ParameterTexts") && context != QLatin1String("ParameterValueNames"))
                    for (const QString& word : LetterWords(english))
                        EnglishWords.insert(word.toLower());
            }
        }
    }

    void Add(const QString& Code, const QString& English, const QStringList& Translations)
    {
        const QString source = Normal(English);
        if (source.isEmpty())
            return;
        Sources.insert(source);
        TTemplate sourceTemplate;
        const bool isTemplate = MakeTemplate(source, sourceTemplate);
        if (isTemplate && Code == FirstCode)
            SourceTemplates.push_back(sourceTemplate);
        for (const QString& raw : Translations) {
            const QString text = Normal(raw);
            if (text.isEmpty())
                continue;
            Translated[Code].insert(text);
            static const QRegularExpression word(QStringLiteral("\\p{L}+"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
            for (QRegularExpressionMatchIterator it = word.globalMatch(text); it.hasNext();) {
                const QString found = it.next().captured().toLower();
                Words[Code].insert(found);
                FoldedWords[Code].insert(WithoutAccents(found));
            }
            if (text != source)
                Changed[Code].insert(source);
            TTemplate translated;
            if (MakeTemplate(text, translated)) {
                TranslatedTemplates[Code].push_back(translated);
                if (text != source)
                    ForeignTemplates[Code].push_back(translated);
            }
            if (isTemplate && text != source)
                ChangedTemplates[Code].push_back(sourceTemplate);
        }
    }

    QString FirstCode;
};

TLanguageSweep::TLanguageSweep(const QString& Folder, const QStringList& LeftAlone) : FTables(std::make_unique<TTables>())
{
    const QStringList files = QDir(Folder).entryList({QStringLiteral("tarox_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString code = file.mid(6, file.size() - 9);
        if (FTables->FirstCode.isEmpty())
            FTables->FirstCode = code;
        FTables->Read(QDir(Folder).filePath(file), code);
    }
    for (const QString& text : LeftAlone)
        FTables->LeftAlone.insert(Normal(text));
    FTables->IndexPhrases();
}

TLanguageSweep::~TLanguageSweep() = default;

void TLanguageSweep::SetLanguage(const QString& Code)
{
    FLanguage = Code;
    FPagesSwept.clear();
}

QStringList TLanguageSweep::Translations() const
{
    QStringList codes;
    for (const auto& [code, texts] : FTables->Translated)
        codes << code;
    return codes;
}

void TLanguageSweep::ClearFaults()
{
    FFaults.clear();
    FFaultSet.clear();
}

int TLanguageSweep::Seen(const QString& Code) const
{
    const auto it = FSeen.find(Code);
    return it == FSeen.end() ? 0 : int(it->second.size());
}

const TLanguageSweep::TShown& TLanguageSweep::Shown(const QString& Code) const
{
    static const TShown none;
    const auto it = FShown.find(Code);
    return it == FShown.end() ? none : it->second;
}

bool TLanguageSweep::EnglishWord(const QString& Word) const
{
    return FTables->EnglishWords.count(Word.toLower()) > 0;
}

QStringList TLanguageSweep::LanguagesOfWord(const QString& Word) const
{
    QStringList codes;
    const QString folded = WithoutAccents(Word);
    for (const auto& [code, words] : FTables->FoldedWords)
        if (words.count(folded))
            codes << code;
    return codes;
}

QString WithoutAccents(const QString& Word)
{
    QString folded;
    for (const QChar c : Word.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toLower();
}

QString TLanguageSweep::Counts() const
{
    QStringList counts;
    for (const auto& [code, seen] : FSeen)
        counts << QStringLiteral("%1 %2").arg(code).arg(seen.size());
    return counts.join(QStringLiteral(", "));
}

void TLanguageSweep::Fault(const QString& Line)
{
    const QString line = QStringLiteral("[%1] ").arg(FLanguage) + Line;
    if (FFaultSet.insert(line).second)
        FFaults << line;
}

void TLanguageSweep::Check(const QString& Text, const QString& Where)
{
    this->Text(Text, Where);
}

void TLanguageSweep::Text(const QString& Shown, const QString& Where)
{
    const QString text = Normal(Shown);
    if (Letters(text) < 2)
        return;
    FSeen[FLanguage].insert(text);
    FShown[FLanguage][Where].insert(text);
    // Hungarian's article before a name the program fills in, left to the reader to choose ("a(z)"): the article
    // goes by the sound of the name that follows, which a path or a port never tells, so a text is worded not
    // to need one.
    static const QRegularExpression bothArticles(QStringLiteral("\\b[Aa]\\(z\\)"));
    if (text.contains(bothArticles))
        Fault(QStringLiteral("article left to the reader: \"%1\" in %2").arg(Shown, Where));
    // A noun after a number stands in the singular in Hungarian ("és még 2 paraméter"): a number the program put
    // before a plural ("-ok", "-ek", "-ak", "-ök", "-ők"; not the dative "-nak", "-nek") is a text put together
    // from parts written for English.
    static const QRegularExpression numberBeforePlural(
        QStringLiteral("(?<![\\w.,])\\d+\\s+(\\w*[aeoöő]k)\\b"), QRegularExpression::UseUnicodePropertiesOption);
    if (FLanguage == QLatin1String("hu"))
        for (auto match = numberBeforePlural.globalMatch(text); match.hasNext();)
            if (const QString noun = match.next().captured(1);
                !noun.endsWith(QLatin1String("nak")) && !noun.endsWith(QLatin1String("nek")))
                Fault(QStringLiteral("a plural after a number: \"%1\" in %2").arg(Shown, Where));
    const TTables& t = *FTables;
    if (t.LeftAlone.count(text))
        return;
    if (FLanguage == QLatin1String("en")) {
        // A translation left behind: a text of another language that English writes otherwise.
        if (t.Sources.count(text) || AnyMatches(t.SourceTemplates, text))
            return;
        for (const QString& reading : Readings(text)) {
            if (t.Sources.count(reading) || t.LeftAlone.count(reading))
                continue;
            for (const auto& [code, translated] : t.Translated)
                if (translated.count(reading)) {
                    Fault(QStringLiteral("%1 left: \"%2\" in %3").arg(code, Shown, Where));
                    return;
                }
        }
        for (const auto& [code, templates] : t.ForeignTemplates) {
            QString which;
            if (AnyMatches(templates, text, &which)) {
                Fault(QStringLiteral("%1 left: \"%2\" (\"%3\") in %4").arg(code, Shown, which, Where));
                return;
            }
        }
        return;
    }
    // English left behind: an English text whose translation here is another text.
    const auto translated = t.Translated.find(FLanguage);
    const auto changed = t.Changed.find(FLanguage);
    if (translated == t.Translated.end() || changed == t.Changed.end())
        return;
    AccentsKept(text, Where);
    const std::vector<TTemplate>& ownTemplates = t.TranslatedTemplates.at(FLanguage);
    if (translated->second.count(text) || AnyMatches(ownTemplates, text))
        return;
    for (const QString& reading : Readings(text)) {
        if (translated->second.count(reading) || t.LeftAlone.count(reading))
            continue;
        if (changed->second.count(reading)) {
            Fault(QStringLiteral("English left: \"%1\" in %2").arg(Shown, Where));
            return;
        }
    }
    if (const auto templates = t.ChangedTemplates.find(FLanguage); templates != t.ChangedTemplates.end()) {
        QString which;
        if (AnyMatches(templates->second, text, &which)) {
            Fault(QStringLiteral("English left: \"%1\" (\"%2\") in %3").arg(Shown, which, Where));
            return;
        }
    }
    // English left inside a text of the language: a phrase standing on word bounds.
    const auto phrases = t.Phrases.find(FLanguage);
    if (phrases == t.Phrases.end())
        return;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!text.at(at).isLetter() || (at > 0 && text.at(at - 1).isLetter()))
            continue;
        qsizetype end = at;
        while (end < text.size() && text.at(end).isLetter())
            ++end;
        const auto first = phrases->second.find(text.mid(at, end - at));
        if (first == phrases->second.end())
            continue;
        for (const QString& phrase : first->second) {
            const qsizetype after = at + phrase.size();
            if (QStringView(text).mid(at).startsWith(phrase)
                && (after >= text.size() || !text.at(after).isLetter() || !phrase.back().isLetter())) {
                Fault(QStringLiteral("English left: \"%1\" inside \"%2\" in %3").arg(phrase, Shown, Where));
                return;
            }
        }
    }
}

void TLanguageSweep::AccentsKept(const QString& Text, const QString& Where)
{
    const auto words = FTables->Words.find(FLanguage);
    if (words == FTables->Words.end())
        return;
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"), QRegularExpression::UseUnicodePropertiesOption);
    for (QRegularExpressionMatchIterator it = word.globalMatch(Text); it.hasNext();) {
        const QString shown = it.next().captured();
        const QChar first = shown.front();
        if (!first.isUpper() || first.unicode() > 0x7F)
            continue;
        // The same word with an accent on its first letter, as the translations write it.
        const QString rest = shown.mid(1).toLower();
        for (const QString& accented : words->second)
            if (accented.size() == shown.size() && accented.mid(1) == rest && accented.front() != first.toLower()
                && accented.front().decompositionTag() == QChar::Canonical
                && accented.front().decomposition().front() == first.toLower()) {
                Fault(QStringLiteral("accent lost: \"%1\" for \"%2\" in \"%3\" in %4")
                          .arg(shown, accented, Text, Where));
                return;
            }
    }
}

void TLanguageSweep::Cut(const QString& Text, const QString& Where, int Need, int Room)
{
    if (Need <= Room + Slack)
        return;
    Fault(QStringLiteral("cut: \"%1\" needs %2 px, has %3 in %4").arg(Text).arg(Need).arg(Room).arg(Where));
}

// What one window shows, widget by widget.
struct TLanguageSweep::TCollector
{
    TLanguageSweep& Sweep;

    // A text drawn in Rect (the widget's coordinates) is cut where the widget's parents leave less of it in view.
    void Hidden(QWidget* Widget, const QString& Text, const QRect& Rect, const QString& Where)
    {
        const QRect visible = VisiblePart(Widget);
        if (Rect.isEmpty() || visible.adjusted(-Slack, -Slack, Slack, Slack).contains(Rect))
            return;
        const QRect shown = visible & Rect;
        Sweep.Fault(QStringLiteral("cut: \"%1\" stands %2x%3 px, %4x%5 in view in %6")
                        .arg(Text)
                        .arg(Rect.width())
                        .arg(Rect.height())
                        .arg(shown.width())
                        .arg(shown.height())
                        .arg(Where));
    }

    void Label(QLabel* Label)
    {
        if (!Label->pixmap().isNull() || Label->movie() || Label->text().isEmpty())
            return;
        const QString where = PlaceOf(Label);
        const QString text = Label->text();
        // A status panel that leaves a longer text's middle out keeps to its line and shows the text whole under the
        // pointer: its text is swept, and its one line held to the panel's height.
        if (Label->property("elidesMiddle").toBool()) {
            Sweep.Text(text, where);
            QString line = text;
            line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
            Ink(Label, line, Label->contentsRect(), where);
            return;
        }
        const bool rich =
            Label->textFormat() == Qt::RichText || (Label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QRect room = Label->contentsRect();
        room.adjust(Label->margin(), Label->margin(), -Label->margin(), -Label->margin());
        if (Label->indent() > 0)
            room.adjust(Label->alignment() & Qt::AlignLeft ? Label->indent() : 0, 0,
                        Label->alignment() & Qt::AlignRight ? -Label->indent() : 0, 0);
        QSize need;
        QString plain = text;
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(Label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            document.setTextWidth(Label->wordWrap() ? room.width() : -1);
            need = QSize(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
            plain = document.toPlainText();
        } else {
            // A panel that breaks a word wider than itself (a path) says so.
            const int flags = int(Label->alignment()) | (Label->wordWrap() ? Qt::TextWordWrap : 0)
                              | (Label->buddy() ? Qt::TextShowMnemonic : 0);
            need = Label->fontMetrics()
                       .boundingRect(QRect(0, 0, Label->wordWrap() ? room.width() : 100000, 100000), flags, text)
                       .size();
        }
        Sweep.Text(plain, where);
        // A caption drawn upwards (on a picture) stands in the label's height.
        if (need.width() > room.width() && need.width() <= room.height() + Slack && need.height() <= room.width() + Slack)
            need.transpose();
        Sweep.Cut(plain, where, need.width(), room.width());
        // A wrapped text is cut where its lines do not fit the height; half a line is the least that shows.
        if (Label->wordWrap() || plain.contains(QLatin1Char('\n')))
            Sweep.Cut(plain, where + QStringLiteral(" (height)"), need.height(),
                      room.height() + Label->fontMetrics().height() / 2);
        else if (!rich)
            Ink(Label, plain, room, where);
        Hidden(Label, plain,
               QStyle::alignedRect(Label->layoutDirection(), Label->alignment(), need.boundedTo(room.size()), room),
               where);
    }

    // A label of one line whose text's ink (the marks over a capital, "Ü" read as "U", and the descenders) reaches
    // past its top or bottom where the line stands in it; the line stands as the label draws it, by its vertical
    // alignment.
    void Ink(QLabel* Label, const QString& Text, const QRect& Room, const QString& Where)
    {
        const QFontMetrics metrics = Label->fontMetrics();
        const Qt::Alignment vertical = Label->alignment() & Qt::AlignVertical_Mask;
        const int line = metrics.height();
        const int top = vertical & Qt::AlignTop      ? Room.top()
                        : vertical & Qt::AlignBottom ? Room.bottom() + 1 - line
                                                     : Room.top() + (Room.height() - line) / 2;
        const QRect ink = metrics.boundingRect(Text).translated(0, top + metrics.ascent());
        if (ink.top() >= 0 && ink.bottom() <= Label->height() - 1)
            return;
        Sweep.Fault(QStringLiteral("cut: the ink of \"%1\" stands from %2 to %3 px, the label from 0 to %4 in %5 (height)")
                        .arg(Text)
                        .arg(ink.top())
                        .arg(ink.bottom())
                        .arg(Label->height() - 1)
                        .arg(Where));
    }

    void Button(QAbstractButton* Button)
    {
        const QString text = Button->text();
        if (text.isEmpty())
            return;
        const QString where = PlaceOf(Button);
        const QFontMetrics metrics = Button->fontMetrics();
        const int icon = Button->icon().isNull() ? 0 : Button->iconSize().width() + 4;
        const QSize textSize = metrics.size(Qt::TextShowMnemonic, text);
        if (auto* tool = qobject_cast<QToolButton*>(Button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return;
            Sweep.Text(text, where);
            const int beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon ? icon : 0;
            Sweep.Cut(text, where, textSize.width() + beside, tool->width() - 4);
            return;
        }
        Sweep.Text(text, where);
        QStyleOptionButton option;
        option.initFrom(Button);
        option.text = text;
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(Button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(Button))
            element = QStyle::SE_RadioButtonContents;
        else if (!qobject_cast<QPushButton*>(Button))
            return;
        const QRect room = Button->style()->subElementRect(element, &option, Button);
        Sweep.Cut(text, where, textSize.width() + icon, room.width());
        const QSize need(std::min(textSize.width() + icon, room.width()), std::min(textSize.height(), room.height()));
        const Qt::Alignment align = element == QStyle::SE_PushButtonContents ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
        Hidden(Button, text, QStyle::alignedRect(Button->layoutDirection(), align, need, room), where);
    }

    void Group(QGroupBox* Box)
    {
        if (Box->title().isEmpty())
            return;
        const QString where = PlaceOf(Box);
        Sweep.Text(Box->title(), where);
        QStyleOptionGroupBox option;
        option.initFrom(Box);
        option.text = Box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (Box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (Box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label = Box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, Box);
        Sweep.Cut(Box->title(), where, label.right() + 1, Box->width());
        Hidden(Box, Box->title(), label, where);
    }

    void Tabs(QTabBar* Bar)
    {
        const QString where = PlaceOf(Bar);
        for (int i = 0; i < Bar->count(); ++i) {
            if (!Bar->isTabVisible(i))
                continue;
            const QString text = Bar->tabText(i);
            Sweep.Text(text, where);
            QStyleOptionTab option;
            option.initFrom(Bar);
            option.text = text;
            const int space = Bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, Bar);
            const int icon = Bar->tabIcon(i).isNull() ? 0 : Bar->iconSize().width() + 4;
            int buttons = 0;
            for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
                if (QWidget* button = Bar->tabButton(i, side))
                    buttons += button->width();
            const int need = Bar->fontMetrics().size(Qt::TextShowMnemonic, text).width() + space + icon + buttons;
            Sweep.Cut(text, where, need, Bar->tabRect(i).width());
        }
    }

    void Choice(QComboBox* Box)
    {
        const QString where = PlaceOf(Box);
        if (Box->isEditable()) {
            Sweep.Text(Box->lineEdit() ? Box->lineEdit()->placeholderText() : QString(), where);
            return;
        }
        for (int i = 0; i < Box->count(); ++i)
            Sweep.Text(Box->itemText(i), where);
        // What the box draws of its choice: its own drawing may show less than the item's text.
        TTextPaintRecorderLite painted(Box);
        QStyleOptionComboBox option;
        option.initFrom(Box);
        option.editable = false;
        option.frame = Box->hasFrame();
        const QRect field = Box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, Box);
        for (const QString& text : painted.Texts)
            Sweep.Cut(text, where, Box->fontMetrics().horizontalAdvance(text), field.width() - 2);
    }

    // The texts a widget draws by itself (the chosen item of a drop-down list), in drawing order.
    struct TTextPaintRecorderLite
    {
        explicit TTextPaintRecorderLite(QWidget* Widget)
        {
            for (const QString& text : ShownTexts(Widget))
                if (text != Widget->windowTitle())
                    Texts << text;
        }
        QStringList Texts;
    };

    void View(QAbstractItemView* View)
    {
        QAbstractItemModel* model = View->model();
        if (!model)
            return;
        const QString where = PlaceOf(View);
        // The captions.
        QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(View))
            header = tree->isHeaderHidden() ? nullptr : tree->header();
        else if (auto* table = qobject_cast<QTableView*>(View))
            header = table->horizontalHeader()->isVisible() ? table->horizontalHeader() : nullptr;
        if (header) {
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                const QString caption = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
                if (caption.isEmpty())
                    continue;
                const QString place = where + QStringLiteral(" caption %1").arg(section);
                Sweep.Text(caption, place);
                if (header->sectionSize(section) > 0)
                    Sweep.Cut(caption, place, header->fontMetrics().horizontalAdvance(caption) + 2 * margin,
                              header->sectionSize(section));
            }
        }
        if (auto* table = qobject_cast<QTableView*>(View); table && table->verticalHeader()->isVisible())
            for (int row = 0; row < std::min(model->rowCount(), MaxRows); ++row)
                Sweep.Text(model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString(), where);
        // The cells: every one for what it says and, where it is in view, for its room.
        if (Sweep.FRecordLists.contains(View->objectName()))
            return;
        const QRect viewport = View->viewport()->rect();
        ForEachIndex(View, [&](const QModelIndex& Index) {
            if (auto* tree = qobject_cast<QTreeView*>(View); tree && tree->isColumnHidden(Index.column()))
                return;
            const QString text = Index.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                return;
            const QString place = where + QStringLiteral(" cell %1").arg(Index.column());
            Sweep.Text(text, place);
            const QRect cell = View->visualRect(Index);
            if (!viewport.intersects(cell) || cell.width() <= 0)
                return;
            Cell(View, Index, text, cell, place);
        });
    }

    // A cell is read in full when its column holds its text: a text elided ("Not r...") or wrapped onto more
    // lines than its row holds is cut. Any text of words counts, a status or a message as much as a caption, and
    // so does a number ("10566.000" shown "10566...") or a unit with one ("kg/dm3" shown "kg/d").
    void Cell(QAbstractItemView* View, const QModelIndex& Index, const QString& Text, const QRect& Rect,
              const QString& Where)
    {
        const QString normal = Normal(Text);
        if (Letters(normal) < 2 && std::none_of(normal.begin(), normal.end(), [](QChar c) { return c.isDigit(); }))
            return;
        // A cell cut short on purpose names its text whole in its tooltip (a long parameter name beside its value):
        // the text is read whole there.
        if (Index.data(Qt::ToolTipRole).toString() == Text)
            return;
        bool wrap = false;
        if (auto* tree = qobject_cast<QTreeView*>(View))
            wrap = tree->wordWrap();
        else if (auto* table = qobject_cast<QTableView*>(View))
            wrap = table->wordWrap();
        QStyleOptionViewItem option;
        option.initFrom(View);
        option.font = View->font();
        option.fontMetrics = View->fontMetrics();
        option.rect = Rect;
        if (wrap)
            option.features |= QStyleOptionViewItem::WrapText;
        QAbstractItemDelegate* delegate = View->itemDelegateForIndex(Index);
        const QSize need = delegate ? delegate->sizeHint(option, Index)
                                    : View->fontMetrics().size(Qt::TextSingleLine, Text) + QSize(8, 0);
        Sweep.Cut(Text, Where, need.width() - Slack, Rect.width());
        if (wrap)
            Sweep.Cut(Text, Where + QStringLiteral(" (height)"), need.height() - Slack, Rect.height());
    }

    // The message a status bar shows for a while (an outcome, a state) stands in the bar's width left of its
    // lasting panels and its grip, on one line.
    void StatusBar(QStatusBar* Bar)
    {
        const QString message = Bar->currentMessage();
        if (message.trimmed().isEmpty())
            return;
        const QString where = PlaceOf(Bar) + QStringLiteral(" message");
        Sweep.Text(message, where);
        const bool rtl = Bar->layoutDirection() == Qt::RightToLeft;
        int left = 6;
        int right = Bar->width() - 12;
        // While a message stands, only the lasting panels and the grip are shown.
        for (QWidget* child : Bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible())
                continue;
            if (rtl)
                left = std::max(left, child->geometry().right() + (qobject_cast<QSizeGrip*>(child) ? 1 : 3));
            else
                right = std::min(right, child->x() - (qobject_cast<QSizeGrip*>(child) ? 0 : 2));
        }
        QString line = message;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        Sweep.Cut(message, where, Bar->fontMetrics().horizontalAdvance(line), right - left);
    }

    void Chart(QCustomPlot* Plot)
    {
        const QString where = PlaceOf(Plot);
        Plot->replot(QCustomPlot::rpImmediateRefresh);
        for (int i = 0; i < Plot->axisRectCount(); ++i) {
            QCPAxisRect* rect = Plot->axisRect(i);
            if (!rect->visible())
                continue;
            for (QCPAxis* axis : rect->axes()) {
                if (axis->visible())
                    TickLabels(axis, where);
                if (!axis->visible() || axis->label().isEmpty())
                    continue;
                const QString place = where + QStringLiteral(" axis title");
                Sweep.Text(axis->label(), place);
                const int need = QFontMetrics(axis->labelFont()).horizontalAdvance(axis->label());
                Sweep.Cut(axis->label(), place, need,
                          axis->orientation() == Qt::Horizontal ? Plot->width() : Plot->height());
            }
        }
        const QRect plotRect = Plot->rect();
        std::function<void(QCPLayoutElement*)> walk = [&](QCPLayoutElement* Element) {
            if (!Element || !Element->visible())
                return;
            if (auto* title = qobject_cast<QCPTextElement*>(Element); title && !title->text().isEmpty()) {
                Sweep.Text(title->text(), where + QStringLiteral(" title"));
                Sweep.Cut(title->text(), where + QStringLiteral(" title"),
                          QFontMetrics(title->font()).horizontalAdvance(title->text()), Plot->width());
            }
            if (auto* legend = qobject_cast<QCPLegend*>(Element)) {
                for (int i = 0; i < legend->itemCount(); ++i) {
                    auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
                    if (!item || !item->visible() || item->plottable()->name().isEmpty())
                        continue;
                    const QString name = item->plottable()->name();
                    const QString place = where + QStringLiteral(" legend");
                    Sweep.Text(name, place);
                    Sweep.Cut(name, place, static_cast<QCPLayoutElement*>(item)->minimumOuterSizeHint().width(), item->outerRect().width());
                    const QRect outer = item->outerRect();
                    if (!plotRect.contains(outer))
                        Sweep.Fault(QStringLiteral("cut: \"%1\" stands outside its chart in %2").arg(name, place));
                }
            }
            if (auto* layout = qobject_cast<QCPLayout*>(Element))
                for (int i = 0; i < layout->elementCount(); ++i)
                    walk(layout->elementAt(i));
            else
                for (QCPLayoutElement* child : Element->elements(false))
                    walk(child);
        };
        walk(Plot->plotLayout());
    }

    // A dialog's title stands in its frame's title bar beside the frame's buttons (its picture, minimise,
    // maximise, close), in the bold face window managers give titles; a narrower dialog shows it cut. (A window
    // the user works beside others, titled by its device and port, is left to the window manager's shortening.)
    void Title(QWidget* Window)
    {
        const QString title = Window->windowTitle();
        const Qt::WindowFlags flags = Window->windowFlags();
        if (title.isEmpty() || Window->windowModality() == Qt::NonModal || (flags & Qt::FramelessWindowHint)
            || Window->windowType() == Qt::Popup
            || Window->windowType() == Qt::ToolTip || Window->windowType() == Qt::SplashScreen)
            return;
        QFont font = QApplication::font();
        font.setBold(true);
        Sweep.Cut(title, NameOf(Window) + QStringLiteral(" title bar"),
                  QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons,
                  std::max(Window->width(), Window->frameGeometry().width()));
    }

    // An axis' tick labels stand side by side (one over the other on a vertical axis) without running into each
    // other. Labels the axis is given one by one (markers at their places) are left alone.
    void TickLabels(QCPAxis* Axis, const QString& Where)
    {
        if (!Axis->tickLabels() || dynamic_cast<QCPAxisTickerText*>(Axis->ticker().data()))
            return;
        const QVector<double> ticks = Axis->tickVector();
        const QVector<QString> labels = Axis->tickVectorLabels();
        const QFontMetrics metrics(Axis->tickLabelFont());
        const bool horizontal = Axis->orientation() == Qt::Horizontal;
        for (qsizetype i = 0; i + 1 < ticks.size() && i + 1 < labels.size(); ++i) {
            if (!Axis->range().contains(ticks[i]) || !Axis->range().contains(ticks[i + 1]))
                continue;
            const QSize first = metrics.size(0, labels[i]);
            const QSize second = metrics.size(0, labels[i + 1]);
            const double distance = std::abs(Axis->coordToPixel(ticks[i + 1]) - Axis->coordToPixel(ticks[i]));
            const double need = horizontal ? (first.width() + second.width()) / 2.0
                                           : (first.height() + second.height()) / 2.0;
            if (distance + Slack < need) {
                Sweep.Fault(QStringLiteral("cut: tick labels \"%1\" and \"%2\" run into each other (%3 px apart, %4 "
                                           "needed) in %5 axis")
                                .arg(labels[i], labels[i + 1])
                                .arg(int(distance))
                                .arg(int(std::ceil(need)))
                                .arg(Where));
                return;
            }
        }
    }

    void Menu(QMenu* Menu, const QString& Where, std::set<QMenu*>& Done)
    {
        if (!Menu || !Done.insert(Menu).second)
            return;
        Sweep.Text(Menu->title(), Where);
        for (QAction* action : Menu->actions()) {
            if (!action->isVisible() || action->isSeparator())
                continue;
            // The menu by its name, not by its title: the place is the same in every language.
            Sweep.Text(action->text(), Where + QStringLiteral("/") + NameOf(Menu));
            if (action->menu())
                this->Menu(action->menu(), Where, Done);
        }
    }

    // The file dialogs a window owns, with their filters: each name of a filter as the user reads it.
    void Filters(QWidget* Window)
    {
        std::set<const TComponent*> done;
        std::function<void(const TComponent*)> walk = [&](const TComponent* Component) {
            if (!Component || !done.insert(Component).second)
                return;
            if (auto* dialog = dynamic_cast<const TOpenDialog*>(Component)) {
                Sweep.Text(dialog->Title(), NameOf(Window) + QStringLiteral(" file dialog title"));
                Sweep.Text(dialog->Filter(), NameOf(Window) + QStringLiteral(" file dialog filter"));
                const QStringList parts = dialog->Filter().split(QLatin1Char('|'));
                for (int i = 0; i < parts.size(); i += 2)
                    Sweep.Text(parts[i], NameOf(Window) + QStringLiteral(" file dialog filter"));
            }
            for (int i = 0; i < Component->ComponentCount(); ++i)
                walk(Component->Components(i));
        };
        walk(dynamic_cast<const TComponent*>(Window));
        for (QWidget* widget : Window->findChildren<QWidget*>())
            walk(dynamic_cast<const TComponent*>(widget));
    }

    void Collect(QWidget* Root)
    {
        QWidget* window = Root->window();
        if (Root == window) {
            Sweep.Text(window->windowTitle(), NameOf(window) + QStringLiteral(" title"));
            Title(window);
            std::set<QMenu*> done;
            for (QMenuBar* bar : window->findChildren<QMenuBar*>())
                for (QAction* action : bar->actions())
                    if (action->isVisible()) {
                        Sweep.Text(action->text(), PlaceOf(bar));
                        Menu(action->menu(), PlaceOf(bar), done);
                    }
            // The menus the window pops up, and the menus of the controls that show their actions as one.
            for (QMenu* menu : window->findChildren<QMenu*>())
                Menu(menu, NameOf(window) + QStringLiteral(" menu"), done);
            Filters(window);
        }
        // What the window draws, but for the rows its logs draw: a log's row stands in the language of its moment
        // there, and only there (the same text drawn elsewhere too is counted there).
        QStringList drawn = ShownTexts(Root);
        for (QAbstractItemView* log : Root->findChildren<QAbstractItemView*>())
            if (log->isVisible() && Sweep.FRecordLists.contains(log->objectName()))
                for (const QString& row : ShownTexts(log))
                    drawn.removeOne(row);
        // A status panel that leaves a longer text's middle out draws a part of a word (a path's): its whole text is
        // swept as the label's.
        for (QLabel* panel : Root->findChildren<QLabel*>())
            if (panel->isVisible() && panel->property("elidesMiddle").toBool())
                for (const QString& part : ShownTexts(panel))
                    drawn.removeOne(part);
        for (const QString& text : drawn)
            Sweep.Text(text, NameOf(window) + QStringLiteral(" drawing"));
        QList<QWidget*> widgets = Root->findChildren<QWidget*>();
        widgets.prepend(Root);
        for (QWidget* w : widgets) {
            // A widget its parents hold wholly out of view shows nothing.
            if (!w->isVisible() || w->window() != window || VisiblePart(w).isEmpty())
                continue;
            if (w->contextMenuPolicy() == Qt::ActionsContextMenu)
                for (QAction* action : w->actions())
                    if (action->isVisible())
                        Sweep.Text(action->text(), PlaceOf(w) + QStringLiteral(" menu"));
            if (auto* label = qobject_cast<QLabel*>(w))
                Label(label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                Button(button);
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                Group(group);
            else if (auto* bar = qobject_cast<QTabBar*>(w))
                Tabs(bar);
            else if (auto* choice = qobject_cast<QComboBox*>(w))
                Choice(choice);
            else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                // What a field shows as a state, not as a value typed ("Idle"), and its hint.
                if (edit->isReadOnly())
                    Sweep.Text(edit->text(), PlaceOf(w));
                Sweep.Text(edit->placeholderText(), PlaceOf(w));
            } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QHeaderView*>(w))
                View(view);
            else if (auto* status = qobject_cast<QStatusBar*>(w))
                StatusBar(status);
            else if (auto* plot = qobject_cast<QCustomPlot*>(w))
                Chart(plot);
        }
    }
};

void TLanguageSweep::Sweep(QWidget* Window)
{
    if (!Window || !Window->isVisible())
        return;
    // The test's screen is smaller than any desktop: a window gets at least the room its layout asks for, as
    // on a user's screen, so that what is cut is cut in the window and not by the screen.
    Settle();
    if (Window->isWindow() && !Window->isMaximized()) {
        const QSize room = Window->size().expandedTo(Window->minimumSizeHint());
        if (room != Window->size()) {
            Window->resize(room);
            QApplication::processEvents();
        }
    }
    if (qEnvironmentVariableIsSet("TAROX_SWEEP_REPORT"))
        qInfo("sweep %s: %s", qPrintable(FLanguage), qPrintable(PlaceOf(Window)));
    // A picture of every window swept, for a person to look at.
    static int shots = 0;
    SaveShotIfAsked(Window, QStringLiteral("sweep-%1-%2-%3.png").arg(++shots, 4, 10, QLatin1Char('0')).arg(FLanguage, NameOf(Window)));
    Settle();
    TCollector{*this}.Collect(Window);
}

void TLanguageSweep::Settle()
{
    // A text set a moment ago (a value read, a page shown) is laid out before it is measured: a layout that
    // asks for more room grows its window, which lays out its children again.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void TLanguageSweep::SweepPages(QWidget* Window, const std::function<void()>& Settle)
{
    if (!Window || !Window->isVisible())
        return;
    Sweep(Window);
    std::function<void(QWidget*)> pages = [&](QWidget* Root) {
        // The outermost tab controls shown in Root whose tabs the user sees; those on their pages are reached
        // through them. A tab control whose tabs are hidden (a window's pages chosen through its navigation
        // tree) shows only its page.
        std::vector<QPointer<QTabWidget>> outermost;
        for (QTabWidget* tabs : Root->findChildren<QTabWidget*>()) {
            if (tabs == Root || !tabs->isVisible() || !tabs->tabBar()->isVisible())
                continue;
            bool inner = false;
            for (QWidget* w = tabs->parentWidget(); w && w != Root; w = w->parentWidget())
                if (auto* outer = qobject_cast<QTabWidget*>(w))
                    inner = inner || outer->tabBar()->isVisible();
            if (!inner)
                outermost.emplace_back(tabs);
        }
        for (const QPointer<QTabWidget>& tabs : outermost) {
            if (!tabs)
                continue;
            const int shown = tabs->currentIndex();
            FPagesSwept.insert(tabs->currentWidget());
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                // A page swept already in this language (the window's navigation shows the same pages).
                if (i != shown && !FPagesSwept.insert(tabs->widget(i)).second)
                    continue;
                if (i != shown) {
                    tabs->setCurrentIndex(i);
                    if (Settle)
                        Settle();
                    this->Settle();
                    if (!tabs)
                        break;
                    if (qEnvironmentVariableIsSet("TAROX_SWEEP_REPORT"))
                        qInfo("sweep %s: %s page %s", qPrintable(FLanguage), qPrintable(PlaceOf(tabs)),
                              qPrintable(tabs->tabText(i)));
                    TCollector{*this}.Collect(tabs->currentWidget());
                }
                pages(tabs->currentWidget());
            }
            if (tabs && tabs->currentIndex() != shown) {
                tabs->setCurrentIndex(shown);
                if (Settle)
                    Settle();
            }
        }
    };
    pages(Window);
}
