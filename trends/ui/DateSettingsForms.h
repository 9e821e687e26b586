// A modal calendar: the date the logger frame's "_" button puts into the device clock fields.
#pragma once

#include "platform/ui/Forms.h"

class QCalendarWidget;

class TDateSettingsForm : public TForm
{
    Q_OBJECT

public:
    explicit TDateSettingsForm(TComponent* AOwner, QWidget* Parent = nullptr);

    TDateTime GetDate() const;
    void SetDate(TDateTime Value);
    QCalendarWidget* Calendar() const { return FCalendar; }

    // Shows the calendar at Date; on OK Date takes the chosen day and the answer is true.
    static bool Ask(QWidget* Parent, TDateTime& Date);

private:
    QCalendarWidget* FCalendar = nullptr;
};
