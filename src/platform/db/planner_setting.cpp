/*
 * Sets a PostgreSQL setting on construction and resets it on destruction; on another engine the
 * connection pointer stays null and both steps do nothing.
 */
#include "platform/db/planner_setting.h"

#include "platform/db/error.h"

namespace tl::db {

// Only the pointer `name` is kept, so its characters must outlive this object.
PlannerSetting::PlannerSetting(Connection& c, const char* name, const char* value) : name_(name) {
    if (c.engine() != Engine::Postgres) return;
    c.exec(QStringLiteral("set %1 = %2").arg(QLatin1String(name), QLatin1String(value)));
    c_ = &c;
}

PlannerSetting::~PlannerSetting() {
    if (!c_) return;
    try {
        c_->exec(QStringLiteral("reset %1").arg(QLatin1String(name_)));
    } catch (const DbError&) {
        // a failed transaction's rollback takes the setting back
    }
}

}  // namespace tl::db
