// Ombrix: the program entry.
#include <QApplication>
#include <QIcon>

#include "ui/frmMain.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ombrix"));
    QApplication::setApplicationVersion(QStringLiteral("1.14"));
    QApplication::setDesktopFileName(QStringLiteral("ombrix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/pictures/ombrix.svg")));
    // The window closes only through Quit, which ends the event loop itself.
    QApplication::setQuitOnLastWindowClosed(false);

    frmMain window;
    window.Form_Load();
    window.show();
    return app.exec();
}
