#pragma once

#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The font dialog: a family and a size in points. The size keeps one decimal (10.5), which
// the toolkit's own font dialog would drop. A name or size is typed or picked from its
// list; "OK" is offered only while both make a font.
class FontChooser : public QDialog {
    Q_OBJECT
public:
    explicit FontChooser(const QFont &initial, QWidget *parent = nullptr);

    // The chosen family at the chosen size, the rest as the initial font; nullopt while
    // the fields make no font.
    std::optional<QFont> chosenFont() const;

    QLabel *nameLabel;
    QLineEdit *fontName;
    QListWidget *fontList;
    QLabel *sizeLabel;
    QLineEdit *sizeText;
    QListWidget *sizeList;
    QLabel *sample;
    QPushButton *okButton;
    QPushButton *cancelButton;

private:
    void nameTyped(const QString &text);
    void followFields();

    QFont m_initial;
};

// Shows the chooser through runModal; the chosen font, or nullopt when it was cancelled.
std::optional<QFont> chooseFont(const std::function<int(QDialog &)> &runModal, QWidget *parent, const QFont &initial);
