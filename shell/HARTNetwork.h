// The network engine the main window creates for every network. It decides which device families the
// program supports: the device-object factory maps an identified device's manufacturer and device type to
// one device class, or to none (the scan then reports the device as found but not supported).
#pragma once

#include "hart/BaseHARTNetwork.h"

#include <QMetaObject>
#include <QStringList>

#include <vector>

class THARTNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;
    ~THARTNetwork() override;

    void AfterConstruction() override;

    // The networks that live now, oldest first (user-interface thread).
    static const std::vector<THARTNetwork*>& LiveNetworks();
    // Where each live network stands, a line each: its system status, its transport engine and the modem port's
    // command channel. For the engineer when something stalls.
    static QStringList DescribeLiveNetworks();

    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice& aDevice, Integer DevID) override;

private:
    // The device object of the family the manufacturer and device type name; nullptr for any other.
    THARTNetworkDeviceObject* CreateFamilyDevice(const TDevice& aDevice, Integer DevID);
    // The program's "Fast page read/write mode" choice is the user switch of every table-by-page driver of
    // this network, from the device's creation on and at every change, so that a transfer the node window
    // starts (a settings file read or written) follows it as one from a programming window does.
    void FollowFastPageChoice();
    void ApplyFastPageChoice(bool Enabled);

    QMetaObject::Connection FFastPageConnection;
};

// The question hook the program installs on its network engines: a trend window's close question goes to
// the user through the dialog service; every other question, which the node window answers through the
// engine's events, gets the engine's safe answer.
Integer AskHARTNetworkQuestionWithDialogs(TObject* Sender, const THARTNetworkQuestion& Question);
