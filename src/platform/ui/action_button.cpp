#include "platform/ui/action_button.h"

#include "platform/ui/data_grid.h"
#include "platform/ui/guarded.h"
#include "platform/ui/refusal_captions.h"

#include <QPushButton>

namespace tl::ui {

QPushButton* action_button(const QString& caption, const QString& objectName, QWidget* parent,
                           std::function<void()> handler) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, parent, guarded([b, handler = std::move(handler)] {
                         const CommandingWindow commanding(b);
                         // Its letter leaves the focus in the cell being edited: the command works on what it holds.
                         if (QWidget* window = window_in_use()) commit_open_cells(window);
                         handler();
                     }));
    return b;
}

}  // namespace tl::ui
