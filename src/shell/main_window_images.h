#pragma once
// The main window's image list ImageList1: the pictures that trees and tool bars show
// by index. It is program-wide, so a tree loads its pictures whether or not the main
// window exists yet (and in tests without one). Windows that need more pictures give
// them further indexes in main_window_images.cpp.
#include "platform/ui/image_list.h"

namespace tl::shell {

// The indexes of the pictures that a tree's nodes show.
enum TreePicture {
    kTreeSelected = 33,      // the selected node
    kTreeTopEnabled = 40,    // an enabled top-level node
    kTreeLowerEnabled = 47,  // an enabled node below the top
    kTreeDisabled = 57,      // a disabled node of any level
};

const tl::ui::ImageList& ImageList1();

}  // namespace tl::shell
