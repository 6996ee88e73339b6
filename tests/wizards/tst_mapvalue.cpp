/*
 * Tests the image-map helpers: areaLine, which formats one area tag; roundedRadius;
 * BuildMapSource, which assembles the whole snippet; and the MapDrawing state machine, which turns
 * pointer presses into finished areas and temporary sketches. Data functions feed rows of MapArea
 * and MapSketch values through QTest columns, and each test function fetches a row and compares
 * the result of one call. The drawing tests replay presses in order on a fresh MapDrawing after
 * choose(), so what they check is the state carried from one press to the next. No application
 * object is created, since nothing here needs widgets.
 */
#include "wizards/mapvalue.h"

#include <QTest>

#include <cmath>

// Registering both types lets QTest store them in data columns and QFETCH them back; QCOMPARE on
// them also needs their equality operators.
Q_DECLARE_METATYPE(MapArea)
Q_DECLARE_METATYPE(MapSketch)

namespace {


// The corners are kept in the order given and the radius stays 0, as for polygons; nothing sorts
// the corners, so rows can check that click order survives.
MapArea rect(QPoint a, QPoint b)
{
    return MapArea{DrawMode::Rect, {a, b}, 0};
}

// A circle keeps only its centre as a point; the radius goes in the third field.
MapArea circle(QPoint centre, int radius)
{
    return MapArea{DrawMode::Circle, {centre}, radius};
}

MapArea polygon(const QList<QPoint> &points)
{
    return MapArea{DrawMode::Poly, points, 0};
}

} // namespace

class TestMapValue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void areaLines_data()
    {
        QTest::addColumn<MapArea>("area");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("line");

        QTest::newRow("rect") << rect({10, 20}, {110, 60}) << "a.htm"
                              << "<area shape=\"rect\" coords=\"10,20,110,60\" href=\"a.htm\">\r\n";
        // The reversed rectangle is written as clicked, 110,60 before 10,20, so areaLine does no
        // normalising.
        QTest::newRow("rect from bottom right keeps the click order")
            << rect({110, 60}, {10, 20}) << "a.htm"
            << "<area shape=\"rect\" coords=\"110,60,10,20\" href=\"a.htm\">\r\n";
        QTest::newRow("circle") << circle({200, 50}, 30) << "b.htm"
                                << "<area shape=\"circle\" coords=\"200,50,30\" href=\"b.htm\">\r\n";
        // The href "p q.htm" keeps its space because nothing is escaped, and the polygon's closing
        // point is written out again.
        QTest::newRow("polygon, first point at both ends")
            << polygon({{1, 2}, {30, 4}, {5, 60}, {1, 2}}) << "p q.htm"
            << "<area shape=\"polygon\" coords=\"1,2,30,4,5,60,1,2\" href=\"p q.htm\">\r\n";
        // A polygon closed on its second press still yields four numbers, its first point twice.
        QTest::newRow("polygon closed at once: four numbers")
            << polygon({{7, 8}, {7, 8}}) << "x"
            << "<area shape=\"polygon\" coords=\"7,8,7,8\" href=\"x\">\r\n";
        // 70000 and 33000 do not fit in 16 bits and must come out unchanged; an empty href is
        // still written as href="".
        QTest::newRow("cancelled link, beyond 16 bits")
            << rect({40000, 0}, {70000, 33000}) << ""
            << "<area shape=\"rect\" coords=\"40000,0,70000,33000\" href=\"\">\r\n";
    }
    void areaLines()
    {
        QFETCH(MapArea, area);
        QFETCH(QString, href);
        QFETCH(QString, line);
        // Comparing whole lines pins the attribute order, the quoting and the CRLF ending.
        QCOMPARE(areaLine(area, href), line);
    }

    void radiusIsRounded_data()
    {
        QTest::addColumn<QPoint>("centre");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<int>("radius");
        // The radius is the Euclidean distance rounded to the nearest integer: 3 and 4 give 5,
        // while 1 and 1 give 1.414, which rounds down to 1.
        QTest::newRow("3 right 4 down") << QPoint(100, 100) << QPointF(103, 104) << 5;
        QTest::newRow("1 right 1 down") << QPoint(100, 100) << QPointF(101, 101) << 1;
        QTest::newRow("up and left") << QPoint(10, 10) << QPointF(8, 8) << 3; // 2.83
        QTest::newRow("on the centre") << QPoint(5, 5) << QPointF(5, 5) << 0;
        // 2.4 rounds down to 2.
        QTest::newRow("fractional pointer") << QPoint(0, 0) << QPointF(0, 2.4) << 2;
        // 30000² + 40000² = 2,500,000,000, which is above the 32-bit int maximum of 2,147,483,647,
        // so the sum must not be formed in int for 50000 to come out.
        QTest::newRow("beyond 16 bits") << QPoint(0, 0) << QPointF(30000, 40000) << 50000;
    }
    void radiusIsRounded()
    {
        QFETCH(QPoint, centre);
        QFETCH(QPointF, pointer);
        QFETCH(int, radius);
        QCOMPARE(roundedRadius(centre, pointer), radius);
    }

    void buildMapSource_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("defaultLink");
        QTest::addColumn<QString>("areas");
        QTest::addColumn<QString>("source");

        // The areas are made by areaLine itself, each already ending in CRLF, so these rows test
        // only how BuildMapSource frames them.
        const QString areas = areaLine(rect({10, 20}, {110, 60}), "a.htm") + areaLine(circle({200, 50}, 30), "b.htm");
        // Without a default link the default area gets nohref and its own CRLF, and </map> stands
        // alone on the last line: six lines with two areas.
        QTest::newRow("six lines with nohref") << "img/top.gif"
                                               << "nav"
                                               << "" << areas
                                               << "<img src=\"img/top.gif\" usemap=\"#nav\">\r\n"
                                                  "<map name=\"nav\">\r\n"
                                                  "<area shape=\"rect\" coords=\"10,20,110,60\" href=\"a.htm\">\r\n"
                                                  "<area shape=\"circle\" coords=\"200,50,30\" href=\"b.htm\">\r\n"
                                                  "<area shape=\"default\" nohref>\r\n"
                                                  "</map>";
        // With a default link the closing tag follows the default area on the same line; in either
        // case the source ends without a line break.
        QTest::newRow("default link joins the closing tag")
            << "img/top.gif"
            << "nav"
            << "c.htm" << areas
            << "<img src=\"img/top.gif\" usemap=\"#nav\">\r\n"
               "<map name=\"nav\">\r\n"
               "<area shape=\"rect\" coords=\"10,20,110,60\" href=\"a.htm\">\r\n"
               "<area shape=\"circle\" coords=\"200,50,30\" href=\"b.htm\">\r\n"
               "<area shape=\"default\" href=\"c.htm\"></map>";
        QTest::newRow("all empty: four lines") << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "<img src=\"\" usemap=\"#\">\r\n"
                                                  "<map name=\"\">\r\n"
                                                  "<area shape=\"default\" nohref>\r\n"
                                                  "</map>";
        // Quotes and angle brackets in the path and name, and a lone space as the default link, go
        // in as typed, with no escaping or trimming.
        QTest::newRow("texts as typed") << " a\"b "
                                        << "<m>"
                                        << " "
                                        << ""
                                        << "<img src=\" a\"b \" usemap=\"#<m>\">\r\n"
                                           "<map name=\"<m>\">\r\n"
                                           "<area shape=\"default\" href=\" \"></map>";
    }
    void buildMapSource()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, defaultLink);
        QFETCH(QString, areas);
        QFETCH(QString, source);
        // The fields are passed in the order path, name, default link, areas.
        QCOMPARE(BuildMapSource(MapSource{path, name, defaultLink, areas}), source);
    }

    // Each press in turn; only the press at finishedAt finishes a shape, and the shape
    // stays open (buttons disabled) until then.
    void presses_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QPointF>>("presses");
        QTest::addColumn<int>("finishedAt");
        QTest::addColumn<MapArea>("area");

        // With no shape chosen, presses never finish and the drawing never opens; finishedAt -1
        // matches no index.
        QTest::newRow("no shape chosen") << int(DrawMode::None) << QList<QPointF>{{1, 1}, {50, 50}} << -1 << MapArea{};
        // After the rectangle finishes on the second press, the third press finds nothing chosen,
        // so finishing also clears the mode.
        QTest::newRow("rect, then a press with nothing chosen")
            << int(DrawMode::Rect) << QList<QPointF>{{10, 20}, {110, 60}, {5, 5}} << 1 << rect({10, 20}, {110, 60});
        QTest::newRow("rect bottom right to top left")
            << int(DrawMode::Rect) << QList<QPointF>{{110, 60}, {10, 20}} << 1 << rect({110, 60}, {10, 20});
        // Presses are rounded to the nearest pixel: 10.4 gives 10, 19.6 gives 20, -0.3 gives 0 and
        // 2.7 gives 3.
        QTest::newRow("rect stores rounded pixels")
            << int(DrawMode::Rect) << QList<QPointF>{{10.4, 19.6}, {-0.3, 2.7}} << 1 << rect({10, 20}, {0, 3});
        QTest::newRow("circle 3/4 gives 5")
            << int(DrawMode::Circle) << QList<QPointF>{{200, 50}, {203, 54}} << 1 << circle({200, 50}, 5);
        QTest::newRow("circle 1/1 gives 1")
            << int(DrawMode::Circle) << QList<QPointF>{{200, 50}, {201, 51}} << 1 << circle({200, 50}, 1);
        // (53,53) lies about 4.24 from the first point, within 5, so the second press closes the
        // polygon; the stored point is the first point itself, not the press.
        QTest::newRow("polygon closes at the second press")
            << int(DrawMode::Poly) << QList<QPointF>{{50, 50}, {53, 53}} << 1 << polygon({{50, 50}, {50, 50}});
        // (53,54) is exactly 5 away and is kept, so closing needs a distance strictly under 5;
        // (54.9,50) at 4.9 closes, and the stored polygon ends on (50,50). The fifth press, after
        // finishing, yields nothing.
        QTest::newRow("polygon: 5 away goes on, nearer closes")
            << int(DrawMode::Poly) << QList<QPointF>{{50, 50}, {53, 54}, {90, 50}, {54.9, 50}, {0, 0}} << 3
            << polygon({{50, 50}, {53, 54}, {90, 50}, {50, 50}});

        // 24 points alternate between y 100 and 150 at x steps of 10, and none lies within 5 of
        // the first, so only the count can close this polygon.
        QList<QPointF> far;
        QList<QPoint> kept;
        for (int i = 0; i < 24; ++i) {
            far << QPointF(10 * i, 100 + (i % 2) * 50);
            kept << QPoint(10 * i, 100 + (i % 2) * 50);
        }
        QList<QPointF> withLast = far;
        withLast << QPointF(500, 500);
        // The 25th press closes whatever its position: (500,500) is dropped and the first point is
        // appended instead, so a polygon holds at most 24 pressed points.
        QTest::newRow("the 25th press closes, far from the first point")
            << int(DrawMode::Poly) << withLast << 24 << polygon(kept + QList<QPoint>{kept.first()});
        QList<QPointF> nearLast = far;
        nearLast << QPointF(1, 101);
        // The same 25th press landing near the first point gives the same result.
        QTest::newRow("the 25th press on the first point")
            << int(DrawMode::Poly) << nearLast << 24 << polygon(kept + QList<QPoint>{kept.first()});
    }
    void presses()
    {
        QFETCH(int, mode);
        QFETCH(QList<QPointF>, presses);
        QFETCH(int, finishedAt);
        QFETCH(MapArea, area);

        MapDrawing drawing;
        drawing.choose(DrawMode(mode));
        for (int i = 0; i < presses.size(); ++i) {
            const MapPress press = drawing.press(presses[i]);
            if (i == finishedAt) {
                QVERIFY(press.finished.has_value());
                QCOMPARE(*press.finished, area);
            } else {
                QVERIFY2(!press.finished.has_value(), qPrintable(QString::number(i)));
            }
            // shapeOpen and started are both expected true from the first press up to, but not
            // including, the finishing press, and never with no mode chosen.
            const bool open = mode != int(DrawMode::None) && i < finishedAt;
            QCOMPARE(drawing.shapeOpen(), open);
            QCOMPARE(drawing.started(), open);
        }
    }

    // What is drawn: temporary lines on a move or a press that goes on, the finished shape
    // with the pointer's own position.
    void sketches_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QPointF>>("presses");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<MapSketch>("band");
        QTest::addColumn<MapSketch>("lastDrawn");

        QTest::newRow("nothing chosen") << int(DrawMode::None) << QList<QPointF>{{3, 3}} << QPointF(9, 9) << MapSketch{}
                                        << MapSketch{};
        // Choosing a mode alone starts nothing; the band stays empty until the first press.
        QTest::newRow("chosen, not started")
            << int(DrawMode::Rect) << QList<QPointF>{} << QPointF(9, 9) << MapSketch{} << MapSketch{};
        // The band keeps pointer coordinates unrounded, so 30.5 stays 30.5, and the first press
        // itself draws nothing.
        QTest::newRow("rect started") << int(DrawMode::Rect) << QList<QPointF>{{10, 20}} << QPointF(30.5, 40)
                                      << MapSketch{DrawMode::Rect, {{10, 20}, {30.5, 40}}, 0} << MapSketch{};
        // While a circle is being drawn its radius is the raw distance √2, not the rounded 1
        // stored when it finishes.
        QTest::newRow("circle started, unrounded radius")
            << int(DrawMode::Circle) << QList<QPointF>{{0, 0}} << QPointF(1, 1)
            << MapSketch{DrawMode::Circle, {{0, 0}}, std::sqrt(2.0)} << MapSketch{};
        // A press that continues a polygon draws only the points before it, here (0,0) and (40,0),
        // while the band shows every pressed point and then the pointer.
        QTest::newRow("polygon going on: the press shows the earlier points")
            << int(DrawMode::Poly) << QList<QPointF>{{0, 0}, {40, 0}, {40, 40}} << QPointF(7, 30)
            << MapSketch{DrawMode::Poly, {{0, 0}, {40, 0}, {40, 40}, {7, 30}}, 0}
            << MapSketch{DrawMode::Poly, {{0, 0}, {40, 0}}, 0};
        // The finishing press draws the shape with its unrounded press positions; after that the
        // band is empty wherever the pointer is.
        QTest::newRow("finished rect: nothing follows the pointer")
            << int(DrawMode::Rect) << QList<QPointF>{{10, 20}, {30.5, 40}} << QPointF(7, 7) << MapSketch{}
            << MapSketch{DrawMode::Rect, {{10, 20}, {30.5, 40}}, 0};
        QTest::newRow("finished circle") << int(DrawMode::Circle) << QList<QPointF>{{0, 0}, {1, 1}} << QPointF(7, 7)
                                         << MapSketch{} << MapSketch{DrawMode::Circle, {{0, 0}}, std::sqrt(2.0)};
        // The closing press (2,2) is not drawn; the outline returns to (0,0).
        QTest::newRow("closed polygon ends on its first point")
            << int(DrawMode::Poly) << QList<QPointF>{{0, 0}, {40, 0}, {2, 2}} << QPointF(7, 7) << MapSketch{}
            << MapSketch{DrawMode::Poly, {{0, 0}, {40, 0}, {0, 0}}, 0};
    }
    void sketches()
    {
        QFETCH(int, mode);
        QFETCH(QList<QPointF>, presses);
        QFETCH(QPointF, pointer);
        QFETCH(MapSketch, band);
        QFETCH(MapSketch, lastDrawn);

        MapDrawing drawing;
        drawing.choose(DrawMode(mode));
        MapSketch drawn;
        // Only the sketch from the last press is kept and compared.
        for (const QPointF &p : presses)
            drawn = drawing.press(p).drawn;
        QCOMPARE(drawn, lastDrawn);
        QCOMPARE(drawing.rubberBand(pointer), band);
    }
};

// QTEST_APPLESS_MAIN creates no QApplication, which these widget-free helpers do not need.
QTEST_APPLESS_MAIN(TestMapValue)
#include "tst_mapvalue.moc"
