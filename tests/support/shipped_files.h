#pragma once
// The shipped files (templates under rep/, layouts under set/) a test needs beside the
// program, as the installation puts them there.
#include <QString>

namespace tl::test {

// Copies `relative` ("set/jxc_cg_rk.ini") from beside the test program to beside the
// program the client sees, replacing what a previous test left there.
void copy_beside_program(const QString& relative);
// Copies every shipped layout and template, for tests that open every window.
void copy_shipped_files();

// Copies every shipped layout and template beside the program the client sees.
void copy_shipped_files();

}  // namespace tl::test
