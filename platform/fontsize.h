#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The sizes the font chooser offers, in points, as they are written.
const QStringList &fontSizeItems();

// A size typed into the font chooser: a positive number of points with at most one
// decimal ("10.5"; "10,5" reads the same); nullopt for anything else.
std::optional<double> typedPointSize(const QString &text);
