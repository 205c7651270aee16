/*
 * Makes the two kinds of form field, a text box and a pair of radio buttons, behind one interface.
 * The factories return makers, and each run of a maker creates a field with fresh controls; load
 * then fills the control from the selected row and value reads back what to store.
 */
#include "shell/tree/tree_node_fields.h"

#include "platform/db/dataset.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace tl::shell {

namespace {

// A closed dataset, or one without a current row, counts as no selection.
bool has_row(const tl::db::Dataset& ds) { return ds.isOpen() && ds.recNo() >= 0; }

class TextField : public TreeNodeField {
public:
    TextField(QString column, QString label, const QString& objectName, NewNodeText newNode)
        : column_(std::move(column)), label_(std::move(label)), edit_(new QLineEdit), newNode_(newNode) {
        edit_->setObjectName(objectName);
    }
    QString column() const override { return column_; }
    QString label() const override { return label_; }
    QWidget* control() override { return edit_; }
    void load(const tl::db::Dataset& selected, bool changing) override {
        // Changing shows the stored text; adding shows it just for an Inherited field. Otherwise
        // the box is emptied, so no earlier text remains.
        const bool shown = has_row(selected) && (changing || newNode_ == NewNodeText::Inherited);
        edit_->setText(shown ? selected.field(column_).asString() : QString());
    }
    QVariant value() const override { return edit_->text().trimmed(); }

private:
    QString column_;
    QString label_;
    // Made without a parent; the form that takes the control over deletes it, not this field.
    QLineEdit* edit_;
    NewNodeText newNode_;
};

class FlagChoice : public TreeNodeField {
public:
    FlagChoice(QString column, const QString& caption, const QString& captionOf1, const QString& captionOf0,
               const QString& objectName)
        : column_(std::move(column)), group_(new QGroupBox(caption)), of1_(new QRadioButton(captionOf1, group_)),
          of0_(new QRadioButton(captionOf0, group_)) {
        group_->setObjectName(objectName);
        of1_->setObjectName(objectName + "_1");
        of0_->setObjectName(objectName + "_0");
        auto* row = new QHBoxLayout(group_);
        row->addWidget(of1_);
        row->addWidget(of0_);
        // Both buttons share the group box as parent, which makes them exclusive: checking one
        // clears the other.
        of1_->setChecked(true);
    }
    QString column() const override { return column_; }
    QString label() const override { return {}; }
    QWidget* control() override { return group_; }
    // The mode is ignored, so a new node copies the selected flag. Without a row the choice is 1;
    // a stored number other than 1 shows as 0.
    void load(const tl::db::Dataset& selected, bool) override {
        const bool one = !has_row(selected) || selected.field(column_).asInt() == 1;
        (one ? of1_ : of0_)->setChecked(true);
    }
    QVariant value() const override { return of1_->isChecked() ? 1 : 0; }

private:
    QString column_;
    QGroupBox* group_;
    QRadioButton* of1_;
    QRadioButton* of0_;
};

}  // namespace

TreeNodeFieldMaker text_field(const QString& column, const QString& label, const QString& objectName,
                              NewNodeText newNode) {
    // Captures copies, since the maker can run long after the caller's strings are gone.
    return [=] { return std::make_unique<TextField>(column, label, objectName, newNode); };
}

TreeNodeFieldMaker flag_choice(const QString& column, const QString& groupCaption, const QString& captionOf1,
                               const QString& captionOf0, const QString& objectName) {
    return [=] { return std::make_unique<FlagChoice>(column, groupCaption, captionOf1, captionOf0, objectName); };
}

}  // namespace tl::shell
