#pragma once
// The stock account classes, warehouses and employees with their hook registered (usage
// references, layout owner) in an account set whose program folder has set/ and the
// list templates, as an installation has them.
#include "masterdata_kit/masterdata_fixture.h"
#include "platform/ui/forms.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace tl::ui {
class ListWindow;
}

namespace tl::test {

class StoresTest : public MasterDataTest {
protected:
    void SetUp() override;

    template <class Window>
    static Window* open(QPointer<Window>& instance) {
        return tl::ui::show_form_once(instance, nullptr);
    }
    template <class Control>
    static Control* child(QWidget* window, const char* name) {
        auto* c = window->findChild<Control*>(name);
        if (!c) ADD_FAILURE() << "no control " << name;
        return c;
    }
    // Makes the list's row whose `field` holds `value` the current one.
    static void pick_row(tl::ui::ListWindow* list, const QString& field, const QVariant& value);
    // The values of one column of the list's rows, in order.
    static QStringList shown(tl::ui::ListWindow* list, const QString& field);
    // A table of a later subsystem, with only the columns a usage check counts.
    void ensure_table(const QString& table, const QString& columns);
    // An outlet below the first one (caption code-name, as the outlet tree makes it).
    qint64 add_outlet(const QString& code, const QString& name);
};

}  // namespace tl::test
