// The reference for the editor's start (bench_window_start): a plain Qt Widgets program
// that shows the plain table window (plain_table_window.h) as its main window.
#include "plain_table_window.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QStandardItemModel model;
    QMainWindow window;
    treasure::bench::BuildPlainTableWindow(window, model);
    window.show();
    return app.exec();
}
