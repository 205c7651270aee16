#pragma once
#include <QDate>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tl::bookwarden {

// The date of the program's start, from which the backup's default file name is made.
extern QDate start_date;
// Whether 参数设定 last asked for the two backup modes to be shown. It lasts the whole
// run, while every backup dialog opens with them hidden: the first 参数设定 of a dialog
// after one closed with them shown hides them again.
extern bool show_backup_options;

// 数据备份: writes a backup of the current account set to the chosen file.
class TFrm_Data_BeiFen : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Data_BeiFen(QWidget* owner = nullptr);
    void SpeedButton1Click();   // "…": the save dialog
    void Button_beifenClick();  // 开始备份
    void Button1Click();        // 参数设定: turns show_backup_options over and follows it

private:
    QLineEdit* path_;
    QRadioButton* replace_;
    QRadioButton* append_;
    QPushButton* start_;
    QPushButton* close_;
};

// 数据恢复: replaces the current account set with the first backup of a file.
class TFrm_Data_HuiFu : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Data_HuiFu(QWidget* owner = nullptr);
    void SpeedButton1Click();   // "…": the open dialog
    void Button_beifenClick();  // 开始恢复

private:
    QLineEdit* path_;
    QPushButton* start_;
    QPushButton* close_;
};

}  // namespace tl::bookwarden
