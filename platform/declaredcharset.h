#pragma once

#include "platform/textencoding.h"

#include <QByteArrayView>

#include <optional>

// How far into a file a page's own declaration of its encoding is looked for.
inline constexpr qsizetype declarationWindow = 1024;

// The encoding a label names, as browsers map labels (case and surrounding white space
// do not count); nothing for a label not known.
std::optional<TextEncoding> encodingOfLabel(QByteArrayView label);

// The encoding a page names for itself within its first declarationWindow bytes: an
// XML declaration's encoding at the very start, a <meta charset=...>, or a
// <meta http-equiv="Content-Type" content="...; charset=...">, the first that names a
// known label. Commented-out tags do not count. Only ASCII-compatible bytes are read.
std::optional<TextEncoding> declaredEncoding(QByteArrayView bytes);
