/*
 * Builds and runs the image map editor window. The constructor creates the controls, places them
 * at fixed positions and wires the buttons and the canvas signals to handlers. A shape button
 * passes its mode to m_drawing and disables the shape buttons. Each canvas press goes through
 * m_drawing.press: an unfinished press updates the temporary lines, while a finishing press asks
 * for a link through m_choosePath, appends an area line to m_areaLines, regenerates the source
 * box, re-enables the buttons and keeps the outline on the canvas. openImageMap shows the window
 * modally and returns source() only after OK.
 */
#include "wizards/mapfrm.h"

#include "dialogs/dialogwidgets.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPolygonF>
#include <QPushButton>
#include <QTextBlock>

#include <tuple>

namespace {

constexpr int Margin = 8; // pixels
// RowStep is the top-to-top distance of the field rows, so 30 - 24 leaves a gap of 6 between rows.
constexpr int RowHeight = 24;
constexpr int RowStep = 30;
constexpr int Gap = 6;
constexpr int FieldWidth = 220;
constexpr int InitialWidth = 760;
constexpr int InitialHeight = 560;

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The buddy ties the caption to the box, and the accessible name lets a screen reader announce the
// box by its caption.
QLineEdit *captionedBox(QWidget *parent, const QString &name, QLabel *caption)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    caption->setBuddy(box);
    box->setAccessibleName(caption->text());
    return box;
}

// A Rect sketch needs two points and a Circle sketch one, because at() is used on them; an empty
// sketch (None) draws nothing, and that is how the temporary lines are cleared. A polygon looks
// closed only because its first point is repeated at the end.
void drawSketch(QPainter &painter, const MapSketch &sketch)
{
    switch (sketch.shape) {
    case DrawMode::Rect: {
        // Four sides from corner to corner, whichever way round they were clicked.
        const QPointF a = sketch.points.at(0);
        const QPointF b = sketch.points.at(1);
        painter.drawPolygon(QPolygonF{{a, QPointF(b.x(), a.y()), b, QPointF(a.x(), b.y())}});
        break;
    }
    case DrawMode::Circle:
        painter.drawEllipse(sketch.points.at(0), sketch.radius, sketch.radius);
        break;
    case DrawMode::Poly:
        painter.drawPolyline(QPolygonF(sketch.points));
        break;
    case DrawMode::None:
        break;
    }
}

QString badPictureText()
{
    return QStringLiteral(
        "無効なファイル名です\r\n(認識されるピクチャ ファイルには、ビットマップ ファイル (.BMP)、アイコン "
        "ファイル (.ICO)、run-length エンコード ファイル (.RLE)、メタファイル (.WMF)、拡張メタファイル "
        "(.EMF)、GIF ファイル、JPEG ファイル (.JPG) などがあります。)");
}

} // namespace

// Descriptions and their patterns are joined by '|'. The reader below decides the format from the
// content, so the filter only narrows the file list.
QString mapPictureFilter()
{
    return QStringLiteral("ピクチャファイル (*.bmp;*.ico;*.gif;*.jpg;*.rle;*.wmf)|*.bmp;*.ico;*.gif;*.jpg;*.rle;*.wmf|"
                          "すべてのファイル(*.*)|*.*");
}

MapCanvas::MapCanvas(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true); // the rubber band follows the pointer without a button held
    // paintEvent fills the whole rectangle itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapCanvas::setPicture(const QImage &picture)
{
    // The canvas is not resized here; its size comes from stretch, so a picture larger than the
    // canvas is cut off at the right and bottom.
    m_picture = picture;
    update();
}

void MapCanvas::keep(const MapSketch &shape)
{
    // Stores the pen colour in effect now, so a later colour change affects only shapes finished
    // afterwards.
    m_kept << Kept{shape, m_pen};
    update();
}

void MapCanvas::showTemporary(const MapSketch &lines)
{
    // A move with no shape started yields an empty sketch every time, and this check skips the
    // repaint for it.
    if (lines == m_temporary)
        return;
    m_temporary = lines;
    update();
}

void MapCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Needed because the widget is marked opaque and nothing else erases the old frame.
    painter.fillRect(rect(), palette().window());
    // One logical pixel per picture pixel, whatever the screen's scale.
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(m_picture.size())), m_picture);
    // Outlines only, so the picture stays visible inside the shapes.
    painter.setBrush(Qt::NoBrush);
    for (const Kept &shape : m_kept) {
        painter.setPen(shape.color);
        drawSketch(painter, shape.shape);
    }
    // The shape in progress uses the current pen colour.
    painter.setPen(m_pen);
    drawSketch(painter, m_temporary);
}

void MapCanvas::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->position()); // any button draws
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking makes this fire on every pointer move, not only while a button is held.
    emit moved(event->position());
}

mapfrm::mapfrm(const Interaction &interaction, ChoosePath choosePath, QWidget *parent)
    : QDialog(parent)
    , m_interaction(interaction)
    , m_choosePath(std::move(choosePath))
{
    setObjectName(QStringLiteral("mapfrm"));
    setWindowTitle(QStringLiteral("<map>"));
    // The controls must exist before placeControls reads their size hints, and stretch sizes the
    // source box and canvas from the positions placeControls sets.
    buildControls();
    placeControls();
    resize(InitialWidth, InitialHeight);

    // Reading order: the picture path with its browse button, the names, the source, the buttons.
    tabOrder({PathTxt, Command2, MapName, DefaultTxt, SouceTxt, OpenPic});

    connect(Command2, &QPushButton::clicked, this, &mapfrm::Command2_Click);
    connect(OpenPic, &QPushButton::clicked, this, &mapfrm::OpenPic_Click);
    connect(AddRect, &QPushButton::clicked, this, [this] { startShape(DrawMode::Rect); });
    connect(AddCircle, &QPushButton::clicked, this, [this] { startShape(DrawMode::Circle); });
    connect(AddPoly, &QPushButton::clicked, this, [this] { startShape(DrawMode::Poly); });
    connect(SetColor, &QPushButton::clicked, this, &mapfrm::SetColor_Click);
    connect(NewSource, &QPushButton::clicked, this, &mapfrm::BuildMapSource);
    // Only OK accepts; openImageMap treats any other way of closing as giving nothing.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Picture1, &MapCanvas::pressed, this, &mapfrm::Picture1_MouseDown);
    connect(Picture1, &MapCanvas::moved, this, &mapfrm::Picture1_MouseMove);
}

// The named fields, the buttons (none of them a default button), the drawing area and
// the source box.
void mapfrm::buildControls()
{
    Label1 = caption(this, QStringLiteral("Label1"), QStringLiteral("画像パス"));
    PathTxt = captionedBox(this, QStringLiteral("PathTxt"), Label1);
    Label3 = caption(this, QStringLiteral("Label3"), QStringLiteral("マップの名前"));
    MapName = captionedBox(this, QStringLiteral("MapName"), Label3);
    Label2 = caption(this, QStringLiteral("Label2"), QStringLiteral("指定区域外のリンク先"));
    DefaultTxt = captionedBox(this, QStringLiteral("DefaultTxt"), Label2);

    // Pointers to the member slots let one loop create, name and configure every button the same
    // way.
    const QList<std::tuple<QPushButton **, QString, QString>> buttons = {
        {&Command2, QStringLiteral("Command2"), QStringLiteral("参照")},
        {&OpenPic, QStringLiteral("OpenPic"), QStringLiteral("画像の表示")},
        {&AddRect, QStringLiteral("AddRect"), QStringLiteral("長方形")},
        {&AddCircle, QStringLiteral("AddCircle"), QStringLiteral("円")},
        {&AddPoly, QStringLiteral("AddPoly"), QStringLiteral("多角形")},
        {&SetColor, QStringLiteral("SetColor"), QStringLiteral("線の色の設定")},
        {&NewSource, QStringLiteral("NewSource"), QStringLiteral("ソースの更新")},
        {&Command1, QStringLiteral("Command1"), QStringLiteral("OK")}};
    for (const auto &[member, name, text] : buttons) {
        *member = new QPushButton(text, this);
        (*member)->setObjectName(name);
        (*member)->setAutoDefault(false); // no default button: Enter in a field presses nothing
    }

    Picture1 = new MapCanvas(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    SouceTxt = new QPlainTextEdit(this);
    SouceTxt->setObjectName(QStringLiteral("SouceTxt"));
    SouceTxt->setAccessibleName(QStringLiteral("マップのソース"));
    // Tab moves on; a tab typed here would end up in the inserted HTML.
    SouceTxt->setTabChangesFocus(true);
    SouceTxt->setLineWrapMode(QPlainTextEdit::NoWrap);
    SouceTxt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SouceTxt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Fixed places; only the source box and the drawing area follow the window's size.
void mapfrm::placeControls()
{
    // The widest caption sets where every field starts, so the three fields line up.
    int labelWidth = 0;
    for (const QLabel *label : {Label1, Label3, Label2})
        labelWidth = std::max(labelWidth, label->sizeHint().width());
    const int fieldLeft = Margin + labelWidth + Gap;
    const QList<QPair<QLabel *, QLineEdit *>> rows = {{Label1, PathTxt}, {Label3, MapName}, {Label2, DefaultTxt}};
    for (int i = 0; i < rows.size(); ++i) {
        const int top = Margin + i * RowStep;
        rows[i].first->setGeometry(Margin, top, labelWidth, RowHeight);
        rows[i].second->setGeometry(fieldLeft, top, FieldWidth, RowHeight);
    }
    const int browseLeft = fieldLeft + FieldWidth + Gap;
    const int browseWidth = std::max(Command2->sizeHint().width(), 60);
    Command2->setGeometry(browseLeft, Margin, browseWidth, RowHeight);
    SouceTxt->move(browseLeft + browseWidth + 2 * Gap, Margin);
    // 2 * 30 + 24 = 84 pixels, so the box runs from y 8 to 92, level with the bottom of the third
    // field row (8 + 60 + 24).
    SouceTxt->setFixedHeight(2 * RowStep + RowHeight);

    int left = Margin;
    // 8 + 90 = 98; the buttons are 28 high, and the canvas starts at 98 + 30 + 6 = 134.
    const int buttonsTop = Margin + 3 * RowStep;
    for (QPushButton *button : {OpenPic, AddRect, AddCircle, AddPoly, SetColor, NewSource, Command1}) {
        const int width = button->sizeHint().width();
        button->setGeometry(left, buttonsTop, width, RowHeight + 4);
        left += width + Gap;
    }
    Picture1->move(Margin, buttonsTop + RowStep + Gap);
}

QString mapfrm::source() const
{
    QStringList lines;
    // Joins the text block by block with CR LF and adds none after the last line, so the text ends
    // with "</map>" as BuildMapSource wrote it.
    for (QTextBlock block = SouceTxt->document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(QStringLiteral("\r\n"));
}

void mapfrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    stretch();
}

void mapfrm::stretch()
{
    const QSize inner = size();
    // Both widgets reach the right edge of the window; only the canvas also reaches the bottom.
    // The clamp to 0 covers a window narrower or shorter than a widget's offset.
    SouceTxt->resize(std::max(0, inner.width() - SouceTxt->x()), SouceTxt->height());
    Picture1->resize(std::max(0, inner.width() - Picture1->x()), std::max(0, inner.height() - Picture1->y()));
}

void mapfrm::BuildMapSource()
{
    // The "::" picks the free function in mapvalue, which this member of the same name would
    // otherwise hide.
    const QString text = ::BuildMapSource(MapSource{PathTxt->text(), MapName->text(), DefaultTxt->text(), m_areaLines});
    // The box holds lines; source() gives them back with CR LF.
    SouceTxt->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void mapfrm::EnableShapeButtons(bool enabled)
{
    for (QPushButton *button : {AddRect, AddCircle, AddPoly})
        button->setEnabled(enabled);
}

void mapfrm::startShape(DrawMode mode)
{
    // choose drops any points already started, and the shape buttons stay disabled until a press
    // finishes the shape.
    m_drawing.choose(mode);
    EnableShapeButtons(false);
}

void mapfrm::OpenPic_Click()
{
    const std::optional<QString> path =
        m_interaction.fileDialog(this, FileDialogRequest{FileDialogMode::Open, mapPictureFilter()}, m_fileState);
    if (!path)
        return;
    QImageReader reader(*path);
    reader.setDecideFormatFromContent(true);
    // A failed read (not a picture, damaged, beyond the reader's allocation limit) gives a
    // null image and leaves the picture shown before.
    const QImage picture = reader.read();
    if (picture.isNull()) {
        m_interaction.message(this, MessageRequest{QStringLiteral("Fale-Open"), badPictureText()});
        return;
    }
    Picture1->setPicture(picture);
}

void mapfrm::Command2_Click()
{
    PathTxt->setText(m_choosePath(this));
}

void mapfrm::SetColor_Click()
{
    // A cancelled dialog gives no colour and leaves the pen unchanged.
    if (const std::optional<QColor> color = m_interaction.colorDialog(this, Picture1->penColor()))
        Picture1->setPenColor(*color);
}

void mapfrm::Picture1_MouseDown(QPointF at)
{
    const MapPress press = m_drawing.press(at);
    // The temporary lines are cleared before the prompts below, so the rubber band does not linger
    // over the modal dialogs.
    Picture1->showTemporary(press.finished ? MapSketch{} : press.drawn);
    if (!press.finished)
        return;
    m_interaction.message(this,
                          MessageRequest{QStringLiteral("Velquin"), QStringLiteral("ファイルのパスを指定して下さい")});
    // The area line is added before BuildMapSource so the new shape appears in the regenerated
    // source; the returned path goes in as the link as it comes.
    m_areaLines += areaLine(*press.finished, m_choosePath(this));
    BuildMapSource();
    EnableShapeButtons(true);
    // The permanent outline is drawn only after the link has been chosen.
    Picture1->keep(press.drawn);
}

void mapfrm::Picture1_MouseMove(QPointF at)
{
    // With nothing started this clears the temporary lines.
    Picture1->showTemporary(m_drawing.rubberBand(at));
}

std::optional<QString> openImageMap(const Interaction &interaction, QWidget *parent, ChoosePath choosePath)
{
    // The dialog lives on the stack, so source() must be read before this function returns.
    mapfrm dialog(interaction, std::move(choosePath), parent);
    if (interaction.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.source();
}
