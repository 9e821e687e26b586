// The programming windows' and the echo diagram's close question, which names what its "Yes" writes ("The
// settings changed: P05, Tag\r\nDownload ..."), for the tests that assert it.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The question naming Names.
inline QString CloseQuestionNaming(const QString& Names)
{
    return QStringLiteral("The settings changed: %1\r\nDownload the new settings (parameters) into the device?").arg(Names);
}

// What a test that asserts the question, not what it names, expects: the names stand as "...".
inline QString CloseQuestionNamingSomething()
{
    return CloseQuestionNaming(QStringLiteral("..."));
}

// The texts with the names of each close question that names something put as "...": a question that names
// nothing stays as it is, and so does every other text.
inline QStringList CloseQuestionNamesHidden(QStringList Texts)
{
    static const QRegularExpression naming(
        QStringLiteral("^The settings changed: .+\r\nDownload the new settings \\(parameters\\) into the device\\?$"),
        QRegularExpression::DotMatchesEverythingOption);
    for (QString& text : Texts)
        if (naming.match(text).hasMatch())
            text = CloseQuestionNamingSomething();
    return Texts;
}
