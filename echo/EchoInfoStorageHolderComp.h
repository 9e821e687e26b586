// The echo store of one echo-measuring transmitter: the echo list, the four sampled maps (LF, SF, LW, SW with
// the pairs LF/LW and SF/SW), the info parameters, the threshold map and the interface threshold map, the
// measured distance and a reference to the device's threshold-curve descriptor; its notifications, the
// threshold recalculation request, the mask-point operations, and the echo data file ".dat" with its CSV
// export. The driver fills it; the echo windows watch it through observer records.
#pragma once

#include "echo/EchoDataFileBlocks.h"
#include "echo/EchoListItems.h"
#include "echo/EchoMapsItems.h"
#include "echo/EchomapInfoParams.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdMapItems.h"
#include "foundation/FileProblems.h"

#include <QByteArray>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace EchoDataStream {
struct TMapItemsRead;
struct TStreamRead;
} // namespace EchoDataStream

class QFile;
class QIODevice;
class TCustomUnitCodeTableComp;
class TEchoFileSumAlongside;

using TEInfoSHVersionType = TTCDSHVersionType;
using TEchoInfoSHRefreshFlagChangedEvent = std::function<void(TObject* Sender, bool RefreshFlag)>;
using TEchoInfoSHApplyThresholdCurveDescriptorSettingsToEvent = std::function<bool(TObject* Sender)>;
using TEchoInfoSHProgressEvent = std::function<void(TObject* Sender, Integer TotalSize, Integer ProgressPoz)>;
using TEchoInfoSHLoadSavedCompleteEvent = std::function<void(TObject* Sender, Integer NumberOfItems)>;
using TEchoInfoSHXMLNodeEvent = std::function<bool(TObject* Sender, pugi::xml_node aXMLNodeRoot)>;

// Observer record of a store; the store never calls the handlers of the base record.
class TEchoInfoSHEventLink : public TBaseEventLink
{
public:
    using TBaseEventLink::TBaseEventLink;
    TNotifyEvent OnParamInfoChanged;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TEchoInfoSHRefreshFlagChangedEvent OnRefreshFlagChanged;
    TNotifyEvent OnStartReCalcThreholdMaps;
    TNotifyEvent OnEndReCalcThresholdMaps;
    TEchoInfoSHApplyThresholdCurveDescriptorSettingsToEvent OnApplyThresholdCurveDescriptorSettingsTo;
};

class TEchoInfoStorageHolder : public TMyComponent
{
public:
    explicit TEchoInfoStorageHolder(TComponent* AOwner);
    ~TEchoInfoStorageHolder() override;

    TEchoListItems* EchoList() const { return FEchoList.get(); }
    TEchoMapsItems* EchoMaps() const { return FEchoMaps.get(); }
    TEchoMapItems* EchoMap() const { return MapAt(0); }
    TEchoMapItems* LFEchoMap() const { return MapAt(0); }
    TEchoMapItems* SFEchoMap() const { return MapAt(1); }
    TEchoMapItems* LWEchoMap() const { return MapAt(2); }
    TEchoMapItems* SWEchoMap() const { return MapAt(3); }
    TEchoMapsItem* EchoMapsItem_LFEchoMap() const { return FEchoMaps->GetItem(0); }
    TEchoMapsItem* EchoMapsItem_SFEchoMap() const { return FEchoMaps->GetItem(1); }
    TEchoMapsItem* EchoMapsItem_LWEchoMap() const { return FEchoMaps->GetItem(2); }
    TEchoMapsItem* EchoMapsItem_SWEchoMap() const { return FEchoMaps->GetItem(3); }
    TThresholdMapItems* ThresholdMap() const { return FThresholdMap.get(); }
    TThresholdMapItems* InterfaceThresholdMap() const { return FInterfaceThresholdMap.get(); }
    TEchoMapInfoParameters* EchoMapParamInfos() const { return FInfoParameters; }
    TEchoMapInfoParamItems* EchoInfoParameters() const { return FInfoParameters->EchoMapInfoParameters(); }
    // The setters copy into the owned members, which are never replaced.
    void SetEchoList(TEchoListItems* Value);
    void SetEchoMaps(TEchoMapsItems* Value);
    void SetThresholdMap(TThresholdMapItems* Value);
    void SetInterfaceThresholdMap(TThresholdMapItems* Value);

    // Not owned; the driver that owns it detaches it before freeing it.
    TBaseThresholdCurveDescriptorSettings* ThresholdCurveDescriptorSettings() const { return FDescriptor; }
    void SetThresholdCurveDescriptorSettings(TBaseThresholdCurveDescriptorSettings* Value) { FDescriptor = Value; }
    // Not owned, forgotten when freed; handed to the echo list and the maps' samples.
    TCustomUnitCodeTableComp* UnitCodeTableComp() const { return FUnitCodeTableComp; }
    void SetUnitCodeTableComp(TCustomUnitCodeTableComp* Value);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The programming window's parameter holder, to which the info parameters are bound (not owned; the info
    // parameters forget it when it is freed). A store without a unit code table takes the holder's.
    TParameterHolderV3* ParameterHolder() const { return FInfoParameters->ParameterHolder(); }
    void SetParameterHolder(TParameterHolderV3* Value);

    // The measured distance; stored without notification.
    double MDistValue() const { return FMDistValue; }
    void SetMDistValue(double Value) { FMDistValue = Value; }
    bool MDistValueValid() const { return FMDistValueValid; }
    void SetMDistValueValid(bool Value) { FMDistValueValid = Value; }
    const QString& MDistValueUnitStr() const { return FMDistValueUnitStr; }
    void SetMDistValueUnitStr(const QString& Value) { FMDistValueUnitStr = Value; }
    Byte MDistValueUnitCode() const { return FMDistValueUnitCode; }
    void SetMDistValueUnitCode(Byte Value) { FMDistValueUnitCode = Value; }

    virtual TEInfoSHVersionType GetModuleVersion() const { return {4, 7, 0, 0}; }
    QString ModuleVersionStr() const;
    QString LastLoadedModuleVersionStr() const;
    TEInfoSHVersionType LastLoadedModuleVersion() const { return FLastLoadedModuleVersion; }
    bool LastLoadedCRCIsError() const { return FLastLoadedCRCIsError; }
    // What was wrong with the file the last load refused (None after a load that took the file, and when no
    // file was named or a load was running already).
    TFileProblem LastLoadProblem() const { return FLastLoadProblem; }
    Integer AktLoadedItemCount() const { return FLoad.Current; }

    bool RefreshFlag() const { return FRefreshFlag; }
    void SetRefreshFlag();
    void ClearRefreshFlag();
    // The end of a reading told as ClearRefreshFlag tells it, the flag left set: a file refused after a device's
    // read was cut short leaves the store as that read left it, not read completely.
    void EndRefreshKeepingFlag();

    // Asks the handlers for a new threshold map; true when any handled it (the end notification follows).
    bool StartReCalcThresholdMaps();
    // The own handler's answer when set, else the last record's; false when nobody answered.
    bool ApplyThresholdCurveDescriptorSettingsTo();

    bool DelCurrentThresholdMaskPoint(int aSelectedThPointIndex, bool aReCalcThresholdMapsEnabled);
    bool IsPossibleAddNewThresholdMaskPoint() const;
    bool AddToNewThreholdMaskPoint(Word aDistCoarse, Word aADCValue, Word aWidthCoarse, double aDistValue,
                                   bool aReCalcThresholdMapsEnabled);
    bool SetCurrentThresholdPointLockedStateTo(int aSelectedThPointIndex, bool aLockedState,
                                               bool aReCalcThresholdMapsEnabled);
    bool GetCurrentThresholdPointLockedState(int aSelectedThPointIndex) const;
    // The calibration set's points over the user set's, position by position.
    bool SetResetUserThresholdSetToCalSet();

    // From another store: the members (new map objects), the measured distance, and the descriptor when both
    // have one.
    void Assign(TPersistent* Source) override;

    void RegisterLink(TEchoInfoSHEventLink* aEventLink) { FEventLinks.Register(aEventLink); }
    void UnRegisterLink(TEchoInfoSHEventLink* aEventLink) { FEventLinks.UnRegister(aEventLink); }
    int EventLinkCount() const { return FEventLinks.Count(); }

    // The echo data file. Saving gives the number of items written ("AllRecordCount"), 0 on failure with
    // nothing written; a file is replaced only by a complete new one. Loading gives the number of items read,
    // 0 on any failure with the store as it was; a checksum failure also sets LastLoadedCRCIsError.
    QByteArray SaveToBytes(bool aDataEncode, Integer* aWritten = nullptr);
    // The file in the pieces it is made of, handed to aSink in order (a big file is never put together in
    // memory), and at the end the checksum's digits written over the stand-in handed on in their place,
    // through aOverwrite (offset from the file's start); false, nothing more handed on, when a block fails, a
    // sink answers false or a save is running already.
    bool SaveToSink(bool aDataEncode, Integer* aWritten, const std::function<bool(const char*, qsizetype)>& aSink,
                    const std::function<bool(qint64, const char*, qsizetype)>& aOverwrite);
    // A save is running (a handler is called from it).
    bool Saving() const { return FSave.Level > 0; }
    Integer SaveToStream(QIODevice* aStream, bool aDataEncode);
    Integer SaveToFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite, bool aDataEncode);
    // The system's reason why the last save to a file (the echo data file, its CSV form or the ".ths" file)
    // could not write it ("No space left on device"); empty after one that wrote it, or one that failed
    // before the file was tried.
    const QString& LastSaveSystemReason() const { return FLastSaveSystemReason; }
    Integer LoadFromBytes(const QByteArray& aData, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn);
    Integer LoadFromStream(QIODevice* aStream, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn);
    Integer LoadFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad);
    Integer LoadOnlyValuesFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad);
    // The LF map and the echo list side by side, ";" separated, decimal comma; the result is the number of
    // samples of all four maps plus the echo list's rows.
    QByteArray SaveToCSVBytes(Integer* aCount = nullptr);
    Integer SaveToStreamCSV(QIODevice* aStream);
    Integer SaveToCSVFile(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite);
    // The ".ths" file through the attached descriptor (0 without one); a load that took something asks for a
    // new threshold map.
    Integer SaveToFileOnlyUserThresholdDescriptorSettings(const QString& aFileNameWithPath, bool aIfFileExitOwerWrite,
                                                          bool aDataEncode);
    Integer LoadOnlyThresholdDescriptorSettingsValuesFromFile(const QString& aFileNameWithPath, bool aCheckCRCAtLoad);

    // The per-block operations on the store's own members.
    bool GetEchoListValuesInXmlNode(pugi::xml_node aXmlRootItem, bool aDataEncodeOn);
    bool LoadEchoListValuesFromXmlNode(pugi::xml_node aXmlRootItem);
    bool GetEchoMapParamInfosValuesInXmlNode(pugi::xml_node aXmlRootItem, bool aDataEncodeOn);
    bool LoadEchoMapParamInfosValuesFromXmlNode(pugi::xml_node aXmlRootItem);

    TNotifyEvent OnParamInfoChanged;
    TNotifyEvent OnSetRefreshFlag;
    TNotifyEvent OnClearRefreshFlag;
    TEchoInfoSHRefreshFlagChangedEvent OnRefreshFlagChanged;
    TNotifyEvent OnStartReCalcThreholdMaps;
    TNotifyEvent OnEndReCalcThresholdMaps;
    TEchoInfoSHApplyThresholdCurveDescriptorSettingsToEvent OnApplyThresholdCurveDescriptorSettingsTo;
    TNotifyEvent OnLoadStart;
    TEchoInfoSHProgressEvent OnLoadProgress;
    TEchoInfoSHLoadSavedCompleteEvent OnLoadComplete;
    // Called during a load between its stages and every few thousand items, so that a window can keep itself
    // alive while a big file loads. The store may be freed inside it (the load then ends at once, touching
    // nothing), and a load started inside it gives 0 and leaves the running one alone.
    std::function<void()> OnLoadProcessMessages;
    // How far a load from a file has come before its items: Done of Total bytes read while it reads the file,
    // then Total 0 while it parses and checks the whole document (which has no measure). A window shows it
    // beside the items' progress; the store may not be freed in it.
    std::function<void(qint64 Done, qint64 Total)> OnLoadReadProgress;
    // Expires when the store is freed: a caller whose handlers may free it checks this after a load.
    std::weak_ptr<const int> AliveToken() const { return FAlive; }
    TNotifyEvent OnSaveStart;
    TEchoInfoSHProgressEvent OnSaveProgress;
    TEchoInfoSHLoadSavedCompleteEvent OnSaveComplete;
    // Called every 256 samples while a save prints the maps, with the total and the items done: by then the
    // save reads only its own copy of the values, so the handler may let the program run on (the store
    // changing meanwhile does not change the file). A save started from it is refused.
    TEchoInfoSHProgressEvent OnSaveKeepAlive;
    TEchoInfoSHXMLNodeEvent OnAddExtendedDataToXMLHeader;
    TEchoInfoSHXMLNodeEvent OnEndReadExtendedDataFromXMLHeader;
    // Around the taking of the store's content into a ".dat" document: called with true before anything of the
    // store is read for it, with false once the threshold settings, the threshold maps and the info rows are in
    // it (also when the save fails on the way). Nothing turns the event loop in between. A driver whose store
    // shows an edit not yet sent puts the device's values in place meanwhile: a file tells the device.
    std::function<void(bool aOpen)> OnSaveContentBracket;
    // The farthest distance the device measures (its measuring range runs from 0 to it) in the unit aUnitCode,
    // for the editors of the threshold points: a mask is placed and sized within that range. False where the
    // device tells none (not read yet, or in a unit that does not convert into aUnitCode).
    bool MeasuringRangeMax(Byte aUnitCode, double& aMax) const
    {
        return OnMeasuringRangeMax && OnMeasuringRangeMax(aUnitCode, aMax);
    }
    std::function<bool(Byte aUnitCode, double& aMax)> OnMeasuringRangeMax;

protected:
    // Hooks of the "OtherData" element; their answers are not used.
    virtual bool AddOtherDataToXMLNode(pugi::xml_node aNode);
    virtual bool ReadOtherDataFromXMLNode(pugi::xml_node aNode);

private:
    // A save or load bracket: nesting, total, current count and the sum of closed inner brackets.
    struct TProgress
    {
        int Level = 0;
        Integer Total = 0;
        Integer Current = 0;
        Integer Sum = 0;
    };
    void BeginProgress(TProgress& aProgress, Integer aTotal, bool aLoad);
    void StepProgress(TProgress& aProgress, Integer aCount, bool aLoad);
    void EndProgress(TProgress& aProgress, Integer aCount, bool aLoad);
    void SetLoadTotal(Integer aTotal);
    // A map's "ItemsData" in a skeleton, and its samples read apart.
    struct TStreamedMap
    {
        pugi::xml_node Data;
        const EchoDataStream::TMapItemsRead* Read;
    };
    // LoadFromBytes on bytes of its own, which the parse works in. aSum: the checksum pass that ran beside the
    // read of these bytes, if one did; it is ended before the bytes go. With aParsed the document is given
    // (a skeleton, whose maps' samples aStreamed holds) and aData is not read.
    Integer LoadFromOwnBytes(QByteArray aData, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn,
                             TEchoFileSumAlongside* aSum = nullptr, pugi::xml_document* aParsed = nullptr,
                             const std::vector<TStreamedMap>* aStreamed = nullptr);
    // Reads the file as it comes for a load (EchoDataStream), keeping the window alive between its blocks and
    // telling how far it came; false when the store was freed meanwhile.
    bool ReadFileStreamed(QIODevice& aFile, EchoDataStream::TStreamRead& aRead, bool aSum);
    // The load of a device that can go back to its start: read as it comes, and again whole when it holds what that
    // reading is not sure of.
    Integer LoadFromSeekable(QIODevice& aDevice, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn);
    // The load of a file read as it came. aLoadWhole: its skeleton did not read, nothing was loaded and the file is
    // to be loaded whole.
    Integer LoadFromStreamed(EchoDataStream::TStreamRead& aRead, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn,
                             bool& aLoadWhole);
    // A load from a file: refused from its size or its header where they show it is no echo data file of
    // its announced size, else read and loaded whole.
    Integer LoadFromFileNamed(const QString& aFileNameWithPath, bool aCheckCRCAtLoad, bool aCopyFromOnlyValuesToIn);
    // Reads the file for a load, keeping the window alive between its blocks and telling how far it came;
    // false when the store was freed meanwhile. Bytes that do not read leave aBytes empty and aReadOk false.
    // With aSum the checksum pass over the bytes runs beside the read, into *aSum (empty when it could not).
    bool ReadFileForLoad(QIODevice& aFile, QByteArray& aBytes, bool& aReadOk,
                         std::unique_ptr<TEchoFileSumAlongside>* aSum = nullptr);

    TEchoMapItems* MapAt(int aIndex) const;
    template <class F>
    void NotifyLinks(F&& aCall) const;
    Integer TotalItemCount() const;
    // The values-only take-over from a loaded scratch store.
    void CopyValuesFrom(TEchoInfoStorageHolder* aLoaded);
    bool MaskPointOf(int aIndex, TThresholdMapItem*& aPoint) const;

    TEventLinkList FEventLinks;
    TOwnedPtr<TEchoListItems> FEchoList;
    TOwnedPtr<TEchoMapsItems> FEchoMaps;
    TEchoMapInfoParameters* FInfoParameters = nullptr;
    TOwnedPtr<TThresholdMapItems> FThresholdMap;
    TOwnedPtr<TThresholdMapItems> FInterfaceThresholdMap;
    TCustomUnitCodeTableComp* FUnitCodeTableComp = nullptr;
    TBaseThresholdCurveDescriptorSettings* FDescriptor = nullptr;
    bool FRefreshFlag = false;
    double FMDistValue = 0.0;
    bool FMDistValueValid = false;
    QString FMDistValueUnitStr;
    Byte FMDistValueUnitCode = 0;
    bool FLastLoadedCRCIsError = false;
    TFileProblem FLastLoadProblem = TFileProblem::None;
    QString FLastSaveSystemReason;
    TEInfoSHVersionType FLastLoadedModuleVersion;
    TProgress FSave;
    TProgress FLoad;
    // Room for the maps' values a save takes, kept for the next save.
    std::array<std::vector<EchoDataBlocks::TDeferredItems::TSample>, 4> FSaveSamples;
    bool FLoading = false;
    std::shared_ptr<const int> FAlive = std::make_shared<const int>(0);
};
