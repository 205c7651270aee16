/*
 * Carries the till settings between the ini file, the boxes and the database in both directions.
 * The first show fills the lists and turns stored ids into names; saving turns the names back into
 * ids and writes both. One table of defaults drives building, loading, checking and saving, so the
 * same index has to mean the same default in each step. A name that finds no row ends the save
 * before the file is opened for writing.
 */
#include "pos/pos_settings_window.h"

#include "platform/os/program_dir.h"
#include "platform/ui/first_show.h"
#include "platform/ui/guarded.h"
#include "platform/ui/ini_file.h"
#include "platform/ui/messages.h"
#include "shell/class_pub.h"
#include "shell/contexts.h"
#include "shell/sign_in_context.h"
#include "shell/window_openers.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>

namespace tl::pos {

// A QPointer turns null by itself when the window is destroyed, so a test for null is enough
// before using it.
QPointer<Tfrm_pos_set> frm_pos_set;

namespace {

const QString kSection = QStringLiteral("pos");
// Suggestions only: the port boxes are editable, and whatever text stands in them is saved as
// typed.
const QStringList kPorts = {"com1", "com2", "com3", "com4", "LPT1", "LPT2"};

// One default the till starts with: a row of `table` kept by its id and shown by `column`.
struct PosDefault {
    const char* control;  // "combox_pos_kid"
    QString label;        // "本机默认客户："
    QString idKey;        // "pos_kid"
    QString nameKey;      // "pos_k_name"
    QString table;        // "zl_qy_kehu"
    QString column;       // "caption"
    QString items;        // the list's rows; a '?' is the signed-in outlet
    QString refusal;      // "客户选择不对,请重新选择。"
};

// Built on the first call and kept. The order of the rows is part of the contract: `defaults_`
// holds its boxes in the same order, the save checks them in it, and the id and name keys are
// written in it. `table` and `column` are joined into SQL text as they stand, so they have to
// remain fixed names, while ids and typed names travel as parameters.
const QVector<PosDefault>& pos_defaults() {
    static const QVector<PosDefault> defaults = {
        {"combox_pos_kid", QStringLiteral("本机默认客户："), "pos_kid", "pos_k_name", "zl_qy_kehu", "caption",
         "select caption as name from zl_qy_kehu where bit_en=1 and wid=?",
         QStringLiteral("客户选择不对,请重新选择。")},
        {"combox_pos_ckid", QStringLiteral("本机默认出库仓库："), "pos_ckid", "pos_ck_name", "zl_ck", "name",
         "select name as name from zl_ck where bit_en=1 and wid=?", QStringLiteral("仓库选择不对,请重新选择。")},
        {"combox_pos_hkid", QStringLiteral("本机默认货品属性："), "pos_hkid", "pos_hk_name", "zl_hk", "name",
         "select name as name from zl_hk where bit_en=1", QStringLiteral("属性选择不对,请重新选择。")},
        {"combox_pos_bmid", QStringLiteral("本机默认部门："), "pos_bmid", "pos_bm_name", "zl_bumen", "name",
         "select name as name from zl_bumen where bit_en=1", QStringLiteral("部门选择不对,请重新选择。")},
        {"combox_pos_sellid", QStringLiteral("本机默认销售员："), "pos_sellid", "pos_sell_name", "zl_yg", "y_name",
         "select y_name as name from zl_yg where bit_en=1 and y_wid=?", QStringLiteral("人员选择不对,请重新选择。")},
    };
    return defaults;
}

tl::ui::IniFile settings_file() { return tl::ui::IniFile(tl::os::beside_program(QStringLiteral("set/pos_set.ini"))); }

// An editable box shows any text given to setCurrentText, even one its list does not hold, so a
// stored port or a name no longer listed still appears. NoInsert keeps typed text from becoming a
// new row of the list when Enter is pressed.
QComboBox* combo(const char* name, bool editable = true) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QLineEdit* line_edit(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// Reading is left to the first show, so building the window only creates widgets. The order of the
// addRow calls is the order on screen.
Tfrm_pos_set::Tfrm_pos_set(QWidget* owner)
    : ToolWindow(owner, QStringLiteral("frm_pos_set"), QStringLiteral("POS系统设置"), {520, 520}) {
    tl::ui::on_first_show(this, [this] { Action_showExecute(); });
    actions()->addButton("tb_ok", "Action_ok", QStringLiteral("保存[&S]"), [this] { Action_okExecute(); });
    actions()->addButton("tb_close", "Action_close", QStringLiteral("退出[&C]"), [this] { close(); });
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    layout->addRow(QStringLiteral("小票打印机端口："), printer_ = port("combox_pos_print", "com1"));
    layout->addRow(QStringLiteral("钱箱端口："), drawer_ = port("combox_pos_money", "com2"));
    layout->addRow(QStringLiteral("客显端口："), display_ = port("combox_pos_kexian", "com3"));
    layout->addRow(QStringLiteral("本机机号："), till_ = line_edit("Edit_jihao"));
    layout->addRow(QStringLiteral("本机柜组："), counter_ = line_edit("Edit_guizu"));
    for (const PosDefault& d : pos_defaults()) {
        // The box appended here takes the index of its table row; the load and the save rely on
        // that pairing.
        defaults_ << combo(d.control);
        layout->addRow(d.label, defaults_.last());
    }
    autoBatch_ = combo("combox_auto_h_pihao");
    autoBatch_->addItems({QStringLiteral("是"), QStringLiteral("否")});
    // Adding items to an empty box selects the first one, so without this a till that never chose
    // would show 是 and save it.
    autoBatch_->setCurrentIndex(-1);
    layout->addRow(QStringLiteral("是否自动批次："), autoBatch_);
    drawerParameters_ = line_edit("edit_pos_money_canshu");
    displayParameters_ = line_edit("Edit_pos_kexian_canshu");
    // Hidden, yet needed: the save deletes and rewrites both parameter keys, and these boxes are
    // what carries their values over from the load.
    drawerParameters_->hide();
    displayParameters_->hide();
    layout->addRow(drawerParameters_);
    layout->addRow(displayParameters_);
    addToBody(form, 1);
}

// The initial text is set after the items, because filling an empty box selects its first item. It
// stays in force as long as there is no settings file.
QComboBox* Tfrm_pos_set::port(const char* name, const QString& initial) {
    QComboBox* box = combo(name);
    box->addItems(kPorts);
    box->setCurrentText(initial);
    return box;
}

// An id key left empty (or not a number) names no row: its box stays empty and the
// operator is told which, instead of a look-up that cannot run.
void Tfrm_pos_set::Action_showExecute() {
    // Going through a number means only digits reach the SQL text below: outlet 3 turns "wid=?"
    // into "wid=3", and a value that is not a number becomes 0. Queries without a '?' pass through
    // unchanged and list the rows of all outlets.
    const QString outlet = QString::number(tl::shell::cur_wid.toLongLong());
    // The lists are filled even when no file exists, so a first set-up has something to choose
    // from.
    for (int i = 0; i < defaults_.size(); ++i)
        tl::shell::fill_combo(*defaults_[i], QString(pos_defaults()[i].items).replace(u'?', outlet));
    tl::ui::IniFile file = settings_file();
    // Without a file the constructor's presets remain: com1, com2 and com3 for the ports, the
    // other boxes empty.
    if (!QFileInfo::exists(file.path())) return;
    const auto text = [&file](const char* key) { return file.readString(kSection, QString::fromLatin1(key)); };
    printer_->setCurrentText(text("pos_print"));
    drawer_->setCurrentText(text("pos_money"));
    display_->setCurrentText(text("pos_kexian"));
    autoBatch_->setCurrentText(text("auto_h_pihao"));
    drawerParameters_->setText(text("pos_money_canshu"));
    displayParameters_->setText(text("pos_kexian_canshu"));
    till_->setText(text("pos_jihao"));
    counter_->setText(text("pos_guizu"));
    QStringList unset;
    for (int i = 0; i < defaults_.size(); ++i) {
        const PosDefault& d = pos_defaults()[i];
        if (!file.valueExists(kSection, d.idKey)) continue;  // never chosen
        bool number = false;
        // " 12 " is read as 12, while an empty text or "12a" leaves `number` false and goes to the
        // message.
        const qint64 id = file.readString(kSection, d.idKey).trimmed().toLongLong(&number);
        if (!number) {
            // The full-width colon goes so that the labels can be joined into one sentence, such
            // as 本机默认客户、本机默认部门.
            unset << QString(d.label).remove(u'：');
            continue;
        }
        // The name comes from the table by id, not from the name key in the file, so a row renamed
        // since the last save shows its present name.
        defaults_[i]->setCurrentText(
            tl::shell::query_value("select " + d.column + " as zhi from " + d.table + " where autoid=?", {id}));
    }
    if (!unset.isEmpty())
        tl::ui::show_message(QStringLiteral("设置文件中%1未设置，请重新选择后保存。").arg(unset.join(u'、')));
}

// Works in two phases: first all five names are resolved, then the file is changed. Keeping them
// apart means a refusal at the last default leaves the earlier ones unwritten too.
void Tfrm_pos_set::Action_okExecute() {
    QStringList ids;
    for (int i = 0; i < defaults_.size(); ++i) {
        const PosDefault& d = pos_defaults()[i];
        // The ordering settles which row counts when several share a name: of ids 7 and 12, 7
        // comes first.
        const QString id =
            tl::shell::query_value("select autoid as zhi from " + d.table + " where " + d.column + "=? order by autoid",
                                   {defaults_[i]->currentText()});
        // A blank box ends here as well as an unknown name, so none of the five defaults can be
        // left out of a save.
        if (id.isEmpty()) {
            tl::ui::show_message(d.refusal);
            return;
        }
        ids << id;
    }
    // Five keys here, five ids, two parameters, five names and the batch choice make up the
    // eighteen; their order in this list is their order in the file.
    QList<std::pair<QString, QString>> keys = {{"pos_print", printer_->currentText()},
                                               {"pos_money", drawer_->currentText()},
                                               {"pos_kexian", display_->currentText()},
                                               {"pos_jihao", till_->text()},
                                               {"pos_guizu", counter_->text()}};
    // `ids` has one entry for each box at this point, since the loop above returns otherwise.
    for (int i = 0; i < defaults_.size(); ++i) keys.emplaceBack(pos_defaults()[i].idKey, ids[i]);
    keys.emplaceBack(QStringLiteral("pos_money_canshu"), drawerParameters_->text());
    keys.emplaceBack(QStringLiteral("pos_kexian_canshu"), displayParameters_->text());
    for (int i = 0; i < defaults_.size(); ++i) keys.emplaceBack(pos_defaults()[i].nameKey, defaults_[i]->currentText());
    keys.emplaceBack(QStringLiteral("auto_h_pihao"), autoBatch_->currentText());
    // The eighteen keys follow in their order whatever the file held; any other key of
    // the section stays before them.
    tl::ui::IniFile file = settings_file();
    // The deletes and writes belong between beginUpdate and endUpdate; a return added among them
    // would skip the closing call.
    file.beginUpdate();
    for (const auto& entry : keys) file.deleteKey(kSection, entry.first);
    for (const auto& [key, value] : keys) file.writeString(kSection, key, value);
    file.endUpdate();
    tl::ui::show_message(QStringLiteral("设置成功。"));
}

void register_pos_settings_window() { tl::shell::register_window("Tfrm_pos_set", frm_pos_set); }

}  // namespace tl::pos
