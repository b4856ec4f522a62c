/*
 * Reads the system's decimal point, counting code points rather than UTF-16 units.
 */
#include "core/regionalsettings.h"

#include <QLocale>

std::string SystemDecimalSeparator()
{
    const QString separator = QLocale::system().decimalPoint();
    return separator.toUcs4().size() == 1 ? separator.toStdString() : std::string(".");
}
