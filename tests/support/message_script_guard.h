#pragma once
// A message script for one test: an unexpected message fails the test (a question
// then counts as No) instead of throwing, and answers the test queued but no question
// used fail it too.
#include "platform/ui/messages.h"

#include <gtest/gtest.h>

namespace tl::test {

class ScriptedMessages : public tl::ui::MessageScript {
public:
    ScriptedMessages() {
        unexpected = [](const tl::ui::Shown& s) {
            ADD_FAILURE() << "unexpected message \"" << s.text.toStdString() << "\" titled \""
                          << s.title.toStdString() << "\"";
        };
    }
    ~ScriptedMessages() { EXPECT_EQ(pendingAnswers(), 0) << "scripted answers left unused"; }
};

}  // namespace tl::test
