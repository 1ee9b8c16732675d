#pragma once

#include "data/save_steps.h"

#include <functional>
#include <optional>

namespace treasure::testing {

// The steps of a save as a test wants them: `before` sees each step first, and its
// error fails the step as if the system had; steps it lets pass are the system's.
class TestSteps final : public SaveSteps {
public:
    using Before = std::function<Status(const SaveStep &step, int number)>;
    explicit TestSteps(Before before = {}) : m_before(std::move(before)) {}

    Status take(const SaveStep &step) const override {
        const int number = m_taken++;
        if (m_before)
            if (Status stop = m_before(step, number); !stop.ok())
                return stop;
        return SaveSteps::System().take(step);
    }
    void setBefore(Before before) { m_before = std::move(before); }
    int taken() const { return m_taken; }

private:
    Before m_before;
    mutable int m_taken = 0;
};

// Fails step number `failing` of a save (counted from 0), and with `undoFails` every
// step that takes another back; `failed` is set to the kind of the step failed, and
// stays empty when the save took fewer steps.
inline TestSteps FailingStep(int failing, bool undoFails, std::optional<SaveStep::Kind> &failed) {
    return TestSteps([failing, undoFails, &failed](const SaveStep &step, int number) -> Status {
        if (number == failing || (undoFails && step.kind == SaveStep::Kind::Undo)) {
            if (number == failing)
                failed = step.kind;
            return Error{"injected failure", ErrorKind::Io};
        }
        return {};
    });
}

} // namespace treasure::testing
