#pragma once
// Small pieces the planning windows share.
#include <QString>
#include <QStringList>
#include <QVariantList>

class QDateEdit;

namespace tl::db {
class Dataset;
}

namespace tl::planning {

// A date picker on today, in the Chinese date form.
QDateEdit* date_picker();
// The query `name` of DM_SHENGCHAN, the production data module.
tl::db::Dataset& shengchan(const char* name);
// For a typed text, " and (c1 like ? or c2 like ? ...)" over `columns` with '%text%' bound
// for each; nothing for an empty text.
void add_like(QString& sql, QVariantList& params, const QString& text, const QStringList& columns);

}  // namespace tl::planning
