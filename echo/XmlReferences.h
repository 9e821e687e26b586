// The character references of XML text, read where the echo files are scanned byte by byte rather than parsed.
#pragma once

#include <cstddef>

namespace XmlReferences {

// The five named references and their characters.
struct TNamed
{
    const char* Name;
    std::size_t Size;
    char Value;
};
inline constexpr TNamed kNamed[] = {
    {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&amp;", 5, '&'}, {"&apos;", 6, '\''}, {"&quot;", 6, '"'}};

// What the digits of a character reference read to.
enum class TCode {
    Done,      // aCode holds the code; q stands at the closing ';'
    Truncated, // the bytes end before the ';'
    Bad,       // no digit, a character that is no digit, or too many digits
};

// The digits of a character reference from q, just past its "&#" ("x" first for hexadecimal), up to its ';'.
// The code is not checked here: each reader takes the range of characters it can hold.
inline TCode Code(const char*& q, const char* e, unsigned& aCode)
{
    const bool hex = q < e && *q == 'x';
    if (hex)
        ++q;
    unsigned code = 0;
    int digits = 0;
    for (; q < e && *q != ';'; ++q, ++digits) {
        const unsigned char c = static_cast<unsigned char>(*q);
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            digit = (c | 0x20) - 'a' + 10;
        else
            return TCode::Bad;
        code = code * (hex ? 16 : 10) + digit;
        if (digits > 7)
            return TCode::Bad;
    }
    if (q >= e)
        return TCode::Truncated;
    if (digits == 0)
        return TCode::Bad;
    aCode = code;
    return TCode::Done;
}

} // namespace XmlReferences
