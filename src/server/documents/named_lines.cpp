#include "server/documents/named_lines.h"

#include "platform/db/error.h"
#include "platform/db/value_text.h"
#include "server/documents/totals.h"

namespace tl::server::documents {

namespace {

// More lines than this are summed up as a count: the refusal must stay readable.
constexpr int kLinesNamed = 10;

}  // namespace

void refuse_naming_lines(const QString& words, int count, const std::function<QString(int)>& line) {
    if (count == 0) return;
    QString named;
    for (int i = 0; i < count && i < kLinesNamed; ++i) named += line(i);
    if (count > kLinesNamed) named += QStringLiteral("等%1行；").arg(count);
    throw tl::db::DbError(words + named);
}

QString quantity_text(const QVariant& v) { return amount_digits(v).text(); }

}  // namespace tl::server::documents
