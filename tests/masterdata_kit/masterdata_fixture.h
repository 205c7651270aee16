#pragma once
// An account set with admin signed in, the settings read and the master-data module
// DM_ZL made, as the master-data windows find the program; and the calls their tests share.
#include "support/signed_in.h"

#include <QVariant>
#include <functional>

class QWidget;

namespace tl::masterdata {
class RecordEditorWindow;
}

namespace tl::test {

class MasterDataTest : public SignedInTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One row of a stock table (jxc_kucun, jxc_kucun_xlh, jxc_kucun_cc) naming what a
    // test needs (hid, ckid, sellid, ...), the other required columns filled for it.
    void addStock(const QString& table, const QVariantMap& values);
    // Runs the named action of the window (tool button or pop-up item), as a click would.
    static void trigger(QWidget* window, const char* action);
    // Clicks the named button of the window.
    static void click(QWidget* window, const char* button);
    // The window's date box `name` holds no date and shows nothing; an arrow key, as
    // the operator starts to set it, puts today in.
    static void expectEmptyDateStartingToday(QWidget* window, const char* name);
    // A list's 修改 moving its editor between two records (`editRow` puts the list on
    // row 0 or 1 and runs 修改): untouched, the editor moves at once; with `field` typed
    // into, the operator is asked first, and No keeps the editor on its record as typed.
    static void expectAskedBeforeTypingIsDropped(
        const std::function<tl::masterdata::RecordEditorWindow*(int row)>& editRow, const char* field);
};

}  // namespace tl::test
