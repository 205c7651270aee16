/*
 * Keeps an INI file's sections and pairs in memory, with the disk as the truth. Each read first
 * compares the file's size and modification time with those last noted and parses it again when
 * they differ. A write changes the memory and then writes the whole file anew, unless an open
 * batch holds that back until its outermost endUpdate. Pending changes stop rereading, which would
 * lose them.
 */
#include "platform/ui/ini_file.h"

#include "platform/os/gbk.h"

#include <QFile>
#include <QSaveFile>
#include <QStringTokenizer>

#include <sys/stat.h>

namespace tl::ui {

namespace {

const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

QString file_text(const QByteArray& bytes) {
    return bytes.startsWith(kUtf8Mark) ? QString::fromUtf8(bytes.mid(kUtf8Mark.size())) : tl::os::from_gbk(bytes);
}

}  // namespace

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()) {}

QString IniWriteError::text() const { return QString::fromStdString(what()); }

// nativePath_ is made from path_, not from the moved parameter, which works because path_ is
// declared first.
IniFile::IniFile(QString path) : path_(std::move(path)), nativePath_(QFile::encodeName(path_)) { load(); }

// One system call: every read asks it, so that changes made by others are seen.
IniFile::Stamp IniFile::stampOnDisk() const {
    struct stat st {};
    // The default stamp has size -1, which differs even from an empty file's 0, so a file that
    // appears or vanishes is noticed.
    if (::stat(nativePath_.constData(), &st) != 0) return {};
    return {st.st_size, st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

void IniFile::load() const {
    sections_.clear();
    // Noted before the read: if another program writes in between, the next call sees a newer
    // stamp and loads again. Noted afterwards, it would hide that change.
    loaded_ = stampOnDisk();
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString text = file_text(file.readAll());
    Section* current = nullptr;
    for (const QStringView raw : QStringTokenizer(text, u'\n')) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            current = &sections_.findOrAdd(line.mid(1, line.size() - 2).trimmed().toString());
            continue;
        }
        // Split at the first equals sign: "path = a=b" gives the key "path" and the value "a=b".
        // Pairs before the first section header are skipped.
        const qsizetype eq = line.indexOf(u'=');
        if (!current || eq < 0) continue;
        // The first of two equal keys is the one that counts, as with the system's reader.
        current->findOrAdd(line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString());
    }
}

void IniFile::reloadIfChanged() const {
    if (dirty_) return;  // pending writes of a batch win until endUpdate
    if (stampOnDisk() != loaded_) load();
}

void IniFile::save() {
    // Set in a batch too: it holds off rereading and tells endUpdate that there is something to
    // write.
    dirty_ = true;
    if (batching_ > 0) return;
    QString text;
    for (const auto& [name, section] : sections_.items()) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += '[' + name + QStringLiteral("]\r\n");
        for (const auto& [key, value] : section.items()) text += key + '=' + value + QStringLiteral("\r\n");
    }
    QSaveFile file(path_);
    // Where no temporary file can be made beside the target, the file itself is written.
    file.setDirectWriteFallback(true);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(tl::os::to_gbk(text)) >= 0 && file.commit();
    // Cleared on failure too, since the changes that could not be written are given up.
    dirty_ = false;
    if (!written) {
        load();  // what is on disk is what holds
        throw IniWriteError(path_);
    }
    // Without this the next read would take our own write for another program's.
    loaded_ = stampOnDisk();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    reloadIfChanged();
    const Section* s = sections_.find(section);
    const QString* value = s ? s->find(key) : nullptr;
    return value ? *value : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    const QString text = readString(section, key);
    bool ok = false;
    // "0x1F" gives 31; "12a", or the empty text of a missing key, fails to convert and gives def.
    const int value = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                               : text.toInt(&ok);
    return ok ? value : def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // The save writes every section, so changes made by others must be taken in first or they
    // would be undone.
    reloadIfChanged();
    sections_.findOrAdd(section).findOrAdd(key) = value;
    save();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

bool IniFile::sectionExists(const QString& section) const {
    reloadIfChanged();
    return sections_.find(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    reloadIfChanged();
    const Section* s = sections_.find(section);
    return s && s->find(key);
}

QStringList IniFile::sections() const {
    reloadIfChanged();
    QStringList names;
    for (const auto& item : sections_.items()) names << item.first;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    reloadIfChanged();
    QStringList names;
    if (const Section* s = sections_.find(section))
        for (const auto& item : s->items()) names << item.first;
    return names;
}

void IniFile::eraseSection(const QString& section) {
    reloadIfChanged();
    if (sections_.remove(section)) save();
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    reloadIfChanged();
    Section* s = sections_.find(section);
    if (s && s->remove(key)) save();
}

void IniFile::beginUpdate() {
    if (batching_++ == 0) reloadIfChanged();
}

void IniFile::endUpdate() {
    // A call without its beginUpdate is ignored. Of two nested ends the first takes the count from
    // 2 to 1 and returns, the second reaches 0 and writes if anything changed.
    if (batching_ == 0 || --batching_ > 0 || !dirty_) return;
    save();
}

}  // namespace tl::ui
