#include "ui/question_gate.h"

namespace treasure::ui {

namespace {

// Counts a question as open for as long as it runs.
class Opened {
public:
    explicit Opened(int &count) : m_count(count) { ++m_count; }
    ~Opened() { --m_count; }
    Opened(const Opened &) = delete;
    Opened &operator=(const Opened &) = delete;

private:
    int &m_count;
};

} // namespace

Question::Answer QuestionGate::ask(const Question &question) {
    const Opened open(m_open);
    return m_messages.ask(question);
}

// The wait handles events only inside this call: the watcher must not ask then.
bool QuestionGate::keepWaiting(const QString &text, int waitedMs) {
    const Opened open(m_open);
    return m_messages.keepWaiting(text, waitedMs);
}

std::optional<std::filesystem::path> QuestionGate::pickFile(const FileQuestion &question) {
    const Opened open(m_open);
    return m_messages.pickFile(question);
}

std::optional<ImageFit> QuestionGate::confirmReplacement(const ReplacementQuestion &question) {
    const Opened open(m_open);
    return m_messages.confirmReplacement(question);
}

} // namespace treasure::ui
