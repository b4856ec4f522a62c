#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

// The numbers of variants as a teacher types them, read alike by the command
// line and the windows: Qt Core only.

// A whole number of decimal digits only, from low to high.
std::optional<int> ReadNumber(QStringView text, int low, int high);
// A variant number, from MinVariant to MaxVariant.
std::optional<int> ReadVariant(QStringView text);
// "1-30", "3,7,12", or both ("1-5,9"): the variants in the order written.
std::optional<std::vector<int>> ReadVariants(QStringView text);
// What is said of a text of variants that ReadVariants does not take.
QString VariantsNotTakenText(const QString& text);
