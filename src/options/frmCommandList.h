// The Controls window.
#pragma once

class QWidget;

// Shows the window modally over the main window.
void ShowControlsWindow(QWidget* owner);
