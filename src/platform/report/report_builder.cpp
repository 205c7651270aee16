#include "platform/report/report_builder.h"
#include "platform/report/band_stretch.h"
#include "platform/report/text_template.h"

#include <QDateTime>
#include <map>
#include <tuple>

namespace tl::report {

namespace {

// Stands for the total page count until the last page is known.
const QString kTotalPagesMark = QStringLiteral("\x01TOTALPAGES\x01");

// Sums already worked out, by expression and range of master rows: a band printed for
// every row asks for the same sum each time, and a sum is taken once, so building stays
// linear in the rows. A sum of a range is the same wherever it is printed.
struct SumResult {
    tl::db::DecimalDigits value;
    QString error;  // the sum failed with this text
};
using SumCache = std::map<std::tuple<const Node*, int, int>, SumResult>;

// Names resolved while one band is printed: the built-ins, the master row the band
// stands for, the header datasets, the variables and the window's own answer.
class BandScope : public Scope {
public:
    BandScope(const ReportData& d, SumCache& sums) : d_(d), sums_(sums) {}

    int row = -1;  // master row, -1 for none
    int page = 1;
    int sumFrom = 0, sumTo = 0;  // master rows a SUM adds up

    QVariant name(const QString& n) const override {
        const QString key = n.toLower();
        if (key == "page#" || key == "page") return page;
        if (key == "totalpages") return kTotalPagesMark;
        if (key == "line#") return row + 1;
        if (key == "date") return QDate::currentDate();
        if (key == "time") return QTime::currentTime().toString("hh:mm:ss");
        if (auto v = field(key)) return *v;
        if (auto it = d_.variables.constFind(key); it != d_.variables.constEnd()) return *it;
        if (d_.getValue)
            if (auto v = d_.getValue(n)) return *v;
        throw ExprError(QStringLiteral("未知的字段或变量 \"%1\"").arg(n));
    }

    QVariant sum(const Node& arg) const override {
        const auto key = std::make_tuple(&arg, sumFrom, sumTo);
        auto it = sums_.find(key);
        if (it == sums_.end()) it = sums_.emplace(key, add_up(arg)).first;
        if (!it->second.error.isEmpty()) throw ExprError(it->second.error);
        return it->second.value.held();
    }

private:
    SumResult add_up(const Node& arg) const {
        BandScope s(*this);
        SumResult r;
        try {
            for (s.row = sumFrom; s.row < sumTo; ++s.row)
                r.value = r.value.plus(tl::db::DecimalDigits::ofValue(evaluate(arg, s)).value_or(tl::db::DecimalDigits{}));
        } catch (const ExprError& e) {
            r.error = e.text();
        }
        return r;
    }

    static std::optional<QVariant> read(const DataSource* src, int row, const QString& field) {
        if (!src) return std::nullopt;
        const int col = src->fieldIndex(field);
        if (col < 0) return std::nullopt;
        return row >= 0 && row < src->rowCount() ? src->value(row, col) : QVariant();
    }

    std::optional<QVariant> field(const QString& key) const {
        const int dot = int(key.indexOf('.'));
        if (dot > 0) {
            const auto ds = d_.datasets.value(key.left(dot));
            return read(ds.get(), ds.get() == d_.master.get() ? row : 0, key.mid(dot + 1));
        }
        if (auto v = read(d_.master.get(), row, key)) return v;
        for (const auto& ds : d_.datasets)
            if (auto v = read(ds.get(), 0, key)) return v;
        return std::nullopt;
    }

    const ReportData& d_;
    SumCache& sums_;
};

struct CompiledBand {
    const Band* band = nullptr;
    std::vector<TextTemplate> texts;  // one per object
};

class Builder {
public:
    Builder(const ReportTemplate& t, const ReportData& d) : t_(t), scope_(d, sums_) {
        rows_ = d.master ? d.master->rowCount() : 0;
        for (const Band& b : t.bands) {
            CompiledBand cb{&b, {}};
            for (const ReportObject& o : b.objects)
                cb.texts.emplace_back(o.kind == ObjectKind::Picture ? QString() : o.text);
            bands_.push_back(std::move(cb));
        }
        out_.page = t.page;
    }

    PreparedReport run() {
        newPage();
        put(BandKind::ReportTitle, 0, 0, rows_);
        emitPageTop();
        if (const CompiledBand* master = find(BandKind::MasterData))
            for (int r = 0; r < rows_; ++r) flow(*master, r);
        for (BandKind k : {BandKind::MasterFooter, BandKind::Summary})
            if (const CompiledBand* b = find(k)) flow(*b, rows_ - 1);
        finishPage();
        resolveTotalPages();
        return std::move(out_);
    }

private:
    // A band's objects with their texts evaluated, at the band's own coordinates, and the
    // height the band takes with them.
    struct LaidBand {
        QVector<PreparedItem> items;
        double height = 0;
    };

    const CompiledBand* find(BandKind k) const {
        for (const CompiledBand& b : bands_)
            if (b.band->kind == k) return &b;
        return nullptr;
    }

    double footerHeight() const {
        const CompiledBand* f = find(BandKind::PageFooter);
        return f ? f->band->heightMm : 0;
    }

    double bottomLimit() const { return t_.page.pageHeight() - t_.page.bottomMm - footerHeight(); }

    // The master row that the page's header and footer show: the page's first row, or
    // the last row on a page that holds only the footer and summary.
    int pageRow() const { return std::min(pageFirstRow_, rows_ - 1); }

    void newPage() {
        out_.pages.append(PreparedPage{});
        y_ = t_.page.topMm;
        pageFirstRow_ = nextRow_;
        bandsOnPage_ = 0;
    }

    void emitPageTop() {
        put(BandKind::PageHeader, pageRow(), 0, rows_);
        put(BandKind::ColumnHeader, pageRow(), 0, rows_);
    }

    // A band that follows the rows: it starts a new page when it no longer fits, unless
    // the page holds none of them yet (an oversized band is printed anyway), and is laid
    // out again there, the page number having moved on.
    void flow(const CompiledBand& b, int row) {
        LaidBand laid = lay(b, row, 0, rows_);
        if (y_ + laid.height > bottomLimit() + 1e-6 && bandsOnPage_) {
            finishPage();
            newPage();
            emitPageTop();
            laid = lay(b, row, 0, rows_);
        }
        append(laid);
        ++bandsOnPage_;
        if (b.band->kind == BandKind::MasterData) nextRow_ = row + 1;
    }

    void finishPage() {
        y_ = t_.page.pageHeight() - t_.page.bottomMm - footerHeight();
        put(BandKind::PageFooter, std::max(pageRow(), nextRow_ - 1), pageFirstRow_, nextRow_);
    }

    void put(BandKind k, int row, int sumFrom, int sumTo) {
        if (const CompiledBand* b = find(k)) append(lay(*b, row, sumFrom, sumTo));
    }

    LaidBand lay(const CompiledBand& b, int row, int sumFrom, int sumTo) {
        scope_.row = row < rows_ ? row : -1;
        scope_.page = int(out_.pages.size());
        scope_.sumFrom = sumFrom;
        scope_.sumTo = sumTo;
        LaidBand laid;
        laid.items.reserve(b.band->objects.size());
        for (std::size_t i = 0; i < b.texts.size(); ++i) {
            const ReportObject& o = b.band->objects[int(i)];
            PreparedItem it = o;
            if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Barcode) it.text = b.texts[i].evaluate(scope_);
            laid.items.append(std::move(it));
        }
        // The page footer keeps its place at the foot of the page: its texts stay cut to
        // their objects.
        const double height = b.band->heightMm;
        laid.height = b.band->kind == BandKind::PageFooter ? height : stretch_band(laid.items, height);
        return laid;
    }

    void append(const LaidBand& laid) {
        PreparedPage& page = out_.pages.last();
        for (PreparedItem it : laid.items) {
            it.rect.translate(t_.page.leftMm, y_);
            page.items.append(std::move(it));
        }
        y_ += laid.height;
    }

    void resolveTotalPages() {
        const QString total = QString::number(out_.pages.size());
        for (PreparedPage& p : out_.pages)
            for (PreparedItem& it : p.items)
                if (it.text.contains(kTotalPagesMark)) it.text.replace(kTotalPagesMark, total);
    }

    const ReportTemplate& t_;
    SumCache sums_;
    BandScope scope_;
    std::vector<CompiledBand> bands_;
    PreparedReport out_;
    int rows_ = 0;
    int nextRow_ = 0;
    int pageFirstRow_ = 0;
    int bandsOnPage_ = 0;
    double y_ = 0;
};

}  // namespace

PreparedReport build_report(const ReportTemplate& t, const ReportData& data) { return Builder(t, data).run(); }

}  // namespace tl::report
