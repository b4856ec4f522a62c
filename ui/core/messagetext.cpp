#include "core/messagetext.h"

#include "numbers/characters.h"
#include "numbers/conversion_error.h"

QString WithFinalPoint(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString ExceptionMessageText(const std::exception_ptr& exception) noexcept
{
    try {
        try {
            std::rethrow_exception(exception);
        } catch (const radix::TConversionError& error) {
            return WithFinalPoint(QString::fromStdString(error.Message()));
        } catch (const std::exception& error) {
            return WithFinalPoint(QString::fromUtf8(error.what()));
        } catch (...) {
            return QStringLiteral("Unknown error.");
        }
    } catch (...) {
        // No memory left to build the text: a fixed one needs none.
        return QStringLiteral("std::bad_alloc.");
    }
}

namespace {

// Moves a cut off the middle of a surrogate pair.
qsizetype CutBefore(const QString& text, qsizetype at)
{
    return at > 0 && text.at(at).isLowSurrogate() ? at - 1 : at;
}

} // namespace

QString ShortenedMessageText(const QString& text)
{
    if (text.size() <= MaxShownCharacters)
        return text;
    const qsizetype keep = MaxShownCharacters / 2;
    const qsizetype headEnd = CutBefore(text, keep);
    const qsizetype tailStart = CutBefore(text, text.size() - keep);
    return text.left(headEnd) + QChar(0x2026) + text.mid(tailStart);
}

QChar VisibleCharacter(QChar c)
{
    // A surrogate stands for no character alone and is kept.
    return QChar(static_cast<char16_t>(radix::VisibleCodePoint(c.unicode())));
}

QString FileNotWrittenText(const QString& fileName, const QString& reason)
{
    return WithFinalPoint(QStringLiteral("Не удалось записать «%1»: %2").arg(fileName, reason));
}
