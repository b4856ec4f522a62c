#pragma once

// Reading written pages back as a person's tools do: the text of a PDF page
// (poppler's pdftotext), its page count and fonts, the paragraphs of an
// OpenDocument text.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace pagetesting {

// What a program prints on standard output; empty when it failed.
inline QString Printed(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a page (from 1), its blanks and line ends made single spaces.
inline QString PageText(const QString& pdfFile, int page)
{
    const QString number = QString::number(page);
    return Printed(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                                 number, pdfFile, QStringLiteral("-")})
        .simplified();
}

// The lines of a page's text that are not blank, in reading order.
inline QStringList PageLines(const QString& pdfFile, int page)
{
    const QString number = QString::number(page);
    QStringList lines;
    for (const QString& line :
         Printed(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"),
                                               number, pdfFile, QStringLiteral("-")})
             .split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

inline int PageCount(const QString& pdfFile)
{
    const QStringList lines =
        Printed(QStringLiteral("pdfinfo"), {pdfFile}).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The paragraphs of an OpenDocument text's content, each as its text with
// line breaks as "\n"; a heading counts as a paragraph.
inline QStringList OdtParagraphs(const QString& odtFile)
{
    const QString content = Printed(QStringLiteral("unzip"),
                                    {QStringLiteral("-p"), odtFile, QStringLiteral("content.xml")});
    QXmlStreamReader xml(content);
    QStringList paragraphs;
    int depth = 0; // inside a paragraph
    while (!xml.atEnd()) {
        xml.readNext();
        const bool paragraph = xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h");
        if (xml.isStartElement()) {
            if (paragraph && depth++ == 0)
                paragraphs << QString();
            else if (depth > 0 && xml.name() == QLatin1String("s"))
                paragraphs.back() +=
                    QString(qMax(1, xml.attributes().value(QLatin1String("text:c")).toInt()), u' ');
            else if (depth > 0 && xml.name() == QLatin1String("tab"))
                paragraphs.back() += QLatin1Char('\t');
            else if (depth > 0 && xml.name() == QLatin1String("line-break"))
                paragraphs.back() += QLatin1Char('\n');
        } else if (xml.isEndElement() && paragraph) {
            --depth;
        } else if (xml.isCharacters() && depth > 0) {
            paragraphs.back() += xml.text();
        }
    }
    if (xml.hasError())
        return {QStringLiteral("XML error: ") + xml.errorString()};
    return paragraphs;
}

} // namespace pagetesting

namespace pagetesting {

// A word of a page as pdftotext -bbox places it, in points from the page's
// top left.
struct TWord
{
    QString Text;
    QRectF Box;
};

// The words of every page of a PDF, in reading order, a list a page.
inline QList<QList<TWord>> PagesWords(const QString& pdfFile)
{
    QXmlStreamReader xml(Printed(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")}));
    QList<QList<TWord>> pages;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(QList<TWord>());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QXmlStreamAttributes at = xml.attributes();
            const QPointF topLeft(at.value(QLatin1String("xMin")).toDouble(),
                                  at.value(QLatin1String("yMin")).toDouble());
            const QPointF bottomRight(at.value(QLatin1String("xMax")).toDouble(),
                                      at.value(QLatin1String("yMax")).toDouble());
            pages.back().append({xml.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// The words of a page as one text, apart by single spaces.
inline QString WordsText(const QList<TWord>& words)
{
    QStringList texts;
    for (const TWord& word : words)
        texts << word.Text;
    return texts.join(QLatin1Char(' '));
}

} // namespace pagetesting
