#pragma once
// Each engine's side of table_copy.h.
#include "platform/db/table_copy.h"

namespace tl::db {

struct RowLoader::Engine {
    virtual ~Engine() = default;
    virtual void add(const char* rows, qsizetype size) = 0;
    virtual void finish() = 0;
};

namespace detail {

// Both engines hand the rows they read to the sink in chunks of about this size.
inline constexpr qsizetype kChunkBytes = 256 * 1024;

quint64 sqlite_copy_out(Connection& c, const QByteArray& select, const RowChunkSink& sink);
std::unique_ptr<RowLoader::Engine> sqlite_loader(Connection& c, const QByteArray& table,
                                                 const QList<QByteArray>& columns);
quint64 postgres_copy_out(Connection& c, const QByteArray& copy, const RowChunkSink& sink);
std::unique_ptr<RowLoader::Engine> postgres_loader(Connection& c, const QByteArray& copy);

}  // namespace detail
}  // namespace tl::db
