#pragma once

class QWidget;

// Whether a label's or button's caption, or a field's text, is drawn whole
// in the room the control gives it, in the control's own font. Measured by
// the ink the text draws, not by its advance: a full-width bracket advances
// further than it draws.
bool TextFits(const QWidget& control);

// Whether every label, button and field on the window passes TextFits.
bool AllTextsFit(const QWidget& window);
