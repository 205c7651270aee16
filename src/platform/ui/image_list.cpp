/*
 * Keeps icons by index and builds two-state icons from pairs of them.
 */
#include "platform/ui/image_list.h"

#include <stdexcept>

namespace tl::ui {

void ImageList::set(int index, const QIcon& picture) {
    if (index < 0) throw std::out_of_range("an image list has no negative index");
    // Setting index 5 in a list of 2 makes it 6 long, with empty icons at 2 to 4.
    if (index >= pictures_.size()) pictures_.resize(index + 1);
    pictures_[index] = picture;
}

// value() gives an empty icon for any index outside the vector.
QIcon ImageList::icon(int index) const { return pictures_.value(index); }

QIcon ImageList::icon(int index, int selectedIndex) const {
    QIcon combined;
    for (const QSize& size : icon(index).availableSizes())
        combined.addPixmap(icon(index).pixmap(size), QIcon::Normal);
    for (const QSize& size : icon(selectedIndex).availableSizes())
        combined.addPixmap(icon(selectedIndex).pixmap(size, QIcon::Normal), QIcon::Selected);
    return combined;
}

}  // namespace tl::ui
