#pragma once
// Opening a master editor from its list: 增加 asks for a new record (id 0), 修改 and a
// double click for the list's current row. The editor is one window per class; asked
// for the record it already shows, it only comes forward (keeping what was typed),
// asked for another it shows that one, so 增加 never leaves the operator typing over
// the record that was open before; typing not yet saved is dropped only when the
// operator agrees (RecordEditorWindow::moveTo).
#include "platform/ui/forms.h"

#include <QPointer>

namespace tl::masterdata {

template <class Editor>
Editor* open_record_editor(QPointer<Editor>& instance, QWidget* owner, qint64 id) {
    const bool wasOpen = instance && !instance->isClosing();
    Editor* editor = tl::ui::show_form_once(instance, owner);
    if (editor && (!wasOpen || editor->recordId() != id))
        editor->moveTo(id, [editor] { editor->Action_showExecute(); });
    return editor;
}

}  // namespace tl::masterdata
