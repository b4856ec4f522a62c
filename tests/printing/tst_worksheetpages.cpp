// The printed pages of a class set, written offscreen and read back as a
// person's tools read them: poppler's pdftotext finds on each pupil's page
// the heading, the pupil's line, the task in words and every exercise with
// room for its answer and no answer, and on the key's pages every answer,
// which GMP's exact arithmetic confirms from the printed text alone; pdffonts
// finds every font embedded; a pupil's page fits one sheet. The OpenDocument
// text has tests of its own (tst_opendocument).

#include "exact_reference.h"
#include "exercises/exercises.h"
#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"
#include "exercises/worksheet.h"
#include "pagetesting.h"
#include "printing/worksheetpages.h"

#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>
#include <string>
#include <vector>

using namespace pagetesting;
using printing::TClassSet;
using radix::TExerciseKind;
using radix::TExerciseLevel;

Q_DECLARE_METATYPE(TClassSet)

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Simplified(const std::string& text)
{
    return Text(text).simplified();
}

// The value of a subscript number: "₁₆" is 16.
int SubscriptValue(const QString& digits)
{
    int value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'₀');
    return value;
}

// What is wrong with a key's line as printed, "N. number₍from₎ → answer₍to₎"
// with " (до K знаков)" for an answer cut after K digits: the answer is the
// number's value in the target base exactly, or cut there; empty when right.
std::string CheckKeyLine(const QString& line)
{
    static const QRegularExpression form(QStringLiteral(
        "^\\d+\\. ([0-9A-F.,]+)([₀-₉]+) → ([0-9A-F.,]+)([₀-₉]+)(?: \\(до (\\d+) знак\\S*\\))?$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return "not a key line: " + line.toStdString();
    const auto digits = [&](int part) {
        return match.captured(part).replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    };
    const int fromBase = SubscriptValue(match.captured(2));
    const int toBase = SubscriptValue(match.captured(4));
    const std::optional<mpq_class> number = reference::DigitsOf(digits(1), fromBase);
    const std::optional<mpq_class> answer = reference::DigitsOf(digits(3), toBase);
    if (!number || !answer)
        return "unreadable digits: " + line.toStdString();
    mpq_class expected = *number;
    if (match.hasCaptured(5)) {
        mpz_class scale = 1;
        for (int i = 0; i < match.captured(5).toInt(); ++i)
            scale *= toBase;
        mpz_class scaled = expected.get_num() * scale;
        mpz_fdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), expected.get_den_mpz_t());
        expected = mpq_class(scaled, scale);
        expected.canonicalize();
    }
    return *answer == expected ? std::string() : "wrong answer: " + line.toStdString();
}

// The tasks of a key page of sums ("1. Вычислите значение арифметического
// выражения: 75F₁₆ − 7161₈ + 1111000₂. … Ответ: 1081"), from its text run
// together: each task's whole text, and a text why its answer is not the
// value worked out in GMP from the task's terms and signs alone, or empty.
struct TSumKeyTask
{
    QString Text;
    std::string Wrong;
};

std::vector<TSumKeyTask> SumKeyTasks(const QString& keyText)
{
    static const QRegularExpression task(QStringLiteral(
        "(\\d+)\\. Вычислите значение арифметического выражения: (.+?)\\. В ответе запишите "
        "десятичное число, основание системы счисления указывать не нужно\\. Ответ: ([0-9]+)"));
    static const QRegularExpression term(QStringLiteral("^([0-9A-F]+)([₀-₉]+)$"));
    std::vector<TSumKeyTask> tasks;
    for (const QRegularExpressionMatch& match : task.globalMatch(keyText)) {
        TSumKeyTask found{match.captured(0), {}};
        // The terms, each after the first with its sign before it.
        const QStringList parts = match.captured(2).split(QLatin1Char(' '));
        mpz_class value = 0;
        for (qsizetype i = 0; i < parts.size() && found.Wrong.empty(); i += 2) {
            const QRegularExpressionMatch digits = term.match(parts[i]);
            const QString sign = i == 0 ? QStringLiteral("+") : parts[i - 1];
            const bool isSign = sign == QStringLiteral("+") || sign == QStringLiteral("−");
            if (!digits.hasMatch() || !isSign) {
                found.Wrong = "not a term with its sign: " + match.captured(2).toStdString();
                continue;
            }
            const mpz_class number(digits.captured(1).toStdString(),
                                   SubscriptValue(digits.captured(2)));
            value += sign == QStringLiteral("+") ? number : mpz_class(-number);
        }
        const mpz_class answer(match.captured(3).toStdString());
        if (found.Wrong.empty() && (value <= 0 || value != answer))
            found.Wrong = "wrong value: " + match.captured(0).toStdString();
        tasks.push_back(std::move(found));
    }
    return tasks;
}

QString WrittenPdf(const QTemporaryDir& folder, const TClassSet& set)
{
    const QString file = folder.filePath(QStringLiteral("set.pdf"));
    const QString error = printing::WriteWholeFile(file, printing::ClassSetPdf(set));
    return error.isEmpty() ? file : QString();
}

TClassSet ClassSet(std::vector<int> variants, TExerciseKind kind, TExerciseLevel level,
                   bool answers, const std::string& separator = ".")
{
    TClassSet set;
    set.Variants = std::move(variants);
    set.Plan = radix::SingleKindPlan(kind, level);
    set.Answers = answers;
    set.Separator = separator;
    return set;
}

} // namespace

class tst_WorksheetPages : public QObject
{
    Q_OBJECT

private slots:
    void writesEachVariantsPageAndItsKey_data();
    void writesEachVariantsPageAndItsKey();
    void writesAClassSetOfSumsWithItsKey();
    void embedsEveryFont();
    void hasEveryCharacterInItsFont();
    void givesEachTaskOneAnswerLine();
    void fitsAPupilsPageOnOneSheet_data();
    void fitsAPupilsPageOnOneSheet();
    void writesTheSolutionsInTheKey();
    void refusesAFileItCannotWrite();
};

void tst_WorksheetPages::writesEachVariantsPageAndItsKey_data()
{
    QTest::addColumn<TClassSet>("set");
    QTest::newRow("30 variants of groups") << ClassSet(
        [] {
            std::vector<int> all;
            for (int variant = 1; variant <= 30; ++variant)
                all.push_back(variant);
            return all;
        }(),
        TExerciseKind::Groups, TExerciseLevel::Whole, true);
    QTest::newRow("a list, fractions from decimal, comma")
        << ClassSet({3, 7, 12}, TExerciseKind::FromDecimal, TExerciseLevel::Fraction, true, ",");
    QTest::newRow("into decimal, no key")
        << ClassSet({9999, 1}, TExerciseKind::ToDecimal, TExerciseLevel::Fraction, false);
}

void tst_WorksheetPages::writesEachVariantsPageAndItsKey()
{
    QFETCH(TClassSet, set);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    QVERIFY(!pdf.isEmpty());
    const int variants = static_cast<int>(set.Variants.size());
    QCOMPARE(PageCount(pdf), set.Answers ? 2 * variants : variants);

    for (int i = 0; i < variants; ++i) {
        const int variant = set.Variants[i];
        const std::vector<radix::TExercise> exercises = radix::VariantExercises(
            variant, set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level);
        const QString page = PageText(pdf, i + 1);
        const QString heading = Text(radix::WorksheetHeading(variant, set.Plan.Entries.front().Kind,
                                                             set.Plan.Entries.front().Level));
        QVERIFY2(
            page.startsWith(Simplified(radix::WorksheetSubject()) + QLatin1Char(' ') + heading),
            qPrintable(page));
        QVERIFY(page.contains(Simplified(radix::PupilLine())));
        QVERIFY(page.contains(Simplified(
            radix::TaskInWords(set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level))));
        QCOMPARE(page.count(Text(radix::AnswerRule())), static_cast<qsizetype>(exercises.size()));
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const int number = static_cast<int>(n + 1);
            QVERIFY2(page.contains(Simplified(radix::ExerciseLine(number, exercises[n],
                                                                  set.Separator, false)) +
                                   QLatin1Char(' ') + Text(radix::AnswerRule())),
                     qPrintable(page));
            // The answer is nowhere on the pupil's page.
            QVERIFY(!page.contains(Simplified(radix::AnswerText(exercises[n], set.Separator))));
        }
        if (!set.Answers)
            continue;
        const QStringList key = PageLines(pdf, variants + i + 1);
        QCOMPARE(key.mid(0, 2), (QStringList{Text(radix::KeyTitle()), heading}));
        QVERIFY2(key.size() == static_cast<qsizetype>(exercises.size() + 2),
                 qPrintable(key.join(QLatin1Char('|'))));
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            QCOMPARE(key[n + 2], Text(radix::ExerciseLine(static_cast<int>(n + 1), exercises[n],
                                                          set.Separator, true)));
            const std::string wrong = CheckKeyLine(key[n + 2]);
            QVERIFY2(wrong.empty(), wrong.c_str());
        }
    }
}

// A class set of a task kind: 30 pupils' pages, then the key, every task on
// its variant's page and every answer confirmed by exact arithmetic.
void tst_WorksheetPages::writesAClassSetOfSumsWithItsKey()
{
    std::vector<int> variants;
    for (int variant = 1; variant <= 30; ++variant)
        variants.push_back(variant);
    const TClassSet set = ClassSet(variants, TExerciseKind::Sum, TExerciseLevel::Whole, true);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(PageCount(pdf), 60);
    int subtracting = 0;
    for (int i = 0; i < 30; ++i) {
        const radix::TWorksheetSheet sheet = radix::WorksheetSheet(
            variants[i], set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level,
            set.Plan.Entries.front().Count, set.Separator, false, false);
        const QString page = PageText(pdf, i + 1);
        QVERIFY(page.contains(Text(sheet.Heading)));
        QVERIFY(page.contains(Simplified(
            radix::TaskInWords(set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level))));
        for (const std::string& task : sheet.PageLines)
            QVERIFY2(page.contains(Simplified(task) + QLatin1Char(' ') + Text(radix::AnswerRule())),
                     task.c_str());
        const QStringList key = PageLines(pdf, 30 + i + 1);
        QCOMPARE(key.mid(0, 2), (QStringList{Text(radix::KeyTitle()), Text(sheet.Heading)}));
        const std::vector<TSumKeyTask> tasks = SumKeyTasks(PageText(pdf, 30 + i + 1));
        QCOMPARE(tasks.size(), sheet.Lines.size());
        for (std::size_t n = 0; n < tasks.size(); ++n) {
            QVERIFY2(tasks[n].Text.startsWith(QString::number(n + 1) + QLatin1String(". ")),
                     qPrintable(tasks[n].Text));
            QVERIFY2(tasks[n].Wrong.empty(), tasks[n].Wrong.c_str());
            // The pupil's page has the task and not its answer.
            QVERIFY(!page.contains(tasks[n].Text));
            subtracting += tasks[n].Text.contains(QStringLiteral(" − ")) ? 1 : 0;
        }
    }
    QVERIFY(subtracting > 0);
}

void tst_WorksheetPages::embedsEveryFont()
{
    const QTemporaryDir folder;
    TClassSet set = ClassSet({5}, TExerciseKind::ToDecimal, TExerciseLevel::Fraction, true);
    set.Steps = true;
    const QString pdf = WrittenPdf(folder, set);
    QVERIFY(!pdf.isEmpty());
    // name, type, encoding, emb, sub, uni, object id: after the two heading lines.
    const QStringList lines =
        Printed(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 4, qPrintable(lines.join(QLatin1Char('\n')))); // text, bold, fixed
    for (const QString& line : lines.mid(2)) {
        const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QLatin1String("yes"),
                 qPrintable(line));
    }
}

// Every character the pages of every kind and level show, answers and
// solutions too, is in the font it is set in, so none falls back to another
// font or to a blank box: the subscripts, the arrow, the minus and the
// superscripts among them.
void tst_WorksheetPages::hasEveryCharacterInItsFont()
{
    for (const radix::TKindRow& row : radix::KindTable()) {
        const TExerciseKind kind = row.Kind;
        for (TExerciseLevel level : radix::KindLevels(kind)) {
            TClassSet set = ClassSet({1, 2, 3}, kind, level, true, ",");
            set.Steps = true;
            const std::unique_ptr<QTextDocument> document = printing::ClassSetDocument(set);
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QFontMetrics metrics(fragment.fragment().charFormat().font());
                    for (QChar c : fragment.fragment().text()) {
                        if (c.isSpace() || c == QChar::LineSeparator)
                            continue;
                        QVERIFY2(metrics.inFont(c),
                                 qPrintable(QStringLiteral("U+%1 in %2")
                                                .arg(c.unicode(), 4, 16)
                                                .arg(fragment.fragment().text())));
                    }
                    QVERIFY(metrics.inFont(QChar(u'−')));
                }
            }
        }
    }
}

// A pupil's page asks each task once and gives it one answer line: a task
// that asks a question has no "Ответ: ?" of its own there, while the text
// worksheet keeps it.
void tst_WorksheetPages::givesEachTaskOneAnswerLine()
{
    for (const radix::TKindRow& row : radix::KindTable()) {
        const TClassSet set = ClassSet({1}, row.Kind, radix::KindLevels(row.Kind).front(), false);
        const QTemporaryDir folder;
        const QString page = PageText(WrittenPdf(folder, set), 1);
        QVERIFY2(page.count(QStringLiteral("Ответ:")) == radix::ExercisesPerVariant,
                 qPrintable(page));
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(1, set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level,
                                  set.Plan.Entries.front().Count, set.Separator, false, false);
        for (std::size_t i = 0; i < sheet.Lines.size(); ++i) {
            QVERIFY2(page.contains(Simplified(sheet.PageLines[i]) + QLatin1Char(' ') +
                                   Text(radix::AnswerRule())),
                     sheet.PageLines[i].c_str());
            const bool asks = sheet.Lines[i] != sheet.PageLines[i];
            if (asks)
                QCOMPARE(sheet.Lines[i],
                         sheet.PageLines[i] + sheet.Lines[i].substr(sheet.PageLines[i].size()));
            QCOMPARE(asks, sheet.Lines[i].find(" Ответ: ") != std::string::npos);
        }
    }
}

void tst_WorksheetPages::fitsAPupilsPageOnOneSheet_data()
{
    QTest::addColumn<TExerciseKind>("kind");
    QTest::addColumn<TExerciseLevel>("level");
    for (const radix::TKindRow& row : radix::KindTable()) {
        const TExerciseKind kind = row.Kind;
        for (TExerciseLevel level : radix::KindLevels(kind)) {
            QTest::addRow("%s, %s", radix::KindName(kind).c_str(), radix::LevelName(level).c_str())
                << kind << level;
        }
    }
}

// At the default count, each of 300 variants on one page: one that ran over
// would push every page after it.
void tst_WorksheetPages::fitsAPupilsPageOnOneSheet()
{
    QFETCH(TExerciseKind, kind);
    QFETCH(TExerciseLevel, level);
    std::vector<int> variants;
    for (int variant = 1; variant <= 300; ++variant)
        variants.push_back(variant);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, ClassSet(variants, kind, level, false, ","));
    QCOMPARE(PageCount(pdf), 300);
}

// With the steps, each answer of the key is followed by its solution, the
// working of a conversion from decimal with its divisions.
void tst_WorksheetPages::writesTheSolutionsInTheKey()
{
    const QTemporaryDir folder;
    TClassSet set = ClassSet({17}, TExerciseKind::FromDecimal, TExerciseLevel::Whole, false);
    set.Steps = true;
    const QString pdf = WrittenPdf(folder, set);
    const int pages = PageCount(pdf);
    QVERIFY(pages > 2);
    QString key;
    for (int page = 2; page <= pages; ++page)
        key += PageText(pdf, page) + QLatin1Char(' ');
    const radix::TWorksheetSheet sheet =
        radix::WorksheetSheet(17, set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level,
                              radix::ExercisesPerVariant, set.Separator, true, true);
    qsizetype at = 0;
    for (std::size_t n = 0; n < sheet.Lines.size(); ++n) {
        at = key.indexOf(Simplified(sheet.Lines[n]), at);
        QVERIFY2(at >= 0, sheet.Lines[n].c_str());
        // The working's first line and its result, in order after the answer.
        const QStringList working = Text(sheet.Solutions[n]).split(QLatin1Char('\n'));
        at = key.indexOf(working.front().simplified(), at);
        QVERIFY2(at >= 0, qPrintable(working.front()));
    }
}

void tst_WorksheetPages::refusesAFileItCannotWrite()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("no/such/folder/set.pdf"));
    QVERIFY(!printing::WriteWholeFile(file, QByteArray("%PDF")).isEmpty());
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(tst_WorksheetPages)
#include "tst_worksheetpages.moc"
