/*
 * Looks up each kind of exercise in one constant table and draws a variant's items through the
 * function its row names. A request enters at VariantItems, which checks variant, count and level,
 * then calls the row's Draw; the adapters above the table pass that call to the drawing code of
 * their family and wrap the results as TItem. VariantExercises, VariantCodeExercises and
 * VariantTasks take the same path and unwrap the items to their own type. The names, levels and
 * instructions are read from the same rows, and nothing here changes the table, so calls may come
 * in any order.
 */
#include "exercises/kindtable.h"

#include "exercises/kinds/fromdecimal.h"
#include "exercises/kinds/groups.h"
#include "exercises/kinds/todecimal.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace radix {
namespace {

// A family's items as items of a variant.
template <typename TFamilyItem> std::vector<TItem> AsItems(std::vector<TFamilyItem> drawn)
{
    std::vector<TItem> items;
    items.reserve(drawn.size());
    // A task kind's type converts to TTask, and that to TItem.
    for (TFamilyItem& item : drawn)
        items.emplace_back(std::move(item));
    return items;
}

// Room is a template argument, so each conversion kind gets a plain function of its own whose
// address fits TKindRow::Draw. The kind goes unused because Room already fixes what is drawn.
template <const conversions::TConversionDraw& Room>
std::vector<TItem> ConversionItems(std::uint32_t stream, int variant, TExerciseKind /*kind*/,
                                   TExerciseLevel level, int count)
{
    return AsItems(conversions::DrawConversions(stream, variant, level, count, Room));
}

// One function serves both code rows, so here the kind must be passed on: stream and kind together
// tell Codes from FromCodes.
std::vector<TItem> CodeItems(std::uint32_t stream, int variant, TExerciseKind kind,
                             TExerciseLevel level, int count)
{
    return AsItems(DrawCodeExercises(stream, variant, kind, level, count));
}

// The task's type is deduced from what DrawTask returns: DrawUnknownDigitTask gives
// TUnknownDigitTask. The call inside decltype is never run. DrawTask must name a single function,
// since an overloaded name can't be deduced for an auto parameter.
template <auto DrawTask>
std::vector<TItem> TaskItems(std::uint32_t stream, int variant, TExerciseKind /*kind*/,
                             TExerciseLevel level, int count)
{
    using TKindTask = decltype(DrawTask(std::declval<TDraw&>(), level));
    return AsItems(tasks::DrawTasks<TKindTask>(stream, variant, level, count, DrawTask));
}

// The leading space matters: TaskInWords appends this straight after the instruction's full stop.
constexpr std::string_view CutSentence =
    " Дробную часть переводите без округления до указанного числа знаков.";

using enum TKindLevels;
using enum TKindFamily;

// Rows are filled by position, in the field order of TKindRow. Option, Name, Help, InWords and
// FractionNote share one type, so swapping two of them still compiles. Lookups stop at the first
// match, so Kind and Option must each be unique. The number before the adapter is the stream,
// which must differ within a family but need not follow row order: Roman has 13 and stands before
// Algorithm with 12. The Task rows take 1 to 13, while Conversion and Code count from 0
// separately.
const TKindRow Rows[] = {
    {TExerciseKind::FromDecimal, "from-decimal", "из десятичной", "из десятичной",
     "Переведите числа из десятичной системы счисления в указанную.", CutSentence, WholeAndFraction,
     Conversion, 0, ConversionItems<FromDecimalDraw>},
    {TExerciseKind::ToDecimal, "to-decimal", "в десятичную", "в десятичную",
     "Переведите числа в десятичную систему счисления.", CutSentence, WholeAndFraction, Conversion,
     1, ConversionItems<ToDecimalDraw>},
    {TExerciseKind::Groups, "groups", "между 2, 8 и 16", "между 2, 8 и 16",
     "Переведите числа из двоичной системы счисления в восьмеричную или шестнадцатеричную и "
     "обратно по группам из трёх или четырёх двоичных цифр.",
     "", WholeAndFraction, Conversion, 2, ConversionItems<GroupsDraw>},
    {TExerciseKind::Codes, "codes", "в код", "в прямой, обратный или дополнительный код",
     "Запишите целые числа в указанном коде в ячейке указанной разрядности.", "", Cells, Code, 0,
     CodeItems},
    {TExerciseKind::FromCodes, "from-codes", "из кода", "из кода в десятичную",
     "Найдите целые числа по их кодам в ячейке указанной разрядности. Ответ запишите в "
     "десятичной системе.",
     "", Cells, Code, 1, CodeItems},
    {TExerciseKind::Sum, "sum", "сумма и разность", "сумма и разность чисел в 2, 8 и 16",
     "Вычислите значения выражений с числами, записанными в разных системах счисления. Ответ "
     "запишите в десятичной системе.",
     "", WholeAndFraction, Task, 1, TaskItems<DrawSumTask>},
    {TExerciseKind::Compare, "compare", "наибольшее и наименьшее",
     "наибольшее или наименьшее из трёх",
     "Найдите наибольшее или наименьшее из трёх чисел, записанных в разных системах счисления, "
     "как спрашивает задача. Ответ запишите в десятичной системе.",
     "", WholeAndFraction, Task, 2, TaskItems<DrawCompareTask>},
    {TExerciseKind::Arithmetic, "arithmetic", "арифметика в столбик", "+, − и · в столбик",
     "Выполните действие в столбик в указанной системе счисления. Ответ запишите в той же "
     "системе.",
     "", Whole, Task, 3, TaskItems<DrawArithmeticTask>},
    {TExerciseKind::Between, "between", "числа между", "сколько целых между двумя числами",
     "Найдите, сколько целых чисел лежит между числами, записанными в разных системах "
     "счисления.",
     "", Whole, Task, 4, TaskItems<DrawBetweenTask>},
    {TExerciseKind::AnyBase, "any-base", "из любой в любую", "из любой системы в любую",
     "Переведите числа из одной системы счисления в другую.", CutSentence, WholeAndFraction, Task,
     5, TaskItems<DrawAnyBaseTask>},
    {TExerciseKind::CountDigits, "count-digits", "подсчёт цифр",
     "цифры в записи выражения со степенями",
     "Запишите значение выражения в указанной системе счисления и ответьте на вопрос о "
     "его записи.",
     "", Whole, Task, 6, TaskItems<DrawCountDigitsTask>},
    {TExerciseKind::Endings, "endings", "окончание записи", "основания по окончанию записи",
     "Найдите все основания систем счисления, в которых запись числа оканчивается на указанные "
     "цифры. Основания запишите в порядке возрастания через запятую.",
     "", Whole, Task, 7, TaskItems<DrawEndingsTask>},
    {TExerciseKind::UnknownDigit, "unknown-digit", "неизвестная цифра",
     "неизвестная цифра операндов и частное",
     "В ответе запишите частное в десятичной системе счисления.", "", Whole, Task, 8,
     TaskItems<DrawUnknownDigitTask>},
    {TExerciseKind::Roman, "roman", "римские числа", "римские числа в десятичные и обратно",
     "Переведите римские числа в десятичную систему, а десятичные запишите римскими цифрами; "
     "найдите суммы. Римские цифры пишутся латинскими буквами I, V, X, L, C, D, M.",
     "", Whole, Task, 13, TaskItems<DrawRomanTask>},
    {TExerciseKind::Algorithm, "algorithm", "алгоритм над записью",
     "число R, построенное по записи числа N",
     "По правилу из записи натурального числа N получается запись числа R в той же системе. "
     "Основание системы счисления указывать не нужно.",
     "", Whole, Task, 12, TaskItems<DrawAlgorithmTask>},
    {TExerciseKind::Ip, "ip", "адреса и маски", "адрес сети, байт маски, число адресов",
     "Адрес сети — поразрядная конъюнкция IP-адреса узла и маски.", "", Whole, Task, 11,
     TaskItems<DrawIpTask>},
    {TExerciseKind::Choice, "choice", "выбор ответа", "какое из четырёх чисел между двумя",
     "Выберите из четырёх чисел то, которое удовлетворяет неравенству, и запишите его номер.", "",
     Whole, Task, 9, TaskItems<DrawChoiceTask>},
    {TExerciseKind::Order, "order", "по возрастанию", "числа в порядке возрастания",
     "Расположите числа, записанные в разных системах счисления, в порядке возрастания и "
     "запишите их номера.",
     "", Whole, Task, 10, TaskItems<DrawOrderTask>},
};

// The items of a variant of one family, as their own type.
template <typename TFamilyItem>
std::vector<TFamilyItem> FamilyItems(TKindFamily family, int variant, TExerciseKind kind,
                                     TExerciseLevel level, int count)
{
    // Checked before anything is drawn, so a kind of the wrong family ends in invalid_argument
    // here and not in std::bad_variant_access from the std::get below. It also comes ahead of the
    // variant, count and level checks in VariantItems.
    if (KindRow(kind).Family != family)
        throw std::invalid_argument("a kind of another family");
    std::vector<TFamilyItem> items;
    // The returned vector lives until the loop ends, so its items can be moved out.
    for (TItem& item : VariantItems(variant, kind, level, count))
        items.push_back(std::get<TFamilyItem>(std::move(item)));
    return items;
}

} // namespace

std::span<const TKindRow> KindTable()
{
    return Rows;
}

// The reference points into the static table and stays valid for the whole run.
const TKindRow& KindRow(TExerciseKind kind)
{
    const auto row = std::ranges::find(Rows, kind, &TKindRow::Kind);
    if (row == std::end(Rows))
        throw std::invalid_argument("a kind without a row");
    return *row;
}

const TKindRow* KindRowOf(std::string_view option)
{
    // The match is exact, case included: "from-decimal" finds a row, "From-Decimal" gives nullptr.
    const auto row = std::ranges::find(Rows, option, &TKindRow::Option);
    return row == std::end(Rows) ? nullptr : &*row;
}

std::vector<TExerciseLevel> KindLevels(TExerciseKind kind)
{
    switch (KindRow(kind).Levels) {
    case TKindLevels::Whole:
        return {TExerciseLevel::Whole};
    case TKindLevels::WholeAndFraction:
        return {TExerciseLevel::Whole, TExerciseLevel::Fraction};
    case TKindLevels::Cells:
        return {TExerciseLevel::Bits8, TExerciseLevel::Bits16};
    }
    // Reached only by a value outside the enumerators. With no levels, KindHasLevel is false and
    // VariantItems refuses the kind.
    return {};
}

bool KindHasLevel(TExerciseKind kind, TExerciseLevel level)
{
    // Held in a local so that the iterator found and end() belong to the same vector.
    const std::vector<TExerciseLevel> levels = KindLevels(kind);
    return std::ranges::find(levels, level) != levels.end();
}

std::string KindName(TExerciseKind kind)
{
    return std::string(KindRow(kind).Name);
}

std::string LevelName(TExerciseLevel level)
{
    switch (level) {
    case TExerciseLevel::Whole:
        return "целые числа";
    case TExerciseLevel::Fraction:
        return "с дробной частью";
    case TExerciseLevel::Bits8:
        return "8 бит";
    case TExerciseLevel::Bits16:
        return "16 бит";
    }
    return "";
}

// The level isn't checked against the kind. The note is added at Fraction alone, and may be empty:
// FromDecimal gains a sentence there, while Sum reads the same at both its levels.
std::string TaskInWords(TExerciseKind kind, TExerciseLevel level)
{
    const TKindRow& row = KindRow(kind);
    return std::string(row.InWords) +
           std::string(level == TExerciseLevel::Fraction ? row.FractionNote : "");
}

std::vector<TItem> VariantItems(int variant, TExerciseKind kind, TExerciseLevel level, int count)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    if (count < MinExercisesPerVariant || count > MaxExercisesPerVariant)
        throw std::out_of_range("count of exercises out of range");
    // Codes at Fraction stops here, since its levels are Bits8 and Bits16. A kind without a row
    // throws from KindRow inside this call. Draw relies on these checks having passed.
    if (!KindHasLevel(kind, level))
        throw std::invalid_argument("a level the kind lacks");
    const TKindRow& row = KindRow(kind);
    // Stream and kind both go along because the adapters share one signature; for UnknownDigit the
    // stream is 8.
    return row.Draw(row.Stream, variant, kind, level, count);
}

std::vector<TExercise> VariantExercises(int variant, TExerciseKind kind, TExerciseLevel level,
                                        int count)
{
    // The type and the family must agree, here and in the two functions below: the family check is
    // what makes std::get<TExercise> fit each item.
    return FamilyItems<TExercise>(TKindFamily::Conversion, variant, kind, level, count);
}

std::vector<TCodeExercise> VariantCodeExercises(int variant, TExerciseKind kind,
                                                TExerciseLevel level, int count)
{
    return FamilyItems<TCodeExercise>(TKindFamily::Code, variant, kind, level, count);
}

std::vector<TTask> VariantTasks(int variant, TExerciseKind kind, TExerciseLevel level, int count)
{
    return FamilyItems<TTask>(TKindFamily::Task, variant, kind, level, count);
}

} // namespace radix
