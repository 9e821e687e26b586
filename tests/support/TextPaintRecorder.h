// A paint device that draws nothing and notes every text drawn on it with the font and the pen colour it was
// drawn in: a test renders a widget onto it to see how the widget shows a text (bold, italic, greyed) without
// reading pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QSize>
#include <QString>

#include <climits>
#include <vector>

struct TRecordedText
{
    QString Text;
    QFont Font;
    QColor Color;
};

class TTextPaintRecorder : public QPaintDevice
{
public:
    explicit TTextPaintRecorder(QSize aSize) : FSize(aSize) {}

    QPaintEngine* paintEngine() const override { return &FEngine; }

    const std::vector<TRecordedText>& Texts() const { return FEngine.Texts; }
    // The pen colours of the texts drawn that read exactly aText, in drawing order.
    std::vector<QColor> ColorsOf(const QString& aText) const
    {
        std::vector<QColor> colors;
        for (const TRecordedText& t : FEngine.Texts)
            if (t.Text == aText)
                colors.push_back(t.Color);
        return colors;
    }
    // The fonts of the texts drawn that read exactly aText, in drawing order.
    std::vector<QFont> FontsOf(const QString& aText) const
    {
        std::vector<QFont> fonts;
        for (const TRecordedText& t : FEngine.Texts)
            if (t.Text == aText)
                fonts.push_back(t.Font);
        return fonts;
    }

protected:
    int metric(PaintDeviceMetric aMetric) const override
    {
        switch (aMetric) {
        case PdmWidth: return FSize.width();
        case PdmHeight: return FSize.height();
        case PdmWidthMM: return FSize.width() * 254 / 960;
        case PdmHeightMM: return FSize.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class TEngine : public QPaintEngine
    {
    public:
        TEngine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& aState) override
        {
            if (aState.state() & DirtyPen)
                Pen = aState.pen().color();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The base class draws lines, rectangles and ellipses through these two: without them it would call
        // itself round in circles.
        void drawPath(const QPainterPath&) override {}
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& aItem) override
        {
            Texts.push_back({aItem.text(), aItem.font(), Pen});
        }
        Type type() const override { return User; }

        std::vector<TRecordedText> Texts;
        QColor Pen;
    };

    mutable TEngine FEngine;
    QSize FSize;
};
