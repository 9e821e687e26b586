// The maker driver of the older level transmitters (LN330, LP330, Y310): the maker-generic command set plus a
// single-pair echo map that the device hands out pair by pair with command 136, and the device parameters
// that are shown beside the map.
#pragma once

#include "drivers/HARTQelGeneric.h"

class TEchoMapHolder;

class THART_QelGenWithEchoMap : public THART_QelGeneric
{
public:
    explicit THART_QelGenWithEchoMap(TComponent* AOwner) : THART_QelGeneric(AOwner) {}
    ~THART_QelGenWithEchoMap() override;

    void AfterConstruction() override;
    // The maker-generic reset, then every pair of the map deleted.
    void Init() override;
    QString GetClassName() const override;

    TComError Process(const Byte* Buffer, int Count) override;
    QString GetCommandNameStr(Byte command_code) override;

    TEchoMapHolder* EchoMapHolder() const { return FEchoMapHolder; }

    // 136 for one record: 0 carries only the number of pairs, 1..N one pair each.
    bool RdEchoMapPair(Byte record_num);
    bool Process_RDECHOMAPPAIR();

    // Records 0..N, then the overlay parameters (only when the map holds a pair).
    void PrepareEchomapReadBatch();

    // Marks the parameters shown with the map: 4, 5, 6, 10, 11 and 70-75.
    virtual void MarkEchoMapInfoParamsForRead();
    // Hands every marked entry to the map's overlay values, inside one update of them.
    Byte TakeEchoMapInfoParamValues();

    Byte NextEchoMapIndexForBatch();
    bool RdEchoMapPairForBatch();

protected:
    // 136 echoes the record number.
    bool AnswerMatchesRequest() const override;

    TEchoMapHolder* FEchoMapHolder = nullptr;
};
