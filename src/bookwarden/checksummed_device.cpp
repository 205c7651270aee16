/*
 * Forwards reads and writes to another device and adds the bytes that really moved to a running
 * CRC-32.
 */
#include "bookwarden/checksummed_device.h"

#include <limits>
#include <zlib.h>

namespace tl::bookwarden {

ChecksummedDevice::ChecksummedDevice(QIODevice& inner, OpenMode mode) : inner_(inner) {
    crc_ = quint32(crc32_z(0, nullptr, 0));
    // With buffering, QIODevice would read ahead and bytes beyond the current record would enter
    // the sum too early.
    open(mode | QIODevice::Unbuffered);
}

qint64 ChecksummedDevice::bytesLeft() const {
    if (inner_.isSequential()) return std::numeric_limits<qint64>::max();
    return inner_.size() - inner_.pos();
}

void ChecksummedDevice::add(const char* data, qint64 size) {
    // A failed transfer reports -1 and leaves the sum alone.
    if (size > 0) crc_ = quint32(crc32_z(crc_, reinterpret_cast<const Bytef*>(data), size_t(size)));
}

qint64 ChecksummedDevice::readData(char* data, qint64 size) {
    const qint64 got = inner_.read(data, size);
    add(data, got);
    return got;
}

qint64 ChecksummedDevice::writeData(const char* data, qint64 size) {
    const qint64 written = inner_.write(data, size);
    add(data, written);
    return written;
}

}  // namespace tl::bookwarden
