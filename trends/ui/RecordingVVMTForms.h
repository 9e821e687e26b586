// The record file viewer's VM Table page: a dialog with the linearisation table of the configuration shown.
#pragma once

#include "platform/ui/Forms.h"

class TVMTHolder;
class TVMTListView;

class TRecordingVVMTForm : public TForm
{
    Q_OBJECT

public:
    explicit TRecordingVVMTForm(TComponent* AOwner);
    ~TRecordingVVMTForm() override;

    // The table the list view shows (nil unbinds).
    void SetVMTHolder(TVMTHolder* Value);
    TVMTHolder* VMTHolder() const;
    TVMTListView* ListView() const { return FListView; }

private:
    TVMTListView* FListView = nullptr;
};
