#pragma once
// The group of filters above a list ("查询条件"): labelled controls laid out in rows of a
// few columns, and the buttons that run or reset the query at the end.
#include <QGroupBox>
#include <functional>

class QGridLayout;
class QPushButton;

namespace tl::ui {

class FilterPanel : public QGroupBox {
    Q_OBJECT
public:
    FilterPanel(const QString& title, QWidget* parent = nullptr, int columns = 4);

    // The next cell: "操作员编码[&1]" and its control, which gets the objectName; the
    // letter after "&" moves the focus to the control.
    template <class Control>
    Control* add(const QString& label, Control* control, const QString& objectName) {
        addCell(label, control, objectName);
        return control;
    }
    // A button after the controls, running `handler` guarded.
    QPushButton* addButton(const QString& caption, const QString& objectName, std::function<void()> handler);

private:
    void addCell(const QString& label, QWidget* control, const QString& objectName);

    QGridLayout* grid_;
    int columns_;
    int cells_ = 0;
};

}  // namespace tl::ui
