/*
 * Builds a calendar dialog in code and converts between its selected day and TDateTime. Ask
 * creates the form, runs it modally and frees it, so a caller needs no form of its own.
 */
#include "trends/ui/DateSettingsForms.h"

#include "platform/DateUtils.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TDateSettingsForm::TDateSettingsForm(TComponent* AOwner, QWidget* Parent) : TForm(AOwner, Parent)
{
    setObjectName(QStringLiteral("DateSettingsForm"));
    SetCaption(tr("Date"));
    SetPosition(poMainFormCenter);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Date settings"), this);
    group->setObjectName(QStringLiteral("DateSettingsGroupBox"));
    layout->addWidget(group);
    auto* groupLayout = new QVBoxLayout(group);
    FCalendar = new QCalendarWidget(group);
    FCalendar->setObjectName(QStringLiteral("DateCalendar"));
    groupLayout->addWidget(FCalendar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("OkGomb"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelGomb"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    SetButtonModalResult(ok, mrOk);
    SetButtonModalResult(cancel, mrCancel);
    SetDefaultButton(ok);
    SetCancelButton(cancel);
}

TDateTime TDateSettingsForm::GetDate() const
{
    // The result is midnight of the chosen day: a time of day passed to SetDate is dropped, so
    // 14:30 comes back as 00:00.
    return QDateTimeToDateTime(QDateTime(FCalendar->selectedDate(), QTime(0, 0)));
}

void TDateSettingsForm::SetDate(TDateTime Value)
{
    FCalendar->setSelectedDate(DateTimeToQDateTime(Value).date());
}

bool TDateSettingsForm::Ask(QWidget*, TDateTime& Date)
{
    // Created without an owner, so the Free below has to end its life, after GetDate has read the
    // calendar.
    TDateSettingsForm* form = Create<TDateSettingsForm>(nullptr);
    form->SetDate(Date);
    const bool ok = form->ShowModal() == mrOk;
    // Any answer but OK leaves Date as it was, time of day included.
    if (ok)
        Date = form->GetDate();
    Free(form);
    return ok;
}
