// The echo list view with a full echo list (65,535 peaks), beside a plain Qt table of the same texts. Each
// iteration runs both on the same work, so both figures come from the same run and machine state; the
// counters give each one's time and their ratio (view / plain table).
//
// Fill: the echo list is filled inside one update of the list, or row by row (with the view's edit mode off
// or on), while the view shows it, and the view is painted once; the plain table gets a QStandardItemModel with the same five texts per row and is painted
// once.
//
// Scroll: both are scrolled from the top to the bottom in 200 even steps, each page painted.
#include "controls/BaseTableListView.h"
#include "echo/EchoInfoStorageHolderComp.h"
#include "echo/EchoListItems.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

// The file's own names, apart from those of the files compiled with it.
namespace EchoListViewBenchFile {

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "tarox_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

constexpr int Rows = 65535;
constexpr int Width = 400, Height = 600;

double Milliseconds(std::chrono::steady_clock::duration Elapsed)
{
    return std::chrono::duration<double, std::milli>(Elapsed).count();
}

double Distance(int Row)
{
    return 0.25 + Row * 0.01;
}
double Amplitude(int Row)
{
    return 20.0 + (Row % 37);
}

// In one update of the list, or row by row (each row reported on its own).
void FillEchoList(TEchoListItems* List, bool InOneUpdate = true)
{
    if (InOneUpdate)
        List->BeginUpdate();
    for (int i = 0; i < Rows; ++i)
        List->AddNewItem(Distance(i), Amplitude(i), QString());
    if (InOneUpdate)
        List->EndUpdate();
}

// The plain table's model with the texts the view shows.
QStandardItemModel* NewReferenceModel(QObject* Parent)
{
    auto* model = new QStandardItemModel(Rows, 5, Parent);
    model->setHorizontalHeaderLabels({"No.", "Distance", "Dim", "Amplitude", "[dB]"});
    for (int i = 0; i < Rows; ++i) {
        model->setItem(i, 0, new QStandardItem(QString::asprintf("%02d", i + 1)));
        model->setItem(i, 1, new QStandardItem(QString::number(Distance(i), 'f', 2)));
        model->setItem(i, 2, new QStandardItem(QStringLiteral("m")));
        model->setItem(i, 3, new QStandardItem(QString::number(Amplitude(i), 'f', 2)));
        model->setItem(i, 4, new QStandardItem(QStringLiteral("dB")));
    }
    return model;
}

// The same window size and row height as the view.
void SetUpReference(QTableView& Table, const QTableView* View)
{
    Table.verticalHeader()->setDefaultSectionSize(View->verticalHeader()->defaultSectionSize());
    Table.resize(Width, Height);
    Table.verticalHeader()->hide();
    Table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table.setSelectionBehavior(QAbstractItemView::SelectRows);
    Table.show();
}

struct TEchoListViewFixture
{
    TEchoListViewFixture()
    {
        App();
        store = CreateOwned<TEchoInfoStorageHolder>(nullptr);
        store->EchoList()->SetDistAndAmplUnit(QStringLiteral("m"), QStringLiteral("dB"));
        view = Create<TEchoListListView>(nullptr, nullptr);
        view->resize(Width, Height);
        view->SetEchoInfoStorageHolder(store.get());
        view->show();
    }
    ~TEchoListViewFixture()
    {
        view->SetEchoInfoStorageHolder(nullptr);
        Free(view);
    }
    TOwnedPtr<TEchoInfoStorageHolder> store;
    TEchoListListView* view = nullptr;
};

// Scrolls from the top to the bottom in 200 even steps, painting each page.
constexpr int ScrollSteps = 200;
void ScrollThrough(QAbstractItemView* View)
{
    QScrollBar* bar = View->verticalScrollBar();
    for (int step = 0; step <= ScrollSteps; ++step) {
        bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * step / ScrollSteps));
        View->viewport()->repaint();
    }
}

} // namespace

static void BM_EchoListViewFill(benchmark::State& state)
{
    TEchoListViewFixture f;
    f.view->SetEditModeOn(state.range(0) == 2);
    double viewMs = 0, plainMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        FillEchoList(f.store->EchoList(), state.range(0) == 0);
        QApplication::processEvents();
        f.view->viewport()->repaint();
        const auto t1 = std::chrono::steady_clock::now();
        QTableView table;
        SetUpReference(table, f.view);
        table.setModel(NewReferenceModel(&table));
        QApplication::processEvents();
        table.viewport()->repaint();
        const auto t2 = std::chrono::steady_clock::now();
        viewMs += Milliseconds(t1 - t0);
        plainMs += Milliseconds(t2 - t1);
        state.PauseTiming();
        if (f.view->ItemsCount() != Rows)
            state.SkipWithError("the view does not show every row");
        f.store->EchoList()->BeginUpdate();
        f.store->EchoList()->DelAllItems();
        f.store->EchoList()->EndUpdate();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["view_ms"] = viewMs / n;
    state.counters["plain_table_ms"] = plainMs / n;
    state.counters["ratio"] = plainMs > 0 ? viewMs / plainMs : 0;
}
// Argument 0: the list filled in one update; 1: row by row; 2: row by row, the view in edit mode (as the
// programming windows show it).
BENCHMARK(BM_EchoListViewFill)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

static void BM_EchoListViewScroll(benchmark::State& state)
{
    TEchoListViewFixture f;
    FillEchoList(f.store->EchoList());
    QTableView table;
    SetUpReference(table, f.view);
    table.setModel(NewReferenceModel(&table));
    QApplication::processEvents();
    for (int c = 0; c < 5; ++c)
        table.setColumnWidth(c, f.view->columnWidth(c));
    QApplication::processEvents();
    if (std::abs(f.view->verticalScrollBar()->maximum() - table.verticalScrollBar()->maximum()) > 1)
        state.SkipWithError(QStringLiteral("the two tables do not scroll alike: %1 and %2 steps")
                                .arg(f.view->verticalScrollBar()->maximum())
                                .arg(table.verticalScrollBar()->maximum())
                                .toStdString()
                                .c_str());
    double viewMs = 0, plainMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ScrollThrough(f.view);
        const auto t1 = std::chrono::steady_clock::now();
        ScrollThrough(&table);
        const auto t2 = std::chrono::steady_clock::now();
        viewMs += Milliseconds(t1 - t0);
        plainMs += Milliseconds(t2 - t1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["view_ms"] = viewMs / n;
    state.counters["plain_table_ms"] = plainMs / n;
    state.counters["ratio"] = plainMs > 0 ? viewMs / plainMs : 0;
}
BENCHMARK(BM_EchoListViewScroll)->Unit(benchmark::kMillisecond);

// Select all and "Delete the item(s) contents" on the full list, beside clearing the same cells of the plain
// table's model.
static void BM_EchoListViewClearAllSelected(benchmark::State& state)
{
    TEchoListViewFixture f;
    f.view->SetEditModeOn(true);
    double viewMs = 0, plainMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillEchoList(f.store->EchoList());
        QTableView table;
        SetUpReference(table, f.view);
        auto* model = NewReferenceModel(&table);
        table.setModel(model);
        QApplication::processEvents();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        f.view->SelectAll();
        f.view->ClickEditMenuItem(TMyCustomListViewV2::tagDelItemsContents);
        f.view->viewport()->repaint();
        const auto t1 = std::chrono::steady_clock::now();
        table.selectAll();
        for (const QModelIndex& i : table.selectionModel()->selectedRows())
            for (int c = 1; c < 4; c += 2)
                model->setData(model->index(i.row(), c), QStringLiteral("-"));
        table.viewport()->repaint();
        const auto t2 = std::chrono::steady_clock::now();
        viewMs += Milliseconds(t1 - t0);
        plainMs += Milliseconds(t2 - t1);
        state.PauseTiming();
        if (f.store->EchoList()->GetValidItemNum() != 0)
            state.SkipWithError("the rows kept their values");
        f.store->EchoList()->BeginUpdate();
        f.store->EchoList()->DelAllItems();
        f.store->EchoList()->EndUpdate();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["view_ms"] = viewMs / n;
    state.counters["plain_table_ms"] = plainMs / n;
    state.counters["ratio"] = plainMs > 0 ? viewMs / plainMs : 0;
}
BENCHMARK(BM_EchoListViewClearAllSelected)->Unit(benchmark::kMillisecond);

} // namespace EchoListViewBenchFile
