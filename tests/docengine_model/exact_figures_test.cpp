// The line's figures as they are stored: each the exact result of the digits typed, at its
// column's places, on PostgreSQL whatever a double would make of them; on SQLite, whose
// columns keep a double's digits, that result or a refusal naming the cell typed. The
// row shows each figure at its column's places as soon as it is worked out.
#include "docengine_model/receipt_fixture.h"

#include "docengine/line_dataset.h"
#include "platform/db/decimal_digits.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::db::DecimalDigits;
using tl::docengine::LineFields;

class ExactFigures : public ReceiptTest {
protected:
    bool keepsEveryDigit() const { return GetParam() == tl::db::Engine::Postgres; }

    // A line of `code` picked, with the cells typed (a text where a double would change its
    // digits, as a cell holds it), recalculated as Enter in the quantity cell does.
    void typeLine(const QString& code, std::initializer_list<std::pair<const char*, QVariant>> typed) {
        lines->append();
        LineFields line = tl::docengine::read_line(*lines);
        model->startLine(line);
        model->applyPick(line, {code, "货品" + code, "X1", "4.5"}, model->lineDefaults(code));
        for (const auto& [field, value] : typed) line.set(field, value);
        tl::docengine::write_line(*lines, line);
        lines->post();
        model->recalculateCurrentLine("jy_h_sl");
    }

    QString shown(const char* field) { return DecimalDigits::ofValue(lines->field(field).value())->text(); }
    QString stored(const char* field) {
        const QString sql = QStringLiteral("select cast(%1 as varchar(40)) from jxc_cg_rk_mx where dh=?");
        return DecimalDigits::read(scalar(sql.arg(QLatin1String(field)), {model->number()}).toString())->text();
    }
};

TEST_P(ExactFigures, EachFigureIsTheExactResultAtItsColumn) {
    using Figures = std::vector<std::pair<const char*, const char*>>;
    const struct Case {
        const char* name;
        const char* code;  // A01: 箱 of 12; B01: its base unit alone
        std::initializer_list<std::pair<const char*, QVariant>> typed;
        const char* formula;  // of slot 1, into jy_h_sl; null: none
        Figures expected;
        bool digitsOnly;  // refused where a column keeps a double's digits only
    } cases[] = {
        {"the largest digits times 1",
         "B01",
         {{"jy_h_sl", "12345678901234.5678"}, {"jy_h_dj", 1}},
         nullptr,
         {{"h_sl", "12345678901234.5678"}, {"h_je", "12345678901234.5678"}, {"ht_je", "12345678901234.5678"}},
         true},
        {"the largest digits times 6",
         "B01",
         {{"jy_h_sl", "12345678901234.5678"}, {"jy_h_dj", 6}},
         nullptr,
         {{"h_je", "74074073407407.4068"}, {"ht_je", "74074073407407.4068"}},
         true},
        {"a quantity column's largest value",
         "B01",
         {{"jy_h_sl", "99999999999999.9999"}, {"jy_h_dj", 1}},
         nullptr,
         {{"h_sl", "99999999999999.9999"}, {"h_je", "99999999999999.9999"}},
         true},
        {"0.0001 × 12.3456", "B01", {{"jy_h_sl", 0.0001}, {"jy_h_dj", 12.3456}}, nullptr, {{"h_je", "0.0012"}}, false},
        {"0.0001 × 0.000001", "B01", {{"jy_h_sl", 0.0001}, {"jy_h_dj", 0.000001}}, nullptr, {{"h_je", "0"}}, false},
        {"boxes of 12 with discount and tax",
         "A01",
         {{"jy_h_sl", 3}, {"jy_h_dj", 12.3456}, {"zk_bl", 90}, {"T_lv", 0.13}},
         nullptr,
         {{"h_sl", "36"},
          {"h_dj", "1.0288"},
          {"h_je", "33.3331"},
          {"zk_dj", "0.92592"},
          {"zk_je", "3.7037"},
          {"t_dj", "1.04629"},
          {"t_je", "4.3333"},
          {"ht_je", "37.6664"}},
         false},
        {"a formula's third, the amount worked out from the quantity kept",
         "B01",
         {{"canshub", 1}, {"jy_h_dj", 12.5}},
         "canshub,/,3",
         {{"jy_h_sl", "0.3333"}, {"h_sl", "0.3333"}, {"h_je", "4.1663"}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from jxc_cg_rk_gs");
        if (c.formula) exec("insert into jxc_cg_rk_gs (order1, field, gongshi) values (1, 'jy_h_sl', ?)", {c.formula});
        model->setNumber({});
        model->show();
        fillHeader();
        if (c.digitsOnly && !keepsEveryDigit()) {
            try {
                typeLine(c.code, c.typed);
                ADD_FAILURE() << "not refused";
            } catch (const tl::db::DbError& e) {
                EXPECT_TRUE(e.text().startsWith(QStringLiteral("由“jy_h_sl”算出的"))) << e.text().toStdString();
            }
            continue;
        }
        typeLine(c.code, c.typed);
        for (const auto& [field, want] : c.expected) EXPECT_EQ(shown(field), want) << field << " shown";
        const auto saved = model->save();
        ASSERT_TRUE(saved.ok()) << saved.panelText.toStdString();
        for (const auto& [field, want] : c.expected) EXPECT_EQ(stored(field), want) << field << " stored";
    }
}

TL_ENGINES(ExactFigures);

}  // namespace
}  // namespace tl::test
