/*
 * Converts between QString and GBK or GB18030 through iconv. Both directions end in convert, which
 * replaces what it cannot convert and goes on, so bad input never fails; only a missing converter
 * throws.
 */
#include "platform/os/gbk.h"

#include <QList>

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

namespace tl::os {

namespace {

// Converts with glibc's iconv; an unconvertible sequence becomes `replacement` and
// the conversion goes on after it.
QByteArray convert(const QByteArray& in, const char* to, const char* from, const QByteArray& replacement,
                   int skip) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    QByteArray out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<qsizetype>(dst - buffer));
        // E2BIG only means the buffer is full: the next round goes on with it emptied. On other
        // errors src stands at the bad input, and the minimum keeps a cut-off sequence at the end
        // from running past it.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out.append(replacement);
            const size_t n = std::min<size_t>(static_cast<size_t>(skip), srcLeft);
            src += n;
            srcLeft -= n;
        }
    }
    iconv_close(cd);
    return out;
}

QByteArray from_unicode(const QString& text, const char* to) {
    // UTF-32 input so that one unconvertible character is skipped as a whole.
    const QList<uint> ucs4 = text.toUcs4();
    // Four bytes for each character, in memory order, which matches UTF-32LE on a little-endian
    // machine.
    const QByteArray utf32(reinterpret_cast<const char*>(ucs4.constData()), ucs4.size() * 4);
    return convert(utf32, to, "UTF-32LE", "?", 4);
}

QString to_unicode(const QByteArray& bytes, const char* from) {
    // Skips one byte at a time, so decoding resumes at the very next byte.
    return QString::fromUtf8(convert(bytes, "UTF-8", from, "\xEF\xBF\xBD", 1));
}

}  // namespace

QByteArray to_gbk(const QString& text) { return from_unicode(text, "GBK"); }
QString from_gbk(const QByteArray& bytes) { return to_unicode(bytes, "GBK"); }
QByteArray to_gb18030(const QString& text) { return from_unicode(text, "GB18030"); }
QString from_gb18030(const QByteArray& bytes) { return to_unicode(bytes, "GB18030"); }

}  // namespace tl::os
