/*
 * Builds a Question from its arguments and asks it, ignoring the answer; other fields keep their
 * defaults.
 */
#include "ui/user_messages.h"

namespace treasure::ui {

void Tell(UserMessages &messages, Question::Icon icon, const QString &text,
          const QString &details) {
    Question message;
    message.icon = icon;
    message.text = text;
    message.details = details;
    messages.ask(message);
}

} // namespace treasure::ui
