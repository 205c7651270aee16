#pragma once
// The editor of one row of a small master with an account subject (money account, tax
// rate, auxiliary subject): a multiple-document child that shows the record it was
// opened on, with the subject picked by its full name, and 保存 (also Enter) and 取消
// (also Esc). A save writes that record only, says "保存成功！" and has the list read
// its rows again; the editor stays open.
#include "masterdata/kit/record_editor.h"

#include <functional>

class QComboBox;

namespace tl::masterdata {

class AccountEditorWindow : public RecordEditorWindow {
    Q_OBJECT
public:
    QComboBox* subjectCombo() const { return subject_; }

    // Show: fills the subject list and shows the record.
    void Action_showExecute();
    // 保存: writes the record; refused with a box titled "提示" and nothing written.
    void Action_saveExecute();

protected:
    // `listChanged` refreshes the list when it is open.
    AccountEditorWindow(QWidget* owner, const QString& instanceName, const QString& caption, const QString& table,
                        QSize size, std::function<void()> listChanged);

    // A picker combo row (typing selects the next item containing the text; Enter searches).
    QComboBox* addPicker(const QString& label, const QString& objectName);
    // The subject row "会计科目：" (`combox_kmid`); a hidden one keeps the stored subject.
    void addSubjectField(bool visible);
    // 保存 and 取消; after the fields.
    void addSaveAndCancel();

    // What the editor shows beyond the bound controls and the subject.
    virtual void showRecord(const QVariantMap& row) = 0;
    // Completes the values to write (the bound ones and kmid are in); may refuse.
    virtual void completeValues(QVariantMap& values) = 0;
    // Writes the completed values into the record; raises the refusal.
    virtual void write(const QVariantMap& values) { writeRecord(values); }

private:
    QComboBox* subject_ = nullptr;
    std::function<void()> listChanged_;
};

}  // namespace tl::masterdata
