#include "platform/ui/ini_file.h"

#include "platform/os/gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tl::ui {

namespace {

// Position of the first item whose name matches without regard to case; -1 when none.
template <class List, class Name>
qsizetype index_of(const List& list, const QString& wanted, Name name) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (name(list[i]).compare(wanted, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

qsizetype key_index(const QList<QPair<QString, QString>>& entries, const QString& key) {
    return index_of(entries, key, [](const auto& e) { return e.first; });
}

}  // namespace

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()) {}

QString IniWriteError::text() const { return QString::fromStdString(what()); }

IniFile::IniFile(QString path) : path_(std::move(path)) { load(); }

void IniFile::load() const {
    sections_.clear();
    const QFileInfo info(path_);
    loadedStamp_ = info.lastModified();
    loadedSize_ = info.exists() ? info.size() : -1;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    qsizetype current = -1;
    for (const QString& raw : tl::os::from_gbk(file.readAll()).split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = sectionIndex(name);
            if (current < 0) {
                sections_.append(Section{name, {}});
                current = sections_.size() - 1;
            }
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (current < 0 || eq < 0) continue;
        auto& entries = sections_[current].entries;
        const QString key = line.left(eq).trimmed();
        // The first of two equal keys is the one that counts, as with the system's reader.
        if (key_index(entries, key) < 0) entries.append({key, line.mid(eq + 1).trimmed()});
    }
}

void IniFile::reloadIfChanged() const {
    if (dirty_) return;  // pending writes of a batch win until endUpdate
    const QFileInfo info(path_);
    const qint64 size = info.exists() ? info.size() : -1;
    if (size != loadedSize_ || info.lastModified() != loadedStamp_) load();
}

void IniFile::save() {
    dirty_ = true;
    if (batching_ > 0) return;
    QString text;
    for (const Section& s : std::as_const(sections_)) {
        if (!text.isEmpty()) text += QStringLiteral("\r\n");
        text += '[' + s.name + QStringLiteral("]\r\n");
        for (const auto& [key, value] : s.entries) text += key + '=' + value + QStringLiteral("\r\n");
    }
    QSaveFile file(path_);
    file.setDirectWriteFallback(true);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(tl::os::to_gbk(text)) >= 0 && file.commit();
    dirty_ = false;
    if (!written) {
        load();  // what is on disk is what holds
        throw IniWriteError(path_);
    }
    const QFileInfo info(path_);
    loadedStamp_ = info.lastModified();
    loadedSize_ = info.size();
}

qsizetype IniFile::sectionIndex(const QString& section) const {
    return index_of(sections_, section, [](const Section& s) { return s.name; });
}

IniFile::Section& IniFile::sectionFor(const QString& section) {
    const qsizetype i = sectionIndex(section);
    if (i >= 0) return sections_[i];
    sections_.append(Section{section, {}});
    return sections_.last();
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    reloadIfChanged();
    const qsizetype s = sectionIndex(section);
    if (s < 0) return def;
    const auto& entries = sections_[s].entries;
    const qsizetype k = key_index(entries, key);
    return k < 0 ? def : entries[k].second;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    const QString text = readString(section, key);
    bool ok = false;
    const int value = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                               : text.toInt(&ok);
    return ok ? value : def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    reloadIfChanged();
    auto& entries = sectionFor(section).entries;
    const qsizetype k = key_index(entries, key);
    if (k < 0)
        entries.append({key, value});
    else
        entries[k].second = value;
    save();
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

bool IniFile::sectionExists(const QString& section) const {
    reloadIfChanged();
    return sectionIndex(section) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    reloadIfChanged();
    const qsizetype s = sectionIndex(section);
    return s >= 0 && key_index(sections_[s].entries, key) >= 0;
}

QStringList IniFile::sections() const {
    reloadIfChanged();
    QStringList names;
    for (const Section& s : std::as_const(sections_)) names << s.name;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    reloadIfChanged();
    QStringList names;
    const qsizetype s = sectionIndex(section);
    if (s >= 0)
        for (const auto& entry : std::as_const(sections_[s].entries)) names << entry.first;
    return names;
}

void IniFile::eraseSection(const QString& section) {
    reloadIfChanged();
    const qsizetype s = sectionIndex(section);
    if (s < 0) return;
    sections_.removeAt(s);
    save();
}

void IniFile::deleteKey(const QString& section, const QString& key) {
    reloadIfChanged();
    const qsizetype s = sectionIndex(section);
    const qsizetype k = s < 0 ? -1 : key_index(sections_[s].entries, key);
    if (k < 0) return;
    sections_[s].entries.removeAt(k);
    save();
}

void IniFile::beginUpdate() {
    if (batching_++ == 0) reloadIfChanged();
}

void IniFile::endUpdate() {
    if (batching_ == 0 || --batching_ > 0 || !dirty_) return;
    save();
}

}  // namespace tl::ui
