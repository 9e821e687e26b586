#include "trends/ui/RecordingVOscilloscopeFormU.h"

#include <QAction>
#include <QPushButton>

TRecordingVOscilloscopeForm::TRecordingVOscilloscopeForm(TComponent* AOwner) : TOscilloscopeForm(AOwner)
{
    SetCaption(tr("Record Viewer - Oscilloscope diagram"));
    FModifyGomb->hide();
    FRefreshAction->setEnabled(false);
    FRefreshAction->setVisible(false);
}
