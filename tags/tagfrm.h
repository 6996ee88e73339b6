#pragma once

#include "platform/interaction.h"
#include "tags/tagvalue.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The tag definition dialog ("<Style>"): up to three rules; "OK" closes it with the
// style block. It has no Cancel; its close box gives nothing.
class TagFrm : public QDialog {
    Q_OBJECT
public:
    // browseStyle shows the style sheet dialog over the given window and returns the
    // style value it left.
    explicit TagFrm(std::function<QString(QWidget *over)> browseStyle, QWidget *parent = nullptr);

    TagState state() const;

    QList<QCheckBox *> Check1;
    QList<QLineEdit *> Text1;
    QList<QLineEdit *> Text2;
    QList<QPushButton *> Command1;
    QPushButton *Command2 = nullptr;

private:
    std::function<QString(QWidget *over)> m_browseStyle;
};

// Shows a fresh tag definition dialog modally over parent; the style block after "OK",
// nothing after the close box.
std::optional<QString> openTagDefinition(const Interaction &interaction, QWidget *parent,
                                         std::function<QString(QWidget *over)> browseStyle);
