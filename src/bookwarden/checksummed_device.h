#pragma once
#include <QIODevice>

namespace tl::bookwarden {

// Passes bytes to or from `inner` unbuffered, keeping a running CRC-32 of every byte that
// went through: a backup's writer and its reader see the same bytes and so the same
// value at the same place, at the cost of a few milliseconds per hundred megabytes.
class ChecksummedDevice : public QIODevice {
public:
    ChecksummedDevice(QIODevice& inner, OpenMode mode);
    // The CRC-32 of every byte passed so far.
    quint32 checksum() const { return crc_; }
    // How many bytes `inner` still holds, where it knows (a file); else the largest value.
    qint64 bytesLeft() const;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    void add(const char* data, qint64 size);
    QIODevice& inner_;
    quint32 crc_ = 0;
};

}  // namespace tl::bookwarden
