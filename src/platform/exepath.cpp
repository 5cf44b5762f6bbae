#include "platform/exepath.h"

#include <QFileInfo>

QString ExecutableDir()
{
    // Linux names the running executable in /proc; the link resolves to
    // the file itself wherever the program was started from.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).absolutePath();
}
