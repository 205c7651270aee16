#pragma once
#include <QPointer>
#include <QWidget>

namespace tl::db {
class Dataset;
}

namespace tl::shell {

// The busy picture: a small borderless window in front of every other one saying that
// data is loading, while a long query runs on the user-interface thread.
class Tfrm_gundongtiao : public QWidget {
    Q_OBJECT
public:
    Tfrm_gundongtiao();
};

extern QPointer<Tfrm_gundongtiao> frm_gundongtiao;

// Shows the busy picture for its lifetime, whatever way the work ends. Nested scopes
// share the one picture.
class BusyPicture {
public:
    BusyPicture();
    ~BusyPicture();
    BusyPicture(const BusyPicture&) = delete;
    BusyPicture& operator=(const BusyPicture&) = delete;
};

// Opens the dataset with the busy picture shown until its rows have arrived.
void open_with_busy_picture(tl::db::Dataset& ds);

}  // namespace tl::shell
