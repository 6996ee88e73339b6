/*
 * Turns the shapes drawn on the picture into HTML area lines and the whole image map source, and
 * runs the press-by-press steps that build each shape. MapDrawing holds the chosen mode and the
 * rounded points; press advances it and returns both the rounded MapArea for the source and the
 * unrounded sketch for the canvas. rubberBand shows the same state for a pointer position without
 * changing it. areaLine and BuildMapSource only join text, with no escaping.
 */
#include "wizards/mapvalue.h"

#include <QLineF>
#include <QStringList>

namespace {

// None gives an empty name, so such an area would be written as shape="".
QString shapeName(DrawMode shape)
{
    switch (shape) {
    case DrawMode::Rect:
        return QStringLiteral("rect");
    case DrawMode::Circle:
        return QStringLiteral("circle");
    case DrawMode::Poly:
        return QStringLiteral("polygon");
    case DrawMode::None:
        break;
    }
    return QString();
}

// qRound rounds halves away from zero: (10.5, 3.4) becomes (11, 3).
QPoint rounded(QPointF p)
{
    return QPoint(qRound(p.x()), qRound(p.y()));
}

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

QList<QPointF> unrounded(const QList<QPoint> &points)
{
    QList<QPointF> out;
    out.reserve(points.size());
    for (const QPoint &p : points)
        out << QPointF(p);
    return out;
}

} // namespace

// Rect (10,20),(50,60) gives coords="10,20,50,60"; a circle centred at (40,30) with radius 12
// gives coords="40,30,12".
QString areaLine(const MapArea &area, const QString &href)
{
    QStringList coords;
    for (const QPoint &p : area.points)
        coords << QString::number(p.x()) << QString::number(p.y());
    if (area.shape == DrawMode::Circle)
        coords << QString::number(area.radius);
    return QStringLiteral("<area shape=\"") + shapeName(area.shape) + QStringLiteral("\" coords=\"") +
           coords.join(QLatin1Char(',')) + QStringLiteral("\" href=\"") + href + QStringLiteral("\">\r\n");
}

// Centre (0,0) and pointer (3.2, 4.1) are 5.2 apart, which rounds to 5.
int roundedRadius(QPoint centre, QPointF pointer)
{
    return qRound(distance(QPointF(centre), pointer));
}

QString BuildMapSource(const MapSource &source)
{
    // Image path "a.gif" and map name "m" give <img src="a.gif" usemap="#m">, CR LF, <map
    // name="m">, CR LF, and then the area lines.
    QString text = QStringLiteral("<img src=\"") + source.imagePath + QStringLiteral("\" usemap=\"#") + source.mapName +
                   QStringLiteral("\">\r\n<map name=\"") + source.mapName + QStringLiteral("\">\r\n") +
                   source.areaLines;
    // With a link the default area has no CR LF, so "</map>" follows on the same line.
    if (source.defaultLink.isEmpty())
        text += QStringLiteral("<area shape=\"default\" nohref>\r\n");
    else
        text += QStringLiteral("<area shape=\"default\" href=\"") + source.defaultLink + QStringLiteral("\">");
    return text + QStringLiteral("</map>");
}

void MapDrawing::choose(DrawMode mode)
{
    // Switching shape mid-way drops the points already placed.
    m_mode = mode;
    m_points.clear();
}

MapSketch MapDrawing::storedLine() const
{
    return MapSketch{DrawMode::Poly, unrounded(m_points), 0};
}

MapPress MapDrawing::press(QPointF pointer)
{
    // A press before a shape is chosen, or after one has finished, returns an empty press, which
    // also clears the temporary lines.
    if (m_mode == DrawMode::None)
        return {};
    const QPoint stored = rounded(pointer);
    if (!started()) {
        m_points = {stored};
        // A rectangle or circle shows nothing until the pointer moves; a polygon shows its single
        // point at once.
        return m_mode == DrawMode::Poly ? MapPress{std::nullopt, storedLine()} : MapPress{};
    }

    const QPoint first = m_points.first();
    MapPress done;
    switch (m_mode) {
    case DrawMode::Rect:
        // The area uses the rounded corners, while the outline keeps the exact pointer so it
        // matches the last rubber band.
        done.finished = MapArea{DrawMode::Rect, {first, stored}, 0};
        done.drawn = MapSketch{DrawMode::Rect, {QPointF(first), pointer}, 0};
        break;
    case DrawMode::Circle:
        done.finished = MapArea{DrawMode::Circle, {first}, roundedRadius(first, pointer)};
        done.drawn = MapSketch{DrawMode::Circle, {QPointF(first)}, distance(QPointF(first), pointer)};
        break;
    case DrawMode::Poly: {
        // The last slot pair is kept for the closing point, so the press that would fill it
        // closes the polygon wherever it lands.
        const bool lastPoint = m_points.size() + 1 >= maxPolyPoints;
        // Each press 5 pixels or more from the first point adds a point; a nearer press closes the
        // polygon. With the first point at (100,100), a press at (103,103) is about 4.24 away and
        // closes it.
        if (!lastPoint && distance(QPointF(first), pointer) >= closeDistance) {
            // The returned line leaves out the point just added; the next move's rubber band
            // includes it.
            const MapSketch before = storedLine();
            m_points << stored;
            return MapPress{std::nullopt, before};
        }
        // The closing press's own position is discarded and the first point is repeated in its
        // place.
        m_points << first;
        done.finished = MapArea{DrawMode::Poly, m_points, 0};
        done.drawn = storedLine();
        break;
    }
    case DrawMode::None:
        break;
    }
    // Any finishing press resets the drawing, so presses do nothing until another shape is chosen.
    m_mode = DrawMode::None;
    m_points.clear();
    return done;
}

MapSketch MapDrawing::rubberBand(QPointF pointer) const
{
    if (!started())
        return {};
    const QPointF first(m_points.first());
    switch (m_mode) {
    case DrawMode::Rect:
        return MapSketch{DrawMode::Rect, {first, pointer}, 0};
    case DrawMode::Circle:
        return MapSketch{DrawMode::Circle, {first}, distance(first, pointer)};
    case DrawMode::Poly: {
        // The stored points followed by the pointer, so the last segment follows the mouse.
        MapSketch line = storedLine();
        line.points << pointer;
        return line;
    }
    case DrawMode::None:
        break;
    }
    return {};
}
