#pragma once

#include "platform/interaction.h"

#include <QDialog>

#include <optional>
#include <type_traits>

// Every dialog that returns a value opens the same way: it runs modally, and on OK its
// state, read from its controls, is built into the result; closed any other way it gives
// nothing.
template <typename Dialog, typename Build>
auto resultOf(const Interaction &interaction, Dialog &dialog, Build build)
    -> std::optional<std::invoke_result_t<Build, decltype(dialog.state())>>
{
    if (interaction.runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return build(dialog.state());
}
