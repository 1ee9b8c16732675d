#pragma once

#include "recording_messages.h"
#include "test_prefix.h"
#include "ui/main_window.h"

#include <QString>
#include <memory>
#include <vector>

namespace treasure::ui {
class TreasureEditors;
}

namespace treasure::uitest {

// The editor started over a fresh prefix and shown, driven through its controls as
// the user drives it.
struct ShownEditor {
    ShownEditor(Edition edition, const std::vector<FixtureTreasure> &treasures, int pictures = 40);

    ui::TreasureEditors &editors();
    const TreasureTable &table();

    void clickRow(int row);
    void click(const char *command); // a push button of the window, by its name
    void typeName(const QString &text);
    void typeBiography(const QString &text);

    QString cell(int row, int column) const;
    int currentRecord() const; // the record of the list's current row

    TestPrefix prefix;
    RecordingMessages messages;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace treasure::uitest
