/*
 * Both windows differ from the shared Lx330 window only in constructor arguments and texts: the
 * standard constructor runs first, and the customer's then overwrites its caption, first tab and
 * device box.
 */
#include "progwindows/HARTQelLP330PrgWindowForms.h"

#include "foundation/DeviceIdentData.h"

#include <QTabWidget>

// The literal true is the base's aLP330 argument, which selects the LP330 variant.
THARTQelLP330PrgWForm::THARTQelLP330PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent,
                                             const QString& aMetricLitreText)
    : THARTQelLx330PrgWForm(AOwner, aParameterHolder, true, aMetricLitreText, Parent)
{
    setObjectName(QStringLiteral("HARTQelLP330PrgWForm"));
    SetCaption(tr("Qelmaro - LP330 Lito RANG"));
    PageControl()->setTabText(0, tr("Device (LP330 - Lito RANG)"));
    SetDeviceBox(tr("LP330 - Lito RANG"), QStringLiteral("Qelmaro"), QStringLiteral("DevicePicture_LP330"));
}

// "liter" is passed explicitly because the parent's default is "litre".
THARTQelLP330QJPrgWForm::THARTQelLP330QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                 QWidget* Parent)
    : THARTQelLP330PrgWForm(AOwner, aParameterHolder, Parent, QStringLiteral("liter"))
{
    const QString company = QString::fromLatin1(CustomerEdition::CompanyName);
    const QString model = QString::fromLatin1(CustomerEdition::ModelNumberLP330);
    // The object name is not set again, so both editions answer to HARTQelLP330PrgWForm.
    SetCaption(company + QStringLiteral(" - ") + model);
    PageControl()->setTabText(0, tr("Device (%1)").arg(model));
    SetDeviceBox(model, company, QStringLiteral("DevicePicture_LP330"));
}
