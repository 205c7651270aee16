/*
 * Declares the registration functions through which each subsystem adds its procedures to a shared
 * registry, so that register_all needs no view of their handlers. A new subsystem needs both a
 * declaration here and a call there.
 */
#pragma once
#include "platform/db/procedures.h"

namespace tl::server {

// Each subsystem's stored procedures; register_all calls every one.
void register_shell(tl::db::ProcRegistry& r);
void register_masterdata(tl::db::ProcRegistry& r);
void register_purchasing(tl::db::ProcRegistry& r);
void register_sales(tl::db::ProcRegistry& r);
void register_warehouse(tl::db::ProcRegistry& r);
void register_money(tl::db::ProcRegistry& r);
void register_sizecolour(tl::db::ProcRegistry& r);
void register_production(tl::db::ProcRegistry& r);
void register_planning(tl::db::ProcRegistry& r);
void register_assembly(tl::db::ProcRegistry& r);
void register_members(tl::db::ProcRegistry& r);
void register_all(tl::db::ProcRegistry& r);

}  // namespace tl::server
