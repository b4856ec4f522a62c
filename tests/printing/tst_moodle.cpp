// The class set as a Moodle question bank, read back with a real XML reader
// as Moodle's import reads it: its categories, its questions and their
// answers, each answer judged by Radix's own reader and its value checked
// against the exact reference on GMP.

#include "exact_reference.h"
#include "exercises/kindtable.h"
#include "exercises/worksheet.h"
#include "printing/moodle.h"
#include "task_reference.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// One accepted answer of a question. The attributes stay strings as written in the file, so a test
// compares "100" itself and not a number read from it.
struct TAnswerElement
{
    QString Fraction;
    QString Format;
    std::string Text;
};

// One question element of the bank. A category arrives as a question too, told apart by its Type,
// and fills Category alone among the texts checked. A field whose element is absent stays empty,
// so a comparison with the expected text fails on it.
struct TQuestionElement
{
    QString Type;
    std::string Category; // of a category
    std::string Name;
    QString TextFormat;
    std::string Text;
    QString FeedbackFormat;
    std::string Feedback;
    QString DefaultGrade;
    QString UseCase;
    std::vector<TAnswerElement> Answers;
};

// The <text> inside the element the reader stands on, to its end.
std::string InnerText(QXmlStreamReader& xml)
{
    // The reader must stand on a start element. The loop ends on that element's own end tag, which
    // is where ReadBank's loop over siblings has to go on from. Where several text elements stand
    // side by side, the last one wins.
    std::string text;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("text"))
            text = xml.readElementText().toStdString();
        else
            xml.skipCurrentElement();
    }
    return text;
}

// What ReadBank could read. Error is empty for well-formed XML, and Questions keeps the order of
// the file, which the tests rely on to pair questions with tasks.
struct TBank
{
    QString Root;
    QString Error;
    std::vector<TQuestionElement> Questions;
};

// Walks three levels: the root, its questions, and the children of each question. Each branch must
// use up its element to the end tag, or the next readNextStartElement would step into its children
// instead of on to its sibling.
TBank ReadBank(const QByteArray& bytes)
{
    TBank bank;
    QXmlStreamReader xml(bytes);
    if (xml.readNextStartElement()) {
        bank.Root = xml.name().toString();
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("question")) {
                xml.skipCurrentElement();
                continue;
            }
            TQuestionElement question;
            question.Type = xml.attributes().value(QLatin1String("type")).toString();
            while (xml.readNextStartElement()) {
                const QString name = xml.name().toString();
                // Taken before InnerText moves the reader on, since attributes() speaks only of
                // the start tag the reader stands on.
                const QString format = xml.attributes().value(QLatin1String("format")).toString();
                if (name == QLatin1String("category")) {
                    question.Category = InnerText(xml);
                } else if (name == QLatin1String("name")) {
                    question.Name = InnerText(xml);
                } else if (name == QLatin1String("questiontext")) {
                    question.TextFormat = format;
                    question.Text = InnerText(xml);
                } else if (name == QLatin1String("generalfeedback")) {
                    question.FeedbackFormat = format;
                    question.Feedback = InnerText(xml);
                } else if (name == QLatin1String("defaultgrade")) {
                    question.DefaultGrade = xml.readElementText();
                } else if (name == QLatin1String("usecase")) {
                    question.UseCase = xml.readElementText();
                } else if (name == QLatin1String("answer")) {
                    TAnswerElement answer;
                    // Like the format, the fraction has to be read before InnerText leaves the
                    // answer's start tag.
                    answer.Fraction = xml.attributes().value(QLatin1String("fraction")).toString();
                    answer.Format = format;
                    answer.Text = InnerText(xml);
                    question.Answers.push_back(answer);
                } else {
                    xml.skipCurrentElement();
                }
            }
            bank.Questions.push_back(question);
        }
    }
    // One check at the end is enough: after an error readNextStartElement returns false, so all
    // the loops run out. The questions read until then stay in the bank, which is why the tests
    // assert an empty Error before they look at them.
    if (xml.hasError())
        bank.Error = xml.errorString();
    return bank;
}

QByteArray BankBytes(const printing::TClassSet& set)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    printing::WriteClassSetMoodle(set, buffer);
    return buffer.data();
}

// The HTML layer alone. The XML reader has already undone the XML escaping, so a "<" of a task is
// still "&lt;" in the texts that ReadBank returns.
std::string Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

// A plan of every kind at every level, a task of each.
radix::TPlan EveryKindPlan()
{
    radix::TPlan plan;
    // The last number of an entry is worked out from the size before the push, so it runs 1, 2, 3,
    // 1 and so on. Neighbouring entries thus differ, and a value taken from the wrong entry shows.
    for (const radix::TKindRow& row : radix::KindTable())
        for (radix::TExerciseLevel level : radix::KindLevels(row.Kind))
            plan.Entries.push_back(
                {row.Kind, level, 1, 1 + static_cast<int>(plan.Entries.size()) % 3});
    return plan;
}

// Variants 1 to 30 over the plan of every kind. The first test expects 30 categories, so the two
// numbers change together.
printing::TClassSet EveryKindSet(std::string separator)
{
    printing::TClassSet set;
    for (int variant = 1; variant <= 30; ++variant)
        set.Variants.push_back(variant);
    set.Plan = EveryKindPlan();
    set.Separator = std::move(separator);
    return set;
}

// The number a spelling writes, its base written after it taken off: the
// sign, the digits in upper case with "." as the point, and the base written
// (0 for none).
struct TSpelledNumber
{
    bool Negative = false;
    std::string Digits;
    int WrittenBase = 0;
};

// Cuts the base off the end first, then the sign off the front, and keeps the rest as digits.
// "–015₁₀" gives Negative, Digits "015" and WrittenBase 10; leading zeros stay, since SpelledValue
// compares values.
TSpelledNumber ReadSpelling(std::string text)
{
    TSpelledNumber number;
    // "₁₆": subscript digits, E2 82 80..89.
    std::string subscript;
    while (text.size() >= 3 && text.compare(text.size() - 3, 2, "\xE2\x82") == 0) {
        // Digits are peeled from the end, so each goes in at the front: "D2₁₆" gives "6", then
        // "16", and leaves "D2". Both operands are plain char, so the difference is right whether
        // char is signed or not: 0x86 less 0x80 is 6.
        subscript.insert(subscript.begin(), static_cast<char>('0' + (text.back() - '\x80')));
        text.resize(text.size() - 3);
    }
    if (!subscript.empty()) {
        number.WrittenBase = std::stoi(subscript);
    } else if (!text.empty() && text.back() == ')') {
        const std::size_t open = text.rfind('(');
        // std::stoi stops at the closing bracket, so "16)" reads as 16.
        number.WrittenBase = std::stoi(text.substr(open + 1));
        text.resize(open);
    } else if (const std::size_t line = text.rfind('_'); line != std::string::npos) {
        number.WrittenBase = std::stoi(text.substr(line + 1));
        text.resize(line);
    }
    for (const std::string minus : {"-", "\u2212", "\u2013"})
        if (text.starts_with(minus)) {
            number.Negative = true;
            // Erased by the sign's own length, because the minus sign and the dash take several
            // bytes in UTF-8 where the hyphen takes one.
            text.erase(0, minus.size());
        }
    for (char& c : text) {
        if (c == ',')
            c = '.';
        // The cast to unsigned char is needed: std::toupper is undefined for the negative values
        // that bytes of UTF-8 text have where char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    number.Digits = text;
    return number;
}

// The value of a spelling of a number in base, none where it writes another
// base or is no number.
std::optional<mpq_class> SpelledValue(const std::string& spelling, int base)
{
    const TSpelledNumber number = ReadSpelling(spelling);
    // A base left out is accepted, a wrong one is not: in base 16 "D2" and "D2₁₆" pass this line,
    // "D2₅" does not.
    if (number.WrittenBase != 0 && number.WrittenBase != base)
        return std::nullopt;
    const std::optional<mpq_class> value = reference::DigitsOf(number.Digits, base);
    if (!value)
        return std::nullopt;
    // Negating an mpq_class gives an expression object of GMP, so it is wrapped to give both
    // branches of the conditional one type.
    return number.Negative ? mpq_class(-*value) : *value;
}

// Takes each run of decimal digits as a number and anything else as a gap: "5; 71; 355" gives "5",
// "71", "355". They stay strings, so "05" and "5" differ.
std::vector<std::string> ListNumbers(const std::string& text)
{
    std::vector<std::string> numbers;
    std::string number;
    // The comma added at the end closes a number that the text ends with; without it the last one
    // would be lost.
    for (char c : text + ",") {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if (!number.empty()) {
            numbers.push_back(number);
            number.clear();
        }
    }
    return numbers;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Whether the spelling writes the item's exact answer: the exercise's
// digits for a conversion, the code's bits or value, and for a task the
// reference answer worked out with GMP from its data alone.
::testing::AssertionResult WritesExactAnswer(const std::string& spelling, const radix::TItem& item)
{
    // Makes each verdict an AssertionResult that names the spelling, so a failure inside the long
    // loops tells which answer was wrong.
    const auto equal = [&](bool same) {
        return same ? ::testing::AssertionSuccess()
                    : ::testing::AssertionFailure() << "«" << spelling << "» is not the answer";
    };
    // Compared as values, so "0D2₁₆" and "D2" are the same answer.
    if (const auto* exercise = std::get_if<radix::TExercise>(&item))
        return equal(SpelledValue(spelling, exercise->ToBase) ==
                     reference::DigitsOf(exercise->Answer, exercise->ToBase));
    if (const auto* code = std::get_if<radix::TCodeExercise>(&item)) {
        // The answer here is a signed decimal number. A spelling that is no number gives an empty
        // optional, which equals no value, so it is refused.
        if (code->Kind == radix::TExerciseKind::FromCodes)
            return equal(SpelledValue(spelling, 10) == mpq_class(std::to_string(code->Value)));
        // Bits are compared as text once the spaces are gone, so "0111 0010₂" matches "01110010"
        // while a missing leading zero does not.
        const TSpelledNumber bits = ReadSpelling(spelling);
        std::string digits;
        for (char c : bits.Digits)
            if (c != ' ')
                digits += c;
        return equal((bits.WrittenBase == 0 || bits.WrittenBase == 2) && digits == code->Bits);
    }
    // The two families above have returned by now. For an item that holds anything but a task,
    // std::get throws, and the test fails.
    const radix::TTask& task = std::get<radix::TTask>(item);
    const std::optional<reference::TTaskAnswer> exact = reference::TaskAnswer(task);
    if (!exact)
        return ::testing::AssertionFailure() << "no reference answer";
    const std::string& answer = exact->Answer;
    switch (radix::TaskKind(task)) {
    case radix::TExerciseKind::Endings:
        // The numbers must agree in order. ListNumbers passes over letters and signs, so the
        // second condition is what refuses a spelling such as "5 and 71".
        return equal(ListNumbers(spelling) == ListNumbers(answer) &&
                     spelling.find_first_not_of("0123456789,; ") == std::string::npos);
    case radix::TExerciseKind::Order: {
        // Typed together or apart, the places one after another.
        std::string places;
        for (const std::string& place : ListNumbers(spelling))
            places += place;
        // "3, 4, 2, 1", "3 4 2 1" and "3421" all join to "3421".
        return equal(places == answer);
    }
    case radix::TExerciseKind::Choice:
        // Exactly one number may stand in the spelling, so "4" and "4)" pass and "4 1" fails.
        return equal(ListNumbers(spelling) == std::vector<std::string>{answer});
    default:
        break;
    }
    // A Roman numeral or a network address is written one way, but for the case.
    if (answer.find_first_of("IVXLCDM.") != std::string::npos &&
        answer.find_first_of("0123456789") == std::string::npos)
        return equal(Upper(spelling) == answer);
    // A dotted address has to match character for character. An Ip answer without a dot goes on to
    // the comparison by value.
    if (radix::TaskKind(task) == radix::TExerciseKind::Ip && answer.find('.') != std::string::npos)
        return equal(spelling == answer);
    const int base = radix::TaskKeyOf(task).AnswerBase;
    // has_value comes first because two empty optionals compare equal: without it an unreadable
    // spelling would pass whenever the reference could not be read either.
    return equal(SpelledValue(spelling, base).has_value() &&
                 SpelledValue(spelling, base) == reference::DigitsOf(answer, base));
}

// The parameter is the separator given to the class set, so each TEST_P below runs once for every
// value in the instantiation.
class MoodleBank : public ::testing::TestWithParam<const char*>
{
};

// Rebuilds each variant's sheet from the same plan and separator and walks it in step with the
// bank: one category, then the variant's tasks in order.
TEST_P(MoodleBank, holdsACategoryAVariantAndAQuestionATask)
{
    const printing::TClassSet set = EveryKindSet(GetParam());
    ASSERT_EQ(radix::PlanError(set.Plan), "");
    const TBank bank = ReadBank(BankBytes(set));
    ASSERT_EQ(bank.Error, QString());
    EXPECT_EQ(bank.Root, QStringLiteral("quiz"));
    const int tasks = radix::PlanTaskCount(set.Plan);
    // Has to be an ASSERT, since the loops below index the questions without a check. Each variant
    // takes its tasks and one more place for its category.
    ASSERT_EQ(bank.Questions.size(), set.Variants.size() * static_cast<std::size_t>(tasks + 1));
    std::size_t at = 0;
    int categories = 0;
    for (int variant : set.Variants) {
        const TQuestionElement& category = bank.Questions[at++];
        ASSERT_EQ(category.Type, QStringLiteral("category"));
        ++categories;
        EXPECT_EQ(category.Category,
                  "$course$/Radix/Системы счисления/Вариант " + std::to_string(variant));
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(variant, set.Plan, set.Separator, false, true);
        for (std::size_t i = 0; i < sheet.Items.size(); ++i) {
            const TQuestionElement& question = bank.Questions[at++];
            SCOPED_TRACE(question.Name);
            EXPECT_EQ(question.Type, QStringLiteral("shortanswer"));
            // A position of 0 means the name begins with this text; what follows the colon is left
            // open.
            EXPECT_EQ(question.Name.find("Вариант " + std::to_string(variant) + ", задание " +
                                         std::to_string(i + 1) + ": "),
                      0u);
            EXPECT_EQ(question.TextFormat, QStringLiteral("html"));
            EXPECT_NE(
                question.Text.find(
                    "<p>" + Escaped(radix::ItemQuestion(sheet.Items[i], set.Separator)) + "</p>"),
                std::string::npos);
            EXPECT_EQ(question.Text.find("Ответ: ?"), std::string::npos);
            EXPECT_EQ(question.FeedbackFormat, QStringLiteral("html"));
            // The pre element keeps the line breaks and runs of spaces of the working, which HTML
            // would otherwise fold together.
            EXPECT_EQ(question.Feedback, "<pre>" + Escaped(sheet.Solutions[i]) + "</pre>");
            EXPECT_EQ(question.DefaultGrade, QString::number(sheet.Points[i]));
            EXPECT_EQ(question.UseCase, QStringLiteral("0"));
            ASSERT_FALSE(question.Answers.empty());
            // The first answer has to be the one Radix itself writes; the other spellings come
            // after it and are judged in the next test.
            EXPECT_EQ(question.Answers.front().Text,
                      radix::ItemAnswerText(sheet.Items[i], set.Separator));
        }
    }
    EXPECT_EQ(categories, 30);
}

// Judges each accepted answer twice, by Radix's reader and by the reference. The first shows that
// the program would take the answer too, the second that it is right even if the program's own
// arithmetic were not.
TEST_P(MoodleBank, acceptsOnlyAnswersTheReaderTakesAndTheExactAnswerHas)
{
    const printing::TClassSet set = EveryKindSet(GetParam());
    const TBank bank = ReadBank(BankBytes(set));
    ASSERT_EQ(bank.Error, QString());
    std::size_t at = 0;
    std::size_t answers = 0;
    for (int variant : set.Variants) {
        ++at; // the category
        const radix::TWorksheetSheet sheet =
            radix::WorksheetSheet(variant, set.Plan, set.Separator, false, false);
        for (const radix::TItem& item : sheet.Items) {
            const TQuestionElement& question = bank.Questions[at++];
            SCOPED_TRACE(question.Name);
            std::vector<std::string> seen;
            for (const TAnswerElement& answer : question.Answers) {
                SCOPED_TRACE(answer.Text);
                EXPECT_EQ(answer.Fraction, QStringLiteral("100"));
                EXPECT_EQ(answer.Format, QStringLiteral("moodle_auto_format"));
                EXPECT_TRUE(radix::CheckItem(answer.Text, item).IsRight());
                EXPECT_TRUE(WritesExactAnswer(answer.Text, item));
                // Counted before the answer joins the list, or it would find itself. The
                // comparison minds the case, so this refuses exact repeats only.
                EXPECT_EQ(std::ranges::count(seen, answer.Text), 0);
                seen.push_back(answer.Text);
                ++answers;
            }
        }
    }
    // Keeps the test from passing on empty or very short answer lists. The size counts the
    // categories too, so the tasks must average more than three answers each.
    EXPECT_GT(answers, bank.Questions.size() * 3);
}

// Both tests above run with an empty separator and with a comma. Their suite is then named
// Separators/MoodleBank, apart from the plain tests below.
INSTANTIATE_TEST_SUITE_P(Separators, MoodleBank, ::testing::Values("", ","));

TEST(MoodleBank, escapesTheTitleAndTheTexts)
{
    printing::TClassSet set;
    set.Variants = {12};
    set.Plan =
        radix::SingleKindPlan(radix::TExerciseKind::Between, radix::TExerciseLevel::Whole, 5);
    // Holds a tag, an ampersand, slashes and "]]>", a sequence that XML does not allow unescaped
    // in character data.
    set.Plan.Title = "Контрольная <b>№ 2</b> & 1/2 ]]>";
    const QByteArray bytes = BankBytes(set);
    const TBank bank = ReadBank(bytes);
    ASSERT_EQ(bank.Error, QString());
    // Five tasks and the variant's category.
    ASSERT_EQ(bank.Questions.size(), 6u);
    // The title as HTML text, its "/" doubled as Moodle's path reads it.
    EXPECT_EQ(bank.Questions[0].Category,
              "$course$/Radix/Контрольная &lt;b&gt;№ 2&lt;//b&gt; &amp; 1//2 ]]&gt;/Вариант 12");
    // "367₈ < x < 10E₁₆": the comparison signs are text, not tags.
    for (std::size_t i = 1; i < bank.Questions.size(); ++i) {
        // The reader has undone the XML escaping, so a remaining "&lt;" shows that the text was
        // escaped for HTML as well.
        EXPECT_NE(bank.Questions[i].Text.find("&lt; x &lt;"), std::string::npos);
        EXPECT_EQ(bank.Questions[i].Text.find("< x <"), std::string::npos);
    }
    // Looks at the raw bytes, not the parsed texts, so it covers the places that ReadBank skips.
    EXPECT_FALSE(bytes.contains("<b>"));
}

TEST(MoodleBank, namesASingleKindsCategoryAfterIt)
{
    printing::TClassSet set;
    set.Variants = {3, 5};
    set.Plan =
        radix::SingleKindPlan(radix::TExerciseKind::FromDecimal, radix::TExerciseLevel::Fraction);
    // With no title in the plan, the kind and its level name the category. The path is asked for
    // directly, with no file written.
    EXPECT_EQ(printing::MoodleCategory(set, 5).toStdString(),
              "$course$/Radix/" + radix::KindName(radix::TExerciseKind::FromDecimal) + ", " +
                  radix::LevelName(radix::TExerciseLevel::Fraction) + "/Вариант 5");
    // A title that begins and ends with a slash is set off by spaces. Without them the doubled
    // slash would touch the path's own, and "///" could be split in two ways.
    set.Plan.Title = "/Зачёт/";
    EXPECT_EQ(printing::MoodleCategory(set, 3).toStdString(),
              "$course$/Radix/ //Зачёт// /Вариант 3");
}

// A spelling a pupil writes, on the first task of a real variant of a kind.
struct TRightSpelling
{
    radix::TExerciseKind Kind;
    radix::TExerciseLevel Level;
    // The variant fixes which task is drawn. The spellings in the table hold for that task only,
    // so a change in how tasks are drawn means new rows.
    int Variant;
    const char* Spelling;
};

class RightSpellings : public ::testing::TestWithParam<TRightSpelling>
{
};

// Asks for more than a right value: the spelling itself, but for the case, must be in the list
// that printing::AcceptedAnswers gives.
TEST_P(RightSpellings, areAmongTheAcceptedAnswers)
{
    const TRightSpelling& row = GetParam();
    const radix::TWorksheetSheet sheet = radix::WorksheetSheet(
        row.Variant, radix::SingleKindPlan(row.Kind, row.Level), "", false, false);
    const radix::TItem& item = sheet.Items.front();
    // Stops here if Radix's reader refuses the spelling, as the row itself would then be wrong for
    // this task. The message prints the task with its answer.
    ASSERT_TRUE(radix::CheckItem(row.Spelling, item).IsRight()) << radix::ItemText(item, "", true);
    // The questions ignore the case (usecase 0).
    const std::vector<std::string> accepted = printing::AcceptedAnswers(item, ",");
    EXPECT_TRUE(std::ranges::any_of(accepted, [&](const std::string& answer) {
        // Both sides go through Upper, so "d2" finds "D2".
        return Upper(answer) == Upper(row.Spelling);
    })) << radix::ItemText(item, "", true);
}

using radix::TExerciseKind;
using radix::TExerciseLevel;
// The comment above each group gives the task that variant 7 draws, and the rows can be checked by
// hand against it. For Between, 367₈ is 247 and 10E₁₆ is 270, so x runs from 248 to 269, which is
// 22 numbers. For Order the values are 111, 104, 101 and 103, so the places in ascending order are
// 3, 4, 2, 1.
INSTANTIATE_TEST_SUITE_P(
    Variants, RightSpellings,
    ::testing::Values(
        // 210₁₀ → D2₁₆
        TRightSpelling{TExerciseKind::FromDecimal, TExerciseLevel::Whole, 7, "d2"},
        TRightSpelling{TExerciseKind::FromDecimal, TExerciseLevel::Whole, 7, "0D2₁₆"},
        TRightSpelling{TExerciseKind::FromDecimal, TExerciseLevel::Whole, 7, "d2(16)"},
        TRightSpelling{TExerciseKind::FromDecimal, TExerciseLevel::Whole, 7, "00D2_16"},
        // 19.3₁₀ → 34.1222₅ (до 4 знаков)
        TRightSpelling{TExerciseKind::FromDecimal, TExerciseLevel::Fraction, 7, "34,1222"},
        TRightSpelling{TExerciseKind::FromDecimal, TExerciseLevel::Fraction, 7, "034.1222₅"},
        // 10.001₂ → 2.125₁₀
        TRightSpelling{TExerciseKind::ToDecimal, TExerciseLevel::Fraction, 7, "2,1250"},
        TRightSpelling{TExerciseKind::ToDecimal, TExerciseLevel::Fraction, 7, "02.12500₁₀"},
        // 114₁₀ → 0111 0010 (прямой код, 8 бит)
        TRightSpelling{TExerciseKind::Codes, TExerciseLevel::Bits8, 7, "01110010"},
        TRightSpelling{TExerciseKind::Codes, TExerciseLevel::Bits8, 7, "0111 0010₂"},
        // 1000 1111 (прямой код, 8 бит) → −15₁₀
        TRightSpelling{TExerciseKind::FromCodes, TExerciseLevel::Bits8, 7, "-15"},
        TRightSpelling{TExerciseKind::FromCodes, TExerciseLevel::Bits8, 7, "−15"},
        TRightSpelling{TExerciseKind::FromCodes, TExerciseLevel::Bits8, 7, "–015₁₀"},
        // 10100.1111₂ + 2D.E₁₆ + 52.74₈ = 109.75
        TRightSpelling{TExerciseKind::Sum, TExerciseLevel::Fraction, 7, "109,75"},
        TRightSpelling{TExerciseKind::Sum, TExerciseLevel::Fraction, 7, "109.750"},
        // F407₁₆ − 494₁₆ = EF73₁₆
        TRightSpelling{TExerciseKind::Arithmetic, TExerciseLevel::Whole, 7, "ef73"},
        TRightSpelling{TExerciseKind::Arithmetic, TExerciseLevel::Whole, 7, "EF73(16)"},
        // 367₈ < x < 10E₁₆: 22
        TRightSpelling{TExerciseKind::Between, TExerciseLevel::Whole, 7, "22₁₀"},
        // 357 оканчивается на 2: 5, 71, 355
        TRightSpelling{TExerciseKind::Endings, TExerciseLevel::Whole, 7, "5,71,355"},
        TRightSpelling{TExerciseKind::Endings, TExerciseLevel::Whole, 7, "5 71 355"},
        TRightSpelling{TExerciseKind::Endings, TExerciseLevel::Whole, 7, "5; 71; 355"},
        // 1101111₂, 68₁₆, 101₁₀, 147₈: 3421
        TRightSpelling{TExerciseKind::Order, TExerciseLevel::Whole, 7, "3421"},
        TRightSpelling{TExerciseKind::Order, TExerciseLevel::Whole, 7, "3, 4, 2, 1"},
        TRightSpelling{TExerciseKind::Order, TExerciseLevel::Whole, 7, "3 4 2 1"},
        // 10₁₀ → X (римскими цифрами)
        TRightSpelling{TExerciseKind::Roman, TExerciseLevel::Whole, 7, "x"},
        // C3₁₆ < a < 307₈: 4)
        TRightSpelling{TExerciseKind::Choice, TExerciseLevel::Whole, 7, "4"}));

} // namespace
