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
#include "printing/classsetpages.h"
#include "printing/pagestyle.h"
#include "printing/wholefile.h"

#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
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

// A set of the plan a teacher gives a test with, scored.
TClassSet PlannedSet(std::vector<int> variants, bool answers, bool steps = false)
{
    TClassSet set;
    set.Variants = std::move(variants);
    const radix::TPlanEntriesReading entries =
        radix::ReadPlanEntries("from-decimal:2, from-decimal/fractions:1, arithmetic:2:2, "
                               "codes/16:1:2, unknown-digit:1:3");
    set.Plan.Entries = entries.Entries;
    set.Plan.Title = "Контрольная работа № 2";
    set.Plan.Scale = radix::ReadMarkScale("5:12, 4:9, 3:6").Scale;
    set.Plan.Scored = true;
    set.Answers = answers;
    set.Steps = steps;
    set.Separator = ",";
    return set;
}

std::vector<int> FirstVariants(int count)
{
    std::vector<int> variants;
    for (int variant = 1; variant <= count; ++variant)
        variants.push_back(variant);
    return variants;
}

// The pages of a variant among a PDF's, from 0.
struct TVariantPages
{
    int Variant = 0;
    qsizetype First = 0;
    qsizetype Count = 0; // the variant's own sheets, an empty page of duplex not counted
};

// The pupils' pages of the set's variants, read in order from the pages'
// headers and footers: a variant's first page headed with its number, each
// next one "Вариант N (продолжение)" with the pupil's line, each numbered
// "лист k из n"; in duplex an empty page after an odd number of them. The
// first page after them is the key's. What is wrong goes into wrong.
std::vector<TVariantPages> ReadVariantPages(const QList<QList<pagetesting::TWord>>& pages,
                                            const TClassSet& set, qsizetype& keyPage,
                                            QString& wrong)
{
    static const QRegularExpression footer(QStringLiteral(" лист (\\d+) из (\\d+)$"));
    std::vector<TVariantPages> found;
    qsizetype page = 0;
    for (int variant : set.Variants) {
        const QString number = QString::number(variant);
        const QString first = page < pages.size() ? pagetesting::WordsText(pages[page]) : QString();
        const QRegularExpression heading(QStringLiteral("(^| )Вариант %1(:| |$)").arg(number));
        const QRegularExpressionMatch sheets = footer.match(first);
        if (!heading.match(first).hasMatch() || first.contains(QStringLiteral("продолжение")) ||
            !sheets.hasMatch() || sheets.captured(1) != QLatin1String("1")) {
            wrong = QStringLiteral("page %1 does not begin variant %2: %3")
                        .arg(page + 1)
                        .arg(variant)
                        .arg(first);
            return found;
        }
        const int count = sheets.captured(2).toInt();
        for (int k = 2; k <= count; ++k) {
            const QString next = page + k - 1 < pages.size()
                                     ? pagetesting::WordsText(pages[page + k - 1])
                                     : QString();
            if (!next.startsWith(QStringLiteral("Вариант %1 (продолжение) ").arg(number) +
                                 Simplified(radix::PupilLine())) ||
                !next.endsWith(QStringLiteral(" лист %1 из %2").arg(k).arg(count))) {
                wrong = QStringLiteral("page %1 is not sheet %2 of %3 of variant %4: %5")
                            .arg(page + k)
                            .arg(k)
                            .arg(count)
                            .arg(variant)
                            .arg(next);
                return found;
            }
        }
        found.push_back({variant, page, count});
        page += count;
        if (set.Duplex && count % 2 == 1) {
            if (page >= pages.size() || !pages[page].isEmpty()) {
                wrong = QStringLiteral("no empty page after variant %1").arg(variant);
                return found;
            }
            ++page;
        }
    }
    keyPage = page;
    return found;
}

// The words of a variant's pages run together, a word broken after its
// hyphen at a line's end ("36-" "ричной") read whole again.
QString VariantText(const QList<QList<pagetesting::TWord>>& pages, const TVariantPages& variant)
{
    static const QRegularExpression broken(QStringLiteral("(\\S)- "));
    QStringList texts;
    for (qsizetype page = variant.First; page < variant.First + variant.Count; ++page)
        texts << pagetesting::WordsText(pages[page]);
    return texts.join(QLatin1Char(' ')).replace(broken, QStringLiteral("\\1-"));
}

// The key's table as its pages show it: the pages from keyPage up to the
// first of the solutions (headed "Ответы" alone), each with the header row
// "Вариант 1 2 …" whose numbers stand over their columns, a row "Баллы"
// with a scored plan's points, then a row a variant, its number first. Each
// cell's words apart by spaces, by the variant's and the task's number;
// the points under the number 0.
std::map<int, std::map<int, QString>> ReadKeyGrid(const QList<QList<pagetesting::TWord>>& pages,
                                                  qsizetype keyPage, qsizetype& gridPages)
{
    std::map<int, std::map<int, QString>> grid;
    gridPages = 0;
    for (qsizetype page = keyPage; page < pages.size(); ++page) {
        const QList<pagetesting::TWord>& words = pages[page];
        if (words.isEmpty() || words.front().Text == QStringLiteral("Ответы"))
            break; // the solutions, or duplex's empty page before them
        ++gridPages;
        const auto header = std::ranges::find_if(words, [](const pagetesting::TWord& word) {
            return word.Text == QStringLiteral("Вариант");
        });
        if (header == words.end())
            continue;
        const qreal left = header->Box.left();
        const auto sameRow = [](const pagetesting::TWord& a, const pagetesting::TWord& b) {
            return std::abs(a.Box.top() - b.Box.top()) < 0.5;
        };
        std::vector<std::pair<qreal, int>> columns; // a task's left edge and number
        for (const pagetesting::TWord& word : words)
            if (sameRow(word, *header) && word.Box.left() > left + 1)
                columns.emplace_back(word.Box.left(), word.Text.toInt());
        std::ranges::sort(columns);
        for (const pagetesting::TWord& label : words) {
            if (std::abs(label.Box.left() - left) > 0.5 || label.Box.top() <= header->Box.top())
                continue;
            bool isNumber = false;
            const int variant = label.Text.toInt(&isNumber);
            std::map<int, QString> points;
            if (!isNumber && label.Text != QStringLiteral("Баллы"))
                continue;
            for (const pagetesting::TWord& word : words) {
                if (!sameRow(word, label) || word.Box.left() <= left + 1)
                    continue;
                int task = 0;
                for (const auto& [x, number] : columns)
                    if (x <= word.Box.left() + 0.5)
                        task = number;
                // The points stand on each page of the table, the rest once.
                QString& cell = isNumber ? grid[variant][task] : points[task];
                cell += (cell.isEmpty() ? QString() : QStringLiteral(" ")) + word.Text;
            }
            for (const auto& [task, cell] : points)
                grid[0][task] = cell;
        }
    }
    return grid;
}

} // namespace

class tst_ClassSetPages : public QObject
{
    Q_OBJECT

private slots:
    void writesEachVariantsPageAndItsKey_data();
    void writesEachVariantsPageAndItsKey();
    void writesAClassSetOfSumsWithItsKey();
    void embedsEveryFont();
    void hasEveryCharacterInItsFont();
    void givesEachTaskOneAnswerLine();
    void keepsEachTaskWithItsAnswerLine_data();
    void keepsEachTaskWithItsAnswerLine();
    void setsNoTextBelowElevenPoints_data();
    void setsNoTextBelowElevenPoints();
    void givesEachAnswerRoomEnough();
    void holdsEveryAnswerInTheKeysTable();
    void holdsEachTextOnce();
    void writesTheSolutionsInTheKey();
    void refusesAFileItCannotWrite();
};

void tst_ClassSetPages::writesEachVariantsPageAndItsKey_data()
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

void tst_ClassSetPages::writesEachVariantsPageAndItsKey()
{
    QFETCH(TClassSet, set);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    QVERIFY(!pdf.isEmpty());
    const QList<QList<TWord>> pages = PagesWords(pdf);
    QCOMPARE(pages.size(), PageCount(pdf));
    qsizetype keyPage = 0;
    QString wrong;
    const std::vector<TVariantPages> variants = ReadVariantPages(pages, set, keyPage, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    if (!set.Answers)
        QCOMPARE(keyPage, pages.size());
    qsizetype gridPages = 0;
    const std::map<int, std::map<int, QString>> grid = ReadKeyGrid(pages, keyPage, gridPages);
    QCOMPARE(keyPage + gridPages, pages.size());

    const TExerciseKind kind = set.Plan.Entries.front().Kind;
    const TExerciseLevel level = set.Plan.Entries.front().Level;
    for (const TVariantPages& read : variants) {
        const std::vector<radix::TExercise> exercises =
            radix::VariantExercises(read.Variant, kind, level);
        const QString page = VariantText(pages, read);
        const QString heading = Text(radix::WorksheetHeading(read.Variant, kind, level));
        QVERIFY2(
            page.startsWith(Simplified(radix::WorksheetSubject()) + QLatin1Char(' ') + heading),
            qPrintable(page));
        QVERIFY(page.contains(Simplified(radix::PupilLine())));
        QVERIFY(page.contains(Simplified(radix::TaskInWords(kind, level))));
        QCOMPARE(page.count(Text(radix::AnswerRule())), static_cast<qsizetype>(exercises.size()));
        for (std::size_t n = 0; n < exercises.size(); ++n) {
            const int number = static_cast<int>(n + 1);
            const QString line =
                Simplified(radix::ExerciseLine(number, exercises[n], set.Separator, false));
            QVERIFY2(page.contains(line + QLatin1Char(' ') + Text(radix::AnswerRule())),
                     qPrintable(page));
            // The answer is nowhere on the pupil's page.
            QVERIFY(!page.contains(Simplified(radix::AnswerText(exercises[n], set.Separator))));
            if (!set.Answers)
                continue;
            // The key's cell in the task's line is the line with the answer,
            // which exact arithmetic confirms.
            const auto row = grid.find(read.Variant);
            QVERIFY2(
                row != grid.end() && row->second.contains(number),
                qPrintable(QStringLiteral("variant %1, task %2").arg(read.Variant).arg(number)));
            QString keyLine = line;
            keyLine.replace(keyLine.indexOf(QLatin1Char('?')), 1, row->second.at(number));
            QCOMPARE(keyLine,
                     Simplified(radix::ExerciseLine(number, exercises[n], set.Separator, true)));
            const std::string wrongAnswer = CheckKeyLine(keyLine);
            QVERIFY2(wrongAnswer.empty(), wrongAnswer.c_str());
        }
        if (set.Answers)
            QCOMPARE(grid.at(read.Variant).size(), exercises.size());
    }
    if (set.Answers)
        QCOMPARE(grid.size(), set.Variants.size());
}

// A class set of a task kind: 30 pupils' variants, then the key's table,
// every task on its variant's pages and every answer of the table
// confirmed by exact arithmetic from the terms on the pupil's page.
void tst_ClassSetPages::writesAClassSetOfSumsWithItsKey()
{
    const TClassSet set =
        ClassSet(FirstVariants(30), TExerciseKind::Sum, TExerciseLevel::Whole, true);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    QVERIFY(!pdf.isEmpty());
    const QList<QList<TWord>> pages = PagesWords(pdf);
    qsizetype keyPage = 0;
    QString wrong;
    const std::vector<TVariantPages> variants = ReadVariantPages(pages, set, keyPage, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    qsizetype gridPages = 0;
    const std::map<int, std::map<int, QString>> grid = ReadKeyGrid(pages, keyPage, gridPages);
    QCOMPARE(grid.size(), std::size_t{30});
    int subtracting = 0;
    for (const TVariantPages& read : variants) {
        const radix::TWorksheetSheet sheet = radix::WorksheetSheet(
            read.Variant, set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level,
            set.Plan.Entries.front().Count, set.Separator, false, false);
        const QString page = VariantText(pages, read);
        QVERIFY(page.contains(Text(sheet.Heading)));
        QVERIFY(page.contains(Simplified(
            radix::TaskInWords(set.Plan.Entries.front().Kind, set.Plan.Entries.front().Level))));
        for (std::size_t n = 0; n < sheet.PageLines.size(); ++n) {
            const QString task = Simplified(sheet.PageLines[n]);
            QVERIFY2(page.contains(task + QLatin1Char(' ') + Text(radix::AnswerRule())),
                     qPrintable(task));
            const QString answer = grid.at(read.Variant).at(static_cast<int>(n + 1));
            // The pupil's page has the task and not its answer.
            QVERIFY(!page.contains(QStringLiteral("Ответ: ") + answer));
            const std::vector<TSumKeyTask> tasks =
                SumKeyTasks(task + QStringLiteral(" Ответ: ") + answer);
            QCOMPARE(tasks.size(), std::size_t{1});
            QVERIFY2(tasks.front().Wrong.empty(), tasks.front().Wrong.c_str());
            subtracting += task.contains(QStringLiteral(" − ")) ? 1 : 0;
        }
    }
    QVERIFY(subtracting > 0);
}

void tst_ClassSetPages::embedsEveryFont()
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
// superscripts among them. The PDF embeds the pages' own fonts and no other,
// and each text's characters are all in its family.
void tst_ClassSetPages::hasEveryCharacterInItsFont()
{
    const QString textFamily = QString::fromLatin1(printing::TextFamily);
    const QString fixedFamily = QString::fromLatin1(printing::FixedFamily);
    // pdffonts names a font without its blanks, after its subset's tag.
    const QStringList ownFonts{QString(textFamily).remove(u' '),
                               QString(textFamily).remove(u' ') + QStringLiteral("-Bold"),
                               QString(fixedFamily).remove(u' ')};
    const QFontMetrics text{QFont(textFamily)};
    const QFontMetrics fixed{QFont(fixedFamily)};
    QVERIFY(text.inFont(QChar(u'−')) && fixed.inFont(QChar(u'−')));
    const auto outOfFont = [](const QFontMetrics& metrics, const std::string& shown) {
        for (QChar c : Text(shown)) {
            if (!c.isSpace() && !metrics.inFont(c))
                return QStringLiteral("U+%1 in %2").arg(c.unicode(), 4, 16).arg(Text(shown));
        }
        return QString();
    };
    for (const radix::TKindRow& row : radix::KindTable()) {
        const TExerciseKind kind = row.Kind;
        for (TExerciseLevel level : radix::KindLevels(kind)) {
            TClassSet set = ClassSet({1, 2, 3}, kind, level, true, ",");
            set.Steps = true;
            const QTemporaryDir folder;
            const QStringList lines = Printed(QStringLiteral("pdffonts"), {WrittenPdf(folder, set)})
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(lines.size() >= 5, qPrintable(lines.join(QLatin1Char('\n'))));
            for (const QString& line : lines.mid(2)) {
                const QString name = line.section(QLatin1Char(' '), 0, 0).section(u'+', -1);
                QVERIFY2(ownFonts.contains(name), qPrintable(line));
            }
            for (int variant : set.Variants) {
                const radix::TWorksheetSheet sheet =
                    radix::WorksheetSheet(variant, set.Plan, set.Separator, true, true);
                std::vector<std::string> shown{sheet.Title, sheet.Heading};
                shown.insert(shown.end(), sheet.Lines.begin(), sheet.Lines.end());
                shown.insert(shown.end(), sheet.PageLines.begin(), sheet.PageLines.end());
                shown.insert(shown.end(), sheet.Answers.begin(), sheet.Answers.end());
                for (const radix::TSheetSection& section : sheet.Sections)
                    shown.push_back(section.Instruction);
                for (const std::string& one : shown)
                    QVERIFY2(outOfFont(text, one).isEmpty(), qPrintable(outOfFont(text, one)));
                for (const std::string& solution : sheet.Solutions)
                    QVERIFY2(outOfFont(fixed, solution).isEmpty(),
                             qPrintable(outOfFont(fixed, solution)));
            }
        }
    }
}

// A pupil's page asks each task once and gives it one answer line: a task
// that asks a question has no "Ответ: ?" of its own there, while the text
// worksheet keeps it.
void tst_ClassSetPages::givesEachTaskOneAnswerLine()
{
    for (const radix::TKindRow& row : radix::KindTable()) {
        const TClassSet set = ClassSet({1}, row.Kind, radix::KindLevels(row.Kind).front(), false);
        const QTemporaryDir folder;
        const QList<QList<TWord>> pages = PagesWords(WrittenPdf(folder, set));
        qsizetype keyPage = 0;
        QString wrong;
        const std::vector<TVariantPages> variants = ReadVariantPages(pages, set, keyPage, wrong);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        const QString page = VariantText(pages, variants.front());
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

void tst_ClassSetPages::keepsEachTaskWithItsAnswerLine_data()
{
    QTest::addColumn<TClassSet>("set");
    for (const radix::TKindRow& row : radix::KindTable()) {
        const TExerciseKind kind = row.Kind;
        for (TExerciseLevel level : radix::KindLevels(kind)) {
            QTest::addRow("%s, %s", radix::KindName(kind).c_str(), radix::LevelName(level).c_str())
                << ClassSet(FirstVariants(30), kind, level, false, ",");
        }
    }
    QTest::newRow("a plan") << PlannedSet(FirstVariants(30), false);
    TClassSet duplex = PlannedSet(FirstVariants(30), true, true);
    duplex.Duplex = true;
    QTest::newRow("a plan, duplex, its key and solutions") << duplex;
    TClassSet thirty = ClassSet(FirstVariants(10), TExerciseKind::FromDecimal,
                                TExerciseLevel::Fraction, false, ",");
    thirty.Plan.Entries.front().Count = radix::MaxExercisesPerVariant;
    thirty.Duplex = true;
    QTest::newRow("30 conversions, duplex") << thirty;
}

// Every sheet of a variant is headed and numbered, and every task is on one
// page with its answer line: the task's number begins a line of the page on
// which its "Ответ:" follows, before the next task's. In duplex each
// variant takes an even count of pages, the key and each variant's
// solutions begin on an odd one.
void tst_ClassSetPages::keepsEachTaskWithItsAnswerLine()
{
    QFETCH(TClassSet, set);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    const QList<QList<TWord>> pages = PagesWords(pdf);
    QCOMPARE(pages.size(), PageCount(pdf));
    qsizetype keyPage = 0;
    QString wrong;
    const std::vector<TVariantPages> variants = ReadVariantPages(pages, set, keyPage, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(variants.size(), set.Variants.size());
    for (const TVariantPages& read : variants) {
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(read.Variant, set.Plan, set.Separator, false, false);
        const qreal left = pages[read.First].front().Box.left();
        std::size_t task = 0; // the tasks begun
        qsizetype taskPage = -1;
        bool answered = true;
        for (qsizetype page = read.First; page < read.First + read.Count; ++page) {
            const QList<TWord>& words = pages[page];
            for (qsizetype i = 0; i < words.size(); ++i) {
                const TWord& word = words[i];
                // A task begins a line with its number and its first word;
                // a number that a wrapped line begins with is none.
                if (task < sheet.Lines.size() && std::abs(word.Box.left() - left) < 0.5 &&
                    i + 1 < words.size() &&
                    Simplified(sheet.PageLines[task])
                        .startsWith(word.Text + QLatin1Char(' ') + words[i + 1].Text)) {
                    QVERIFY2(answered, qPrintable(QStringLiteral("variant %1: task %2 unanswered")
                                                      .arg(read.Variant)
                                                      .arg(task)));
                    ++task;
                    taskPage = page;
                    answered = false;
                } else if (word.Text == QStringLiteral("Ответ:")) {
                    QVERIFY2(!answered && page == taskPage,
                             qPrintable(QStringLiteral("variant %1: the answer line of task %2 on "
                                                       "page %3, the task on page %4")
                                            .arg(read.Variant)
                                            .arg(task)
                                            .arg(page + 1)
                                            .arg(taskPage + 1)));
                    answered = true;
                }
            }
        }
        QCOMPARE(task, sheet.Lines.size());
        QVERIFY(answered);
        if (set.Duplex)
            QCOMPARE(read.First % 2, 0); // an odd page, counted from 1
    }
    if (!set.Duplex || !(set.Answers || set.Steps))
        return;
    QCOMPARE(keyPage % 2, 0);
    qsizetype gridPages = 0;
    ReadKeyGrid(pages, keyPage, gridPages);
    // The solutions' variants, each from an odd page, each heading its first.
    qsizetype page = keyPage + gridPages + gridPages % 2;
    for (int variant : set.Variants) {
        QVERIFY(page < pages.size());
        QCOMPARE(page % 2, 0);
        const QString first = WordsText(pages[page]);
        QVERIFY2(first.startsWith(QStringLiteral("Ответы Вариант %1").arg(variant)),
                 qPrintable(first));
        static const QRegularExpression footer(QStringLiteral(" лист 1 из (\\d+)$"));
        const QRegularExpressionMatch sheets = footer.match(first);
        QVERIFY2(sheets.hasMatch(), qPrintable(first));
        const int count = sheets.captured(1).toInt();
        page += count + count % 2;
    }
    QCOMPARE(page, pages.size());
}

namespace {

// The height of a word of the pages' font per point of its size, as poppler
// measures it from the font's ascent and descent.
qreal HeightPerPoint()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    return (metrics.ascent() + metrics.descent()) / 1000;
}

// The height of the ink of a text's characters at a size.
qreal InkHeight(const QString& text, qreal size)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(1000);
    return QFontMetricsF(font).tightBoundingRect(text).height() * size / 1000;
}

bool HasSubscript(const QString& word)
{
    return std::ranges::any_of(word, [](QChar c) { return c >= u'₀' && c <= u'₉'; });
}

} // namespace

void tst_ClassSetPages::setsNoTextBelowElevenPoints_data()
{
    QTest::addColumn<TClassSet>("set");
    QTest::newRow("a plan with its key and solutions") << PlannedSet(FirstVariants(3), true, true);
    TClassSet fractions =
        ClassSet({5, 6}, TExerciseKind::FromDecimal, TExerciseLevel::Fraction, true, ",");
    fractions.Steps = true;
    QTest::newRow("fractions with solutions") << fractions;
    QTest::newRow("the exam's words")
        << ClassSet({1, 2}, TExerciseKind::UnknownDigit, TExerciseLevel::Whole, true);
}

// Every word of every page at 11 points or more, as poppler reads its
// height; every subscript digit, a character of the font, as tall as a
// digit of 7 points.
void tst_ClassSetPages::setsNoTextBelowElevenPoints()
{
    QFETCH(TClassSet, set);
    const QTemporaryDir folder;
    const QList<QList<TWord>> pages = PagesWords(WrittenPdf(folder, set));
    QVERIFY(!pages.isEmpty());
    const qreal perPoint = HeightPerPoint();
    const qreal digits = InkHeight(QStringLiteral("0123456789"), 7);
    int subscripts = 0;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        for (const TWord& word : pages[page]) {
            const qreal size = word.Box.height() / perPoint;
            QVERIFY2(size >= 10.95, qPrintable(QStringLiteral("page %1: «%2» at %3 pt")
                                                   .arg(page + 1)
                                                   .arg(word.Text)
                                                   .arg(size)));
            if (!HasSubscript(word.Text))
                continue;
            ++subscripts;
            QString lowered;
            for (QChar c : word.Text)
                if (c >= u'₀' && c <= u'₉')
                    lowered += c;
            QVERIFY2(InkHeight(lowered, size) >= digits,
                     qPrintable(QStringLiteral("page %1: «%2» at %3 pt")
                                    .arg(page + 1)
                                    .arg(word.Text)
                                    .arg(size)));
        }
    }
    QVERIFY(subscripts > 0);
}

// Each answer line's blank is at least half as long again as the answer
// that goes into it, set at the blank's size.
void tst_ClassSetPages::givesEachAnswerRoomEnough()
{
    const TClassSet set = PlannedSet(FirstVariants(30), false);
    const QTemporaryDir folder;
    const QList<QList<TWord>> pages = PagesWords(WrittenPdf(folder, set));
    qsizetype keyPage = 0;
    QString wrong;
    const std::vector<TVariantPages> variants = ReadVariantPages(pages, set, keyPage, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const qreal perPoint = HeightPerPoint();
    qreal tightest = 100;
    for (const TVariantPages& read : variants) {
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(read.Variant, set.Plan, set.Separator, false, false);
        std::size_t task = 0;
        for (qsizetype page = read.First; page < read.First + read.Count; ++page) {
            const QList<TWord>& words = pages[page];
            for (qsizetype i = 0; i + 1 < words.size(); ++i) {
                if (words[i].Text != QStringLiteral("Ответ:"))
                    continue;
                QVERIFY(task < sheet.Answers.size());
                const TWord& blank = words[i + 1];
                QVERIFY2(blank.Text.count(u'_') == blank.Text.size(), qPrintable(blank.Text));
                QFont font(QStringLiteral("DejaVu Serif"));
                font.setPixelSize(1000);
                const qreal size = blank.Box.height() / perPoint;
                const qreal answer =
                    QFontMetricsF(font).horizontalAdvance(Text(sheet.Answers[task])) * size / 1000;
                tightest = std::min(tightest, blank.Box.width() / answer);
                QVERIFY2(blank.Box.width() >= 1.5 * answer,
                         qPrintable(QStringLiteral("variant %1, task %2: %3 pt for «%4» of %5 pt")
                                        .arg(read.Variant)
                                        .arg(task + 1)
                                        .arg(blank.Box.width())
                                        .arg(Text(sheet.Answers[task]))
                                        .arg(answer)));
                ++task;
            }
        }
        QCOMPARE(task, sheet.Answers.size());
    }
    QVERIFY(tightest < 2.5); // a long answer's blank is long, not every blank
}

// The key's table holds each variant's every answer, as the engine gives
// it, each task's points and the scale under it.
void tst_ClassSetPages::holdsEveryAnswerInTheKeysTable()
{
    const TClassSet set = PlannedSet(FirstVariants(30), true);
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    const QList<QList<TWord>> pages = PagesWords(pdf);
    qsizetype keyPage = 0;
    QString wrong;
    ReadVariantPages(pages, set, keyPage, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    qsizetype gridPages = 0;
    const std::map<int, std::map<int, QString>> grid = ReadKeyGrid(pages, keyPage, gridPages);
    QCOMPARE(keyPage + gridPages, pages.size());
    QVERIFY(gridPages <= 2);
    QCOMPARE(grid.size(), set.Variants.size() + 1);
    for (int variant : set.Variants) {
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(variant, set.Plan, set.Separator, true, false);
        const std::map<int, QString>& row = grid.at(variant);
        QCOMPARE(row.size(), sheet.Answers.size());
        for (std::size_t task = 0; task < sheet.Answers.size(); ++task) {
            QCOMPARE(row.at(static_cast<int>(task + 1)), Text(sheet.Answers[task]));
            QCOMPARE(grid.at(0).at(static_cast<int>(task + 1)),
                     QString::number(sheet.Points[task]));
        }
    }
    QVERIFY(WordsText(pages.back()).contains(Simplified(radix::ScoringText(set.Plan))));
}

// Each text is in the text layer once: every answer line of the pupils'
// pages and every cell of the key's table, none painted again at a break.
void tst_ClassSetPages::holdsEachTextOnce()
{
    TClassSet set =
        ClassSet(FirstVariants(30), TExerciseKind::Between, TExerciseLevel::Whole, true);
    set.Plan.Entries.front().Count = 30;
    const QTemporaryDir folder;
    const QString pdf = WrittenPdf(folder, set);
    const QList<QList<TWord>> pages = PagesWords(pdf);
    qsizetype answerLines = 0;
    for (const QList<TWord>& page : pages)
        answerLines += std::ranges::count_if(
            page, [](const TWord& word) { return word.Text == QStringLiteral("Ответ:"); });
    QCOMPARE(answerLines, qsizetype{900});
    QCOMPARE(PageText(pdf, 1).count(QStringLiteral("1. Сколько")), qsizetype{1});
    qsizetype keyPage = 0;
    QString wrong;
    ReadVariantPages(pages, set, keyPage, wrong);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    qsizetype gridPages = 0;
    const std::map<int, std::map<int, QString>> grid = ReadKeyGrid(pages, keyPage, gridPages);
    std::size_t cells = 0;
    for (int variant : set.Variants) {
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(variant, set.Plan, set.Separator, true, false);
        for (std::size_t task = 0; task < sheet.Answers.size(); ++task) {
            // A cell painted twice would read as its answer twice over.
            QCOMPARE(grid.at(variant).at(static_cast<int>(task + 1)), Text(sheet.Answers[task]));
            ++cells;
        }
    }
    QCOMPARE(cells, std::size_t{900});
}

// With the steps, each answer of the key is followed by its solution, the
// working of a conversion from decimal with its divisions.
void tst_ClassSetPages::writesTheSolutionsInTheKey()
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

void tst_ClassSetPages::refusesAFileItCannotWrite()
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("no/such/folder/set.pdf"));
    QVERIFY(!printing::WriteWholeFile(file, QByteArray("%PDF")).isEmpty());
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(tst_ClassSetPages)
#include "tst_classsetpages.moc"
