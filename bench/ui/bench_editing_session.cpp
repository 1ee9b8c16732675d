// What a person waits for while editing, on the demo game: selecting a row by key,
// a modify with its list refresh and an undo (with its redo); the picture chooser has
// a benchmark of its own (bench_picture_chooser). Each step is timed with the painting
// it causes, and set, in the same run, against the plain updates of the same widgets:
// a window of plain Qt widgets made like the editor's own (texts, font, palette, size
// and place), changed the way a plain program changes them to show what the step
// shows (a table's cell by setData, an option by setChecked, a text field by setText),
// and painted. The goal: each step at most twice its plain counterpart and under one
// frame (16 ms). The summary after the table gives both figures for each step; the
// counter "paints" says how many widgets each repaints a round.
#include "aborting_messages.h"
#include "bench_start.h"
#include "demo_prefix.h"
#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "ratio_reporter.h"
#include "ui/editor_launch.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/treasure_list_model.h"
#include "ui/user_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace treasure;
namespace fs = std::filesystem;

using bench::AbortingMessages;

// Counts the paint events widgets receive: how many widgets a round repaints.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void Settle() {
    QCoreApplication::processEvents();
}

template <typename T> T &Part(const QObject &window, const char *name) {
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        std::abort();
    return *found;
}

const char *const GroupNames[] = {"categoryGroup", "originGroup", "gradeGroup", "tacticGroup"};
constexpr std::size_t GroupCount = std::size(GroupNames);
constexpr std::size_t GradeGroup = 2;

// What the editors show of one treasure, as the plain widgets are to show it.
struct Shown {
    QString name;
    QString biography;
    std::array<int, GroupCount> options{}; // the checked id of each group, -1 for none
    int enabled = -1;
    QString nameBytes;
    QString biographyBytes;
    QPixmap picture;
};

// The editor on the demo game, shown, with the treasures of its first two rows as the
// editors show them.
struct Session {
    Session() {
        if (!dir.isValid() || !demo::WriteDemoPrefix(root()).ok())
            std::abort();
        ui::EditorArguments arguments;
        arguments.edition = Edition::Japanese;
        arguments.prefix = root();
        ui::LaunchPlaces places;
        places.tableFolders = {fs::path(QCoreApplication::applicationDirPath().toStdU16String())};
        launch = ui::LaunchEditor(arguments, messages, places, {});
        window = launch.window.get();
        if (!window)
            std::abort();
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            std::abort();
        list = &Part<QTableView>(*window, "treasureList");
        grades = &Part<ui::OptionGroup>(*window, "gradeGroup");
        list->setFocus();
        if (!launch.session->select(0))
            std::abort();
        Settle();
        rows[0] = shown();
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
        rows[1] = shown();
        QTest::keyClick(list, Qt::Key_Up);
        Settle();
    }
    fs::path root() const { return fs::path(dir.path().toStdU16String()); }

    Shown shown() const {
        Shown now;
        now.name = Part<QLineEdit>(*window, "nameEdit").text();
        now.biography = Part<QPlainTextEdit>(*window, "biographyEdit").toPlainText();
        for (std::size_t i = 0; i < GroupCount; ++i)
            now.options[i] = Part<ui::OptionGroup>(*window, GroupNames[i]).checkedId();
        now.enabled = Part<QComboBox>(*window, "enabledSelector").currentIndex();
        now.nameBytes = Part<QLabel>(*window, "nameByteCount").text();
        now.biographyBytes = Part<QLabel>(*window, "biographyByteCount").text();
        now.picture = Part<QWidget>(*window, "pictureView").grab();
        return now;
    }

    QTemporaryDir dir;
    AbortingMessages messages;
    ui::Launch launch;
    ui::MainWindow *window = nullptr;
    QTableView *list = nullptr;
    ui::OptionGroup *grades = nullptr;
    std::array<Shown, 2> rows;
};

// The plain counterpart of the editor's window: for each widget a step changes, a plain
// Qt widget of the same kind made like it (texts, font, palette, size, and its place
// over a background painted as the editor's), with nothing of the editor's behind it.
class PlainWindow {
public:
    explicit PlainWindow(const Session &session) {
        const ui::MainWindow &editor = *session.window;
        const QWidget &client = Part<QWidget>(editor, "clientArea");
        m_window.setFixedSize(client.size());
        m_window.setPalette(client.palette());
        m_window.setAutoFillBackground(client.autoFillBackground());
        m_window.setFont(client.font());
        const auto place = [&](QWidget *plain, const QWidget &like) {
            plain->setParent(&m_window);
            plain->setGeometry(QRect(like.mapTo(&client, QPoint(0, 0)), like.size()));
            plain->setFont(like.font());
            plain->setPalette(like.palette());
            plain->setAutoFillBackground(like.autoFillBackground());
        };

        // The list: the same rows, captions and columns.
        const QTableView &list = *session.list;
        const QAbstractItemModel &rows = *list.model();
        m_rows.setRowCount(rows.rowCount());
        m_rows.setColumnCount(rows.columnCount());
        for (int column = 0; column < rows.columnCount(); ++column)
            m_rows.setHorizontalHeaderItem(
                column, new QStandardItem(rows.headerData(column, Qt::Horizontal).toString()));
        for (int row = 0; row < rows.rowCount(); ++row)
            for (int column = 0; column < rows.columnCount(); ++column) {
                auto *item = new QStandardItem(rows.index(row, column).data().toString());
                item->setData(rows.index(row, column).data(Qt::TextAlignmentRole),
                              Qt::TextAlignmentRole);
                m_rows.setItem(row, column, item);
            }
        m_table = new QTableView;
        place(m_table, list);
        m_table->setModel(&m_rows);
        m_table->verticalHeader()->hide();
        m_table->verticalHeader()->setDefaultSectionSize(
            list.verticalHeader()->defaultSectionSize());
        m_table->horizontalHeader()->setFixedHeight(list.horizontalHeader()->height());
        m_table->horizontalHeader()->setHighlightSections(false);
        m_table->horizontalHeader()->setMinimumSectionSize(0);
        m_table->horizontalHeader()->setStretchLastSection(true);
        for (int column = 0; column < rows.columnCount(); ++column)
            m_table->setColumnWidth(column, list.columnWidth(column));
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_table->setWordWrap(false);
        m_table->setCurrentIndex(m_rows.index(0, 0));

        // The option groups, each an exclusive group of radio buttons with the editor's ids.
        for (std::size_t i = 0; i < GroupCount; ++i) {
            const ui::OptionGroup &group = Part<ui::OptionGroup>(editor, GroupNames[i]);
            auto *plain = new QButtonGroup(&m_window);
            for (QAbstractButton *button : group.buttons()) {
                auto *radio = new QRadioButton(button->text());
                place(radio, *button);
                radio->setChecked(button->isChecked());
                plain->addButton(radio, group.id(button));
            }
            m_groups[i] = plain;
        }

        const auto &name = Part<QLineEdit>(editor, "nameEdit");
        m_name = new QLineEdit(name.text());
        place(m_name, name);
        const auto &biography = Part<QPlainTextEdit>(editor, "biographyEdit");
        m_biography = new QPlainTextEdit(biography.toPlainText());
        place(m_biography, biography);
        m_biography->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_biography->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_biography->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const auto &enabled = Part<QComboBox>(editor, "enabledSelector");
        m_enabled = new QComboBox;
        for (int item = 0; item < enabled.count(); ++item)
            m_enabled->addItem(enabled.itemText(item));
        place(m_enabled, enabled);
        m_enabled->setCurrentIndex(enabled.currentIndex());
        const auto label = [&](const char *objectName) {
            const auto &like = Part<QLabel>(editor, objectName);
            auto *plain = new QLabel(like.text());
            place(plain, like);
            plain->setAlignment(like.alignment());
            return plain;
        };
        m_nameBytes = label("nameByteCount");
        m_biographyBytes = label("biographyByteCount");
        auto &picture = Part<QWidget>(editor, "pictureView");
        m_picture = new QLabel;
        place(m_picture, picture);
        m_picture->setPixmap(picture.grab());

        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::abort();
        m_table->setFocus();
    }

    QTableView &table() { return *m_table; }
    QStandardItemModel &rows() { return m_rows; }
    QButtonGroup &grades() { return *m_groups[GradeGroup]; }

    // Shows a treasure in the editors' plain counterparts.
    void show(const Shown &treasure) {
        m_name->setText(treasure.name);
        m_biography->setPlainText(treasure.biography);
        for (std::size_t i = 0; i < GroupCount; ++i)
            Check(*m_groups[i], treasure.options[i]);
        m_enabled->setCurrentIndex(treasure.enabled);
        m_nameBytes->setText(treasure.nameBytes);
        m_biographyBytes->setText(treasure.biographyBytes);
        m_picture->setPixmap(treasure.picture);
    }

    // Checks option `id`; -1 checks none, as an exclusive group can only when told.
    static void Check(QButtonGroup &group, int id) {
        if (QAbstractButton *button = group.button(id)) {
            button->setChecked(true);
            return;
        }
        group.setExclusive(false);
        if (QAbstractButton *checked = group.checkedButton())
            checked->setChecked(false);
        group.setExclusive(true);
    }

private:
    QWidget m_window;
    QStandardItemModel m_rows;
    QTableView *m_table = nullptr;
    std::array<QButtonGroup *, GroupCount> m_groups{};
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_biography = nullptr;
    QComboBox *m_enabled = nullptr;
    QLabel *m_nameBytes = nullptr;
    QLabel *m_biographyBytes = nullptr;
    QLabel *m_picture = nullptr;
};

// Made on first use and ended in main, while the application still exists.
std::unique_ptr<Session> &SessionHolder() {
    static std::unique_ptr<Session> session;
    return session;
}

Session &TheSession() {
    if (!SessionHolder())
        SessionHolder() = std::make_unique<Session>();
    return *SessionHolder();
}

std::unique_ptr<PlainWindow> &PlainHolder() {
    static std::unique_ptr<PlainWindow> plain;
    return plain;
}

PlainWindow &ThePlainWindow() {
    if (!PlainHolder())
        PlainHolder() = std::make_unique<PlainWindow>(TheSession());
    return *PlainHolder();
}

// Shows the caption of grade option `id` in the grade cell of the plain list's first
// row, as the editor's list shows a modified grade.
void ShowGrade(PlainWindow &plain, int id) {
    QButtonGroup &grades = plain.grades();
    grades.button(id)->setChecked(true);
    plain.rows().setData(plain.rows().index(0, ui::TreasureListModel::Grade),
                         grades.button(id)->text());
}

// The steps, each able to run again and again: a step and its undoing alternate.
struct Step {
    const char *name;
    std::function<void(Session &, int round)> run;             // timed, with its painting
    std::function<void(PlainWindow &, int round)> plain;       // what it shows, shown plainly
    std::function<void(Session &)> prepare = [](Session &) {}; // untimed, before the rounds
};

const std::vector<Step> &Steps() {
    static const std::vector<Step> steps{
        {"SelectRowByKey",
         [](Session &s, int round) {
             QTest::keyClick(s.list, round % 2 ? Qt::Key_Up : Qt::Key_Down);
             Settle();
         },
         [](PlainWindow &plain, int round) {
             QTest::keyClick(&plain.table(), round % 2 ? Qt::Key_Up : Qt::Key_Down);
             plain.show(TheSession().rows[round % 2 ? 0 : 1]);
             Settle();
         }},
        {"ModifyWithListRefresh",
         [](Session &s, int round) {
             s.grades->button(round % 2 ? 3 : 4)->setChecked(true);
             s.window->session().modify();
             Settle();
         },
         [](PlainWindow &plain, int round) {
             ShowGrade(plain, round % 2 ? 3 : 4);
             Settle();
         }},
        {"UndoThenRedo",
         [](Session &s, int) {
             s.window->session().undo();
             s.window->session().redo();
             Settle();
         },
         [](PlainWindow &plain, int) {
             // The grade back to what it was, then to what the modify made it.
             ShowGrade(plain, 4);
             ShowGrade(plain, 5);
             Settle();
         },
         // The undo needs a command on the stack.
         [](Session &s) {
             s.grades->button(5)->setChecked(true);
             s.window->session().modify();
             Settle();
         }},
    };
    return steps;
}

// How many widgets a round repaints, on average over a few rounds.
double PaintsPerRound(const std::function<void(int round)> &run) {
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    constexpr int Rounds = 8;
    for (int round = 0; round < Rounds; ++round)
        run(round);
    qApp->removeEventFilter(&counter);
    return double(counter.paints) / Rounds;
}

void RunStep(benchmark::State &state, const Step &step) {
    Session &session = TheSession();
    step.prepare(session);
    state.counters["paints"] = PaintsPerRound([&](int round) { step.run(session, round); });
    int round = 0;
    for (auto _ : state)
        step.run(session, round++);
}

void RunPlain(benchmark::State &state, const Step &step) {
    PlainWindow &plain = ThePlainWindow();
    state.counters["paints"] = PaintsPerRound([&](int round) { step.plain(plain, round); });
    int round = 0;
    for (auto _ : state)
        step.plain(plain, round++);
}

} // namespace

int main(int argc, char **argv) {
    treasure::bench::ChooseOffscreenPlatform();
    QApplication app(argc, argv);
    // Each step against the plain updates of the same widgets: at most twice their time,
    // and within a frame.
    std::vector<treasure::bench::RatioPair> pairs;
    for (const Step &step : Steps()) {
        const std::string name = std::string("BM_") + step.name;
        const std::string plain = std::string("BM_Plain") + step.name;
        benchmark::RegisterBenchmark(name.c_str(), [&step](benchmark::State &state) {
            RunStep(state, step);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(plain.c_str(), [&step](benchmark::State &state) {
            RunPlain(state, step);
        })->Unit(benchmark::kMillisecond);
        pairs.push_back({name, plain, std::string(step.name) + " / plain updates of its widgets",
                         treasure::bench::Clock::Wall, 2, 16});
    }
    const int exitCode = treasure::bench::RunWithRatios(argc, argv, std::move(pairs));
    PlainHolder().reset();
    SessionHolder().reset();
    return exitCode;
}
