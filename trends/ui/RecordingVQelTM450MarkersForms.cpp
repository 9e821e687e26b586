/*
 * Feeds the inherited markers chart with records that the caller hands in, one point at a time.
 */
#include "trends/ui/RecordingVQelTM450MarkersForms.h"

#include "platform/DateUtils.h"

#include <QAction>

TRecordingVQelTM450MarkersForm::TRecordingVQelTM450MarkersForm(TComponent* AOwner)
    : TQelTM450MarkersForm(AOwner, -1, -1)
{
    SetCaption(tr("Record Viewer - Markers diagram"));
    Action(QStringLiteral("Action_ClearDiagram"))->setVisible(false);
    Action(QStringLiteral("Action_SaveToFile"))->setVisible(false);
    SetAutoRefreshOn(false);
}

void TRecordingVQelTM450MarkersForm::AddNewStatusAndErrorsFields(TAdditionalTransmitterStatusAndErrorTM450* aStatus,
                                                                 TDateTime aDateTime)
{
    SetStatusANDErrorFields(aStatus);
    AddStatusAndErrorsPoints(aDateTime == 0 ? Now() : aDateTime);
    // The holder is lent for one point: OpenFile refills the same one for its next record and then
    // frees it.
    SetStatusANDErrorFields(nullptr);
}
