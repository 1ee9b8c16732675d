/*
 * Builds a QTest program from a class without test slots.
 */
#include <QTest>
class CommandsTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
