#pragma once

#include <QList>
#include <QString>
#include <string>

// A conversion the working window can show: the number text as it was read,
// with the separator it was read with, and the bases it was converted to.
struct TConversionRecord
{
    QString NumberText;
    std::string DecimalSeparator;
    QList<int> Bases;
};
