#pragma once

#include <QString>

// The two texts a dialog puts around the editor's selection.
struct Wrap {
    QString opening;
    QString closing;

    friend bool operator==(const Wrap &, const Wrap &) = default;
};
