#pragma once
// Pictures by index, as a window's trees and tool bars refer to them. The list grows
// as pictures are set; an index that holds no picture gives an empty icon.
#include <QIcon>
#include <QVector>

namespace tl::ui {

class ImageList {
public:
    void set(int index, const QIcon& picture);
    QIcon icon(int index) const;
    // The picture at `index`, showing the one at `selectedIndex` while its item is selected.
    QIcon icon(int index, int selectedIndex) const;

private:
    QVector<QIcon> pictures_;
};

}  // namespace tl::ui
