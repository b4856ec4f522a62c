/*
 * Decides which options may stand together and turns the parsed options into an exercise choice or
 * a Russian usage error. A table gives each option the set of modes that take it; the refusals,
 * the option list of a mode and the practice texts are derived from that table, so a changed entry
 * changes them together. A second list holds pointers to the options themselves and fixes the
 * order in which they enter the help and are checked. The error functions return a text and print
 * nothing, and for those that may find nothing wrong an empty text means no error. The kind table
 * of the exercises supplies the kinds' names, help and levels.
 */
#include "commandline/options.h"

#include "exercises/kindtable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

namespace commandline {

namespace {

// The length is passed on because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "a, b и c".
QString ListedWithAnd(QStringList items)
{
    // The list must hold at least one item, since takeLast on an empty list is invalid. One item
    // is returned alone: {a} gives "a", {a, b, c} gives "a, b и c".
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
}

// The modes each option goes with, by its long name, in the order of the help.
enum : unsigned
{
    // One bit for each mode, shifted by the mode's position in TMode: Numbers is 1, Worksheet 2,
    // Practice 4, Memory 8, ClassSet 16, Mark 32. The entry of "bits" is thus 2 | 4 | 8 = 14.
    InNumbers = 1u << static_cast<int>(TMode::Numbers),
    InWorksheet = 1u << static_cast<int>(TMode::Worksheet),
    InPractice = 1u << static_cast<int>(TMode::Practice),
    InMemory = 1u << static_cast<int>(TMode::Memory),
    InClassSet = 1u << static_cast<int>(TMode::ClassSet),
    InMark = 1u << static_cast<int>(TMode::Mark),
};
struct TOptionModes
{
    // Must equal the last name of the option in TOptions, which is the one ModesOf compares.
    const char* Name;
    unsigned Modes;
};
// An option added to TOptions needs an entry here and a pointer in AllOptions. Without the entry
// its mask is 0, so the modes other than Numbers refuse it, while Numbers finds no mode to name
// for it and reports nothing.
constexpr TOptionModes OptionModes[] = {
    {"help", InNumbers | InWorksheet | InMemory},
    {"version", InNumbers | InWorksheet | InMemory},
    {"base", InNumbers},
    {"steps", InNumbers | InWorksheet | InMemory},
    {"worksheet", InWorksheet},
    {"variant", InWorksheet | InPractice},
    {"variants", InWorksheet},
    {"count", InWorksheet},
    {"kind", InWorksheet | InPractice},
    {"fractions", InWorksheet | InPractice},
    {"plan", InWorksheet},
    {"plan-file", InWorksheet | InPractice},
    {"title", InWorksheet},
    {"marks", InWorksheet},
    {"answers", InWorksheet},
    {"pdf", InWorksheet},
    {"duplex", InWorksheet},
    {"odt", InWorksheet},
    {"moodle", InWorksheet},
    {"practice", InPractice},
    {"class-set", InClassSet},
    {"exact", InNumbers},
    {"memory", InMemory},
    {"bits", InWorksheet | InPractice | InMemory},
    {"float", InMemory},
    {"double", InMemory},
    {"mark", InMark},
    {"csv", InMark},
    {"ods", InMark},
};

unsigned ModesOf(const QCommandLineOption& option)
{
    // The last name is the long one: Help is declared as "h", "help", and an option with a single
    // name has only that.
    for (const TOptionModes& modes : OptionModes)
        if (option.names().last() == QLatin1String(modes.Name))
            return modes.Modes;
    // An empty mask: Takes then answers false for whatever mode is asked.
    return 0;
}

bool Takes(TMode mode, unsigned modes)
{
    // With the mask 14 of "bits", Memory tests 14 & 8 and is taken, Mark tests 14 & 32 and is not.
    return (modes & (1u << static_cast<int>(mode))) != 0;
}

// The option that chooses the mode, without its dashes.
QString ModeOptionName(TMode mode)
{
    switch (mode) {
    case TMode::Numbers:
        return {};
    case TMode::Worksheet:
        return QStringLiteral("worksheet");
    case TMode::Practice:
        return QStringLiteral("practice");
    case TMode::Memory:
        return QStringLiteral("memory");
    case TMode::ClassSet:
        return QStringLiteral("class-set");
    case TMode::Mark:
        return QStringLiteral("mark");
    }
    // Reached only by a value that is none of the enumerators; the switch has no default, so
    // compilers can warn when a new mode is left out.
    return {};
}

// "--variant, --kind, --fractions и --bits": what the practice window takes
// beside --practice.
QString PracticeOptionsText()
{
    // The names are wrapped in QLatin1String so that the characters are compared, not the
    // pointers. The option that opens the window is left out, as the sentences around the list
    // name it already.
    QStringList names;
    for (const TOptionModes& modes : OptionModes)
        if (Takes(TMode::Practice, modes.Modes) &&
            QLatin1String(modes.Name) != QLatin1String("practice"))
            names << QStringLiteral("--") + QLatin1String(modes.Name);
    return ListedWithAnd(names);
}

// Every option the program has, for counting how often each is given.
QList<const QCommandLineOption*> AllOptions(const TOptions& options)
{
    // The pointers lead into the caller's TOptions, which must outlive the list. Where several
    // options are wrong, the one earlier in this list is reported.
    return {
        &options.Help,     &options.Version,  &options.Base,   &options.Steps,  &options.Worksheet,
        &options.Variant,  &options.Variants, &options.Count,  &options.Kind,   &options.Fractions,
        &options.Plan,     &options.PlanFile, &options.Title,  &options.Marks,  &options.Answers,
        &options.Pdf,      &options.Duplex,   &options.Odt,    &options.Moodle, &options.Practice,
        &options.ClassSet, &options.Exact,    &options.Memory, &options.Bits,   &options.Float,
        &options.Double,   &options.Mark,     &options.Csv,    &options.Ods};
}

} // namespace

// Runs whenever a TOptions is constructed, as the description of its Kind option. The text is
// built in one pass over the kind table, and the kinds that have a level with fractions are
// collected on the way for the closing words.
QString KindHelpText()
{
    QString text = QStringLiteral("вид упражнений: ");
    QStringList withFractions;
    bool first = true;
    bool tasks = false;
    for (const radix::TKindRow& row : radix::KindTable()) {
        // The first task row opens the tasks' heading in place of a comma; later ones get the
        // comma. Rows of the Task family must therefore stand together at the end of the table, or
        // another kind would be listed under that heading.
        if (row.Family == radix::TKindFamily::Task && !tasks) {
            text += QStringLiteral("; задачи: ");
            tasks = true;
        } else if (!first) {
            text += QStringLiteral(", ");
        }
        text += Text(row.Option) + QStringLiteral(" — ") + Text(row.Help);
        // The first row is announced as the default, so it has to be the kind that TExerciseChoice
        // starts with, FromDecimal.
        if (first)
            text += QStringLiteral(" (так без параметра)");
        first = false;
        if (row.Levels == radix::TKindLevels::WholeAndFraction)
            withFractions << Text(row.Option);
    }
    // ListedWithAnd needs an item, so at least one row of the table must have the WholeAndFraction
    // levels.
    return text + QStringLiteral("; с дробной частью только ") + ListedWithAnd(withFractions);
}

QString PracticeHelpText()
{
    return QStringLiteral("открыть окно тренировки; с ним пишутся только %1, которые выбирают "
                          "вариант")
        .arg(PracticeOptionsText());
}

QString PracticeRefusalText()
{
    return QStringLiteral("Параметр «--practice» открывает окно тренировки; с ним пишутся "
                          "только %1.")
        .arg(PracticeOptionsText());
}

QString ClassSetRefusalText()
{
    return QStringLiteral("Параметр «--class-set» открывает окно «Контрольная»; других "
                          "параметров с ним не пишется.");
}

QList<const QCommandLineOption*> ModeOptions(const TOptions& options, TMode mode)
{
    QList<const QCommandLineOption*> taken;
    for (const QCommandLineOption* option : AllOptions(options))
        if (Takes(mode, ModesOf(*option)))
            taken << option;
    return taken;
}

QString ModeRefusalText(const QCommandLineParser& parser, const TOptions& options, TMode mode)
{
    // Only options really given count; one that the mode does not take but that is absent is no
    // error.
    const auto refused = [&](const QCommandLineOption* option) {
        return parser.isSet(*option) && !Takes(mode, ModesOf(*option));
    };
    const QList<const QCommandLineOption*> all = AllOptions(options);
    switch (mode) {
    case TMode::Practice:
        // The window's refusal lists what it does take, so which option was refused does not
        // matter and any one is enough.
        return std::ranges::any_of(all, refused) ? PracticeRefusalText() : QString();
    case TMode::ClassSet:
        return std::ranges::any_of(all, refused) ? ClassSetRefusalText() : QString();
    case TMode::Worksheet:
    case TMode::Memory:
    case TMode::Mark:
        // The first refused option is named by its long name, even if it was typed short: -b with
        // --worksheet is reported as --base.
        for (const QCommandLineOption* option : all)
            if (refused(option))
                return QStringLiteral("Параметр «--%1» не действует вместе с --%2.")
                    .arg(option->names().last(), ModeOptionName(mode));
        return {};
    case TMode::Numbers:
        // An option of --memory is named first, then one of --worksheet, then of --mark.
        for (const TMode other : {TMode::Memory, TMode::Worksheet, TMode::Mark})
            for (const QCommandLineOption* option : all)
                if (refused(option) && Takes(other, ModesOf(*option)))
                    return QStringLiteral("Параметр «--%1» действует только вместе с --%2.")
                        .arg(option->names().front(), ModeOptionName(other));
        // An option may belong to several modes, and the order of the passes picks the one named:
        // --bits goes with --memory and --worksheet, and is reported with --memory. Only
        // --practice and --class-set get here unreported, since none of the three modes takes
        // them.
        return {};
    }
    return {};
}

QList<const QCommandLineOption*> CellOptions(const TOptions& options)
{
    return {&options.Bits, &options.Float, &options.Double};
}

std::optional<radix::TExerciseKind> ReadKind(const QString& text)
{
    const radix::TKindRow* row = radix::KindRowOf(text.toStdString());
    // An unknown name finds no row; the caller turns the empty result into its usage error.
    if (!row)
        return std::nullopt;
    return row->Kind;
}

QString VariantNotTakenText(const QString& variant)
{
    return QStringLiteral("Номер варианта «%1» не принят: нужно целое число от %2 до %3.")
        .arg(variant)
        .arg(radix::MinVariant)
        .arg(radix::MaxVariant);
}

namespace {

// The usage error of a --kind name not taken, naming every kind there is.
QString KindNotTakenText(const QString& kind)
{
    QStringList names;
    for (const radix::TKindRow& row : radix::KindTable())
        names << Text(row.Option);
    const QString last = names.takeLast();
    // The three texts go into a single arg call, which fills the places in one pass, so a "%2"
    // typed as the kind is shown as typed and not replaced.
    return QStringLiteral("Вид упражнений «%1» не принят: нужно %2 или %3.")
        .arg(kind, names.join(QStringLiteral(", ")), last);
}

// The level that --fractions or --bits chooses for the kind; the usage
// error's text where the kind has no such level.
QString ReadLevel(const QCommandLineParser& parser, const TOptions& options,
                  TExerciseChoice& choice)
{
    // Reads choice.Kind, so the kind must be settled before this is called. It decides which of
    // the two options applies: --fractions for kinds of numbers, --bits for kinds with cells.
    const radix::TKindLevels levels = radix::KindRow(choice.Kind).Levels;
    if (levels != radix::TKindLevels::Cells) {
        if (parser.isSet(options.Bits))
            return QStringLiteral("Параметр «--bits» действует с --worksheet и --practice только "
                                  "вместе с --kind codes или from-codes.");
        if (parser.isSet(options.Fractions) && levels == radix::TKindLevels::Whole)
            return QStringLiteral("У вида упражнений «%1» нет уровня с дробной частью.")
                .arg(parser.value(options.Kind));
        // Fraction is reached only by a kind that has it, as a kind with the Whole level alone was
        // refused above.
        choice.Level = parser.isSet(options.Fractions) ? radix::TExerciseLevel::Fraction
                                                       : radix::TExerciseLevel::Whole;
        return {};
    }
    if (parser.isSet(options.Fractions))
        return QStringLiteral("Параметр «--fractions» не действует вместе с --kind %1.")
            .arg(parser.value(options.Kind));
    // Eight bits unless --bits says otherwise.
    choice.Level = radix::TExerciseLevel::Bits8;
    if (!parser.isSet(options.Bits))
        return {};
    const QString width = parser.value(options.Bits);
    // The text is compared, not its value, so "08" or "+8" is refused and toInt below cannot fail.
    if (width != QLatin1String("8") && width != QLatin1String("16"))
        return QStringLiteral("Ячейка «%1» не принята: в упражнениях на коды нужно 8 или 16 бит.")
            .arg(width);
    choice.Level = radix::CodeLevel(width.toInt());
    return {};
}

} // namespace

TExerciseChoiceReading ReadExerciseChoice(const QCommandLineParser& parser, const TOptions& options)
{
    // The checks run in the order variant, kind, level, and the first error ends the reading.
    // Choice is then only partly filled, so Error has to be looked at first.
    TExerciseChoiceReading reading;
    if (parser.isSet(options.Variant)) {
        reading.Choice.Variant = ReadVariant(parser.value(options.Variant));
        if (!reading.Choice.Variant) {
            reading.Error = VariantNotTakenText(parser.value(options.Variant));
            return reading;
        }
    }
    if (parser.isSet(options.Kind)) {
        const std::optional<radix::TExerciseKind> kind = ReadKind(parser.value(options.Kind));
        if (!kind) {
            reading.Error = KindNotTakenText(parser.value(options.Kind));
            return reading;
        }
        reading.Choice.Kind = *kind;
    }
    // Only the name is kept here; the file is not opened.
    if (parser.isSet(options.PlanFile))
        reading.Choice.PlanFile = parser.value(options.PlanFile);
    // Last, because the level is checked against the kind read above, or against the default kind
    // when none was given.
    reading.Error = ReadLevel(parser, options, reading.Choice);
    return reading;
}

QString RepeatedOptionText(const QCommandLineParser& parser, const TOptions& options)
{
    // optionNames holds a name for each time an option was given, in the spelling used. "-s
    // --steps" gives "s" and "steps", both names of Steps, so the count is 2; isSet could not tell
    // this from one.
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption* option : AllOptions(options)) {
        const auto times = std::ranges::count_if(
            given, [option](const QString& name) { return option->names().contains(name); });
        if (times > 1)
            return QStringLiteral("Параметр «--%1» задан больше одного раза.")
                .arg(option->names().last());
    }
    return {};
}

void SetUpParser(QCommandLineParser& parser, const TOptions& options)
{
    parser.setApplicationDescription(QStringLiteral(
        "Переводит десятичные числа в системы счисления с основаниями 2, 8 и 16 или в одну "
        "систему с основанием от 2 до 15.\nЧисло пишется с точкой или с десятичным разделителем "
        "региональных настроек, в результатах всегда точка.\nБез аргументов открывает окно "
        "программы.\n"
        "С --worksheet печатает вариант упражнений: одинаковый на любом компьютере для одного "
        "номера, вида и уровня, тот же, что в окне тренировки;\nс --pdf или --odt "
        "записывает его страницы для печати."));
    // The help lists the options in the order they are added.
    for (const QCommandLineOption* option : AllOptions(options))
        parser.addOption(*option);
    parser.addPositionalArgument(QStringLiteral("ЧИСЛО"),
                                 QStringLiteral("десятичное число; «-» читает числа со "
                                                "стандартного ввода, по одному в строке; "
                                                "отрицательное число пишется после «--»"),
                                 QStringLiteral("ЧИСЛО..."));
}

QString HelpText(const QCommandLineParser& parser)
{
    // Qt's usage line names the program as it was started (argv[0], which may
    // hold anything): the help names it "radix".
    QString help = parser.helpText();
    const QStringList arguments = QCoreApplication::arguments();
    // The same context and source text that Qt's parser translates, so the prefix built here
    // matches its usage line in whichever language is installed. It needs a QCoreApplication, as
    // does reading the arguments.
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
    const QString asStarted = usage.arg(arguments.value(0));
    // Only the beginning is replaced, so the same text further on stays; if the line does not
    // begin as expected, the help is left as Qt wrote it.
    if (help.startsWith(asStarted))
        help.replace(0, asStarted.size(), usage.arg(QStringLiteral("radix")));
    // An example of every kind, in the table's order.
    help += QStringLiteral("\nВарианты каждого вида, например семнадцатый с ответами:\n");
    for (const radix::TKindRow& row : radix::KindTable())
        help += QStringLiteral("  radix --worksheet --variant 17 --kind %1 --answers  (%2)\n")
                    .arg(Text(row.Option), Text(row.Name));
    return help +
           QStringLiteral("\nКод возврата: 0 — все числа переведены, 1 — какое-то число не "
                          "переведено\nили не удалось прочитать ввод или вывести результаты, "
                          "2 — ошибка в параметрах.\nКанал, закрытый раньше конца вывода "
                          "(radix --worksheet --steps | head -1),\nзавершает программу "
                          "сигналом SIGPIPE, как другие программы: код 141 в оболочке.\n");
}

namespace {

// An unknown option that begins like a number is most likely a negative number
// written without "--" before it.
bool LooksLikeNegativeNumber(const QStringList& unknownOptionNames)
{
    return std::ranges::any_of(unknownOptionNames, [](const QString& name) {
        // Qt reads "-10.5" as an option, or as several one-letter ones, so the unknown names begin
        // with "1"; "-.5" and "-,5" give the point or the comma. The emptiness test comes before
        // front(), which needs a character.
        return name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(',')) ||
               (!name.isEmpty() && name.front().isDigit());
    });
}

} // namespace

QString ParseErrorText(const QCommandLineParser& parser)
{
    QString text = parser.errorText();
    // The hint is added to Qt's message and does not replace it; other errors pass unchanged.
    if (LooksLikeNegativeNumber(parser.unknownOptionNames()))
        text += QStringLiteral(" Отрицательное число пишется после «--»: radix -- -10.5");
    return text;
}

} // namespace commandline
