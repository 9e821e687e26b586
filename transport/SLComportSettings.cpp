/*
 * Holds a full set of serial port settings, loads them from a port, applies them to one and copies
 * them between settings objects. Simple values report through Changed in their setters; parity,
 * buffer and flow control are owned objects whose OnChange handlers call the same Changed.
 * BeginUpdate and EndUpdate count nested brackets and hold OnChanged back until the outermost one
 * closes. Loading relies on that bracket, while AssignTo writes fields directly and reports once
 * at the end.
 */
#include "transport/SLComportSettings.h"

#include <utility>

TSLComportSettingsCustom::TSLComportSettingsCustom()
{
    MakeOwnedObjects();
}

// Only remembers the port; its values are read later, in AfterConstruction.
TSLComportSettingsCustom::TSLComportSettingsCustom(TCustomComPort* aComPort) : FComPort(aComPort)
{
    MakeOwnedObjects();
}

TSLComportSettingsCustom::~TSLComportSettingsCustom() = default;

// Both constructors must call this, since the setters, ApplyToComport and AssignTo use the three
// objects without a null check. The handlers capture this object, so they must stay with it and
// never be copied to another one.
void TSLComportSettingsCustom::MakeOwnedObjects()
{
    FParity.reset(Create<TComParity>());
    FBufferSizeSettings.reset(Create<TComBuffer>());
    FFlowControlSettings.reset(Create<TComFlowControl>());
    FParity->OnChange = [this](TObject*) { Changed(); };
    FBufferSizeSettings->OnChange = [this](TObject*) { Changed(); };
    FFlowControlSettings->OnChange = [this](TObject*) { Changed(); };
}

void TSLComportSettingsCustom::AfterConstruction()
{
    TPersistent::AfterConstruction();
    // Without a port the fields keep their initial values.
    if (FComPort)
        LoadFromComport(FComPort);
}

// The port given to the constructor counts as the owner; it is null for an object made without
// one.
TPersistent* TSLComportSettingsCustom::GetOwner()
{
    return FComPort;
}

void TSLComportSettingsCustom::BeginUpdate()
{
    // Changed leaves the flag set when it runs outside a bracket. Without this reset, an earlier
    // SetBaudRate would make a later, empty BeginUpdate and EndUpdate pair notify again.
    if (FUpdateCount == 0)
        FChanged = false;
    ++FUpdateCount;
}

void TSLComportSettingsCustom::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the count cannot go below zero.
    if (FUpdateCount == 0)
        return;
    // Only the outermost call goes on. After two BeginUpdate calls and a SetStopBits that alters
    // the value, the first EndUpdate brings the count to 1 and returns; the second reaches 0 and
    // notifies once.
    if (--FUpdateCount > 0)
        return;
    // The count is already 0 here, so Changed passes its own check and calls OnChanged. It also
    // sets the flag again, which is why the flag is cleared afterwards.
    if (FChanged)
        Changed();
    FChanged = false;
}

void TSLComportSettingsCustom::Changed()
{
    // Recorded even while the count is above 0 or no OnChanged is set; EndUpdate depends on it.
    FChanged = true;
    if (OnChanged && FUpdateCount == 0)
        OnChanged(this);
}

void TSLComportSettingsCustom::SetBaudRate(TBaudRate Value)
{
    if (FBaudRate == Value)
        return;
    FBaudRate = Value;
    Changed();
}

void TSLComportSettingsCustom::SetCustomBaudRate(Integer Value)
{
    if (FCustomBaudRate == Value)
        return;
    FCustomBaudRate = Value;
    Changed();
}

// The owned objects report their own change, once, when the copy altered anything.
void TSLComportSettingsCustom::SetParity(TComParity* Value)
{
    if (Value && Value != FParity.get())
        FParity->Assign(Value);
}

void TSLComportSettingsCustom::SetStopBits(TStopBits Value)
{
    if (FStopBits == Value)
        return;
    FStopBits = Value;
    Changed();
}

void TSLComportSettingsCustom::SetDataBits(TDataBits Value)
{
    if (FDataBits == Value)
        return;
    FDataBits = Value;
    Changed();
}

void TSLComportSettingsCustom::SetBuffer(TComBuffer* Value)
{
    if (Value && Value != FBufferSizeSettings.get())
        FBufferSizeSettings->Assign(Value);
}

void TSLComportSettingsCustom::SetFlowControl(TComFlowControl* Value)
{
    if (Value && Value != FFlowControlSettings.get())
        FFlowControlSettings->Assign(Value);
}

void TSLComportSettingsCustom::SetEvents(TComEvents Value)
{
    if (FEvents == Value)
        return;
    FEvents = Value;
    Changed();
}

void TSLComportSettingsCustom::SetPort(const QString& Value)
{
    if (FPort == Value)
        return;
    FPort = Value;
    Changed();
}

bool TSLComportSettingsCustom::LoadFromComport(TCustomComPort* aComPort)
{
    if (!aComPort)
        return false;
    BeginUpdate();
    SetBaudRate(aComPort->BaudRate());
    SetCustomBaudRate(aComPort->CustomBaudRate());
    SetParity(aComPort->Parity());
    SetStopBits(aComPort->StopBits());
    SetDataBits(aComPort->DataBits());
    SetBuffer(aComPort->Buffer());
    SetFlowControl(aComPort->FlowControl());
    SetEvents(aComPort->Events());
    SetPort(aComPort->Port());
    // Marks the bracket as changed even if every value matched, so a successful load still
    // notifies once. Inside a caller's own bracket, that notification waits for the caller's
    // EndUpdate.
    Changed();
    EndUpdate();
    return true;
}

bool TSLComportSettingsCustom::ApplyToComport(TCustomComPort* aComPort)
{
    if (!aComPort)
        return false;
    aComPort->BeginUpdate();
    aComPort->SetBaudRate(FBaudRate);
    aComPort->SetCustomBaudRate(FCustomBaudRate);
    aComPort->SetParity(FParity.get());
    aComPort->SetStopBits(FStopBits);
    aComPort->SetDataBits(FDataBits);
    aComPort->SetBuffer(FBufferSizeSettings.get());
    aComPort->SetFlowControl(FFlowControlSettings.get());
    aComPort->SetEvents(FEvents);
    // The name is applied within the port's open update, so it belongs to the same batch as the
    // line settings.
    if (FPortAutoApplyOn)
        ApplyPortNameToComport(aComPort);
    aComPort->EndUpdate();
    return true;
}

bool TSLComportSettingsCustom::ApplyPortNameToComport(TCustomComPort* aComport)
{
    if (!aComport)
        return false;
    aComport->BeginUpdate();
    aComport->SetPort(FPort);
    aComport->EndUpdate();
    return true;
}

void TSLComportSettingsCustom::AssignTo(TPersistent* Dest)
{
    // The cast is to the base settings type, so settings of different derived types can be
    // assigned to each other; what only a derived type has is left to AssignExtrasTo.
    auto* dest = dynamic_cast<TSLComportSettingsCustom*>(Dest);
    if (!dest) {
        TPersistent::AssignTo(Dest);
        return;
    }
    if (dest == this)
        return;
    dest->FBaudRate = FBaudRate;
    dest->FCustomBaudRate = FCustomBaudRate;
    // Copied without their own reports: the destination reports once below.
    const TNotifyEvent parityChange = std::exchange(dest->FParity->OnChange, nullptr);
    const TNotifyEvent bufferChange = std::exchange(dest->FBufferSizeSettings->OnChange, nullptr);
    const TNotifyEvent flowChange = std::exchange(dest->FFlowControlSettings->OnChange, nullptr);
    dest->FParity->Assign(FParity.get());
    dest->FBufferSizeSettings->Assign(FBufferSizeSettings.get());
    dest->FFlowControlSettings->Assign(FFlowControlSettings.get());
    // Each handler captured the destination when it was built, so the destination gets its own
    // back. Left out, later edits to its parity, buffer or flow control would go unreported.
    dest->FParity->OnChange = parityChange;
    dest->FBufferSizeSettings->OnChange = bufferChange;
    dest->FFlowControlSettings->OnChange = flowChange;
    dest->FStopBits = FStopBits;
    dest->FDataBits = FDataBits;
    dest->FEvents = FEvents;
    dest->FPort = FPort;
    dest->FPortAutoApplyOn = FPortAutoApplyOn;
    // Runs before Changed, so an OnChanged listener sees the extra values already in place.
    AssignExtrasTo(dest);
    dest->Changed();
}

void TCommandEComportSettingsCustom::AssignExtrasTo(TSLComportSettingsCustom* Dest)
{
    // A destination of another settings type has no such flag, and the copy goes on without it.
    if (auto* dest = dynamic_cast<TCommandEComportSettingsCustom*>(Dest))
        dest->FUseUserComportSettings = FUseUserComportSettings;
}
