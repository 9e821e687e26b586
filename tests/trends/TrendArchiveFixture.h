// A trend archive on a temporary folder with the five series of a generic HART trend, and what the archive
// told its window.
#pragma once

#include "platform/DateUtils.h"
#include "trends/ArchiveSettings.h"
#include "support/FileSizeLimit.h"
#include "trends/TrendArchive.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// Series held in vectors; a point set adds one point to every series at the same X.
class TFakeSeries : public TTrendSeriesSource
{
public:
    struct TPoint
    {
        double X;
        double Y;
    };

    explicit TFakeSeries(int Count = 5) : Points(Count) {}

    int SeriesCount() const override { return static_cast<int>(Points.size()); }
    int PointCount(int Series) const override { return static_cast<int>(Points[Series].size()); }
    double PointX(int Series, int Index) const override { return Points[Series][Index].X; }
    double PointY(int Series, int Index) const override { return Points[Series][Index].Y; }
    QString PVQuantityName() const override { return PVName; }

    // One set at X: series i gets Values[i]; fewer values leave the later series without a point.
    void AddSet(double X, const std::vector<double>& Values)
    {
        for (size_t i = 0; i < Values.size() && i < Points.size(); ++i)
            Points[i].push_back({X, Values[i]});
    }
    void Clear()
    {
        for (auto& series : Points)
            series.clear();
    }

    std::vector<std::vector<TPoint>> Points;
    QString PVName;
};

class TrendArchiveFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Settings = CreateOwned<TArchiveSettings>(nullptr);
        Settings->SetFileSaveMode(sfMode_CSV);
        TCSV_FileSettings* csv = Settings->CSV_FileSettings();
        csv->SetDateFormat(QStringLiteral("yyyy.mm.dd"));
        csv->SetTimeFormat(QStringLiteral("h:mm:ss"));
        ASSERT_TRUE(csv->SetSeparators(QLatin1Char(','), QLatin1Char(';')));
        // As the generic HART trend window maps its series: PV and current archived, SV, TV, QV not.
        const char* const titles[] = {"PV", "Current", "SV", "TV", "QV"};
        const char* const names[] = {"Series_PV", "Series_Current", "Series_SV", "Series_TV", "Series_QV"};
        for (int i = 0; i < 5; ++i) {
            TMappingDataFieldsItem* item = Settings->DataFieldsMap()->AddItem();
            item->SetFieldName(QString::fromLatin1(titles[i]));
            item->SetFieldValue(QString::fromLatin1(titles[i]));
            item->SetSeriesName(QString::fromLatin1(names[i]));
            item->SetActive(i < 2);
        }
        Field(1)->SetMeasureUnit(QStringLiteral("mA"));
        Archive = MakeArchive();
        Path = Dir.filePath(QStringLiteral("trend.csv"));
    }

    TOwnedPtr<TTrendArchive> MakeArchive()
    {
        auto archive = CreateOwned<TTrendArchive>(nullptr);
        archive->SetSettings(Settings.get());
        archive->SetSeriesSource(&Series);
        archive->FreeSpaceQuery = [this](const QString&) { return FreeSpace; };
        archive->OnMessage = [this](const QString& Msg, TArchiveMessageKind Kind) {
            Messages << Msg;
            Kinds.push_back(Kind);
        };
        return archive;
    }

    TMappingDataFieldsItem* Field(int Index) const { return Settings->DataFieldsMap()->GetItem(Index); }

    static double At(int Second) { return EncodeDateTime(2026, 12, 12, 10, 0, 0, 0) + Second / 86400.0; }

    // Adds a set to the series and tells the archive, as the trend window does.
    void AddSet(int Second, const std::vector<double>& Values)
    {
        Series.AddSet(At(Second), Values);
        Archive->NewPointSetAdded();
    }

    QTemporaryDir Dir;
    QString Path;
    TFakeSeries Series;
    TOwnedPtr<TArchiveSettings> Settings;
    TOwnedPtr<TTrendArchive> Archive;
    Int64 FreeSpace = Int64(1) << 40;
    QStringList Messages;
    std::vector<TArchiveMessageKind> Kinds;
};

inline const QByteArray PVCurrentHeader = QByteArrayLiteral("Time stamp [yyyy.mm.dd h:mm:ss];PV;Current [mA]\r\n");
