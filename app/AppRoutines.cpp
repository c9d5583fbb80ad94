#include "app/App.h"

// Stub: filled in by the rename-engine work.
void App::showMessage(const QString &text)
{
    Q_UNUSED(text);
}

void App::initFields(const QString &mode)
{
    Q_UNUSED(mode);
    theFiles.clear();
    theFileNames.clear();
    theFilesNew.clear();
    cleanList = false;
}

QString App::incrDecrField(qint64 value, const QString &key, qint64 minimum, qint64 maximum) const
{
    Q_UNUSED(key);
    Q_UNUSED(minimum);
    Q_UNUSED(maximum);
    return QString::number(value);
}
