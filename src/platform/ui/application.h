#pragma once
#include <QApplication>

namespace tl::ui {

// The programs' application object. An exception that no handler caught ends only
// the event that raised it: a refusal goes to the refusal box, a fault to the standard
// error box (error_box.h), and the event loop goes on. Chinese text gets a font that holds it, on screen and offscreen, the
// toolkit's own dialogs (file choosers, the preview's) speak Chinese, and date pickers
// show dates in the Chinese form whatever the system's locale and take a whole date typed
// into them (typed_dates.h). A refusal of a value too long, too large or no date names the
// box of the window in use (refusal_captions.h). Warnings go to the program's log as well
// (platform/os/program_log.h).
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Makes WenQuanYi Micro Hei the application's font when fontconfig has it.
void use_chinese_font();
// Loads the toolkit's own Chinese texts (qt6-translations-l10n) when they are installed,
// and makes Chinese the locale of every text the toolkit words itself.
void use_chinese_dialogs();

}  // namespace tl::ui
