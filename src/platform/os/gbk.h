#pragma once
#include <QByteArray>
#include <QString>

namespace tl::os {

// The GBK code page that the programs' files and search codes use. Characters GBK
// cannot hold become '?'; bytes that are not GBK are decoded as U+FFFD.
QByteArray to_gbk(const QString& text);
QString from_gbk(const QByteArray& bytes);

// GB18030: the same bytes as GBK for every character GBK holds, and four-byte codes for
// all the others, so any text round-trips. Bytes that are not GB18030 decode as U+FFFD.
QByteArray to_gb18030(const QString& text);
QString from_gb18030(const QByteArray& bytes);

}  // namespace tl::os
