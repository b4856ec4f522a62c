/*
 * Parses typed variant numbers strictly: one bad item refuses the whole text, and no partial list
 * is returned.
 */
#include "core/variantnumbers.h"

#include "exercises/kind.h"

#include <QList>
#include <algorithm>

std::optional<int> ReadNumber(QStringView text, int low, int high)
{
    // Checked first because toInt alone would also take a sign or surrounding spaces, as in "+5".
    if (text.isEmpty() ||
        !std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool read = false;
    const int number = text.toInt(&read);
    // A run of digits too long for an int leaves read false.
    if (!read || number < low || number > high)
        return std::nullopt;
    return number;
}

std::optional<int> ReadVariant(QStringView text)
{
    return ReadNumber(text, radix::MinVariant, radix::MaxVariant);
}

std::optional<std::vector<int>> ReadVariants(QStringView text)
{
    std::vector<int> variants;
    for (QStringView item : text.split(u',')) {
        // Only the first dash divides: "1-5-9" leaves "5-9" as the end, which is refused for its
        // dash.
        const qsizetype dash = item.indexOf(u'-');
        const std::optional<int> first = ReadVariant(dash < 0 ? item : item.left(dash));
        const std::optional<int> last = dash < 0 ? first : ReadVariant(item.mid(dash + 1));
        // Refuses "5-3" and the empty item in "3,,7"; repeats pass, so "1-3,2" gives 1, 2, 3, 2.
        if (!first || !last || *first > *last)
            return std::nullopt;
        for (int variant = *first; variant <= *last; ++variant)
            variants.push_back(variant);
    }
    return variants;
}

QString VariantsNotTakenText(const QString& text)
{
    return QStringLiteral("Номера вариантов «%1» не приняты: нужен промежуток или список номеров "
                          "от %2 до %3, как «1-30» или «3,7,12».")
        .arg(text)
        .arg(radix::MinVariant)
        .arg(radix::MaxVariant);
}
