#pragma once
// Suppliers and customers as the program has them: their windows and references
// registered, a few partner classes, and the calls that drive the list and the editor.
#include "masterdata/partners/partner_editor.h"
#include "masterdata/partners/partner_list.h"
#include "masterdata_kit/masterdata_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace tl::test {

class PartnerTest : public MasterDataTest {
protected:
    using PartnerKind = tl::masterdata::PartnerKind;
    using PartnerListWindow = tl::masterdata::PartnerListWindow;
    using PartnerEditorWindow = tl::masterdata::PartnerEditorWindow;

    void SetUp() override;

    // A class below the class of `parentCode` (empty: at the top), on the side of `bitGys`.
    qint64 addClass(const QString& code, const QString& name, int bitGys, const QString& parentCode = {});
    // A partner of that side in that class, of the first outlet.
    qint64 addPartner(const PartnerKind& kind, const QString& code, const QString& name, qint64 classId);

    // The side's list, opened as its menu command opens it.
    static PartnerListWindow* openList(const PartnerKind& kind);
    // The side's editor, as 增加 (0) or 修改 opens it.
    static PartnerEditorWindow* openEditor(const PartnerKind& kind, qint64 autoid = 0);
    // The partners the list shows, by code.
    static QStringList listedCodes(const PartnerListWindow* list);
    // Puts the list on the partner with that autoid.
    static void pick(PartnerListWindow* list, qint64 autoid);

    template <class Control = QLineEdit>
    static Control* control(QWidget* window, const char* name) {
        auto* c = window->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void setText(QWidget* window, const char* name, const QString& text);
    static void setChoice(QWidget* window, const char* name, const QString& text);
};

}  // namespace tl::test
