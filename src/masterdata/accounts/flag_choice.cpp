/*
 * Shows a two-state column as a pair of radio buttons and turns the choice back into 1 or 0.
 */
#include "masterdata/accounts/flag_choice.h"

#include "platform/db/value_text.h"

#include <QHBoxLayout>
#include <QRadioButton>

namespace tl::masterdata {

FlagChoice::FlagChoice(const QString& title, const QString& captionOf1, const QString& captionOf0,
                       const QString& objectName)
    : QGroupBox(title), one_(new QRadioButton(captionOf1, this)), zero_(new QRadioButton(captionOf0, this)) {
    setObjectName(objectName);
    one_->setObjectName(objectName + "_1");
    zero_->setObjectName(objectName + "_0");
    auto* row = new QHBoxLayout(this);
    row->addWidget(one_);
    row->addWidget(zero_);
    row->addStretch();
}

// Compared as text: whatever valueText does not give as "1" selects the second button.
void FlagChoice::setValue(const QVariant& flag) { (tl::db::valueText(flag) == "1" ? one_ : zero_)->setChecked(true); }

// With neither button checked, as before the first setValue, this gives 0.
int FlagChoice::value() const { return one_->isChecked() ? 1 : 0; }

}  // namespace tl::masterdata
