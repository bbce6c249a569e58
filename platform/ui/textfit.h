#pragma once
// How tall a text pane must be to show all the text it holds.

namespace ui {

class RichTextBox;

// The height, in twips, that shows every line of the box's text at its
// present width with no scroll bar: its text's height and its frame.
double fittingHeight(const RichTextBox &box);

} // namespace ui
