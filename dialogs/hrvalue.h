#pragma once

#include "dialogs/tagattributes.h"

#include <QString>
#include <QStringList>

// The items of the rule dialog's position list, in list order: left, center, right.
const QStringList &horizontalRuleAlignItems();

// What the horizontal rule dialog holds, control by control; the defaults are the dialog's
// state when it opens.
struct HorizontalRuleState {
    TickedText size{false, QStringLiteral("2")};    // Check1 + Text1
    TickedText width{false, QStringLiteral("100")}; // Check2 + Text2
    bool pixels = false;                            // Option1 "ピクセル値"; otherwise Option2 "割合"
    TickedText align{false, std::nullopt};          // Check4 + List1, which opens with no item chosen
    bool noshade = false;                           // Check3
};

// "<hr", then size="..", width=".." (with "%" inside the quotes unless in pixels), align=
// with the chosen item bare, and noshade, for the ticked rows in that order, then ">". A
// ticked position with no item chosen writes nothing. Texts go in as typed.
QString horizontalRuleTag(const HorizontalRuleState &state);
