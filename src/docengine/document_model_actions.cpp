// Approval, reverse approval, deletion and print data.
#include "docengine/document_model.h"

#include "docengine/document_model_queries.h"
#include "docengine/document_model_sql.h"
#include "docengine/document_store.h"
#include "platform/db/dataset.h"
#include "platform/db/named_call.h"
#include "platform/db/value_text.h"
#include "server/stock/short_keys.h"
#include "shell/contexts.h"
#include "shell/document_checks.h"
#include "shell/sign_in_context.h"

namespace tl::docengine {

namespace {

// A check that answers its problems as a text refuses with that text.
std::optional<Notice> problems(const QString& text, const Step& step) {
    if (text.isEmpty()) return std::nullopt;
    return Notice{text, step.shown, step.title};
}

// A refused step whose text is empty still passes, since problems() takes an empty text as nothing
// to refuse.
std::optional<Notice> notice_if(bool refused, const Step& step) { return problems(refused ? step.text : QString(), step); }

}  // namespace

// Reads the stored facts afresh for this one step. A caller that runs several steps in a row
// passes its own optional to the other overload, so the steps share one statement.
std::optional<Notice> DocumentModel::check(const Step& step) const {
    std::optional<StoredFacts> facts;
    return check(step, facts);
}

// One statement for the closed period and the two kinds of tracked goods. A header no
// longer there is in no closed period and leaves the goods checks to their own statements.
StoredFacts DocumentModel::storedFacts() const {
    if (number_.isEmpty()) return {false, false, false};  // nothing stored to check
    // The inner limit 1 stops at the first line whose goods carry the flag, so the outer count is
    // 0 or 1 however many lines match. The flag is pasted into the SQL as a column name and comes
    // from the literals below, not from input.
    const auto holds = [this](const char* flag) {
        return "(select count(*) from (select 1 from " + kind_.linesTable +
               " M join zl_hp H on H.autoid=M.hid where M.dh=? and H." + flag + "=1 limit 1) G)";
    };
    // The number is bound three times: once in each of the two goods subqueries, then for the
    // header row itself.
    const tl::db::ResultSet rs = conn_.select(
        "select bit_jz," + holds("bit_xlh") + "," + holds("bit_cc") + " from " + kind_.headerTable + " where dh=?",
        {number_, number_, number_});
    if (rs.rows.isEmpty()) return {};
    const QVariantList& row = rs.rows[0];
    return {tl::db::valueText(row[0]) == "1", tl::db::valueInt(row[1]) != 0, tl::db::valueInt(row[2]) != 0};
}

// Fills `facts` at the first step that needs them and leaves them with the caller for later steps.
// They describe the document as stored at that moment, so start with an empty optional once it has
// been saved again.
std::optional<Notice> DocumentModel::check(const Step& step, std::optional<StoredFacts>& facts) const {
    // Asked of the server at each approval step rather than taken from docBitEn_ or the shared
    // facts, so an approval made elsewhere since loading counts.
    const auto storedApproval = [this] {
        return sql::text(conn_, "select bit_en from " + kind_.headerTable + " where dh=?", {number_});
    };
    const auto stored = [&]() -> const StoredFacts& {
        if (!facts) facts = storedFacts();
        return *facts;
    };
    switch (step.kind) {
    case StepKind::ClosedPeriod:
        return notice_if(stored().closed, step);
    case StepKind::NotApproved:
        return notice_if(storedApproval() == "1", step);
    case StepKind::MustBeApproved:
        return notice_if(storedApproval() != "1", step);
    case StepKind::Guard:
        return problems(guardRefusal(step.check), step);
    // Without serial goods among the stored lines the serial check is not run at all. Its last
    // argument is true for kinds that name a book quantity field.
    case StepKind::SerialCheck:
        if (!stored().serialGoods) return std::nullopt;
        return problems(tl::shell::check_doc_serials(number_, kind_.headerTable, kind_.linesTable, kind_.serialTable,
                                                     !kind_.bookQuantity.isEmpty()),
                        step);
    case StepKind::SerialStockCheck:
        if (!stored().serialGoods) return std::nullopt;
        return problems(
            tl::shell::check_serials_in_stock(number_, kind_.headerTable, kind_.linesTable, kind_.serialTable), step);
    // With its system switch off, this limit passes without a query; the credit limit below works
    // the same way.
    case StepKind::MinimumPriceCheck:
        return problems(tl::shell::sys_bit_ls_jia ? minimumPriceProblems() : QString(), step);
    case StepKind::CreditCheck:
        return problems(tl::shell::sys_bit_k_je ? creditProblem() : QString(), step);
    case StepKind::SizeColourCheck:
        if (!stored().cellGoods) return std::nullopt;
        return problems(tl::shell::check_size_colour_qty(number_, kind_.headerTable, kind_.linesTable,
                                                         kind_.sizeColourTable, !kind_.bookQuantity.isEmpty()),
                        step);
    // A step kind not handled above refuses nothing here.
    default:
        return std::nullopt;
    }
}

// `sql` must have exactly one placeholder, which takes the document number, and must select a
// number.
bool DocumentModel::counts(const QString& sql) const { return sql::integer(conn_, sql, {number_}) > 0; }

// The procedure answers by throwing: a return without an exception means no shortage. Only
// StockShortage is turned into lines here; another error goes on to the caller.
QStringList DocumentModel::guardShortages(const QString& proc) const {
    try {
        tl::db::NamedCall(proc, {QStringLiteral("kind"), QStringLiteral("dh")})(conn_, {kind_.key, number_});
    } catch (const tl::server::stock::StockShortage& e) {
        return e.lines();
    }
    return {};
}

// Runs the same kind of call as guardShortages(), but gives back a database error's text as the
// refusal, which check() then puts into a notice.
QString DocumentModel::guardRefusal(const QString& proc) const {
    try {
        tl::db::NamedCall(proc, {QStringLiteral("kind"), QStringLiteral("dh")})(conn_, {kind_.key, number_});
    } catch (const tl::db::DbError& e) {
        return e.text();
    }
    return {};
}

// Joins the day in the header to the present clock time: the 5th picked at 14:20 gives the 5th,
// 14:20. A locked date takes the server's time instead. The result is also written to the header,
// so the form shows the time the caller goes on to use.
QDateTime DocumentModel::actionTime() {
    const QDateTime time =
        dateLocked() ? sql::server_now(conn_)
                     : QDateTime(tl::db::parseDateText(header_.value(kDocumentDateKey)).date(), QTime::currentTime());
    header_.set(kDocumentDateKey, time.toString(tl::db::kDateTimeFormat));
    return time;
}

// The time argument: the action time, or the kind's own header date.
QString DocumentModel::approvalTimeArgument(const QDateTime& time) const {
    // A kind that names its own date field ignores `time` altogether.
    if (kind_.approvalDateKey.isEmpty()) return time.toString(tl::db::kDateTimeFormat);
    return tl::db::parseDateText(header_.value(kind_.approvalDateKey)).toString(tl::db::kDateTimeFormat);
}

// The arguments must stay in the order of approval_parameter_names(): number, user, time, then the
// flag where the kind has one, then the options. Success is a stored bit_en of 1.
CallResult DocumentModel::approve(const QDateTime& time, const QVariantList& options) {
    QVariantList args = {number_, tl::shell::cur_uid.toLongLong(), approvalTimeArgument(time)};
    if (kind_.approvalFlag) args << *kind_.approvalFlag;
    args << options;
    return callAndReadBack(kind_.approveProc, approval_parameter_names(kind_), args, 1, QStringLiteral("审核成功"),
                           QStringLiteral("审核失败,请重新操作"));
}

CallResult DocumentModel::reverse(const QDateTime& time) {
    const QVariantList args = {number_, tl::shell::cur_uid.toLongLong(), approvalTimeArgument(time)};
    return callAndReadBack(kind_.reverseProc, reverse_parameter_names(), args, 0, QStringLiteral("反审核成功"),
                           QStringLiteral("反审核失败,请重新操作"));
}

// Calls the procedure by its parameter names, then believes the stored header (its bit_en)
// rather than the call's return.
CallResult DocumentModel::callAndReadBack(const QString& proc, const QStringList& names, const QVariantList& args,
                                          int wanted, const QString& done, const QString& failed) {
    CallResult r;
    try {
        // StockShortage is caught ahead of DbError because it also carries the short lines, which
        // the general handler would not pass on.
        tl::db::NamedCall(proc, names)(conn_, args);
    } catch (const tl::server::stock::StockShortage& e) {
        r.reason = e.text();
        r.shortages = e.lines();
    } catch (const tl::db::DbError& e) {
        r.reason = e.text();
    }
    // Read back after a failed call too, so docBitEn_ follows the server whatever happened.
    readBackHeader();
    // Both are needed: a call that raised nothing but left bit_en at another value counts as
    // failed, with an empty reason.
    r.ok = r.reason.isEmpty() && docBitEn_ == wanted;
    r.panelText = r.ok ? done : failed;
    return r;
}

void DocumentModel::remove() {
    if (number_.isEmpty()) return;
    // If the procedure throws, newDocument() is not reached and the document stays open.
    tl::db::NamedCall(kind_.deleteProc, delete_parameter_names())(conn_, {number_});
    newDocument();
}

QString DocumentModel::printTemplateFile() const {
    if (kind_.print.fromCatalogue) {
        // Of several default templates for the kind, the one with the lowest autoid is taken. No
        // row, or an empty name, falls back to the kind's own print file.
        const QString frf = sql::text(
            conn_, "select frf from sys_print_frf where bit_mr=1 and yw_kind=? order by autoid limit 1", {kind_.key});
        if (!frf.isEmpty()) return "rep/" + frf;
    }
    return kind_.printFile();
}

// The caller owns the dataset; it is opened on the stored header, so unsaved edits are not in it.
void DocumentModel::openPrintData(tl::db::Dataset& ds) const { ds.open(header_query_text(kind_), {number_}); }

}  // namespace tl::docengine
