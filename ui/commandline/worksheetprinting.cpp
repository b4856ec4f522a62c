/*
 * Turns the parsed options into a class set and gives it as text, as pages or as a question bank.
 * RunWorksheet fills one TWorksheet and finishes its usage checks before any output is written, so
 * a usage error leaves no file half done. The plan comes from ReadWorksheetPlan, whose empty text
 * means success. With no file asked for, PrintWorksheet prints the variants; otherwise WritePages
 * and WriteQuestionBank write the files and their statuses are joined. WritesPages stands apart:
 * it looks at the raw arguments and needs neither a parser nor an application object.
 */
#include "commandline/worksheetprinting.h"

#include "commandline/options.h"
#include "commandline/outputfiles.h"
#include "commandline/reporting.h"
#include "core/messagetext.h"
#include "core/planfile.h"
#include "core/regionalsettings.h"
#include "exercises/worksheet.h"
#include "printing/classsetpages.h"
#include "printing/moodle.h"
#include "printing/opendocument.h"
#include "printing/wholefile.h"
#include "working/line.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextStream>
#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace commandline {

namespace {

// For the error texts of the plan and scale readers, which are not wrapped like worksheet lines.
// An empty text stays empty and so still means no error.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// What the worksheet gives: the class set, printed as text, written as pages
// or as a question bank.
struct TWorksheet
{
    // RunWorksheet fills it through a reference; the pages and the question bank are then written
    // from this same set.
    printing::TClassSet Set;
    // For this name and the two below, no value means that the option was not given, and "-" means
    // standard output.
    std::optional<QString> PdfFile;
    std::optional<QString> OdtFile;
    std::optional<QString> MoodleFile;
};

// A worksheet's text as it is printed, its long lines broken.
QString PrintedText(const std::string& text)
{
    return QString::fromStdString(radix::WrappedText(text, radix::WorksheetLineWidth));
}

// Prints each variant's heading and exercises, the variants apart by an empty
// line; with the working, each exercise and its working stand apart from the
// next by an empty line. A plan's variant has its title above, each kind's
// instruction before its tasks, each task's points after it and the scoring
// under them. The first write that fails ends it.
int PrintWorksheet(const printing::TClassSet& set, QTextStream& output, QTextStream& errors)
{
    const radix::TPlan& plan = set.Plan;
    try {
        bool first = true;
        for (int variant : set.Variants) {
            // Built inside the loop, so only one variant's sheet is in memory at a time, however
            // many variants are asked for.
            const radix::TWorksheetSheet sheet =
                radix::WorksheetSheet(variant, plan, set.Separator, set.Answers, set.Steps);
            if (!first)
                output << '\n';
            first = false;
            if (!plan.Title.empty())
                output << PrintedText(plan.Title) << '\n';
            output << PrintedText(sheet.Heading) << '\n';
            for (const radix::TSheetSection& section : sheet.Sections) {
                if (plan.Scored)
                    output << PrintedText(section.Instruction) << '\n';
                // The sections share one run of lines: with First 3 and Count 2 the tasks are
                // Lines[3] and Lines[4], and Points and Solutions go by the same index.
                for (std::size_t i = section.First; i < section.First + section.Count; ++i) {
                    // The index runs through the whole variant, not the section, so only the
                    // variant's first exercise goes without the empty line; the first one of a
                    // later section still gets it.
                    if (set.Steps && i > 0)
                        output << '\n';
                    // The points join the line before it is wrapped, so they count towards its
                    // width.
                    const std::string line =
                        plan.Scored ? sheet.Lines[i] + " " + radix::PointsText(sheet.Points[i])
                                    : sheet.Lines[i];
                    output << PrintedText(line) << '\n';
                    if (set.Steps)
                        output << PrintedText("\n" + sheet.Solutions[i]);
                    // Flushing after each exercise finds a closed pipe or a full disk at once, not
                    // after the whole set. Flushed has already printed the message, so only the
                    // status is left to return.
                    if (!Flushed(output, errors))
                        return ExitFailed;
                }
            }
            if (const std::string scoring = radix::ScoringText(plan); !scoring.empty())
                output << PrintedText(scoring) << '\n';
        }
        return ExitConverted;
    } catch (...) {
        // An exception thrown while a sheet is built or printed ends as a message and a status;
        // the exercises flushed before it stay printed.
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
}

// The plan that the options give: --plan or --plan-file, or one kind at its
// level with --count exercises; --title and --marks over it. The usage
// error's text of what is not taken.
QString ReadWorksheetPlan(const QCommandLineParser& parser, const TOptions& options,
                          radix::TPlan& plan)
{
    // Either option makes the worksheet a planned one, which shuts out the single-kind options
    // just below and lets --marks in further down.
    const bool planned = parser.isSet(options.Plan) || parser.isSet(options.PlanFile);
    if (parser.isSet(options.Plan) && parser.isSet(options.PlanFile))
        return QStringLiteral("Параметры «--plan» и «--plan-file» вместе не задаются.");
    if (planned) {
        for (const QCommandLineOption* option :
             {&options.Kind, &options.Fractions, &options.Bits, &options.Count}) {
            // A single-kind option beside a plan is refused rather than silently ignored; the
            // message shows the last of the option's names.
            if (parser.isSet(*option))
                return QStringLiteral("С планом виды, уровни и число заданий задаёт план: "
                                      "параметр «--%1» не задаётся.")
                    .arg(option->names().last());
        }
    }
    if (parser.isSet(options.Plan)) {
        const radix::TPlanEntriesReading reading =
            radix::ReadPlanEntries(parser.value(options.Plan).toStdString());
        if (!reading.Error.empty())
            return Text(reading.Error);
        plan.Entries = reading.Entries;
        plan.Scored = true;
    } else if (parser.isSet(options.PlanFile)) {
        // Reads straight into the caller's plan. After an error its contents do not matter, since
        // RunWorksheet returns at once with the usage error.
        if (const QString error = ReadPlanFromFile(parser.value(options.PlanFile), plan);
            !error.isEmpty())
            return error;
    } else {
        // Stands only when --count is absent: a value that ReadNumber refuses is an error and does
        // not fall back to this default.
        int count = radix::ExercisesPerVariant;
        if (parser.isSet(options.Count)) {
            const std::optional<int> read =
                ReadNumber(parser.value(options.Count), radix::MinExercisesPerVariant,
                           radix::MaxExercisesPerVariant);
            if (!read)
                return QStringLiteral("Число упражнений «%1» не принято: нужно целое число от "
                                      "%2 до %3.")
                    .arg(parser.value(options.Count))
                    .arg(radix::MinExercisesPerVariant)
                    .arg(radix::MaxExercisesPerVariant);
            count = *read;
        }
        const TExerciseChoiceReading reading = ReadExerciseChoice(parser, options);
        if (!reading.Error.isEmpty())
            return reading.Error;
        // Replaces the whole plan, so anything laid over it, such as the title, has to be set
        // after this.
        plan = radix::SingleKindPlan(reading.Choice.Kind, reading.Choice.Level, count);
    }
    // Comes after every way of reading the plan, so it overrides a title from a plan file.
    // simplified() trims the ends and makes one space of each run of spaces or line breaks: "
    // Test   1 " becomes "Test 1", and a blank value clears the title.
    if (parser.isSet(options.Title))
        plan.Title = parser.value(options.Title).simplified().toStdString();
    if (parser.isSet(options.Marks)) {
        if (!planned)
            return QStringLiteral("Шкала оценок «--marks» задаётся вместе с --plan или "
                                  "--plan-file: оценки ставятся за баллы заданий.");
        const radix::TMarkScaleReading reading =
            radix::ReadMarkScale(parser.value(options.Marks).toStdString());
        if (!reading.Error.empty())
            return Text(reading.Error);
        plan.Scale = reading.Scale;
    }
    // The plan is checked last, with its title and scale in place, so the check sees what will be
    // written. An empty PlanError passes through as success.
    return Text(radix::PlanError(plan));
}

// A name whose extension says the other format: written as asked, with a
// warning, since a program that opens it by its name will not read it.
void WarnOfTheOtherFormat(const QString& fileName, const char* format, const char* otherExtension,
                          QTextStream& errors)
{
    // The case of the extension does not matter: --pdf with "Tasks.ODT" gives the warning, while
    // "-" or a name without an extension gives none. The exit status is not touched. Both values
    // go into one arg() call, so a "%2" inside the file name is not taken for a placeholder.
    if (fileName.endsWith(QLatin1String(otherExtension), Qt::CaseInsensitive))
        PrintMessage(errors, QStringLiteral("Внимание: «%1» записывается в формате %2, хотя "
                                            "расширение имени говорит о другом формате.")
                                 .arg(fileName, QLatin1String(format)));
}

// Writes the pages into each file asked for ("-" standard output); a file
// that cannot be written is a failure with its message, the other files
// still written.
int WritePages(const TWorksheet& worksheet, QTextStream& output, QTextStream& errors)
{
    // The fonts and the layout need Qt Gui; the program's entry starts it
    // for these options (RunCommandLine).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // A missing application object ends here too, since qobject_cast of a null pointer gives
        // null.
        PrintMessage(errors, QStringLiteral("Страницы пишутся только под QGuiApplication."));
        return ExitFailed;
    }
    int status = ExitConverted;
    try {
        // WriteOutputFile prints its own message, so a failure only marks the status and the next
        // file is still tried. A later success does not clear the mark.
        const auto write = [&](const QString& fileName,
                               const std::function<void(QIODevice&)>& pages) {
            if (!WriteOutputFile(fileName, pages, output, errors))
                status = ExitFailed;
        };
        if (worksheet.PdfFile) {
            WarnOfTheOtherFormat(*worksheet.PdfFile, "PDF", ".odt", errors);
            // A variant at a time, straight into the file.
            write(*worksheet.PdfFile,
                  [&](QIODevice& device) { printing::WriteClassSetPdf(worksheet.Set, device); });
        }
        if (worksheet.OdtFile) {
            WarnOfTheOtherFormat(*worksheet.OdtFile, "OpenDocument", ".pdf", errors);
            // A variant at a time, packed in a temporary folder, then copied.
            write(*worksheet.OdtFile,
                  [&](QIODevice& device) { printing::WriteClassSetOdt(worksheet.Set, device); });
        }
    } catch (...) {
        // Unlike a write reported as failed, an exception that gets this far ends the function:
        // one from the PDF leaves the OpenDocument file untried.
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
    return status;
}

// Writes the question bank of the set, a variant at a time.
int WriteQuestionBank(const printing::TClassSet& set, const QString& fileName, QTextStream& output,
                      QTextStream& errors)
{
    try {
        // The writer is given only a device, so the same lambda serves a named file and standard
        // output.
        const auto bank = [&set](QIODevice& device) { printing::WriteClassSetMoodle(set, device); };
        return WriteOutputFile(fileName, bank, output, errors) ? ExitConverted : ExitFailed;
    } catch (...) {
        PrintMessage(errors, ExceptionMessageText(std::current_exception()));
        return ExitFailed;
    }
}

} // namespace

bool WritesPages(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // What follows "--" is positional, so a "--pdf" there is a plain argument and not an
        // option.
        if (argument == QLatin1String("--"))
            return false;
        for (QLatin1String option : {QLatin1String("--pdf"), QLatin1String("--odt")}) {
            // Takes both spellings, "--pdf out.pdf" and "--pdf=out.pdf". The "=" is part of the
            // prefix so that a longer name such as "--pdfx" does not match.
            if (argument == option || argument.startsWith(option + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

int RunWorksheet(const QCommandLineParser& parser, const TOptions& options, QTextStream& output,
                 QTextStream& errors)
{
    if (!parser.positionalArguments().isEmpty())
        return UsageError(errors, QStringLiteral("С --worksheet числа не задаются: «%1».")
                                      .arg(parser.positionalArguments().front()));
    // The refusal comes as a text for the user, empty when nothing is refused; it is asked for
    // before any value is read.
    if (const QString refused = ModeRefusalText(parser, options, TMode::Worksheet);
        !refused.isEmpty())
        return UsageError(errors, refused);
    TWorksheet worksheet;
    // A reference, not a copy: what is set through it below is what WritePages finds in the
    // worksheet.
    printing::TClassSet& set = worksheet.Set;
    if (parser.isSet(options.Variant) && parser.isSet(options.Variants))
        return UsageError(errors, QStringLiteral("Параметры «--variant» и «--variants» вместе "
                                                 "не задаются."));
    if (parser.isSet(options.Variant)) {
        const std::optional<int> variant = ReadVariant(parser.value(options.Variant));
        if (!variant)
            return UsageError(errors, VariantNotTakenText(parser.value(options.Variant)));
        set.Variants = {*variant};
    } else if (parser.isSet(options.Variants)) {
        const std::optional<std::vector<int>> variants =
            ReadVariants(parser.value(options.Variants));
        if (!variants)
            return UsageError(errors, VariantsNotTakenText(parser.value(options.Variants)));
        set.Variants = *variants;
    } else {
        // bounded() leaves out its upper end, so the + 1 lets MaxVariant itself be drawn: for
        // limits of 1 and 10 the call would be bounded(1, 11), giving 1 to 10.
        set.Variants = {
            QRandomGenerator::global()->bounded(radix::MinVariant, radix::MaxVariant + 1)};
    }
    if (const QString error = ReadWorksheetPlan(parser, options, set.Plan); !error.isEmpty())
        return UsageError(errors, error);
    set.Answers = parser.isSet(options.Answers);
    set.Steps = parser.isSet(options.Steps);
    set.Duplex = parser.isSet(options.Duplex);
    // Read once for the whole set, so the printed text and the files are given the same separator.
    set.Separator = SystemDecimalSeparator();
    if (parser.isSet(options.Pdf))
        worksheet.PdfFile = parser.value(options.Pdf);
    if (parser.isSet(options.Odt))
        worksheet.OdtFile = parser.value(options.Odt);
    if (parser.isSet(options.Moodle))
        worksheet.MoodleFile = parser.value(options.Moodle);
    // A word processor opens an OpenDocument text whole: a larger set would
    // take it minutes to lay out.
    if (worksheet.OdtFile && std::ssize(set.Variants) > printing::MaxOdtVariants)
        return UsageError(errors, QStringLiteral("Документ OpenDocument пишется не больше чем для "
                                                 "%1 вариантов за раз, а задано %2: текстовый "
                                                 "редактор открывает его целиком; запишите его "
                                                 "частями или возьмите --pdf.")
                                      .arg(printing::MaxOdtVariants)
                                      .arg(set.Variants.size()));
    if (set.Duplex && !worksheet.PdfFile)
        return UsageError(errors, QStringLiteral("Параметр «--duplex» задаётся вместе с --pdf: "
                                                 "он раскладывает страницы PDF для печати с двух "
                                                 "сторон листа."));
    // The files are written one after the other, so under one name the later would replace or
    // follow the earlier. "-" given to both is refused too, as SameFile finds the names equal.
    if (worksheet.PdfFile && worksheet.OdtFile && SameFile(*worksheet.PdfFile, *worksheet.OdtFile))
        return UsageError(errors, QStringLiteral("Параметры «--pdf» и «--odt» называют один файл "
                                                 "«%1»: для страниц двух форматов нужны два.")
                                      .arg(*worksheet.OdtFile));
    // Pointers rather than copies, so that comparing addresses tells which option to name in the
    // message. Together with the check above this covers all three pairs, so at most one of the
    // outputs can be standard output.
    for (const std::optional<QString>* pages : {&worksheet.PdfFile, &worksheet.OdtFile})
        if (*pages && worksheet.MoodleFile && SameFile(**pages, *worksheet.MoodleFile))
            return UsageError(errors, QStringLiteral("Параметры «--%1» и «--moodle» называют один "
                                                     "файл «%2»: для страниц и банка вопросов "
                                                     "нужны два.")
                                          .arg(pages == &worksheet.PdfFile ? QStringLiteral("pdf")
                                                                           : QStringLiteral("odt"),
                                               *worksheet.MoodleFile));
    // The text is printed only when no file is asked for, so it does not mix with a format sent to
    // "-".
    if (!worksheet.PdfFile && !worksheet.OdtFile && !worksheet.MoodleFile)
        return PrintWorksheet(set, output, errors);
    int status = ExitConverted;
    // A question bank alone does not pass through WritePages and so does not need its
    // QGuiApplication; WritesPages accordingly looks only for --pdf and --odt.
    if (worksheet.PdfFile || worksheet.OdtFile)
        status = WritePages(worksheet, output, errors);
    // The bank is written even when the pages have failed, and it can only worsen the status:
    // failed pages and a good bank still give ExitFailed.
    if (worksheet.MoodleFile &&
        WriteQuestionBank(set, *worksheet.MoodleFile, output, errors) != ExitConverted)
        status = ExitFailed;
    return status;
}

} // namespace commandline
