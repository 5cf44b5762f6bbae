// The Webmaster Lists window.
#pragma once

class QWidget;

// Shows the window modally; owner is the main window, or nullptr after a
// qualifying game.
void ShowHighScoreWindow(QWidget* owner);
