#pragma once

#include "ui/user_messages.h"

#include <cstdio>
#include <cstdlib>

namespace treasure::bench {

// A message in a benchmark is a broken setup, not a figure: it ends the run. Questions
// about edits are answered so that nothing waits and nothing is kept.
class AbortingMessages final : public ui::UserMessages {
public:
    ui::Question::Answer ask(const ui::Question &question) override {
        using Topic = ui::Question::Topic;
        if (question.topic == Topic::PendingEdits || question.topic == Topic::Close)
            return ui::Question::Answer::Discard;
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(question.text));
        std::abort();
    }
};

} // namespace treasure::bench
