// The maker-generic trend window: its series by the driver's polling parameters, the point sets with a valid
// and an invalid PV, the legend switching the polling of totaliser 1 and the echo amplitude, and the polling
// parameters unchecked when the window goes.
#include "progwindows/HARTQelGenTrendWinForms.h"
#include "progwindows/QelGenericDeviceWindows.h"

#include "drivers/DevQelGeneric.h"
#include "drivers/DevWindowFactory.h"
#include "drivers/HARTQelGenMBlock.h"
#include "drivers/HARTQelGeneric.h"
#include "drivers/PollingParameterHolder.h"
#include "trends/ArchiveSettings.h"
#include "trends/ui/ArchiveSettingsForm.h"
#include "platform/DateUtils.h"
#include "platform/ui/Charts.h"
#include "support/ChartAxisColumns.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTranslator>

#include <map>

namespace {

class TTestQelTrendWindow : public THARTQelGenTrendWindow
{
public:
    using THARTQelGenTrendWindow::THARTQelGenTrendWindow;
    TPollingState PollingProgressState() const override { return TPollingState(State); }
    Integer State = 12;
};

class QelGenTrendWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.reset(Create<THART_QelGeneric>(nullptr));
        THART_QelGenericMeasBlock* block = Driver->GetMeasBlock();
        block->BeginUpdate();
        block->SetPV(4.56789f);
        block->SetPVUnit(QStringLiteral("m"));
        block->SetCurrent(14.25f);
        block->SetLEV(3.21f);
        block->SetLEVUnit(QStringLiteral("m"));
        block->SetLEVPercent(62.5f);
        block->SetES({0x0000, 0x0001}); // level mode, PV valid
        block->EndUpdate();
    }
    TPollingParamItem* AddParam(Integer Number, double Value, const QString& Unit, bool Checked)
    {
        TPollingParamItem* item = Table()->AddNewItem(Number, Value, 0, Unit);
        item->SetUplDwnl(true);
        item->SetChecked(Checked);
        return item;
    }
    TPollingParamItems* Table() const { return Driver->PollingParameterHolder()->PollingParameterTable(); }
    TTestQelTrendWindow* MakeWindow() { return Create<TTestQelTrendWindow>(Driver.get(), 0, 1); }

    TScopedClock ClockGuard{[] { return EncodeDate(2026, 3, 4) + EncodeTime(8, 0, 5, 400); }};
    TOwnedPtr<THART_QelGeneric> Driver;
};

} // namespace

TEST_F(QelGenTrendWindowTest, SeriesFollowThePollingParameters)
{
    {
        // Without parameters 77 and 72: PV, current, level and level percentage only.
        TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
        TChart* chart = window->Chart();
        ASSERT_EQ(chart->SeriesCount(), 4);
        EXPECT_EQ(chart->Series(2)->Name(), QStringLiteral("Series_Level"));
        EXPECT_EQ(chart->Series(3)->Name(), QStringLiteral("Series_LevelSz"));
        EXPECT_FALSE(chart->Series(2)->Active());
        EXPECT_EQ(chart->CustomAxisCount(), 4);
        EXPECT_EQ(chart->FindCustomAxis(QStringLiteral("LevelSz_Axis"))->Maximum(), 100);
        EXPECT_TRUE(chart->FindCustomAxis(QStringLiteral("Ampl_Axis"))->OtherSide());
        EXPECT_EQ(window->LeftManginInPixel(), 35);
        EXPECT_EQ(window->TOT1Series(), nullptr);
    }
    AddParam(77, 100.0, QStringLiteral("m3"), true);
    AddParam(72, 40.0, QStringLiteral("dB"), false);
    TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
    TChart* chart = window->Chart();
    ASSERT_EQ(chart->SeriesCount(), 6);
    EXPECT_EQ(window->TOT1Series(), chart->Series(4));
    EXPECT_EQ(window->AmplSeries(), chart->Series(5));
    // Each on exactly when its parameter is checked.
    EXPECT_TRUE(window->TOT1Series()->Active());
    EXPECT_FALSE(window->AmplSeries()->Active());
    // The TOT1 axis is in use: room for it on the left beside the user's 35 pixels.
    EXPECT_EQ(chart->MarginLeft(), 35 + 55);
}

TEST_F(QelGenTrendWindowTest, PointSetsWithAValidAndAnInvalidPV)
{
    AddParam(77, 100.0, QStringLiteral("m3"), true);
    AddParam(72, 40.0, QStringLiteral("dB"), false);
    TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
    TChart* chart = window->Chart();

    window->State = 9;
    window->UpdateMeasValuesWithState(TPollingState(9));
    EXPECT_TRUE(window->IsTrendEmpty());

    window->State = 12;
    window->UpdateMeasValuesWithState(TPollingState(12));
    EXPECT_EQ(window->PrimaryValueStaticText()->text(), QStringLiteral("4.568 m (Lev)"));
    EXPECT_EQ(window->CurrentValueStaticText()->text(), QStringLiteral("14.25 mA"));
    EXPECT_EQ(window->LevelValueStaticText()->text(), QStringLiteral("3.2100 m"));
    EXPECT_EQ(window->LevelProgressBar()->value(), 62); // half to even
    EXPECT_EQ(window->LevelProgressBar()->text(), QStringLiteral("62.50%"));
    EXPECT_EQ(window->LastUpdateStaticText()->text(), QStringLiteral("08:00:05"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(chart->Series(i)->Count(), 1) << i;
    // The echo amplitude is not polled: no point, and its axis keeps its plain title.
    EXPECT_EQ(chart->Series(5)->Count(), 0);
    EXPECT_DOUBLE_EQ(chart->Series(4)->YValue(0), 100.0);
    EXPECT_EQ(chart->FindCustomAxis(QStringLiteral("TOT_Axis"))->Title(), QStringLiteral("TOT1 [m3]"));
    EXPECT_EQ(chart->FindCustomAxis(QStringLiteral("Ampl_Axis"))->Title(), QStringLiteral("Echo-Amplitude"));

    // An invalid PV still gives a point set.
    Driver->GetMeasBlock()->SetES({0x0001, 0x0001});
    window->UpdateMeasValuesWithState(TPollingState(13));
    EXPECT_EQ(window->PrimaryValueStaticText()->text(), QStringLiteral("Not valid"));
    EXPECT_EQ(window->LevelValueStaticText()->text(), QStringLiteral("-"));
    EXPECT_EQ(chart->Series(0)->Count(), 2);
    EXPECT_EQ(window->Archive()->MeasuredRecordNum(), 2);
}

TEST_F(QelGenTrendWindowTest, TheLegendSwitchesPollingAndClosingUnchecksEveryParameter)
{
    TPollingParamItem* tot = AddParam(77, 100.0, QStringLiteral("m3"), true);
    TPollingParamItem* ampl = AddParam(72, 40.0, QStringLiteral("dB"), false);
    TPollingParamItem* other = AddParam(5, 1.0, QStringLiteral("m"), true);
    QPointer<TTestQelTrendWindow> window(MakeWindow());
    window->Chart()->ClickLegendCheckBox(window->TOT1Series());
    EXPECT_FALSE(tot->Checked());
    window->Chart()->ClickLegendCheckBox(window->AmplSeries());
    EXPECT_TRUE(ampl->Checked());
    // Another series leaves the parameters alone.
    window->Chart()->ClickLegendCheckBox(window->Chart()->Series(2));
    EXPECT_FALSE(tot->Checked());
    EXPECT_TRUE(ampl->Checked());
    EXPECT_TRUE(other->Checked());

    window->FreeAndNotQuestion();
    EXPECT_FALSE(window);
    EXPECT_FALSE(ampl->Checked());
    EXPECT_FALSE(other->Checked());
}

TEST_F(QelGenTrendWindowTest, LevelAxesStandSideBySideAndOnlyAxesOfShownSeriesShow)
{
    TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
    window->Show();
    window->UpdateMeasValuesWithState(TPollingState(12));
    TChart* chart = window->Chart();
    TChartAxis* pv = chart->LeftAxis();
    TChartAxis* current = chart->RightAxis();
    TChartAxis* lev = chart->FindCustomAxis(QStringLiteral("Level_Axis"));
    TChartAxis* levPercent = chart->FindCustomAxis(QStringLiteral("LevelSz_Axis"));
    TChartAxis* tot = chart->FindCustomAxis(QStringLiteral("TOT_Axis"));
    TChartAxis* ampl = chart->FindCustomAxis(QStringLiteral("Ampl_Axis"));
    // Level and level percentage start off, and the device has no totaliser or amplitude series: only the PV
    // and the current axis show.
    EXPECT_TRUE(pv->Visible());
    EXPECT_TRUE(current->Visible());
    for (TChartAxis* axis : {lev, levPercent, tot, ampl})
        EXPECT_FALSE(axis->Visible()) << axis->Title().toStdString();

    // The user shows LEV and LEV%: both axes show, beside the PV axis and beside each other.
    chart->ClickLegendCheckBox(chart->Series(2));
    chart->ClickLegendCheckBox(chart->Series(3));
    EXPECT_TRUE(lev->Visible());
    EXPECT_TRUE(levPercent->Visible());
    EXPECT_FALSE(tot->Visible());
    chart->Replot();
    const TAxisColumns pvColumns = AxisColumns(chart, pv);
    const TAxisColumns levColumns = AxisColumns(chart, lev);
    const TAxisColumns percentColumns = AxisColumns(chart, levPercent);
    ASSERT_FALSE(levColumns.Empty());
    ASSERT_FALSE(percentColumns.Empty());
    EXPECT_FALSE(levColumns.Meets(percentColumns))
        << levColumns.First << ".." << levColumns.Last << " / " << percentColumns.First << ".." << percentColumns.Last;
    EXPECT_FALSE(pvColumns.Meets(levColumns))
        << pvColumns.First << ".." << pvColumns.Last << " / " << levColumns.First << ".." << levColumns.Last;
    EXPECT_LT(percentColumns.Last, levColumns.First);
    EXPECT_GE(percentColumns.First, 0);

    // Each series hidden again takes its axis along.
    chart->ClickLegendCheckBox(chart->Series(3));
    EXPECT_FALSE(levPercent->Visible());
    EXPECT_TRUE(lev->Visible());
    chart->ClickLegendCheckBox(chart->Series(0));
    EXPECT_FALSE(pv->Visible());
    chart->ClickLegendCheckBox(chart->Series(1));
    EXPECT_FALSE(current->Visible());
    window->HideAllSeries();
    EXPECT_FALSE(lev->Visible());
    window->ShowAllSeries();
    for (TChartAxis* axis : {pv, current, lev, levPercent})
        EXPECT_TRUE(axis->Visible()) << axis->Title().toStdString();
    EXPECT_FALSE(tot->Visible());
}

TEST(QelGenericDeviceTrendWindow, TheMakerDeviceObjectMakesTheMakerTrendWindow)
{
    RegisterQelGenericDeviceWindows();
    {
        TOwnedPtr<TDev_HartQelGeneric> device(Create<TDev_HartQelGeneric>(nullptr, 1, 0));
        auto* trend = dynamic_cast<THARTQelGenTrendWindow*>(device->ShowDevTrendWin());
        ASSERT_NE(trend, nullptr);
        EXPECT_EQ(trend->Driver(), device->DeviceHARTEngine());
        EXPECT_EQ(trend->CloseSettings(), twcs_WinCloseHide);
        QPointer<QWidget> alive(trend);
        device.reset();
        EXPECT_FALSE(alive);
    }
    UnRegisterDevWindowFactory(QStringLiteral("QelGeneric_Device"));
}

// A language chosen while nothing polls names the measured quantity on the PV axis in it at once, as the
// measuring window does, not at the next value.
TEST_F(QelGenTrendWindowTest, ThePVAxisNamesWhatThePVMeasuresInTheLanguageChosen)
{
    class TLevelInHungarian : public QTranslator
    {
    public:
        QString translate(const char* Context, const char* Source, const char*, int) const override
        {
            return qstrcmp(Context, "THART_QelGenericMeasBlock") == 0 && qstrcmp(Source, "Level") == 0
                       ? QStringLiteral("Szint")
                       : QString();
        }
    };
    TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
    // The window is told of the language chosen, as the language menu tells every window.
    const auto deliver = [&] {
        QEvent changed(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window.get(), &changed);
    };
    window->UpdateMeasValuesWithState(TPollingState(12));
    ASSERT_EQ(window->Chart()->LeftAxis()->Title(), QStringLiteral("PV [m] - (Level)"));
    TLevelInHungarian hungarian;
    QCoreApplication::installTranslator(&hungarian);
    deliver();
    EXPECT_EQ(window->Chart()->LeftAxis()->Title(), QStringLiteral("PV [m] - (Szint)"));
    // The archive's header names it in the program's own words, whatever the user reads.
    EXPECT_EQ(window->PVQuantityName(), QStringLiteral("Level"));
    QCoreApplication::removeTranslator(&hungarian);
    deliver();
    EXPECT_EQ(window->Chart()->LeftAxis()->Title(), QStringLiteral("PV [m] - (Level)"));
}

// The archive's header is the file's own: the same under every language of the interface, so that the archive in
// use goes on taking records after a switch. Before, a Hungarian header read "Időbélyeg ...;PV [m] - (Szint);Áram
// [mA]", and a Save Trend after the switch refused the file the window had written itself. A header an earlier
// version wrote so (or with the field names untranslated, as before that) is recognised as this one, in whatever
// language the user reads now; the words of the language alone, with other settings, are not.
TEST_F(QelGenTrendWindowTest, TheArchiveHeaderIsTheSameInEveryLanguageAndEarlierTranslatedOnesAreRecognised)
{
    class THungarian : public QTranslator
    {
    public:
        QString translate(const char* Context, const char* Source, const char*, int) const override
        {
            static const std::map<std::pair<QString, QString>, QString> texts = {
                {{QStringLiteral("THART_QelGenericMeasBlock"), QStringLiteral("Level")}, QStringLiteral("Szint")},
                {{QStringLiteral("TGenTrendWindow"), QStringLiteral("Time stamp")}, QStringLiteral("Időbélyeg")},
                {{QStringLiteral("TGenTrendWindow"), QStringLiteral("Current")}, QStringLiteral("Áram")},
            };
            const auto it = texts.find({QString::fromLatin1(Context), QString::fromLatin1(Source)});
            return it == texts.end() ? QString() : it->second;
        }
    };
    TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
    window->UpdateMeasValuesWithState(TPollingState(12));
    const QString english = window->Archive()->BuildArchiveHeader();
    EXPECT_TRUE(english.startsWith(QStringLiteral("Time stamp ["))) << english.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("PV [m] - (Level)"))) << english.toStdString();
    EXPECT_TRUE(english.endsWith(QStringLiteral("Current [mA]\r\n"))) << english.toStdString();
    THungarian hungarian;
    QCoreApplication::installTranslator(&hungarian);
    QEvent changed(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window.get(), &changed);
    const QString header = window->Archive()->BuildArchiveHeader();
    // What the user reads follows the language; the file does not.
    EXPECT_EQ(window->Chart()->LeftAxis()->Title(), QStringLiteral("PV [m] - (Szint)"));
    EXPECT_EQ(header, english);
    // The earlier versions' headers, through the translations the program carries (the suite's own test
    // translator stands for the user's choice only).
    QString earlier = english;
    earlier.replace(QStringLiteral("Time stamp"), QStringLiteral("Időbélyeg")).replace(QStringLiteral("(Level)"), QStringLiteral("(Szint)"));
    QString earliest = earlier;
    earlier.replace(QStringLiteral("Current [mA]"), QStringLiteral("Áram [mA]"));
    QCoreApplication::removeTranslator(&hungarian);
    QCoreApplication::sendEvent(window.get(), &changed);
    for (const QString& line : {earlier, earliest})
        EXPECT_TRUE(window->Archive()->IsEarlierLanguageHeader(line)) << line.toStdString();
    QString otherSettings = earlier;
    otherSettings.replace(QStringLiteral("Áram [mA]"), QStringLiteral("Áram [A]"));
    for (const QString& line : {otherSettings, english, QStringLiteral("Időbélyeg\r\n")})
        EXPECT_FALSE(window->Archive()->IsEarlierLanguageHeader(line)) << line.toStdString();
    // The field keeps its value, which names it in the chart look's settings.
    EXPECT_EQ(window->ArchiveSettingsForm()->Settings()->DataFieldsMap()->GetItem(1)->FieldValue(), QStringLiteral("Current"));
}

TEST_F(QelGenTrendWindowTest, ThePVAxisAndTheArchiveHeaderNameWhatThePVMeasures)
{
    TOwnedPtr<TTestQelTrendWindow> window(MakeWindow());
    TChartAxis* pv = window->Chart()->LeftAxis();
    EXPECT_TRUE(window->ShowPVModeEnabled());
    window->UpdateMeasValuesWithState(TPollingState(12));
    EXPECT_EQ(pv->Title(), QStringLiteral("PV [m] - (Level)"));
    const QString header = window->Archive()->BuildArchiveHeader();
    EXPECT_TRUE(header.contains(QStringLiteral("PV [m] - (Level)"))) << header.toStdString();

    // Another measuring mode renames it, also on a polling event without a point set.
    Driver->GetMeasBlock()->SetES({0x0000, 0x0003});
    window->UpdateMeasValuesWithState(TPollingState(2));
    EXPECT_EQ(pv->Title(), QStringLiteral("PV [m] - (Volume)"));

    // Switched off, neither the axis nor the archive header names it.
    window->SetShowPVModeEnabled(false);
    EXPECT_EQ(pv->Title(), QStringLiteral("PV [m]"));
    EXPECT_FALSE(window->Archive()->BuildArchiveHeader().contains(QStringLiteral(" - (")));
    window->UpdateMeasValuesWithState(TPollingState(12));
    EXPECT_EQ(pv->Title(), QStringLiteral("PV [m]"));
    window->SetShowPVModeEnabled(true);
    EXPECT_EQ(pv->Title(), QStringLiteral("PV [m] - (Volume)"));

    // A device whose values were never read names nothing yet.
    TOwnedPtr<THART_QelGeneric> fresh(Create<THART_QelGeneric>(nullptr));
    TOwnedPtr<TTestQelTrendWindow> other(Create<TTestQelTrendWindow>(fresh.get(), 0, 1));
    other->State = 2;
    other->UpdateMeasValuesWithState(TPollingState(2));
    EXPECT_EQ(other->Chart()->LeftAxis()->Title(), QStringLiteral("PV"));
}
