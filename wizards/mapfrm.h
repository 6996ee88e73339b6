#pragma once

#include "platform/commandwiring.h"
#include "platform/interaction.h"
#include "wizards/mapvalue.h"

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The drawing area: the picture at its natural size at the top left corner, the finished
// shapes over it in the colours they were drawn with, and the temporary lines on top.
class MapCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    void setPenColor(const QColor &color) { m_pen = color; }
    QColor penColor() const { return m_pen; }
    void keep(const MapSketch &shape);
    void showTemporary(const MapSketch &lines);

    struct Kept {
        MapSketch shape;
        QColor color;
    };
    const QList<Kept> &kept() const { return m_kept; }
    const MapSketch &temporary() const { return m_temporary; }

Q_SIGNALS:
    void pressed(QPointF at);
    void moved(QPointF at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    QColor m_pen = Qt::black;
    QList<Kept> m_kept;
    MapSketch m_temporary;
};

// The image map editor ("<map>"): the user shows a picture, draws rectangles, circles and
// polygons on it, gives each a link, and gets the image element with its map in the source
// box, which stays editable. "OK" closes it with that text; the close box and Esc give
// nothing. There is no default button, so Enter in a field does nothing.
class mapfrm : public QDialog {
    Q_OBJECT
public:
    mapfrm(const Interaction &interaction, ChoosePath choosePath, QWidget *parent = nullptr);

    // The source box's text, lines ending in CR LF.
    QString source() const;

    QLabel *Label1;
    QLineEdit *PathTxt;
    QPushButton *Command2; // "参照"
    QLabel *Label3;
    QLineEdit *MapName;
    QLabel *Label2;
    QLineEdit *DefaultTxt;
    QPushButton *OpenPic;
    QPushButton *AddRect;
    QPushButton *AddCircle;
    QPushButton *AddPoly;
    QPushButton *SetColor;
    QPushButton *NewSource;
    MapCanvas *Picture1;
    QPlainTextEdit *SouceTxt;
    QPushButton *Command1; // "OK"

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void placeControls();
    void BuildMapSource();
    void EnableShapeButtons(bool enabled);
    void startShape(DrawMode mode);
    void OpenPic_Click();
    void Command2_Click();
    void SetColor_Click();
    void Picture1_MouseDown(QPointF at);
    void Picture1_MouseMove(QPointF at);
    void stretch();

    const Interaction &m_interaction;
    ChoosePath m_choosePath;
    FileDialogState m_fileState;
    MapDrawing m_drawing;
    QString m_areaLines;
};

// The file filter of "画像の表示".
QString mapPictureFilter();

// Shows a fresh image map editor modally over parent; after "OK" the text of its source
// box, nothing after the close box or Esc. choosePath shows the link path chooser. The
// opener inserts the text with InsertFragment.
std::optional<QString> openImageMap(const Interaction &interaction, QWidget *parent, ChoosePath choosePath);
