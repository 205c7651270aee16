#pragma once
// Stand-ins for the windows of other subsystems: each registered window class opens a
// plain window named after the class, one per class, and reports when it is created.
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace tl::test {

class FakeWindows {
public:
    // Registers every window class the main menu names (the main window's own
    // commands excepted), or only the given ones.
    void register_all();
    void register_only(const QStringList& classes);

    QWidget* window(const QString& cls) const { return open_.value(cls); }
    QStringList created;                          // classes, in creation order
    std::function<void(const QString&)> on_create;  // runs before the window exists

private:
    void register_one(const QString& cls);
    QHash<QString, QPointer<QWidget>> open_;
};

}  // namespace tl::test
