#pragma once
#include "platform/report/prepared_report.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;

namespace tl::ui {
class ActionBar;
}

namespace tl::report {

// The program's rule for what every preview's commands may do, set once at start-up and
// given each preview's bar as it is built: a preview is offered to anyone who may see a
// report, while its 打印 prints and its 保存 writes the report out as a file.
void set_preview_gates(std::function<void(tl::ui::ActionBar&)> gates);

// The preview of a built report: one page at a time, painted only when it is shown, so
// that turning the pages of a long report stays fast; zoom, find, print, load and save
// of the built report, export to text, RTF and .xlsx, close.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `name` is what a printed file is named after where no printer exists.
    PreviewWindow(PreparedReport report, QString name, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    int pageIndex() const { return page_; }   // 0-based
    int pageCount() const { return int(report_.pages.size()); }
    double zoom() const { return zoom_; }
    const PreparedReport& report() const { return report_; }

    void showPage(int index);
    void setZoom(double zoom);                // 1.0 = real size on the screen
    // Finds the text from the object after the last hit on; true and shows its page when found.
    bool findNext(const QString& text);
    void loadPrepared(const QString& path);
    void savePrepared(const QString& path);

private:
    void buildToolBar();
    void render();
    void print();
    void openFile();
    void saveFile();

    PreparedReport report_;
    QString name_;
    int page_ = 0;
    double zoom_ = 1.0;
    int hitPage_ = -1, hitItem_ = -1;
    QScrollArea* scroll_ = nullptr;
    QLabel* canvas_ = nullptr;
    QSpinBox* pageSpin_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
};

}  // namespace tl::report
