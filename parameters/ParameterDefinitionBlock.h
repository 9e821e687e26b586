// The XML forms of the device parameter list.
//
// The definition block (root "Tarox_Parameter_Settings_Data_Block") carries the full definition of every
// parameter; the built-in lists of the device families are definition blocks. The values-only form holds
// number, type and value of each parameter under an element chosen by the file that stores it.
//
// Floating values are written in the general format with up to 15 significant digits and the decimal
// separator of the given number format. The reader accepts both "," and "." as the decimal separator, so
// a block written under one format reads under the other (the built-in lists use ",").
//
// The members of TParameterHolder and TParameterItems that read and write these forms live in the .cpp
// of this unit.
#pragma once

#include "platform/Types.h"

#include <QString>

struct TFormatSettings;
class TParameterItem;
class TParameterItems;
class TParameterHolder;
namespace pugi {
class xml_node;
}

namespace ParameterDefinitionBlock {
inline const QString RootElementName = QStringLiteral("Tarox_Parameter_Settings_Data_Block");
inline const QString VersionText = QStringLiteral("2.0.0.0");
inline const QString ParametersDataName = QStringLiteral("Parameters_Data");
inline const QString ItemName = QStringLiteral("Item");
} // namespace ParameterDefinitionBlock

// The group names accepted in "Group", exact and case-sensitive, by group ordinal ("" for pt_NotDefined).
extern const char* const ParamGroupXMLNames[9];
// The group ordinal of a group name; 0 (pt_NotDefined) for any other text.
Byte ParamGroupNameToGroup(const QString& Name);

// Appends a definition "Item" for the parameter under node. False for a null item or node or when the XML
// layer fails. The overloads without settings use the user's number format.
bool AddParameterDefinitionXMLItem(const TParameterItem* item, pugi::xml_node node);
bool AddParameterDefinitionXMLItem(const TParameterItem* item, pugi::xml_node node, const TFormatSettings& FS);
// The "Value" text of a parameter in the XML forms: a floating value in the general format, a whole number
// truncated towards zero, a text value as it stands.
QString ParameterValueXMLText(const TParameterItem* item, const TFormatSettings& FS);
// Appends a values-only "Item" ("ID", "Type", "Value").
bool AddParameterValueXMLItem(const TParameterItem* item, pugi::xml_node node);
bool AddParameterValueXMLItem(const TParameterItem* item, pugi::xml_node node, const TFormatSettings& FS);

// Applies one definition "Item" to the list: the parameter of that number is re-initialised (or a new
// used one appended) and filled from the attributes; its value comes back accepted. "MaxStrLength" is
// taken for text parameters only. False for a node that is not an "Item" or whose "ID" is not a number
// (nothing changes then).
bool ReadParameterDefinitionXMLItem(pugi::xml_node node, TParameterItems* list);
bool ReadParameterDefinitionXMLItem(pugi::xml_node node, TParameterItems* list, const TFormatSettings& FS);

// Reads one values-only "Item" without touching any list. ID is written only when "ID" is present. Group
// and SLCode are 0 when absent or unreadable; an information parameter without a level reads as
// read-only (SLCode 128). False for a node that is not an "Item", a missing "Type" or "Value", or a
// number that does not convert.
bool ReadParameterValueXMLItem(pugi::xml_node node, Integer& ID, Byte& Group, Word& SLCode, Byte& Type,
                               QString& ValueText, Single& Value);
bool ReadParameterValueXMLItem(pugi::xml_node node, Integer& ID, Byte& Group, Word& SLCode, Byte& Type,
                               QString& ValueText, Single& Value, const TFormatSettings& FS);

// Reads the built-in list of a device family, the resource ":/parameters/<resourceName>.xml", into the
// holder's list; the number of parameters read, 0 when there is no such list.
int LoadBuiltInParameterList(TParameterHolder* holder, const QString& resourceName);
