#include "platform/ui/action_button.h"

#include "platform/ui/guarded.h"

#include <QPushButton>

namespace tl::ui {

QPushButton* action_button(const QString& caption, const QString& objectName, QWidget* parent,
                           std::function<void()> handler) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, parent, guarded(std::move(handler)));
    return b;
}

}  // namespace tl::ui
