#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

// The image map editor without its window: the area lines, the whole source and the
// presses on the drawing area.

enum class DrawMode { None = 0, Rect = 1, Circle = 2, Poly = 3 };

// A finished shape as its area element writes it: stored (rounded) pixels in click order.
// Rect: the two corners. Circle: the centre and radius. Poly: every point, the first one
// again at the end.
struct MapArea {
    DrawMode shape = DrawMode::None;
    QList<QPoint> points;
    int radius = 0;

    friend bool operator==(const MapArea &, const MapArea &) = default;
};

// One area line: <area shape="rect" coords="x,y,x,y" href="link"> and CR LF. The link
// goes in as it comes, also empty.
QString areaLine(const MapArea &area, const QString &href);

// The circle's radius through the pointer, rounded to the nearest pixel.
int roundedRadius(QPoint centre, QPointF pointer);

// The boxes of the window as they stand, and the area lines of the finished shapes.
struct MapSource {
    QString imagePath;   // PathTxt
    QString mapName;     // MapName
    QString defaultLink; // DefaultTxt
    QString areaLines;   // AreaLines, in the order the shapes were finished
};

// The image element, the map element with the area lines, the default area (with its
// link and no line break, or nohref and CR LF) and "</map>". Texts go in as typed.
QString BuildMapSource(const MapSource &source);

// What the drawing area shows of a shape, unrounded where the pointer gave it: Rect the
// first corner and the opposite one; Circle the centre and radius; Poly a line through
// the points in order.
struct MapSketch {
    DrawMode shape = DrawMode::None;
    QList<QPointF> points;
    double radius = 0;

    friend bool operator==(const MapSketch &, const MapSketch &) = default;
};

// What one press did.
struct MapPress {
    // The shape finished by this press; the window then asks for its link.
    std::optional<MapArea> finished;
    // Drawn permanently when finished; otherwise the temporary lines to show now.
    MapSketch drawn;
};

// The presses and moves on the drawing area, from choosing a shape to finishing it.
class MapDrawing {
public:
    // A polygon's point limit, the closing point included.
    static constexpr int maxPolyPoints = 25;
    // A press nearer than this to the first point closes the polygon.
    static constexpr double closeDistance = 5;

    // AddRect, AddCircle, AddPoly: that shape is drawn by the next presses.
    void choose(DrawMode mode);
    DrawMode mode() const { return m_mode; }
    // A shape is chosen and not finished: the shape buttons stay disabled.
    bool shapeOpen() const { return m_mode != DrawMode::None; }
    // The first point is stored and the rubber band follows the pointer.
    bool started() const { return !m_points.isEmpty(); }

    MapPress press(QPointF pointer);
    // The temporary lines for the pointer at this position; no shape when none is started.
    MapSketch rubberBand(QPointF pointer) const;

private:
    MapSketch storedLine() const;

    DrawMode m_mode = DrawMode::None;
    QList<QPoint> m_points; // stored points of the started shape, in click order
};
