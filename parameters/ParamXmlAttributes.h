// The attribute texts of the second parameter model's XML elements ("ValueLimits", "ParamVersionLimits",
// "ValueNameListsTable" and those the parameter collection writes around them). Numbers are written and read
// with "." as decimal separator whatever the user's number format is; Booleans are written "true"/"false".
//
// Every reader takes a required attribute: it answers false, leaving the value untouched, when the attribute
// is missing or its text does not convert to the type (a number beyond the type's range does not convert).
#pragma once

#include "platform/Types.h"

#include <QString>

namespace pugi {
class xml_node;
}

namespace ParamXml {

QString BoolText(bool aValue);
QString FloatText(double aValue);

// Set (or append) the attribute; false for a null element. One name per type, so that no literal or
// character picks a writer by an implicit conversion.
bool WriteText(pugi::xml_node aNode, const QString& aName, const QString& aText);
bool WriteBool(pugi::xml_node aNode, const QString& aName, bool aValue);
bool WriteInteger(pugi::xml_node aNode, const QString& aName, Integer aValue);
bool WriteCardinal(pugi::xml_node aNode, const QString& aName, Cardinal aValue);
bool WriteFloat(pugi::xml_node aNode, const QString& aName, double aValue);

bool ReadText(pugi::xml_node aNode, const QString& aName, QString& aValue);
// "true"/"false" in any letter case, or a whole number (0 false, any other true).
bool ReadBool(pugi::xml_node aNode, const QString& aName, bool& aValue);
bool ReadInteger(pugi::xml_node aNode, const QString& aName, Integer& aValue);
bool ReadByte(pugi::xml_node aNode, const QString& aName, Byte& aValue);
bool ReadCardinal(pugi::xml_node aNode, const QString& aName, Cardinal& aValue);
bool ReadFloat(pugi::xml_node aNode, const QString& aName, double& aValue);

// True for an element of that name.
bool IsElementNamed(pugi::xml_node aNode, const QString& aName);

} // namespace ParamXml
