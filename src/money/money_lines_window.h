#pragma once
// The window of a money document with lines (settlements, other income, expenses, other
// funds): the lines grid below the header, its commands (导出, 增加行, 删除行, and 列设置
// where the kind has a layout dialog), and the picker that a double click or Enter in the
// first column opens over the rows matching what was typed there: one match is taken at
// once, several are offered, none is refused; Down there offers the rows of the last
// look-up again, read afresh.
#include "docengine/goods_popups.h"
#include "money/money_document_window.h"

#include <optional>

namespace tl::ui {
class DataGrid;
}

namespace tl::money {

struct LinesLook {
    QString field;         // the first column's field, where rows are picked: "yw_dh"
    int escapeColumn = 0;  // where Esc in the picker leaves the grid
    QString noMatch;       // what Enter says when nothing matches: "引用单号不存在，请重新录入！"
    QString layoutFile;    // "jxc_xs_ss.ini" in set/
    QString layoutDialog;  // 列设置's dialog; empty: none
    tl::docengine::PopupLook picker;
};

class MoneyLinesWindow : public MoneyDocumentWindow {
    Q_OBJECT
public:
    tl::ui::DataGrid* grid() const { return grid_; }

    void Action_rowaddExecute();
    void Action_rowdelExecute();

protected:
    // `lines`: the lines' dataset; `picks`: the picker's.
    MoneyLinesWindow(QWidget* owner, const MoneyDocumentKind& kind, QSize size, const LinesLook& look,
                     tl::db::Dataset& lines, tl::db::Dataset& picks);
    // Builds the window around the lines grid of `columns`, with the sums of `totals`.
    void buildLines(const QVector<tl::ui::GridColumn>& columns, const QList<int>& totals);
    // Enter in `field`, the header's last, moves into the lines.
    void enterLinesFrom(QWidget* field);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void addActions() override;
    void applyKindRights() override;
    bool unsaved() const override;

    // Opens the picker's rows for the text typed in the first column.
    virtual void findPicks(const QString& typed) = 0;
    // Takes the picker's current row (with takePick).
    virtual void pick() = 0;
    // Whether a text typed in the first column may be looked up (it says why not).
    virtual bool readyToPick() { return true; }
    // What a line 增加行 appends holds.
    virtual void startLine() {}

    // The picker over the current line's first cell; in another column it hides.
    void openPicker();
    // Takes the picker's current row into the current line with `fill`, then moves to
    // `column`; with no row to take, says so.
    void takePick(const std::function<void()>& fill, int column);
    // Says that the header field a pick needs is empty: "账户不能为空" and its box.
    void sayMissing(const QString& what);
    // Opens the lines of the shown document and applies their layout.
    void openLines(const QString& sql);
    // The document's first line (M) with its department (BM) and employee (Y), joined
    // after "from <header> ZH": the people a document shows are those of its first line.
    QString firstLineJoins() const;

    tl::db::Dataset& lines_;
    tl::db::Dataset& picks_;

private:
    void popUpPicker();
    void enterInFirstCell();
    // Opens the picker's rows for `typed`, remembered for Down.
    void lookUp(const QString& typed);

    LinesLook look_;
    std::optional<QString> lastLookUp_;
    tl::ui::DataGrid* grid_ = nullptr;
    tl::docengine::GoodsPopup* picker_ = nullptr;
};

}  // namespace tl::money
