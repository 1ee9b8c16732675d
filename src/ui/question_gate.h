#pragma once

#include "ui/user_messages.h"

namespace treasure::ui {

// Every question and message of one open document passes here, so that no question
// opens inside another: a modal box runs a nested event loop, in which a timer (the
// file watcher's) could otherwise ask about the file while the user is still deciding
// about a cut, and act on a table the outer question no longer sees.
class QuestionGate final : public UserMessages {
public:
    explicit QuestionGate(UserMessages &messages) : m_messages(messages) {}

    // A question or message is open; whatever wants to ask must wait for it.
    bool isOpen() const { return m_open > 0; }

    Question::Answer ask(const Question &question) override;
    bool keepWaiting(const QString &text, int waitedMs) override;
    void waitEnded() override { m_messages.waitEnded(); }
    std::optional<std::filesystem::path> pickFile(const FileQuestion &question) override;
    std::optional<ImageFit> confirmReplacement(const ReplacementQuestion &question) override;

private:
    UserMessages &m_messages;
    int m_open = 0;
};

} // namespace treasure::ui
