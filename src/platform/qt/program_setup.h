// What the program sets up once, right after its application object and before
// any widget. The widget tests call it too, so that they see what the program shows.
#pragma once
#include <QApplication>

// The font substitutions: the screens name "Arial", "Times" and "Courier" (and
// the "... New" forms), for which fontconfig may give another face (Nimbus Roman
// for "Times" on Debian) whose wider letters do not fit the screens' columns;
// they are mapped to the metric-compatible Liberation fonts. Then Qt's own texts
// (buttons of the standard boxes, the colour dialog) in Russian; without Qt's
// translations installed they stay English.
void SetUpProgram(QApplication& app);
