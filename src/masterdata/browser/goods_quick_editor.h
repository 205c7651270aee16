#pragma once
// "货品编辑", the goods browser's quick editor of one goods item: its code, names,
// model, colour and size texts, its category, brand, main supplier, account class and
// base unit picked by name, its prices and stock limits. Unlike the goods editor it
// proposes no code or search code and keeps no units, attributes, S/N, batch or
// size-colour settings; it requires a code and a model.
#include "masterdata/kit/record_editor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tl::masterdata {

class Tfrm_zl_hp_return_edit : public RecordEditorWindow {
    Q_OBJECT
public:
    explicit Tfrm_zl_hp_return_edit(QWidget* owner);

    // Shows the goods `id` (0: a new goods, valid): fills the lists, then the fields.
    void Action_showExecute(qint64 id);
    // 确定: checks the goods, saves it, says "保存成功！" and closes; a code that another
    // goods has says "保存失败，编码重复！" and the editor stays as it is.
    void Action_okExecute();

private:
    // A field picked from a master list by its shown text and stored as that row's id.
    struct Picked {
        QComboBox* box;
        const char* table;
        const char* shown;     // the column the list shows
        const char* idColumn;  // the column of zl_hp that holds the id
        QString emptyText;     // the refusal when nothing valid is picked; empty: optional
    };

    void addPicked(const QString& label, const char* objectName, const char* table, const char* shown,
                   const char* idColumn, const QString& emptyText = {});
    void addAmount(const QString& label, const char* objectName, const char* column);
    // The picked ids and the amounts as numbers, into `values`; refuses what is missing.
    void readPicked(QVariantMap& values);
    void readAmounts(QVariantMap& values);

    // A price or stock limit, stored as a number.
    struct Amount {
        QString column;
        QString label;
        QLineEdit* edit;
    };

    QVector<Picked> picked_;
    QVector<Amount> amounts_;
    QLineEdit* stockQuantity_;
    QLineEdit* stockAmount_;
    QCheckBox* enabled_;
};

extern QPointer<Tfrm_zl_hp_return_edit> frm_zl_hp_return_edit;

// Opens the quick editor (one at a time, brought forward when open) on the goods `id`;
// typing not saved is dropped only when the operator agrees.
void open_goods_quick_editor(QWidget* owner, qint64 id);

}  // namespace tl::masterdata
