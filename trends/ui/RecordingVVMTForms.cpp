#include "trends/ui/RecordingVVMTForms.h"

#include "controls/MyVMTListView.h"

#include <QVBoxLayout>

TRecordingVVMTForm::TRecordingVVMTForm(TComponent* AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("RecordingVVMTForm"));
    SetCaption(tr("Record Viewer - Volume Mass Table (VMT)"));
    SetPosition(poMainFormCenter);
    resize(460, 420);
    auto* layout = new QVBoxLayout(this);
    FListView = Create<TVMTListView>(this, this);
    FListView->setObjectName(QStringLiteral("VMTListView"));
    layout->addWidget(FListView);
}

TRecordingVVMTForm::~TRecordingVVMTForm()
{
    // The table outlives the window only as long as its record: the list view lets go of it first.
    SetVMTHolder(nullptr);
}

void TRecordingVVMTForm::SetVMTHolder(TVMTHolder* Value)
{
    FListView->SetVMTHolder(Value);
}

TVMTHolder* TRecordingVVMTForm::VMTHolder() const
{
    return FListView->VMTHolder();
}
