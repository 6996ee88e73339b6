#pragma once

#include <QWidget>

class QLabel;

// The about box ("バージョン情報"): name, version, author and contact lines, the logo and
// an "OK" label that slides the box off towards the lower right and closes it. The logo
// can be dragged onto "OK", which then edges to the left.
class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QLabel *Label1;     // the title's shadow
    QLabel *lblTitle;   // "Velquin"
    QLabel *lblVersion; // "Ver. 4.5.2"
    QLabel *Label3;     // author line
    QLabel *Label4;     // contact line
    QLabel *Image1;     // the logo, 32 × 32
    QLabel *Label2;     // "OK"

    // The contact line's highlight: false as the window opens.
    bool highlighted() const { return m_highlighted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void slideAwayAndClose();
    void stepBack();
    void toggleContact();
    void logoDropped();
    void dragLogo();

    bool m_highlighted = false;
    double m_okLeftTwips = 0; // "OK" moves by single twips, finer than a pixel
};
