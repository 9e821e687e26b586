#include "progwindows/HARTQelY320PrgWindowForms.h"

#include "controls/CompPHSettings.h"
#include "controls/DevErrorMasksHolder.h"
#include "controls/MyBaseComboBox.h"
#include "controls/MyBaseControlForDTM.h"
#include "controls/MyBoundLabel.h"
#include "controls/MyErrorMasksCheckBox.h"
#include "controls/MyPHCheckBox.h"
#include "controls/MySpinEdit.h"
#include "controls/MyStateImage.h"
#include "controls/ThresholdSettingsListView.h"
#include "drivers/EchoStoreTransferSink.h"
#include "drivers/EchoTransferSink.h"
#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelY320.h"
#include "drivers/SweepControlDSHolder.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"
#include "echo/ThresholdCurveDescriptorSettings.h"
#include "echo/ui/EchoListMapFrames.h"
#include "echo/ui/Y320EchoListMapWForms.h"
#include "echo/ui/ThresholdSettingsItemEditFrames.h"
#include "foundation/BaseEventLink.h"
#include "foundation/DeviceIdentData.h"
#include "hart/BaseHARTNetwork.h"
#include "hart/HARTProtocolTypes.h"
#include "foundation/SaveAndLoaders.h"
#include "hart/HARTUnitCodeTable.h"
#include "hart/MSpecUnitCodeTable.h"
#include "hart/ValueConvert.h"
#include "parameters/BuiltInParameterHolderV3.h"
#include "parameters/ParameterHolderV3.h"
#include "parameters/parametercontener.h"
#include "platform/SysUtils.h"
#include "platform/ui/BitmapResources.h"
#include "platform/ui/Dialogs.h"
#include "progwindows/ConfigFrameLayout.h"
#include "progwindows/DeviceInfoBoxU.h"
#include "progwindows/DeviceUserPasswordUnlockForms.h"
#include "progwindows/FastPageRWMode.h"
#include "progwindows/SzimulaciosSettingsFrames.h"
#include "progwindows/Y320ConfigFrames.h"
#include "service/VMTContainer.h"
#include "service/ui/VMT_OnOff_frameU_V2.h"
#include "service/ui/VMT_frameU.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr Byte PercentUnitCode = 57;
constexpr Byte DegCUnitCode = 32;
constexpr Byte DegFUnitCode = 33;

// Litres per second in one unit of a volume flow (a volume per second, minute, hour or day; 240 the maker's litres
// per day), as the device converts its flows when it takes another flow unit; 0 for a code of no flow.
double LitresPerSecondOfFlow(Byte aUnit)
{
    constexpr double minute = 60, hour = 3600, day = 86400, cubicFoot = 28.316846592, gallon = 3.785411784,
                     barrel = 158.987294928;
    switch (aUnit) {
    case 24: return 1;
    case 17: return 1 / minute;
    case 138: return 1 / hour;
    case 240: return 1 / day;
    case 28: return 1000;
    case 131: return 1000 / minute;
    case 19: return 1000 / hour;
    case 29: return 1000 / day;
    case 25: return 1e6 / day;
    case 26: return cubicFoot;
    case 15: return cubicFoot / minute;
    case 130: return cubicFoot / hour;
    case 27: return cubicFoot / day;
    case 22: return gallon;
    case 16: return gallon / minute;
    case 30: return gallon / hour;
    case 31: return gallon / day;
    case 23: return 1e6 * gallon / day;
    case 132: return barrel;
    case 133: return barrel / minute;
    case 134: return barrel / hour;
    case 135: return barrel / day;
    default: return 0;
    }
}

QWidget* PageWith(QWidget* aContent, const QString& aName)
{
    auto* page = new QWidget;
    page->setObjectName(aName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    if (aContent)
        layout->addWidget(aContent);
    return page;
}

// A button whose text and hint (English sources, QT_TR_NOOP) are kept in aTexts.
QPushButton* Button(QWidget* aParent, const char* aName, TTranslatedTexts& aTexts, const char* aText,
                    const char* aHint = nullptr)
{
    auto* button = new QPushButton(aParent);
    button->setObjectName(QString::fromLatin1(aName));
    aTexts.Set(button, &QAbstractButton::setText, aText);
    if (aHint)
        aTexts.Set(button, &QWidget::setToolTip, aHint);
    return button;
}

// Sets a title on a group of a frame that keeps a title of its own for it, now and each time the group itself
// is told that the language changed: the group is told after the frame that holds it has set its own.
void KeepGroupTitle(QGroupBox* aGroup, const TTranslatedTexts& aTexts, const char* aTitle)
{
    class TKeeper : public QObject
    {
    public:
        TKeeper(QGroupBox* aTarget, const TTranslatedTexts& aSource, const char* aText)
            : QObject(aTarget), FTarget(aTarget), FSource(aSource), FText(aText)
        {
            aTarget->installEventFilter(this);
            Apply();
        }

    protected:
        bool eventFilter(QObject* aWatched, QEvent* aEvent) override
        {
            if (aWatched == FTarget && aEvent->type() == QEvent::LanguageChange)
                Apply();
            return false;
        }

    private:
        void Apply() { FTarget->setTitle(FSource.Translate(FText)); }

        QGroupBox* FTarget;
        const TTranslatedTexts& FSource;
        const char* FText;
    };
    new TKeeper(aGroup, aTexts, aTitle);
}

// Runs aWiden on the list's changes of rows and, once the list shows the new language, on a switch of the
// language: the point names are made as the rows are shown, in the language of the moment.
void KeepWidened(QAbstractItemView* aList, const std::function<void()>& aWiden)
{
    class TWidener : public QObject
    {
    public:
        TWidener(QAbstractItemView* aTarget, std::function<void()> aWiden)
            : QObject(aTarget), FTarget(aTarget), FWiden(std::move(aWiden))
        {
            aTarget->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* aWatched, QEvent* aEvent) override
        {
            if (aWatched == FTarget && aEvent->type() == QEvent::LanguageChange)
                QTimer::singleShot(0, this, FWiden);
            return false;
        }

    private:
        QAbstractItemView* FTarget;
        std::function<void()> FWiden;
    };
    new TWidener(aList, aWiden);
    QObject::connect(aList->model(), &QAbstractItemModel::dataChanged, aList, aWiden);
    QObject::connect(aList->model(), &QAbstractItemModel::rowsInserted, aList, aWiden);
}

// The state pictures of the bound controls: empty, valid, changed, not valid, insecure.
QPixmap StatePicture(const QColor& aColour)
{
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    if (aColour.isValid()) {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(aColour);
        painter.setPen(aColour.darker());
        painter.drawEllipse(3, 3, 12, 12);
    }
    return picture;
}

// A set from its bits (bit n the value of ordinal n), as the sets store them.
template <class E>
TSet<E> SetFromBits(unsigned aBits)
{
    static_assert(sizeof(TSet<E>) == sizeof(unsigned));
    TSet<E> set;
    std::memcpy(static_cast<void*>(&set), &aBits, sizeof aBits);
    return set;
}

// The tables of a mask of the factory identification commands (bit n the table of ordinal n).
TFactoryIDTableTypes FactoryIDTablesOfMask(int aMask)
{
    return SetFromBits<TFactoryIDTableType>(unsigned(aMask));
}

bool IsDecimalDigits(const QString& aText)
{
    for (QChar c : aText)
        if (!c.isDigit())
            return false;
    return !aText.isEmpty();
}

} // namespace

// =========================================================================================================
TQelY320FamilyPrgWForm::TQelY320FamilyPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                               const TY320WindowVariant& aVariant, QWidget* Parent)
    : THARTQelGenericPrgWForm(AOwner, aParameterHolder, Parent), FVariant(aVariant)
{
    SetCaption(FVariant.Caption);
    PageControl()->setTabText(0, FVariant.DevicePage);
    DeviceInfoBox()->SetDeviceName(FVariant.DeviceName);
    DeviceInfoBox()->SetDeviceFactoryName(FVariant.CompanyName);
    if (BitmapResourceExists(FVariant.PictureName))
        DeviceInfoBox()->SetDevicePicture(LoadBitmapResource(FVariant.PictureName));

    // The second model with its unit tables and converter.
    FMSUnitTable = Create<THMSUnitCodeTableOneDevice>(this);
    QFile units(QStringLiteral(":/units/Y320_MSpecUnitCodeTable.xml"));
    if (units.open(QIODevice::ReadOnly))
        FMSUnitTable->SetUnitCodeTableData(units.readAll());
    FUnitTable = Create<THARTUnitCodeTableComp>(this);
    FUnitTable->SetManufacturerSpecificUnitCodeTable(FMSUnitTable);
    FConverter = Create<TQelHARTValueConverter>(this);
    FConverter->SetUnitCodeTable(FUnitTable);
    FConverter->OnManufacturerSpecificValueConvert = [this](TObject* Sender, double aValue, Word aFrom, Word aTo,
                                                            double& aResult, bool& aOk) {
        NHValueConverterManufacturerSpecificValueConvert(Sender, aValue, aFrom, aTo, aResult, aOk);
    };
    FParameterHolderV3 = Create<TParameterHolderV3>(this);
    FParameterHolderV3->SetName(QStringLiteral("ParameterHolderV3"));
    FParameterHolderV3->SetDuplicates(dupIgnore);
    FParameterHolderV3->SetUnitCodeTableComp(FUnitTable);
    FParameterHolderV3->SetValueConverterComp(FConverter);
    FParameterHolderV3->SetAutoValueConvertByUnitCodeEnabled(true);
    LoadBuiltInParameterHolderV3Block(FParameterHolderV3, QStringLiteral("DevQelY320"));
    FParameterHolderV3->SetActualUserTypeAccessLevel(uALev_NUser);
    FParameterHolderV3->SetCheckOnUserSecurityLevel(true);
    FParameterHolderV3->ActualVersionCPHSettings()->SetParameterNumberID(396);
    FParameterHolderV3->ActualVersionCPHSettings()->SetParameterDigit(pdst_NotSegmented);
    FParameterHolderV3->SetCheckOnActualVersion(true);

    FImageList = Create<TMyImageList>(this);
    FImageList->SetSize(18, 18);
    for (const QColor& colour : {QColor(), QColor(Qt::darkGreen), QColor(Qt::blue), QColor(Qt::red),
                                 QColor(Qt::darkYellow)})
        FImageList->Add(StatePicture(colour));
    // A change is the blue picture, a value not valid the red one (the list's own order puts them the other way).
    FImageList->SetImageIndexChanged(2);
    FImageList->SetImageIndexNotValid(3);

    for (auto [holder, param, value] : {std::tuple{&FMaskP39, 39, 65535u}, std::tuple{&FMaskP38, 38, 1u}}) {
        *holder = Create<TLx550ProDevErrorMasksHolder>(this);
        (*holder)->SetName(param == 39 ? QStringLiteral("Y320DevErMH_P39") : QStringLiteral("Y320DevErMH_P38"));
        (*holder)->SetErrorMasksParamID(param);
        (*holder)->SetErrorMasksParamDigit(pdst_NotSegmented);
        (*holder)->SetDefaultErrorMasksValue(value);
        (*holder)->SetParameterHolder(FParameterHolderV3);
    }

    BuildBasicPages();
    BuildSpecialPage();
    BuildThresholdPage();
    FEchoListMapFrm = Create<TY320EchoListMapFrame>(this);
    FEchoListMapFrm->setObjectName(QStringLiteral("EchoListMapFrm"));
    FEchoMapTabSheet = PageWith(FEchoListMapFrm, QStringLiteral("EchoMapTabSheet"));
    PageControl()->addTab(FEchoMapTabSheet, QString());
    FY320Texts.SetTabText(PageControl(), FEchoMapTabSheet, QT_TR_NOOP("Echo Map"));
    BuildErrorMaskPage();
    if (FVariant.FactoryIDPanel)
        BuildFactoryIDPanel();

    // The linearisation page of the maker's layer and the OC-Table page, in the family's words.
    // Set after the maker's layer has kept its own title for this page, so this one wins at every switch.
    FY320Texts.SetTabText(PageControl(), VMTTabSheet(), QT_TR_NOOP("Output Conversion Table (OCT)"));
    for (TVMTList_Frame* frame : {static_cast<TVMTList_Frame*>(VMT_Frm()), static_cast<TVMTList_Frame*>(FVMTOnOffFrm)}) {
        KeepGroupTitle(frame->ListGroup(), FY320Texts, QT_TR_NOOP("OCT list"));
        frame->SetFileDialogTexts({QT_TRANSLATE_NOOP("TVMTList_Frame", "Load OCT list from file..."),
                                   QT_TRANSLATE_NOOP("TVMTList_Frame", "Save OCT list to file..."),
                                   QT_TRANSLATE_NOOP("TVMTList_Frame", "OCT table file|*.lin|*.csv file|*.csv|All "
                                                                       "Supported file|*.lin;*.csv|Any file|*.*"),
                                   QT_TRANSLATE_NOOP("TVMTList_Frame", "OCT table file|*.lin|*.csv file|*.csv")});
        if (auto* get = frame->findChild<QPushButton*>(QStringLiteral("VMT_LekerGomb")))
            if (auto* group = qobject_cast<QGroupBox*>(get->parentWidget()))
                KeepGroupTitle(group, FY320Texts, QT_TR_NOOP("OCT"));
    }
}

TQelY320FamilyPrgWForm::~TQelY320FamilyPrgWForm() = default;

QString TQelY320FamilyPrgWForm::TableOutcomeText(TTableOutcome Outcome) const
{
    switch (Outcome) {
    case toRead: return tr("The output conversion table (OCT) was read from the device.");
    case toNotRead: return tr("The output conversion table (OCT) was not read from the device.");
    case toWritten: return tr("The output conversion table (OCT) was written into the device.");
    case toNotWritten: break;
    }
    return tr("The output conversion table (OCT) was not written into the device.");
}

void TQelY320FamilyPrgWForm::RetranslateTexts()
{
    THARTQelGenericPrgWForm::RetranslateTexts();
    FY320Texts.Retranslate();
}

THART_QelY320* TQelY320FamilyPrgWForm::Y320Driver() const
{
    return dynamic_cast<THART_QelY320*>(Driver());
}

void TQelY320FamilyPrgWForm::BuildBasicPages()
{
    QTabWidget* pages = BasicModePageControl();
    auto addPage = [&](QWidget* aFrame, const char* aName, const char* aCaption, const char* aHint = nullptr) {
        QWidget* page = PageWith(aFrame, QString::fromLatin1(aName));
        pages->addTab(page, QString());
        FY320Texts.SetTabText(pages, page, aCaption);
        if (aHint)
            FY320Texts.Set(page, &QWidget::setToolTip, aHint);
        return page;
    };
    FApplicationFrm = Create<TApplication_Frame_Y320>(this, nullptr, FVariant.CalcSystems);
    FMeasureConfigFrm = Create<TMeasureConfigFrameY320>(this);
    FMeasureConfig2Frm = Create<TMeasureConfig2FrameY320>(this);
    FOutputsFrm = Create<TOutputsFrameY320>(this);
    FMeasureOptimalizeFrm = Create<TMeasureOptimalizeFrameY320>(this);
    FFlowMeasFrm = Create<TDevY320FlowMeasFrame>(this, nullptr, TDevY320FlowMeasFrame::FlumeList(FVariant.FlumeMakerPrefix));
    FBoundFrames = {FApplicationFrm, FMeasureConfigFrm, FMeasureConfig2Frm, FOutputsFrm, FMeasureOptimalizeFrm,
                    FFlowMeasFrm};
    for (TY320BoundFrame* frame : FBoundFrames) {
        frame->SetStateImageList(FImageList);
        frame->SetParameterHolder(FParameterHolderV3);
    }
    // The TV and QV sources are not offered in the windows.
    for (Integer digit : {1, 3})
        if (QWidget* control = FMeasureConfig2Frm->ControlOf(30, digit)) {
            control->setEnabled(false);
            control->hide();
        }

    addPage(FApplicationFrm, "ApplicationTabSheet", QT_TR_NOOP("Application"));
    addPage(FMeasureConfigFrm, "MeasureConfigTabSheet", QT_TR_NOOP("Measurement configuration"));
    addPage(FMeasureConfig2Frm, "MeasureConfig2TabSheet", QT_TR_NOOP("Measurement configuration 2"));
    addPage(FOutputsFrm, "OutputsTabSheet", QT_TR_NOOP("Outputs"));
    addPage(FMeasureOptimalizeFrm, "MeasureOptimalizeTabSheet", QT_TR_NOOP("Measurement optimization"));

    FTankSiloFrm = Create<TLx550ProDevTankSiloFrame>(this);
    FrameLayout::KeepCaptionValues(
        FTankSiloFrm->TartalyAlakzat(), FY320Texts,
        {QT_TR_NOOP("Standing cylindrical tank with dome bottom"),
         QT_TR_NOOP("Standing cylindrical tank with conical bottom"),
         QT_TR_NOOP("Standing rectangular tank with or without chute"), QT_TR_NOOP("Lying cylindrical tank"),
         QT_TR_NOOP("Spherical tank")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    FTankSiloFrm->TartalyAlakzatBValue()->SetItems(
        {QStringLiteral("0=0"), QStringLiteral("1=1"), QStringLiteral("2=2"), QStringLiteral("3=3")});
    FTankSiloFrm->SetMsgLabelVisible(false);
    FTankSiloFrm->SetParameterHolderAll(FParameterHolderV3);
    QWidget* tankPage =
        addPage(FTankSiloFrm, "TankSiloTabSheet", QT_TR_NOOP("Tank/Silo parameters"), QT_TR_NOOP("Volume measurement"));
    auto* volumeGroup = new QGroupBox(tankPage);
    FY320Texts.Set(volumeGroup, &QGroupBox::setTitle, QT_TR_NOOP("Total tank volume"));
    volumeGroup->setObjectName(QStringLiteral("TotalTankVolumeGroupBox"));
    auto* volumeLayout = new QVBoxLayout(volumeGroup);
    FTotalVolume = Create<TMyPHSpinEditForDTM>(this, volumeGroup);
    FTotalVolume->setObjectName(QStringLiteral("TotalTankVolumeSPE"));
    FTotalVolume->setMinimumHeight(26);
    FY320Texts.SetWith(FTotalVolume, "caption", QT_TR_NOOP("Total tank volume (P47):"),
                       [this](const QString& Caption) { FTotalVolume->CaptionLabel()->SetCaption(Caption); });
    FTotalVolume->CaptionLabel()->SetWidth(250);
    FTotalVolume->CPHSettings()->SetParameterNumberID(47);
    FTotalVolume->CPHSettings()->SetCheckUserSecurityLevel(true);
    FTotalVolume->CPHSettings()->SetCheckVersionCInfo(true);
    FTotalVolume->ValueSpinEdit()->SetDecimal(3);
    FTotalVolume->SetStateImageList(FImageList);
    FTotalVolume->SetParameterHolder(FParameterHolderV3);
    volumeLayout->addWidget(FTotalVolume);
    tankPage->layout()->addWidget(volumeGroup);

    FVMTOnOffFrm = Create<TVMTOnOffWithRightPanel_V2>(this);
    FVMTOnOffFrm->setObjectName(QStringLiteral("VMTOnOffFrm"));
    FY320Texts.Set(FVMTOnOffFrm, &TVMTOnOff_Frame_V2::SetMessageText,
                   QT_TR_NOOP("Attention!\r\nThe OCT mode is activated, the device will be ignored the tank shape "
                              "settings!"));
    // Only the value 1 shows the table switched on; the unchecked test is off, so a value that is neither
    // 0 nor 1 shows the table off and is never overwritten.
    FVMTOnOffFrm->VMTOnStateCheckBox()->ParameterCheckedValueSettings()->SetMaxValue(1.0);
    FVMTOnOffFrm->VMTOnStateCheckBox()->ParameterUnCheckedValueSettings()->SetLimitCheckOnEnabled(false);
    // The calculation mode of P40 D, as the Tank/Silo page lists it.
    FrameLayout::KeepCaptionValues(FVMTOnOffFrm->CalculationModeVMTOnOff(), FY320Texts,
                                   {QT_TR_NOOP("Formula (P40-46)"), "OCT"}, {QStringLiteral("0"), QStringLiteral("1")});
    FVMTOnOffFrm->SetParameterHolder(FParameterHolderV3);
    auto* vmtGroup = new QGroupBox;
    FY320Texts.Set(vmtGroup, &QGroupBox::setTitle, QT_TR_NOOP("OCT"));
    vmtGroup->setObjectName(QStringLiteral("LinearizaciosVMTGroupBox"));
    auto* vmtLayout = new QVBoxLayout(vmtGroup);
    vmtLayout->addWidget(FVMTOnOffFrm);
    addPage(vmtGroup, "VMTOnOffTabSheet", QT_TR_NOOP("OC-Table"));
    addPage(FFlowMeasFrm, "FlowMeasTabSheet", QT_TR_NOOP("Flow measurement"));
}

void TQelY320FamilyPrgWForm::BuildSpecialPage()
{
    QWidget* special = SpecialTabSheet();
    QLayout* layout = special ? special->layout() : nullptr;
    if (!layout) {
        layout = new QVBoxLayout(special);
    }
    auto* totalizer = new QGroupBox(special);
    FY320Texts.Set(totalizer, &QGroupBox::setTitle, QT_TR_NOOP("Totalizer"));
    totalizer->setObjectName(QStringLiteral("TotalizerGroupBox"));
    auto* totalizerLayout = new QHBoxLayout(totalizer);
    QPushButton* clear =
        Button(totalizer, "ClearTOT1Gomb", FY320Texts, QT_TR_NOOP("Clear TOT1"), QT_TR_NOOP("Clear Totalizer TOT1"));
    totalizerLayout->addWidget(clear);
    totalizerLayout->addStretch(1);
    connect(clear, &QPushButton::clicked, this, [this] { ClearTOT1GombClick(); });
    layout->addWidget(totalizer);

    FSimulationGroup = new QGroupBox(special);
    FY320Texts.Set(FSimulationGroup, &QGroupBox::setTitle, QT_TR_NOOP("Simulation settings"));
    FSimulationGroup->setObjectName(QStringLiteral("SimulationSettingsGroupBox"));
    auto* simulation = new QVBoxLayout(FSimulationGroup);
    auto* attention = new QLabel(FSimulationGroup);
    FY320Texts.SetList(attention, "text",
                       {QT_TR_NOOP("Attention!"),
                        QT_TR_NOOP("When using simulation mode, your device is offline! Please use this test mode "
                                   "carefully! Not giving the actual measured value at the output! The output value "
                                   "is determined by the parameter values set in the simulation mode.")},
                       [attention](const QStringList& Texts) { attention->setText(Texts.join(QLatin1Char('\n'))); });
    attention->setWordWrap(true);
    attention->setAlignment(Qt::AlignCenter);
    QFont bold = attention->font();
    bold.setBold(true);
    attention->setFont(bold);
    simulation->addWidget(attention);
    FSimulationFrm = Create<TSzimulaciosSettingsFrame>(this, FSimulationGroup);
    FSimulationFrm->setObjectName(QStringLiteral("SzimulaciosSettingsFrm"));
    FSimulationFrm->SetModeCaptions(
        "TQelY320FamilyPrgWForm",
        {QT_TR_NOOP("Off"), QT_TR_NOOP("Triangle wave"), QT_TR_NOOP("Fix value (P86)"),
         QT_TR_NOOP("Triangle wave - Simulation between parameter values P86, P87 with cycle time P85"),
         QT_TR_NOOP("Square signal - Simulation between parameter values P86, P87 with cycle time P85")});
    simulation->addWidget(FSimulationFrm);
    auto* simulationButtons = new QHBoxLayout;
    QPushButton* read =
        Button(FSimulationGroup, "SimModeRefreshParamValuesFromDevGomb", FY320Texts, QT_TR_NOOP("Read parameters"),
               QT_TR_NOOP("Update the simulation parameter values from the device"));
    QPushButton* on = Button(FSimulationGroup, "SimulationModeOnGomb", FY320Texts, QT_TR_NOOP("Activate simulation"));
    QPushButton* off = Button(FSimulationGroup, "SimulationModeOffGomb", FY320Texts, QT_TR_NOOP("Disable simulation"));
    for (QPushButton* button : {read, on, off})
        simulationButtons->addWidget(button);
    simulation->addLayout(simulationButtons);
    connect(read, &QPushButton::clicked, this, [this] { SimModeRefreshParamValuesFromDevGombClick(); });
    connect(on, &QPushButton::clicked, this, [this] { SimulationModeOnGombClick(); });
    connect(off, &QPushButton::clicked, this, [this] { SimulationModeOffGombClick(); });
    layout->addWidget(FSimulationGroup);

    FFactoryResetGroup = new QGroupBox(special);
    FY320Texts.Set(FFactoryResetGroup, &QGroupBox::setTitle, QT_TR_NOOP("Factory Reset"));
    FFactoryResetGroup->setObjectName(QStringLiteral("FactoryResetSettingsGroupBox"));
    auto* reset = new QHBoxLayout(FFactoryResetGroup);
    auto* resetMode = new QLabel(FFactoryResetGroup);
    FY320Texts.Set(resetMode, &QLabel::setText, QT_TR_NOOP("Reset mode:"));
    reset->addWidget(resetMode);
    FFactoryResetMode = new TMyBaseComboBox(FFactoryResetGroup);
    FFactoryResetMode->setObjectName(QStringLiteral("FactoryResetModeValasztoComboBox"));
    FFactoryResetMode->SetCaptionValueMode(true);
    FrameLayout::KeepCaptionValues(
        FFactoryResetMode, FY320Texts,
        {QT_TR_NOOP("Restart"), QT_TR_NOOP("Clear User Lock, Restart"),
         QT_TR_NOOP("Clear User Lock, Load Defaults, Restart"), QT_TR_NOOP("P98=Default HWID, Reinit"),
         QT_TR_NOOP("Reset Calibration Data"), QT_TR_NOOP("Overwrite USR Threshold with CAL"),
         QT_TR_NOOP("Reset CAL and USR Threshold to FW defaults"), QT_TR_NOOP("Full Factory Reset")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
         QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("85")});
    FFactoryResetMode->SetItemIndex(0);
    reset->addWidget(FFactoryResetMode, 1);
    QPushButton* send =
        Button(FFactoryResetGroup, "SendFactoryResetGomb", FY320Texts, QT_TR_NOOP("Send selected Reset command"));
    reset->addWidget(send);
    connect(send, &QPushButton::clicked, this, [this] { SendFactoryResetGombClick(); });
    FFactoryResetGroup->hide();
    layout->addWidget(FFactoryResetGroup);
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        box->addStretch(1);
}

void TQelY320FamilyPrgWForm::BuildThresholdPage()
{
    auto* page = PageWith(nullptr, QStringLiteral("ThresholdSettingsTabSheet"));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto makeList = [&](const char* aGroupName, const char* aTitle, const char* aName, bool aWidth) {
        auto* group = new QGroupBox(page);
        FY320Texts.Set(group, &QGroupBox::setTitle, aTitle);
        group->setObjectName(QString::fromLatin1(aGroupName));
        auto* groupLayout = new QVBoxLayout(group);
        auto* list = Create<TThresholdSettingsListView>(this, group);
        list->setObjectName(QString::fromLatin1(aName));
        list->SetShowColumnsSettings(
            aWidth ? TShowColumnsSettings{SColSet_ADCValue, SColSet_Distance, SColSet_DistanceWidth}
                   : TShowColumnsSettings{SColSet_ADCValue, SColSet_Distance});
        // The points are edited in place through the point editor (double click, Enter or "Edit item").
        list->SetEditModeOn(true);
        list->SetOnlineValueEditModeOn(true);
        // Every heading whole, and the point names, which are long, in a wide first column.
        for (int column = 0; column < list->ColumnCount(); ++column) {
            const int heading = list->fontMetrics().horizontalAdvance(list->Columns().at(column).Caption) + 20;
            list->SetColumnWidth(column, column == 0 ? std::max(heading, 230)
                                                     : std::max(heading, list->Columns().at(column).Width));
        }
        // A name longer than the first column (German and Hungarian names are) widens it, never narrows it.
        const auto widenNames = [list] {
            QAbstractItemModel* model = list->model();
            if (!model || list->ColumnCount() == 0)
                return;
            int width = list->columnWidth(0);
            for (int row = 0; row < model->rowCount(); ++row)
                width = std::max(width, list->sizeHintForIndex(model->index(row, 0)).width());
            if (width > list->columnWidth(0))
                list->SetColumnWidth(0, width);
        };
        KeepWidened(list, widenNames);
        list->OnUserEditItem = [this](TObject*, TThresholdSettingsItem* aItem, bool& aModifySuccess,
                                      TShowColumnsSettings) {
            // The device's store, asked again after the modal loop.
            const auto storeNow = [this]() -> TEchoInfoStorageHolder* {
                THART_QelY320* driver = Y320Driver();
                auto* sink = driver ? dynamic_cast<TEchoStoreTransferSink*>(driver->EchoInfoStorageHolder()) : nullptr;
                return sink ? sink->Store() : nullptr;
            };
            auto* dialog = Create<TThresholdSettingsItemEditForm>(this);
            dialog->SetEchoInfoStorageHolder(storeNow());
            dialog->SetThresholdSettingsItem(aItem);
            aModifySuccess = dialog->ShowModal() == mrOk;
            Free(dialog);
            TEchoInfoStorageHolder* store = aModifySuccess ? storeNow() : nullptr;
            if (aModifySuccess && store)
                store->StartReCalcThresholdMaps();
            if (aModifySuccess && IsSettingsChanged())
                MarkSettingsChanged();
        };
        groupLayout->addWidget(list);
        layout->addWidget(group, 1);
        return list;
    };
    FMainLV = makeList("MainThresholdSettingsGroupBox", QT_TR_NOOP("Main Threshold Settings"),
                       "MainThresholdSettingsLV", false);
    FMaskLV = makeList("MaskThresholdSettingsGroupBox", QT_TR_NOOP("Mask Threshold Settings"),
                       "MaskThresholdSettingsLV", true);
    auto* buttons = new QHBoxLayout;
    const struct
    {
        const char* Name;
        const char* Text;
        const char* Hint;
        void (TQelY320FamilyPrgWForm::*Handler)();
    } list[] = {
        {"RefreshThresholdSettingsGomb", QT_TR_NOOP("Refresh Threshold settings"), nullptr,
         &TQelY320FamilyPrgWForm::RefreshThresholdSettingsGombClick},
        {"SendThresholdSettingsGomb", QT_TR_NOOP("Send Threshold settings"), nullptr,
         &TQelY320FamilyPrgWForm::SendThresholdSettingsGombClick},
        {"ResetThresholdSettingsGomb", QT_TR_NOOP("Reset Threshold settings"), nullptr,
         &TQelY320FamilyPrgWForm::ResetThresholdSettingsGombClick},
        {"LoadThresholdSettingsFromFileGomb", QT_TR_NOOP("Load Th. settings from file"),
         QT_TR_NOOP("Load Threshold settings from file"),
         &TQelY320FamilyPrgWForm::LoadThresholdSettingsFromFileGombClick},
        {"SaveThresholdSettingsToFileGomb", QT_TR_NOOP("Save Th. settings to file"),
         QT_TR_NOOP("Save Threshold settings to file"), &TQelY320FamilyPrgWForm::SaveThresholdSettingsToFileGombClick},
    };
    for (const auto& entry : list) {
        QPushButton* button = Button(page, entry.Name, FY320Texts, entry.Text, entry.Hint);
        auto handler = entry.Handler;
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    FThresholdTabSheet = page;
    PageControl()->addTab(page, QString());
    FY320Texts.SetTabText(PageControl(), page, QT_TR_NOOP("Threshold settings"));
}

void TQelY320FamilyPrgWForm::BuildErrorMaskPage()
{
    auto* page = PageWith(nullptr, QStringLiteral("ErrorMaskTabSheet"));
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto makeMask = [&](Integer aParam, const char* aCaption, const char* aName, const char* aGroupTitle,
                        TLx550ProDevErrorMasksHolder* aHolder, QGroupBox*& aGroup) {
        auto* column = new QVBoxLayout;
        auto* spin = Create<TMyPHSpinEditForDTM>(this, page);
        spin->setObjectName(QString::fromLatin1(aName));
        spin->setMinimumHeight(26);
        FY320Texts.SetWith(spin, "caption", aCaption,
                           [spin](const QString& Caption) { spin->CaptionLabel()->SetCaption(Caption); });
        spin->CaptionLabel()->SetWidth(200);
        spin->CPHSettings()->SetParameterNumberID(aParam);
        spin->CPHSettings()->SetCheckUserSecurityLevel(true);
        spin->CPHSettings()->SetCheckVersionCInfo(true);
        spin->ValueSpinEdit()->SetDecimal(0);
        // A mask is sixteen bits, one a fault: a number beyond them is refused when it is taken, with the limits,
        // and the mask takes the typed number only then, never the first digits of a longer one.
        spin->CPHSettings()->SetImmediatelyRefreshFromEdit(false);
        spin->ValueSpinEdit()->SetMinValue(0);
        spin->ValueSpinEdit()->SetMaxValue(65535);
        spin->ValueSpinEdit()->SetCheckMinValue(true);
        spin->ValueSpinEdit()->SetCheckMaxValue(true);
        spin->SetStateImageList(FImageList);
        spin->SetParameterHolder(FParameterHolderV3);
        column->addWidget(spin);
        aGroup = new QGroupBox(page);
        FY320Texts.Set(aGroup, &QGroupBox::setTitle, aGroupTitle);
        auto* bits = new QVBoxLayout(aGroup);
        bits->setSpacing(1);
        for (int bit = 0; bit < 16; ++bit) {
            auto* box = Create<TMyErrorMasksCheckBox>(this, aGroup);
            box->setObjectName(QStringLiteral("P%1Bit%2CheckBox").arg(aParam).arg(bit));
            box->CEMHSettings()->SetBitID(bit);
            box->SetDevErrorMasksHolder(aHolder);
            // The box keeps the caption it is given: the bit's own name, in the language chosen.
            if (TErrorMasksBitsItem* item = aHolder->ErrorMasksBits()->FoundItemByByteAndBitIndex(Byte(bit / 8),
                                                                                                 Byte(bit % 8)))
                box->SetCaption(QCoreApplication::translate("TDevErrorMasksHolder", item->CaptionName().toUtf8()));
            bits->addWidget(box);
        }
        column->addWidget(aGroup);
        column->addStretch(1);
        columns->addLayout(column, 1);
        return spin;
    };
    FMaskP39Value = makeMask(39, QT_TR_NOOP("Error mask value (P39):"), "ErrorMaskValueSPE_",
                             QT_TR_NOOP("Allowed Field comm. error indication (P39)"), FMaskP39, FMaskP39Group);
    FMaskP38Value = makeMask(38, QT_TR_NOOP("Relay Error mask value (P38):"), "ErrorMaskP38ValueSPE",
                             QT_TR_NOOP("Allowed Relay error indication (P38)"), FMaskP38, FMaskP38Group);
    FMaskP39Value->ValueSpinEdit()->OnChange = [this](TObject*) { ErrorMaskValueSPE_ValueObjChange(); };
    FMaskP38Value->ValueSpinEdit()->OnChange = [this](TObject*) { ErrorMaskP38ValueSPEValueObjChange(); };
    // The bits are as open to the user as their mask's field whenever the field changes (a read, the user level),
    // not only when its number does: a read that leaves the number as it was opens the bits too.
    // The field is greyed by its row or by itself: either one's change is followed.
    for (auto [row, follow] : {std::pair{FMaskP39Value, &TQelY320FamilyPrgWForm::ErrorMaskValueSPE_ValueObjChange},
                               std::pair{FMaskP38Value, &TQelY320FamilyPrgWForm::ErrorMaskP38ValueSPEValueObjChange}}) {
        const TNotifyEvent changed = [this, follow](TObject*) { (this->*follow)(); };
        row->OnEnabledChanged = changed;
        row->ValueSpinEdit()->OnEnabledChanged = changed;
    }
    FErrorMaskTabSheet = page;
    PageControl()->addTab(page, QString());
    FY320Texts.SetTabText(PageControl(), page, QT_TR_NOOP("Error Mask Settings"));
}

void TQelY320FamilyPrgWForm::BuildFactoryIDPanel()
{
    FFactoryIDPanel = new QWidget(DeviceInfoBox());
    FFactoryIDPanel->setObjectName(QStringLiteral("FactoryIDPanel"));
    auto* grid = new QGridLayout(FFactoryIDPanel);
    const char* const hints[] = {QT_TR_NOOP("Készülék serial number"), QT_TR_NOOP("Part number"),
                                 QT_TR_NOOP("Eltero szam"), QT_TR_NOOP("Sensor serial number")};
    for (int i = 0; i < 4; ++i) {
        FFactoryIDEdits[i] = new QLineEdit(FFactoryIDPanel);
        FFactoryIDEdits[i]->setMaxLength(16);
        FY320Texts.Set(FFactoryIDEdits[i], &QWidget::setToolTip, hints[i]);
        FFactoryIDChecks[i] = new QCheckBox(FFactoryIDPanel);
        FFactoryIDChecks[i]->setChecked(true);
        grid->addWidget(FFactoryIDChecks[i], i, 0);
        grid->addWidget(FFactoryIDEdits[i], i, 1);
    }
    QPushButton* read = Button(FFactoryIDPanel, "ReadDeviceIDDatasGomb", FY320Texts, QT_TR_NOOP("Read"));
    QPushButton* write = Button(FFactoryIDPanel, "WriteDeviceIDdataGomb", FY320Texts, QT_TR_NOOP("Write"));
    grid->addWidget(read, 4, 0);
    grid->addWidget(write, 4, 1);
    connect(read, &QPushButton::clicked, this, [this] { ReadDeviceIDDatasGombClick(); });
    connect(write, &QPushButton::clicked, this, [this] { WriteDeviceIDdataGombClick(); });
    // Stored invisible: nothing in the window shows it.
    FFactoryIDPanel->hide();
}

void TQelY320FamilyPrgWForm::AfterConstruction()
{
    THARTQelGenericPrgWForm::AfterConstruction();
    FEnabledAutoValueConvertByUnitCodeVMT = true;
    SetEnabledUserSecurityLevelChange(true);
    SetSuperUserSecurityLevelPossible(true);
    SetServiceUserSecurityLevelPossible(true);
    SetCalUserSecurityLevelPossible(false);
    SetDownloadSettingATFormShow({t_dwnl_status, t_dwnl_pr_settings});

    FParameterHolderV3->Parameters()->OnItemChanged = [this](TObject*, TBaseParamItem* aItem) {
        ParameterHolderV3ParametersItemChanged(aItem);
    };
    if (TBaseParamItem* version = FParameterHolderV3->Parameters()->GetItemByParamNumberID(396))
        version->MySpecValueConvertFunction = [this](TBaseParamItem* aOwner, TBaseParamItem* aSource,
                                                     TDependenceValueWhichValueSettings aWhich) {
            return ParameterHolderV3Parameters130MySpecValueConvertFunction(aOwner, aSource, int(aWhich));
        };
    FOldParameterHolderEventLinks = Create<TParameterHolderEventLinks>(nullptr);
    FOldParameterHolderEventLinks->OnItemChanged = [this](TObject*, Integer, TParameterItem* aItem) {
        OldParameterItemChanged(aItem);
    };
    if (TParameterHolder* list = ParameterHolder())
        list->Parameters()->RegisterLink(FOldParameterHolderEventLinks);

    THART_QelY320* driver = Y320Driver();
    VMT_Frm()->SetLehetNullaKetOutElem(true);
    FVMTOnOffFrm->SetLehetNullaKetOutElem(true);
    FVMTOnOffFrm->SetMsgLabelVisible(false);
    if (driver) {
        FVMTOnOffFrm->SetVMT_Holders(driver->VMT_Table());
        FVMTOnOffFrm->SetVMT_DeviceInfo(driver->DeviceIdentData());
    }
    FVMTOnOffFrm->OnVMTItemChange = VMT_Frm()->OnVMTItemChange;
    FVMTOnOffFrm->OnVMTGetButton = VMT_Frm()->OnVMTGetButton;
    FVMTOnOffFrm->OnVMTSendButton = VMT_Frm()->OnVMTSendButton;
    FVMTOnOffFrm->OnVMTFileLoaded = VMT_Frm()->OnVMTFileLoaded;
    FVMTOnOffFrm->OnVMTFileNotLoaded = VMT_Frm()->OnVMTFileNotLoaded;
    FVMTOnOffFrm->OnVMTFileSaved = VMT_Frm()->OnVMTFileSaved;

    FEchoListMapFrm->OnGetButton = [this](TObject*, Integer aMode) { EchoListGetButton(aMode); };
    // The diagram's apply tells its outcome in the diagram, where the user looks; settings it holds that the
    // device does not are asked about when it closes, and a "No" gives the device's back.
    FEchoListMapFrm->OnApplyThresholdSettingsToDevice = [this](TObject*) {
        QPointer<TY320EchoListMapWForm> diagram =
            dynamic_cast<TY320EchoListMapWForm*>(FEchoListMapFrm->EchoListMapDiagramForm());
        SendThresholdSettings([diagram](const QString& aText, bool aFailed) {
            if (diagram)
                diagram->ShowOutcome(aText, aFailed);
        });
    };
    FEchoListMapFrm->ThresholdSettingsUnsent = [this] {
        const THART_QelY320* d = Y320Driver();
        return d && d->ThresholdSettingsUnsent();
    };
    // A point edited in the diagram is an edit of this window's as one edited in its lists is, once the device's
    // settings have taken it (the diagram recalculates them after the event that edited them).
    FEchoListMapFrm->OnThresholdSettingsEdited = [this](TObject*) {
        QTimer::singleShot(0, this, [this] {
            if (IsSettingsChanged())
                MarkSettingsChanged();
        });
    };
    // The diagram edits this window's threshold settings: "No" at its close sends nothing now, and its edits stay
    // here as edits not sent, shown in the lists, sent by "Send" or asked about at this window's close.
    FEchoListMapFrm->OnDropThresholdSettings = [this](TObject*) {
        if (IsSettingsChanged())
            MarkSettingsChanged();
        RefreshSettingsChangedState();
    };
    // The diagram's read and reset tell their outcome in the diagram, where the user asked for them; the reset has
    // been asked about there.
    const auto tellDiagram = [this]() -> TOutcomeTell {
        QPointer<TY320EchoListMapWForm> diagram =
            dynamic_cast<TY320EchoListMapWForm*>(FEchoListMapFrm->EchoListMapDiagramForm());
        return [diagram](const QString& aText, bool aFailed) {
            if (diagram)
                diagram->ShowOutcome(aText, aFailed);
        };
    };
    FEchoListMapFrm->OnReadThreshodSettingsFromDevice = [this, tellDiagram](TObject*) {
        RefreshThresholdSettings(tellDiagram());
    };
    FEchoListMapFrm->OnResetThresholdSettingsFromDevice = [this, tellDiagram](TObject*) {
        ResetThresholdSettings(false, tellDiagram());
    };
    FEchoListMapFrm->OnWriteEchoInfoParamsToDevice = [this](TObject*) {
        QPointer<TY320EchoListMapWForm> diagram =
            dynamic_cast<TY320EchoListMapWForm*>(FEchoListMapFrm->EchoListMapDiagramForm());
        // The outcome names what is written, with its value. The threshold settings are read back after, unless
        // they hold edits not sent, which the read would replace (the driver decides so as it builds the batch).
        const THART_QelY320* held = Y320Driver();
        const bool editsKept = held && held->ThresholdSettingsUnsent();
        const std::vector<std::pair<Integer, QString>> meant = EchoInfoParamsToWrite();
        const QString written = EchoInfoParamsToWriteText();
        // A value the device could hold only as the nearest it can is named as taken; what it took is kept from
        // the answer at the first telling, for a later showing of the text.
        auto taken = std::make_shared<std::optional<std::map<Integer, QString>>>();
        RunWithOutcome([this, editsKept, meant, taken] {
                           if (!taken->has_value())
                               *taken = EchoInfoParamsTakenNearest();
                           const QString done = EchoInfoParamsWrittenText(meant, **taken);
                           return editsKept
                                      ? tr("Written into the device: %1. The threshold settings were not read back, so "
                                           "that their edits not sent stay.")
                                            .arg(done)
                                      : tr("Written into the device: %1. The threshold settings were read back from "
                                           "the device.")
                                            .arg(done);
                       },
                       [] { return tr("The distances and the threshold offsets were not sent."); },
                       [this, written] {
                           // The parameters are the device's once their remote session is closed; the read of the
                           // threshold settings follows it.
                           OutcomeFailedPartly([written] {
                               return tr("Written into the device: %1; the threshold settings were not read back.")
                                   .arg(written);
                           });
                           // What was meant, with the values; which of it the device took and which it refused, with
                           // its reason, follows.
                           OutcomeRefusedPartly([written] {
                               return tr("Not all the distances and threshold offsets were sent to the device: %1.")
                                   .arg(written);
                           });
                           THART_QelY320* d = Y320Driver();
                           if (!d || !d->PrepareWriteEchoInfoAllSelectedToDownloadParam()) {
                               RefuseOutcome(tr("None of them was changed."));
                               return false;
                           }
                           StartBatch(sys_stat_SendSettings);
                           return true;
                       },
                       [diagram](const QString& aText, bool aFailed) {
                           if (diagram)
                               diagram->ShowOutcome(aText, aFailed);
                       });
    };
    FEchoListMapFrm->OutcomesTold = true;
    FEchoListMapFrm->SetShowNoiseSeriesOnInDiagram(false);
    if (driver) {
        if (auto* sink = dynamic_cast<TEchoStoreTransferSink*>(driver->EchoInfoStorageHolder())) {
            FEchoListMapFrm->SetEchoInfoStorageHolder(sink->Store());
            if (sink->Store() && sink->Store()->ThresholdCurveDescriptorSettings())
                if (TTHSettingsType* user = sink->Store()->ThresholdCurveDescriptorSettings()->UserSettingsSet()) {
                    FMainLV->SetThresholdSettingsHolder(user->MainThresholdSettings());
                    FMaskLV->SetThresholdSettingsHolder(user->MaskThresholdSettings());
                }
        }
        FEchoListMapFrm->SetDeviceInfo(driver->DeviceIdentData());
        FEchoListMapFrm->SetEchoMapPossibleUseEnabled(driver->FastTableByPageReadWriteModeEnabled());
    }
    FSimulationFrm->SetOverAllTimeEditVisible(true);
    DeviceReset_GroupBox()->setVisible(true);
    // The Setup menu's fast page choice is the driver's user switch: now, and at every change while the
    // window is open, so that its next table transfer follows the choice.
    TFastPageRWModeSwitch& fastPage = TFastPageRWModeSwitch::Instance();
    if (driver)
        driver->SetUserFastTableByPageReadWriteModeEnabled(fastPage.Enabled());
    connect(&fastPage, &TFastPageRWModeSwitch::Changed, this, [this](bool Enabled) {
        if (THART_QelY320* d = Y320Driver())
            d->SetUserFastTableByPageReadWriteModeEnabled(Enabled);
    });

    SetRootElemTabSheetOn(true);
    SetProfileModeOn(true);
    SetBasicAdvancedMode(true);
    SelectNodeIndex(0);
    SetDownloadDeviceSettingsButtonOn(true);
    SetDownloadDeviceSettingsButtonEnabled(true);
    // The second model starts from the device's list as it stands, not from its definitions' defaults: a value
    // this opening does not read again (the simulation values, which only a read by pages brings) is shown, and
    // passed back along with an edit of another, as the device holds it.
    FMirroring = true;
    CopyFirstModelIntoSecond();
    FMirroring = false;
    FFlowCopiesLink = Create<TParamItemEventLink>(nullptr);
    const TNotifyEvent showCopies = [this](TObject*) { ShowDeviceValuesInFlowCopies(); };
    FFlowCopiesLink->OnChanged = showCopies;
    FFlowCopiesLink->OnValueChanged = showCopies;
    FFlowCopiesLink->OnValueUnitChanged = showCopies;
    FFlowCopiesLink->OnEnabledStateChanged = showCopies;
    for (Integer number : {41, 42, 341, 342})
        if (TBaseParamItem* item =
                FParameterHolderV3->Parameters()->GetItemByParamNumberIDAndParamDigitSType(number, pdst_NotSegmented))
            item->RegisterLink(FFlowCopiesLink);
    ShowDeviceValuesInFlowCopies();
    // The window opens on the list as it stands: nothing of it is a change to send.
    if (TParameterHolder* list = ParameterHolder()) {
        list->Parameters()->AllValuesChangedOKAndClearCheckedState();
        list->Parameters()->ClearAll_DownloadUploadCheckedState();
    }
    ClearSettingsChanged();
}

void TQelY320FamilyPrgWForm::BeforeDestruction()
{
    if (FMainLV)
        FMainLV->SetThresholdSettingsHolder(nullptr);
    if (FMaskLV)
        FMaskLV->SetThresholdSettingsHolder(nullptr);
    if (THART_QelY320* driver = Y320Driver())
        driver->SetUserRemoteModeSettings({tRemMEnT_NormalMode});
    if (FOldParameterHolderEventLinks) {
        if (TParameterHolder* list = ParameterHolder())
            list->Parameters()->UnRegisterLink(FOldParameterHolderEventLinks);
        FreeAndNil(FOldParameterHolderEventLinks);
    }
    if (FParameterHolderV3)
        FParameterHolderV3->Parameters()->OnItemChanged = nullptr;
    FreeAndNil(FFlowCopiesLink);
    THARTQelGenericPrgWForm::BeforeDestruction();
}

void TQelY320FamilyPrgWForm::ShowDeviceValuesInFlowCopies()
{
    if (FShowingFlowCopies || !FParameterHolderV3)
        return;
    FShowingFlowCopies = true;
    auto* items = FParameterHolderV3->Parameters();
    for (Integer number : {41, 42}) {
        TBaseParamItem* device = items->GetItemByParamNumberIDAndParamDigitSType(number, pdst_NotSegmented);
        TBaseParamItem* copy = items->GetItemByParamNumberIDAndParamDigitSType(300 + number, pdst_NotSegmented);
        double value = 0, shown = 0;
        // Switched on, the copy follows the device's value by its own rule (and gives it its edits).
        if (!device || !copy || copy->Enabled() || !device->ReadValueAsDouble(value))
            continue;
        if (copy->ValueUnitCode() != device->ValueUnitCode() || !copy->ReadValueAsDouble(shown) || shown != value) {
            copy->BeginUpdate();
            copy->SetValueUnitCode(device->ValueUnitCode());
            copy->WriteValueAsDouble(value);
            copy->EndUpdate();
            // Shown, not edited here: the copy is no change of its own.
            copy->SetValueOkSavedWithUnit();
        }
        // It carries the mark of the value it shows: an edit of it not sent (typed on the tank page) is one here too,
        // until it is sent or dropped.
        if (copy->ValueChanged() != device->ValueChanged())
            copy->SetValueChanged(device->ValueChanged());
    }
    FShowingFlowCopies = false;
}

// ---------------------------------------------------------------------------------------------------------
// The two models

bool TQelY320FamilyPrgWForm::ShouldMirror() const
{
    return FVariant.MirrorWhileFileLoads || !IsLoadFileUpdating();
}

void TQelY320FamilyPrgWForm::ShowMarksOfRowsNamedBy(const TBaseParamItem* aChooser)
{
    // Before the window shows, nothing of it is a change of the user's: the rows show their own items' state.
    if (!isVisible())
        return;
    for (QWidget* widget : findChildren<QWidget*>())
        if (auto* row = dynamic_cast<TMyBaseControlWithPHForDTM*>(widget)) {
            const TBaseParamItem* chooser = row->NamesChooser();
            if (chooser && (!aChooser || chooser == aChooser))
                row->RefreshFromParamItem();
        }
}

void TQelY320FamilyPrgWForm::ParameterHolderV3ParametersItemChanged(TBaseParamItem* aItem)
{
    if (aItem)
        ShowMarksOfRowsNamedBy(aItem);
    if (!aItem || FMirroring || !ShouldMirror())
        return;
    const Integer number = aItem->ParameterNumberID();
    if (number < 256) {
        TRealParamItem* device = aItem->MyRealParamItem();
        const double value = device ? device->Value() : 0;
        FMirroring = true;
        if ((!aItem->AutoValueConvertOnByUnitCode() || !TakeUnitConverted(device))
            && !TakeDeviceValueFromFlowCopy(aItem, device))
            ChangeParameterValueATDigit(Byte(number), 0, Single(value));
        FMirroring = false;
        if (number == 1 && aItem->ParameterSegmentedType() == pst_SegmentedA)
            GiveAPercentagesRangeItsUnit();
        // A number the list refused stays on the page as not valid: an edit not sent all the same, which "Send"
        // names and closing asks about; typed back within the limits, it is that no more.
        if (ValueTheListRefused(device)) {
            if (TParameterHolder* list = ParameterHolder())
                if (const TParameterItem* item = list->Parameters()->GetItemByPID(number))
                    FRefusedOver[number] = {item->Value(), device->Value()};
            MarkSettingsChanged();
        } else if (FRefusedOver.erase(number)) {
            RefreshSettingsChangedState();
        }
        UpdateUnits();
        if (number == 0 && aItem->ParameterSegmentedType() == pst_SegmentedC) {
            // The metric systems are 0, 2, 4 and 5; 1 and 3 are imperial.
            double system = 0;
            aItem->ReadValueAsDouble(system);
            const int code = int(system);
            SetSystemCalculationMode(code != 1 && code != 3);
        }
        if (number == 98)
            HwCodeParameterChanged(nullptr);
    } else if (number == 510) {
        if (TParameterHolder* list = ParameterHolder())
            list->Parameters()->SetPStrValue(510, aItem->ValueInStr());
        if (THMSUnitCodeTItem* row = FMSUnitTable->FindItemByUnitCode(249))
            row->SetUnitStr(aItem->ValueInStr());
        if (TBaseParamItem* length =
                FParameterHolderV3->Parameters()->GetItemByParamNumberIDAndParamDigitSType(0, pdst_DigitB))
            length->NotifyLinksValueChanged();
    }
}

bool TQelY320FamilyPrgWForm::TakeUnitConverted(TRealParamItem* aDevice)
{
    TParameterHolder* list = ParameterHolder();
    THART_QelY320* driver = Y320Driver();
    const Integer number = aDevice ? aDevice->ParameterNumberID() : -1;
    TParameterItem* item = list && number >= 0 ? list->Parameters()->GetItemByPID(number) : nullptr;
    if (!item || !driver || number >= QelGenericParamCount || item->ValueType() == t_pvalue_string
        || item->DigitSegmentedType() != pdst_single_not_segmented)
        return false;
    const Byte from = item->ValueUnitDimCode(), to = aDevice->ValueUnitCode();
    double unit = 1;
    if (from == 0 || to == 0 || from == to)
        return false;
    // The range given the unit of a PV source of another quantity than the device's follows the device's rule.
    const Byte held = driver->GetParam(number).DimCode;
    double inHeld = 1;
    if ((!ScaledToUnit(1.0, from, to, unit) || (held != 0 && !ScaledToUnit(1.0, held, to, inHeld)))
        && TakeRangeInPVUnit(item, aDevice, to))
        return true;
    if (!ScaledToUnit(1.0, from, to, unit))
        return false;
    // A calculation system or unit chosen and not sent: the device will convert the value when it takes it, and
    // so does the list, by the device's factors, naming the new unit. The device's value in it comes from what it
    // answered, so that the unit chosen back gives that exactly, however often the user changes his mind; from
    // the value it confirmed where that is another (a write it refused). A number the user typed is converted as
    // his; any other is no edit of his.
    const THART_QelGenericParamItem entry = driver->GetParam(number);
    const double confirmed = double(item->LastOkValue()) * unit;
    double answered = confirmed;
    if (!ScaledToUnit(entry.Value, entry.DimCode, to, answered))
        answered = confirmed;
    const Single device = Single(std::abs(answered - confirmed) <= 1e-6 * std::abs(confirmed) ? answered : confirmed);
    const Single value = HasUnsentEdit(item) ? Single(double(item->Value()) * unit) : device;
    // The value and its unit told together to whoever shows them (the list's row).
    item->BeginUpdate();
    item->SetValueUnitDimVisible(true);
    item->SetValueUnitDim(UnitNameOf(to));
    item->SetValueUnitDimCode(to);
    item->SetLastOkValue(device);
    item->TakeDeviceValue(value);
    item->EndUpdate();
    // The page shows the list's number: the second model's own conversion goes through factors of its own.
    aDevice->SetValue(value);
    return true;
}

bool TQelY320FamilyPrgWForm::TakeDeviceValueFromFlowCopy(TBaseParamItem* aItem, TRealParamItem* aDevice)
{
    // The flow formula's P41 and P42 switched on take their value from the flow page's copies, which follow a
    // new length unit through the second model's own rounded factors, converting to and fro while the units
    // change one item after the other: a number that shows as the list holds it is the device's value, not an
    // edit, and the page gets the list's exact number back.
    TParameterHolder* list = ParameterHolder();
    const Integer number = aItem->ParameterNumberID();
    if (!list || !aDevice || (number != 41 && number != 42))
        return false;
    TBaseParamItem* copy =
        FParameterHolderV3->Parameters()->GetItemByParamNumberIDAndParamDigitSType(300 + number, pdst_NotSegmented);
    TParameterItem* item = list->Parameters()->GetItemByPID(number);
    if (!copy || !copy->Enabled() || !item || HasUnsentEdit(item) || item->ValueUnitDimCode() != aDevice->ValueUnitCode())
        return false;
    const int decimals = aItem->DecimalNum();
    if (QString::number(aDevice->Value(), 'f', decimals) != QString::number(double(item->Value()), 'f', decimals))
        return false;
    aDevice->SetValue(item->Value());
    return true;
}

bool TQelY320FamilyPrgWForm::TakeRangeInPVUnit(TParameterItem* aItem, TRealParamItem* aDevice, Byte aTo)
{
    THART_QelY320* driver = Y320Driver();
    const Integer number = aDevice->ParameterNumberID();
    if (!driver || (number != 10 && number != 11))
        return false;
    // The device's range in a unit: converted where it holds it in that quantity already; else its numbers, which
    // a new PV source keeps in the device's unit of what it measures (the unit its zero-level distance holds
    // lengths in, its tank volume volumes), converted by the units chosen with it. Worked out from the device's
    // answer each time, so that the source chosen back gives the device's range exactly.
    const THART_QelGenericParamItem entry = driver->GetParam(number);
    const auto converted = [&](double aValue, Byte aFrom, Byte aUnit, double& aResult) {
        if (aFrom == aUnit && aFrom != 0) {
            aResult = aValue;
            return true;
        }
        if (const double from = LitresPerSecondOfFlow(aFrom), to = LitresPerSecondOfFlow(aUnit); from > 0 && to > 0) {
            aResult = aValue * from / to;
            return true;
        }
        // A temperature (with an offset) and a mass convert by the unit tables, which no factor of ScaledToUnit tells.
        return ScaledToUnit(aValue, aFrom, aUnit, aResult) || ConvertedToUnit(aValue, aFrom, aUnit, aResult);
    };
    const auto deviceIn = [&](Byte aUnit, double& aValue) {
        if (converted(entry.Value, entry.DimCode, aUnit, aValue))
            return true;
        const Byte kept = UnitTheDeviceKeepsTheRangeIn(aUnit);
        return kept != 0 && converted(entry.Value, kept, aUnit, aValue);
    };
    // A number the user typed is his: only one the window worked out so follows the units.
    double shown = 0, value = 0;
    if ((HasUnsentEdit(aItem) && (!deviceIn(aItem->ValueUnitDimCode(), shown) || Single(shown) != aItem->Value()))
        || !deviceIn(aTo, value))
        return false;
    aItem->BeginUpdate();
    aItem->SetValueUnitDimVisible(true);
    // A unit HART's table names no text for (million litres per day) by the name the second model gives it.
    const QString name = UnitNameOf(aTo);
    aItem->SetValueUnitDim(name.isEmpty() ? aDevice->ValueUnit() : name);
    aItem->SetValueUnitDimCode(aTo);
    // A range the device holds in that quantity already (a temperature, a mass, a flow) goes into the unit chosen as
    // the device converts it when it takes that unit: no edit, as a length in a length unit chosen.
    const bool convertedByTheDevice = entry.DimCode == DegCUnitCode || entry.DimCode == DegFUnitCode
                                      || (entry.DimCode >= 61 && entry.DimCode <= 64)
                                      || LitresPerSecondOfFlow(entry.DimCode) > 0;
    if (double held = 0; convertedByTheDevice && converted(entry.Value, entry.DimCode, aTo, held)) {
        aItem->SetLastOkValue(Single(held));
        aItem->TakeDeviceValue(Single(held));
        aItem->EndUpdate();
        aDevice->SetValue(Single(held));
        return true;
    }
    aItem->SetLastOkValue(Single(entry.Value));
    aItem->EndUpdate();
    // Another number than the device's is sent with the source (the device comes to it by itself, but a number
    // the list holds and the device does not is one to write); the device's own is no edit.
    ChangeParameterValueATDigit(Byte(number), 0, Single(value));
    aDevice->SetValue(Single(value));
    return true;
}

Byte TQelY320FamilyPrgWForm::UnitTheDeviceKeepsTheRangeIn(Byte aUnit) const
{
    THART_QelY320* driver = Y320Driver();
    TParameterItemsPHV3* items = FParameterHolderV3->Parameters();
    const TBaseParamItem* source = items->GetItemByParamNumberIDAndParamDigitSType(1, pdst_DigitA);
    double chosen = 0;
    if (!driver || !source || !source->ReadValueAsDouble(chosen))
        return 0;
    double unused = 0;
    switch (int(chosen)) {
    // The level and the volume in percent.
    case 16:
    case 17: return PercentUnitCode;
    // The temperature in the unit the device's temperature digit (P0 D) chooses, as the definitions name it.
    case 40: {
        const TBaseParamItem* temperature = items->GetItemByParamNumberIDAndParamDigitSType(0, pdst_DigitD);
        const int digit = int(std::trunc(std::abs(driver->GetParam(0).Value))) / 1000 % 10;
        return temperature ? Byte(temperature->GetCodeFromSelectedVNListByValue(digit)) : Byte(0);
    }
    // A mass in the device's mass unit (P2 A), as the mass units' names give it.
    case 13:
    case 23:
    case 33: {
        const TBaseParamItem* mass = items->GetItemByParamNumberIDAndParamDigitSType(2, pdst_DigitA);
        const int digit = int(std::trunc(std::abs(driver->GetParam(2).Value))) % 10;
        return mass ? Byte(mass->GetCodeFromSelectedVNListByValue(digit)) : Byte(0);
    }
    // A flow in the device's flow unit: its volume unit (P2 B) per its time unit (P2 C), as the flow units' names
    // give it for the device's calculation system (P0 C).
    case 14: {
        TBaseParamItem* flow = items->GetItemByParamNumberIDAndParamDigitSType(304, pdst_DigitA);
        TValueNameLists* table = flow ? flow->ValueNameListsTable() : nullptr;
        if (!table)
            return 0;
        const int units = int(std::trunc(std::abs(driver->GetParam(2).Value)));
        const int system = int(std::trunc(std::abs(driver->GetParam(0).Value))) / 100 % 10;
        const Integer shown = table->SelectedGroupID();
        table->SetSelectedGroupID(units / 100 % 10);
        const TValueNameListsItem* lists = table->SelectedGroupListsItems()->GetItem(system);
        const TValueNameListItem* entry =
            lists && lists->ValueNameList() ? lists->ValueNameList()->GetItemByValue(units / 10 % 10) : nullptr;
        table->SetSelectedGroupID(shown);
        return entry ? Byte(entry->Code()) : Byte(0);
    }
    // A totaliser's volume in the unit the device's totalisers are in, which is not its volume unit.
    case 41:
    case 42:
        for (int total : {77, 78})
            if (const Byte held = driver->GetParam(total).DimCode; held != 0)
                return held;
        return 0;
    // A length as its zero-level distance, a volume as its tank volume.
    default:
        for (int reference : {4, 47})
            if (const Byte held = driver->GetParam(reference).DimCode;
                held != 0 && ScaledToUnit(1.0, held, aUnit, unused))
                return held;
        return 0;
    }
}

void TQelY320FamilyPrgWForm::GiveAPercentagesRangeItsUnit()
{
    // A percentage has no unit setting of the device, which the definitions could name as they name the unit of
    // what the other sources measure: its range is in percent.
    TParameterItemsPHV3* items = FParameterHolderV3->Parameters();
    TBaseParamItem* source = items->GetItemByParamNumberIDAndParamDigitSType(1, pdst_DigitA);
    TBaseParamItem* lower = items->GetItemByParamNumberIDAndParamDigitSType(10, pdst_NotSegmented);
    double chosen = 0;
    if (!source || !lower || !source->ReadValueAsDouble(chosen) || (int(chosen) != 16 && int(chosen) != 17)
        || lower->ValueUnitCode() == PercentUnitCode)
        return;
    lower->BeginUpdate();
    lower->SetValueUnit(UnitNameOf(PercentUnitCode));
    lower->SetValueUnitCode(PercentUnitCode);
    lower->EndUpdate();
}

void TQelY320FamilyPrgWForm::FollowTheSecondModelsUnits()
{
    const bool was = FMirroring;
    FMirroring = true;
    TRealParamItems* devices = FParameterHolderV3->Parameters()->RealParameterItems();
    for (int i = 0; i < devices->Count(); ++i) {
        auto* device = static_cast<TRealParamItem*>(devices->Items(i));
        if (device->Used() && device->Parameter() && device->Parameter()->AutoValueConvertOnByUnitCode())
            TakeUnitConverted(device);
    }
    FMirroring = was;
}

QString TQelY320FamilyPrgWForm::UnitNameOf(Byte Code) const
{
    QString name = THARTQelGenericPrgWForm::UnitNameOf(Code);
    if (name.isEmpty() && Code != 0 && FUnitTable && !FUnitTable->GetUnitStrByUnitCode(Code, name))
        name.clear();
    // A flow HART's table gives no text for (million litres per day, barrels per hour): the name the flow units' list
    // gives it.
    const TBaseParamItem* flow = name.isEmpty() && Code != 0 && FParameterHolderV3
                                     ? FParameterHolderV3->Parameters()->GetItemByParamNumberIDAndParamDigitSType(
                                           304, pdst_DigitA)
                                     : nullptr;
    if (const TValueNameLists* table = flow ? flow->ValueNameListsTable() : nullptr)
        for (int i = 0; i < table->Count() && name.isEmpty(); ++i)
            if (const TValueNameList* list = table->Items(i)->ValueNameList())
                if (const TValueNameListItem* entry = list->GetItemByCodeValue(Code))
                    name = entry->Caption();
    return name;
}

void TQelY320FamilyPrgWForm::ListInTheDevicesUnits()
{
    TParameterHolder* list = ParameterHolder();
    THART_QelY320* driver = Y320Driver();
    if (!list || !driver)
        return;
    // Nothing of it is the second model's: its pages keep the units chosen.
    const bool was = FMirroring;
    FMirroring = true;
    for (int number = 0; number < QelGenericParamCount; ++number) {
        TParameterItem* item = list->Parameters()->GetItemByPID(number);
        const THART_QelGenericParamItem entry = driver->GetParam(number);
        double unit = 1;
        if (!item || item->ValueType() == t_pvalue_string || item->ValueUnitDimCode() == entry.DimCode)
            continue;
        // The range in the unit of a PV source of another quantity chosen and not sent: the device's own range.
        const bool rangeOfTheDevice = (number == 10 || number == 11) && entry.DimCode != 0 && !HasUnsentEdit(item);
        if (!ScaledToUnit(1.0, item->ValueUnitDimCode(), entry.DimCode, unit) && !rangeOfTheDevice)
            continue;
        const Single value = HasUnsentEdit(item) ? Single(double(item->Value()) * unit) : Single(entry.Value);
        item->BeginUpdate();
        item->SetValueUnitDim(UnitNameOf(entry.DimCode));
        item->SetValueUnitDimCode(entry.DimCode);
        item->SetLastOkValue(Single(entry.Value));
        item->TakeDeviceValue(value);
        item->EndUpdate();
    }
    FMirroring = was;
}

bool TQelY320FamilyPrgWForm::StoreEdit(TParameterItem* Item, Word Digit, Single Value)
{
    if (THARTQelGenericPrgWForm::StoreEdit(Item, Digit, Value))
        return true;
    // Only a whole value of a parameter of digits, whose limits are digits too.
    const auto whole = [](Single Number, int& Result) {
        if (!(Number >= 0 && Number <= 9999) || Number != std::trunc(Number))
            return false;
        Result = int(Number);
        return true;
    };
    int value = 0, held = 0, maximum = 0, minimum = 0;
    if (Digit != 0 || Item->DigitSegmentedType() == pdst_single_not_segmented || Item->ValueType() == t_pvalue_string
        || !ValuesReadFromDevice() || !whole(Value, value) || !whole(Item->LastOkValue(), held)
        || !whole(Item->MaxValue(), maximum) || !whole(Item->MinValue(), minimum))
        return false;
    bool anyChanged = false;
    for (int place = 1; place <= 1000; place *= 10) {
        const int digit = value / place % 10;
        if (digit == held / place % 10)
            continue;
        anyChanged = true;
        if (digit > maximum / place % 10 || digit < minimum / place % 10)
            return false;
    }
    if (!anyChanged)
        return false;
    // Taken past the limits of the whole (which say so): the digits beyond them are the device's own.
    Item->TakeDeviceValue(Value);
    return Item->Value() == Value;
}

bool TQelY320FamilyPrgWForm::ValueTheListRefused(const TRealParamItem* aDevice, QString* aNamed) const
{
    TParameterHolder* list = ParameterHolder();
    const TBaseParamItem* value = aDevice ? aDevice->Parameter() : nullptr;
    TParameterItem* item = list && aDevice ? list->Parameters()->GetItemByPID(aDevice->ParameterNumberID()) : nullptr;
    if (!item || !value || !aDevice->Used() || aDevice->ParameterNumberID() >= 256
        || value->ParameterType() == pvt_String || !aDevice->ValueChanged() || aDevice->ValueValid())
        return false;
    // The same value in another unit (a length the page shows in inches, the list in metres) is no refusal.
    double shown = aDevice->Value();
    const Byte from = aDevice->ValueUnitCode(), to = item->ValueUnitDimCode();
    if (from != to && from != 0 && to != 0 && FConverter)
        FConverter->ConvertValueByUnitCode(aDevice->Value(), from, to, shown);
    if (Single(shown) == item->Value())
        return false;
    // The parameter by the name the window's list shows, in the language chosen.
    if (aNamed)
        *aNamed = QStringLiteral("%1 (%2): %3").arg(item->Name(), item->NumStr(), FloatToStr(aDevice->Value()));
    return true;
}

const TRealParamItem* TQelY320FamilyPrgWForm::RefusedEditOf(Integer aNumber) const
{
    const auto over = FRefusedOver.find(aNumber);
    if (over == FRefusedOver.end() || !FParameterHolderV3)
        return nullptr;
    // Only the number refused as it was typed: one the second model came to hold since (a unit converted, a read)
    // is none.
    const TRealParamItem* device = FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(aNumber);
    return device && device->Value() == over->second.Shown && ValueTheListRefused(device) ? device : nullptr;
}

QStringList TQelY320FamilyPrgWForm::ValuesTheListRefused() const
{
    QStringList refused;
    for (const auto& [number, over] : FRefusedOver) {
        QString named;
        if (const TRealParamItem* device = RefusedEditOf(number); device && ValueTheListRefused(device, &named))
            refused << named;
    }
    return refused;
}

std::set<Integer> TQelY320FamilyPrgWForm::EditsTheListRefused() const
{
    std::set<Integer> refused;
    for (const auto& [number, over] : FRefusedOver)
        if (RefusedEditOf(number))
            refused.insert(number);
    return refused;
}

bool TQelY320FamilyPrgWForm::ValuesTheListRefusedShown()
{
    const QStringList refused = ValuesTheListRefused();
    if (!refused.isEmpty()) {
        MessageDlg(tr("These values lie outside the limits of their parameters and cannot be written into the "
                      "device. Please correct them:\r\n%1")
                       .arg(refused.join(QStringLiteral("\r\n"))),
                   mtWarning, TMsgDlgButtons{mbOK});
        return true;
    }
    return false;
}

void TQelY320FamilyPrgWForm::OldParameterItemChanged(TParameterItem* aItem)
{
    if (!aItem || FMirroring || BasicAdvancedMode() || !ShouldMirror() || KeepsRefusedEdit(aItem))
        return;
    CopyFirstItemIntoSecond(aItem);
    // A unit setting or PV source typed into the list gives the values it chooses the unit of the second model's
    // (the range the unit of what the source measures), as one chosen on a page does: the list's rows show the
    // numbers the device will hold once it takes it, in that unit, as the pages show them.
    if (const Integer number = aItem->ParameterNumberID(); number >= 0 && number <= 2) {
        if (number == 1)
            GiveAPercentagesRangeItsUnit();
        FollowTheSecondModelsUnits();
    }
}

bool TQelY320FamilyPrgWForm::KeepsRefusedEdit(const TParameterItem* aItem) const
{
    const auto over = aItem ? FRefusedOver.find(aItem->ParameterNumberID()) : FRefusedOver.end();
    return over != FRefusedOver.end() && over->second.List == aItem->Value() && RefusedEditOf(over->first);
}

void TQelY320FamilyPrgWForm::CopyFirstItemIntoSecond(TParameterItem* aItem, std::optional<Single> aValue,
                                                     bool aPassBack)
{
    TRealParamItem* device =
        FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(aItem->ParameterNumberID());
    if (!device)
        return;
    const bool was = FMirroring;
    FMirroring = was || !aPassBack;
    device->BeginUpdate();
    device->SetValueUnit(aItem->ValueUnitDim());
    device->SetValueUnitCode(aItem->ValueUnitDimCode());
    if (aItem->ValueType() == t_pvalue_string)
        device->SetValueInStr(aItem->ValueInStr());
    else
        device->SetValue(aValue.value_or(aItem->Value()));
    // The list's mark of a value never read: its pages show no value for it either.
    device->SetValueNotRead(aItem->ValueNotRead());
    device->SetAttribute(aItem->Attrib());
    device->SetStatusStr(aItem->Status());
    device->EndUpdate();
    FMirroring = was;
}

void TQelY320FamilyPrgWForm::CopyFirstModelIntoSecond()
{
    TParameterHolder* list = ParameterHolder();
    if (!list)
        return;
    TRealParamItems* devices = FParameterHolderV3->Parameters()->RealParameterItems();
    // A value the file brings that the device does not hold yet is held against the device's value, so that its
    // field shows it as an edit to send, as a typed one.
    std::vector<std::pair<TParameterItem*, Single>> unsent;
    // A number the list refused stays on its page where the list's value under it stays as it was: passed back
    // after the copy, it is the edit to correct again.
    std::vector<std::pair<TRealParamItem*, double>> refused;
    for (int i = 0; i < devices->Count(); ++i) {
        auto* device = static_cast<TRealParamItem*>(devices->Items(i));
        if (KeepsRefusedEdit(list->Parameters()->GetItemByPID(device->ParameterNumberID())))
            refused.emplace_back(device, device->Value());
    }
    devices->BeginUpdate();
    for (int i = 0; i < devices->Count(); ++i) {
        auto* device = static_cast<TRealParamItem*>(devices->Items(i));
        TParameterItem* item = list->Parameters()->GetItemByPID(device->ParameterNumberID());
        if (!item || !device->Used())
            continue;
        const bool edit = HasUnsentEdit(item) && item->ValueType() != t_pvalue_string;
        if (edit)
            unsent.emplace_back(item, item->Value());
        CopyFirstItemIntoSecond(item, edit ? std::optional<Single>(item->LastOkValue()) : std::nullopt);
        device->SetValueOkSaved();
    }
    devices->EndUpdate();
    FParameterHolderV3->Parameters()->SetAllParamValueOkSaved(true);
    // Their changes pass back as the copy's own would have: what follows from the file's values (the calculation
    // system) is the window's last word. The values are the file's as it brought them: a calculation system
    // copied before them converts the device's values in the second model, which do not stand for the file's.
    // A file names no units: its lengths and volumes are in those its own system gives them, which the second model
    // gives them once that system has passed back. The list takes that unit, the device's value converted into it
    // as a unit chosen by hand, before the file's number stands in it.
    for (const auto& [item, value] : unsent) {
        TRealParamItem* device =
            FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(item->ParameterNumberID());
        if (device && device->Parameter() && device->Parameter()->AutoValueConvertOnByUnitCode()) {
            const bool was = FMirroring;
            FMirroring = true;
            // The device's own value in that unit is no edit.
            if (TakeUnitConverted(device) && item->TakeDeviceValue(value) && item->HoldsLastOkValue())
                item->ValueChangeOK();
            FMirroring = was;
        }
        CopyFirstItemIntoSecond(item, value, true);
    }
    if (refused.empty())
        return;
    for (const auto& [device, value] : refused)
        device->SetValue(value);
    MarkSettingsChanged();
}

bool TQelY320FamilyPrgWForm::IsSettingsChanged()
{
    return THARTQelGenericPrgWForm::IsSettingsChanged() || HeldEditsUnsent() || !EditsTheListRefused().empty();
}

bool TQelY320FamilyPrgWForm::HeldEditsUnsent() const
{
    const THART_QelY320* driver = Y320Driver();
    return driver && driver->ThresholdSettingsUnsent();
}

TThresholdSettingsItemEditFrame* TQelY320FamilyPrgWForm::DiagramOffsetRow() const
{
    auto* diagram = FEchoListMapFrm ? dynamic_cast<TY320EchoListMapWForm*>(FEchoListMapFrm->EchoListMapDiagramForm())
                                    : nullptr;
    return diagram ? diagram->ThresholdSettingsItemEditFrm() : nullptr;
}

bool TQelY320FamilyPrgWForm::UnsentAtClose()
{
    const TThresholdSettingsItemEditFrame* row = DiagramOffsetRow();
    return IsSettingsChanged() || (row && row->OffsetsEdited());
}

QStringList TQelY320FamilyPrgWForm::UnsentEditNames()
{
    QStringList names = THARTQelGenericPrgWForm::UnsentEditNames();
    if (const THART_QelY320* driver = Y320Driver(); driver && driver->ThresholdSettingsUnsent())
        names << tr("Threshold settings");
    if (const TThresholdSettingsItemEditFrame* row = DiagramOffsetRow()) {
        const std::set<Integer> edited = UnsentParameterEdits();
        std::vector<Integer> along;
        for (int number : row->OffsetParametersEdited())
            if (!edited.count(number))
                along.push_back(number);
        names << ParameterNames(along);
    }
    return names;
}

std::vector<std::pair<Integer, double>> TQelY320FamilyPrgWForm::ParametersWrittenAlong() const
{
    const TThresholdSettingsItemEditFrame* row = WritingAtClose() ? DiagramOffsetRow() : nullptr;
    std::vector<std::pair<Integer, double>> along;
    if (row)
        for (const auto& [number, value] : row->OffsetParameterValues())
            along.emplace_back(number, value);
    return along;
}

std::set<Integer> TQelY320FamilyPrgWForm::EditsLeftOutOfWrite() const
{
    std::set<Integer> leftOut;
    TParameterHolder* list = ParameterHolder();
    if (!list || !FParameterHolderV3)
        return leftOut;
    TRealParamItems* devices = FParameterHolderV3->Parameters()->RealParameterItems();
    // Only what the edit brought: a digit the device holds outside the lists (a calculation system of its own)
    // goes back to it as it was, with the digit the user changed beside it.
    const auto notValidEdit = [](const TBaseParamItem* Part) {
        return Part && !Part->ValueValid() && Part->ValueChanged();
    };
    for (Integer number : UnsentParameterEdits()) {
        const TRealParamItem* device = devices->GetItemByParamNumberID(number);
        if (!device || !device->Used() || device->ValueValid())
            continue;
        bool brought = notValidEdit(device->Parameter());
        for (TParamDigitType digit : {pDigT_SegmentA, pDigT_SegmentB, pDigT_SegmentC, pDigT_SegmentD})
            brought = brought || (device->IsSegmented() && notValidEdit(device->GetParamSubItem(digit)));
        if (brought)
            leftOut.insert(number);
    }
    return leftOut;
}

namespace {

QStringList DisplayNames(TParameterHolder* List, const std::set<Integer>& Numbers)
{
    QStringList names;
    for (Integer number : Numbers)
        if (const TParameterItem* item = List ? List->Parameters()->GetItemByPID(number) : nullptr)
            names << item->GetDisplayName();
    return names;
}

} // namespace

bool TQelY320FamilyPrgWForm::PrepareWrite()
{
    if (ValuesTheListRefusedShown()) {
        RefuseOutcome(tr("Values lie outside the limits of their parameters."));
        return false;
    }
    // A value the window itself holds as not valid is named and left out; the rest goes, unless nothing else is
    // left to write.
    if (const std::set<Integer> leftOut = EditsLeftOutOfWrite(); !leftOut.empty()) {
        TParameterHolder* list = ParameterHolder();
        QStringList named;
        for (Integer number : leftOut)
            if (const TParameterItem* item = list->Parameters()->GetItemByPID(number))
                named << QStringLiteral("%1 (%2): %3").arg(item->Name(), item->NumStr(), FloatToStr(item->Value()));
        MessageDlg(tr("These values are not valid for their parameters and are not written into the device. Please "
                      "correct them:\r\n%1")
                       .arg(named.join(QStringLiteral("\r\n"))),
                   mtWarning, TMsgDlgButtons{mbOK});
        bool others = VMTItemSettingsChanged() || !ParametersWrittenAlong().empty();
        if (const THART_QelY320* driver = Y320Driver(); driver && driver->ThresholdSettingsUnsent())
            others = true;
        for (int field = 0; field < pwf_Count && !others; ++field)
            others = FieldChanged(TPrgWinIdentityField(field));
        for (Integer number : UnsentParameterEdits())
            others = others || !leftOut.count(number);
        if (!others) {
            const QStringList names = DisplayNames(list, leftOut);
            RefuseOutcome(names.size() == 1 ? tr("The value of parameter %1 is not valid.").arg(names.front())
                                            : tr("The values of parameters %1 are not valid.")
                                                  .arg(names.join(QStringLiteral(", "))));
            return false;
        }
    }
    // The echo diagram's offset row goes with the close's write: a typed text of it that is refused writes
    // nothing.
    if (TThresholdSettingsItemEditFrame* row = WritingAtClose() ? DiagramOffsetRow() : nullptr;
        row && !row->TakeTypedOffsets()) {
        RefuseOutcome(tr("A value of the echo diagram's offset row was refused."));
        return false;
    }
    const THART_QelY320* driver = Y320Driver();
    const bool threshold = driver && driver->ThresholdSettingsUnsent();
    if (!THARTQelGenericPrgWForm::PrepareWrite())
        return false;
    if (threshold)
        Y320Driver()->AddBatchTo_WriteTresholdCurveDescriptorInfo();
    return true;
}

void TQelY320FamilyPrgWForm::DescribeWrite(std::vector<TOutcomeText>& Parts) const
{
    THARTQelGenericPrgWForm::DescribeWrite(Parts);
    if (const THART_QelY320* driver = Y320Driver(); driver && driver->ThresholdSettingsUnsent())
        Parts.push_back([] { return tr("threshold settings"); });
    if (const QStringList names = DisplayNames(ParameterHolder(), EditsLeftOutOfWrite()); !names.isEmpty())
        Parts.push_back([names] {
            return names.size() == 1 ? tr("parameter %1 not written: its value is not valid").arg(names.front())
                                     : tr("parameters %1 not written: their values are not valid")
                                           .arg(names.join(QStringLiteral(", ")));
        });
}

void TQelY320FamilyPrgWForm::LoadSettingsFromFile()
{
    // A file's numbers are weighed against the device's own in the units the device answered them in, not in units
    // chosen and not sent; the list follows the pages' units again after. With none chosen and not sent, the list's
    // units are the device's: those it answered, or those a Send gave it, which it converted its values into without
    // a read of them since (the driver's record still names the unit it answered before).
    if (TParameterHolder* list = ParameterHolder();
        list && (HasUnsentEdit(list->Parameters()->GetItemByPID(0)) || HasUnsentEdit(list->Parameters()->GetItemByPID(2))))
        ListInTheDevicesUnits();
    THARTQelGenericPrgWForm::LoadSettingsFromFile();
}

void TQelY320FamilyPrgWForm::FileLoadEnded(bool Loaded)
{
    if (!Loaded) {
        FollowTheSecondModelsUnits();
        return;
    }
    if (FVariant.MirrorWhileFileLoads) {
        // No bracket: the second model's changes, told at the end of the copy, pass back into the list.
        CopyFirstModelIntoSecond();
    } else {
        if (IsLoadFileUpdating())
            return;
        BeginLoadFileUpdate();
        CopyFirstModelIntoSecond();
        EndLoadFileUpdate();
    }
    FollowTheSecondModelsUnits();
    // The Basic pages were refreshed before the copy: their units follow the file's values now.
    UpdateUnits();
}

void TQelY320FamilyPrgWForm::UpdateParameterItem(Byte index)
{
    THARTQelGenericPrgWForm::UpdateParameterItem(index);
    THART_QelY320* driver = Y320Driver();
    if (!driver || index >= 102)
        return;
    TRealParamItem* device = FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(index);
    if (!device)
        return;
    THART_QelGenericParamItem record = driver->GetParam(index);
    EntryAsTheListHoldsIt(index, record);
    const bool was = FMirroring;
    FMirroring = true;
    device->BeginUpdate();
    device->SetStatusStr(record.Status);
    device->SetValueUnit(record.Dim);
    device->SetValueUnitCode(record.DimCode);
    double number = 0;
    if (record.Attrib == 17 && LongValueAsDecimal(record.Value, number)) {
        device->SetAttribute(1);
        device->SetValue(number);
    } else if (record.Attrib == 17) {
        device->SetAttribute(17);
        device->SetValue(record.Value);
    } else {
        device->SetAttribute(record.Attrib);
        device->SetValue(record.Value);
    }
    device->EndUpdate();
    // An edit the device confirmed while a write runs is not the device's yet: inside its remote session it keeps
    // the value only once the session closes with its consent. The edit keeps its mark until the write's end tells
    // what the device kept (message 6027).
    if (!WriteRunning() || !HasUnsentEdit(ParameterHolder() ? ParameterHolder()->Parameters()->GetItemByPID(index)
                                                            : nullptr))
        device->SetValueOkSaved();
    // A calculation system or unit the device answered over one chosen: the second model gave its values the
    // device's units again, and the list follows, as it follows a choice.
    FollowTheSecondModelsUnits();
    FMirroring = was;
}

void TQelY320FamilyPrgWForm::EntryAsTheListHoldsIt(Byte index, THART_QelGenericParamItem& Entry) const
{
    // An answer that comes while a unit chosen and not sent stands (a read that kept that edit) is the device's
    // value in it, where the list follows the second model's unit for the value. The units are chosen by
    // parameters 0 (the lengths, rates and velocities) and 2 (the volumes).
    const TParameterHolder* list = ParameterHolder();
    const TParameterItem* item = list ? list->Parameters()->GetItemByPID(index) : nullptr;
    if (!list
        || (!HasUnsentEdit(list->Parameters()->GetItemByPID(0)) && !HasUnsentEdit(list->Parameters()->GetItemByPID(2))))
        return;
    const TRealParamItem* device = FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(index);
    THART_QelY320* driver = Y320Driver();
    double value = 0;
    if (!item || !driver || !device || !device->Parameter() || !device->Parameter()->AutoValueConvertOnByUnitCode()
        || item->ValueType() == t_pvalue_string || Entry.DimCode == item->ValueUnitDimCode()
        || device->ValueUnitCode() != item->ValueUnitDimCode()
        || !ScaledToUnit(Entry.Value, Entry.DimCode, item->ValueUnitDimCode(), value))
        return;
    Entry.Value = Single(value);
    Entry.DimCode = item->ValueUnitDimCode();
    Entry.Dim = driver->GetDim(Entry.DimCode);
}

void TQelY320FamilyPrgWForm::UpdateParameterItemsATError(Byte index, const QString& error)
{
    THARTQelGenericPrgWForm::UpdateParameterItemsATError(index, error);
    if (index >= 102)
        return;
    if (TRealParamItem* device = FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(index))
        device->SetStatusStr(error);
}

void TQelY320FamilyPrgWForm::WndProc(TMessage& Message)
{
    if (Message.Msg == WM_PRGWIN_AUTOREPEAT_ENDED)
        FEchoListMapFrm->StopLekeres();
    else if (Message.Msg == WM_PRGWIN_BATCH_ENDED)
        BatchEnded(Message.WParam, Message.LParam);
    THARTQelGenericPrgWForm::WndProc(Message);
}

const TBaseParamItem* TQelY320FamilyPrgWForm::ShownItemOf(const TBaseParamItem* aItem)
{
    const TBaseParamItemDependenceSettings* dependences = aItem ? aItem->DependenceSettings() : nullptr;
    const TParamItemValueGetDependenceSettings* shown = dependences ? dependences->ValueGetDependenceSettings() : nullptr;
    return shown && shown->DependenceOn() ? shown->DependenceParamItem() : nullptr;
}

void TQelY320FamilyPrgWForm::BatchEnded(WPARAM aMeaning, LPARAM aMarks)
{
    TParameterItemsPHV3* items = FParameterHolderV3->Parameters();
    if (aMeaning == pbe_TransferredSaved || aMeaning == pbe_ReadIsSavedState) {
        if (aMeaning == pbe_TransferredSaved)
            items->DwnlUplUnCheckedAll(true, true);
        // Both models take their values as the saved state, except the edits the batch neither read nor
        // wrote: those stay edits, to go out with the next "Send" and to be asked about at closing.
        std::set<Integer> unsent = UnsentParameterEdits();
        // A number the list refused is the user's edit too, which stays on the page to be corrected.
        unsent.merge(EditsTheListRefused());
        // Taking the values as saved is no edit: nothing of the second model passes back into the list here, not
        // even a value the batch did not read.
        const bool was = FMirroring;
        FMirroring = true;
        items->BeginUpdate();
        for (int i = 0; i < items->Count(); ++i) {
            TBaseParamItem* item = items->GetItem(i);
            // A field that only shows what another item holds ("Flow units": the volume and time units of P02) is
            // no parameter of its own: it is the device's when the item it shows is, and no edit left to send.
            const TBaseParamItem* owner = item->Used() ? item : ShownItemOf(item);
            const TRealParamItem* device = owner ? owner->MyRealParamItem() : nullptr;
            if (owner && owner->Used() && !(device && unsent.count(device->ParameterNumberID())))
                item->SetValueOkSavedWithUnit();
        }
        items->EndUpdate();
        FMirroring = was;
        AcceptValuesButUnsentEdits();
        RefreshParameterItemChanged();
    }
    if (aMarks == PrgWinBatchEndedClearMarks) {
        items->DwnlUplUnCheckedAll(true, true);
        KeepUnsentEditsMarked();
    }
    ShowMarksOfRowsNamedBy(nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Firmware number, hardware version, units

bool TQelY320FamilyPrgWForm::LongValueAsDecimal(double aValue, double& aNumber)
{
    // The hexadecimal digits of the truncated value, read as a decimal number.
    const QString hex = QStringLiteral("%1").arg(qulonglong(std::trunc(std::fabs(aValue))), 16, 16, QLatin1Char('0'));
    bool ok = false;
    const qulonglong number = hex.toULongLong(&ok, 10);
    if (ok)
        aNumber = double(number);
    return ok;
}

bool TQelY320FamilyPrgWForm::FirmwareNumberFromText(const QString& aEightDigits, double& aNumber)
{
    if (aEightDigits.size() < 8)
        return false;
    const QString major = aEightDigits.mid(5, 1);
    const QString minor = aEightDigits.mid(6, 2);
    if (!IsDecimalDigits(major) || !IsDecimalDigits(minor))
        return false;
    aNumber = major.toInt() * 100 + minor.toInt();
    return true;
}

bool TQelY320FamilyPrgWForm::ParameterHolderV3Parameters130MySpecValueConvertFunction(TBaseParamItem* aMyBaseItem,
                                                                                       TBaseParamItem* aDepParamItem,
                                                                                       int aWhich)
{
    if (!aMyBaseItem || !aDepParamItem || aWhich != dpVWhichValueSet_RealToReal)
        return false;
    TRealParamItem* source = aDepParamItem->MyRealParamItem();
    const double value = source ? source->Value() : 0;
    const qulonglong whole = qulonglong(std::trunc(std::fabs(value)));
    const QString text = source && source->Attribute() == 17
                             ? QStringLiteral("%1").arg(whole, 8, 16, QLatin1Char('0'))
                             : QStringLiteral("%1").arg(whole, 8, 10, QLatin1Char('0'));
    double number = 0;
    if (FirmwareNumberFromText(text.right(8), number))
        if (auto* item = dynamic_cast<TFloatParamItem*>(aMyBaseItem))
            item->SetValue(number);
    return true;
}

QString TQelY320FamilyPrgWForm::HardwareVersionText(double aCode)
{
    const QString hex = QStringLiteral("%1").arg(qulonglong(std::trunc(Single(aCode))), 4, 16, QLatin1Char('0'));
    // Each character read as a decimal digit, from the last to the first; a letter ends the reading.
    QStringList parts;
    for (int i = hex.size() - 1; i >= 0; --i) {
        if (!hex.at(i).isDigit())
            break;
        parts.prepend(QString::number(hex.at(i).digitValue(), 16));
    }
    if (parts.size() > 4) {
        const QString first = parts.takeFirst();
        parts.first().prepend(first);
    }
    return parts.join(QString());
}

void TQelY320FamilyPrgWForm::UpdateUnits()
{
    TParameterItemsPHV3* items = FParameterHolderV3->Parameters();
    if (TBaseParamItem* zero = items->GetItemByParamNumberIDAndParamDigitSType(4, pdst_NotSegmented)) {
        const QString unit = zero->GetValueUnitForced();
        SetVMTInputUnit(unit, zero->ValueUnitCode());
        FSimulationFrm->SetSimParamsUnitsStr(unit);
        SetUnitLabelsText(unit);
        ShowSimulationLimitsFromList();
    }
    if (TBaseParamItem* output = items->GetItemByParamNumberIDAndParamDigitSType(10, pdst_NotSegmented)) {
        const QString unit = output->GetValueUnitForced();
        SetVMTOutputUnit(unit, output->ValueUnitCode());
    }
}

Byte TQelY320FamilyPrgWForm::SimulationShownUnit() const
{
    const TBaseParamItem* zero =
        FParameterHolderV3 ? FParameterHolderV3->Parameters()->GetItemByParamNumberIDAndParamDigitSType(4, pdst_NotSegmented)
                           : nullptr;
    return zero ? Byte(zero->ValueUnitCode()) : 0;
}

void TQelY320FamilyPrgWForm::ShowSimulationLimitsFromList()
{
    TParameterHolder* list = ParameterHolder();
    if (!list || !FSimulationFrm)
        return;
    for (const Integer number : {86, 87}) {
        const TParameterItem* item = list->Parameters()->GetItemByPID(number);
        if (!item)
            continue;
        const double shown = InShownUnit(item->Value(), item->ValueUnitDimCode(), SimulationShownUnit());
        if (number == 86)
            FSimulationFrm->SetSimLowerValue(shown);
        else
            FSimulationFrm->SetSimUpperValue(shown);
    }
    ShowNoValueWhereNotRead(FSimulationFrm->SimLowerValueSPE(), 86);
    ShowNoValueWhereNotRead(FSimulationFrm->SimUpperValueSPE(), 87);
}

QStringList TQelY320FamilyPrgWForm::PreparedValuesTheReadReplaces(const std::vector<Integer>& aAsked) const
{
    TParameterHolder* list = ParameterHolder();
    if (!list || FSimulationGroup->isHidden()
        || std::none_of(aAsked.begin(), aAsked.end(), [](Integer Number) { return Number >= 84 && Number <= 88; }))
        return {};
    const auto held = [this, list](Integer Number, bool Length) -> std::optional<double> {
        const TParameterItem* item = list->Parameters()->GetItemByPID(Number);
        if (!item || ValueNotReadOf(Number))
            return std::nullopt;
        return Length ? InShownUnit(item->Value(), item->ValueUnitDimCode(), SimulationShownUnit())
                      : double(item->Value());
    };
    TSzimulaciosSettingsFrame::TDeviceValues device;
    device.Mode = held(84, false);
    device.CycleTime = held(85, false);
    device.Lower = held(86, true);
    device.Upper = held(87, true);
    device.OverAllTime = held(88, false);
    return FSimulationFrm->FieldsPreparedOtherThan(device);
}

void TQelY320FamilyPrgWForm::UpdateBasicModeFields()
{
    UpdateUnits();
}

void TQelY320FamilyPrgWForm::ConvertVMTColumn(bool aInput, Byte aNewCode)
{
    THART_QelY320* driver = Y320Driver();
    TVMTHolder* table = driver ? driver->VMT_Table() : nullptr;
    if (!table || table->TableSize() == 0)
        return;
    const Byte oldCode = aInput ? table->InputDimCode() : table->OutputDimCode();
    if (oldCode == aNewCode || oldCode == 0 || aNewCode == 0)
        return;
    // The device converts its table by the units' exact sizes, as it converts every length and volume. A row that
    // is still the device's pair of its place goes from the device's own number, so that a unit chosen back gives
    // that number exactly however often the user changes his mind; a row the user edited goes from his number.
    const TVMTHolder* device = driver->VMT_AtDevice();
    table->BeginUpdate();
    for (int i = 0; i < table->TableSize(); ++i) {
        TVMTItem* pair = table->GetItem(i);
        double value = aInput ? pair->InputValue() : pair->OutputValue();
        Byte from = oldCode;
        if (const TVMTItem* held = device && i < device->TableSize() ? device->GetItem(i) : nullptr) {
            const double heldValue = aInput ? held->InputValue() : held->OutputValue();
            const Byte heldCode = aInput ? held->InputDimCode() : held->OutputDimCode();
            double heldInOld = heldValue;
            if ((heldCode == oldCode || ScaledToUnit(heldValue, heldCode, oldCode, heldInOld))
                && Single(heldInOld) == Single(value)) {
                value = heldValue;
                from = heldCode;
            }
        }
        double converted = value;
        if (from != aNewCode && !ScaledToUnit(value, from, aNewCode, converted)
            && !FConverter->ConvertValueByUnitCode(value, from, aNewCode, converted))
            continue;
        if (aInput)
            pair->SetInputValue(Single(converted));
        else
            pair->SetOutputValue(Single(converted));
    }
    table->EndUpdate();
}

void TQelY320FamilyPrgWForm::SetVMTInputUnit(const QString& aUnitText, Byte aHARTUnitCode)
{
    if (FEnabledAutoValueConvertByUnitCodeVMT)
        ConvertVMTColumn(true, aHARTUnitCode);
    THARTQelGenericPrgWForm::SetVMTInputUnit(aUnitText, aHARTUnitCode);
}

void TQelY320FamilyPrgWForm::SetVMTOutputUnit(const QString& aUnitText, Byte aHARTUnitCode)
{
    if (FEnabledAutoValueConvertByUnitCodeVMT)
        ConvertVMTColumn(false, aHARTUnitCode);
    THARTQelGenericPrgWForm::SetVMTOutputUnit(aUnitText, aHARTUnitCode);
}

void TQelY320FamilyPrgWForm::NHValueConverterManufacturerSpecificValueConvert(TObject*, double aOValue,
                                                                              Word aOValueUnitCode, Word aNewUnitCode,
                                                                              double& aNewConvertedValue,
                                                                              bool& aConvertedSuccessfull)
{
    // A converter of its own on the same unit table, so that the maker's codes never come back here.
    auto helper = CreateOwned<TQelHARTValueConverter>(nullptr);
    helper->SetUnitCodeTable(FUnitTable);
    double value = aOValue;
    Word from = aOValueUnitCode;
    if (from == 245) {
        from = 41;
        value *= 1000000.0;
    } else if (from == 246) {
        from = 40;
        value *= 1000000.0;
    }
    double result = aNewConvertedValue;
    bool ok = false;
    if (aNewUnitCode == 245 || aNewUnitCode == 246) {
        ok = helper->ConvertValueByUnitCode(value, from, aNewUnitCode == 245 ? 41 : 40, result);
        if (ok)
            result /= 1000000.0;
    } else {
        ok = helper->ConvertValueByUnitCode(value, from, aNewUnitCode, result);
    }
    if (ok)
        aNewConvertedValue = result;
    aConvertedSuccessfull = ok;
    if (aOValueUnitCode == 120 || aOValueUnitCode == 243) {
        const struct
        {
            Word From, To;
            double Factor;
        } pairs[] = {{120, 120, 1}, {243, 243, 1}, {120, 243, 1 / (0.0254 * 12)}, {243, 120, 0.0254 * 12}};
        for (const auto& pair : pairs) {
            if (pair.From == aOValueUnitCode && pair.To == aNewUnitCode) {
                aNewConvertedValue = aOValue * pair.Factor;
                aConvertedSuccessfull = true;
            }
            if (aConvertedSuccessfull)
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Answers

void TQelY320FamilyPrgWForm::ParameterItemUpdated(Byte index, const THART_QelGenericParamItem& item)
{
    THART_QelY320* driver = Y320Driver();
    QString software = DeviceInfoBox()->DeviceSW_Version();
    const qsizetype bracket = software.indexOf(QStringLiteral(" ("));
    if (index == 95) {
        const QString text = Format(QStringLiteral("%0.4d"), {Int64(std::llround(item.Value))});
        const QString coprocessor = text.left(1) + QStringLiteral(".") + text.mid(1, 1);
        const QString tail = QStringLiteral(" (") + coprocessor + QStringLiteral(")");
        DeviceInfoBox()->SetDeviceSW_Version(bracket < 0 ? tail : software.left(bracket) + tail);
    } else if (index == 96) {
        QString main;
        if (driver) {
            main = FwVersionText(driver->DeviceIdentData()->DevFwInfo().MainCFwVer, true);
        }
        DeviceInfoBox()->SetDeviceSW_Version(bracket < 0 ? main + QStringLiteral(" ()") : main + software.mid(bracket));
        if (driver)
            FEchoListMapFrm->SetEchoMapPossibleUseEnabled(driver->FastTableByPageReadWriteModeEnabled());
    } else if (index == 98) {
        DeviceInfoBox()->SetDeviceHW_Version(HardwareVersionText(item.Value));
    }
    switch (index) {
    case 84: FSimulationFrm->SetSimMode(Integer(std::trunc(item.Value))); break;
    case 85: FSimulationFrm->SetSimCycleTime(Integer(std::trunc(item.Value))); break;
    case 86: FSimulationFrm->SetSimLowerValue(InShownUnit(item.Value, item.DimCode, SimulationShownUnit())); break;
    case 87: FSimulationFrm->SetSimUpperValue(InShownUnit(item.Value, item.DimCode, SimulationShownUnit())); break;
    case 88: FSimulationFrm->SetSimOverAllTime(Integer(std::trunc(item.Value))); break;
    default: break;
    }
}

void TQelY320FamilyPrgWForm::RefreshSimulationFromDriver()
{
    THART_QelY320* driver = Y320Driver();
    if (!driver)
        return;
    for (Byte index : {84, 85, 86, 87, 88})
        ParameterItemUpdated(index, driver->GetParam(index));
}

void TQelY320FamilyPrgWForm::HwCodeParameterChanged(TParameterItem* item)
{
    bool decided = false;
    bool visible = false;
    if (item) {
        Integer low = -1, second = -1;
        if (item->GetValueATDigit(1100, low) && item->GetValueATDigit(2, second) && low >= 0 && second >= 0) {
            const int digit = int(second);
            visible = digit == 1 || digit == 3 || digit == 5;
            decided = true;
        }
    }
    if (!decided) {
        TRealParamItem* device = FParameterHolderV3->Parameters()->RealParameterItems()->GetItemByParamNumberID(98);
        if (!device)
            return;
        if (TBaseParamItem* relay = device->GetParamSubItem(pDigT_SegmentB)) {
            double value = 0;
            relay->ReadValueAsDouble(value);
            const int digit = int(value);
            visible = digit == 1 || digit == 3 || digit == 5;
        }
    }
    FOutputsFrm->SetRelayBoxVisible(visible);
    if (THART_QelY320* driver = Y320Driver())
        if (THART_QelGenericMeasBlock* block = driver->GetMeasBlock())
            block->SetRelayPresentState(FOutputsFrm->RelayBoxVisible());
}

void TQelY320FamilyPrgWForm::UpdateAdvancedModeFields()
{
    THARTQelGenericPrgWForm::UpdateAdvancedModeFields();
    if (TParameterHolder* list = ParameterHolder()) {
        TParameterItems* items = list->Parameters();
        FSimulationFrm->SetSimMode(Integer(std::trunc(items->GetPValueATDigitSingle(84))));
        FSimulationFrm->SetSimCycleTime(Integer(std::trunc(items->GetPValueATDigitSingle(85))));
        FSimulationFrm->SetSimOverAllTime(Integer(std::trunc(items->GetPValueATDigitSingle(88))));
        ShowNoValueWhereNotRead(FSimulationFrm->SimCycleTimeValueSPE(), 85);
        ShowSimulationLimitsFromList();
        ShowNoValueWhereNotRead(FSimulationFrm->SimOverAllTimeValueSPE(), 88);
    }
    ErrorMaskValueSPE_ValueObjChange();
    ErrorMaskP38ValueSPEValueObjChange();
}

void TQelY320FamilyPrgWForm::ErrorMaskValueSPE_ValueObjChange()
{
    // The field's own state, not the window's: a window greyed while a batch runs would leave the bits greyed after.
    FMaskP39Group->setEnabled(FMaskP39Value->ValueSpinEdit()->isEnabledTo(this));
}

void TQelY320FamilyPrgWForm::ErrorMaskP38ValueSPEValueObjChange()
{
    FMaskP38Group->setEnabled(FMaskP38Value->ValueSpinEdit()->isEnabledTo(this));
}

void TQelY320FamilyPrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat()
{
    THARTQelGenericPrgWForm::UpdateDeviceStatusPanelFromHART_ErrANDStat();
    if (THART_QelY320* driver = Y320Driver(); driver && driver->CmdReceived() == 180)
        WriteAnswered({84, 85, 86, 87, 88});
}

namespace {

// Parameter records in one page of the parameter table.
constexpr Integer ParamTablePageRecords = 10;

} // namespace

void TQelY320FamilyPrgWForm::ParamTablePageAnswered(bool aFailed)
{
    THART_QelY320* driver = Y320Driver();
    if (!driver || driver->CmdReceived() != 144 || driver->LastTableMode() != tTRWIMode_ParamTable)
        return;
    // The parameters a page read brings reach the list and the second model like single reads do.
    UpdateParameterItemsOfPage(Integer(driver->LastTableRWPageIndex()) * ParamTablePageRecords, ParamTablePageRecords,
                               aFailed);
}

void TQelY320FamilyPrgWForm::NetworkDeviceChangedPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                          TRetryErrorMode& RetryReSendMode)
{
    THARTQelGenericPrgWForm::NetworkDeviceChangedPrgCalWF(ChangedDeviceIndex, SystemState, RetryReSendMode);
    ParamTablePageAnswered(false);
    if (THART_QelY320* driver = Y320Driver()) {
        if (driver->CmdReceived() == 170 || driver->CmdReceived() == 171)
            UpdateAddressingFields();
    }
}

void TQelY320FamilyPrgWForm::NetworkDeviceErrorPrgCalWF(Byte ChangedDeviceIndex, TSystemStatus SystemState,
                                                        TRetryErrorMode& RetryReSendMode)
{
    THARTQelGenericPrgWForm::NetworkDeviceErrorPrgCalWF(ChangedDeviceIndex, SystemState, RetryReSendMode);
    ParamTablePageAnswered(true);
    if (THART_QelY320* driver = Y320Driver())
        if (driver->CmdReceived() == 170 || driver->CmdReceived() == 171)
            UpdateAddressingFields();
}

void TQelY320FamilyPrgWForm::NetworkOneDeviceCMDStart(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                      TSystemStatus SystemStatus)
{
    THARTQelGenericPrgWForm::NetworkOneDeviceCMDStart(Dev_index_send_cmd, dev_batch_count_num, SystemStatus);
    FEchoListMapFrm->SetRefreshEnabled(false);
}

bool TQelY320FamilyPrgWForm::WriteRunning() const
{
    TBaseHARTNetwork* network = Network();
    const TSystemStatus status = network ? network->GetSystemStatus() : sys_stat_IDLE;
    return status == sys_stat_SendParams || status == sys_stat_SendSettings;
}

void TQelY320FamilyPrgWForm::NetworkOneDeviceCMDEnd(bool ProgressEnd_EndError)
{
    THARTQelGenericPrgWForm::NetworkOneDeviceCMDEnd(ProgressEnd_EndError);
    FEchoListMapFrm->SetRefreshEnabled(true);
    if (FEchoListMapFrm->IsEchoMapDiagramShowing())
        FEchoListMapFrm->ShowEchoMapDiagram();
}

void TQelY320FamilyPrgWForm::NetworkOneDeviceCMDEndCancel(Byte Dev_index_send_cmd, Byte dev_batch_count_num,
                                                          Byte akt_bacth_index)
{
    THARTQelGenericPrgWForm::NetworkOneDeviceCMDEndCancel(Dev_index_send_cmd, dev_batch_count_num, akt_bacth_index);
    FEchoListMapFrm->SetRefreshEnabled(true);
    if (FEchoListMapFrm->IsEchoMapDiagramShowing())
        FEchoListMapFrm->ShowEchoMapDiagram();
}

void TQelY320FamilyPrgWForm::BeforeReadAtShow()
{
    THARTQelGenericPrgWForm::BeforeReadAtShow();
    if (FSimulationGroup->isVisibleTo(this))
        if (THART_QelY320* driver = Y320Driver())
            driver->CheckOnSimulationParameters();
}

void TQelY320FamilyPrgWForm::MarkConvertedParametersBesides(THART_QelGeneric* /*Driver*/)
{
    if (THART_QelY320* driver = Y320Driver())
        driver->CheckOnSimulationParameters();
}

void TQelY320FamilyPrgWForm::BeforeReadAllParameters()
{
    THARTQelGenericPrgWForm::BeforeReadAllParameters();
    if (FSimulationGroup->isVisibleTo(this))
        if (THART_QelY320* driver = Y320Driver())
            driver->CheckOnSimulationParameters();
}

void TQelY320FamilyPrgWForm::UserSecurityLevelChanged(Byte aNewLevel)
{
    THARTQelGenericPrgWForm::UserSecurityLevelChanged(aNewLevel);
    FEchoListMapFrm->SetUserSecurityLevel(aNewLevel);
    if (FSimulationGroup->isVisibleTo(this)) {
        RefreshSimulationFromDriver();
        if (FSimulationGroup->property("Tag").toInt() == 0 && PageControl()->currentWidget() == SpecialTabSheet()) {
            FSimulationGroup->setProperty("Tag", 1);
            SimModeRefreshParamValuesFromDevGombClick();
        }
    }
    THART_QelY320* driver = Y320Driver();
    if (driver) {
        // The allowed remote modes with the factory calibration mode from the service level on.
        const unsigned factory = 1u << unsigned(tRemMEnT_FactCalMode);
        const unsigned bits = driver->UserRemoteModeSettings().Bits();
        driver->SetUserRemoteModeSettings(
            SetFromBits<TRemoteModeEnType>(aNewLevel >= 127 ? bits | factory : bits & ~factory));
    }
    // Only the service user may reset the device to its factory state: a lower level closes the group again.
    FFactoryResetGroup->setVisible(aNewLevel >= 127);
    FParameterHolderV3->SetActualUserTypeAccessLevel(aNewLevel <= 50    ? uALev_NUser
                                                     : aNewLevel <= 118 ? uALev_SUser
                                                     : aNewLevel <= 126 ? uALev_CalUser
                                                                        : uALev_ServiceUser);
}

// ---------------------------------------------------------------------------------------------------------
// Device actions

void TQelY320FamilyPrgWForm::StartBatch(TSystemStatus aStatus)
{
    if (TBaseHARTNetwork* network = Network())
        network->StartSingleBatchCommandList(DevIndex(), aStatus);
}

void TQelY320FamilyPrgWForm::SimModeRefreshParamValuesFromDevGombClick()
{
    RunWithOutcome([] { return tr("The simulation parameters were read from the device."); },
                   [] { return tr("The simulation parameters were not read from the device."); },
                   [this] {
                       THART_QelY320* driver = Y320Driver();
                       return driver && driver->PrepareReadSimulationParameters()
                              && StartReadOfPreparedValues(sys_stat_ReadSettings, DriverCheckedParameters());
                   });
}

void TQelY320FamilyPrgWForm::SimulationModeOnGombClick()
{
    if (!FSimulationFrm->IsSimModeOn()) {
        MessageDlg(tr("Select the appropriate simulation mode!"), mtWarning, {mbOK});
        return;
    }
    // A typed value the frame refuses starts nothing.
    if (!FSimulationFrm->TakeTypedValues())
        return;
    RunWithOutcome([] { return tr("The device was asked to enter the simulation mode."); },
                   [] { return tr("The simulation mode was not started."); },
                   [this] {
                       THART_QelY320* driver = Y320Driver();
                       if (!driver
                           || !driver->PrepareEnterExitSimulationMode(
                               Word(FSimulationFrm->SimMode()), Word(FSimulationFrm->SimCycleTime()),
                               DeviceValueOfShown(86, FSimulationFrm->SimLowerValue(), SimulationShownUnit()),
                               DeviceValueOfShown(87, FSimulationFrm->SimUpperValue(), SimulationShownUnit()),
                               Word(FSimulationFrm->SimOverAllTime())))
                           return false;
                       StartBatch(sys_stat_SendSettings);
                       return true;
                   });
}

void TQelY320FamilyPrgWForm::SimulationModeOffGombClick()
{
    RunWithOutcome([] { return tr("The device was asked to leave the simulation mode."); },
                   [] { return tr("The simulation mode was not ended."); },
                   [this] {
                       THART_QelY320* driver = Y320Driver();
                       if (!driver || !driver->PrepareExitSimulationMode())
                           return false;
                       StartBatch(sys_stat_SendSettings);
                       return true;
                   });
}

void TQelY320FamilyPrgWForm::RefreshThresholdSettingsGombClick()
{
    RefreshThresholdSettings({});
}

void TQelY320FamilyPrgWForm::RefreshThresholdSettings(TOutcomeTell aTell)
{
    RunWithOutcome([] { return tr("The threshold settings were read from the device."); },
                   [] { return tr("The threshold settings were not read from the device."); },
                   [this] {
                       THART_QelY320* driver = Y320Driver();
                       if (!driver)
                           return false;
                       if (!ConfirmThresholdRead()) {
                           RefuseOutcome(THARTGenericPrgWForm::tr("The changes not written were kept."));
                           return false;
                       }
                       driver->PrepareReadTresholdCurveDescriptorInfo();
                       StartBatch(sys_stat_ReadSettings);
                       return true;
                   },
                   std::move(aTell));
}

QStringList TQelY320FamilyPrgWForm::UnsentEditsRefreshReplaces() const
{
    const THART_QelY320* driver = Y320Driver();
    return driver && driver->ThresholdSettingsUnsent() ? QStringList{tr("Threshold settings")} : QStringList();
}

void TQelY320FamilyPrgWForm::DropEditsRefreshReplaces(THART_QelGeneric*)
{
    // The edits go, and the refresh reads the device's threshold settings along with its parameters.
    if (THART_QelY320* driver = Y320Driver()) {
        driver->DropUnsentThresholdSettings();
        driver->AddBatchTo_ReadTresholdCurveDescriptorInfo();
    }
}

bool TQelY320FamilyPrgWForm::ConfirmThresholdRead()
{
    // Edits not sent (a point, a mask, a file loaded) are the user's work: a read replaces them only when asked, as
    // the table's "Get" does.
    const THART_QelY320* driver = Y320Driver();
    if (!driver || !driver->ThresholdSettingsUnsent())
        return true;
    return MessageDlg(tr("The threshold settings have changes that were not sent to the device!\r\nRead the "
                         "device's threshold settings and drop the changes?"),
                      mtConfirmation, mbYesNo, 0, mbNo)
           == mrYes;
}

void TQelY320FamilyPrgWForm::SendThresholdSettingsGombClick()
{
    SendThresholdSettings({});
}

void TQelY320FamilyPrgWForm::SendThresholdSettings(TOutcomeTell aTell)
{
    THART_QelY320* driver = Y320Driver();
    if (!driver)
        return;
    RunWithOutcome([] { return tr("The threshold settings were sent to the device."); },
                   [] { return tr("The threshold settings were not sent."); },
                   [this, driver] {
                       // Rows never read are blanks: sent, they would put a curve of zeros over the device's.
                       if (!driver->ThresholdSettingsHeld()) {
                           RefuseOutcome(tr("They have not been read from the device yet; \"Refresh Threshold "
                                            "settings\" reads them."));
                           return false;
                       }
                       driver->PrepareWriteTresholdCurveDescriptorInfo();
                       StartBatch(sys_stat_SendSettings);
                       return true;
                   },
                   std::move(aTell));
}

void TQelY320FamilyPrgWForm::DropUnsentEdits()
{
    THARTQelGenericPrgWForm::DropUnsentEdits();
    if (THART_QelY320* driver = Y320Driver()) {
        driver->DropUnsentThresholdSettings();
        // A value the list took in a unit chosen and not sent is the device's again, in the unit it answered.
        ListInTheDevicesUnits();
    }
    if (TThresholdSettingsItemEditFrame* row = DiagramOffsetRow())
        row->DropOffsetEdits();
}

void TQelY320FamilyPrgWForm::ResetThresholdSettingsGombClick()
{
    ResetThresholdSettings(true, {});
}

void TQelY320FamilyPrgWForm::ResetThresholdSettings(bool aAsk, TOutcomeTell aTell)
{
    RunWithOutcome([] { return tr("The threshold settings were reset in the device."); },
                   [] { return tr("The threshold settings were not reset."); },
                   [this, aAsk] {
                       // The reset takes effect in the device at once and cannot be undone: asked first, as the
                       // echo diagram asks.
                       if (aAsk
                           && MessageDlg(TY320EchoListMapWForm::ResetThresholdSettingsQuestion(), mtConfirmation,
                                         {mbYes, mbCancel})
                                  != mrYes) {
                           RefuseOutcome(THARTGenericPrgWForm::tr("The write was not confirmed."));
                           return false;
                       }
                       THART_QelY320* driver = Y320Driver();
                       if (!driver || !driver->PrepareFactoryResetWithOverwriteUserThresholdWithCalTh())
                           return false;
                       StartBatch(sys_stat_SendSettings);
                       return true;
                   },
                   std::move(aTell));
}

namespace {

TEchoInfoStorageHolder* StoreOf(THART_QelY320* aDriver)
{
    auto* sink = aDriver ? dynamic_cast<TEchoStoreTransferSink*>(aDriver->EchoInfoStorageHolder()) : nullptr;
    return sink ? sink->Store() : nullptr;
}

// Whether a read cut short brought part of the echo data: it leaves the store's refresh flag set, and the echo list's
// rows that hold a value again came with it (the read emptied them first). The rest the list and the diagram show is
// emptied or of the reading before.
bool EchoReadBroughtPart(TEchoInfoStorageHolder* aStore)
{
    if (!aStore || !aStore->RefreshFlag())
        return false;
    const TEchoListItems* list = aStore->EchoList();
    for (int i = 0; i < list->Count(); ++i)
        if (list->GetItem(i)->ValueOkValid())
            return true;
    return false;
}

TOpenDialog* ThresholdDialog(TComponent* aOwner, bool aSave)
{
    TOpenDialog* dialog = aSave ? Create<TSaveDialog>(aOwner) : Create<TOpenDialog>(aOwner);
    dialog->SetDefaultExt(QStringLiteral("ths"));
    dialog->SetFilter(QCoreApplication::translate("TQelY320FamilyPrgWForm", "Threshold settings data file|*.ths|Any file|*.*"));
    dialog->SetTitle(aSave ? QCoreApplication::translate("TQelY320FamilyPrgWForm", "Save Threshold settings to file...")
                           : QCoreApplication::translate("TQelY320FamilyPrgWForm", "Load Threshold settings from file..."));
    return dialog;
}

} // namespace

void TQelY320FamilyPrgWForm::LoadThresholdSettingsFromFileGombClick()
{
    ClearOutcome();
    TEchoInfoStorageHolder* store = StoreOf(Y320Driver());
    TOpenDialog* dialog = ThresholdDialog(this, false);
    const bool chosen = dialog->Execute() && !dialog->FileName().isEmpty();
    const QString name = dialog->FileName();
    Free(dialog);
    if (!chosen || !store)
        return;
    // The file carries a checksum over everything it holds, the encoded data included: a file that does not
    // match it is refused whole.
    if (store->LoadOnlyThresholdDescriptorSettingsValuesFromFile(name, true) <= 0) {
        MessageDlg(ThresholdFileLoadFailedText(store, name), mtWarning, {mbOK});
        ShowFileLoadOutcome(name, false);
        return;
    }
    if (IsSettingsChanged())
        MarkSettingsChanged();
    // Thresholds fit the tank and the mounting of the device they were made on: a file of another device is
    // taken, as the user chose it, but said to be another device's.
    const Cardinal fileDevice =
        store->ThresholdCurveDescriptorSettings() ? store->ThresholdCurveDescriptorSettings()->LastLoadedDeviceId() : 0;
    const Cardinal ownDevice = Y320Driver() ? Y320Driver()->DeviceIdentData()->DevID() : 0;
    TOutcomeText notes;
    if (fileDevice != 0 && fileDevice != ownDevice)
        notes = [fileDevice] { return tr("The file was saved from another device (device id %1).").arg(fileDevice); };
    ShowFileLoadOutcome(name, true, notes);
}

void TQelY320FamilyPrgWForm::SaveThresholdSettingsToFileGombClick()
{
    ClearOutcome();
    TEchoInfoStorageHolder* store = StoreOf(Y320Driver());
    // A file of settings never read would hold blanks, and loaded later it would put them over settings read.
    if (store && !TY320EchoListMapWForm::ThresholdSettingsToSave(store)) {
        MessageDlg(TY320EchoListMapWForm::ThresholdSettingsNotReadSaveRefusal(), mtWarning, {mbOK});
        ShowOutcomeNow([] { return TY320EchoListMapWForm::ThresholdSettingsNotReadSaveRefusal(); }, true);
        return;
    }
    TOpenDialog* dialog = ThresholdDialog(this, true);
    QString name;
    bool overwrite = false;
    while (dialog->Execute()) {
        // Whatever filter was chosen, the file takes the threshold extension.
        const QFileInfo info(dialog->FileName());
        const QString candidate = info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".")
                                  + dialog->DefaultExt();
        if (!QFileInfo::exists(candidate)) {
            name = candidate;
            break;
        }
        if (MessageDlg(OverwriteFileQuestion(candidate), mtWarning, {mbYes, mbCancel}) == mrYes) {
            name = candidate;
            overwrite = true;
            break;
        }
    }
    Free(dialog);
    if (name.isEmpty() || !store)
        return;
    if (TBaseThresholdCurveDescriptorSettings* descriptor = store->ThresholdCurveDescriptorSettings())
        descriptor->SetFileDeviceId(Y320Driver() ? Y320Driver()->DeviceIdentData()->DevID() : 0);
    // The failure names the file and the system's reason; a save that went through says so, as saving the
    // parameters does.
    if (store->SaveToFileOnlyUserThresholdDescriptorSettings(name, overwrite, true) <= 0)
        MessageDlg(tr("Saving the \"threshold\" setting data to a file failed!") + QStringLiteral("\r\n")
                       + FileNotWrittenLine(name, store->LastSaveSystemReason()),
                   mtWarning, {mbOK});
    else
        MessageDlg(FileSavedLine(name), mtInformation, {mbOK});
}

void TQelY320FamilyPrgWForm::EchoListGetButton(Integer aMode)
{
    TBaseHARTNetwork* network = Network();
    THART_QelY320* driver = Y320Driver();
    if (!network || !driver)
        return;
    if (aMode == 0) {
        network->StopAutoTimerRepeatMode();
        return;
    }
    TSweepControlDataSettingsHolder* sweep = driver->SweepControlDataSettings();
    const bool edit = sweep && sweep->UserSweepControlSettings() && sweep->UserSweepControlSettings()->EditModeEnabled();
    if (aMode == 1 || aMode == 2) {
        if (!driver->PrepareReadSupportedEchoListAndMapsReadBatch(true, aMode == 1, true, edit, !edit || aMode == 1))
            return;
    } else if (aMode == 101 || aMode == 102) {
        driver->PrepareEchoListOnlyReadBatch();
    } else {
        return;
    }
    if (aMode == 1 || aMode == 101) {
        // One read says what it brought; a repeated one shows itself by its "Stop" button and the moving map.
        const bool onlyList = aMode == 101;
        RunWithOutcome(
            [onlyList] {
                return onlyList ? tr("The echo list was read from the device.")
                                : tr("The echo list and the echo map were read from the device.");
            },
            // Taken once the read has ended: a later change of the store does not change what it brought.
            [this, onlyList, inPart = std::make_shared<std::optional<bool>>()] {
                if (!*inPart)
                    *inPart = EchoReadBroughtPart(StoreOf(Y320Driver()));
                if (**inPart)
                    return onlyList ? tr("The echo list was read only in part: its rows without values were not read.")
                                    : tr("The echo list and the echo map were read only in part: what the list and the "
                                         "diagram show is not one whole reading.");
                return onlyList ? tr("The echo list was not read from the device.")
                                : tr("The echo list and the echo map were not read from the device.");
            },
            [this, network] {
                network->StartSingleBatchCommandList(DevIndex(), sys_stat_ReadingDeviceData);
                return true;
            });
    } else
        network->StartSingleBatchCommandListAutoTimerRepeatMode(DevIndex(), FEchoListMapFrm->AutoRefreshTimeValue(),
                                                                sys_stat_ReadingDeviceData);
}

namespace {

QString EchoInfoParamValueText(const TEchoInfoParamValues& aParam)
{
    QString text = FormatFloat(QStringLiteral("0.###"), aParam.Value);
    if (const QString unit = aParam.ValueUnitCode != 0 ? GetHARTUnitStrByUnitCode(aParam.ValueUnitCode) : QString();
        !unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString EchoInfoParamName(Integer aNumber)
{
    return QStringLiteral("P%1").arg(aNumber, 2, 10, QLatin1Char('0'));
}

} // namespace

std::vector<std::pair<Integer, QString>> TQelY320FamilyPrgWForm::EchoInfoParamsToWrite() const
{
    std::vector<std::pair<Integer, QString>> meant;
    const THART_QelY320* driver = Y320Driver();
    const TEchoTransferSink* store = driver ? driver->EchoInfoStorageHolder() : nullptr;
    TEchoInfoParamValues param;
    for (Integer i = 0; store && i < store->EchoInfoParamCount(); ++i) {
        if (!store->EchoInfoParam(i, param) || !param.UsedOn || !param.SelectedToDownload || param.ParamItemNID < 0
            || param.ParamItemNID >= 100)
            continue;
        meant.emplace_back(param.ParamItemNID, EchoInfoParamValueText(param));
    }
    return meant;
}

QString TQelY320FamilyPrgWForm::EchoInfoParamsToWriteText() const
{
    QStringList written;
    for (const auto& [number, value] : EchoInfoParamsToWrite())
        written << QStringLiteral("%1 = %2").arg(EchoInfoParamName(number), value);
    return written.join(QStringLiteral(", "));
}

std::map<Integer, QString> TQelY320FamilyPrgWForm::EchoInfoParamsTakenNearest() const
{
    std::map<Integer, QString> taken;
    const THART_QelY320* driver = Y320Driver();
    const TEchoTransferSink* store = driver ? driver->EchoInfoStorageHolder() : nullptr;
    const std::set<int> nearest = driver ? driver->ParametersTakenNearestInWrite() : std::set<int>();
    TEchoInfoParamValues param;
    for (Integer i = 0; store && i < store->EchoInfoParamCount(); ++i)
        if (store->EchoInfoParam(i, param) && param.UsedOn && nearest.count(param.ParamItemNID))
            taken[param.ParamItemNID] = EchoInfoParamValueText(param);
    return taken;
}

QString TQelY320FamilyPrgWForm::EchoInfoParamsWrittenText(const std::vector<std::pair<Integer, QString>>& aMeant,
                                                          const std::map<Integer, QString>& aTaken)
{
    QStringList written;
    for (const auto& [number, value] : aMeant) {
        const auto taken = aTaken.find(number);
        if (taken == aTaken.end())
            written << QStringLiteral("%1 = %2").arg(EchoInfoParamName(number), value);
        else
            written << tr("%1 = %2 (the nearest value the device can hold to the %3 typed)")
                           .arg(EchoInfoParamName(number), taken->second, value);
    }
    return written.join(QStringLiteral(", "));
}

void TQelY320FamilyPrgWForm::ClearTOT1GombClick()
{
    if (MessageDlg(tr("Really delete the value TOT1?"), mtWarning, mbYesNo) != mrYes)
        return;
    // The clear is followed by a read of TOT1 (P77): the outcome line and the list tell what the device holds now.
    RunWithOutcome([] { return tr("TOT1 (P77) was cleared in the device and read back."); },
                   [] { return tr("TOT1 was not cleared."); },
                   [this] {
                       TBaseHARTNetwork* network = Network();
                       THART_QelY320* driver = Y320Driver();
                       if (!network || !driver || !PasswordGivenIfLocked())
                           return false;
                       network->ClearDetectAndBacthcmdIndex();
                       if (!driver->PrepareTOT1ClearBatch())
                           return false;
                       network->StartSingleBatchCommandList(DevIndex(), sys_stat_SendSettings);
                       return true;
                   });
}

void TQelY320FamilyPrgWForm::SendFactoryResetGombClick()
{
    THART_QelY320* driver = Y320Driver();
    if (driver && driver->PreapreFactoryResetWithOnlyMode(Byte(FFactoryResetMode->CaptionValueInInteger())))
        StartBatch(sys_stat_SendSettings);
}

void TQelY320FamilyPrgWForm::ReadDeviceIDDatasGombClick()
{
    THART_QelY320* driver = Y320Driver();
    if (driver && driver->PrepareRdFactoryIDTables(FactoryIDTablesOfMask(30)))
        StartBatch(sys_stat_ReadCalData);
}

void TQelY320FamilyPrgWForm::WriteDeviceIDdataGombClick()
{
    THART_QelY320* driver = Y320Driver();
    if (!driver || !FFactoryIDPanel)
        return;
    const int masks[] = {4, 2, 8, 16};
    int mask = 0;
    TDeviceFactoryIDTablesDataHolder* tables = driver->FactoryIDTables();
    for (int i = 0; i < 4; ++i) {
        if (!FFactoryIDChecks[i]->isChecked())
            continue;
        mask |= masks[i];
        const QString text = FFactoryIDEdits[i]->text();
        switch (i) {
        case 0: tables->SetQelmaroSerialNumber(text); break;
        case 1: tables->SetPartNumber(text); break;
        case 2: tables->SetElteroSzam(text); break;
        default: tables->SetSensorSerialNumber(text); break;
        }
    }
    if (driver->PrepareWrFactoryIDTables(FactoryIDTablesOfMask(mask), true))
        StartBatch(sys_stat_SendCalData);
}

void TQelY320FamilyPrgWForm::KeyDown(int& Key, TShiftState Shift)
{
    THARTQelGenericPrgWForm::KeyDown(Key, Shift);
    const bool chord = (Shift & ssCtrl) && (Shift & ssShift) && (Shift & ssAlt);
    if (!chord)
        return;
    if (Key == Qt::Key_F) {
        THART_QelY320* driver = Y320Driver();
        // The Y320 driver always supports the page transfer.
        if (driver) {
            driver->SetUserFastTableByPageReadWriteModeEnabled(!driver->UserFastTableByPageReadWriteModeEnabled());
            MessageDlg(driver->UserFastTableByPageReadWriteModeEnabled() ? tr("Fast table reading mode enabled.")
                                                                         : tr("Fast table reading mode off."),
                       mtInformation, {mbOK});
        }
    } else if (Key == Qt::Key_V) {
        FEnabledAutoValueConvertByUnitCodeVMT = !FEnabledAutoValueConvertByUnitCodeVMT;
        MessageDlg(FEnabledAutoValueConvertByUnitCodeVMT ? tr("VMT Auto value convert enabled!")
                                                         : tr("VMT Auto value convert disabled!"),
                   mtInformation, {mbOK});
    }
}

// =========================================================================================================
namespace {

QStringList AllCalcSystems()
{
    return {QCoreApplication::translate("TQelY320FamilyPrgWForm", "Metric (EU)") + QStringLiteral("=0"),
            QCoreApplication::translate("TQelY320FamilyPrgWForm", "Imperial (US)") + QStringLiteral("=1"),
            QCoreApplication::translate("TQelY320FamilyPrgWForm", "Regio 2 / SI") + QStringLiteral("=2"),
            QCoreApplication::translate("TQelY320FamilyPrgWForm", "Regio 2 / Imperial") + QStringLiteral("=3"),
            QCoreApplication::translate("TQelY320FamilyPrgWForm", "Regio 3 / SI") + QStringLiteral("=4"),
            QCoreApplication::translate("TQelY320FamilyPrgWForm", "Regio 4 / SI") + QStringLiteral("=5")};
}

TY320WindowVariant Y320Variant()
{
    TY320WindowVariant v;
    v.Caption = QStringLiteral("Qelmaro - YM320 NavoRANG");
    v.DevicePage =
        QCoreApplication::translate("TQelY320FamilyPrgWForm", "Device (%1)").arg(QStringLiteral("YM320 - NavoRANG"));
    v.DeviceName = QStringLiteral("YM-320");
    v.CompanyName = QStringLiteral("Qelmaro");
    v.PictureName = QStringLiteral("DevicePicture_Y320");
    v.CalcSystems = AllCalcSystems();
    v.FlumeMakerPrefix = QStringLiteral("Qelmaro ");
    v.FactoryIDPanel = true;
    v.MirrorWhileFileLoads = false;
    return v;
}

TY320WindowVariant YK320Variant()
{
    TY320WindowVariant v = Y320Variant();
    v.Caption = QStringLiteral("Qelmaro - YK320 NavoRANG");
    v.DevicePage =
        QCoreApplication::translate("TQelY320FamilyPrgWForm", "Device (%1)").arg(QStringLiteral("YK320 - NavoRANG"));
    v.DeviceName = QStringLiteral("YK-320");
    v.PictureName = QStringLiteral("DevicePicture_YK320");
    v.CalcSystems = AllCalcSystems().mid(0, 2);
    v.FactoryIDPanel = false;
    v.MirrorWhileFileLoads = true;
    return v;
}

TY320WindowVariant Customer(TY320WindowVariant v, const char* ModelNumber)
{
    const QString company = QString::fromLatin1(CustomerEdition::CompanyName);
    const QString model = QString::fromLatin1(ModelNumber);
    v.Caption = company + QStringLiteral(" - ") + model;
    v.DevicePage = QCoreApplication::translate("TQelY320FamilyPrgWForm", "Device (%1)").arg(model);
    v.DeviceName = model;
    v.CompanyName = company;
    v.FlumeMakerPrefix = QString();
    return v;
}

} // namespace

THARTQelY320PrgWForm::THARTQelY320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent)
    : THARTQelY320PrgWForm(AOwner, aParameterHolder, Y320Variant(), Parent)
{
}

THARTQelY320PrgWForm::THARTQelY320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                           const TY320WindowVariant& aVariant, QWidget* Parent)
    : TQelY320FamilyPrgWForm(AOwner, aParameterHolder, aVariant, Parent)
{
    setObjectName(QStringLiteral("HARTQelY320PrgWForm"));
}

THARTQelY320QJPrgWForm::THARTQelY320QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent)
    : THARTQelY320PrgWForm(AOwner, aParameterHolder, Customer(Y320Variant(), CustomerEdition::ModelNumberY320), Parent)
{
}

THARTQelYK320PrgWForm::THARTQelYK320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder, QWidget* Parent)
    : THARTQelYK320PrgWForm(AOwner, aParameterHolder, YK320Variant(), Parent)
{
}

THARTQelYK320PrgWForm::THARTQelYK320PrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                             const TY320WindowVariant& aVariant, QWidget* Parent)
    : TQelY320FamilyPrgWForm(AOwner, aParameterHolder, aVariant, Parent)
{
    setObjectName(QStringLiteral("HARTQelYK320PrgWForm"));
}

THARTQelYK320QJPrgWForm::THARTQelYK320QJPrgWForm(TComponent* AOwner, TParameterHolder* aParameterHolder,
                                                 QWidget* Parent)
    : THARTQelYK320PrgWForm(AOwner, aParameterHolder, Customer(YK320Variant(), CustomerEdition::ModelNumberYK320), Parent)
{
}
