#pragma once
#include <QByteArray>
#include <QString>

namespace tl::os {

// The GBK code page that the programs' files and search codes use. Characters GBK
// cannot hold become '?'; bytes that are not GBK are decoded as U+FFFD.
QByteArray to_gbk(const QString& text);
QString from_gbk(const QByteArray& bytes);

}  // namespace tl::os
