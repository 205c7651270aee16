#include "platform/db/planner_setting.h"

#include "platform/db/error.h"

#include <QHash>
#include <QMutex>
#include <QSet>

namespace tl::db {

namespace {

// The settings each connection's scopes hold now, as "name=value".
class HeldSettings {
public:
    bool hold(const Connection* c, const QString& setting) {
        QMutexLocker lock(&mutex_);
        QSet<QString>& held = held_[c];
        if (held.contains(setting)) return false;
        held.insert(setting);
        return true;
    }
    void release(const Connection* c, const QString& setting) {
        QMutexLocker lock(&mutex_);
        if (QSet<QString>& held = held_[c]; held.remove(setting) && held.isEmpty()) held_.remove(c);
    }

private:
    QMutex mutex_;
    QHash<const Connection*, QSet<QString>> held_;
};

HeldSettings& held_settings() {
    static HeldSettings held;
    return held;
}

}  // namespace

PlannerSetting::PlannerSetting(Connection& c, const char* name, const char* value)
    : name_(name), setting_(QLatin1String(name) + u'=' + QLatin1String(value)) {
    if (c.engine() != Engine::Postgres || !held_settings().hold(&c, setting_)) return;
    try {
        c.exec(QStringLiteral("set %1 = %2").arg(QLatin1String(name), QLatin1String(value)));
    } catch (...) {
        held_settings().release(&c, setting_);
        throw;
    }
    c_ = &c;
}

PlannerSetting::~PlannerSetting() {
    if (!c_) return;
    held_settings().release(c_, setting_);
    try {
        c_->exec(QStringLiteral("reset %1").arg(QLatin1String(name_)));
    } catch (const DbError&) {
        // a failed transaction's rollback takes the setting back
    }
}

}  // namespace tl::db
