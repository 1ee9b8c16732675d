#pragma once

#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

namespace treasure::bench {

// The reference for the editor's window: what a plain Qt Widgets program shows as its
// main window, built with the same Qt. A main window of the editor's size with a 100-row
// table of treasure-like rows (a number, a name and a category in Chinese characters,
// as the editor's list shows them). The model must outlive the window.
inline void BuildPlainTableWindow(QMainWindow &window, QStandardItemModel &model) {
    window.setWindowTitle(QStringLiteral("plain-table-window"));
    model.setRowCount(100);
    model.setColumnCount(3);
    for (int row = 0; row < model.rowCount(); ++row) {
        model.setItem(row, 0, new QStandardItem(QString::number(row)));
        model.setItem(row, 1, new QStandardItem(QStringLiteral("宝物 %1").arg(row)));
        model.setItem(row, 2, new QStandardItem(QStringLiteral("茶器")));
    }
    auto *table = new QTableView(&window);
    table->setModel(&model);
    table->verticalHeader()->hide();
    window.setCentralWidget(table);
    window.resize(894, 577);
}

} // namespace treasure::bench
