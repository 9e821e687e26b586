/*
 * Takes a HART device object through requests and answers and checks what its identity,
 * measurement block, slot list, status bytes and counters hold afterwards. The decoder tests
 * follow one path: Identify sets the protocol revision, a lambda sends a request inside
 * AnswerLong, and the data bytes given with it are decoded into the objects reached through the
 * device. The suite names are aliases of one fixture, whose device is Dev. The revision comes
 * first because it decides the class of the status holder and the form of the long address.
 */
#include "HARTTestFrames.h"

#include "hart/HARTTypes.h"

#include <cmath>

namespace {

using HARTGenericDeviceTest = THARTDeviceTest;
using HARTMeasDecoderTest = THARTDeviceTest;
using HARTSlotDecoderTest = THARTDeviceTest;
using HARTStatusDecoderTest = THARTDeviceTest;

TEST_F(HARTGenericDeviceTest, ANewDeviceObject)
{
    // Declared before the device and so destroyed after it, which keeps the device's owner pointer
    // valid for the device's whole life.
    TComponent owner(nullptr);
    TOwnedPtr<THART_Generic> dev = CreateOwned<THART_Generic>(&owner);
    EXPECT_EQ(dev->Owner(), &owner);
    EXPECT_EQ(owner.ComponentCount(), 0); // freed by whoever made it, not by the owner
    EXPECT_EQ(dev->PreamableCount(), 5);
    EXPECT_TRUE(dev->Primary());
    EXPECT_EQ(dev->DeviceIdentData()->DeviceHARTRev(), 5);
    EXPECT_FALSE(dev->DeviceIdentData()->FactoryNameAutoComplementByFactoryID());
    EXPECT_FALSE(dev->DeviceIdentData()->DeviceTypeNameAutoComplementByDeviceTypeID());
    // The cast looks at the class behind the base pointer. A new device starts at revision 5 with
    // this holder; a revision 7 identity brings in TAdditionalDevStatusAndErrorHV7 instead.
    EXPECT_NE(dynamic_cast<TAdditionalTransmitterStatusAndError*>(dev->AdditionalTransmitterStatusAndError()), nullptr);
    EXPECT_NE(dynamic_cast<TDevSlotItemsHolder*>(dev->SlotItemsHolder()), nullptr);
    EXPECT_NE(dev->MeasBlock(), nullptr);
    EXPECT_TRUE(dev->IsBatchListEmpty());
    EXPECT_TRUE(dev->EnabledReadDevIDInfosAtDetect());
    EXPECT_FALSE(dev->DevIDIsPossibleZeroModeOn());
    EXPECT_EQ(dev->GetClassName(), "HART_Generic");
    EXPECT_EQ(dev->GetOwner(), &owner);
}

TEST_F(HARTGenericDeviceTest, InitEmptiesOnChangeAndTheIdentityTexts)
{
    // Set to something non-empty first, so that the check after Init proves the handler was
    // removed. Code that calls Init on a device in use has to hook OnChange again.
    Dev->OnChange = [](TObject*, Byte) {};
    Dev->SetTag(QStringLiteral("T1"));
    Dev->SetMessage(QStringLiteral("M"));
    Dev->DeviceIdentData()->SetShortAddress(5);
    Dev->SetPreamableCount(9);
    Dev->SetPrimary(false);
    Dev->Init();
    EXPECT_FALSE(Dev->OnChange);
    EXPECT_EQ(Dev->Tag(), "");
    EXPECT_EQ(Dev->Message(), "");
    EXPECT_EQ(Dev->DeviceIdentData()->ShortAddress(), 0);
    EXPECT_EQ(Dev->PreamableCount(), 5);
    EXPECT_TRUE(Dev->Primary());
}

TEST_F(HARTGenericDeviceTest, SetDeviceIDDataBuildsTheLongAddressOfTheRevision)
{
    TDevice device;
    // At revision 7 the address starts with both bytes of the type: 38716 is 0x973C, giving 0x97
    // and 0x3C. The device number follows in three bytes, high byte first: 658188 is 0x0A0B0C. The
    // short address takes no part in it.
    device.DevHARTType = 7;
    device.DevTypeID = 38716;
    device.DevFactID = 151;
    device.DevID = 658188;
    device.Saddress = 3;
    device.DevSWRev = 9;
    Dev->SetDeviceIDData(device);
    EXPECT_EQ(Dev->Laddress().LAddressBytes, (std::array<Byte, 5>{0x97, 0x3C, 0x0A, 0x0B, 0x0C}));
    EXPECT_NE(dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(Dev->AdditionalTransmitterStatusAndError()), nullptr);
    // The two lookups take the same numbers in opposite order: type then factory here, factory
    // then type on the next line. Both are plain integers, so swapping them would still compile.
    EXPECT_EQ(Dev->DeviceIdentData()->TypeName(), GetLabelingDevTypeStrByID(38716, 151));
    EXPECT_EQ(Dev->DeviceIdentData()->FactoryName(), GetLabelingFactoryStrByID(151, 38716));

    const TDevice back = Dev->GetDeviceIDData();
    EXPECT_EQ(back.Saddress, 3);
    EXPECT_EQ(back.DevID, 658188u);
    EXPECT_EQ(back.DevFactID, 151);
    EXPECT_EQ(back.DevTypeID, 38716);
    EXPECT_EQ(back.DevHARTType, 7);
    EXPECT_EQ(back.DevSWRev, 0); // the software revision comes from command 0 only

    device.DevHARTType = 5;
    device.DevFactID = 0x126; // only the low bytes go into a HART 5 long address
    device.DevTypeID = 0x10F;
    // The same struct is used again, so the last three address bytes stay as they were. Of the
    // changed numbers, 0x126 leaves 0x26 and 0x10F leaves 0x0F, and the factory now supplies the
    // first byte in place of the type's high byte.
    Dev->SetDeviceIDData(device);
    EXPECT_EQ(Dev->Laddress().LAddressBytes, (std::array<Byte, 5>{0x26, 0x0F, 0x0A, 0x0B, 0x0C}));
    EXPECT_NE(dynamic_cast<TAdditionalTransmitterStatusAndError*>(Dev->AdditionalTransmitterStatusAndError()), nullptr);
}

TEST_F(HARTGenericDeviceTest, CopyUniqueIDDataFromOtherKeepsItsOwnAddressRangeAndSerialRule)
{
    // The source is identified by a real exchange, RdUniqueID and then Process, so the copy starts
    // from fields decoded from an answer and not from values set by hand.
    TOwnedPtr<THART_Generic> scan = CreateOwned<THART_Generic>(nullptr);
    ASSERT_TRUE(scan->RdUniqueID(0));
    const TBytes answer = ShortAnswer(0, 0, Hart7Cmd0Data());
    ASSERT_EQ(scan->Process(answer.data(), int(answer.size())), cerr_OK);

    // Set on the target before the copy, because this flag is a choice of the receiving device: it
    // has to read false afterwards while type, revision and preamble count come from the source.
    Dev->DeviceIdentData()->SetDevSerialNumberEQDevID(false);
    // A null source is refused with false, so callers can pass on a failed lookup and test the
    // result.
    EXPECT_FALSE(Dev->CopyUniqueIDDataFromOther(nullptr));
    ASSERT_TRUE(Dev->CopyUniqueIDDataFromOther(scan.get()));
    EXPECT_EQ(Dev->DeviceIdentData()->TypeID(), 38716);
    EXPECT_EQ(Dev->DeviceIdentData()->DeviceHARTRev(), 7);
    EXPECT_FALSE(Dev->DeviceIdentData()->DevSerialNumberEQDevID());
    EXPECT_EQ(Dev->DevMaxVariablesNum(), 4);
    EXPECT_EQ(Dev->DevNeedMinPreamblesNum(), 5);
    EXPECT_EQ(Dev->DevProfileCode(), 0x81);
    EXPECT_NE(dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(Dev->AdditionalTransmitterStatusAndError()), nullptr);
}

TEST_F(HARTGenericDeviceTest, ObserversOfTheStatusBytesFollowTheHolderWhenTheRevisionChanges)
{
    TAdditionalTransStatusErrorEventLink link(nullptr);
    int changes = 0;
    int goodbyes = 0;
    link.OnChanged = [&](TObject*) { ++changes; };
    link.OnBeforeDestroy = [&](TObject*) { ++goodbyes; };
    // Registered with the holder of the new device, before the revision is known. The test never
    // registers it again, so what it hears later shows that the registration was carried over.
    Dev->AdditionalTransmitterStatusAndError()->RegisterLink(&link);

    Identify(7);
    // Fetched after Identify, since the change of revision may have put another holder in place
    // and an earlier pointer would no longer be the current one.
    TBaseStatusAndErrorHolder* holder = Dev->AdditionalTransmitterStatusAndError();
    ASSERT_NE(dynamic_cast<TAdditionalDevStatusAndErrorHV7*>(holder), nullptr);
    EXPECT_EQ(goodbyes, 0);
    // Three bytes arrive but count as one change. As the counter has run since before Identify,
    // the total of 1 also shows that moving the record to the new holder sends no OnChanged.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdAllAdditionalTransmitteStatus(); }, {1, 2, 3}), cerr_OK);
    EXPECT_EQ(changes, 1);

    holder->UnRegisterLink(&link);
    ASSERT_EQ(AnswerLong([&] { return Dev->RdAllAdditionalTransmitteStatus(); }, {4}), cerr_OK);
    EXPECT_EQ(changes, 1);

    // A record freed while registered leaves the holder.
    {
        TAdditionalTransStatusErrorEventLink shortLived(nullptr);
        holder->RegisterLink(&shortLived);
    }
    // Another change of revision and another answer follow the record's end. If the holder still
    // listed it, this would reach a record that no longer exists.
    Identify(5);
    ASSERT_EQ(AnswerLong([&] { return Dev->RdAllAdditionalTransmitteStatus(); }, {5}), cerr_OK);
}

TEST_F(HARTGenericDeviceTest, CountersReportEveryChange)
{
    int counterEvents = 0;
    Dev->OnStatisticCounterChanged = [&](TObject* Sender) {
        EXPECT_EQ(Sender, Dev.get());
        ++counterEvents;
    };
    TBPropHEventLink link(nullptr);
    int holderChanges = 0;
    link.OnChanged = [&](TObject*) { ++holderChanges; };
    Dev->DevComStatDataHolder()->RegisterLink(&link);

    // The argument is added to the counter in one step, so a count of 3 gives one event. The six
    // calls below add one event each, which makes 7; the lost count becomes 1 + 4 = 5 and the CRC
    // count 1 + 2 = 3.
    Dev->IncDevBusyCount(3);
    EXPECT_EQ(Dev->BusyDevCount(), 3);
    EXPECT_EQ(counterEvents, 1);
    Dev->IncTxCount();
    Dev->IncRxCount();
    Dev->IncLostRxCount();
    Dev->AddLostRxCount(4);
    Dev->IncWrongCRCErrorRxCount();
    Dev->AddWrongCRCErrorRxCount(2);
    EXPECT_EQ(Dev->TxCount(), 1);
    EXPECT_EQ(Dev->RxCount(), 1);
    EXPECT_EQ(Dev->LostRxCount(), 5);
    EXPECT_EQ(Dev->WrongCRCErrorRxCount(), 3);
    EXPECT_EQ(counterEvents, 7);

    holderChanges = 0;
    // Two counters go to zero in one holder change, and the lost count keeps its 5: the groups are
    // cleared separately.
    Dev->ClearTxRxCounter();
    EXPECT_EQ(holderChanges, 1);
    EXPECT_EQ(Dev->TxCount() + Dev->RxCount(), 0);
    EXPECT_EQ(Dev->LostRxCount(), 5);
    // The busy count also reads 0 after this call, which the method's name does not say.
    Dev->ClearLostRxCountAndWroncCRCErrorRxCount();
    EXPECT_EQ(Dev->LostRxCount() + Dev->WrongCRCErrorRxCount() + Dev->BusyDevCount(), 0);

    // Two counters are made non-zero again so that clearing has something to change; both then go
    // in a single event.
    Dev->IncTxCount();
    Dev->IncDevBusyCount(1);
    holderChanges = 0;
    counterEvents = 0;
    Dev->ClearAllCountersValues();
    EXPECT_EQ(holderChanges, 1);
    EXPECT_EQ(counterEvents, 1);
    EXPECT_EQ(Dev->TxCount() + Dev->BusyDevCount(), 0);
}

// ---------------------------------------------------------------------------------------------------------

TEST_F(HARTMeasDecoderTest, PrimaryVariableAndCurrentWithOneChangePerAnswer)
{
    Identify(5);
    TMeasBlockEventsLink link(nullptr);
    int changes = 0;
    link.OnChanged = [&](TObject*) { ++changes; };
    Dev->MeasBlock()->RegisterLink(&link);

    // The data is one unit code byte and a four-byte float. Value, unit and valid state are taken
    // over together, so observers hear one change and not one for each field.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdPrimaryVariable(); }, TBytes{45} + FloatBytes(1.25f)), cerr_OK);
    const THART_GenericMeasBlock* block = Dev->MeasBlock();
    EXPECT_TRUE(block->Valid());
    EXPECT_EQ(block->PV(), 1.25f);
    EXPECT_EQ(block->PVUnit(), "m");
    EXPECT_EQ(block->PVUnitCode(), 45);
    EXPECT_EQ(changes, 1);

    // No unit byte here: current and percent follow each other directly, eight bytes in all.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdCurrentPercentOfRange(); }, FloatBytes(12.0f) + FloatBytes(50.0f)),
              cerr_OK);
    EXPECT_EQ(block->Current(), 12.0f);
    EXPECT_EQ(block->Percent(), 50.0f);
    EXPECT_EQ(changes, 2);

    // The four class codes come in the order PV, SV, TV, QV. They reach both the block and the
    // device's own classification record.
    ASSERT_EQ(AnswerLong([&] { return Dev->ReadDynamicVariableClassifications(); }, {64, 65, 66, 67}), cerr_OK);
    EXPECT_EQ(block->PVClass(), 64);
    EXPECT_EQ(block->QVClass(), 67);
    EXPECT_EQ(Dev->DynamicVariablesClassification().TV_VarClass, 66);
    Dev->MeasBlock()->UnRegisterLink(&link);
}

TEST_F(HARTMeasDecoderTest, CurrentAndFourVariables)
{
    Identify(5);
    // The current comes first, then four groups of a unit byte and a float, so 4 + 4 * 5 = 24
    // bytes. Unit 32 with 21.5 is the second group and reads back as SV; unit 41 with 100 is the
    // fourth. QPVUnitCode is the getter for QV's unit code.
    const TBytes all = FloatBytes(8.0f) + TBytes{45} + FloatBytes(1.0f) + TBytes{32} + FloatBytes(21.5f) + TBytes{57}
                       + FloatBytes(30.0f) + TBytes{41} + FloatBytes(100.0f);
    ASSERT_EQ(AnswerLong([&] { return Dev->RdCurrAndFourDVar(); }, all), cerr_OK);
    const THART_GenericMeasBlock* block = Dev->MeasBlock();
    EXPECT_EQ(block->SV(), 21.5f);
    EXPECT_EQ(block->SVUnit(), "degC");
    EXPECT_EQ(block->QV(), 100.0f);
    EXPECT_EQ(block->QPVUnitCode(), 41);

    // Only PV: the other three read 0 without unit.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdCurrAndFourDVar(); }, FloatBytes(8.0f) + TBytes{45} + FloatBytes(2.0f)),
              cerr_OK);
    EXPECT_TRUE(block->Valid());
    EXPECT_EQ(block->PV(), 2.0f);
    // The answer before left 21.5, 30 and 100 in these fields. A shorter answer clears them, so a
    // reader does not see old values beside a new PV.
    for (auto [value, unit, code] : {std::tuple{block->SV(), block->SVUnit(), block->SVUnitCode()},
                                     std::tuple{block->TV(), block->TVUnit(), block->TVUnitCode()},
                                     std::tuple{block->QV(), block->QVUnit(), block->QPVUnitCode()}}) {
        EXPECT_EQ(value, 0.0f);
        EXPECT_EQ(unit, "");
        EXPECT_EQ(code, 0);
    }

    // A NaN PV reads 0 and leaves the block not valid.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdCurrAndFourDVar(); }, FloatBytes(8.0f) + TBytes{45, 0x7F, 0xC0, 0, 0}),
              cerr_OK);
    // The bytes 7F C0 00 00 are a quiet NaN. The exchange itself still succeeds, so a caller has
    // to look at Valid and not only at the result code. The decoder puts 0 in place of the NaN,
    // whereas SetPV would store it.
    EXPECT_EQ(block->PV(), 0.0f);
    EXPECT_FALSE(block->Valid());
}

TEST_F(HARTSlotDecoderTest, Command9SizesTheSlotsToTheRequest)
{
    Identify(7);
    // Builds the eight bytes of one variable: code, class, unit code, four-byte float and status.
    const auto slot = [](Byte aCode, float aValue) {
        return TBytes{aCode, 64, 45} + FloatBytes(aValue) + TBytes{0xC0};
    };
    TBytes five = {0x11};
    for (int i = 0; i < 5; ++i)
        five = five + slot(Byte(i), float(i));
    // One leading status byte, five variables and a four-byte time stamp: 1 + 5 * 8 + 4 = 45
    // bytes. The time stamp is found only after all variables, so the number of slots must match
    // the answer.
    ASSERT_EQ(
        AnswerLong([&] { return Dev->ReadDeviceVariablesWithStatus(5, 0, 1, 2, 3, 4); }, five + TBytes{0, 0, 1, 0}),
        cerr_OK);
    TDevSlotItems* items = Dev->SlotItemsHolder()->SlotItems();
    EXPECT_EQ(items->Count(), 5);

    const TBytes three = TBytes{0x22} + slot(7, 1.5f) + slot(8, 2.5f) + slot(9, 3.5f) + TBytes{0, 0, 0, 9};
    // The items pointer from the first answer is used on, so the collection is resized in place.
    // Slots 3 and 4 have to go, or old variables would stay beside the new ones.
    ASSERT_EQ(AnswerLong([&] { return Dev->ReadDeviceVariablesWithStatus(3, 7, 8, 9); }, three), cerr_OK);
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(Dev->SlotItemsHolder()->ExtendedDeviceStatus(), 0x22);
    // The last slot shows an error in the step between variables best: its data starts at byte 1 +
    // 2 * 8 = 17. The time stamp 0, 0, 0, 9 is read high byte first.
    const TDevSlotItem* last = items->GetItem(2);
    EXPECT_TRUE(last->Enabled());
    EXPECT_EQ(last->VariableCode(), 9);
    EXPECT_EQ(last->VariableClass(), 64);
    EXPECT_EQ(last->VariableUnitStr(), "m");
    EXPECT_EQ(last->VariableValue(), 3.5);
    EXPECT_EQ(last->VariableStatus(), 0xC0);
    EXPECT_EQ(last->TimeStamp(), 9u);
}

TEST_F(HARTSlotDecoderTest, Command33FillsTheSlotsTheAnswerCarries)
{
    Identify(5);
    // A variable takes six bytes here: code, unit code and float, with no class, status or time
    // stamp. Three variables are asked for, but the 12 bytes carry two.
    const TBytes two = TBytes{4, 45} + FloatBytes(1.0f) + TBytes{5, 32} + FloatBytes(2.0f);
    ASSERT_EQ(AnswerLong([&] { return Dev->RDTransVars(3, 4, 5, 6); }, two), cerr_OK);
    TDevSlotItems* items = Dev->SlotItemsHolder()->SlotItems();
    ASSERT_EQ(items->Count(), 3);
    EXPECT_TRUE(items->GetItem(0)->Enabled());
    EXPECT_EQ(items->GetItem(1)->VariableUnitStr(), "degC");
    EXPECT_EQ(items->GetItem(1)->VariableValue(), 2.0);
    EXPECT_EQ(items->GetItem(1)->TimeStamp(), 0u);
    // The slot without data stays in the list, disabled, so the count follows the request and
    // readers have to check Enabled.
    EXPECT_FALSE(items->GetItem(2)->Enabled());
}

TEST_F(HARTStatusDecoderTest, Command48StoresTheBytesTheAnswerCarries)
{
    Identify(7);
    TBytes bytes(25);
    for (int i = 0; i < 25; ++i)
        bytes[size_t(i)] = Byte(i + 1);
    // Byte i holds i + 1, so a shift by one would show. The 26th byte, 0xEE, is beyond what the
    // holder keeps and is dropped without an error.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdAllAdditionalTransmitteStatus(); }, bytes + TBytes{0xEE}), cerr_OK);
    TBaseStatusAndErrorHolder* holder = Dev->AdditionalTransmitterStatusAndError();
    EXPECT_EQ(holder->UsedByteNum(), 25);
    EXPECT_EQ(holder->GetByteValue(24), 25);
    EXPECT_TRUE(holder->UsedOn());

    // A request that sends back the first three bytes held.
    ASSERT_TRUE(Dev->ReadAdditionalTransmitteStatus(3));
    const TBytes frame = Taken();
    // Skips 5 preambles, 1 delimiter, 5 address bytes, the command and the byte count, 13 in all,
    // and leaves out the checksum at the end.
    EXPECT_EQ(TBytes(frame.begin() + 13, frame.end() - 1), (TBytes{1, 2, 3}));

    // An answer without data is accepted and sets the number of used bytes to 0, but UsedOn stays
    // true.
    ASSERT_EQ(AnswerLong([&] { return Dev->RdAllAdditionalTransmitteStatus(); }, {}), cerr_OK);
    EXPECT_EQ(holder->UsedByteNum(), 0);
    EXPECT_TRUE(holder->UsedOn());
}

} // namespace
