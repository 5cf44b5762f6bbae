#include "ui/appsetup.h"

#include <QApplication>
#include <QIcon>

#include "debuglog/debuglog.h"

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Ombrix"));
    QApplication::setApplicationVersion(kProgramVersion);
    QApplication::setDesktopFileName(QStringLiteral("ombrix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/pictures/ombrix.svg")));
    QApplication::setQuitOnLastWindowClosed(false);
}
