/*
 * Keeps a subject in a hidden combo while a node is edited: load turns the selected row's id into
 * a caption and picks it, and value turns the picked caption back into an id.
 */
#include "masterdata/trees/subject_field.h"

#include "platform/db/dataset.h"
#include "shell/class_pub.h"

#include <QComboBox>

namespace tl::masterdata {

namespace {

class SubjectField : public tl::shell::TreeNodeField {
public:
    SubjectField() : combo_(new QComboBox) {
        combo_->setObjectName(QStringLiteral("ComboBox_kmid"));
        combo_->hide();
    }
    QString column() const override { return QStringLiteral("kmid"); }
    QString label() const override { return {}; }
    QWidget* control() override { return combo_; }
    void load(const tl::db::Dataset& selected, bool) override {
        tl::shell::fill_combo(*combo_, QStringLiteral("select caption as name from czl_km order by code"));
        // With no selected row the lookup asks for id 0. An empty answer, like a caption absent
        // from the list, leaves the combo at index -1, which value() reports as 0.
        const QVariant kmid = selected.isEmpty() ? QVariant(0) : selected.field("kmid").value();
        const QString caption = tl::shell::query_value("select caption as zhi from czl_km where autoid=?", {kmid});
        combo_->setCurrentIndex(caption.isEmpty() ? -1 : combo_->findText(caption));
    }
    QVariant value() const override {
        if (combo_->currentIndex() < 0) return 0;
        const QString id =
            tl::shell::query_value("select autoid as zhi from czl_km where caption=?", {combo_->currentText()});
        return id.isEmpty() ? 0 : id.toLongLong();
    }

private:
    QComboBox* combo_;
};

}  // namespace

tl::shell::TreeNodeFieldMaker subject_field() {
    // The maker builds a new field with its own combo at each call, so two editors share no
    // selection.
    return [] { return std::make_unique<SubjectField>(); };
}

}  // namespace tl::masterdata
