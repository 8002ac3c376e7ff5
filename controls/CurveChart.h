// SPDX-FileCopyrightText: 2026 Telvor 2 contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A line chart over two value axes: one curve drawn as a line through its
// points, a few points marked with coloured circles, a legend below naming
// the curve and each marked point. The demand curve window draws a store's
// demand curve with it, marking the initial and the current price.
//
// Like the bar chart it draws itself with QPainter and works out its layout
// once per size and content.
#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class CurveChart : public QWidget {
    Q_OBJECT
public:
    struct Axis {
        QString title;
        double min = 0;
        double max = 1;
        int ticks = 2;
        bool operator==(const Axis&) const = default;
    };
    struct Marker {
        QString name;
        QColor colour;
        QPointF at;
    };

    explicit CurveChart(QWidget* parent = nullptr);
    ~CurveChart() override;

    void setBackdropColor(const QColor& colour);
    void setGridColor(const QColor& colour);
    void setMargins(const QMargins& margins);

    // The curve: its legend name, line colour and width, and its points.
    void setCurve(const QString& name, const QColor& colour, double width, const QVector<QPointF>& points);
    void setMarkers(const QVector<Marker>& markers);
    void setAxes(const Axis& x, const Axis& y);

    const QVector<QPointF>& points() const { return m_points; }
    const QVector<Marker>& markers() const { return m_markers; }
    Axis xAxis() const { return m_x; }
    Axis yAxis() const { return m_y; }
    QString curveName() const { return m_name; }

    // A range from min to max widened to round numbers, about `ticks` ticks
    // at a step of 1, 2 or 5 times a power of ten.
    static Axis NiceAxis(const QString& title, double min, double max, int ticks = 5);

    // Where a value pair is drawn, in the widget's pixels.
    QPointF toPixel(const QPointF& value) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout;
    const Layout& layout() const;
    void relayout();

    QColor m_backdrop{Qt::white};
    QColor m_grid;
    QMargins m_margins{4, 4, 4, 4};
    QString m_name;
    QColor m_lineColour;
    double m_lineWidth = 2;
    QVector<QPointF> m_points;
    QVector<Marker> m_markers;
    Axis m_x;
    Axis m_y;
    mutable std::unique_ptr<Layout> m_layout;
};
