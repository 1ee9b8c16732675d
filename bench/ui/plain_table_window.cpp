// The reference for the editor's start: what a plain Qt Widgets program does before
// its main window is up, built with the same Qt. A main window of the editor's size
// with a 100-row table of treasure-like rows (a number, a name and a category in
// Chinese characters, as the editor's list shows them), shown.
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("plain-table-window"));
    QStandardItemModel model(100, 3);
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
    window.show();
    return app.exec();
}
