#pragma once
#include "platform/ui/caseless_map.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace tl::ui {

// An INI file as the original component kept it: section and key names matched without
// regard to case, GBK text on disk, values read as text with a default. A file that
// starts with a UTF-8 byte-order mark (saved by a text editor) is read as UTF-8; what is
// written is GBK. Writes go to disk at once; a write that fails raises IniWriteError
// "Unable to write to <path>".
// A missing file reads as empty. Changes made on disk by another IniFile object (or
// another program) are seen by the next call. Sections and keys keep their order.
class IniFile {
public:
    explicit IniFile(QString path);
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def = 0) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Several writes in one go (one file write at the end), for layouts of many columns.
    // Pairs nest; the outermost endUpdate writes.
    void beginUpdate();
    void endUpdate();

private:
    using Section = CaselessMap<QString>;  // key -> value
    // What tells that the file changed; size -1 when there is no file.
    struct Stamp {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampOnDisk() const;
    void load() const;
    void reloadIfChanged() const;
    void save();
    QString path_;
    QByteArray nativePath_;
    // The file's content as last read or written; read again when the file changes.
    mutable CaselessMap<Section> sections_;
    mutable Stamp loaded_;
    int batching_ = 0;
    bool dirty_ = false;
};

class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& path);
    QString text() const;
};

}  // namespace tl::ui
