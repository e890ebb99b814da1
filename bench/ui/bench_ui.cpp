// Start-up of the calendar window and month changes, measured in-process on Qt's
// offscreen platform. Goals: a shown main window within 300 ms of the program's start,
// a month change (menu choice, redraw of the grid and the panel, painting) within 20 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "rtl/datetime.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/font.h"
#include "ui/locale.h"

namespace {

using namespace nongli;

void WaitExposed(TForm& form) {
  while (!form.Widget()->windowHandle() || !form.Widget()->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  QCoreApplication::processEvents();
}

double coldStartSeconds = 0;

// The very first start of the process: application object, both windows, the first
// month drawn with its lunar year computed from nothing, the window shown and painted.
void StartUpCold(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(coldStartSeconds);
}

// Later starts in the same process, the lunar year already cached.
void StartUpWarm(benchmark::State& state) {
  for (auto _ : state) {
    auto f1 = std::make_unique<TForm1>();
    auto f2 = std::make_unique<TForm2>();
    f1->Show();
    WaitExposed(*f1);
    f1->Widget()->repaint();
  }
}

// Alternates between two months with the month menu's handler and paints the result.
void MonthChange(benchmark::State& state, bool acrossYears) {
  auto f1 = std::make_unique<TForm1>();
  auto f2 = std::make_unique<TForm2>();
  f1->Show();
  WaitExposed(*f1);
  SelectedYear = 2024;
  SelectedDay = 10;
  int i = 0;
  for (auto _ : state) {
    if (acrossYears) {
      TMenuItem year(nullptr);
      year.Tag = 2024 + (i++ % 2) * 9;
      f1->YearItemClick(&year);
    } else {
      f1->MenuMonthClick(f1->MenuMonth->Items().Items(1 + (i++ % 2)));
    }
    f1->Widget()->repaint();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  ApplyLocale(QLocale(QStringLiteral("zh_CN")));
  {
    auto f1 = std::make_unique<TForm1>();
    auto f2 = std::make_unique<TForm2>();
    f1->Show();
    WaitExposed(*f1);
    f1->Widget()->repaint();
    coldStartSeconds = double(clock.nsecsElapsed()) * 1e-9;
  }

  benchmark::RegisterBenchmark("StartUp/cold", StartUpCold)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("StartUp/warm", StartUpWarm)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MonthChange/sameYear", MonthChange, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MonthChange/otherYear", MonthChange, true)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
