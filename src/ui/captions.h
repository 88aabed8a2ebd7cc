#pragma once

#include "base/language.h"
#include "ui/caption_table.h"

class QWidget;

namespace verbarium::ui {

// Puts the captions of `table` for `language` on `window` and its controls, found by
// objectName: the window's own name is its title; a menu or group box takes the text as
// its title; an action, button or label as its text; "List(i)" is entry i of the list
// List (made when missing). Rows whose control is missing are passed over. A language
// whose column is Keep changes nothing.
void ApplyCaptions(const CaptionTable& table, base::Language language, QWidget& window);

// The same with every row's designed text.
void ApplyDesignedCaptions(const CaptionTable& table, QWidget& window);

}  // namespace verbarium::ui
