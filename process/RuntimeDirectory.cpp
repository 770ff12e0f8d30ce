/*
 * On Unix other than macOS, an empty or unset XDG_RUNTIME_DIR becomes runtime- plus the effective
 * user's login name under the temporary path, or the numeric id where getpwuid finds no entry.
 */
#include "process/RuntimeDirectory.h"

#include <QDir>
#include <QFile>
#include <QString>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <pwd.h>
#include <unistd.h>
#endif

void NameRuntimeDirectoryIfUnset()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    const QString name = user ? QFile::decodeName(user->pw_name) : QString::number(geteuid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + name));
#endif
}
