/*
 * Writes a class set as an OpenDocument text and rows of strings as an OpenDocument spreadsheet.
 * The public functions build a TPackage, give it content, styles and metadata through callbacks,
 * and then have it copy the finished zip into the device. Inside a callback TXml produces the XML,
 * and TTextBody adds the paragraphs, headings and page breaks of the text document. Content and
 * styles are tied together by style names alone, so a name used in the body has to be written by
 * one of the style functions too. Members are kept in a temporary folder until the archive closes,
 * so the device receives nothing before the package is complete.
 */
#include "printing/opendocument.h"

#include "exercises/kindtable.h"
#include "exercises/worksheet.h"
#include "printing/classset.h"
#include "printing/pagestyle.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace printing {
namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// For the ASCII names and constants of the format; text that may hold Russian goes through Text or
// QStringLiteral.
QString Latin(const char* text)
{
    return QString::fromLatin1(text);
}

// The one way out for errors of the temporary files and of libzip. It does not return, so code
// after a failed check may rely on the check having passed.
[[noreturn]] void Fail(const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("Документ OpenDocument не записан: %1").arg(reason).toStdString());
}

// The text with each character that XML cannot hold (control characters,
// lone surrogates) made U+FFFD: a title is typed by a person.
QString XmlText(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A proper pair is one character beyond U+FFFF and is kept whole; the extra ++i steps over
        // its second half, which would otherwise be judged alone and replaced.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            clean += c;
            clean += text[++i];
            continue;
        }
        // These are the characters that XML 1.0 allows among the 16-bit codes. A surrogate that
        // gets here has no partner. Escaping cannot help with the others: XML 1.0 forbids a
        // control character even as a numeric reference.
        const char16_t code = c.unicode();
        const bool allowed = (code >= 0x20 || code == u'\t' || code == u'\n' || code == u'\r') &&
                             !c.isSurrogate() && code != 0xFFFE && code != 0xFFFF;
        clean += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return clean;
}

using TAttributes = std::initializer_list<std::pair<const char*, QAnyStringView>>;

// An XML document of the package, its names written with their prefixes.
class TXml
{
public:
    // The XML declaration goes out at once, so the device has to be open already, and one TXml
    // stands for one document.
    explicit TXml(QIODevice& device) : Writer(&device) { Writer.writeStartDocument(); }

    // Attributes can be added just until the element gets content. Callers that add optional ones
    // through Stream() therefore do it right after Start, before any child or text.
    void Start(const char* name, TAttributes attributes = {})
    {
        Writer.writeStartElement(Latin(name));
        Attributes(attributes);
    }
    // An empty element closes itself, so it takes no End; an extra End would close its parent
    // instead.
    void Empty(const char* name, TAttributes attributes = {})
    {
        Writer.writeEmptyElement(Latin(name));
        Attributes(attributes);
    }
    void End() { Writer.writeEndElement(); }
    void Finish() { Writer.writeEndDocument(); }

    void Characters(const QString& text) { Writer.writeCharacters(XmlText(text)); }
    // An element of text alone.
    void Element(const char* name, const QString& text)
    {
        Start(name);
        Characters(text);
        End();
    }

    // A paragraph's text as a word processor keeps it: a run of spaces, and
    // a space at a line's start, as text:s (XML would make them one or none),
    // line ends as text:line-break, tabs as text:tab.
    void ParagraphText(const QString& text)
    {
        // Ordinary characters gather here and go out in one piece; flush has to come before each
        // element, or the element would land ahead of the text in front of it.
        QString run;
        const auto flush = [&] {
            if (!run.isEmpty())
                Characters(run);
            run.clear();
        };
        bool lineStart = true;
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text[i];
            // A run of spaces is taken as a whole. In "a  b" the "a" is flushed, text:s with a
            // count of 2 follows, and "b" starts a new run. In "a b" the single space stays in the
            // text. In " a" it begins the line, where a reader would drop it, so it becomes text:s
            // with a count of 1.
            if (c == u' ') {
                qsizetype spaces = 1;
                while (i + spaces < text.size() && text[i + spaces] == u' ')
                    ++spaces;
                if (spaces == 1 && !lineStart) {
                    run += c;
                } else {
                    flush();
                    Empty("text:s", {{"text:c", QString::number(spaces)}});
                }
                i += spaces;
                lineStart = false;
                continue;
            }
            // Both kinds of line end become the same element, and the next character counts as a
            // line's start again, which matters for indented solutions.
            if (c == u'\n' || c == QChar::LineSeparator) {
                flush();
                Empty("text:line-break");
                lineStart = true;
            } else if (c == u'\t') {
                flush();
                Empty("text:tab");
                lineStart = false;
            } else {
                run += c;
                lineStart = false;
            }
            ++i;
        }
        // The last characters have no element after them to flush them.
        flush();
    }

    QXmlStreamWriter& Stream() { return Writer; }

private:
    // The attribute values are views, some of them of temporaries such as QString::number(...) in
    // the caller's argument list. They live until that call ends, so they are written at once and
    // must not be stored.
    void Attributes(TAttributes attributes)
    {
        for (const auto& [name, value] : attributes)
            Writer.writeAttribute(Latin(name), XmlText(value.toString()));
    }

    QXmlStreamWriter Writer;
};

constexpr char OdfVersion[] = "1.3";

// The root element of a document of the package, with the namespaces its
// elements are written in.
void StartRoot(TXml& xml, const char* name)
{
    // The element names carry their prefixes as plain text and the writer does not know them as
    // namespaces, so the declarations are written as ordinary attributes of the root. A new prefix
    // used in a document needs a line here.
    static constexpr std::pair<const char*, const char*> Namespaces[] = {
        {"xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"},
        {"xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"},
        {"xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"},
        {"xmlns:table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"},
        {"xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"},
        {"xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"},
        {"xmlns:meta", "urn:oasis:names:tc:opendocument:xmlns:meta:1.0"},
        {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
    };
    xml.Start(name);
    for (const auto& [prefix, uri] : Namespaces)
        xml.Stream().writeAttribute(Latin(prefix), Latin(uri));
    xml.Stream().writeAttribute(QStringLiteral("office:version"), Latin(OdfVersion));
}

// A zip package of OpenDocument: "mimetype" first, stored as it is, as a
// reader that looks at the file's first bytes expects; each member written
// into a temporary file that the archive reads when it closes; the manifest
// of them last.
class TPackage
{
public:
    explicit TPackage(const char* mediaType) : MediaType(Latin(mediaType))
    {
        // Checked first because both the archive and its members are files in this folder.
        if (!Folder.isValid())
            Fail(Folder.errorString());
        int error = 0;
        Archive = zip_open(QFile::encodeName(Folder.filePath(QStringLiteral("package.zip"))),
                           ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!Archive) {
            zip_error_t reason;
            // The message belongs to the zip_error_t, so it is copied into a QString before
            // zip_error_fini frees it and before Fail leaves by an exception.
            zip_error_init_with_code(&reason, error);
            const QString text = QString::fromLocal8Bit(zip_error_strerror(&reason));
            zip_error_fini(&reason);
            Fail(text);
        }
        // The first Add of the package, which gives the member its place at the front; the null
        // media type keeps it out of the manifest.
        const zip_int64_t index =
            Add("mimetype", nullptr, [&](QIODevice& file) { file.write(MediaType.toLatin1()); });
        if (zip_set_file_compression(Archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) !=
            0)
            Fail(ArchiveError());
    }
    // Reached with an open archive when Write was not called or did not finish: zip_discard then
    // lets go of it without writing. Folder is destroyed after this body and removes the temporary
    // files, so the archive is gone before its sources are.
    ~TPackage()
    {
        if (Archive)
            zip_discard(Archive);
    }
    // The archive handle and the folder have one owner; a copy would discard the same archive a
    // second time.
    TPackage(const TPackage&) = delete;
    TPackage& operator=(const TPackage&) = delete;

    // A member of the package, its content written by write; listed in the
    // manifest as of mediaType unless that is null. Returns its index.
    zip_int64_t Add(const char* name, const char* mediaType,
                    const std::function<void(QIODevice&)>& write)
    {
        // The member's number serves as its file name, so names with a slash such as
        // "META-INF/manifest.xml" need no subfolders, and no member meets "package.zip".
        const QString path = Folder.filePath(QString::number(Members.size()));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            Fail(file.errorString());
        write(file);
        // Closing writes out what is still buffered, so a full disk may show itself just here.
        // That is why the error is looked at after close and not after write.
        file.close();
        if (file.error() != QFileDevice::NoError)
            Fail(file.errorString());
        // libzip notes the path now and reads the file when the archive closes, so the file must
        // stay in place and unchanged until then. The arguments 0 and -1 take it from its start to
        // its end.
        zip_source_t* source = zip_source_file(Archive, QFile::encodeName(path), 0, -1);
        if (!source)
            Fail(ArchiveError());
        // On success the archive takes over the source. On failure it still belongs to the caller,
        // which is why it is freed in that branch and in no other.
        const zip_int64_t index = zip_file_add(Archive, name, source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Fail(ArchiveError());
        }
        // The pointers are kept, not the texts, so name and mediaType have to outlive the package;
        // string literals and constants do.
        Members.push_back({name, mediaType});
        return index;
    }

    // Adds the manifest, closes the package and copies it into the device.
    void Write(QIODevice& device)
    {
        // WriteManifest runs inside this Add, before the manifest itself joins Members, so it sees
        // the members added so far. A member added afterwards would be missing from the manifest.
        Add("META-INF/manifest.xml", nullptr, [&](QIODevice& file) { WriteManifest(file); });
        // Here libzip reads the member files and writes the archive. If that fails the handle
        // stays open, Archive keeps it for the message and the destructor then discards it.
        if (zip_close(Archive) != 0)
            Fail(ArchiveError());
        // zip_close has freed the handle; null keeps the destructor from touching it. It also
        // means that nothing can be added after Write, and that Write works once.
        Archive = nullptr;
        QFile package(Folder.filePath(QStringLiteral("package.zip")));
        if (!package.open(QIODevice::ReadOnly))
            Fail(package.errorString());
        // A block at a time; a device that refuses one keeps its error.
        while (!package.atEnd()) {
            // Leaving early raises no exception, so a caller that writes to a file or a socket has
            // to look at the device's own error afterwards.
            const QByteArray block = package.read(64 * 1024);
            if (block.isEmpty() || device.write(block) != block.size())
                return;
        }
    }

private:
    QString ArchiveError() const { return QString::fromLocal8Bit(zip_strerror(Archive)); }

    void WriteManifest(QIODevice& file) const
    {
        TXml xml(file);
        xml.Start("manifest:manifest",
                  {{"xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"},
                   {"manifest:version", OdfVersion}});
        // The entry "/" stands for the package itself and repeats the type given in "mimetype".
        xml.Empty("manifest:file-entry", {{"manifest:full-path", "/"},
                                          {"manifest:version", OdfVersion},
                                          {"manifest:media-type", MediaType}});
        for (const auto& [name, mediaType] : Members) {
            if (mediaType)
                xml.Empty("manifest:file-entry",
                          {{"manifest:full-path", name}, {"manifest:media-type", mediaType}});
        }
        xml.End();
        xml.Finish();
    }

    QString MediaType;
    QTemporaryDir Folder;
    zip_t* Archive = nullptr;
    std::vector<std::pair<const char*, const char*>> Members;
};

constexpr char XmlType[] = "text/xml";

// Declares the two families under the names that style:font-name refers to. Content and styles are
// separate documents, so each of them declares the fonts for itself. The quotes keep a family name
// with blanks together as one name.
void WriteFontFaces(TXml& xml)
{
    xml.Start("office:font-face-decls");
    xml.Empty("style:font-face",
              {{"style:name", TextFamily},
               {"svg:font-family", QStringLiteral("'%1'").arg(Latin(TextFamily))},
               {"style:font-family-generic", "roman"},
               {"style:font-pitch", "variable"}});
    xml.Empty("style:font-face",
              {{"style:name", FixedFamily},
               {"svg:font-family", QStringLiteral("'%1'").arg(Latin(FixedFamily))},
               {"style:font-family-generic", "modern"},
               {"style:font-pitch", "fixed"}});
    xml.End();
}

// Shared by the text document and the spreadsheet. The creation time is taken as the member is
// written, so the same set written twice does not give the same bytes.
void WriteMeta(TXml& xml, const QString& title)
{
    StartRoot(xml, "office:document-meta");
    xml.Start("office:meta");
    xml.Element("meta:generator", QStringLiteral("radix"));
    xml.Element("dc:title", title);
    xml.Element("dc:language", QStringLiteral("ru-RU"));
    xml.Element("meta:creation-date", QDateTime::currentDateTime().toString(Qt::ISODate));
    xml.End();
    xml.End();
    xml.Finish();
}

// Four significant digits are enough for the half points in use: 10.5 gives "10.5pt" and 12 gives
// "12pt". QString::number writes a point whatever the locale, as the format needs.
QString Points(double points)
{
    return QString::number(points, 'g', 4) + QStringLiteral("pt");
}

// A length as few digits as it needs: "15mm".
QString Length(double value, const char* unit)
{
    return QString::number(value, 'g', 4) + QLatin1String(unit);
}

// Two fixed decimals for computed widths: 170 gives "170.00mm".
QString Millimetres(double millimetres)
{
    return QString::number(millimetres, 'f', 2) + QStringLiteral("mm");
}

// A paragraph style of the text: a teacher finds it by its display name in
// the word processor's list and changes every paragraph set in it at once.
struct TParagraphStyle
{
    const char* Name;
    const char* DisplayName;
    double Size = 12; // points
    // Also in points: the space above, the space below and the left indent.
    double Top = 0, Bottom = 0, Indent = 0;
    bool Bold = false;
    bool Fixed = false;
    // Keeps the paragraph on one page with the next, so that a heading does not stay behind alone
    // at the foot of a page.
    bool KeepWithNext = false;
    // Null leaves the attribute out, and the alignment is then inherited.
    const char* Align = nullptr;
};

// The paragraphs of the pages, sized and spaced as the PDF's.
namespace styles {
// These names join the body to the style definitions. Code compares some of them by address, so
// use the constants and do not write the same text again.
constexpr char Subject[] = "Radix_Subject";
constexpr char SubjectOnNewPage[] = "Radix_Subject_New_Page";
constexpr char Heading[] = "Radix_Heading";
constexpr char Pupil[] = "Radix_Pupil";
constexpr char Instruction[] = "Radix_Instruction";
constexpr char Exercise[] = "Radix_Exercise";
constexpr char AnswerLine[] = "Radix_Answer_Line";
constexpr char Task[] = "Radix_Task";
constexpr char LongTask[] = "Radix_Long_Task";
constexpr char Scoring[] = "Radix_Scoring";
constexpr char KeyLine[] = "Radix_Key_Line";
constexpr char Solution[] = "Radix_Solution";
constexpr char TableHeading[] = "Radix_Table_Heading";
constexpr char TableText[] = "Radix_Table_Text";
constexpr char AnswerRule[] = "Radix_Answer_Rule"; // characters
constexpr char Cell[] = "Radix_Cell";              // automatic, of the key's cells
} // namespace styles

// The values go by position: name, display name, size, top, bottom, indent, bold, fixed, keep with
// next, alignment. The solution's row thus reads 8.5 points, 4 above, 0 below, indented by 12, not
// bold, in the fixed font. SubjectOnNewPage and AnswerRule are not here, because WriteTextStyles
// writes them by hand.
const TParagraphStyle TextStyles[] = {
    {styles::Subject, "Предмет листа", 10, 0, 2},
    {styles::Heading, "Вариант", 15, 0, 6, 0, true, false, true},
    {styles::Pupil, "Строка ученика", 12, 8, 14},
    {styles::Instruction, "Задание к упражнениям", 12, 6, 6, 0, false, false, true},
    {styles::Exercise, "Упражнение", 13, 14, 0, 0, false, false, true},
    {styles::AnswerLine, "Строка ответа", 12, 16, 8, 24},
    {styles::Task, "Задача", 10.5, 8, 0},
    {styles::LongTask, "Задача длинная", 8.5, 4, 0},
    {styles::Scoring, "Баллы и оценки", 11, 14, 0},
    {styles::KeyLine, "Ответ упражнения", 12, 12, 0, 0, false, false, true},
    {styles::Solution, "Решение", 8.5, 4, 0, 12, false, true},
    {styles::TableHeading, "Заголовок таблицы", 10, 0, 0, 0, true, false, false, "center"},
    {styles::TableText, "Содержимое таблицы", 10, 0, 0, 0, false, false, false, "center"},
};

void WriteTextProperties(TXml& xml, double size, bool bold, bool fixed)
{
    xml.Empty("style:text-properties", {{"style:font-name", fixed ? FixedFamily : TextFamily},
                                        {"fo:font-size", Points(size)},
                                        {"fo:font-weight", bold ? "bold" : "normal"}});
}

void WriteParagraphStyle(TXml& xml, const TParagraphStyle& style)
{
    xml.Start("style:style", {{"style:name", style.Name},
                              {"style:display-name", style.DisplayName},
                              {"style:family", "paragraph"},
                              {"style:parent-style-name", "Standard"}});
    // This compares addresses, not letters. It holds because the table's row takes its name from
    // the same styles::Heading array; a row with its own literal "Radix_Heading" would not match.
    if (style.Name == styles::Heading)
        xml.Stream().writeAttribute(QStringLiteral("style:default-outline-level"),
                                    QStringLiteral("1"));
    xml.Start("style:paragraph-properties",
              {{"fo:margin-top", Points(style.Top)},
               {"fo:margin-bottom", Points(style.Bottom)},
               {"fo:margin-left", Points(style.Indent)},
               {"fo:keep-with-next", style.KeepWithNext ? "always" : "auto"}});
    // Still allowed here, since the properties element is open and has no content yet.
    if (style.Align)
        xml.Stream().writeAttribute(QStringLiteral("fo:text-align"), Latin(style.Align));
    xml.End();
    WriteTextProperties(xml, style.Size, style.Bold, style.Fixed);
    xml.End();
}

// The styles: the default of every paragraph (the text's font, Russian),
// the named paragraph styles, and A4 pages with the PDF's margins.
void WriteTextStyles(TXml& xml)
{
    // The parts go in the order the format sets: fonts, named styles, automatic styles, master
    // pages.
    StartRoot(xml, "office:document-styles");
    WriteFontFaces(xml);
    xml.Start("office:styles");
    xml.Start("style:default-style", {{"style:family", "paragraph"}});
    xml.Empty("style:paragraph-properties", {{"style:writing-mode", "lr-tb"}});
    xml.Empty("style:text-properties", {{"style:font-name", TextFamily},
                                        {"fo:font-size", "12pt"},
                                        {"fo:language", "ru"},
                                        {"fo:country", "RU"},
                                        {"fo:hyphenate", "false"}});
    xml.End();
    // An empty style, but the parent that WriteParagraphStyle names for the paragraph styles of
    // the table, so a change made to it in a word processor reaches them all.
    xml.Start("style:style",
              {{"style:name", "Standard"}, {"style:family", "paragraph"}, {"style:class", "text"}});
    xml.End();
    for (const TParagraphStyle& style : TextStyles)
        WriteParagraphStyle(xml, style);
    // The subject that begins a page: each variant's page and each key's.
    xml.Start("style:style", {{"style:name", styles::SubjectOnNewPage},
                              {"style:display-name", "Предмет листа с новой страницы"},
                              {"style:family", "paragraph"},
                              {"style:parent-style-name", styles::Subject}});
    // Just the break is set here; size and spacing come from the parent style Subject, so the two
    // cannot drift apart.
    xml.Empty("style:paragraph-properties", {{"fo:break-before", "page"}});
    xml.End();
    xml.Start("style:style", {{"style:name", styles::AnswerRule},
                              {"style:display-name", "Строка ответа в задаче"},
                              {"style:family", "text"}});
    xml.Empty("style:text-properties", {{"fo:font-size", "10pt"}});
    xml.End();
    xml.End(); // office:styles

    xml.Start("office:automatic-styles");
    // The layout gives the paper and the margins, and the master page "Standard" below refers to
    // it by name. The body names no master page, and the pages take this one.
    xml.Start("style:page-layout", {{"style:name", "Radix_A4"}});
    xml.Empty("style:page-layout-properties",
              {{"fo:page-width", "210mm"},
               {"fo:page-height", "297mm"},
               {"style:print-orientation", "portrait"},
               {"fo:margin-top", Length(PageMargins.top(), "mm")},
               {"fo:margin-bottom", Length(PageMargins.bottom(), "mm")},
               {"fo:margin-left", Length(PageMargins.left(), "mm")},
               {"fo:margin-right", Length(PageMargins.right(), "mm")}});
    xml.End();
    xml.End();
    xml.Start("office:master-styles");
    xml.Empty("style:master-page",
              {{"style:name", "Standard"}, {"style:page-layout-name", "Radix_A4"}});
    xml.End();
    xml.End();
    xml.Finish();
}

// The width of the pages' text, between the margins.
constexpr double TextWidth = 210 - 2 * 20; // millimetres

// The key's table in parts as wide as the page: each part the variants'
// column and the next tasks' columns, each column as wide as its longest
// text at 10 points.
struct TKeyPart
{
    // Counted from zero through the whole sheet, while the table's heading shows the number plus
    // one.
    std::size_t First = 0; // task
    std::size_t Count = 0;
    // Holds Count + 1 widths, since the variants' column stands before the tasks.
    std::vector<double> Widths; // millimetres, the variants' column first
};

// Of a text at 10 points: DejaVu Serif's digits and letters are about
// 0.64 of its size wide, and the cell adds its padding and border.
double CellWidth(const QString& text)
{
    // The size times the letter's share gives points, and 25.4 / 72 turns them into millimetres,
    // about 2.26 a character. "Вариант" has 7 letters: 15.8 plus 3 is 18.8, rounded up to 19.
    constexpr double CharacterWidth = 10 * 0.64 * 25.4 / 72;
    return std::ceil(static_cast<double>(text.size()) * CharacterWidth + 3);
}

double Sum(const std::vector<double>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

QString VariantColumnHeading()
{
    return QStringLiteral("Вариант");
}

// Fills parts from left to right, opening a new one when the next column no longer fits. A column
// too wide for the page gets a part to itself and is then cut: 100 characters need 229 mm, which
// beside a variants' column of 20 makes 249, so the 79 over 170 come off and 150 remain.
std::vector<TKeyPart> KeyParts(const std::vector<int>& variants,
                               const std::vector<std::vector<QString>>& answers)
{
    // The first row gives the number of tasks, so the other rows must have as many. With no rows
    // there are no tasks and no parts.
    const std::size_t tasks = answers.empty() ? 0 : answers.front().size();
    double variantWidth = CellWidth(VariantColumnHeading()) + 1; // in bold
    for (int variant : variants)
        variantWidth = std::max(variantWidth, CellWidth(QString::number(variant)));
    std::vector<TKeyPart> parts;
    for (std::size_t task = 0; task < tasks; ++task) {
        double width = CellWidth(QString::number(task + 1));
        for (const std::vector<QString>& row : answers)
            width = std::max(width, CellWidth(row[task]));
        // With a variants' column of 20 and answers of four characters, 13 mm each, eleven tasks
        // make 20 + 143 = 163 mm. A twelfth would make 176, over 170, so it opens the second part.
        // Each new part starts with the variants' column again, as its rows need it to be read
        // alone.
        if (parts.empty() || Sum(parts.back().Widths) + width > TextWidth)
            parts.push_back({task, 0, {variantWidth}});
        parts.back().Count += 1;
        parts.back().Widths.push_back(width);
    }
    // A column wider than the page alone is cut to it and its text wraps.
    for (TKeyPart& part : parts)
        part.Widths.back() -= std::max(0.0, Sum(part.Widths) - TextWidth);
    return parts;
}

QString PartStyle(std::size_t part)
{
    return QStringLiteral("Radix_Key_%1").arg(part + 1);
}

// Column 0 is the variants' column and the tasks of the part start at 1. The definition and the
// use both build the name here, so they match.
QString ColumnStyle(std::size_t part, std::size_t column)
{
    return QStringLiteral("Radix_Key_%1_%2").arg(part + 1).arg(column);
}

// The automatic styles of the key's tables: their widths and their cells'
// borders.
void WriteKeyStyles(TXml& xml, const std::vector<TKeyPart>& parts)
{
    // The body's tables find their widths through these names, so this has to get the same parts
    // as WriteKeyTables.
    for (std::size_t p = 0; p < parts.size(); ++p) {
        xml.Start("style:style", {{"style:name", PartStyle(p)}, {"style:family", "table"}});
        xml.Empty("style:table-properties", {{"style:width", Millimetres(Sum(parts[p].Widths))},
                                             {"table:align", "left"},
                                             {"fo:margin-top", "6pt"},
                                             {"fo:margin-bottom", "6pt"}});
        xml.End();
        for (std::size_t c = 0; c < parts[p].Widths.size(); ++c) {
            xml.Start("style:style",
                      {{"style:name", ColumnStyle(p, c)}, {"style:family", "table-column"}});
            xml.Empty("style:table-column-properties",
                      {{"style:column-width", Millimetres(parts[p].Widths[c])}});
            xml.End();
        }
    }
    // One style serves the cells of all the parts and does not depend on their number; without a
    // key it is written and stays unused.
    xml.Start("style:style", {{"style:name", styles::Cell}, {"style:family", "table-cell"}});
    xml.Empty("style:table-cell-properties",
              {{"fo:border", "0.5pt solid #000000"}, {"fo:padding", "0.8mm"}});
    xml.End();
}

// The cell's style gives the border and padding, while the paragraph's style inside it gives font
// and alignment. The value type is "string", so an answer such as "0011" keeps its zeros.
void WriteCell(TXml& xml, const char* paragraphStyle, const QString& text)
{
    xml.Start("table:table-cell",
              {{"table:style-name", styles::Cell}, {"office:value-type", "string"}});
    xml.Start("text:p", {{"text:style-name", paragraphStyle}});
    xml.ParagraphText(text);
    xml.End();
    xml.End();
}

// The body of the text, a paragraph at a time.
class TTextBody
{
public:
    explicit TTextBody(TXml& xml) : Xml(xml) {}

    void Paragraph(const char* style, const QString& text)
    {
        Xml.Start("text:p", {{"text:style-name", Style(style)}});
        Xml.ParagraphText(text);
        Xml.End();
    }
    void Heading(const QString& text)
    {
        // A text:h with an outline level, unlike a text:p, shows up in the word processor's
        // navigator and in a table of contents, so a teacher can jump from variant to variant.
        Xml.Start("text:h", {{"text:style-name", styles::Heading}, {"text:outline-level", "1"}});
        Xml.ParagraphText(text);
        Xml.End();
    }
    // A task and, at its end in its own characters, its answer line.
    void TaskWithRule(const char* style, const QString& task)
    {
        Xml.Start("text:p", {{"text:style-name", Style(style)}});
        // The blank stands outside the span, in the task's own size, and gives the line a place to
        // wrap between the words and the rule.
        Xml.ParagraphText(task + QLatin1Char(' '));
        Xml.Start("text:span", {{"text:style-name", styles::AnswerRule}});
        Xml.ParagraphText(Text(radix::AnswerRule()));
        Xml.End();
        Xml.End();
    }
    // A page's subject, the first paragraph of its page.
    void Subject(const QString& text)
    {
        // First is read here before Paragraph clears it through Style. So the document's first
        // subject carries no page break, which would leave an empty page in front, and the later
        // ones do.
        Paragraph(First ? styles::Subject : styles::SubjectOnNewPage, text);
    }

    // Open to WriteKeyTables, which writes its tables between the paragraphs of the same document.
    TXml& Xml;

private:
    // Paragraph and TaskWithRule pass their style through here so that First is cleared by
    // whatever is written first. Heading does not, so a document has to begin with one of the
    // others.
    const char* Style(const char* style)
    {
        First = false;
        return style;
    }

    bool First = true;
};

// The characters of a question past which it takes five lines of a page.
constexpr qsizetype LongQuestion = 300;

// Writes one variant: its subject, which opens a new page except at the document's start, its
// heading, the pupil's line, the sections and last the scoring.
void WritePupilsPage(TTextBody& body, const TClassSet& set, const radix::TWorksheetSheet& sheet)
{
    body.Subject(Text(sheet.Title));
    body.Heading(Text(sheet.Heading));
    body.Paragraph(styles::Pupil, Text(radix::PupilLine()));
    for (const radix::TSheetSection& section : sheet.Sections) {
        body.Paragraph(styles::Instruction, Text(section.Instruction));
        // A task in words has its answer line after its last words, a long
        // one is set smaller; an exercise has its answer line under it.
        const bool inWords = radix::KindRow(section.Kind).Family == radix::TKindFamily::Task;
        // A section is a range of indexes into the whole sheet, so PageLines and Points are read
        // with the same index.
        const auto first = sheet.PageLines.begin() + static_cast<std::ptrdiff_t>(section.First);
        const auto last = first + static_cast<std::ptrdiff_t>(section.Count);
        // One long question makes its whole section small, so the tasks under one instruction look
        // alike. The length is taken after the change to QString: in UTF-8 a Russian letter has
        // two bytes, and counting those would pass the limit at about half the text.
        const bool examWords = std::any_of(
            first, last, [](const std::string& line) { return Text(line).size() > LongQuestion; });
        for (std::size_t index = section.First; index < section.First + section.Count; ++index) {
            const std::string& line = sheet.PageLines[index];
            const QString task =
                Text(sheet.Scored ? line + " " + radix::PointsText(sheet.Points[index]) : line);
            // A section with a long question is set this way even if its kind is not of the family
            // Task, so its answer lines stand after the words as well.
            if (examWords || inWords) {
                body.TaskWithRule(examWords ? styles::LongTask : styles::Task, task);
                continue;
            }
            body.Paragraph(styles::Exercise, task);
            body.Paragraph(styles::AnswerLine, Text(radix::AnswerRule()));
        }
    }
    // A plan without scoring gives an empty text, and no empty paragraph is left on the page.
    if (const std::string scoring = radix::ScoringText(set.Plan); !scoring.empty())
        body.Paragraph(styles::Scoring, Text(scoring));
}

// Writes one table per part under a single title, each with all the variants down, so the tables
// can be read one by one. The XML nesting is kept by hand: each Start here has its End at the same
// depth.
void WriteKeyTables(TTextBody& body, const TClassSet& set, const std::vector<TKeyPart>& parts,
                    const std::vector<std::vector<QString>>& answers)
{
    body.Subject(Text(radix::KeyTitle()));
    TXml& xml = body.Xml;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const TKeyPart& part = parts[p];
        xml.Start("table:table", {{"table:name", QStringLiteral("Ответы %1").arg(p + 1)},
                                  {"table:style-name", PartStyle(p)}});
        // The column elements have to come before the rows, one for each width in the same order.
        for (std::size_t c = 0; c < part.Widths.size(); ++c)
            xml.Empty("table:table-column", {{"table:style-name", ColumnStyle(p, c)}});
        // The header repeats on each page the table runs onto.
        xml.Start("table:table-header-rows");
        xml.Start("table:table-row");
        WriteCell(xml, styles::TableHeading, VariantColumnHeading());
        for (std::size_t task = part.First; task < part.First + part.Count; ++task)
            WriteCell(xml, styles::TableHeading, QString::number(task + 1));
        xml.End();
        xml.End();
        // Row v of the answers belongs to Variants[v], because WriteTextContent builds the rows in
        // the order of the variants.
        for (std::size_t v = 0; v < set.Variants.size(); ++v) {
            xml.Start("table:table-row");
            WriteCell(xml, styles::TableHeading, QString::number(set.Variants[v]));
            for (std::size_t task = part.First; task < part.First + part.Count; ++task)
                WriteCell(xml, styles::TableText, answers[v][task]);
            xml.End();
        }
        xml.End();
    }
}

// Starts a new page for each variant, so that solutions can be handed out separately. Lines and
// Solutions run side by side, one of each per task.
void WriteSolutions(TTextBody& body, const radix::TWorksheetSheet& sheet)
{
    body.Subject(Text(radix::KeyTitle()));
    body.Heading(Text(sheet.Heading));
    for (std::size_t i = 0; i < sheet.Lines.size(); ++i) {
        body.Paragraph(styles::KeyLine, Text(sheet.Lines[i]));
        // Without its last line end, which would be an empty line.
        QString solution = Text(sheet.Solutions[i]);
        // One line end is taken off, not all of them; blank lines within the solution stay.
        if (solution.endsWith(QLatin1Char('\n')))
            solution.chop(1);
        body.Paragraph(styles::Solution, solution);
    }
}

// The document's title is the plan's own, or else the worksheet's general subject.
QString SetTitle(const TClassSet& set)
{
    return Text(set.Plan.Title.empty() ? radix::WorksheetSubject() : set.Plan.Title);
}

void WriteTextContent(QIODevice& file, const TClassSet& set)
{
    // Asking for the steps brings the table of answers too, even if Answers is not set.
    const bool key = set.Answers || set.Steps;
    // The key's answers, a row a variant, before anything is written: the
    // table's widths go ahead of the body.
    std::vector<std::vector<QString>> answers;
    if (key) {
        // Each sheet is built, its answers are copied and it is dropped, so just the short texts
        // of the whole set are held at once.
        for (int variant : set.Variants) {
            const radix::TWorksheetSheet sheet =
                radix::WorksheetSheet(variant, set.Plan, set.Separator, true, false);
            std::vector<QString>& row = answers.emplace_back();
            for (const std::string& answer : sheet.Answers)
                row.push_back(Text(answer));
        }
    }
    // Without a key the answers are empty and so are the parts, and WriteKeyStyles then writes no
    // table styles.
    const std::vector<TKeyPart> parts = KeyParts(set.Variants, answers);

    TXml xml(file);
    StartRoot(xml, "office:document-content");
    WriteFontFaces(xml);
    xml.Start("office:automatic-styles");
    WriteKeyStyles(xml, parts);
    xml.End();
    xml.Start("office:body");
    xml.Start("office:text");
    TTextBody body(xml);
    // The sheet is a temporary that lasts for one call, so the pages of one variant at a time are
    // in memory. The variants are laid out again further down for the solutions, rather than kept
    // from here.
    for (int variant : set.Variants)
        WritePupilsPage(body, set,
                        radix::WorksheetSheet(variant, set.Plan, set.Separator, false, false));
    if (key)
        WriteKeyTables(body, set, parts, answers);
    if (set.Steps) {
        for (int variant : set.Variants)
            WriteSolutions(body,
                           radix::WorksheetSheet(variant, set.Plan, set.Separator, true, true));
    }
    // These close office:text, office:body and the root, in that order.
    xml.End();
    xml.End();
    xml.End();
    xml.Finish();
}

// A cell of the spreadsheet that is a whole number: no sign but a minus, no
// leading zero (a code such as "0011" stays as written), as many digits as a
// double holds exactly.
bool IsWholeNumber(const QString& text)
{
    // Both views look into text itself, so nothing is copied.
    const QStringView digits =
        text.startsWith(QLatin1Char('-')) ? QStringView(text).mid(1) : QStringView(text);
    // Doubles hold whole numbers exactly up to 2^53, about 9.007 × 10^15, so any number of 15
    // digits is safe to convert and one of 16 may not be. "0" and "-5" pass; "007", "-" and the
    // empty text do not.
    if (digits.isEmpty() || digits.size() > 15 || (digits.size() > 1 && digits.front() == u'0'))
        return false;
    // As a number it would lose its minus sign.
    if (text.startsWith(QLatin1Char('-')) && digits == u"0")
        return false;
    // Compared with the ASCII digits because QChar::isDigit also takes digits of other scripts,
    // which office:value may not hold.
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A sheet's name as a spreadsheet takes it: none of []*?:/\ and no quote at
// its ends.
QString SheetName(const QString& name)
{
    // Works on a copy, character for character: "5/7: A" becomes "5_7_ A". Quotes inside the name
    // stay, and a name that is empty or made of quotes alone gets the fallback at the end.
    QString taken = name;
    for (QChar& c : taken) {
        if (QStringView(u"[]*?:/\\").contains(c))
            c = u'_';
    }
    while (taken.startsWith(QLatin1Char('\'')))
        taken.remove(0, 1);
    while (taken.endsWith(QLatin1Char('\'')))
        taken.chop(1);
    return taken.isEmpty() ? QStringLiteral("Лист1") : taken;
}

constexpr char HeaderCell[] = "Radix_Header";

QString SheetColumnStyle(qsizetype column)
{
    return QStringLiteral("Radix_Column_%1").arg(column + 1);
}

// Writes one table whose first row is the header. The rows may differ in length: the longest sets
// the number of columns, and the shorter ones end early.
void WriteSheetContent(QIODevice& file, const QString& sheetName, const QList<QStringList>& rows)
{
    qsizetype columns = 0;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    TXml xml(file);
    StartRoot(xml, "office:document-content");
    WriteFontFaces(xml);
    xml.Start("office:automatic-styles");
    for (qsizetype c = 0; c < columns; ++c) {
        // A column is at least 15 mm wide. A row too short to reach the column counts as 0 and so
        // does not affect it.
        double width = 15;
        for (const QStringList& row : rows)
            width = std::max(width, c < row.size() ? CellWidth(row[c]) : 0.0);
        xml.Start("style:style",
                  {{"style:name", SheetColumnStyle(c)}, {"style:family", "table-column"}});
        xml.Empty("style:table-column-properties", {{"style:column-width", Millimetres(width)}});
        xml.End();
    }
    xml.Start("style:style", {{"style:name", HeaderCell},
                              {"style:family", "table-cell"},
                              {"style:parent-style-name", "Default"}});
    xml.Empty("style:text-properties", {{"fo:font-weight", "bold"}});
    xml.End();
    xml.End();
    xml.Start("office:body");
    xml.Start("office:spreadsheet");
    xml.Start("table:table", {{"table:name", SheetName(sheetName)}});
    for (qsizetype c = 0; c < columns; ++c)
        xml.Empty("table:table-column", {{"table:style-name", SheetColumnStyle(c)}});
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const bool header = r == 0;
        if (header)
            xml.Start("table:table-header-rows");
        xml.Start("table:table-row");
        for (const QString& cell : rows[r]) {
            // Written without a type, so the spreadsheet sees a blank cell and not a text of no
            // characters; formulas that count or skip blanks tell the two apart.
            if (cell.isEmpty()) {
                xml.Empty("table:table-cell");
                continue;
            }
            // The header stays text even where it looks like a number, such as a task's "12", so
            // it does not enter into sums over the column.
            const bool number = !header && IsWholeNumber(cell);
            xml.Start("table:table-cell", {{"office:value-type", number ? "float" : "string"}});
            // The value is what the spreadsheet computes with, and the paragraph below is what it
            // shows until it formats the cell again. Both attributes have to be written before
            // that paragraph starts.
            if (number)
                xml.Stream().writeAttribute(QStringLiteral("office:value"), cell);
            if (header)
                xml.Stream().writeAttribute(QStringLiteral("table:style-name"), Latin(HeaderCell));
            xml.Start("text:p");
            xml.ParagraphText(cell);
            xml.End();
            xml.End();
        }
        xml.End();
        // The second End closes the header rows, which hold the first row alone.
        if (header)
            xml.End();
    }
    xml.End();
    xml.End();
    xml.End();
    xml.End();
    xml.Finish();
}

// The spreadsheet's own styles: a default for cells and the empty style "Default", which the bold
// header style in the content names as its parent.
void WriteSheetStyles(TXml& xml)
{
    StartRoot(xml, "office:document-styles");
    WriteFontFaces(xml);
    xml.Start("office:styles");
    xml.Start("style:default-style", {{"style:family", "table-cell"}});
    xml.Empty("style:text-properties", {{"style:font-name", TextFamily},
                                        {"fo:font-size", "10pt"},
                                        {"fo:language", "ru"},
                                        {"fo:country", "RU"}});
    xml.End();
    xml.Start("style:style", {{"style:name", "Default"}, {"style:family", "table-cell"}});
    xml.End();
    xml.End();
    xml.End();
    xml.Finish();
}

// What write writes, as bytes.
QByteArray Bytes(const std::function<void(QIODevice&)>& write)
{
    // The buffer writes into bytes, which is declared first and so outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return bytes;
}

} // namespace

// Whatever fails while the members are written is thrown before the device is touched. After that,
// a device that stops taking data is not reported by an exception, so the caller checks the
// device.
void WriteClassSetOdt(const TClassSet& set, QIODevice& device)
{
    TPackage package("application/vnd.oasis.opendocument.text");
    package.Add("content.xml", XmlType, [&](QIODevice& file) { WriteTextContent(file, set); });
    package.Add("styles.xml", XmlType, [](QIODevice& file) {
        // Each member gets a TXml of its own, made inside the callback, because the file exists
        // and is open just while the callback runs.
        TXml xml(file);
        WriteTextStyles(xml);
    });
    package.Add("meta.xml", XmlType, [&](QIODevice& file) {
        TXml xml(file);
        WriteMeta(xml, SetTitle(set));
    });
    package.Write(device);
}

// Holds the whole package in memory on top of the temporary files.
QByteArray ClassSetOdt(const TClassSet& set)
{
    return Bytes([&](QIODevice& device) { WriteClassSetOdt(set, device); });
}

// The name goes in twice: SheetName adapts it for the sheet's tab, while the document's title
// keeps it as given. Rows are written in the order they come, with the first as the header.
QByteArray SpreadsheetOds(const QString& sheetName, const QList<QStringList>& rows)
{
    TPackage package("application/vnd.oasis.opendocument.spreadsheet");
    package.Add("content.xml", XmlType,
                [&](QIODevice& file) { WriteSheetContent(file, sheetName, rows); });
    package.Add("styles.xml", XmlType, [](QIODevice& file) {
        TXml xml(file);
        WriteSheetStyles(xml);
    });
    package.Add("meta.xml", XmlType, [&](QIODevice& file) {
        TXml xml(file);
        WriteMeta(xml, sheetName);
    });
    // The package is used by reference and closed inside Write; its temporary folder goes when
    // this function returns, after the bytes have been copied out.
    return Bytes([&](QIODevice& device) { package.Write(device); });
}

} // namespace printing
