#pragma once
// One of PostgreSQL's planner settings held for the statements of a scope on a connection,
// then reset; nothing on SQLite. Set inside a transaction, a rollback takes the setting back
// with it should a statement fail.
#include "platform/db/connection.h"

namespace tl::db {

class PlannerSetting {
public:
    // `name` and `value` are the program's own words, never an operator's.
    PlannerSetting(Connection& c, const char* name, const char* value);
    ~PlannerSetting();
    PlannerSetting(const PlannerSetting&) = delete;
    PlannerSetting& operator=(const PlannerSetting&) = delete;

private:
    Connection* c_ = nullptr;  // null: nothing was set
    const char* name_;
};

}  // namespace tl::db
