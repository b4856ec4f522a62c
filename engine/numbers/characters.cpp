/*
 * Decodes UTF-8 strictly, one character a call, encodes code points back, and replaces those that
 * would not show as themselves. Malformed input comes out as code point -1 with length 1, so a
 * caller that advances by Length still moves forward. QuotedCharacter joins the other steps: it
 * takes the visible form, tests that for a combining mark and encodes the result. A -1 must be
 * handled before that, since Utf8Of asserts a Unicode scalar value.
 */
#include "numbers/characters.h"

#include <cassert>

namespace radix {
namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool HidesOrReordersText(char32_t c)
{
    return c == 0x00AD || c == 0x061C || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

} // namespace

TCharacter NextCharacter(std::string_view text, std::size_t at)
{
    assert(at < text.size());
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    std::int32_t codePoint = 0;
    // The second byte's range rules out overlong forms, surrogates and values
    // above U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Leads 0xC0 and 0xC1 are left out because their two bytes could only spell values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        // E0 A0 80 is U+0800, the first value that needs three bytes; ED 9F BF is U+D7FF, the last
        // before the surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {-1, 1};
    }
    if (text.size() - at < length)
        return {-1, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        // Only the lead is consumed on failure, so the next call starts at the offending byte: E2
        // 41 gives -1 and then "A".
        if (!IsContinuation(byte) || (i == 1 && (byte < low || byte > high)))
            return {-1, 1};
        // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length};
}

char32_t VisibleCodePoint(char32_t codePoint)
{
    if (codePoint < 0x20)
        return 0x2400 + codePoint;
    // DEL lies outside the run above, where U+0007 becomes U+2407, so its symbol is given by
    // itself.
    if (codePoint == 0x7F)
        return 0x2421;
    if ((codePoint >= 0x80 && codePoint < 0xA0) || HidesOrReordersText(codePoint))
        return 0xFFFD;
    return codePoint;
}

bool IsCombiningMark(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

std::string QuotedCharacter(char32_t codePoint)
{
    const char32_t shown = VisibleCodePoint(codePoint);
    return "«" + (IsCombiningMark(shown) ? Utf8Of(0x25CC) : std::string()) + Utf8Of(shown) + "»";
}

std::string Utf8Of(char32_t codePoint)
{
    assert(codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF));
    std::string text;
    if (codePoint < 0x80) {
        text.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        // The top four bits go in the lead, then six a byte: U+20AC becomes E2 82 AC.
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    return text;
}

} // namespace radix
