#include "platform/ui/application.h"

#include "platform/db/column_types.h"
#include "platform/os/process_setup.h"
#include "platform/os/program_log.h"
#include "platform/ui/chinese_dates.h"
#include "platform/ui/error_box.h"
#include "platform/ui/list_box_keys.h"
#include "platform/ui/refusal_captions.h"
#include "platform/ui/start_field.h"
#include "platform/ui/typed_dates.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace tl::ui {

namespace {
const QString kChineseFamily = QStringLiteral("WenQuanYi Micro Hei");

// The default look, with the keyboard's way into the menu bar: a lone Alt opens it.
class KeyboardStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// A dialog of the program's own (its class in the program's namespace, not the toolkit's
// message or file boxes) shown for the first time: where it starts is the program's rule.
QDialog* own_dialog_first_shown(QObject* receiver, const QEvent* event) {
    if (event->type() != QEvent::Show) return nullptr;
    auto* dialog = qobject_cast<QDialog*>(receiver);
    if (!dialog || !dialog->isWindow() || dialog->property("tlStarted").toBool() ||
        !QByteArray(dialog->metaObject()->className()).startsWith("tl::"))
        return nullptr;
    dialog->setProperty("tlStarted", true);
    return dialog;
}

}  // namespace

void use_chinese_font() {
    if (!QFontDatabase::families().contains(kChineseFamily)) return;
    QFont font = QApplication::font();
    font.setFamilies({kChineseFamily});
    QApplication::setFont(font);
}

void use_chinese_dialogs() {
    // The kinds of files (their types' descriptions) and the calendar's names of days and months.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

// The process is set up before the toolkit makes its first tables or starts a thread.
Application::Application(int& argc, char** argv) : QApplication((tl::os::set_up_process(), argc), argv) {
    setStyle(new KeyboardStyle);
    tl::os::install_program_log();
    use_chinese_font();
    use_chinese_dialogs();
    tl::db::setFieldNamer(caption_in_use);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Every picker, whichever window makes it, before it is first shown.
    if (event->type() == QEvent::Polish) {
        if (auto* picker = qobject_cast<QDateTimeEdit*>(receiver)) {
            use_chinese_date_form(*picker);
            accept_typed_dates(*picker);
        }
        if (auto* box = qobject_cast<QComboBox*>(receiver)) move_from_shown_entry(*box);
    }
    try {
        const bool handled = QApplication::notify(receiver, event);
        // after its own show, which may choose the field it starts in
        if (QDialog* dialog = own_dialog_first_shown(receiver, event)) start_dialog(dialog);
        return handled;
    } catch (...) {
        show_current_exception();
        return false;
    }
}

}  // namespace tl::ui
