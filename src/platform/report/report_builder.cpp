#include "platform/report/report_builder.h"
#include "platform/report/text_template.h"

#include <QDateTime>

namespace tl::report {

namespace {

// Stands for the total page count until the last page is known.
const QString kTotalPagesMark = QStringLiteral("\x01TOTALPAGES\x01");

// Names resolved while one band is printed: the built-ins, the master row the band
// stands for, the header datasets, the variables and the window's own answer.
class BandScope : public Scope {
public:
    explicit BandScope(const ReportData& d) : d_(d) {}

    int row = -1;          // master row, -1 for none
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

    double sum(const Node& arg) const override {
        BandScope s(*this);
        double total = 0;
        for (s.row = sumFrom; s.row < sumTo; ++s.row) {
            const QVariant v = evaluate(arg, s);
            total += v.toDouble();
        }
        return total;
    }

private:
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
};

struct CompiledBand {
    const Band* band = nullptr;
    std::vector<TextTemplate> texts;  // one per object
};

class Builder {
public:
    Builder(const ReportTemplate& t, const ReportData& d) : t_(t), scope_(d) {
        rows_ = d.master ? d.master->rowCount() : 0;
        for (const Band& b : t.bands) {
            CompiledBand cb{&b, {}};
            for (const ReportObject& o : b.objects) cb.texts.emplace_back(o.kind == ObjectKind::Picture ? QString() : o.text);
            bands_.push_back(std::move(cb));
        }
        out_.page = t.page;
    }

    PreparedReport run() {
        newPage();
        put(BandKind::ReportTitle, 0, 0, rows_);
        emitPageTop();
        if (const CompiledBand* master = find(BandKind::MasterData)) {
            for (int r = 0; r < rows_; ++r) {
                fitOrBreak(master->band->heightMm);
                place(*master, r, 0, rows_);
            }
        }
        for (BandKind k : {BandKind::MasterFooter, BandKind::Summary}) {
            if (const CompiledBand* b = find(k)) {
                fitOrBreak(b->band->heightMm);
                place(*b, rows_ - 1, 0, rows_);
            }
        }
        finishPage();
        resolveTotalPages();
        return std::move(out_);
    }

private:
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
    }

    void emitPageTop() {
        put(BandKind::PageHeader, pageRow(), 0, rows_);
        put(BandKind::ColumnHeader, pageRow(), 0, rows_);
    }

    // Starts a new page when a band of that height no longer fits, unless the page is
    // still empty of master rows (an oversized band is printed anyway).
    void fitOrBreak(double height) {
        if (y_ + height <= bottomLimit() + 1e-6 || !bandsOnPage_) return;
        finishPage();
        newPage();
        bandsOnPage_ = 0;
        emitPageTop();
    }

    void finishPage() {
        if (const CompiledBand* f = find(BandKind::PageFooter)) {
            y_ = t_.page.pageHeight() - t_.page.bottomMm - f->band->heightMm;
            place(*f, std::max(pageRow(), nextRow_ - 1), pageFirstRow_, nextRow_);
        }
    }

    void put(BandKind k, int row, int sumFrom, int sumTo) {
        if (const CompiledBand* b = find(k)) place(*b, row, sumFrom, sumTo);
    }

    void place(const CompiledBand& b, int row, int sumFrom, int sumTo) {
        scope_.row = row < rows_ ? row : -1;
        scope_.page = int(out_.pages.size());
        scope_.sumFrom = sumFrom;
        scope_.sumTo = sumTo;
        PreparedPage& page = out_.pages.last();
        for (std::size_t i = 0; i < b.texts.size(); ++i) {
            const ReportObject& o = b.band->objects[int(i)];
            PreparedItem it = o;
            it.rect.translate(t_.page.leftMm, y_);
            if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Barcode) it.text = b.texts[i].evaluate(scope_);
            page.items.append(std::move(it));
        }
        y_ += b.band->heightMm;
        if (b.band->kind == BandKind::MasterData) {
            ++bandsOnPage_;
            nextRow_ = row + 1;
        }
        if (b.band->kind == BandKind::MasterFooter || b.band->kind == BandKind::Summary) ++bandsOnPage_;
    }

    void resolveTotalPages() {
        const QString total = QString::number(out_.pages.size());
        for (PreparedPage& p : out_.pages)
            for (PreparedItem& it : p.items)
                if (it.text.contains(kTotalPagesMark)) it.text.replace(kTotalPagesMark, total);
    }

    const ReportTemplate& t_;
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
