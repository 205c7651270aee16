/*
 * Ties each list class to one guarded pointer, which the window opener, the layout-owner lookup
 * and document_list all reach through instance(). The registered callbacks capture that pointer
 * and `kind` by reference, so both must stay at the same address for as long as the callbacks can
 * run.
 */
#include "doclist/document_lists.h"

#include "docservices/column_layout_registry.h"
#include "platform/ui/forms.h"
#include "shell/window_openers.h"

#include <map>

namespace tl::doclist {

namespace {

// The instance variables, by list class; a map keeps each one where it is.
QPointer<DocumentListWindow>& instance(const QString& listClass) {
    static std::map<QString, QPointer<DocumentListWindow>> instances;
    // operator[] adds a null entry for a class not seen before, so document_list on an
    // unregistered class gives null, not an error.
    return instances[listClass];
}

}  // namespace

void register_document_list(const DocumentListKind& kind) {
    QPointer<DocumentListWindow>& list = instance(kind.listClass);
    tl::shell::register_window(kind.listClass, [&list, &kind](QWidget* owner) -> QWidget* {
        return tl::ui::show_instance_once<DocumentListWindow>(list,
                                                              [&] { return new DocumentListWindow(owner, kind); });
    });
    tl::docservices::register_layout_owner(kind.listClass, [&list] { return list.data(); });
}

DocumentListWindow* document_list(const QString& listClass) { return instance(listClass).data(); }

}  // namespace tl::doclist
