/*
 * Narrows the inherited oscilloscope window to plain viewing by hiding and disabling controls that
 * the base constructor has already made.
 */
#include "trends/ui/RecordingVOscilloscopeFormU.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

TRecordingVOscilloscopeForm::TRecordingVOscilloscopeForm(TComponent* AOwner) : TOscilloscopeForm(AOwner)
{
    SetCaption(tr("Record Viewer - Oscilloscope diagram"));
    FModifyGomb->hide();
    FAutoRefreshCheckBox->hide();
    FRefreshAction->setEnabled(false);
    FRefreshAction->setVisible(false);
}
