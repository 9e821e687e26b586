/*
 * Words the refusals shown when a typed text holds characters a device cannot store. The
 * packed-ASCII path asks PackedASCIIRefusedChars for the offenders, while Latin1TextRefusal scans
 * the editor's text itself; both name them through NamedCharacter and hand the reason to
 * FieldMessage together with the field's caption. An empty string means there is no objection, and
 * a null editor gives one too.
 */
#include "progwindows/PackedTextFields.h"

#include "hart/HARTProtocolTypes.h"
#include "platform/TypedNumbers.h"
#include "platform/ui/Controls.h"

#include <QCoreApplication>
#include <QLineEdit>

QString NamedCharacter(const QString& Character)
{
    if (Character.isEmpty())
        return QString();
    const bool pair = Character.size() == 2 && Character.at(0).isHighSurrogate() && Character.at(1).isLowSurrogate();
    // Takes the whole code point of a surrogate pair, else the first unit: U+1F600 arrives as two
    // QChars and is named as one character.
    const char32_t code = pair ? QChar::surrogateToUcs4(Character.at(0), Character.at(1)) : Character.at(0).unicode();
    // A sign that shows stands in quotes; one that does not (a control character, a blank other than the space,
    // half of a character) goes by its code.
    if ((pair || Character.size() == 1) && QChar::isPrint(code) && !QChar::isSpace(code) && !QChar::isSurrogate(code))
        return QStringLiteral("\"%1\"").arg(Character);
    // Pads to at least four hex digits: a tab, code 9, becomes U+0009, and a longer code keeps its
    // full length.
    return QStringLiteral("U+%1").arg(QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QString PackedTextRefusalReason(const QString& Text)
{
    const QStringList refused = PackedASCIIRefusedChars(Text);
    if (refused.isEmpty())
        return QString();
    QStringList named;
    for (const QString& character : refused)
        named << NamedCharacter(character);
    const QString reason =
        refused.size() == 1
            ? QCoreApplication::translate("PackedTextFields", "The device cannot hold the character %1.")
                  .arg(named.front())
            : QCoreApplication::translate("PackedTextFields", "The device cannot hold the characters %1.")
                  .arg(named.join(QStringLiteral(", ")));
    return reason + QLatin1Char(' ')
           + QCoreApplication::translate(
               "PackedTextFields",
               "It takes the letters A to Z (small letters become capitals), the digits, the space and the "
               "signs !\"#$%&'()*+,-./:;<=>?@[\\]^_");
}

QString PackedTextRefusal(const QString& Field, const QString& Text)
{
    const QString reason = PackedTextRefusalReason(Text);
    return reason.isEmpty() ? QString() : FieldMessage(Field, reason);
}

QString PackedTextRefusal(const QLineEdit* Edit)
{
    return Edit ? PackedTextRefusal(FieldCaption(Edit), Edit->text()) : QString();
}

QString Latin1TextRefusal(const QLineEdit* Edit)
{
    if (!Edit)
        return QString();
    const QString text = Edit->text();
    QStringList named;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair counts as one character, and i moves on over its second half. Half a
        // pair on its own lies above 0xFF and so is refused by itself.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        if (!pair && text.at(i).unicode() != 0 && text.at(i).unicode() <= 0xFF)
            continue;
        // Each offender is named once, in the order of first appearance: "€a€" names only the euro
        // sign.
        if (const QString name = NamedCharacter(character); !named.contains(name))
            named << name;
    }
    if (named.isEmpty())
        return QString();
    const QString reason =
        named.size() == 1 ? QCoreApplication::translate("PackedTextFields", "The device cannot hold the character %1.")
                                .arg(named.front())
                          : QCoreApplication::translate("PackedTextFields", "The device cannot hold the characters %1.")
                                .arg(named.join(QStringLiteral(", ")));
    return FieldMessage(
        FieldCaption(Edit),
        reason + QLatin1Char(' ')
            + QCoreApplication::translate("PackedTextFields", "It takes the characters of ISO 8859-1 (Latin-1)."));
}
