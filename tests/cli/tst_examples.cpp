// Every example of the README and of both manual pages, run: each "$ " line
// is a shell command, the lines after it, up to the next command or the end
// of the example, what the program prints (standard output and error). They
// run in the source tree, so that they can name its sample files.

#include "commandlinetesting.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

struct TExample
{
    int Line = 0; // of the command, counted from 1
    QString Command;
    QStringList Output;
};

// The examples of a list of lines: the commands, each with the lines after it.
void TakeExamples(const QStringList& lines, int firstLine, QList<TExample>& examples)
{
    bool inExample = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String("$ "))) {
            examples.append({firstLine + static_cast<int>(i), lines[i].mid(2), {}});
            inExample = true;
        } else if (inExample) {
            examples.last().Output << lines[i];
        }
    }
}

// The README's examples: its fenced blocks of the "console" kind.
QList<TExample> MarkdownExamples(const QStringList& lines)
{
    QList<TExample> examples;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != QLatin1String("```console"))
            continue;
        const qsizetype first = i + 1;
        qsizetype end = first;
        while (end < lines.size() && lines[end] != QLatin1String("```"))
            ++end;
        TakeExamples(lines.mid(first, end - first), static_cast<int>(first) + 1, examples);
        i = end;
    }
    return examples;
}

// The text of a roff line of an example as the manual page shows it; the
// escapes it may hold are \- \e \& \(aq, \[->] and \[uXXXX], any other is an error.
QString RoffText(const QString& line, QString& error)
{
    QString text;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] != QLatin1Char('\\')) {
            text += line[i];
            continue;
        }
        const QString rest = line.mid(i + 1);
        if (rest.startsWith(QLatin1Char('-'))) {
            text += QLatin1Char('-');
            i += 1;
        } else if (rest.startsWith(QLatin1Char('e'))) {
            text += QLatin1Char('\\');
            i += 1;
        } else if (rest.startsWith(QLatin1Char('&'))) {
            i += 1;
        } else if (rest.startsWith(QLatin1String("(aq"))) {
            text += QLatin1Char('\'');
            i += 3;
        } else if (rest.startsWith(QLatin1String("[->]"))) {
            text += QChar(0x2192);
            i += 4;
        } else if (rest.startsWith(QLatin1String("[u")) && rest.indexOf(QLatin1Char(']')) > 2) {
            // A character by its code point: \[u2082] is the subscript 2.
            const qsizetype close = rest.indexOf(QLatin1Char(']'));
            bool read = false;
            const char32_t code = rest.mid(2, close - 2).toUInt(&read, 16);
            if (!read) {
                error = QStringLiteral("an escape the test does not read: ") + line;
                return {};
            }
            text += QString::fromUcs4(&code, 1);
            i += close + 1;
        } else {
            error = QStringLiteral("an escape the test does not read: ") + line;
            return {};
        }
    }
    return text;
}

// A manual page's examples: its .EX ... .EE blocks.
QList<TExample> ManualExamples(const QStringList& lines, QString& error)
{
    QList<TExample> examples;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != QLatin1String(".EX"))
            continue;
        const qsizetype first = i + 1;
        QStringList shown;
        qsizetype end = first;
        for (; end < lines.size() && lines[end] != QLatin1String(".EE"); ++end) {
            if (lines[end].startsWith(QLatin1Char('.'))) {
                error = QStringLiteral("a request inside an example: ") + lines[end];
                return {};
            }
            shown << RoffText(lines[end], error);
            if (!error.isEmpty())
                return {};
        }
        TakeExamples(shown, static_cast<int>(first) + 1, examples);
        i = end;
    }
    return examples;
}

QStringList Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

const char* const Pages[] = {"README.md", "man/man1/radix.1.in", "man/ru/man1/radix.1.in"};

QList<TExample> ExamplesOf(const char* page, QString& error)
{
    const QStringList lines = Lines(QStringLiteral(RADIX_SOURCE_DIR "/") + QLatin1String(page));
    return QByteArray(page).endsWith(".md") ? MarkdownExamples(lines)
                                            : ManualExamples(lines, error);
}

} // namespace

class tst_Examples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPageHasExamplesOfTheProgram();
    void printWhatThePageSays_data();
    void printWhatThePageSays();
};

void tst_Examples::everyPageHasExamplesOfTheProgram()
{
    static const QRegularExpression program(QStringLiteral("(^|[ |;&])radix( |$)"));
    // Or one that shows a sample file the program wrote, as a record handed in.
    static const QRegularExpression sample(QStringLiteral("^cat \"?docs/examples/[^|;&]+$"));
    for (const char* page : Pages) {
        QString error;
        const QList<TExample> examples = ExamplesOf(page, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(examples.size() >= 4, page);
        for (const TExample& example : examples)
            QVERIFY2(example.Command.contains(program) || example.Command.contains(sample),
                     qPrintable(example.Command));
    }
}

void tst_Examples::printWhatThePageSays_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QString>("locale");
    // The examples hold in any locale: a number with the point is read in every one.
    for (const char* locale : {"C.UTF-8", "ru_RU.UTF-8"}) {
        for (const char* page : Pages) {
            QString error;
            for (const TExample& example : ExamplesOf(page, error))
                QTest::addRow("%s:%d, %s", page, example.Line, locale)
                    << example.Command << example.Output << QString::fromLatin1(locale);
        }
    }
}

void tst_Examples::printWhatThePageSays()
{
    QFETCH(QString, command);
    QFETCH(QStringList, output);
    QFETCH(QString, locale);

    QProcessEnvironment environment = clitesting::HeadlessEnvironment(locale);
    environment.insert(QStringLiteral("PATH"), QStringLiteral(RADIX_PROGRAM_DIR ":") +
                                                   environment.value(QStringLiteral("PATH")));
    // In the source tree, whose files the examples name (docs/examples/*.radix).
    QProcess shell;
    shell.setWorkingDirectory(QStringLiteral(RADIX_SOURCE_DIR));
    shell.setProcessEnvironment(environment);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), command});
    QVERIFY(shell.waitForFinished(30000));
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QString printed = QString::fromUtf8(shell.readAll());
    QVERIFY2(printed.endsWith(QLatin1Char('\n')), qPrintable(printed));
    printed.chop(1);
    QCOMPARE(printed.split(QLatin1Char('\n')), output);
}

QTEST_GUILESS_MAIN(tst_Examples)
#include "tst_examples.moc"
