// The OpenDocument files as their readers take them: the package as unzip
// sees it, then LibreOffice's own conversion of the text into a PDF, read
// back with poppler's pdftotext (every task and every answer, the answers
// confirmed by GMP, the solutions' columns still aligned, A4 pages, each
// variant on pages of its own), and of the spreadsheet into CSV.

#include "exact_reference.h"
#include "exercises/plan.h"
#include "exercises/worksheet.h"
#include "libreoffice.h"
#include "pagetesting.h"
#include "printing/classset.h"
#include "printing/opendocument.h"
#include "printing/wholefile.h"
#include "task_reference.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

using namespace pagetesting;
using libreoffice::Converted;
using libreoffice::Member;
using printing::TClassSet;

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Simplified(const std::string& text)
{
    return Text(text).simplified();
}

QString Written(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString file = folder.filePath(name);
    return printing::WriteWholeFile(file, bytes).isEmpty() ? file : QString();
}

// The words of every page of a PDF, one list in reading order.
std::vector<TWord> Words(const QString& pdfFile)
{
    std::vector<TWord> words;
    for (const QList<TWord>& page : PagesWords(pdfFile))
        words.insert(words.end(), page.begin(), page.end());
    return words;
}

// A word of a line of text and the columns of its first and last character.
struct TColumnWord
{
    QString Text;
    qsizetype First = 0;
    qsizetype Last = 0;
};

std::vector<TColumnWord> ColumnWords(const QString& line)
{
    std::vector<TColumnWord> words;
    static const QRegularExpression word(QStringLiteral("\\S+"));
    for (const QRegularExpressionMatch& match : word.globalMatch(line))
        words.push_back({match.captured(), match.capturedStart(),
                         match.capturedStart() + match.capturedLength() - 1});
    return words;
}

// The sheet's task solutions that are written in columns: the arithmetic
// tasks'.
bool IsColumnArithmetic(const radix::TItem& item)
{
    const auto* task = std::get_if<radix::TTask>(&item);
    return task && std::holds_alternative<radix::TArithmeticTask>(*task);
}

// What is wrong with a printed answer by exact arithmetic: a task's is the
// one GMP works out from its data, a conversion's has the value of its
// number; empty when it is right or the item is of another family.
std::string CheckAnswer(const radix::TItem& item, const QString& printed)
{
    if (const auto* task = std::get_if<radix::TTask>(&item)) {
        const std::optional<reference::TTaskAnswer> answer = reference::TaskAnswer(*task);
        if (!answer)
            return "no reference answer for " + printed.toStdString();
        return Text(answer->Answer) == printed
                   ? std::string()
                   : "printed " + printed.toStdString() + ", GMP " + answer->Answer;
    }
    if (const auto* exercise = std::get_if<radix::TExercise>(&item)) {
        const std::optional<mpq_class> number =
            reference::DigitsOf(exercise->Number, exercise->FromBase);
        const std::optional<mpq_class> answer =
            reference::DigitsOf(printed.toStdString(), exercise->ToBase);
        return number && answer && *number == *answer
                   ? std::string()
                   : "printed " + printed.toStdString() + " for " + exercise->Number;
    }
    return {};
}

// The fields of a CSV line as LibreOffice writes it, each with whether it
// was quoted.
struct TField
{
    QString Text;
    bool Quoted = false;
    bool operator==(const TField&) const = default;
};

QList<TField> CsvFields(const QString& line)
{
    QList<TField> fields{TField{}};
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (inQuotes && c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
            fields.back().Text += c;
            ++i;
        } else if (c == u'"') {
            inQuotes = !inQuotes;
            fields.back().Quoted = true;
        } else if (c == u',' && !inQuotes) {
            fields << TField{};
        } else {
            fields.back().Text += c;
        }
    }
    return fields;
}

// The value of each attribute named so in the XML, in order.
QStringList AttributeValues(const QByteArray& xml, const QString& name)
{
    QXmlStreamReader reader(xml);
    QStringList values;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.qualifiedName() == name)
                    values << attribute.value().toString();
            }
        }
    }
    return reader.hasError() ? QStringList{QStringLiteral("XML error: ") + reader.errorString()}
                             : values;
}

// A plan of four kinds: conversions, column arithmetic, codes, a task in
// the exam's words, with points and a scale; its title holds markup.
TClassSet MixedSet()
{
    TClassSet set;
    set.Variants = {5, 77, 9999};
    set.Plan = radix::TPlan{};
    set.Plan.Entries =
        radix::ReadPlanEntries("from-decimal:2, arithmetic:2:2, codes/16:1:2, unknown-digit:1:3")
            .Entries;
    set.Plan.Title = "Контрольная <b>№ 2</b> & \"системы\"";
    set.Plan.Scale = radix::ReadMarkScale("5:10, 4:8, 3:5").Scale;
    set.Answers = true;
    set.Steps = true;
    set.Separator = ",";
    return set;
}

} // namespace

class tst_OpenDocument : public QObject
{
    Q_OBJECT

private slots:
    void packsTheTextAsOpenDocument();
    void convertsTheTextInLibreOffice();
    void convertsTheSpreadsheetInLibreOffice();
};

// The package as a reader expects it: "mimetype" first, stored, its text
// where the zip's first header ends; every member listed in the manifest and
// well-formed; A4 pages with the PDF's margins; the title a teacher typed as
// its text.
void tst_OpenDocument::packsTheTextAsOpenDocument()
{
    TClassSet set = MixedSet();
    set.Plan.Title += "\x01 <text:p>";
    const QTemporaryDir folder;
    const QString odt = Written(folder, QStringLiteral("set.odt"), printing::ClassSetOdt(set));
    QVERIFY(!odt.isEmpty());
    QFile file(odt);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(38 + 39);
    QCOMPARE(head.left(4), QByteArray("PK\x03\x04"));
    QCOMPARE(head.mid(8, 2), QByteArray(2, '\0'));  // stored
    QCOMPARE(head.mid(28, 2), QByteArray(2, '\0')); // no extra field
    QCOMPARE(head.mid(30), QByteArray("mimetypeapplication/vnd.oasis.opendocument.text"));

    const QStringList names = Printed(QStringLiteral("unzip"), {QStringLiteral("-Z1"), odt})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(names.value(0), QStringLiteral("mimetype"));
    QCOMPARE(QSet<QString>(names.begin(), names.end()),
             (QSet<QString>{"mimetype", "content.xml", "styles.xml", "meta.xml",
                            "META-INF/manifest.xml"}));
    QVERIFY(Printed(QStringLiteral("unzip"), {QStringLiteral("-tq"), odt}).startsWith("No errors"));
    QVERIFY(
        Printed(QStringLiteral("unzip"), {QStringLiteral("-Zv"), odt, QStringLiteral("mimetype")})
            .contains(QStringLiteral("compression method:                             none")));

    const QByteArray manifest = Member(odt, QStringLiteral("META-INF/manifest.xml"));
    QCOMPARE(AttributeValues(manifest, QStringLiteral("manifest:full-path")),
             (QStringList{"/", "content.xml", "styles.xml", "meta.xml"}));
    QCOMPARE(AttributeValues(manifest, QStringLiteral("manifest:media-type")),
             (QStringList{"application/vnd.oasis.opendocument.text", "text/xml", "text/xml",
                          "text/xml"}));

    const QByteArray styles = Member(odt, QStringLiteral("styles.xml"));
    for (const auto& [attribute, value] : {std::pair{"fo:page-width", "210mm"},
                                           {"fo:page-height", "297mm"},
                                           {"fo:margin-top", "15mm"},
                                           {"fo:margin-bottom", "15mm"},
                                           {"fo:margin-left", "20mm"},
                                           {"fo:margin-right", "20mm"}})
        QVERIFY2(AttributeValues(styles, QLatin1String(attribute)).contains(QLatin1String(value)),
                 attribute);
    QCOMPARE(AttributeValues(styles, QStringLiteral("svg:font-family")),
             (QStringList{"'DejaVu Serif'", "'DejaVu Sans Mono'"}));
    QCOMPARE(AttributeValues(styles, QStringLiteral("fo:break-before")),
             QStringList{QStringLiteral("page")});
    QVERIFY(!AttributeValues(Member(odt, QStringLiteral("meta.xml")), QStringLiteral("x"))
                 .value(0)
                 .startsWith("XML error"));

    // The title as typed, the character XML cannot hold made U+FFFD, on
    // each pupil's page.
    const QString title = Text(set.Plan.Title).replace(QChar(1), QChar::ReplacementCharacter);
    const QStringList paragraphs = OdtParagraphs(odt);
    QVERIFY2(!paragraphs.value(0).startsWith(QStringLiteral("XML error")),
             qPrintable(paragraphs.value(0)));
    QCOMPARE(paragraphs.count(title), 3);
    // The pupil's line keeps its two spaces.
    QCOMPARE(paragraphs.count(Text(radix::PupilLine())), 3);
}

// LibreOffice opens the text and prints it as the PDF shows the set: every
// task and its points on its variant's pages, every answer in the key's
// table, every solution with its columns aligned, on A4, each variant's
// pages and each key beginning a page.
void tst_OpenDocument::convertsTheTextInLibreOffice()
{
    REQUIRE_LIBREOFFICE();
    const TClassSet set = MixedSet();
    QCOMPARE(set.Plan.Entries.size(), std::size_t(4));
    const QTemporaryDir folder;
    const QString odt = Written(folder, QStringLiteral("set.odt"), printing::ClassSetOdt(set));
    QVERIFY(!odt.isEmpty());
    const QString pdf = Converted(folder, odt, QStringLiteral("pdf"), QStringLiteral("pdf"));
    QVERIFY(!pdf.isEmpty());
    const int pages = PageCount(pdf);
    QVERIFY(pages >= 7);

    // Every page A4.
    const QStringList sizes =
        Printed(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                            QStringLiteral("-l"), QString::number(pages), pdf})
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^Page +\\d+ size:")));
    QCOMPARE(sizes.size(), pages);
    for (const QString& size : sizes)
        QVERIFY2(size.contains(QStringLiteral("595.")) && size.contains(QStringLiteral("841.")) &&
                     size.endsWith(QStringLiteral("(A4)")),
                 qPrintable(size));

    // The pages that begin with the title (a pupil's page) or the key's title.
    std::vector<int> pupils;
    std::vector<int> keys;
    std::vector<QStringList> lines(pages + 1);
    for (int page = 1; page <= pages; ++page) {
        lines[page] = PageLines(pdf, page);
        const QString first = lines[page].value(0).trimmed();
        if (first == Text(set.Plan.Title))
            pupils.push_back(page);
        else if (first == Text(radix::KeyTitle()))
            keys.push_back(page);
    }
    QCOMPARE(pupils.size(), set.Variants.size());
    QCOMPARE(keys.size(), set.Variants.size() + 1); // the table, then each variant's solutions
    QCOMPARE(pupils.front(), 1);
    QVERIFY(pupils.back() < keys.front());
    const auto pagesText = [&](int first, int end) {
        QString text;
        for (int page = first; page < end; ++page)
            text += lines[page].join(QLatin1Char(' ')) + QLatin1Char(' ');
        return text.simplified();
    };
    const QString table =
        Printed(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(keys[0]),
                 QStringLiteral("-l"), QString::number(keys[1] - 1), pdf, QStringLiteral("-")});
    const std::vector<TWord> words = Words(pdf);
    std::size_t wordAt = 0;
    int alignedPairs = 0;

    for (std::size_t v = 0; v < set.Variants.size(); ++v) {
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(set.Variants[v], set.Plan, set.Separator, true, true);
        QVERIFY(sheet.Scored);
        QCOMPARE(lines[pupils[v]].value(1).trimmed(), Text(sheet.Heading));
        const QString pupilsPages =
            pagesText(pupils[v], v + 1 < pupils.size() ? pupils[v + 1] : keys.front());
        for (std::size_t i = 0; i < sheet.PageLines.size(); ++i) {
            const QString task =
                Simplified(sheet.PageLines[i] + " " + radix::PointsText(sheet.Points[i]));
            QVERIFY2(pupilsPages.contains(task),
                     qPrintable(task + QStringLiteral(" in ") + pupilsPages));
        }
        QVERIFY(pupilsPages.contains(Simplified(radix::ScoringText(set.Plan))));
        QCOMPARE(pupilsPages.count(Text(radix::AnswerRule())),
                 static_cast<qsizetype>(sheet.PageLines.size()));

        // The table's row of the variant: its number, then each answer in order.
        const QStringList rows =
            table.split(QLatin1Char('\n'))
                .filter(QRegularExpression(QStringLiteral("^\\s*%1\\s").arg(set.Variants[v])));
        QCOMPARE(rows.size(), 1);
        qsizetype at = 0;
        for (std::size_t i = 0; i < sheet.Answers.size(); ++i) {
            const QString answer = Text(sheet.Answers[i]);
            at = rows.front().indexOf(answer, at);
            QVERIFY2(at >= 0, qPrintable(rows.front() + QStringLiteral(" lacks ") + answer));
            at += answer.size();
            const std::string wrong = CheckAnswer(sheet.Items[i], answer);
            QVERIFY2(wrong.empty(), wrong.c_str());
        }

        // The solutions: each task with its answer, then every line of its working.
        const int key = keys[v + 1];
        QCOMPARE(lines[key].value(1).trimmed(), Text(sheet.Heading));
        const QString solutions = pagesText(key, v + 2 < keys.size() ? keys[v + 2] : pages + 1);
        qsizetype from = 0;
        for (std::size_t i = 0; i < sheet.Lines.size(); ++i) {
            from = solutions.indexOf(Simplified(sheet.Lines[i]), from);
            QVERIFY2(from >= 0, sheet.Lines[i].c_str());
            for (const QString& line : Text(sheet.Solutions[i]).split(QLatin1Char('\n'))) {
                if (line.trimmed().isEmpty())
                    continue;
                from = solutions.indexOf(line.simplified(), from);
                QVERIFY2(from >= 0, qPrintable(line));
            }
            if (!IsColumnArithmetic(sheet.Items[i]))
                continue;
            // The column's words where the PDF has them, in the order written.
            const QStringList column = Text(sheet.Solutions[i]).split(QLatin1Char('\n'));
            std::vector<std::vector<TColumnWord>> columnWords;
            std::vector<QString> flat;
            for (const QString& line : column) {
                columnWords.push_back(ColumnWords(line));
                for (const TColumnWord& word : columnWords.back())
                    flat.push_back(word.Text);
            }
            QVERIFY(flat.size() >= 4);
            std::size_t start = wordAt;
            const auto matchesAt = [&](std::size_t s) {
                for (std::size_t k = 0; k < flat.size(); ++k) {
                    if (s + k >= words.size() || words[s + k].Text != flat[k])
                        return false;
                }
                return true;
            };
            while (start < words.size() && !matchesAt(start))
                ++start;
            QVERIFY2(start < words.size(), qPrintable(column.join(QLatin1Char('|'))));
            wordAt = start + flat.size();
            // Words of successive lines that begin or end in one column of
            // the text begin or end at one x on the page.
            std::size_t index = start;
            std::vector<std::vector<const TWord*>> placed;
            for (const std::vector<TColumnWord>& line : columnWords) {
                placed.emplace_back();
                for (std::size_t k = 0; k < line.size(); ++k)
                    placed.back().push_back(&words[index++]);
            }
            int pairs = 0;
            for (std::size_t l = 0; l + 1 < columnWords.size(); ++l) {
                for (std::size_t a = 0; a < columnWords[l].size(); ++a) {
                    for (std::size_t b = 0; b < columnWords[l + 1].size(); ++b) {
                        const TColumnWord& upper = columnWords[l][a];
                        const TColumnWord& lower = columnWords[l + 1][b];
                        const QString where = upper.Text + QStringLiteral(" over ") + lower.Text;
                        if (upper.Last == lower.Last) {
                            ++pairs;
                            QVERIFY2(std::abs(placed[l][a]->Box.right() -
                                              placed[l + 1][b]->Box.right()) < 0.5,
                                     qPrintable(where));
                        }
                        if (upper.First == lower.First) {
                            QVERIFY2(std::abs(placed[l][a]->Box.left() -
                                              placed[l + 1][b]->Box.left()) < 0.5,
                                     qPrintable(where));
                        } else {
                            QVERIFY2(std::abs(placed[l][a]->Box.left() -
                                              placed[l + 1][b]->Box.left()) > 2,
                                     qPrintable(where));
                        }
                    }
                }
            }
            QVERIFY2(pairs >= 2, qPrintable(column.join(QLatin1Char('|'))));
            alignedPairs += pairs;
        }
    }
    QVERIFY(alignedPairs >= 2 * static_cast<int>(set.Variants.size()));
}

// LibreOffice reads the spreadsheet back as its rows: the header and each
// cell as written, whole numbers as numbers (unquoted in CSV that quotes
// text), anything else as text, spaces and markup characters kept.
void tst_OpenDocument::convertsTheSpreadsheetInLibreOffice()
{
    const QList<QStringList> rows = {
        {"Фамилия, имя", "Вариант", "Баллы", "Оценка", "Ответ 1"},
        {"Иванов \"Ваня\"", "5", "11", "5", "0011"},
        {"<Петрова> & Ко", "77", "-3", "", "12,5"},
        {"  Сидоров  с пробелами", "9999", "0", "2", "1e5"},
        {"Кузнецова", "12", "123456789012345", "-0", "+7"},
    };
    const QTemporaryDir folder;
    const QString ods = Written(folder, QStringLiteral("results.ods"),
                                printing::SpreadsheetOds(QStringLiteral("Класс 7/Б"), rows));
    QVERIFY(!ods.isEmpty());
    QFile file(ods);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(38 + 46).mid(30),
             QByteArray("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"));
    QCOMPARE(
        AttributeValues(Member(ods, QStringLiteral("content.xml")), QStringLiteral("table:name")),
        QStringList{QStringLiteral("Класс 7_Б")});

    REQUIRE_LIBREOFFICE();
    // Comma apart, text in quotes, UTF-8, every text cell quoted.
    const QString csv =
        Converted(folder, ods, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true"),
                  QStringLiteral("csv"));
    QVERIFY(!csv.isEmpty());
    QFile converted(csv);
    QVERIFY(converted.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(converted.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), rows.size());
    static const QRegularExpression wholeNumber(QStringLiteral("^(0|-?[1-9][0-9]*)$"));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<TField> expected;
        for (const QString& cell : rows[r]) {
            const bool number = r > 0 && wholeNumber.match(cell).hasMatch();
            expected << TField{cell, !number && !cell.isEmpty()};
        }
        const QList<TField> fields = CsvFields(QString(lines[r]).remove(QLatin1Char('\r')));
        QCOMPARE(fields.size(), expected.size());
        for (qsizetype c = 0; c < fields.size(); ++c) {
            QVERIFY2(fields[c] == expected[c],
                     qPrintable(QStringLiteral("row %1: %2 (%3) for %4")
                                    .arg(r)
                                    .arg(fields[c].Text, fields[c].Quoted ? "quoted" : "number",
                                         expected[c].Text)));
        }
    }
}

QTEST_MAIN(tst_OpenDocument)
#include "tst_opendocument.moc"
