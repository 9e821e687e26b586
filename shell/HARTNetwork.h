// The network engine the main window creates for every network. It decides which device families the
// program supports: the device-object factory maps an identified device's manufacturer and device type to
// one device class, or to none (the scan then reports the device as found but not supported).
#pragma once

#include "hart/BaseHARTNetwork.h"

class THARTNetwork : public TBaseHARTNetwork
{
public:
    using TBaseHARTNetwork::TBaseHARTNetwork;

    THARTNetworkDeviceObject* CreateDeviceByIdent(const TDevice& aDevice, Integer DevID) override;
};

// The question hook the program installs on its network engines: a trend window's close question goes to
// the user through the dialog service; every other question, which the node window answers through the
// engine's events, gets the engine's safe answer.
Integer AskHARTNetworkQuestionWithDialogs(TObject* Sender, const THARTNetworkQuestion& Question);
