// The item blocks of the echo data file: the echo list, the sampled maps with their measuring window, the
// threshold maps, the sibling pairs of the map set and the threshold-curve descriptor. Each writer fills
// the element it is given; each reader reads the element it is given into the list it is given and answers
// whether the block was whole. A reader empties its list first, so the echo store reads into a scratch
// copy and takes the data over only when every block read.
//
// Every list keeps its items in a child "ItemsData", one "Item" per item, or, written encoded, with the
// attribute "Encoded" = "true" and as text the Base64 form of the element's XML.
#pragma once

#include "echo/EchoListItems.h"
#include "echo/EchoMapsItems.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ThresholdMapItems.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <functional>
#include <vector>

namespace EchoDataBlocks {

// Called once for every item a writer writes or a reader takes.
using TItemStep = std::function<void()>;

// Every writer: true when every item was written (an empty list included); false for a null element or
// list. Every reader: false for a missing required attribute, a missing "ItemsData", an item that does not
// read, a text that does not decode, or an item count that differs from "RecordNumber". With aTakeTexts an
// encoded block is decoded where its text stands, which it uses up: for a document read once.
bool WriteEchoList(pugi::xml_node aBlock, TEchoListItems* aList, bool aDataEncode, const TItemStep& aStep = {});
bool ReadEchoList(pugi::xml_node aBlock, TEchoListItems* aList, const TItemStep& aStep = {}, bool aTakeTexts = false);

// A member of the echo map set: its id, caption and selection, the map's settings, its measuring window and
// its samples.
// The items of a map kept out of the document tree, so that tens of thousands of samples cost no tree nodes
// and the file never sits whole in memory: its "ItemsData" holds the text Mark in their place and the
// samples' values are kept here; the caller prints the tree, and SpliceDeferredItems prints the items in the
// mark's place piece by piece, summing the element's part for the checksum walk as it goes.
// The values of one sample of a map, as the file writes them.
struct TSample
{
    double Dist = 0.0;
    double Ampl = 0.0;
    Word AD = 0;
    bool Negative = false;
    bool DistValid = false;
};

struct TDeferredItems
{
    using TSample = EchoDataBlocks::TSample;

    pugi::xml_node Data;
    QByteArray Mark;
    bool Encoded = false;
    QByteArray ItemIndent;
    QByteArray CloseIndent;
    // The map's samples as they were when the block was written: the printing reads nothing else, so the
    // map may change meanwhile.
    std::vector<TSample> Samples;
    // The checksum of the element's part fed from a register of 0, and how many characters it took; set by
    // SpliceDeferredItems.
    Cardinal Sum = 0;
    quint64 SumChars = 0;
};

// With aDeferred, a map with items keeps them out of the tree (see TDeferredItems) and steps nothing yet;
// the file is the same either way.
bool WriteEchoMap(pugi::xml_node aBlock, TEchoMapsItem* aMember, bool aDataEncode, const TItemStep& aStep = {},
                  TDeferredItems* aDeferred = nullptr);
// The printed document with every deferred block's mark replaced by its text, in order, handed to aSink piece
// by piece, with a step per item and aAround called before (true) and after (false) each block's items. Each
// block's checksum part is summed on the way. False when a mark is not found or aSink answers false.
bool SpliceDeferredItems(const QByteArray& aPrinted, std::vector<TDeferredItems>& aDeferred,
                         const std::function<bool(const char*, qsizetype)>& aSink, const TItemStep& aStep = {},
                         const std::function<void(const TDeferredItems&, bool)>& aAround = {});
// Continues the checksum register with what the tree walk would feed for the element had it held the items;
// after SpliceDeferredItems.
Cardinal FeedDeferredItems(const TDeferredItems& aDeferred, Cardinal aCRC);

// The samples of a map's "ItemsData" as the map's reader takes them: each "Item" child's values, a value that
// does not read as its default. Whole when every child element was an "Item" with a readable id (and an encoded
// text decoded and parsed): the reader then takes them all.
struct TMapSamples
{
    std::vector<TSample> Samples;
    bool Whole = false;
};
// The samples of a "ItemsData" element read from its tree, or, encoded, from its decoded text (without a tree).
// With aTakeTexts an encoded text is decoded where it stands, which uses it up.
void ReadMapSamples(pugi::xml_node aData, bool aTakeTexts, TMapSamples& aSamples);
// The samples of the "Item" children of a parsed element.
void ReadSampleItems(pugi::xml_node aParent, TMapSamples& aSamples);
// With aRead the map's samples were read apart from the block (its "ItemsData" holds a stand-in): they are
// taken as if read from there.
bool ReadEchoMap(pugi::xml_node aBlock, TEchoMapsItem* aMember, const TItemStep& aStep = {}, bool aTakeTexts = false,
                 const TMapSamples* aRead = nullptr);

bool WriteThresholdMap(pugi::xml_node aBlock, TThresholdMapItems* aMap, bool aDataEncode, const TItemStep& aStep = {});
bool ReadThresholdMap(pugi::xml_node aBlock, TThresholdMapItems* aMap, const TItemStep& aStep = {},
                      bool aTakeTexts = false);

// "EchoMapWinInfoData": false, the window untouched, without a readable "ValueOkValid".
void WriteEchoMapWinInfo(pugi::xml_node aElement, const TEchoMapWinInfo* aInfo);
bool ReadEchoMapWinInfo(pugi::xml_node aElement, TEchoMapWinInfo* aInfo);

// One "Item" per member with a sibling: its id and the id of the member whose map is the sibling (-1 when
// no member of the set holds it). Reading pairs the members inside one update of the set; a "RecordNumber"
// that does not read applies nothing.
bool WriteSiblings(pugi::xml_node aBlock, TEchoMapsItems* aSet);
bool ReadSiblings(pugi::xml_node aBlock, TEchoMapsItems* aSet);

// The outer "ThresholdCurveDescriptorSettings" element: an inner one of the same name with "DataCount" (the
// main and mask points of the calibration and user sets) and "ThCDSettingsData" with all four sets. Without
// a descriptor the inner element is written with a count of 0 and nothing in it. Reading replaces the
// descriptor's sets only when the whole element reads.
bool WriteDescriptor(pugi::xml_node aBlock, TBaseThresholdCurveDescriptorSettings* aDescriptor, bool aDataEncode);
bool ReadDescriptor(pugi::xml_node aBlock, TBaseThresholdCurveDescriptorSettings* aDescriptor);

} // namespace EchoDataBlocks
