// Search codes from names: the pinyin initial of each Chinese character of the first
// GB2312 level, found by the character's GBK code.
#include "platform/os/gbk.h"
#include "shell/class_pub.h"

#include <array>

namespace tl::shell {

namespace {

struct Range {
    int first;
    char letter;
};

// First GBK code of each initial; each range runs to the next one's start, Z to 55289.
constexpr std::array<Range, 23> kRanges{{
    {45217, 'A'}, {45253, 'B'}, {45761, 'C'}, {46318, 'D'}, {46826, 'E'}, {47010, 'F'},
    {47297, 'G'}, {47614, 'H'}, {48119, 'J'}, {49062, 'K'}, {49324, 'L'}, {49896, 'M'},
    {50371, 'N'}, {50614, 'O'}, {50622, 'P'}, {50906, 'Q'}, {51387, 'R'}, {51446, 'S'},
    {52218, 'T'}, {52698, 'W'}, {52980, 'X'}, {53689, 'Y'}, {54481, 'Z'},
}};
constexpr int kLastCode = 55289;

// The initial of a two-byte GBK character, or 0 when it has none.
char initial_of(int code) {
    if (code < kRanges.front().first || code > kLastCode) return 0;
    char letter = 0;
    for (const Range& r : kRanges)
        if (code >= r.first) letter = r.letter;
    return letter;
}

}  // namespace

QString pinyin_initial(const QString& character) {
    const QByteArray b = tl::os::to_gbk(character);
    if (b.size() != 2) return character;
    const char letter = initial_of(static_cast<unsigned char>(b[0]) * 256 + static_cast<unsigned char>(b[1]));
    return letter ? QString(QChar(letter)) : character;
}

QString pinyin_code(const QString& text) {
    QString s = text;
    while (!s.isEmpty() && s.front().unicode() <= ' ') s.remove(0, 1);
    while (!s.isEmpty() && s.back().unicode() <= ' ') s.chop(1);
    QString out;
    for (const uint cp : s.toUcs4()) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
        out += cp < 0x80 ? ch : pinyin_initial(ch);
    }
    for (QChar& c : out)
        if (c >= 'A' && c <= 'Z') c = c.toLower();
    return out;
}

}  // namespace tl::shell
