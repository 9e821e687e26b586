// The texts a device keeps in packed ASCII (its tag, descriptor and message) as the user types them: a text
// with a character the device cannot hold is refused by name before anything is written, wherever it was
// typed. Small letters pass: the device keeps them as capitals. The long tag likewise, in its own set.
#pragma once

#include <QString>
#include <QStringList>

class QLineEdit;

// The reason a device cannot take Text, naming each character it cannot hold; empty when it can take the
// whole text.
QString PackedTextRefusalReason(const QString& Text);
// The refusal of Text typed into the field captioned Field ("Tag: ..."); empty when the device can take it.
QString PackedTextRefusal(const QString& Field, const QString& Text);
// The refusal of the editor's text, named by the editor's caption; empty when the device can take it.
QString PackedTextRefusal(const QLineEdit* Edit);
// A character as a message names it: in quotes when it shows, else by its code (U+007F).
QString NamedCharacter(const QString& Character);

// The long tag is kept one byte a character, in ISO 8859-1 (Latin-1): the refusal of a long tag typed into the
// editor with a character beyond that set (or a zero character, which ends the long tag), named by the editor's
// caption; empty when the device can take it.
QString Latin1TextRefusal(const QLineEdit* Edit);
