/*
 * Reads the system's decimal separator, counting code points rather than UTF-16 units.
 */
#include "regionalsettings.h"

#include <QLocale>

char32_t SystemDecimalSeparator()
{
    const QList<uint> characters = QLocale::system().decimalPoint().toUcs4();
    return characters.size() == 1 ? static_cast<char32_t>(characters.front()) : U'.';
}
