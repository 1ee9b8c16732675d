#pragma once

#include "ui/user_messages.h"

#include <cstdio>
#include <cstdlib>

namespace treasure::bench {

// A message in a benchmark is a broken setup, not a figure: it ends the run. Questions
// about changes are answered so that nothing waits and nothing is kept.
class AbortingMessages final : public ui::UserMessages {
public:
    void show(Icon, const QString &text) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
    SaveChoice askToSaveChanges(const QString &) override { return SaveChoice::Discard; }
    EditChoice askToApplyEdits(const QString &, const QString &) override {
        return EditChoice::Discard;
    }
    bool confirm(const QString &text) override {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(text));
        std::abort();
    }
    DiskChangeChoice askAboutDiskChange(const QString &text, bool) override {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(text));
        std::abort();
    }
};

} // namespace treasure::bench
