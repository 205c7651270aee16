#include "platform/db/column_types.h"
#include "platform/db/value_text.h"
#include "server/assembly/assembly_kinds.h"
#include "server/documents/document_procedures.h"
#include "server/documents/document_state.h"
#include "server/documents/line_save.h"
#include "server/documents/refusals.h"
#include "server/documents/register_document_kind.h"
#include "server/documents/reverse_guards.h"
#include "server/documents/stock_guard.h"
#include "server/documents/stock_posting.h"
#include "server/procedures.h"
#include "server/shell/closed_period_guard.h"
#include "server/shell/period_close.h"

#include <QHash>

#include <cmath>

namespace tl::server {

namespace {

using assembly::AssemblyKind;
using namespace documents;
using tl::db::ProcContext;

const QString kUnequalAmounts = QStringLiteral("入货和出货双方金额不相等，不能审核。");

// Goods kept by size and colour or by S/N are never assembled or taken apart: the two
// sets carry neither cells nor numbers.
void refuse_tracked_goods(ProcContext& p, qint64 hid) {
    const QVariantList flags = p.conn.select("select bit_cc, bit_xlh from zl_hp where autoid = ?", {hid}).rows.value(0);
    if (tl::db::valueInt(flags.value(0)) == 1) p.fail(QStringLiteral("此货品为颜色尺码类，无法进行组装拆分"));
    if (tl::db::valueInt(flags.value(1)) == 1) p.fail(QStringLiteral("此货品为S/N类，无法进行组装拆分"));
}

std::function<void(ProcContext&)> line_save(const std::shared_ptr<const DocumentKind>& set) {
    return [save = LineSave(set)](ProcContext& p) {
        refuse_tracked_goods(p, p.text("hid").toLongLong());
        save(p);
    };
}

// The sums of the stored amounts, to the 4 places they are stored with.
void refuse_unequal_amounts(const ProcContext& p, const AssemblyKind& k, const QString& dh) {
    const auto total = [&](const DocumentKind& set) {
        const QVariant sum = p.conn.scalar("select coalesce(sum(h_je), 0) from " + set.lines() + " where dh = ?", {dh});
        return tl::db::fixedPoint(tl::db::valueDouble(sum), 4, QStringLiteral("h_je"));
    };
    if (total(k.incoming) != total(k.outgoing)) p.fail(kUnequalAmounts);
}

QHash<QString, std::shared_ptr<const AssemblyKind>>& by_key() {
    static QHash<QString, std::shared_ptr<const AssemblyKind>> kinds;
    return kinds;
}

// The approval's test of the amounts, asked by the window before its question: the kind by
// its key, never a table the caller names.
void amounts_guard(ProcContext& p) {
    const QString key = p.text("kind");
    const std::shared_ptr<const AssemblyKind> k = by_key().value(key);
    if (!k) p.fail(QStringLiteral("单据种类“%1”不存在。").arg(key));
    refuse_unequal_amounts(p, *k, p.text("dh"));
}

// The outgoing lines are issued first, at the cost of the batches they take, so that none
// of them draws on a batch the incoming lines make.
void approve_assembly(ProcContext& p, const AssemblyKind& k) {
    const QString dh = p.text("dh");
    refuse_unequal_amounts(p, k, dh);
    approve_document(p, k.outgoing);
    if (line_count(p, k.incoming, dh) == 0) p.fail(kNoLines);
    post_stock(p.conn, k.incoming, dh);
}

// The incoming batches go back first: once any was drawn on, nothing is reversed.
void reverse_assembly(ProcContext& p, const AssemblyKind& k) {
    reverse_approval(p, k.incoming);
    unpost_stock(p.conn, k.outgoing, p.text("dh"));
}

void delete_assembly(ProcContext& p, const AssemblyKind& k) {
    delete_document(p, k.incoming);
    p.conn.exec("delete from " + k.outgoing.lines() + " where dh = ?", {p.text("dh")});
}

void register_assembly_kind(tl::db::ProcRegistry& r, AssemblyKind descriptor) {
    const auto k = std::make_shared<const AssemblyKind>(std::move(descriptor));
    const DocumentKind& in = k->incoming;
    by_key().insert(in.key, k);
    const QVector<tl::db::ProcParam> approval{{"dh"}, {"uid"}, {"time"}};
    r.add({in.procedure("_zhu_dh"), number_parameters(in), [k](ProcContext& p) { number_document(p, k->incoming); }});
    for (const DocumentKind* set : {&k->incoming, &k->outgoing}) {
        const std::shared_ptr<const DocumentKind> shared(k, set);
        r.add({set->lineProcedure("_save"), line_save_parameters(*set), line_save(shared)});
        r.add({set->lineProcedure("_mx_del"), {{"dh"}, {"orderid"}}, [shared](ProcContext& p) {
                   delete_line(p, *shared);
               }});
        if (set->refusesShortKeys) register_stock_guard(shared);
    }
    r.add({in.procedure("_zhu_en"), approval, [k](ProcContext& p) { approve_assembly(p, *k); }});
    r.add({in.procedure("_zhu_en_f"), approval, [k](ProcContext& p) { reverse_assembly(p, *k); }});
    r.add({in.procedure("_zhu_del"), {{"dh"}}, [k](ProcContext& p) { delete_assembly(p, *k); }});
    if (in.closable) {
        register_closable_table(in.header(), QStringLiteral("rq"));
        for (const char* suffix : {"_zhu_dh", "_zhu_en", "_zhu_en_f", "_zhu_del"})
            guard_document_books(r, in.procedure(suffix), in.header());
        for (const DocumentKind* set : {&k->incoming, &k->outgoing})
            for (const char* suffix : {"_save", "_mx_del"})
                guard_document_books(r, set->lineProcedure(suffix), in.header());
    }
    // its reverse approval is the incoming set's, whose batches count
    register_reverse_guards(std::shared_ptr<const DocumentKind>(k, &k->incoming));
}

}  // namespace

void register_assembly(tl::db::ProcRegistry& r) {
    register_assembly_kind(r, assembly::assembly_template());
    register_assembly_kind(r, assembly::assembly_document());
    r.add({QStringLiteral("jxc_zuchai_amounts_guard"), {{"kind"}, {"dh"}}, amounts_guard, tl::db::Access::Read});
}

}  // namespace tl::server
