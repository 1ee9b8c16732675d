#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace treasure {
class TreasureDocument;
}

namespace treasure::ui {

class TreasureFilterModel;
class TreasureListModel;
class TreasureListView;

// The treasure list of the main window with its filter: the rows of the document's
// listed records, the filter that narrows them, and the highlight that marks the
// treasure the editors show. A click or a key that highlights another row asks for
// its record through recordSelected(); the window decides, and the panel's own
// moves of the highlight (highlightRecord) ask nothing.
class TreasureListPanel : public QObject {
    Q_OBJECT
public:
    TreasureListPanel(const TreasureDocument &document, QWidget *client);

    QWidget *listView() const;
    QLineEdit *filterEdit() const { return m_filterEdit; }

    // Highlights the row of `recordIndex` and scrolls it into view, without asking
    // for it; none when the record is not listed or the filter hides it.
    void highlightRecord(int recordIndex);
    // Makes list row `row` (as the list shows it, filtered or not) the current one, as a
    // click on it does.
    void selectRow(int row);

    // Shows only the rows whose name, captions or biography hold `text`.
    void setFilterText(const QString &text);
    // Puts the focus into the filter, its text selected (Ctrl+F).
    void showFilter();
    // From the filter into its results: the first row shown is highlighted (and so
    // asked for) and the list takes the focus.
    void enterResults();

signals:
    // The user highlighted the row of another record.
    void recordSelected(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildList(QWidget *client);
    void buildFilter(QWidget *client);
    void fitColumns();
    // Gives the filter its clear button, once it can first get text.
    void prepareClearButton();
    // Says so when the record the editors show is listed but the filter hides it.
    void showFilterNote();
    // Says so over the list when the filter leaves no row.
    void showNoMatchNote();

    const TreasureDocument &m_document;
    TreasureListModel *m_model = nullptr;
    TreasureFilterModel *m_filter = nullptr;
    TreasureListView *m_view = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QLabel *m_filterNote = nullptr;
    QLabel *m_noMatchNote = nullptr;
    int m_highlighted = -1;         // the record the window last highlighted
    bool m_movingSelection = false; // the panel or the model moves the current row
    bool m_inHighlight = false;
};

} // namespace treasure::ui
