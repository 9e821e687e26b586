// The file of the single-pair echo map of an LN330, LP330 or Y310 device, written only.
//
// TEchomapSaveAndLoader writes the holder set in SavingEchomapHolder into a file of one of three kinds, all
// UTF-8 without byte-order mark:
// - the device file (".map"): root "Echomap_Settings_File" with the common "Header", device data included,
//   and "Echomap_Data" with one "Item" ("ID", "Distance_Value", "Distance_Unit", "Distance_UnitCode",
//   "Amplitude_Value", "Amplitude_Unit", "Amplitude_UnitCode", "Selected_Peak") per pair; numbers in the
//   writer's decimal separator, reading back as the very same single;
// - plain XML (".XML"): the same without the device data;
// - CSV (".CSV"): the column line "Echomap Item Identification Number", "Distance Value", "Distance Unit",
//   "Amplitude Value", "Amplitude Unit", "Selected Peak", then per pair its position in the table ("%0.2d"),
//   the distance ("%f", two decimals), its unit, the amplitude ("%f"), its unit and the selected peak; the
//   fields are separated by the writer's list separator, so the numbers use "." when the decimal separator
//   is that same character ("," when that character is "." itself). Lines end with CR LF.
//
// The checksum of the XML kinds is the CRC-32 over 12 bytes per pair written: the pair's 0-based position
// in the table as an unsigned 32-bit number, then the distance and the amplitude as single-precision
// numbers as the file's texts read, all little-endian.
//
// Saving counts first and writes through an atomic save: nothing to write, a name whose extension names no
// kind, or a failed write leave an existing file exactly as it was. A name without extension is saved under
// the name with the extension of the kind written (DefaultFileExt for the device file).
#pragma once

#include "foundation/SaveAndLoaders.h"

#include <QByteArray>

class TCRC_Generator;
class TEchoMapHolder;

// Which pairs a save writes.
enum TSaved_EchoMap_ITEM_TYPE {
    sEchoMap_All,
    sEchoMap_Valid, // only the pairs that hold values
};

inline const QString EchomapFileRootName = QStringLiteral("Echomap_Settings_File");
inline const QString EchomapFileModuleVersion = QStringLiteral("2.0.0.0");

// Title "TAROX - Echo map", own extension ".map", valid pairs only; the text kind cannot be a default.
class TEchoMapSaveSettingsClass : public TPairFileSaveLoadSettings<TSaved_EchoMap_ITEM_TYPE, sEchoMap_Valid>
{
public:
    explicit TEchoMapSaveSettingsClass(TComponent* AOwner);
};

class TEchomapSaveAndLoader : public TSaveAndLoader
{
public:
    explicit TEchomapSaveAndLoader(TComponent* AOwner);
    // Creates the checksum generator and the settings.
    void AfterConstruction() override;

    // The holder a save writes; not owned, forgotten when it is destroyed.
    TEchoMapHolder* SavingEchomapHolder() const { return FSavingEchomapHolder; }
    void SetSavingEchomapHolder(TEchoMapHolder* Value);

    TEchoMapSaveSettingsClass* SaveAndLoadSettings() const { return FSaveAndLoadSettings; }

    // The number of pairs written, 0 on failure (the last save error code tells why; -201 for a name whose
    // extension names no kind).
    Integer SaveToFile(const QString& File_Name, bool IfFileExitOwerride);

    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TEchoMapSaveSettingsClass& Settings();
    // The kind a save writes; sft_NotDefined when the name's extension names none.
    TSavedFajlTypes KindToWrite(const QString& File_Name);
    bool IsSelectedForSave(Integer Index) const;
    QByteArray WriteXmlKind(TSavedFajlTypes Kind, Integer Selected, Integer& Written);
    QByteArray WriteCSVKind(Integer& Written);

    TCRC_Generator* FCRCGenerator = nullptr;
    TEchoMapHolder* FSavingEchomapHolder = nullptr;
    TEchoMapSaveSettingsClass* FSaveAndLoadSettings = nullptr;
};
