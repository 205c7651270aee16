#pragma once
// A yes/no column chosen with two radio buttons in a titled group ("是否使用": "使用" 1,
// "停用" 0). The group is named; its buttons are the name + "_1" and + "_0".
#include <QGroupBox>
#include <QVariant>

class QRadioButton;

namespace tl::masterdata {

class FlagChoice : public QGroupBox {
    Q_OBJECT
public:
    FlagChoice(const QString& title, const QString& captionOf1, const QString& captionOf0, const QString& objectName);
    // "1" (as read from the record) chooses the first button, anything else the second.
    void setValue(const QVariant& flag);
    int value() const;

private:
    QRadioButton* one_;
    QRadioButton* zero_;
};

}  // namespace tl::masterdata
