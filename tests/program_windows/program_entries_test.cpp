// What the client names by class or file must exist: every window class the main menu
// names is registered, and every registered goods-document kind has its list, its column
// layout, its template and its formula editor, under the names the kind gives them.
#include "client/register_client.h"
#include "docengine/registered_document_kinds.h"
#include "docservices/column_layout_registry.h"
#include "docservices/formula_editor_registry.h"
#include "platform/db/procedures.h"
#include "server/account_sets.h"
#include "shell/menu_tree.h"
#include "shell/window_openers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace tl::test {
namespace {

using tl::docengine::DocumentKind;

class ProgramEntries : public ::testing::Test {
protected:
    void SetUp() override {
        tl::client::register_client();
        tl::server::register_procedures();
    }
    void TearDown() override { tl::shell::clear_window_registry(); }
};

bool shipped(const QString& relative) { return QFile::exists(QCoreApplication::applicationDirPath() + "/" + relative); }

TEST_F(ProgramEntries, EveryWindowClassOfTheMenuIsRegistered) {
    QStringList missing;
    for (const tl::shell::MenuEntry& e : tl::shell::main_menu_entries()) {
        const QString target = QString::fromLatin1(e.target ? e.target : "");
        // the main window's own commands: a name of its own, or the about box it shows itself
        if (!target.startsWith("Tfrm_") || target == "Tfrm_abort") continue;
        if (!tl::shell::window_registered(target)) missing << target;
    }
    EXPECT_TRUE(missing.isEmpty()) << "named by the menu, registered nowhere: " << missing.join(' ').toStdString();
}

TEST_F(ProgramEntries, EveryDocumentKindHasItsListLayoutTemplateAndFormulas) {
    const QVector<const DocumentKind*> kinds = tl::docengine::registered_document_kinds();
    ASSERT_GE(kinds.size(), 7);
    for (const DocumentKind* kind : kinds) {
        const std::string name = kind->key.toStdString();
        EXPECT_TRUE(tl::shell::window_registered(kind->windowClass)) << name;
        for (const QString& opened : {kind->dialogs.list, kind->dialogs.sourcePicker, kind->dialogs.cash,
                                      kind->dialogs.cardReader, kind->dialogs.serials})
            EXPECT_TRUE(opened.isEmpty() || tl::shell::window_registered(opened))
                << name << " " << opened.toStdString();

        const tl::docservices::LayoutEntry* layout = tl::docservices::find_layout_entry(kind->dialogs.columnLayout);
        ASSERT_NE(layout, nullptr) << name << ": no layout entry " << kind->dialogs.columnLayout.toStdString();
        EXPECT_EQ(layout->ownerClass, kind->windowClass) << name;
        EXPECT_EQ(layout->fileName, QFileInfo(kind->layoutFile()).fileName()) << name;
        EXPECT_TRUE(shipped(kind->layoutFile())) << name << " " << kind->layoutFile().toStdString();

        const tl::docservices::LayoutEntry* listLayout =
            tl::docservices::find_layout_entry(kind->dialogs.list + "_set");
        ASSERT_NE(listLayout, nullptr) << name << ": no layout entry for its list";
        EXPECT_EQ(listLayout->ownerClass, kind->dialogs.list) << name;
        EXPECT_TRUE(shipped("set/" + listLayout->fileName)) << name << " " << listLayout->fileName.toStdString();

        EXPECT_TRUE(shipped(kind->printFile())) << name << " " << kind->printFile().toStdString();
        // the S/N dialog's rows are prepared by the kind's procedure
        EXPECT_TRUE(kind->serialTable.isEmpty() ||
                    tl::db::ProcRegistry::instance().find(kind->serialTable + "_save") != nullptr)
            << name;

        if (kind->formulaTable.isEmpty()) continue;
        const tl::docservices::FormulaEntry* formulas = tl::docservices::find_formula_entry(kind->dialogs.formulas);
        ASSERT_NE(formulas, nullptr) << name << ": no formula entry " << kind->dialogs.formulas.toStdString();
        EXPECT_EQ(formulas->table, kind->formulaTable) << name;
        EXPECT_EQ(formulas->layoutFile, layout->fileName) << name;
    }
}

}  // namespace
}  // namespace tl::test
