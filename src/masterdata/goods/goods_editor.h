#pragma once
#include "masterdata/kit/record_editor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace tl::masterdata {

class GoodsAttributesPage;
class GoodsUnitsPage;

// "货品资料编辑": one goods item on the page 基本信息, its units on 多计量单位 and its
// allowed attributes on 辅助属性. The editor writes only the goods it holds; after
// 保存新增 it holds a new one, while the units and attributes pages stay with the goods
// it was opened for (a goods not yet saved has none).
class Tfrm_zl_hp_edit : public RecordEditorWindow {
    Q_OBJECT
public:
    // `goodsId` 0: a new goods, in the category `category` (the goods list's 类别 text).
    explicit Tfrm_zl_hp_edit(QWidget* owner, qint64 goodsId = 0, const QString& category = {});

    // The goods the units and attributes pages work on.
    qint64 goodsId() const { return goodsId_; }
    QTabWidget* pages() const { return pages_; }

    // Show: the lists, the goods, its units and attributes, the proposed code, the
    // controls the settings and the goods' stock rows allow.
    void Action_showExecute();
    // 保存: the checks, the store, then the editor closes.
    void BitBtn1Click();
    // 保存新增: the same, then a new goods with the next code; a refused save stays on
    // the goods held, as it was.
    void BitBtn3Click();
    // A click into the empty code field of a new goods puts the proposed code there.
    void DBEdit_h_codeClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class SaveMode { Save, Add };
    struct NumberField {
        QString column;
        QString label;
        QLineEdit* field;
    };

    void buildBasicPage();
    // A price or limit: a number, 0 when left empty.
    void addNumber(const QString& label, const QString& column);
    void buildPopupMenu(QWidget* page);
    void fillLists();
    void showStoredChoices();
    void showGroups();
    void startNewGoods();
    void proposeNextCode();
    void applyStockLocks();
    void showSizeColourControls();
    void Action_okExecute(SaveMode mode);
    QVariantMap checkedValues();

    qint64 goodsId_;
    QString category_;
    QString proposedCode_;
    QTabWidget* pages_;
    QLineEdit* code_;
    QLineEdit* name_;
    QLineEdit* model_;
    QLineEdit* pinyin_;
    QComboBox* kind_;
    QComboBox* brand_;
    QComboBox* unit_;
    QComboBox* supplier_;
    QComboBox* accountClass_;
    QComboBox* costMethod_;
    QCheckBox* enabled_;
    QCheckBox* noStockCount_;
    QCheckBox* serial_;
    QCheckBox* sizeColour_;
    QCheckBox* batch_;
    QComboBox* colourGroup_;
    QComboBox* sizeGroup_;
    QComboBox* barcodeLayout_;
    QVector<NumberField> numbers_;
    GoodsUnitsPage* units_;
    GoodsAttributesPage* attributes_;
};

extern QPointer<Tfrm_zl_hp_edit> frm_zl_hp_edit;

}  // namespace tl::masterdata
